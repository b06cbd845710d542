#pragma once

#include "cupsserver.h"
#include "processrunner.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <ctime>
#include <functional>
#include <memory>

#include <cups/cups.h>

struct CupsDestinationList;

// What came of asking CUPS. Every bad answer is judged once, in the action's
// request loop, and every road that asks CUPS takes it from there.
enum class CupsOutcome {
    Answered,
    // The connection refused, closed or silent; an answer cut short, past its
    // deadline or over its cap; a redirect (none is followed); a server error;
    // an IPP answer that does not parse. The road of a server that is down.
    NoAnswer,
    // 403, or 401 where the authentication that asks nobody (the local
    // certificate, Kerberos) gave nothing.
    Refused,
    // A PPD answered in full that exceeds its cap or does not open as one.
    NotPpd,
};

// Why CUPS refused.
enum class CupsRefusal {
    None,
    PasswordNeeded,
    NotAllowed,
};

// Everything one action of the user (a click, a pick of a queue, an Apply,
// the start) asks CUPS, under one bound, on a connection of its own. libcups's
// default connection waits half a minute per try and tries again; this one
// stops a wait once CUPS has been silent for the action's silence bound (an
// answer that is still coming, as from a busy server with thousands of
// queues, is never cut), and once CUPS gave no answer in the action, later
// asks in it do not wait again. Whatever asks CUPS is handed the action, as
// libcups is handed its connection; the destinations are asked once per
// action.
class CupsAction
{
public:
    struct Bounds
    {
        // CUPS silent this long within a wait: no answer.
        int silenceMs;
        // One answer, from its request sent to its last byte, however its
        // bytes come: a server that dribbles holds no action longer. A
        // listing of 3,000 queues (about 1 MB) at 100 KB/s takes 10 s.
        int answerMs = 20000;
    };
    // A change of one option: its printer check must not hold the window.
    static constexpr Bounds optionChange{300, 3000};
    // A pick, an Apply, the start's listing.
    static constexpr Bounds userAction{3000, 20000};
    // An IPP answer larger than this is no answer: far above a listing of
    // thousands of queues, and what the panel holds in memory at most.
    static constexpr qint64 ippAnswerCap = qint64(64) << 20;
    // Every answer's deadline from now on at most this (0: the bounds' own),
    // so tests need not wait the whole of it.
    static void limitAnswerTime(int ms);
    // lpstat and lpoptions ask CUPS on connections of their own, beyond the
    // action's reach: all the programs of one action share this much time,
    // so a CUPS that answers the panel but not them holds the window once.
    static constexpr int programLimitMs = 30000;

    // What one action shares between the threads that ask for it.
    struct Shared;

    explicit CupsAction(const Bounds &bounds = userAction, const CupsServer &server = CupsServer::current());
    // The same action in another thread (the read-back of lpoptions, a
    // worker's listing): the server, the bounds and the answer are shared,
    // the connection is this thread's own.
    explicit CupsAction(const std::shared_ptr<Shared> &shared);
    ~CupsAction();
    CupsAction(const CupsAction &) = delete;
    CupsAction &operator=(const CupsAction &) = delete;

    // An action for a worker thread to open, and for its starter to stop.
    static std::shared_ptr<Shared> prepare(const Bounds &bounds, const CupsServer &server = CupsServer::current());
    // Ends every wait of the action, also one in progress in another
    // thread, and its programs: all of it counts as no answer (a window that
    // goes away).
    static void cancel(const std::shared_ptr<Shared> &shared);
    // Once the action has no answer, the reads still in progress in its
    // other threads (the PPDs of a listing read side by side) end at once
    // rather than at their deadlines: they would add nothing.
    static void endWaits(const std::shared_ptr<Shared> &shared);

    std::shared_ptr<Shared> shared() const { return m_shared; }
    const CupsServer &server() const;

    // False once CUPS gave no answer in this action, or refused it.
    bool answered() const;
    void setUnanswered();
    // Answered, NoAnswer or Refused: what the action came to so far.
    CupsOutcome outcome() const;
    CupsRefusal refusal() const;
    void setRefused(CupsRefusal why);

    // An IPP request on the action's connection, its answer read in blocks.
    // Takes the request. Null unless CUPS answered it whole within the
    // action's bounds and the cap; the action's outcome says why (a refused
    // request refuses the action).
    ipp_t *ask(ipp_t *request, const char *resource = "/");

    // One HTTP exchange, read whole (a body cut short, past its deadline or
    // over maxBytes is none). Only 200, 304 and 404 come back to the caller
    // (304 and 404 without a body); a refusal is this answer's own (refusal);
    // anything else is judged here and left in the action's outcome: 426 is
    // asked again encrypted, 401 again with the authentication that asks
    // nobody.
    struct Answer
    {
        // HTTP_STATUS_ERROR when there was no whole answer to read.
        http_status_t status = HTTP_STATUS_ERROR;
        // The server's time of the answer.
        time_t date = 0;
        // The body passed maxBytes: reading stopped there.
        bool tooLarge = false;
        // take refused a block (a copy that could not be written): reading
        // stopped at once.
        bool notTaken = false;
        // 403, or 401 still after the authentication that asks nobody: the
        // refusal of this one resource, not of the action (an IPP request's
        // is put on the action by ask).
        CupsRefusal refusal = CupsRefusal::None;

        bool whole() const { return status != HTTP_STATUS_ERROR && !tooLarge && !notTaken; }
    };
    // A request, POST when a body is given, else GET (with If-Modified-Since
    // when since is given); each block of the answer's body handed to take.
    Answer exchange(const QByteArray &resource, const QByteArray &body, time_t since, qint64 maxBytes,
                    const std::function<bool(const char *data, int bytes)> &take);

    // Holds the action's deadline over a step of several requests on the
    // action's connection (the switch to TLS, an exchange with its resends):
    // once it passes, the connection is shut and the step ends as without
    // answer.
    class Deadline
    {
    public:
        explicit Deadline(CupsAction &action);
        ~Deadline();
        Deadline(const Deadline &) = delete;
        Deadline &operator=(const Deadline &) = delete;

    private:
        quint64 id = 0;
    };

    // How lpstat and lpoptions run for the action: on its server, and
    // stopped with it.
    ProcessSettings programSettings() const;
    // The program once per argument list, up to maxRunning at once, for the
    // action (settings as programSettings gives them, perhaps with more in
    // the environment): none is started once CUPS gave no answer in it, and
    // each gets what is left of programLimitMs. A program killed at that
    // limit had no answer from CUPS: the action is unanswered then, and the
    // programs after it are not started. Results in the order of the lists;
    // one not started is a default ProcessResult.
    QList<ProcessResult> runPrograms(const QString &program, const QList<QStringList> &argumentLists,
                                     const ProcessSettings &settings, int maxRunning = 1);

    // The destination list once asked in this action.
    std::shared_ptr<const CupsDestinationList> keptDestinations() const { return m_destinations; }
    void keepDestinations(const std::shared_ptr<const CupsDestinationList> &list) { m_destinations = list; }

    // CUPS said in this action that a queue's PPD was not modified since
    // then. (A copy fetched says nothing of another copy with the same
    // stamp: two copies fetched within one second carry the same.)
    void keepPpdUnchanged(const QString &queue, time_t since) { m_ppdUnchanged.insert(queue, since); }
    // By that answer, the queue's PPD has not changed since that time either.
    bool ppdUnchangedSince(const QString &queue, time_t since) const;

private:
    // The action's connection, made at the first ask; null once CUPS gave no
    // answer or cannot be reached (the action is unanswered then).
    http_t *open();
    // A connection to the action's server under its bounds (none when it did
    // not come up), its socket followed for cancel and the deadline.
    void connectToServer();
    // A new connection in the old one's place, after an answer not read to
    // its end, an error answer or a connection closed (libcups would open it
    // again itself, with its own waits).
    bool reconnect();
    // Switches the connection to TLS, as the user asked or as a server that
    // answered 426 wants.
    bool encrypt();
    http_status_t sendAndWait(const QByteArray &resource, const QByteArray &body, time_t since);
    bool readBody(qint64 maxBytes, const std::function<bool(const char *, int)> &take, Answer *answer);

    std::shared_ptr<Shared> m_shared;
    http_t *m_http = nullptr;
    bool m_connectTried = false;
    bool m_mustReconnect = false;
    std::shared_ptr<const CupsDestinationList> m_destinations;
    QHash<QString, time_t> m_ppdUnchanged;
};
