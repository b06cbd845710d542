// A queue's options read back, on a cupsd of this test's own, against
// libcups's own reading of one destination: the same options from the
// server's defaults of every kind and the lpoptions files, the system's and
// then the user's; and lpoptions files that would never end, or run past
// their cap, not read.
#include "cupsaction.h"
#include "lpadmin.h"
#include "owncups.h"
#include "processrunner.h"
#include "queuedefaults.h"
#include "temporaryhome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
const QString queue = QStringLiteral("Read_Color");

// What libcups's cupsGetNamedDest gives for the queue, in a thread of its
// own, which reads HOME and CUPS_SERVERROOT as they are now.
QHash<QString, QString> libcupsOptions(const QByteArray &host, int port)
{
    QHash<QString, QString> options;
    std::thread reader([&]() {
        http_t *http = httpConnect2(host.constData(), port, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1,
                                    10000, nullptr);
        if (!http)
            return;
        if (cups_dest_t *dest = cupsGetNamedDest(http, queue.toUtf8().constData(), nullptr)) {
            for (int i = 0; i < dest->num_options; ++i)
                options.insert(QString::fromUtf8(dest->options[i].name), QString::fromUtf8(dest->options[i].value));
            cupsFreeDests(1, dest);
        }
        httpClose(http);
    });
    reader.join();
    return options;
}
} // namespace

class QueueDefaultsTest : public QObject
{
    Q_OBJECT

private:
    OwnCups cups;
    TemporaryHome home;
    QTemporaryDir serverRoot;

    QString userFile() const { return home.filePath(QStringLiteral(".cups/lpoptions")); }
    QString systemFile() const { return serverRoot.filePath(QStringLiteral("lpoptions")); }
    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(serverRoot.isValid());
        QVERIFY2(cups.start({queue + QStringLiteral("=cups-color.ppd"), QStringLiteral("Read_Office=cups-office.ppd")}),
                 cups.whyNot.constData());
        qputenv("CUPS_SERVER", cups.server);
        cupsSetServer(cups.server.constData());
        qputenv("CUPS_SERVERROOT", QFile::encodeName(serverRoot.path()));
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".cups")));
        // Defaults of every kind the answer carries: a second media after the
        // PPD's, two values of a name, an integer, an enum, and ones libcups
        // leaves out (notify-, print-quality-, a resolution).
        QVERIFY(lpadmin::run({QStringLiteral("-p") + queue, QStringLiteral("-o"), QStringLiteral("media-default=A4"),
                              QStringLiteral("-o"), QStringLiteral("x-pair-default=one,two"), QStringLiteral("-o"),
                              QStringLiteral("number-up-default=4"), QStringLiteral("-o"),
                              QStringLiteral("orientation-requested-default=4"), QStringLiteral("-o"),
                              QStringLiteral("notify-x-default=1")}));
    }

    void cleanup()
    {
        QFile::remove(userFile());
        QFile::remove(systemFile());
    }

    void cleanupTestCase() { cups.stop(); }

    // Each row a system file and a user file (none where empty).
    void sameAsLibcups_data()
    {
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QByteArray>("user");
        QTest::newRow("the server's alone") << QByteArray() << QByteArray();
        QTest::newRow("the user's line") << QByteArray()
                                         << QByteArray("Dest Read_Color Duplex=DuplexTumble number-up=2 "
                                                       "Wtxt=\"A B\" media=Letter\n");
        QTest::newRow("the user's over the system's")
            << QByteArray("Default Read_Color Duplex=None copies=3 sides=two-sided-long-edge\n")
            << QByteArray("Dest Read_Color Duplex=DuplexTumble\n");
        QTest::newRow("the system's alone") << QByteArray("Dest Read_Color copies=3\n") << QByteArray();
        QTest::newRow("instances are other destinations")
            << QByteArray("Dest Read_Color/draft copies=5\n")
            << QByteArray("Dest Read_Color/draft number-up=1\nDest Read_Color/ copies=9\n"
                          "Dest Read_Color number-up=2\n");
        QTest::newRow("names without case, the first line alone")
            << QByteArray() << QByteArray("Dest read_COLOR number-up=2\nDest Read_Color number-up=6 copies=2\n");
        QTest::newRow("a line without options is the queue's line")
            << QByteArray() << QByteArray("Dest Read_Color\nDest Read_Color copies=4\n");
        QTest::newRow("other queues, comments and blanks")
            << QByteArray("# Default Read_Color copies=7\n\n")
            << QByteArray("Dest Read_Office copies=5\nDest Read_Colour copies=8\n   DEST Read_Color copies=2 "
                          "x=a\\#b # a note\n");
        QTest::newRow("quoted and escaped values")
            << QByteArray()
            << QByteArray("default Read_Color Wtxt='It\\'s' job-name=\"a b\\\"c\" x-pair=three,four\n");
    }
    void sameAsLibcups()
    {
        QFETCH(QByteArray, system);
        QFETCH(QByteArray, user);
        if (!system.isEmpty())
            QVERIFY(write(systemFile(), system));
        if (!user.isEmpty())
            QVERIFY(write(userFile(), user));
        const QHash<QString, QString> expected = libcupsOptions("127.0.0.1", cups.port);
        QVERIFY(expected.contains(QStringLiteral("job-sheets")));
        CupsAction action;
        const QueueDefaults defaults(action, queue);
        QVERIFY(defaults.answered());
        QVERIFY(defaults.found());
        QCOMPARE(defaults.options(), expected);
    }

    // A pipe that never ends (not read: the server's options stand, at
    // once) and files past the cap, plain or compressed (nothing known).
    void lpoptionsFilesPastTheirBound_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("system");
        QTest::addColumn<bool>("answered");
        QTest::newRow("the user's a pipe without end") << QStringLiteral("pipe") << false << true;
        QTest::newRow("the user's past the cap") << QStringLiteral("long") << false << false;
        QTest::newRow("the system's past the cap") << QStringLiteral("long") << true << false;
        QTest::newRow("the user's unpacking past the cap") << QStringLiteral("compressed") << false << false;
    }
    void lpoptionsFilesPastTheirBound()
    {
        QFETCH(QString, kind);
        QFETCH(bool, system);
        QFETCH(bool, answered);
        const QString path = system ? systemFile() : userFile();
        const QByteArray line = "Dest " + queue.toUtf8() + " copies=42\n";
        std::atomic<bool> writing{true};
        std::thread writer;
        // The writer stops first, whatever ended the test: a reader of the
        // pipe then comes to its end.
        const auto stopWriter = [&]() {
            writing = false;
            if (writer.joinable())
                writer.join();
        };
        const auto stopAtExit = qScopeGuard(stopWriter);
        if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            // Opened for both ends, so a reader never sees its end while this
            // writes; lines of another queue, so none stops a reader.
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            QVERIFY(fd >= 0);
            writer = std::thread([fd, &writing]() {
                const QByteArray other = "Dest Read_Office copies=7\n";
                while (writing) {
                    if (::write(fd, other.constData(), size_t(other.size())) < 0)
                        QThread::msleep(1);
                }
                ::close(fd);
            });
        } else {
            QByteArray bytes(int(QueueDefaults::lpoptionsFileCap), '#');
            for (int at = 63; at < bytes.size(); at += 64)
                bytes[at] = '\n';
            bytes += line;
            QVERIFY(write(path, bytes));
            if (kind == QLatin1String("compressed")) {
                // Small on disk, past the cap once unpacked.
                QVERIFY(ProcessRunner::run(QStringLiteral("gzip"), {QStringLiteral("-f"), path}).succeeded());
                QVERIFY(QFile::rename(path + QStringLiteral(".gz"), path));
                QVERIFY(QFileInfo(path).size() < QueueDefaults::lpoptionsFileCap / 16);
            }
        }
        std::unique_ptr<QueueDefaults> defaults;
        std::unique_ptr<QThread> reader(QThread::create([&]() {
            CupsAction action;
            defaults.reset(new QueueDefaults(action, queue));
        }));
        QElapsedTimer clock;
        clock.start();
        reader->start();
        const bool ended = reader->wait(10000);
        const qint64 took = clock.elapsed();
        stopWriter();
        reader->wait();
        QVERIFY2(ended, "the read-back read on without end");
        QVERIFY2(took < 5000, qPrintable(QStringLiteral("took %1 ms").arg(took)));
        QCOMPARE(defaults->answered(), answered);
        QVERIFY(defaults->found());
        QVERIFY(!defaults->hold(QStringLiteral("copies=42")));
        QVERIFY(!defaults->hold(QStringLiteral("copies=7")));
    }
};

QTEST_GUILESS_MAIN(QueueDefaultsTest)
#include "tst_queuedefaults.moc"
