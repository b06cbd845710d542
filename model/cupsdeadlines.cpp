// The deadline of every answer: one thread for the process ends the answers
// that overrun theirs, however their bytes come.
#include "cupsactionshared.h"

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace {

std::atomic<int> answerTimeLimitMs{0};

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
