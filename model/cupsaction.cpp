#include "cupsaction.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QtGlobal>

#include <atomic>

namespace {

// Once CUPS gave no answer, a wait ends after this: libcups may go on to
// another request on the same call, which need not wait a whole bound again.
constexpr double giveUpSeconds = 0.1;
// A connection must be up within this, or within the silence bound if longer.
constexpr int minConnectMs = 1000;

} // namespace

struct CupsAction::Shared
{
    explicit Shared(const Bounds &bounds)
        : bounds(bounds)
        , whole(bounds.wholeMs)
    {
    }

    const Bounds bounds;
    const QDeadlineTimer whole;
    std::atomic<bool> unanswered{false};
    std::atomic<bool> cancelled{false};
};

struct CupsAction::Thread
{
    struct PpdAnswer
    {
        time_t since = 0;
        bool notModified = false;
    };

    std::shared_ptr<Shared> shared;
    int depth = 0;
    http_t *http = nullptr;
    bool connectTried = false;
    std::shared_ptr<const CupsDestinationList> destinations;
    QHash<QString, PpdAnswer> ppdAnswers;
};

namespace {

thread_local CupsAction::Thread *openAction = nullptr;

CupsAction::Thread *joinOrOpen(const std::shared_ptr<CupsAction::Shared> &shared)
{
    if (!openAction) {
        openAction = new CupsAction::Thread;
        openAction->shared = shared;
    }
    ++openAction->depth;
    return openAction;
}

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
// second for a "100 Continue" before each IPP request it sends, beyond any
// bound of ours, and a listing is two requests: a server that is silent is
// found out here, within the silence bound, before either is sent.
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

} // namespace

CupsAction::CupsAction(const Bounds &bounds)
    : thread(openAction ? joinOrOpen(nullptr) : joinOrOpen(std::make_shared<Shared>(bounds)))
{
}

CupsAction::CupsAction(const std::shared_ptr<Shared> &shared)
    : thread(joinOrOpen(shared))
{
}

CupsAction::~CupsAction()
{
    if (--thread->depth > 0)
        return;
    if (thread->http)
        httpClose(thread->http);
    if (openAction == thread)
        openAction = nullptr;
    delete thread;
}

std::shared_ptr<CupsAction::Shared> CupsAction::shared() const
{
    return thread->shared;
}

bool CupsAction::answered() const
{
    return !thread->shared->unanswered && !thread->shared->cancelled;
}

void CupsAction::setUnanswered()
{
    thread->shared->unanswered = true;
}

std::shared_ptr<CupsAction::Shared> CupsAction::prepare(const Bounds &bounds)
{
    return std::make_shared<Shared>(bounds);
}

void CupsAction::cancel(const std::shared_ptr<Shared> &shared)
{
    shared->cancelled = true;
}

http_t *CupsAction::beginCall()
{
    if (!answered())
        return nullptr;
    if (!thread->connectTried) {
        thread->connectTried = true;
        const int connectMs = qMax(thread->shared->bounds.silenceMs, minConnectMs);
        thread->http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, connectMs,
                                    nullptr);
        if (thread->http) {
            httpSetTimeout(thread->http, thread->shared->bounds.silenceMs / 1000.0, onSilence, thread->shared.get());
            if (!answersAtAll(thread->http))
                setUnanswered();
        }
    }
    if (!thread->http) {
        setUnanswered();
        return nullptr;
    }
    return answered() ? thread->http : nullptr;
}

int CupsAction::programLimitMs(int capMs) const
{
    if (!answered())
        return 0;
    const qint64 left = thread->shared->whole.remainingTime();
    return int(qBound<qint64>(qMin(thread->shared->bounds.silenceMs, capMs), left, capMs));
}

std::shared_ptr<const CupsDestinationList> CupsAction::keptDestinations() const
{
    return thread->destinations;
}

void CupsAction::keepDestinations(const std::shared_ptr<const CupsDestinationList> &list)
{
    thread->destinations = list;
}

void CupsAction::keepPpdAnswer(const QString &queue, time_t since, bool notModified)
{
    thread->ppdAnswers.insert(queue, {since, notModified});
}

bool CupsAction::ppdUnchangedSince(const QString &queue, time_t since) const
{
    const auto answer = thread->ppdAnswers.constFind(queue);
    if (answer == thread->ppdAnswers.constEnd() || since <= 0)
        return false;
    // Not modified since an earlier time: not since any later one either.
    // A copy fetched says nothing of the PPD before it, only that it is
    // the one of its own stamp.
    return answer->notModified ? since >= answer->since : since == answer->since;
}
