// One panel per user and display: the built program started as a user
// starts it, twice, on a runtime folder of the test's own; and a knock of
// the program at a window this process holds the lock for.
#include "panelusers.h"
#include "singleinstance.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString program = QStringLiteral(HALVANE_BINARY_DIR "/panel/halvane");

// The panel, run as a user starts it; it goes with the test, however that
// ends.
class PanelProcess : public QProcess
{
public:
    ~PanelProcess() override
    {
        if (state() != NotRunning) {
            kill();
            waitForFinished(10000);
        }
    }

protected:
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }
};

bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private:
    PanelUsers users{QStringLiteral("tst-single")};
    std::unique_ptr<QTemporaryDir> runtime;

    // The program on that display (offscreen, keyed by DISPLAY), with no
    // CUPS to ask, for a user of its own that has answered the first-run
    // question.
    std::unique_ptr<PanelProcess> startPanel(const QString &display)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime->path());
        environment.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("127.0.0.1:1"));
        const QString dir = users.freshUser();
        environment.insert(QStringLiteral("USER"), qEnvironmentVariable("USER"));
        auto panel = std::make_unique<PanelProcess>();
        if (dir.isEmpty())
            return panel;
        panel->setProcessEnvironment(environment);
        panel->start(program, QStringList());
        panel->waitForStarted(10000);
        return panel;
    }

    // The processes whose locks the runtime folder holds, by the first line
    // of each lock file (QLockFile writes its holder's pid there).
    QList<qint64> lockHolders() const
    {
        QList<qint64> holders;
        const QDir dir(runtime->path());
        for (const QString &name : dir.entryList({QStringLiteral("halvane-*.lock")}, QDir::Files)) {
            QFile lock(dir.filePath(name));
            if (lock.open(QIODevice::ReadOnly))
                holders << lock.readLine().trimmed().toLongLong();
        }
        return holders;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + " was not built"));
        QVERIFY2(::geteuid() != 0, "runs as the test user: the panel refuses root");
        QVERIFY2(QFileInfo(PanelUsers::sharedRoot()).isWritable(), PanelUsers::unwritable());
    }

    void init()
    {
        runtime = std::make_unique<QTemporaryDir>();
        QVERIFY(runtime->isValid());
        QVERIFY(setMode(runtime->path(), 0700));
    }

    void cleanup() { runtime.reset(); }

    // A second start on the panel's display ends at once, with status 0,
    // and the first goes on; on another display it is a panel of its own.
    void secondStart_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("ends");
        QTest::newRow("the same display") << QStringLiteral(":41") << QStringLiteral(":41") << true;
        QTest::newRow("another screen of it") << QStringLiteral(":41.0") << QStringLiteral(":41.1") << true;
        QTest::newRow("another display") << QStringLiteral(":41") << QStringLiteral(":42") << false;
    }

    void secondStart()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, ends);

        const auto one = startPanel(first);
        QCOMPARE(one->state(), QProcess::Running);
        QTRY_VERIFY_WITH_TIMEOUT(lockHolders().contains(one->processId()), 20000);

        const auto two = startPanel(second);
        if (ends) {
            QVERIFY2(two->waitForFinished(20000), "the second panel did not end");
            QCOMPARE(two->exitStatus(), QProcess::NormalExit);
            QCOMPARE(two->exitCode(), 0);
            QCOMPARE(lockHolders(), QList<qint64>{one->processId()});
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(lockHolders().contains(two->processId()), 20000);
            QCOMPARE(two->state(), QProcess::Running);
        }
        QCOMPARE(one->state(), QProcess::Running);
    }

    // A panel that was killed leaves its lock and socket behind: the next
    // start takes them over.
    void killedPanelBlocksNothing()
    {
        const auto one = startPanel(QStringLiteral(":43"));
        QTRY_VERIFY_WITH_TIMEOUT(lockHolders().contains(one->processId()), 20000);
        one->kill();
        QVERIFY(one->waitForFinished(10000));
        QCOMPARE(QDir(runtime->path()).entryList({QStringLiteral("halvane-*")}, QDir::System | QDir::Files).size(), 2);

        const auto two = startPanel(QStringLiteral(":43"));
        QTRY_VERIFY_WITH_TIMEOUT(lockHolders().contains(two->processId()), 20000);
        QCOMPARE(two->state(), QProcess::Running);
        // And it answers a knock as the first did.
        const auto three = startPanel(QStringLiteral(":43"));
        QVERIFY(three->waitForFinished(20000));
        QCOMPARE(three->exitCode(), 0);
        QCOMPARE(two->state(), QProcess::Running);
    }

    // A lock its holder's machine name no longer matches (the machine was
    // renamed after that panel died) says nothing of its holder: nobody
    // answers at its socket, and the next start takes it over.
    void silentHolderBlocksNothing()
    {
        QFile lock(runtime->filePath(QStringLiteral("halvane-offscreen-_45.lock")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // QLockFile's lines: the holder's pid (a live process: this one), its
        // program and its machine.
        lock.write(QByteArray::number(QCoreApplication::applicationPid()) + "\nhalvane\nelsewhere\n");
        lock.close();

        const auto panel = startPanel(QStringLiteral(":45"));
        QTRY_VERIFY_WITH_TIMEOUT(lockHolders().contains(panel->processId()), 20000);
        QCOMPARE(panel->state(), QProcess::Running);
    }

    // The window of the panel that holds the lock comes to the front at a
    // knock, out of the task bar; a modal window over it comes over it.
    void knockBringsTheWindowUp_data()
    {
        QTest::addColumn<bool>("withBox");
        QTest::newRow("the window") << false;
        QTest::newRow("a box over it") << true;
    }

    void knockBringsTheWindowUp()
    {
        QFETCH(bool, withBox);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
        qputenv("DISPLAY", ":44");
        SingleInstance instance;
        QCOMPARE(instance.claim(), SingleInstance::Claim::First);

        QWidget window;
        window.show();
        instance.setWindow(&window);
        QDialog box(&window);
        if (withBox) {
            box.setModal(true);
            box.show();
        }
        QWidget other;
        other.show();
        other.activateWindow();
        window.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(other.isActiveWindow());

        const auto knocking = startPanel(QStringLiteral(":44"));
        QVERIFY(knocking->waitForFinished(20000));
        QCOMPARE(knocking->exitCode(), 0);
        QTRY_VERIFY(!other.isActiveWindow());
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
        QCOMPARE(QApplication::activeWindow(), withBox ? static_cast<QWidget *>(&box) : &window);
    }

    // Where the lock is kept: only in a folder no one else may enter.
    void runtimeFolder_data()
    {
        QTest::addColumn<QString>("given");  // XDG_RUNTIME_DIR: "unset", "private", "open", "link"
        QTest::addColumn<QString>("fallback");  // the fallback folder: "none", "private", "open"
        QTest::addColumn<QString>("expected");  // "given", "fallback", "none"

        QTest::newRow("the session's") << "private" << "none" << "given";
        QTest::newRow("none given") << "unset" << "none" << "fallback";
        QTest::newRow("none given, fallback kept") << "unset" << "private" << "fallback";
        QTest::newRow("the session's open to the group") << "open" << "none" << "fallback";
        QTest::newRow("the session's a link") << "link" << "none" << "fallback";
        QTest::newRow("fallback open to others") << "unset" << "open" << "none";
    }

    void runtimeFolder()
    {
        QFETCH(QString, given);
        QFETCH(QString, fallback);
        QFETCH(QString, expected);

        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const QString session = runtime->path();
        const QString own = temporary.filePath(QStringLiteral("halvane-runtime-%1").arg(::geteuid()));
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        if (given == QLatin1String("unset")) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else if (given == QLatin1String("link")) {
            const QString link = temporary.filePath(QStringLiteral("session"));
            QVERIFY(QFile::link(session, link));
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(link));
        } else {
            QVERIFY(setMode(session, given == QLatin1String("open") ? 0750 : 0700));
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(session));
        }
        if (fallback != QLatin1String("none")) {
            QVERIFY(QDir().mkdir(own));
            QVERIFY(setMode(own, fallback == QLatin1String("open") ? 0755 : 0700));
        }

        const QString folder = SingleInstance::runtimeFolder();
        qunsetenv("TMPDIR");
        if (expected == QLatin1String("given"))
            QCOMPARE(folder, session);
        else if (expected == QLatin1String("fallback"))
            QCOMPARE(folder, own);
        else
            QCOMPARE(folder, QString());
        if (expected == QLatin1String("fallback")) {
            QFileInfo made(own);
            QVERIFY(made.isDir() && !made.isSymLink());
            QCOMPARE(made.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
                     QFileDevice::Permissions());
        }
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
