#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

struct ProcessResult
{
    bool started = false;   // the program could be started at all
    bool finished = false;  // it ended by itself within the time limit
    bool crashed = false;   // it ended by a signal
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;

    bool succeeded() const { return started && finished && !crashed && exitCode == 0; }
};

// Ends the programs run under it, from any thread, and keeps further ones
// from starting: what a window that closes meanwhile needs of them.
class ProcessStop
{
public:
    void stop();
    bool stopped() const;

private:
    friend class ProcessRunner;
    // False once stopped: the program that just started is killed then.
    bool enter(qint64 pid);
    void leave(qint64 pid);

    mutable QMutex lock;
    QSet<qint64> running;
    bool isStopped = false;
};

// What programs run for one purpose share: the environment they get (empty:
// the panel's own) and what stops them.
struct ProcessSettings
{
    QProcessEnvironment environment;
    std::shared_ptr<ProcessStop> stop;
};

// The one place that starts outside programs. No shell is involved: the
// program gets exactly the given arguments. Standard input, when given, is
// written and closed before waiting; output is read to its end. A program
// ends with the panel, however the panel ends.
class ProcessRunner
{
public:
    static ProcessResult run(const QString &program, const QStringList &arguments,
                             int timeoutMs = 30000,
                             const QByteArray &standardInput = QByteArray(),
                             const ProcessSettings &settings = ProcessSettings());
    // The program once per argument list, up to maxRunning of them at a
    // time, each with the time limit run() gives one; waits for all. The
    // results stand in the order of the lists, each as run() gives it
    // (standard input closed at once). The calling thread runs one program
    // after another as run() does, and up to maxRunning - 1 threads of the
    // call's own run the others alike.
    static QList<ProcessResult> runAll(const QString &program, const QList<QStringList> &argumentLists,
                                       int timeoutMs = 30000, int maxRunning = 16,
                                       const ProcessSettings &settings = ProcessSettings());
};
