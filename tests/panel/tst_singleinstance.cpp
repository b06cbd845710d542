// One panel per user and display: the built program started as a user
// starts it, twice, on a runtime folder of the test's own or, without one,
// in a temporary folder; and a knock of the program at a window this process
// holds the lock for.
#include "panelusers.h"
#include "singleinstance.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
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

// The longest path a local socket can listen at.
constexpr int socketPathMax = 107;

// The socket's name for this process's display.
QString socketName()
{
    return QStringLiteral("halvane-") + SingleInstance::displayKey() + QStringLiteral(".socket");
}

// The runtime folder's name in a temporary folder, as the panel makes it.
QString ownName()
{
    return QStringLiteral("halvane-runtime-%1").arg(::geteuid());
}

// A display of this test alone, for locks in folders other runs share.
QString ownDisplay()
{
    return QStringLiteral(":%1").arg(QCoreApplication::applicationPid());
}

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private:
    PanelUsers users{QStringLiteral("tst-single")};
    std::unique_ptr<QTemporaryDir> runtime;
    std::unique_ptr<QTemporaryDir> scratch;
    bool temporarySet = false;
    QByteArray temporaryGiven;
    // Made by root: the first runtime folder names of the test user are
    // another user's there.
    const QString foreignTemporary = qEnvironmentVariable("HALVANE_FOREIGN_TEMP");

    // The program on that display (offscreen, keyed by DISPLAY), with no
    // CUPS to ask, for a user of its own that has answered the first-run
    // question; in the test's runtime folder, or without one and with that
    // temporary folder.
    std::unique_ptr<PanelProcess> startPanel(const QString &display, const QString &temporary = QString())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        if (temporary.isEmpty()) {
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime->path());
        } else {
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            environment.insert(QStringLiteral("TMPDIR"), temporary);
        }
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

    // This process as the panel is started: in the test's runtime folder,
    // or without one and with that temporary folder.
    void startAs(const QString &temporary)
    {
        if (temporary.isEmpty()) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
            qputenv("TMPDIR", QFile::encodeName(temporary));
        }
    }

    // A folder in the scratch folder whose path is that long; empty when
    // the scratch folder's own path is too long for that.
    QString folderOfLength(int length)
    {
        const QString folder = scratch->path() + QLatin1Char('/');
        const int rest = length - QFile::encodeName(folder).size();
        const QString path = folder + QString(rest, QLatin1Char('l'));
        return rest > 0 && QDir().mkpath(path) ? path : QString();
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
        const QFileInfo taken(foreignTemporary + QLatin1Char('/') + ownName());
        QVERIFY2(!foreignTemporary.isEmpty() && taken.isDir() && taken.ownerId() != ::geteuid(),
                 qPrintable(QStringLiteral("HALVANE_FOREIGN_TEMP (%1) must hold %2 of another user: CTest's "
                                           "fixture foreign_folders makes it when CTest runs as root")
                                .arg(foreignTemporary, ownName())));
        temporarySet = qEnvironmentVariableIsSet("TMPDIR");
        temporaryGiven = qgetenv("TMPDIR");
    }

    void init()
    {
        runtime = std::make_unique<QTemporaryDir>();
        QVERIFY(runtime->isValid());
        QVERIFY(setMode(runtime->path(), 0700));
        scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(scratch->isValid());
    }

    void cleanup()
    {
        if (temporarySet)
            qputenv("TMPDIR", temporaryGiven);
        else
            qunsetenv("TMPDIR");
        runtime.reset();
        scratch.reset();
        // What the panel made in the foreign folder beside the taken names.
        QDir(foreignTemporary).rmdir(ownName() + QStringLiteral("-2"));
    }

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
        const auto lockAndSocket = [&]() {
            return QDir(runtime->path()).entryList({QStringLiteral("halvane-*")}, QDir::System | QDir::Files).size();
        };
        const auto one = startPanel(QStringLiteral(":43"));
        QTRY_VERIFY_WITH_TIMEOUT(lockHolders().contains(one->processId()), 20000);
        // The lock comes before the socket: a busy machine shows the gap.
        QTRY_COMPARE_WITH_TIMEOUT(lockAndSocket(), 2, 20000);
        one->kill();
        QVERIFY(one->waitForFinished(10000));
        QCOMPARE(lockAndSocket(), 2);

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
    // knock, out of the task bar; a modal window over it comes over it. So
    // it does without a session's runtime folder: in a temporary folder too
    // long a path for the socket, and in one where another user took the
    // folder's name first.
    void knockBringsTheWindowUp_data()
    {
        QTest::addColumn<bool>("withBox");
        QTest::addColumn<QString>("place");  // "session", "long temporary", "temporary taken"
        QTest::newRow("the window") << false << "session";
        QTest::newRow("a box over it") << true << "session";
        QTest::newRow("no session, a long temporary folder") << false << "long temporary";
        QTest::newRow("no session, the name taken by another user") << false << "temporary taken";
    }

    void knockBringsTheWindowUp()
    {
        QFETCH(bool, withBox);
        QFETCH(QString, place);
        QString temporary;
        if (place == QLatin1String("long temporary")) {
            temporary = folderOfLength(socketPathMax);
            QVERIFY(!temporary.isEmpty());
        } else if (place == QLatin1String("temporary taken")) {
            temporary = foreignTemporary;
        }
        startAs(temporary);
        const QString display = ownDisplay();
        qputenv("DISPLAY", display.toLatin1());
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

        const auto knocking = startPanel(display, temporary);
        QVERIFY(knocking->waitForFinished(20000));
        QCOMPARE(knocking->exitCode(), 0);
        QTRY_VERIFY(!other.isActiveWindow());
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
        QCOMPARE(QApplication::activeWindow(), withBox ? static_cast<QWidget *>(&box) : &window);
    }

    // A start that cannot reach the panel that holds the lock runs as a
    // panel of its own rather than end unseen. A panel that cannot listen
    // says so and gives the lock up, to a later start that can.
    void unreachablePanelLetsTheNextStartRun_data()
    {
        QTest::addColumn<bool>("firstListens");
        QTest::newRow("the first cannot listen") << false;
        QTest::newRow("the first's socket is gone") << true;
    }

    void unreachablePanelLetsTheNextStartRun()
    {
        QFETCH(bool, firstListens);
        const QString display = QStringLiteral(":46");
        startAs(QString());
        qputenv("DISPLAY", display.toLatin1());
        const QString socket = runtime->filePath(socketName());
        // Nothing listens where a folder is in the way.
        if (!firstListens)
            QVERIFY(QDir().mkdir(socket));

        const auto one = startPanel(display);
        if (firstListens) {
            QTRY_VERIFY_WITH_TIMEOUT(lockHolders().contains(one->processId()), 20000);
            // The lock comes before the socket: a busy machine shows the gap.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 20000);
            QVERIFY(QFile::remove(socket));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not answer")));
        } else {
            QByteArray said;
            QTRY_VERIFY_WITH_TIMEOUT((said += one->readAllStandardError()).contains("Cannot listen at"), 20000);
            QCOMPARE(lockHolders(), QList<qint64>());
            QVERIFY(QDir().rmdir(socket));
        }
        SingleInstance second;
        QCOMPARE(second.claim(), firstListens ? SingleInstance::Claim::Unguarded : SingleInstance::Claim::First);
        QCOMPARE(one->state(), QProcess::Running);
    }

    // Where the lock is kept: only in a folder no one else may enter, and
    // one whose path leaves room for the socket's.
    void runtimeFolder_data()
    {
        QTest::addColumn<QString>("given");  // XDG_RUNTIME_DIR: "unset", "private", "open", "link", "too long"
        QTest::addColumn<QString>("temporary");  // TMPDIR: "short", "just fits", "a byte over", "taken"
        QTest::addColumn<QString>("own");  // the test made the runtime folder's name there: "none", "private", "open"
        QTest::addColumn<QString>("expected");  // "given", "own", "next", "after two taken", "tmp"

        QTest::newRow("the session's") << "private" << "short" << "none" << "given";
        QTest::newRow("none given") << "unset" << "short" << "none" << "own";
        QTest::newRow("none given, own kept") << "unset" << "short" << "private" << "own";
        QTest::newRow("the session's open to the group") << "open" << "short" << "none" << "own";
        QTest::newRow("the session's a link") << "link" << "short" << "none" << "own";
        QTest::newRow("the session's too long for the socket") << "too long" << "short" << "none" << "own";
        QTest::newRow("own open to others") << "unset" << "short" << "open" << "next";
        QTest::newRow("names taken by another user") << "unset" << "taken" << "none" << "after two taken";
        QTest::newRow("the socket's path just fits") << "unset" << "just fits" << "none" << "own";
        QTest::newRow("the socket's path a byte too long") << "unset" << "a byte over" << "none" << "tmp";
    }

    void runtimeFolder()
    {
        QFETCH(QString, given);
        QFETCH(QString, temporary);
        QFETCH(QString, own);
        QFETCH(QString, expected);

        qputenv("DISPLAY", ownDisplay().toLatin1());
        // The socket's path in the temporary folder's own runtime folder.
        const int room = QFile::encodeName(QLatin1Char('/') + ownName() + QLatin1Char('/') + socketName()).size();
        QString base = scratch->path();
        if (temporary == QLatin1String("just fits"))
            base = folderOfLength(socketPathMax - room);
        else if (temporary == QLatin1String("a byte over"))
            base = folderOfLength(socketPathMax - room + 1);
        else if (temporary == QLatin1String("taken"))
            base = foreignTemporary;
        QVERIFY(!base.isEmpty());
        qputenv("TMPDIR", QFile::encodeName(base));

        QString session = runtime->path();
        if (given == QLatin1String("unset")) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else if (given == QLatin1String("link")) {
            const QString link = scratch->filePath(QStringLiteral("session"));
            QVERIFY(QFile::link(session, link));
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(link));
        } else {
            if (given == QLatin1String("too long")) {
                session = folderOfLength(socketPathMax);
                QVERIFY(!session.isEmpty());
            }
            QVERIFY(setMode(session, given == QLatin1String("open") ? 0750 : 0700));
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(session));
        }
        const QString ownFolder = base + QLatin1Char('/') + ownName();
        if (own != QLatin1String("none")) {
            QVERIFY(QDir().mkdir(ownFolder));
            QVERIFY(setMode(ownFolder, own == QLatin1String("open") ? 0755 : 0700));
        }

        const QString folder = SingleInstance::runtimeFolder();
        if (expected == QLatin1String("given"))
            QCOMPARE(folder, session);
        else if (expected == QLatin1String("own"))
            QCOMPARE(folder, ownFolder);
        else if (expected == QLatin1String("next"))
            QCOMPARE(folder, ownFolder + QStringLiteral("-1"));
        else if (expected == QLatin1String("after two taken"))
            QCOMPARE(folder, ownFolder + QStringLiteral("-2"));
        else
            QVERIFY2(QRegularExpression(QStringLiteral("^/tmp/%1(-\\d+)?$").arg(ownName())).match(folder).hasMatch(),
                     qPrintable(folder));
        if (expected != QLatin1String("given")) {
            QFileInfo made(folder);
            QVERIFY(made.isDir() && !made.isSymLink());
            QCOMPARE(made.ownerId(), ::geteuid());
            QCOMPARE(made.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
                     QFileDevice::Permissions());
        }

        // And the panel listens there: a knock gets through.
        SingleInstance instance;
        QCOMPARE(instance.claim(), SingleInstance::Claim::First);
        QLocalSocket knock;
        knock.connectToServer(folder + QLatin1Char('/') + socketName());
        QVERIFY2(knock.waitForConnected(5000), qPrintable(knock.errorString()));
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
