#include "cupsaction.h"

#include <QDeadlineTimer>
#include <QtGlobal>

#include <atomic>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// libcups asks the callback after every wait this long that found no data,
// so silence is seen in steps of it.
constexpr double waitStepSeconds = 0.1;
constexpr auto waitStep = std::chrono::milliseconds(100);
// A callback later than one step after the one before: data came between.
constexpr auto stepSlack = std::chrono::milliseconds(60);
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
    std::shared_ptr<Shared> shared;
    int depth = 0;
    http_t *http = nullptr;
    bool connectTried = false;
    std::shared_ptr<const CupsDestinationList> destinations;
    // The silence the waits of the call in progress have seen so far.
    bool quiet = false;
    Clock::time_point quietSince;
    Clock::time_point lastCallback;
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

// libcups calls this after every wait of one step that found no data;
// nonzero waits on. A gap of more than a step since the last call means data
// came between: the silence starts again.
int onSilence(http_t *, void *data)
{
    auto *action = static_cast<CupsAction::Thread *>(data);
    CupsAction::Shared &shared = *action->shared;
    if (shared.unanswered || shared.cancelled)
        return 0;
    const Clock::time_point now = Clock::now();
    if (!action->quiet || now - action->lastCallback > waitStep + stepSlack) {
        action->quiet = true;
        action->quietSince = now - waitStep;
    }
    action->lastCallback = now;
    if (now - action->quietSince < std::chrono::milliseconds(shared.bounds.silenceMs))
        return 1;
    shared.unanswered = true;
    return 0;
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
        if (thread->http)
            httpSetTimeout(thread->http, waitStepSeconds, onSilence, thread);
    }
    if (!thread->http) {
        setUnanswered();
        return nullptr;
    }
    thread->quiet = false;
    return thread->http;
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
