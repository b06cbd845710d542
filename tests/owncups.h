#pragma once

// A cupsd of a test's (or a benchmark's) own, made by private-cups.sh in a
// temporary folder, so the shared one serves the other tests meanwhile:
// stopped and started again on its port, or held with SIGSTOP, when it still
// takes connections (the kernel does) and answers none, and resumed. It
// stops when it goes, held or not.

#include "processrunner.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/types.h>

class OwnCups
{
public:
    ~OwnCups()
    {
        if (dir.isEmpty())
            return;
        if (held)
            hold(false);
        script({QStringLiteral("stop"), dir});
    }

    // With the given NAME=PPD queues; false when it did not start, with
    // private-cups.sh's words in whyNot.
    bool start(const QStringList &queues)
    {
        dir = home.filePath(QStringLiteral("cups"));
        if (!script(QStringList{QStringLiteral("start"), dir} + queues))
            return false;
        server = output;
        port = quint16(server.mid(server.lastIndexOf(':') + 1).toUInt());
        running = true;
        return port > 0;
    }
    bool stop()
    {
        running = false;
        return script({QStringLiteral("stop"), dir});
    }
    bool restart()
    {
        running = script({QStringLiteral("restart"), dir});
        return running;
    }
    bool hold(bool stopped)
    {
        QFile pidFile(dir + QStringLiteral("/cupsd.pid"));
        if (!pidFile.open(QIODevice::ReadOnly))
            return false;
        const pid_t pid = pid_t(pidFile.readAll().trimmed().toInt());
        if (pid <= 0 || ::kill(pid, stopped ? SIGSTOP : SIGCONT) != 0)
            return false;
        held = stopped;
        return true;
    }
    // Something else (a stand-in program) may stop it: putBack starts it again.
    void mayHaveStopped() { running = false; }
    // Running and answering again, whatever a test left it as.
    bool putBack() { return (!held || hold(false)) && (running || restart()); }

    QString dir;
    QByteArray server; // the CUPS_SERVER value
    quint16 port = 0;
    QByteArray whyNot;

private:
    bool script(const QStringList &arguments)
    {
        const ProcessResult run = ProcessRunner::run(
            QStringLiteral("bash"), QStringList{QStringLiteral(HALVANE_HARNESS "/private-cups.sh")} + arguments, 120000);
        output = run.standardOutput.trimmed();
        whyNot = "private-cups.sh " + arguments.join(' ').toUtf8() + ": " + run.standardError;
        return run.succeeded();
    }

    QTemporaryDir home;
    QByteArray output;
    bool running = false;
    bool held = false;
};
