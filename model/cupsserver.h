#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <memory>

#include <cups/cups.h>

// The CUPS server a window talks to, read once: libcups reads client.conf
// and the environment again in every new thread, and a worker of the window
// must not go to another server than the window itself.
struct CupsServer
{
    // What the window learns of its server, shared by every copy: that it
    // requires encryption (kept for the life of the window), and its
    // addresses, resolved once.
    struct Learned;

    QByteArray host;
    int port = 0;
    http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;
    std::shared_ptr<Learned> learned = newLearned();

    // As libcups gives it in the calling thread.
    static CupsServer current();
    // Server and port, for what is kept per server.
    QString key() const;
    // The panel's environment with CUPS_SERVER and CUPS_ENCRYPTION naming
    // this server, for lpstat and lpoptions.
    QProcessEnvironment programEnvironment() const;

    // It answered a plain request with "426 Upgrade Required".
    bool requiresEncryption() const;
    void setRequiresEncryption() const;
    // The server's addresses, resolved in a thread of its own once for all
    // the copies: a resolver that does not answer holds no action longer
    // than waitMs. Null when the name did not resolve in time (tried again
    // by the next caller once that resolution ended without addresses).
    http_addrlist_t *addresses(int waitMs) const;

private:
    static std::shared_ptr<Learned> newLearned();
};
