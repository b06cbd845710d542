#pragma once

// One of the harness's loopback servers in front of a cupsd, run for a
// test: cups-relay.py (a distant server, or one whose answers go wrong) or
// tls-front.py (a server that requires encryption). Each prints its port
// first.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

class HarnessServer
{
public:
    ~HarnessServer() { stop(); }

    // The script (a file of the harness folder) with its arguments, the
    // cupsd's port last; false when it printed no port.
    bool start(const QString &script, const QStringList &arguments, quint16 cupsPort)
    {
        stop();
        process.start(QStringLiteral("python3"), QStringList{QStringLiteral(HALVANE_HARNESS "/") + script} + arguments
                                                     + QStringList{QString::number(cupsPort)});
        if (!process.waitForStarted(10000))
            return false;
        while (!process.canReadLine() && process.waitForReadyRead(20000)) {
        }
        port = quint16(process.readLine().trimmed().toUInt());
        return port > 0;
    }
    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.kill();
        process.waitForFinished(10000);
    }
    QByteArray server() const { return "127.0.0.1:" + QByteArray::number(port); }
    QString errors() { return QString::fromUtf8(process.readAllStandardError()); }

    quint16 port = 0;

private:
    QProcess process;
};
