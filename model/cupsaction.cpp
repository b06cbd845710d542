#include "cupsaction.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>
#include <QtGlobal>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <map>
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
// Answers are read in blocks of this: each read of the connection waits
// for data first, and an IPP answer read attribute by attribute would wait
// once per handful of bytes.
constexpr int readBlockBytes = 64 * 1024;
// Sends of one request at most: a connection closed meanwhile, a switch to
// encryption, a few tries of authentication.
constexpr int maxSends = 6;
// Tries of the authentication that asks nobody.
constexpr int maxAuthentications = 3;

std::atomic<int> answerTimeLimitMs{0};

// libcups reads a connect's cancel flag through a plain int pointer, again
// and again while it connects: an atomic int handed to it must be an int in
// memory, and set without a lock.
static_assert(std::atomic<int>::is_always_lock_free && sizeof(std::atomic<int>) == sizeof(int)
                  && alignof(std::atomic<int>) == alignof(int),
              "an atomic int is not a plain int here");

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

struct CupsAction::Shared
{
    Shared(const Bounds &bounds, const CupsServer &server)
        : bounds(bounds)
        , server(server)
        , programs(std::make_shared<ProcessStop>())
    {
    }

    const Bounds bounds;
    const CupsServer server;
    std::atomic<bool> unanswered{false};
    std::atomic<bool> cancelled{false};
    // The time the action's programs ran, added up.
    std::atomic<qint64> programMs{0};
    std::atomic<int> refusal{int(CupsRefusal::None)};
    // Read by httpConnect2 while it connects; set by cancel, and by a
    // deadline that passed (the action has no answer then).
    std::atomic<int> connectCancelled{0};
    const std::shared_ptr<ProcessStop> programs;

    int *cancelFlag() { return reinterpret_cast<int *>(&connectCancelled); }

    // A refusal heard first stays the action's word: a read of another
    // thread of the action that then ended adds nothing to it.
    void markUnanswered()
    {
        if (refusal == int(CupsRefusal::None))
            unanswered = true;
    }

    // The socket each thread's connection of the action uses now, followed
    // by that thread, for cancel and the deadline to shut from another: a
    // read blocked on it then returns at once. libcups closes its socket and
    // opens another when it must, and the process may give a number it
    // closed to anything at once; so the action holds a duplicate of its
    // own, whose number is closed only under the lock. From another thread
    // only the socket is shut: libcups would free an encrypted connection's
    // session under its reader, who closes the rest.
    void follow(const CupsAction *owner, http_t *http) { followSocket(owner, http ? httpGetFd(http) : -1); }
    // A socket of the action's own that stands for its connection while
    // libcups's is out of reach.
    void followSocket(const CupsAction *owner, int current)
    {
        const QMutexLocker locked(&connectionsLock);
        Socket *socket = find(owner);
        if (!socket) {
            sockets.append({owner, -1});
            socket = &sockets.last();
        }
        if (socket->fd >= 0)
            ::close(socket->fd);
        socket->fd = current >= 0 ? ::fcntl(current, F_DUPFD_CLOEXEC, 0) : -1;
        // Cancelled while it connected: shut as the others were.
        if (cancelled && socket->fd >= 0)
            ::shutdown(socket->fd, SHUT_RDWR);
    }

    void forget(const CupsAction *owner)
    {
        const QMutexLocker locked(&connectionsLock);
        for (int i = 0; i < sockets.size(); ++i) {
            if (sockets.at(i).owner == owner) {
                if (sockets.at(i).fd >= 0)
                    ::close(sockets.at(i).fd);
                sockets.removeAt(i);
                return;
            }
        }
    }

    void shut(const CupsAction *owner)
    {
        const QMutexLocker locked(&connectionsLock);
        const Socket *socket = find(owner);
        if (socket && socket->fd >= 0)
            ::shutdown(socket->fd, SHUT_RDWR);
    }

    void shutAll()
    {
        const QMutexLocker locked(&connectionsLock);
        for (const Socket &socket : qAsConst(sockets)) {
            if (socket.fd >= 0)
                ::shutdown(socket.fd, SHUT_RDWR);
        }
    }

private:
    struct Socket
    {
        const CupsAction *owner;
        int fd;
    };

    Socket *find(const CupsAction *owner)
    {
        for (Socket &socket : sockets) {
            if (socket.owner == owner)
                return &socket;
        }
        return nullptr;
    }

    QMutex connectionsLock;
    QVector<Socket> sockets;
};

namespace {

// Ends the answers that overrun their deadline: one thread for the process,
// which shuts the connection of an answer still coming at its deadline (a
// dribble holds any read of libcups, the head's included, as long as it
// goes on).
class DeadlineKeeper
{
public:
    static DeadlineKeeper &instance()
    {
        static DeadlineKeeper keeper;
        return keeper;
    }

    quint64 arm(const std::shared_ptr<CupsAction::Shared> &shared, const CupsAction *owner, int ms)
    {
        const std::lock_guard<std::mutex> locked(lock);
        if (!thread.joinable())
            thread = std::thread([this]() { run(); });
        const quint64 id = ++lastId;
        entries.emplace(id, Entry{std::chrono::steady_clock::now() + std::chrono::milliseconds(ms), shared, owner});
        wake.notify_all();
        return id;
    }

    void disarm(quint64 id)
    {
        const std::lock_guard<std::mutex> locked(lock);
        entries.erase(id);
        // Else it sleeps on until the deadline that is gone.
        wake.notify_all();
    }

    ~DeadlineKeeper()
    {
        {
            const std::lock_guard<std::mutex> locked(lock);
            quit = true;
            wake.notify_all();
        }
        if (thread.joinable())
            thread.join();
    }

private:
    struct Entry
    {
        std::chrono::steady_clock::time_point due;
        std::shared_ptr<CupsAction::Shared> shared;
        const CupsAction *owner;
    };

    void run()
    {
        // Named, to be told apart among the process's threads.
        pthread_setname_np(pthread_self(), "cups-deadlines");
        std::unique_lock<std::mutex> locked(lock);
        while (!quit) {
            if (entries.empty()) {
                wake.wait(locked);
                continue;
            }
            auto first = entries.begin();
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (it->second.due < first->second.due)
                    first = it;
            }
            // A copy: the entry may go while the lock is let go in the wait.
            const std::chrono::steady_clock::time_point due = first->second.due;
            if (std::chrono::steady_clock::now() < due) {
                wake.wait_until(locked, due);
                continue;
            }
            // Still under the lock: the owner's disarm waits for it, so the
            // owner is still there. A connect of the action under way ends
            // too: the action has no answer now.
            first->second.shared->markUnanswered();
            first->second.shared->connectCancelled = 1;
            first->second.shared->shut(first->second.owner);
            entries.erase(first);
        }
    }

    std::mutex lock;
    std::condition_variable wake;
    std::map<quint64, Entry> entries;
    quint64 lastId = 0;
    bool quit = false;
    std::thread thread;
};

int answerMs(const CupsAction::Bounds &bounds)
{
    const int limit = answerTimeLimitMs;
    return limit > 0 ? qMin(limit, bounds.answerMs) : bounds.answerMs;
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

// Whether CUPS answers at all, asked at no cost to it. libcups waits a fixed
// second for a "100 Continue" before each IPP request it sends itself, beyond
// any bound of ours: a server that is silent is found out here, within the
// silence bound, before one is sent.
bool answersAtAll(http_t *http)
{
    // Without the Host field cleared and set anew, cupsd answers 400 and
    // closes the connection, and libcups opens another for the next request.
    httpClearFields(http);
    if (httpOptions(http, "*") != 0)
        return false;
    http_status_t status;
    do
        status = httpUpdate(http);
    while (status == HTTP_STATUS_CONTINUE);
    httpFlush(http);
    return status != HTTP_STATUS_ERROR;
}

ssize_t appendTo(void *context, ipp_uchar_t *data, size_t bytes)
{
    static_cast<QByteArray *>(context)->append(reinterpret_cast<const char *>(data), int(bytes));
    return ssize_t(bytes);
}

struct Reading
{
    const QByteArray *bytes;
    int at = 0;
};

ssize_t readFrom(void *context, ipp_uchar_t *data, size_t wanted)
{
    auto *reading = static_cast<Reading *>(context);
    const int bytes = qMin(int(wanted), reading->bytes->size() - reading->at);
    std::memcpy(data, reading->bytes->constData() + reading->at, size_t(bytes));
    reading->at += bytes;
    return bytes;
}

} // namespace

void CupsAction::limitAnswerTime(int ms)
{
    answerTimeLimitMs = ms;
}

CupsAction::Deadline::Deadline(CupsAction &action)
{
    if (action.m_http)
        id = DeadlineKeeper::instance().arm(action.m_shared, &action, answerMs(action.m_shared->bounds));
}

CupsAction::Deadline::~Deadline()
{
    if (id)
        DeadlineKeeper::instance().disarm(id);
}

CupsAction::CupsAction(const Bounds &bounds, const CupsServer &server)
    : m_shared(std::make_shared<Shared>(bounds, server))
{
}

CupsAction::CupsAction(const std::shared_ptr<Shared> &shared)
    : m_shared(shared)
{
}

CupsAction::~CupsAction()
{
    m_shared->forget(this);
    if (m_http)
        httpClose(m_http);
}

std::shared_ptr<CupsAction::Shared> CupsAction::prepare(const Bounds &bounds, const CupsServer &server)
{
    return std::make_shared<Shared>(bounds, server);
}

void CupsAction::cancel(const std::shared_ptr<Shared> &shared)
{
    shared->cancelled = true;
    shared->connectCancelled = 1;
    shared->programs->stop();
    shared->shutAll();
}

void CupsAction::endWaits(const std::shared_ptr<Shared> &shared)
{
    if (!shared->unanswered && !shared->cancelled)
        return;
    shared->shutAll();
}

const CupsServer &CupsAction::server() const
{
    return m_shared->server;
}

bool CupsAction::answered() const
{
    return !m_shared->unanswered && !m_shared->cancelled && m_shared->refusal == int(CupsRefusal::None);
}

void CupsAction::setUnanswered()
{
    m_shared->markUnanswered();
}

CupsOutcome CupsAction::outcome() const
{
    if (m_shared->unanswered || m_shared->cancelled)
        return CupsOutcome::NoAnswer;
    return m_shared->refusal == int(CupsRefusal::None) ? CupsOutcome::Answered : CupsOutcome::Refused;
}

CupsRefusal CupsAction::refusal() const
{
    return CupsRefusal(m_shared->refusal.load());
}

void CupsAction::setRefused(CupsRefusal why)
{
    m_shared->refusal = int(why);
}

http_t *CupsAction::open(bool forLibcups)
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
    if (forLibcups && !m_probed && answered()) {
        m_probed = true;
        const Deadline deadline(*this);
        if (!answersAtAll(m_http))
            setUnanswered();
    }
    return answered() ? m_http : nullptr;
}

http_t *CupsAction::beginCall()
{
    return open(true);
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

// The request sent (whole, without waiting for a "100 Continue" first as
// libcups's own requests do) and its answer's head read.
http_status_t CupsAction::sendAndWait(const QByteArray &resource, const QByteArray &body, time_t since)
{
    // After an answer not read to its end the connection is opened again.
    // After an error answer, or on a connection closed, libcups would do it
    // itself inside the send, with waits of its own: it is done here first.
    const http_status_t last = m_http ? httpGetStatus(m_http) : HTTP_STATUS_ERROR;
    if ((m_mustReconnect || last == HTTP_STATUS_ERROR || last >= HTTP_STATUS_BAD_REQUEST || httpGetFd(m_http) < 0)
        && !reconnect())
        return HTTP_STATUS_ERROR;
    m_mustReconnect = false;
    // Cleared, so the Host field is set anew (see answersAtAll).
    httpClearFields(m_http);
    // cupsDoAuthentication only keeps what authenticates the connection (its
    // peer credentials, the local certificate): every request sends it, as
    // libcups's own requests do.
    const char *authentication = httpGetAuthString(m_http);
    if (authentication && *authentication)
        httpSetField(m_http, HTTP_FIELD_AUTHORIZATION, authentication);
    const bool post = !body.isNull();
    if (post) {
        httpSetField(m_http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
        httpSetLength(m_http, size_t(body.size()));
        if (httpPost(m_http, resource.constData()) != 0)
            return HTTP_STATUS_ERROR;
        if (httpWrite2(m_http, body.constData(), size_t(body.size())) < body.size())
            return HTTP_STATUS_ERROR;
    } else {
        char date[256];
        if (since > 0)
            httpSetField(m_http, HTTP_FIELD_IF_MODIFIED_SINCE, httpGetDateString2(since, date, sizeof date));
        if (httpGet(m_http, resource.constData()) != 0)
            return HTTP_STATUS_ERROR;
    }
    // The answer is awaited on the socket the request went out on.
    m_shared->follow(this, m_http);
    http_status_t status;
    do
        status = httpUpdate(m_http);
    while (status == HTTP_STATUS_CONTINUE);
    return status;
}

CupsAction::Answer CupsAction::exchange(const QByteArray &resource, const QByteArray &body, time_t since,
                                        qint64 maxBytes, const std::function<bool(const char *, int)> &take)
{
    Answer answer;
    if (!open(false))
        return answer;
    const Deadline deadline(*this);
    const char *method = body.isNull() ? "GET" : "POST";
    bool resent = false;
    int authentications = 0;
    bool upgraded = false;
    for (int send = 0; send < maxSends && answered(); ++send) {
        const http_status_t status = sendAndWait(resource, body, since);
        switch (status) {
        case HTTP_STATUS_OK:
        case HTTP_STATUS_NOT_MODIFIED:
        case HTTP_STATUS_NOT_FOUND:
            answer.date = httpGetDateTime(httpGetField(m_http, HTTP_FIELD_DATE));
            answer.status = status;
            // "Not modified" has no body.
            if (status == HTTP_STATUS_NOT_MODIFIED)
                return answer;
            // Only a 200 carries a body the caller reads; a 404's is read
            // past all the same, so the connection serves the next request.
            if (!readBody(status == HTTP_STATUS_OK ? maxBytes : readBlockBytes,
                          status == HTTP_STATUS_OK ? take : std::function<bool(const char *, int)>(), &answer))
                answer.status = HTTP_STATUS_ERROR;
            return answer;
        case HTTP_STATUS_ERROR:
            // A connection the server has closed meanwhile is opened again
            // once.
            if (resent || !answered()) {
                setUnanswered();
                return answer;
            }
            resent = true;
            m_mustReconnect = true;
            continue;
        case HTTP_STATUS_UPGRADE_REQUIRED:
            // Encryption required: asked again so, and so from now on, as
            // libcups's request loops do.
            if (upgraded || m_shared->server.encryption == HTTP_ENCRYPTION_NEVER) {
                setUnanswered();
                return answer;
            }
            upgraded = true;
            // The new connection switches at once.
            m_shared->server.setRequiresEncryption();
            m_mustReconnect = true;
            continue;
        case HTTP_STATUS_UNAUTHORIZED:
            // The local certificate or Kerberos, as libcups tries them; a
            // password is asked of nobody.
            if (++authentications <= maxAuthentications && cupsDoAuthentication(m_http, method, resource.constData()) == 0) {
                m_mustReconnect = true;
                continue;
            }
            m_mustReconnect = true;
            answer.refusal = CupsRefusal::PasswordNeeded;
            return answer;
        case HTTP_STATUS_FORBIDDEN:
            m_mustReconnect = true;
            answer.refusal = CupsRefusal::NotAllowed;
            return answer;
        default:
            // Redirects (none is followed), server errors and every other
            // answer the panel does not understand.
            m_mustReconnect = true;
            setUnanswered();
            return answer;
        }
    }
    setUnanswered();
    return answer;
}

bool CupsAction::readBody(qint64 maxBytes, const std::function<bool(const char *, int)> &take, Answer *answer)
{
    QByteArray block(readBlockBytes, Qt::Uninitialized);
    qint64 total = 0;
    ssize_t bytes;
    for (;;) {
        // onSilence tells a "try again" of the TLS layer by errno: none may
        // be left over from before the read.
        errno = 0;
        if ((bytes = httpRead2(m_http, block.data(), size_t(block.size()))) <= 0)
            break;
        total += bytes;
        if (total > maxBytes) {
            answer->tooLarge = true;
            m_mustReconnect = true;
            return true;
        }
        if (take && !take(block.constData(), int(bytes))) {
            answer->notTaken = true;
            m_mustReconnect = true;
            return true;
        }
    }
    // Ended before its length, or chunked without its last chunk: cut short.
    const bool whole = bytes == 0 && answered() && httpGetRemaining(m_http) == 0 && httpError(m_http) == 0
        && httpGetState(m_http) == HTTP_STATE_WAITING;
    if (!whole) {
        m_mustReconnect = true;
        setUnanswered();
    }
    return whole;
}

ipp_t *CupsAction::ask(ipp_t *request, const char *resource)
{
    QByteArray body;
    ippSetState(request, IPP_STATE_IDLE);
    const bool written = ippWriteIO(&body, appendTo, 1, nullptr, request) == IPP_STATE_DATA;
    ippDelete(request);
    if (!written)
        return nullptr;

    QByteArray answer;
    const Answer got = exchange(QByteArray(resource), body, 0, ippAnswerCap, [&answer](const char *data, int bytes) {
        answer.append(data, bytes);
        return true;
    });
    // A refused request refuses the action: it was the action's own
    // question. A 304 or 404, or an answer over its cap, is no IPP answer.
    if (got.refusal != CupsRefusal::None) {
        setRefused(got.refusal);
        return nullptr;
    }
    if (!got.whole() || got.status != HTTP_STATUS_OK) {
        if (answered())
            setUnanswered();
        return nullptr;
    }
    ipp_t *response = ippNew();
    Reading reading{&answer};
    if (ippReadIO(&reading, readFrom, 1, nullptr, response) != IPP_STATE_DATA) {
        ippDelete(response);
        setUnanswered();
        return nullptr;
    }
    return response;
}

ProcessSettings CupsAction::programSettings() const
{
    return {m_shared->server.programEnvironment(), m_shared->programs};
}

QList<ProcessResult> CupsAction::runPrograms(const QString &program, const QList<QStringList> &argumentLists,
                                             const ProcessSettings &settings, int maxRunning)
{
    QList<ProcessResult> results;
    // In rounds of maxRunning, each program of a round alone in its lane: a
    // round then takes no longer than the time left when it began.
    for (int from = 0; from < argumentLists.size(); from += qMax(1, maxRunning)) {
        const QList<QStringList> round = argumentLists.mid(from, qMax(1, maxRunning));
        const qint64 left = programLimitMs - m_shared->programMs.load();
        if (left <= 0)
            setUnanswered();
        if (!answered()) {
            for (int i = 0; i < round.size(); ++i)
                results.append(ProcessResult());
            continue;
        }
        QElapsedTimer clock;
        clock.start();
        const QList<ProcessResult> ran = ProcessRunner::runAll(program, round, int(left), maxRunning, settings);
        m_shared->programMs += clock.elapsed();
        for (const ProcessResult &result : ran) {
            if (result.started && !result.finished)
                setUnanswered();
        }
        results.append(ran);
    }
    return results;
}

bool CupsAction::ppdUnchangedSince(const QString &queue, time_t since) const
{
    // Not modified since an earlier time: not since any later one either.
    const auto answer = m_ppdUnchanged.constFind(queue);
    return answer != m_ppdUnchanged.constEnd() && since > 0 && since >= *answer;
}
