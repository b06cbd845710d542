#pragma once

#include <QString>

#include <ctime>
#include <memory>

#include <cups/cups.h>

struct CupsDestinationList;

// Everything one action of the user (a click, a pick of a queue, an Apply,
// the start) asks CUPS, under one bound. libcups's own connection waits half
// a minute per try and tries again; this one stops a wait once CUPS has been
// silent for the action's silence bound (an answer that is still coming, as
// from a busy server with thousands of queues, is never cut), and once CUPS
// gave no answer in the action, later asks in it do not wait again. The
// destination list is asked once per action.
//
// A scope per thread: an action opened while one is open in the same thread
// joins it, and the outermost one's end closes the connection. Every libcups
// call of the panel goes through an action; one made outside any opens its
// own for its length.
class CupsAction
{
public:
    struct Bounds
    {
        // CUPS silent this long within a wait: no answer.
        int silenceMs;
        // The whole action: outside programs that ask CUPS (lpstat, lpoptions)
        // get what is left of it.
        int wholeMs;
    };
    // A change of one option: its printer check must not hold the window.
    static constexpr Bounds optionChange{300, 2000};
    // A pick, an Apply, the start, and asks made outside an open action.
    static constexpr Bounds userAction{3000, 8000};

    // What one action shares between the threads that ask for it.
    struct Shared;

    explicit CupsAction(const Bounds &bounds = userAction);
    // The same action in another thread (the read-back of lpoptions, a
    // worker's listing): the bounds and the answer are shared, the connection
    // is this thread's own.
    explicit CupsAction(const std::shared_ptr<Shared> &shared);
    ~CupsAction();
    CupsAction(const CupsAction &) = delete;
    CupsAction &operator=(const CupsAction &) = delete;

    // An action for a worker thread to open, and for its starter to stop:
    // every wait of it ends as no answer (a page that goes away).
    static std::shared_ptr<Shared> prepare(const Bounds &bounds);
    static void cancel(const std::shared_ptr<Shared> &shared);

    std::shared_ptr<Shared> shared() const;

    // False once CUPS gave no answer in this action.
    bool answered() const;
    void setUnanswered();

    // The action's connection for the next libcups call; null once CUPS gave
    // no answer or cannot be reached (the action is unanswered then). Never
    // hand null to libcups: it would use its default connection.
    http_t *beginCall();

    // The limit for an outside program that asks CUPS now: what is left of
    // the action, at least its silence bound, at most capMs; 0 once CUPS gave
    // no answer (the program is not worth starting).
    int programLimitMs(int capMs) const;

    // The destination list once asked in this action, in this thread.
    std::shared_ptr<const CupsDestinationList> keptDestinations() const;
    void keepDestinations(const std::shared_ptr<const CupsDestinationList> &list);

    // The last thing CUPS said in this action, in this thread, of a queue's
    // PPD: a copy of it was fetched with that stamp, or it was not modified
    // since then.
    void keepPpdAnswer(const QString &queue, time_t since, bool notModified);
    // By that answer, the queue's PPD is still the one a copy fetched with
    // that stamp was made from.
    bool ppdUnchangedSince(const QString &queue, time_t since) const;

    // The action as one thread holds it (in cupsaction.cpp).
    struct Thread;

private:
    Thread *thread = nullptr;
};
