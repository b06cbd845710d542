#include "processrunner.h"

#include <QProcess>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

namespace {

constexpr int killGraceMs = 3000;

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

ProcessResult ProcessRunner::run(const QString &program, const QStringList &arguments,
                                 int timeoutMs, const QByteArray &standardInput)
{
    ProcessResult result;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs))
        return result;
    result.started = true;

    if (!standardInput.isEmpty())
        process.write(standardInput);
    process.closeWriteChannel();

    if (!process.waitForFinished(timeoutMs))
        stopOverdue(process, result);
    else
        collectFinished(process, result);
    return result;
}

QList<ProcessResult> ProcessRunner::runAll(const QString &program, const QList<QStringList> &argumentLists,
                                           int timeoutMs, int maxRunning)
{
    const int count = argumentLists.size();
    std::vector<ProcessResult> results(count);
    // Each lane runs one program at a time and blocks on its end, its pipes
    // and its limit, as run() does: nothing wakes between those. The calling
    // thread is one lane; the others are threads of their own.
    std::atomic<int> next{0};
    const auto lane = [&] {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            results[i] = run(program, argumentLists.at(i), timeoutMs);
    };
    std::vector<std::unique_ptr<QThread>> helpers;
    const int lanes = qMin(qMax(1, maxRunning), count);
    for (int i = 1; i < lanes; ++i) {
        helpers.emplace_back(QThread::create(lane));
        helpers.back()->start();
    }
    lane();
    for (const auto &helper : helpers)
        helper->wait();
    return QList<ProcessResult>(results.cbegin(), results.cend());
}
