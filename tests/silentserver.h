#pragma once

// A server on a loopback port that takes every connection and never writes,
// as a print server behind a dropping firewall, or a cupsd that hangs, does.

#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

class SilentServer : public QTcpServer
{
public:
    explicit SilentServer(quint16 port)
    {
        connect(this, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = nextPendingConnection())
                held.append(socket);
        });
        listen(QHostAddress::LocalHost, port);
    }
    // The connections it took so far.
    int connections() const { return held.size(); }
    // Its connections dropped: what waits on them sees the end at once.
    ~SilentServer() override
    {
        for (QTcpSocket *socket : qAsConst(held))
            socket->abort();
    }

private:
    QList<QTcpSocket *> held;
};
