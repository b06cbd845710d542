// run-test.sh fails a test program that leaves a process running, names it
// and ends it, and takes nothing that program did not start: the shared
// cupsd of the run, another test beside it. The program is this one started
// again with "--leave HOW", through run-test.sh as the test user; it prints
// the pid of what it started.
#include "owncups.h"
#include "processrunner.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

namespace {
const QString runTest = QStringLiteral(HALVANE_HARNESS "/run-test.sh");
const QString leftovers = QStringLiteral(HALVANE_HARNESS "/leftover-processes.sh");

int printPid(qint64 pid)
{
    std::printf("%lld\n", static_cast<long long>(pid));
    std::fflush(stdout);
    return 0;
}

int leave(const char *how)
{
    if (!std::strcmp(how, "nothing"))
        return 0;
    if (!std::strcmp(how, "detached")) {
        const pid_t child = fork();
        if (child == 0) {
            setsid();
            execlp("sleep", "sleep", "300", static_cast<char *>(nullptr));
            _exit(127);
        }
        return printPid(child);
    }
    // A child that goes with this program, which runs until its standard
    // input ends.
    if (!std::strcmp(how, "linger")) {
        QProcess child;
        child.start(QStringLiteral("sleep"), {QStringLiteral("300")});
        if (!child.waitForStarted())
            return 2;
        printPid(child.processId());
        while (std::getchar() != EOF) {
        }
        child.kill();
        child.waitForFinished();
        return 0;
    }
    if (std::strcmp(how, "cups") && std::strcmp(how, "held-cups"))
        return 2;
    OwnCups cups;
    if (!cups.start({QStringLiteral("Only=cups-office.ppd")})) {
        std::fprintf(stderr, "%s\n", cups.whyNot.constData());
        return 2;
    }
    QFile pidFile(cups.dir + QStringLiteral("/cupsd.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return 2;
    printPid(pidFile.readAll().trimmed().toLongLong());
    if (!std::strcmp(how, "held-cups") && !cups.hold(true))
        return 2;
    return 0;
}

bool running(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    return status.open(QIODevice::ReadOnly) && !status.readAll().contains("\nState:\tZ");
}

const QString sleepProgram = QStandardPaths::findExecutable(QStringLiteral("sleep"));

// sleep 300 with the given NAME=VALUE marks in its environment instead of
// this test's own, ended when it goes.
struct Bystander
{
    explicit Bystander(const QStringList &marks)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("HALVANE_TEST_MARK"));
        environment.remove(QStringLiteral("HALVANE_TEST_RUN"));
        for (const QString &mark : marks)
            environment.insert(mark.section(QLatin1Char('='), 0, 0), mark.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(environment);
        process.start(sleepProgram, {QStringLiteral("300")});
        process.waitForStarted();
    }
    ~Bystander()
    {
        process.kill();
        process.waitForFinished();
    }
    QProcess process;
};

// This program run through run-test.sh until its standard input ends; then
// it ends its child. Its input is closed when it goes, whatever failed.
struct Lingering
{
    explicit Lingering(const QString &run)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HALVANE_TEST_RUN"), run);
        process.setProcessEnvironment(environment);
        process.start(runTest, {QStringLiteral("--name"), QStringLiteral("lingering"), QStringLiteral("--as-user"),
                                QStringLiteral("--"), QCoreApplication::applicationFilePath(),
                                QStringLiteral("--leave"), QStringLiteral("linger")});
    }
    bool end()
    {
        process.closeWriteChannel();
        return process.waitForFinished(20000);
    }
    ~Lingering()
    {
        if (!end())
            process.kill();
        process.waitForFinished();
    }
    QProcess process;
};
}

class LeftoverProcessesTest : public QObject
{
    Q_OBJECT

    const QString user = qEnvironmentVariableIsEmpty("HALVANE_TEST_USER") ? QStringLiteral("halvanetest")
                                                                          : qEnvironmentVariable("HALVANE_TEST_USER");

    ProcessResult runLeaving(const QString &how, const QString &run = QString())
    {
        ProcessSettings settings;
        if (!run.isEmpty()) {
            settings.environment = QProcessEnvironment::systemEnvironment();
            settings.environment.insert(QStringLiteral("HALVANE_TEST_RUN"), run);
        }
        return ProcessRunner::run(runTest,
                                  {QStringLiteral("--name"), QStringLiteral("leaving-") + how,
                                   QStringLiteral("--as-user"), QStringLiteral("--"),
                                   QCoreApplication::applicationFilePath(), QStringLiteral("--leave"), how},
                                  120000, QByteArray(), settings);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(geteuid() == 0, "needs root, to run the program as the test user: run ctest as root (CI does)");
        QVERIFY2(getpwnam(user.toLocal8Bit().constData()), "no test user: scripts/prepare-test-user.sh makes it");
    }

    // Whatever the program started is gone when the run ends; the run fails,
    // naming it, only when it was the check that ended it.
    void leftOverFailsTheRun_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("named");

        QTest::newRow("nothing started") << "nothing" << true << QString();
        QTest::newRow("own cupsd") << "cups" << true << QString();
        QTest::newRow("own cupsd, held with SIGSTOP") << "held-cups" << true << QString();
        QTest::newRow("a detached program")
            << "detached" << false << "left by leaving-detached: pid %1 (" + user + "): sleep 300\n";
    }

    void leftOverFailsTheRun()
    {
        QFETCH(QString, how);
        QFETCH(bool, passes);
        QFETCH(QString, named);

        const ProcessResult run = runLeaving(how);
        QVERIFY2(run.finished, run.standardError);
        const qint64 pid = run.standardOutput.trimmed().toLongLong();
        if (how != QLatin1String("nothing"))
            QVERIFY2(pid > 0, run.standardOutput + run.standardError);
        QVERIFY2(run.succeeded() == passes, run.standardError);
        if (!named.isEmpty())
            QVERIFY2(run.standardError.contains(named.arg(pid).toUtf8()), run.standardError);
        if (pid > 0)
            QVERIFY2(!running(pid), qPrintable(QString::number(pid)));
    }

    // Beside a test still running and the run's shared server, a test that
    // leaves a process fails for that one alone, and both keep running.
    void othersKeepRunning()
    {
        const QString run = QStringLiteral("beside-") + QString::number(QCoreApplication::applicationPid());
        Bystander shared({QStringLiteral("HALVANE_TEST_RUN=") + run});

        Lingering lingering(run);
        QTRY_VERIFY_WITH_TIMEOUT(lingering.process.canReadLine(), 20000);
        const qint64 child = lingering.process.readLine().trimmed().toLongLong();
        QVERIFY(child > 0);

        const ProcessResult beside = runLeaving(QStringLiteral("detached"), run);
        QVERIFY2(beside.finished && !beside.succeeded(), beside.standardError);
        const QByteArray left = beside.standardOutput.trimmed();
        QVERIFY2(beside.standardError.contains("left by leaving-detached: pid " + left + " ("), beside.standardError);
        QCOMPARE(beside.standardError.count("still running"), 1);
        QVERIFY(running(child));
        QCOMPARE(shared.process.state(), QProcess::Running);

        QVERIFY(lingering.end());
        QVERIFY2(lingering.process.exitStatus() == QProcess::NormalExit && lingering.process.exitCode() == 0,
                 lingering.process.readAllStandardError().constData());
    }

    // The check at the end of a run takes what carries that run's mark, and
    // names the test whose mark it carries too.
    void runWideCheck()
    {
        const QString run =
            QStringLiteral("HALVANE_TEST_RUN=run-") + QString::number(QCoreApplication::applicationPid());
        Bystander ofTheRun({run});
        Bystander ofATest({run, QStringLiteral("HALVANE_TEST_MARK=tst_named/0c0ffee")});
        Bystander ofAnotherRun({run + QStringLiteral("-other")});

        const ProcessResult check = ProcessRunner::run(leftovers, {run}, 30000);
        QVERIFY2(check.finished && check.exitCode == 1, check.standardError);
        QVERIFY2(check.standardError.contains(
                     QStringLiteral("left by the run, not by a test program: pid %1 (root): %2 300\n")
                         .arg(ofTheRun.process.processId())
                         .arg(sleepProgram)
                         .toUtf8()),
                 check.standardError);
        QVERIFY2(check.standardError.contains(
                     QStringLiteral("left by tst_named: pid %1 (root): %2 300\n")
                         .arg(ofATest.process.processId())
                         .arg(sleepProgram)
                         .toUtf8()),
                 check.standardError);
        QVERIFY(ofTheRun.process.waitForFinished(5000));
        QVERIFY(ofATest.process.waitForFinished(5000));
        QCOMPARE(ofAnotherRun.process.state(), QProcess::Running);
        QVERIFY2(!check.standardError.contains(QByteArray::number(ofAnotherRun.process.processId())),
                 check.standardError);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && !std::strcmp(argv[1], "--leave"))
        return leave(argv[2]);
    LeftoverProcessesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_leftoverprocesses.moc"
