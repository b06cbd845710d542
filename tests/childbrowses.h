#pragma once

// The DNS-SD browses libcups begins in the programs this process starts
// (lpstat, lpoptions), counted by childbrowses.cpp, a library preloaded into
// them while a ChildBrowses lives: it sets LD_PRELOAD, the log's name and a
// private system bus of its own (a desktop has one; avahi-daemon, which
// would answer a browse on it, is not needed) in this process's environment,
// which the children inherit, and puts them back when it goes. A browse
// counts when the child could reach the system bus; a child that cannot
// reach one cannot browse. The test must link nothing against the library:
// HALVANE_CHILD_BROWSES_LIBRARY names it (the target halvane_childbrowses).
// Preload it only around children that are not built with the sanitizers.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class ChildBrowses
{
public:
    ChildBrowses() = default;
    ~ChildBrowses() { stop(); }
    ChildBrowses(const ChildBrowses &) = delete;
    ChildBrowses &operator=(const ChildBrowses &) = delete;

    // With ownBus false the children keep the system bus this process has
    // (a benchmark under with-avahi.sh, whose avahi-daemon answers).
    bool start(bool ownBus = true)
    {
        if (!QFile::exists(QStringLiteral(HALVANE_CHILD_BROWSES_LIBRARY)))
            return fail("no " HALVANE_CHILD_BROWSES_LIBRARY);
        if (!dir.isValid())
            return fail("no temporary folder");
        saved = {{"LD_PRELOAD", qgetenv("LD_PRELOAD"), qEnvironmentVariableIsSet("LD_PRELOAD")},
                 {"HALVANE_CHILD_BROWSES", QByteArray(), false},
                 {"DBUS_SYSTEM_BUS_ADDRESS", qgetenv("DBUS_SYSTEM_BUS_ADDRESS"),
                  qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS")}};
        const QByteArray preload = qgetenv("LD_PRELOAD");
        qputenv("LD_PRELOAD", QByteArray(HALVANE_CHILD_BROWSES_LIBRARY) + (preload.isEmpty() ? "" : " " + preload));
        qputenv("HALVANE_CHILD_BROWSES", QFile::encodeName(logPath()));
        if (!ownBus)
            return true;
        bus.reset(new QProcess);
        bus->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        bus->start(QStringLiteral("bash"), {QStringLiteral(HALVANE_HARNESS "/private-bus.sh"), dir.filePath("bus")});
        QElapsedTimer clock;
        clock.start();
        while (!bus->canReadLine() && bus->state() != QProcess::NotRunning && clock.elapsed() < 20000)
            bus->waitForReadyRead(200);
        const QByteArray address = bus->readLine().trimmed();
        if (!address.startsWith("unix:")) {
            stop();
            return fail("the private system bus did not start (dbus-daemon missing?)");
        }
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
        return true;
    }

    void stop()
    {
        for (const Saved &variable : qAsConst(saved)) {
            if (variable.wasSet)
                qputenv(variable.name, variable.value);
            else
                qunsetenv(variable.name);
        }
        saved.clear();
        if (bus) {
            bus->kill();
            bus->waitForFinished(10000);
            bus.reset();
        }
    }

    // Lines logged so far, for since().
    int mark() const { return lines().size(); }
    // The programs that began a browse since the mark, with a bus to reach
    // avahi-daemon by, one entry per browse; and all that called it.
    QStringList browsersSince(int from) const { return namesSince(from, true); }
    QStringList callersSince(int from) const { return namesSince(from, false); }

    QString whyNot;

private:
    struct Saved
    {
        const char *name;
        QByteArray value;
        bool wasSet;
    };

    bool fail(const char *why)
    {
        whyNot = QString::fromUtf8(why);
        return false;
    }
    QString logPath() const { return dir.filePath(QStringLiteral("browses")); }
    QList<QByteArray> lines() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> all = file.readAll().split('\n');
        all.removeAll(QByteArray());
        return all;
    }
    QStringList namesSince(int from, bool reachableOnly) const
    {
        QStringList names;
        const QList<QByteArray> all = lines();
        for (int i = from; i < all.size(); ++i) {
            const QList<QByteArray> fields = all.at(i).split(' ');
            if (!reachableOnly || fields.value(1) == "1")
                names << QString::fromUtf8(fields.value(0));
        }
        return names;
    }

    QTemporaryDir dir;
    std::unique_ptr<QProcess> bus;
    QList<Saved> saved;
};
