#pragma once

// What one action of the user shares between the threads that ask CUPS for
// it: its outcome, its programs, and the sockets of their connections, which
// cancel and the deadlines shut from another thread. For the action's own
// files only.

#include "cupsaction.h"

#include <QMutex>
#include <QVector>

#include <atomic>

// libcups reads a connect's cancel flag through a plain int pointer, again
// and again while it connects: an atomic int handed to it must be an int in
// memory, and set without a lock.
static_assert(std::atomic<int>::is_always_lock_free && sizeof(std::atomic<int>) == sizeof(int)
                  && alignof(std::atomic<int>) == alignof(int),
              "an atomic int is not a plain int here");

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
    void followSocket(const CupsAction *owner, int current);
    // The thread's connection is gone.
    void forget(const CupsAction *owner);
    // The socket of one thread's connection (its deadline passed), or of all
    // (cancel, or no answer in the action).
    void shut(const CupsAction *owner);
    void shutAll();




private:
    struct Socket
    {
        const CupsAction *owner;
        int fd;
    };

    Socket *find(const CupsAction *owner);

    QMutex connectionsLock;
    QVector<Socket> sockets;
};
