#include "processrunner.h"

#include <QMutexLocker>
#include <QProcess>
#include <QThread>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

constexpr int killGraceMs = 3000;

// Sent to the program when the thread that started it ends: a panel closed,
// killed or interrupted leaves none of its programs behind.
class ChildProcess : public QProcess
{
protected:
    void setupChildProcess() override
    {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The panel went away before the signal was asked for.
        if (::getppid() != parent)
            ::_exit(127);
    }

private:
    const pid_t parent = ::getpid();
};

void readOutput(QProcess &process, ProcessResult &result)
{
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
}

void collectFinished(QProcess &process, ProcessResult &result)
{
    result.finished = true;
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = process.exitCode();
    readOutput(process, result);
}

// Past its time limit: killed, with what it wrote until then.
void stopOverdue(QProcess &process, ProcessResult &result)
{
    process.kill();
    process.waitForFinished(killGraceMs);
    readOutput(process, result);
}

} // namespace

void ProcessStop::stop()
{
    const QMutexLocker locked(&lock);
    isStopped = true;
    for (qint64 pid : qAsConst(running))
        ::kill(pid_t(pid), SIGKILL);
}

bool ProcessStop::stopped() const
{
    const QMutexLocker locked(&lock);
    return isStopped;
}

bool ProcessStop::enter(qint64 pid)
{
    const QMutexLocker locked(&lock);
    if (isStopped)
        return false;
    running.insert(pid);
    return true;
}

void ProcessStop::leave(qint64 pid)
{
    const QMutexLocker locked(&lock);
    running.remove(pid);
}

ProcessResult ProcessRunner::run(const QString &program, const QStringList &arguments,
                                 int timeoutMs, const QByteArray &standardInput, const ProcessSettings &settings)
{
    ProcessResult result;
    ProcessStop *stop = settings.stop.get();
    if (stop && stop->stopped())
        return result;
    ChildProcess process;
    if (!settings.environment.isEmpty())
        process.setProcessEnvironment(settings.environment);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs))
        return result;
    result.started = true;
    const qint64 pid = process.processId();
    if (stop && !stop->enter(pid)) {
        stopOverdue(process, result);
        return result;
    }

    if (!standardInput.isEmpty())
        process.write(standardInput);
    process.closeWriteChannel();

    const bool finished = process.waitForFinished(timeoutMs);
    if (stop)
        stop->leave(pid);
    // Killed by the stop: it did not end by itself either.
    if (!finished || (stop && stop->stopped() && process.exitStatus() == QProcess::CrashExit))
        stopOverdue(process, result);
    else
        collectFinished(process, result);
    return result;
}

QList<ProcessResult> ProcessRunner::runAll(const QString &program, const QList<QStringList> &argumentLists,
                                           int timeoutMs, int maxRunning, const ProcessSettings &settings)
{
    const int count = argumentLists.size();
    std::vector<ProcessResult> results(count);
    // Each lane runs one program at a time and blocks on its end, its pipes
    // and its limit, as run() does: nothing wakes between those. The calling
    // thread is one lane; the others are threads of their own.
    std::atomic<int> next{0};
    const int lanes = qMin(qMax(1, maxRunning), count);
    // QProcess::start turns an environment's inserted values into bytes
    // inside the environment's shared data, without a lock: lanes starting
    // programs at once on copies of one environment free each other's
    // bytes. Each lane gets an environment of its own, made before any
    // starts.
    std::vector<ProcessSettings> laneSettings(size_t(qMax(0, lanes)), ProcessSettings{{}, settings.stop});
    for (ProcessSettings &own : laneSettings)
        own.environment.insert(settings.environment);
    const auto lane = [&](const ProcessSettings &own) {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            results[i] = run(program, argumentLists.at(i), timeoutMs, QByteArray(), own);
    };
    std::vector<std::unique_ptr<QThread>> helpers;
    for (int i = 1; i < lanes; ++i) {
        const ProcessSettings &own = laneSettings[size_t(i)];
        helpers.emplace_back(QThread::create([&lane, &own] { lane(own); }));
        helpers.back()->start();
    }
    if (lanes > 0)
        lane(laneSettings.front());
    for (const auto &helper : helpers)
        helper->wait();
    return QList<ProcessResult>(results.cbegin(), results.cend());
}
