// An action's connection to its server: made, switched to TLS and made
// again within the action's bounds, its silences told from the TLS layer's
// "try again".
#include "cupsactionshared.h"

#include <QtGlobal>

#include <cerrno>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Once CUPS gave no answer, a wait ends after this: libcups may go on to
// another request on the same call, which need not wait a whole bound again.
constexpr double giveUpSeconds = 0.1;
// A connection must be up within this, or within the silence bound if longer.
constexpr int minConnectMs = 1000;

// The panel asks nobody for a password: libcups's own callback would ask on
// the terminal. The local certificate and Kerberos need none.
const char *noPassword(const char *, http_t *, const char *, const char *, void *)
{
    return nullptr;
}

void askNobodyInThisThread()
{
    thread_local bool set = false;
    if (set)
        return;
    set = true;
    cupsSetPasswordCB2(noPassword, nullptr);
}

// Data to read on the connection within that time, in libcups's buffers (the
// TLS layer's included) or on its socket. Not httpWait: it would send what
// waits to be written, and the question may come from amid a write.
bool dataWithin(http_t *http, int ms)
{
    if (httpGetReady(http) > 0)
        return true;
    pollfd socket{httpGetFd(http), POLLIN, 0};
    int ready;
    do
        ready = ::poll(&socket, 1, ms);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// libcups calls this after a wait of the whole silence bound found no data:
// the answer stopped coming. (The wait is the bound itself, not steps of it:
// libcups's IPP reader also waits that long between attributes, without
// asking here, and gives up after it.) It calls it too, at once, when the
// TLS layer read a message that held no data for the reader (a TLS 1.3
// session ticket, which servers send after the handshake) and says "try
// again", errno EAGAIN: that is no silence, so the wait is made here. Only
// once data is there does libcups read again: on a blocking socket it would
// wait without any bound.
int onSilence(http_t *http, void *data)
{
    auto *shared = static_cast<CupsAction::Shared *>(data);
    const bool tryAgain = errno == EAGAIN || errno == EWOULDBLOCK;
    if (tryAgain && !shared->unanswered && !shared->cancelled && dataWithin(http, shared->bounds.silenceMs)) {
        // So that a silence later in the same read is not taken for another.
        errno = 0;
        return 1;
    }
    shared->markUnanswered();
    httpSetTimeout(http, giveUpSeconds, onSilence, data);
    return 0;
}

// A connection encrypted from its first byte, made in a thread of its own:
// libcups's handshake waits 10 s for the server whatever the connection's
// timeout, on a socket nobody can reach until it ends. The action waits for
// it on a socket it follows meanwhile, so cancel and the deadline end that
// wait as any other; a connection it stopped waiting for is closed by the
// thread that made it.
struct EncryptedConnect
{
    std::mutex lock;
    http_t *http = nullptr;
    bool done = false;
    bool connected = false;
    // The thread shuts its end once done: the action waits on the other.
    int wake[2] = {-1, -1};

    ~EncryptedConnect()
    {
        if (http)
            httpClose(http);
        for (const int end : wake) {
            if (end >= 0)
                ::close(end);
        }
    }
};

// Within the bounds of a connect and then of a silence (the handshake's
// first answer), as a plain connection and its first answer: null when it
// did not come up, and when it did not in time the action has no answer.
http_t *connectEncrypted(const std::shared_ptr<CupsAction::Shared> &shared, const CupsAction *owner,
                         http_addrlist_t *addresses, int connectMs)
{
    const CupsServer &server = shared->server;
    const auto attempt = std::make_shared<EncryptedConnect>();
    // Made without connecting (no bound given), so that its timeout is set
    // before it connects.
    attempt->http = httpConnect2(server.host.constData(), server.port, addresses, AF_UNSPEC, HTTP_ENCRYPTION_ALWAYS,
                                 1, 0, nullptr);
    if (!attempt->http || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, attempt->wake) != 0)
        return nullptr;
    httpSetTimeout(attempt->http, shared->bounds.silenceMs / 1000.0, onSilence, shared.get());
    shared->followSocket(owner, attempt->wake[0]);
    std::thread([attempt, shared, connectMs]() {
        pthread_setname_np(pthread_self(), "cups-handshake");
        const bool connected = httpReconnect2(attempt->http, connectMs, shared->cancelFlag()) == 0;
        const std::lock_guard<std::mutex> locked(attempt->lock);
        attempt->done = true;
        attempt->connected = connected;
        ::shutdown(attempt->wake[1], SHUT_RDWR);
    }).detach();
    pollfd wake{attempt->wake[0], POLLIN, 0};
    int ready;
    do
        ready = ::poll(&wake, 1, connectMs + shared->bounds.silenceMs);
    while (ready < 0 && errno == EINTR);
    const std::lock_guard<std::mutex> locked(attempt->lock);
    // Silent past its bounds, or the action ended meanwhile.
    if (!attempt->done) {
        shared->markUnanswered();
        return nullptr;
    }
    if (!attempt->connected)
        return nullptr;
    http_t *http = attempt->http;
    attempt->http = nullptr;
    return http;
}

} // namespace

http_t *CupsAction::open()
{
    if (!answered())
        return nullptr;
    askNobodyInThisThread();
    if (!m_connectTried) {
        m_connectTried = true;
        connectToServer();
    }
    if (!m_http) {
        setUnanswered();
        return nullptr;
    }
    return answered() ? m_http : nullptr;
}

void CupsAction::connectToServer()
{
    const int connectMs = qMax(m_shared->bounds.silenceMs, minConnectMs);
    const CupsServer &server = m_shared->server;
    // Resolved once for the window, under the bound: a name server that
    // does not answer is no answer.
    http_addrlist_t *addresses = server.addresses(connectMs);
    const bool always = server.encryption == HTTP_ENCRYPTION_ALWAYS;
    // Encryption asked for, or required by the server: connected plain and
    // switched once the silence callback is set. libcups would switch inside
    // the connect, waiting a minute on a silent server, beyond cancel.
    const bool upgrade = !always && (server.encryption == HTTP_ENCRYPTION_REQUIRED || server.requiresEncryption());
    if (!addresses)
        m_http = nullptr;
    else if (always)
        m_http = connectEncrypted(m_shared, this, addresses, connectMs);
    else
        m_http = httpConnect2(server.host.constData(), server.port, addresses, AF_UNSPEC,
                              upgrade ? HTTP_ENCRYPTION_IF_REQUESTED : server.encryption, 1, connectMs,
                              m_shared->cancelFlag());
    m_shared->follow(this, m_http);
    if (!m_http)
        return;
    httpSetTimeout(m_http, m_shared->bounds.silenceMs / 1000.0, onSilence, m_shared.get());
    // The switch waits under the action's bounds.
    if (upgrade) {
        const Deadline deadline(*this);
        if (!encrypt())
            setUnanswered();
    }
}

bool CupsAction::encrypt()
{
    const bool switched = httpEncryption(m_http, HTTP_ENCRYPTION_REQUIRED) == 0;
    // A switch that failed closed the socket.
    m_shared->follow(this, m_http);
    return switched && answered();
}

bool CupsAction::reconnect()
{
    m_mustReconnect = false;
    // A new connection in the old one's place: libcups's reconnect of the
    // old one would wait up to 30 s for the server whatever the action's
    // bounds, out of reach of cancel and the deadline. What authenticated
    // its requests goes with it.
    const QByteArray authentication = m_http ? QByteArray(httpGetAuthString(m_http)) : QByteArray();
    if (m_http)
        httpClose(m_http);
    connectToServer();
    if (m_http && !authentication.isEmpty()) {
        const int blank = authentication.indexOf(' ');
        httpSetAuthString(m_http, authentication.left(blank).constData(),
                          blank < 0 ? nullptr : authentication.constData() + blank + 1);
    }
    return m_http && answered();
}
