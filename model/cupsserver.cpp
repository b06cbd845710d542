// The CUPS server a window talks to: where it is, its addresses resolved
// once, and what the window learns of it (that it requires encryption).
#include "cupsserver.h"

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

const char *encryptionName(http_encryption_t encryption)
{
    switch (encryption) {
    case HTTP_ENCRYPTION_NEVER:
        return "Never";
    case HTTP_ENCRYPTION_REQUIRED:
        return "Required";
    case HTTP_ENCRYPTION_ALWAYS:
        return "Always";
    default:
        return "IfRequested";
    }
}

// One resolution of a server's name, owned by the window and by its
// resolver thread alike: a resolver that never answers outlives no one.
struct Resolution
{
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    http_addrlist_t *addresses = nullptr;

    ~Resolution() { httpAddrFreeList(addresses); }
};

bool resolvesAtOnce(const QByteArray &host)
{
    if (host.startsWith('/'))
        return true;
    unsigned char address[sizeof(struct in6_addr)];
    return inet_pton(AF_INET, host.constData(), address) == 1 || inet_pton(AF_INET6, host.constData(), address) == 1;
}

} // namespace

struct CupsServer::Learned
{
    std::atomic<bool> encrypt{false};
    std::mutex lock;
    std::shared_ptr<Resolution> resolution;
};

std::shared_ptr<CupsServer::Learned> CupsServer::newLearned()
{
    return std::make_shared<Learned>();
}

CupsServer CupsServer::current()
{
    return {QByteArray(cupsServer()), ippPort(), cupsEncryption()};
}

QString CupsServer::key() const
{
    return QString::fromUtf8(host) + QLatin1Char(':') + QString::number(port);
}

QProcessEnvironment CupsServer::programEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A socket path names the server alone; a host needs its port.
    const QString server = host.startsWith('/') ? QString::fromUtf8(host) : key();
    environment.insert(QStringLiteral("CUPS_SERVER"), server);
    const http_encryption_t asked = requiresEncryption() && encryption != HTTP_ENCRYPTION_ALWAYS
        ? HTTP_ENCRYPTION_REQUIRED
        : encryption;
    environment.insert(QStringLiteral("CUPS_ENCRYPTION"), QString::fromLatin1(encryptionName(asked)));
    return environment;
}

bool CupsServer::requiresEncryption() const
{
    return learned->encrypt;
}

void CupsServer::setRequiresEncryption() const
{
    learned->encrypt = true;
}

http_addrlist_t *CupsServer::addresses(int waitMs) const
{
    std::shared_ptr<Resolution> resolution;
    {
        const std::lock_guard<std::mutex> locked(learned->lock);
        if (learned->resolution) {
            const std::lock_guard<std::mutex> done(learned->resolution->lock);
            // One that found nothing is tried again; one still running is
            // waited for, not doubled.
            if (learned->resolution->finished && !learned->resolution->addresses)
                learned->resolution.reset();
        }
        if (!learned->resolution) {
            learned->resolution = std::make_shared<Resolution>();
            const std::shared_ptr<Resolution> started = learned->resolution;
            const QByteArray name = host;
            const QByteArray service = QByteArray::number(port);
            const auto resolve = [started, name, service]() {
                http_addrlist_t *found = httpAddrGetList(name.constData(), AF_UNSPEC, service.constData());
                const std::lock_guard<std::mutex> done(started->lock);
                started->addresses = found;
                started->finished = true;
                started->done.notify_all();
            };
            // A path or a numeric address asks no resolver.
            if (resolvesAtOnce(host))
                resolve();
            else
                std::thread(resolve).detach();
        }
        resolution = learned->resolution;
    }
    std::unique_lock<std::mutex> done(resolution->lock);
    resolution->done.wait_for(done, std::chrono::milliseconds(waitMs), [&]() { return resolution->finished; });
    return resolution->addresses;
}
