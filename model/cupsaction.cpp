#include "cupsaction.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>
#include <QtGlobal>

#include <atomic>

#include <cstring>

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

} // namespace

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
    environment.insert(QStringLiteral("CUPS_ENCRYPTION"), QString::fromLatin1(encryptionName(encryption)));
    return environment;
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
    // Read by httpConnect2 while it connects; set once by cancel.
    int connectCancelled = 0;
    const std::shared_ptr<ProcessStop> programs;

    // The connections of the action's threads, for cancel to shut down: a
    // read blocked on one of them then returns at once.
    QMutex connectionsLock;
    QVector<http_t *> connections;
};

namespace {

// libcups calls this after a wait of the whole silence bound found no data:
// the answer stopped coming. (The wait is the bound itself, not steps of it:
// libcups's IPP reader also waits that long between attributes, without
// asking here, and gives up after it.)
int onSilence(http_t *http, void *data)
{
    auto *shared = static_cast<CupsAction::Shared *>(data);
    shared->unanswered = true;
    httpSetTimeout(http, giveUpSeconds, onSilence, data);
    return 0;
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
    if (!m_http)
        return;
    {
        const QMutexLocker locked(&m_shared->connectionsLock);
        m_shared->connections.removeOne(m_http);
    }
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
    const QMutexLocker locked(&shared->connectionsLock);
    for (http_t *http : qAsConst(shared->connections))
        httpShutdown(http);
}

const CupsServer &CupsAction::server() const
{
    return m_shared->server;
}

bool CupsAction::answered() const
{
    return !m_shared->unanswered && !m_shared->cancelled;
}

void CupsAction::setUnanswered()
{
    m_shared->unanswered = true;
}

http_t *CupsAction::open(bool forLibcups)
{
    if (!answered())
        return nullptr;
    if (!m_connectTried) {
        m_connectTried = true;
        const int connectMs = qMax(m_shared->bounds.silenceMs, minConnectMs);
        const CupsServer &server = m_shared->server;
        http_t *http = httpConnect2(server.host.constData(), server.port, nullptr, AF_UNSPEC, server.encryption, 1,
                                    connectMs, &m_shared->connectCancelled);
        if (http) {
            const QMutexLocker locked(&m_shared->connectionsLock);
            // Cancelled while connecting: shut down as the others were.
            if (m_shared->cancelled)
                httpShutdown(http);
            m_shared->connections.append(http);
            m_http = http;
            httpSetTimeout(http, m_shared->bounds.silenceMs / 1000.0, onSilence, m_shared.get());
        }
    }
    if (!m_http) {
        setUnanswered();
        return nullptr;
    }
    if (forLibcups && !m_probed) {
        m_probed = true;
        if (!answersAtAll(m_http))
            setUnanswered();
    }
    return answered() ? m_http : nullptr;
}

http_t *CupsAction::beginCall()
{
    return open(true);
}

http_t *CupsAction::connection()
{
    return open(false);
}

ipp_t *CupsAction::ask(ipp_t *request, const char *resource)
{
    QByteArray body;
    ippSetState(request, IPP_STATE_IDLE);
    const bool written = ippWriteIO(&body, appendTo, 1, nullptr, request) == IPP_STATE_DATA;
    ippDelete(request);
    http_t *http = written ? connection() : nullptr;
    if (!http)
        return nullptr;

    // Sent whole, without waiting for a "100 Continue" first as libcups's
    // own requests do.
    http_status_t status = HTTP_STATUS_ERROR;
    for (int attempt = 0; attempt < 2 && status == HTTP_STATUS_ERROR && answered(); ++attempt) {
        httpClearFields(http);
        httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
        httpSetLength(http, size_t(body.size()));
        // libcups reconnects by itself after an error answer; a connection
        // the server has closed meanwhile is opened again once here.
        if (httpPost(http, resource) != 0) {
            if (httpReconnect2(http, qMax(m_shared->bounds.silenceMs, minConnectMs), &m_shared->connectCancelled) != 0)
                break;
            continue;
        }
        if (httpWrite2(http, body.constData(), size_t(body.size())) < body.size())
            continue;
        do
            status = httpUpdate(http);
        while (status == HTTP_STATUS_CONTINUE);
    }
    if (status != HTTP_STATUS_OK) {
        if (status == HTTP_STATUS_ERROR || !answered())
            setUnanswered();
        else
            httpFlush(http);
        return nullptr;
    }

    QByteArray answer;
    if (!readAnswer([&answer](const char *data, int bytes) { answer.append(data, bytes); }))
        return nullptr;
    ipp_t *response = ippNew();
    Reading reading{&answer};
    if (ippReadIO(&reading, readFrom, 1, nullptr, response) != IPP_STATE_DATA) {
        ippDelete(response);
        setUnanswered();
        return nullptr;
    }
    return response;
}

bool CupsAction::readAnswer(const std::function<void(const char *, int)> &take)
{
    if (!m_http)
        return false;
    QByteArray block(readBlockBytes, Qt::Uninitialized);
    ssize_t bytes;
    while ((bytes = httpRead2(m_http, block.data(), size_t(block.size()))) > 0)
        take(block.constData(), int(bytes));
    if (bytes < 0 || !answered()) {
        setUnanswered();
        return false;
    }
    return true;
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
