// The printer page lists the queues in a worker thread. The worker asks the
// server the window talks to, whatever client.conf says by the time it
// starts (libcups reads it again in every new thread). A window that goes
// ends the worker's waits on CUPS and its lpstat at once, and the programs
// the panel started end with the panel however it ends. Two cupsds of the
// test's own, a listener in one's place, a stand-in lpstat, the built program.
#include "boxrecorder.h"
#include "commandstandin.h"
#include "cupsaction.h"
#include "cupsdestinations.h"
#include "dialogsession.h"
#include "generaltab.h"
#include "optionstore.h"
#include "owncups.h"
#include "paneldriver.h"
#include "printertab.h"
#include "zeldialog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <cups/cups.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>

namespace {
// On the window's server (A), and on the one client.conf names later (B).
const QString windowQueue = QStringLiteral("Worker_Color");
const QString windowModel = QStringLiteral("Quorvan Color 5530");
const QString strayQueue = QStringLiteral("Stray_Office");
const QString applied = QStringLiteral("Success|Settings applied.");
// Far beyond what any wait of these tests takes when it ends as it should,
// and short of what it takes when it does not: lpstat's limit, a 60 s bound.
constexpr int hangGuardMs = 20000;
// For what comes by itself (a listing, a program started), on a busy machine.
constexpr int comesWithinMs = 60000;
// A wait cancelled ends at once: this on a busy machine.
constexpr int cancelEndsWithinMs = 3000;

// Stands on a port in a cupsd's place: counts the connections it gets and
// holds them without a word, or drops each at once as a stopped cupsd
// refuses them.
class Listener : public QTcpServer
{
public:
    enum Mode { Silent, Dropping };

    Listener(quint16 port, Mode mode)
    {
        connect(this, &QTcpServer::newConnection, this, [this, mode]() {
            while (QTcpSocket *socket = nextPendingConnection()) {
                ++connections;
                if (mode == Dropping)
                    socket->abort();
                else
                    held.append(socket);
            }
        });
        listen(QHostAddress::LocalHost, port);
    }
    ~Listener() override { dropAll(); }

    // A client's request arrived, and it waits for the answer.
    bool heardRequest() const
    {
        for (const QTcpSocket *socket : held) {
            if (socket->bytesAvailable() > 0)
                return true;
        }
        return false;
    }
    // What waits on the connections sees their end at once.
    void dropAll()
    {
        for (QTcpSocket *socket : qAsConst(held))
            socket->abort();
    }

    int connections = 0;

private:
    QList<QTcpSocket *> held;
};

// Runs at the end of the scope, also when a check failed on the way.
class AtExit
{
public:
    explicit AtExit(std::function<void()> run) : run(std::move(run)) {}
    ~AtExit() { run(); }
    AtExit(const AtExit &) = delete;
    AtExit &operator=(const AtExit &) = delete;

private:
    std::function<void()> run;
};

// The start time of a process (field 22 of /proc/PID/stat) and its state
// (field 3); 0 and no state when there is no such process. The start time
// tells a process from a later one that got its number.
struct ProcessStat
{
    char state = 0;
    qulonglong startTime = 0;
};

ProcessStat processStat(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = file.readAll();
    // The name before it is in parentheses and may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20 || fields.at(0).isEmpty())
        return {};
    return {fields.at(0).at(0), fields.at(19).toULongLong()};
}

// Gone and reaped: no process has its number now, or another one has.
bool reapedOrGone(qint64 pid, qulonglong startTime)
{
    return processStat(pid).startTime != startTime;
}

// Ended: reaped, or dead and waiting for its parent to reap it.
bool ended(qint64 pid, qulonglong startTime)
{
    const ProcessStat stat = processStat(pid);
    return stat.startTime != startTime || stat.state == 'Z' || stat.state == 'X';
}

QByteArray shellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return "'" + QFile::encodeName(quoted) + "'";
}

// A stand-in lpstat first on PATH: asked for queues' states, it writes its
// process number to a file and then sleeps a minute as that same process, as
// an lpstat does that waits on a server which never answers. Anything else
// (the harness asks whether a cupsd runs) goes to the real lpstat.
class SleepingLpstat
{
public:
    bool install()
    {
        const QString real = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
        if (!bin.isValid() || real.isEmpty())
            return false;
        pidFile = bin.filePath(QStringLiteral("lpstat.pid"));
        const QByteArray target = shellQuoted(pidFile);
        // Whole or not at all: the test reads it as soon as it is there.
        return writeStandIn(bin.path(), QStringLiteral("lpstat"),
                            "case \"$1\" in -p*)\n"
                            "  echo $$ >" + target + ".$$ && mv " + target + ".$$ " + target + "\n"
                            "  exec sleep 60 ;;\n"
                            "esac\n"
                            "exec " + shellQuoted(real) + " \"$@\"\n");
    }
    QString dir() const { return bin.path(); }
    bool started() const { return QFile::exists(pidFile); }
    qint64 pid() const
    {
        QFile file(pidFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
    }

private:
    QTemporaryDir bin;
    QString pidFile;
};

// Kills the stand-in lpstat when the guarded call has not returned within
// hangGuardMs, so that a call waiting on it ends all the same and the test
// can say so.
class HangGuard
{
public:
    explicit HangGuard(qint64 pid)
        : watcher([this, pid]() {
            std::unique_lock<std::mutex> locked(lock);
            if (!returned.wait_for(locked, std::chrono::milliseconds(hangGuardMs), [this]() { return done; })) {
                fired = true;
                ::kill(pid_t(pid), SIGKILL);
            }
        })
    {
    }
    ~HangGuard() { finish(); }

    // True when the guard had to kill it.
    bool finish()
    {
        {
            const std::lock_guard<std::mutex> locked(lock);
            done = true;
        }
        returned.notify_all();
        if (watcher.joinable())
            watcher.join();
        return fired;
    }

private:
    std::mutex lock;
    std::condition_variable returned;
    bool done = false;
    bool fired = false;
    std::thread watcher;
};

// While it lives, the programs of a child that ends become this process's
// children in place of init's, so the test sees them end and reaps them,
// whatever init here does with orphans.
class OrphansComeHere
{
public:
    OrphansComeHere() { ok = ::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0; }
    ~OrphansComeHere() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
    bool ok = false;
};

// The panel, run as a user starts it; it goes with the test, however that
// ends.
class PanelProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }
};
} // namespace

class CupsWorkerTest : public QObject
{
    Q_OBJECT

private:
    DialogSession session{QStringLiteral("tst-worker"), DialogSession::WithoutCups};
    // The window's server, and another one with other queues.
    OwnCups windowCups;
    OwnCups otherCups;
    bool hadServer = false;
    QByteArray savedServer;
    QByteArray savedPath;

    QString clientConf() const { return QDir::homePath() + QStringLiteral("/.cups/client.conf"); }

    bool writeClientConf(quint16 port)
    {
        if (!QDir().mkpath(QDir::homePath() + QStringLiteral("/.cups")))
            return false;
        // Replaced whole: a worker reading it meanwhile sees one or the other.
        QSaveFile file(clientConf());
        return file.open(QIODevice::WriteOnly) && file.write("ServerName 127.0.0.1:" + QByteArray::number(port) + '\n') > 0
            && file.commit();
    }

    // CUPS_SERVER as given, or unset, and libcups reading it (and
    // client.conf) again in this thread at its next call.
    static void useServer(bool set, const QByteArray &server)
    {
        if (set)
            qputenv("CUPS_SERVER", server);
        else
            qunsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(session.start(), session.whyNot());
        QVERIFY2(windowCups.start({windowQueue + QStringLiteral("=cups-color.ppd")}), windowCups.whyNot.constData());
        QVERIFY2(otherCups.start({strayQueue + QStringLiteral("=cups-office.ppd")}), otherCups.whyNot.constData());
        hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
        savedServer = qgetenv("CUPS_SERVER");
        savedPath = qgetenv("PATH");
    }

    void cleanup()
    {
        DialogSession::forgetState();
        QFile::remove(clientConf());
        useServer(hadServer, savedServer);
        qputenv("PATH", savedPath);
        QVERIFY2(windowCups.putBack(), windowCups.whyNot.constData());
    }

    void cleanupTestCase()
    {
        windowCups.stop();
        otherCups.stop();
    }

    // The window's server is the one client.conf named when the window was
    // built. client.conf then names another server with other queues: the
    // page's tries while its server is away never list those, and once its
    // server is back the page lists its queues, a pick loads their PPD and
    // Apply writes to that server.
    void workerAsksTheWindowsServer()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        QVERIFY2(windowCups.stop(), windowCups.whyNot.constData());
        auto away = std::make_unique<Listener>(windowCups.port, Listener::Dropping);
        QVERIFY2(away->isListening(), qPrintable(away->errorString()));
        QVERIFY(writeClientConf(windowCups.port));
        useServer(false, QByteArray());
        QCOMPARE(CupsServer::current().key(), QStringLiteral("127.0.0.1:%1").arg(windowCups.port));

        ZelDialog dialog;
        QTRY_VERIFY_WITH_TIMEOUT(dialog.printerTab->waitingForCups(), hangGuardMs);
        QVERIFY(writeClientConf(otherCups.port));
        // This thread's libcups reads it too: nothing of the window may go
        // by what libcups names now.
        cupsSetServer(nullptr);
        QCOMPARE(CupsServer::current().key(), QStringLiteral("127.0.0.1:%1").arg(otherCups.port));

        // Several tries of the page, each one or two connections to its
        // server; a try that went to the other server would have listed its
        // queue and ended the tries.
        const int before = away->connections;
        QTRY_VERIFY_WITH_TIMEOUT(away->connections >= before + 6 || !dialog.printerTab->waitingForCups(),
                                 comesWithinMs);
        QCOMPARE(paneldriver::listedPrinters(dialog).join(QLatin1Char(' ')), QString());
        QVERIFY(dialog.printerTab->waitingForCups());

        away.reset();
        QVERIFY2(windowCups.restart(), windowCups.whyNot.constData());
        QTRY_COMPARE_WITH_TIMEOUT(paneldriver::listedPrinters(dialog), QStringList{windowQueue}, comesWithinMs);
        // The worker's lpstat asked that server too: the other one has no
        // such queue.
        QCOMPARE(paneldriver::printerTable(dialog)->item(0, 2)->text(), QStringLiteral("Idle"));

        BoxRecorder recorder;
        dialog.show();
        QVERIFY(paneldriver::choosePrinterAndPage(dialog, windowQueue, dialog.generalTab));
        QCOMPARE(currentOptionStore->modelName(), windowModel);
        paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
        dialog.slotButtonApply();
        QCOMPARE(recorder.boxes.join(QLatin1Char('\n')), applied);
        useServer(true, windowCups.server);
        QCOMPARE(paneldriver::queueDefaults(windowQueue).value(QStringLiteral("Duplex")), QStringLiteral("DuplexTumble"));
    }

    // CUPS_SERVER names another server once the window was built: the Status
    // column an Apply's listing fills still comes from the window's server,
    // which has the queue (the other one does not), as the listing itself.
    void statusColumnAfterAnApplyFromTheWindowsServer()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        useServer(true, windowCups.server);
        ZelDialog dialog;
        QVERIFY(paneldriver::waitForListing(*dialog.printerTab, comesWithinMs));
        QTableWidget *table = paneldriver::printerTable(dialog);
        QCOMPARE(paneldriver::listedPrinters(dialog), QStringList{windowQueue});
        table->item(0, 2)->setText(QString());

        useServer(true, otherCups.server);
        BoxRecorder recorder;
        dialog.slotButtonApply();
        QCOMPARE(recorder.boxes, QStringList{QStringLiteral("|Select a printer.")});
        QCOMPARE(paneldriver::listedPrinters(dialog), QStringList{windowQueue});
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Idle"));
    }

    void cancelEndsAWaitInAnotherThread_data()
    {
        QTest::addColumn<int>("encryption");
        QTest::newRow("the destinations") << int(HTTP_ENCRYPTION_NEVER);
        // Encryption the user asked for: the connection waits for the switch
        // to TLS, or for its handshake, before any request.
        QTest::newRow("the switch to TLS") << int(HTTP_ENCRYPTION_REQUIRED);
        QTest::newRow("the handshake of TLS from the start") << int(HTTP_ENCRYPTION_ALWAYS);
    }

    // A worker's action waits on a server that took its question and stays
    // silent, under a silence bound of a minute: cancelled from this
    // thread, its wait ends at once, unanswered.
    void cancelEndsAWaitInAnotherThread()
    {
        QFETCH(int, encryption);
        Listener silent(0, Listener::Silent);
        QVERIFY2(silent.isListening(), qPrintable(silent.errorString()));
        CupsServer server;
        server.host = "127.0.0.1";
        server.port = silent.serverPort();
        server.encryption = http_encryption_t(encryption);
        const std::shared_ptr<CupsAction::Shared> shared = CupsAction::prepare(CupsAction::Bounds{60000}, server);

        bool answered = true;
        bool got = true;
        std::unique_ptr<QThread> worker(QThread::create([&]() {
            CupsAction action(shared);
            const CupsDestinations dests(action);
            got = dests.answered();
            answered = action.answered();
        }));
        // A worker still waiting when a check failed sees the connection end.
        const AtExit join([&]() {
            silent.dropAll();
            worker->wait();
        });
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(silent.heardRequest(), hangGuardMs);

        QElapsedTimer sinceCancel;
        sinceCancel.start();
        CupsAction::cancel(shared);
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), hangGuardMs);
        worker->wait();
        // Not at the end of one of libcups's own waits (10 s for a handshake).
        QVERIFY2(sinceCancel.elapsed() < cancelEndsWithinMs, qPrintable(QString::number(sinceCancel.elapsed())));
        QVERIFY(!got);
        QVERIFY(!answered);
    }

    void closingEndsTheWorkersLpstat_data()
    {
        QTest::addColumn<bool>("cupsAtStart");
        QTest::newRow("the start's listing") << true;
        QTest::newRow("a try after the start") << false;
    }

    // The worker runs lpstat for the Status column, and lpstat waits: the
    // window closed then ends it at once, and its lpstat with it.
    void closingEndsTheWorkersLpstat()
    {
        QFETCH(bool, cupsAtStart);
        QVERIFY2(session.freshUser(), session.whyNot());
        SleepingLpstat lpstat;
        QVERIFY(lpstat.install());
        qputenv("PATH", QFile::encodeName(lpstat.dir()) + ':' + savedPath);
        useServer(true, windowCups.server);
        if (!cupsAtStart)
            QVERIFY2(windowCups.stop(), windowCups.whyNot.constData());

        auto dialog = std::make_unique<ZelDialog>();
        if (!cupsAtStart) {
            QTRY_VERIFY_WITH_TIMEOUT(dialog->printerTab->waitingForCups(), hangGuardMs);
            QVERIFY2(windowCups.restart(), windowCups.whyNot.constData());
        }
        QTRY_VERIFY_WITH_TIMEOUT(lpstat.started(), comesWithinMs);
        const qint64 pid = lpstat.pid();
        const qulonglong startTime = processStat(pid).startTime;
        QVERIFY2(startTime, "the stand-in lpstat's process is not there");
        // Still listing: the worker waits on lpstat.
        QVERIFY(cupsAtStart ? dialog->printerTab->startListingPending() : dialog->printerTab->waitingForCups());

        HangGuard guard(pid);
        dialog.reset();
        QVERIFY2(!guard.finish(), "closing the window waited on lpstat until the test killed it");
        QTRY_VERIFY_WITH_TIMEOUT(reapedOrGone(pid, startTime), hangGuardMs);
    }

    void programsEndWithThePanel_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    // The program ended by a signal while its worker waits on lpstat: lpstat
    // ends too.
    void programsEndWithThePanel()
    {
        QFETCH(int, signalNumber);
        const QString program = QStringLiteral(HALVANE_PROGRAM);
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + QStringLiteral(" was not built")));
        QVERIFY2(session.freshUser(), session.whyNot());
        SleepingLpstat lpstat;
        QVERIFY(lpstat.install());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("USER"), qEnvironmentVariable("USER"));
        environment.insert(QStringLiteral("HOME"), QDir::homePath());
        environment.insert(QStringLiteral("CUPS_SERVER"), QString::fromUtf8(windowCups.server));
        environment.insert(QStringLiteral("PATH"), lpstat.dir() + QLatin1Char(':') + QString::fromLocal8Bit(savedPath));

        const OrphansComeHere orphans;
        QVERIFY(orphans.ok);
        PanelProcess panel;
        panel.setProcessEnvironment(environment);
        panel.start(program, QStringList());
        QVERIFY2(panel.waitForStarted(), qPrintable(panel.errorString()));
        qint64 pid = 0;
        // What a failed check left: the panel, and an lpstat it left running
        // (this process's child once the panel is gone).
        const AtExit leftovers([&]() {
            if (panel.state() != QProcess::NotRunning) {
                panel.kill();
                panel.waitForFinished();
            }
            if (pid > 0 && ::waitpid(pid_t(pid), nullptr, WNOHANG) == 0) {
                ::kill(pid_t(pid), SIGKILL);
                ::waitpid(pid_t(pid), nullptr, 0);
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(lpstat.started() || panel.state() == QProcess::NotRunning, comesWithinMs);
        QVERIFY2(panel.state() == QProcess::Running, panel.readAllStandardError().constData());
        pid = lpstat.pid();
        const qulonglong startTime = processStat(pid).startTime;
        QVERIFY2(startTime, "the stand-in lpstat's process is not there");

        QCOMPARE(::kill(pid_t(panel.processId()), signalNumber), 0);
        QTRY_VERIFY_WITH_TIMEOUT(panel.state() == QProcess::NotRunning, hangGuardMs);
        QCOMPARE(panel.exitStatus(), QProcess::CrashExit);
        // Its lpstat is this process's child now, and ends.
        QTRY_VERIFY_WITH_TIMEOUT(ended(pid, startTime), hangGuardMs);
    }
};

QTEST_MAIN(CupsWorkerTest)
#include "tst_cupsworker.moc"
