#pragma once

#include "processrunner.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <ctime>
#include <functional>
#include <memory>

#include <cups/cups.h>

struct CupsDestinationList;

// The CUPS server a window talks to, read once: libcups reads client.conf
// and the environment again in every new thread, and a worker of the window
// must not go to another server than the window itself.
struct CupsServer
{
    QByteArray host;
    int port = 0;
    http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;

    // As libcups gives it in the calling thread.
    static CupsServer current();
    // Server and port, for what is kept per server.
    QString key() const;
    // The panel's environment with CUPS_SERVER and CUPS_ENCRYPTION naming
    // this server, for lpstat and lpoptions.
    QProcessEnvironment programEnvironment() const;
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
    };
    // A change of one option: its printer check must not hold the window.
    static constexpr Bounds optionChange{300};
    // A pick, an Apply, the start's listing.
    static constexpr Bounds userAction{3000};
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

    std::shared_ptr<Shared> shared() const { return m_shared; }
    const CupsServer &server() const;

    // False once CUPS gave no answer in this action.
    bool answered() const;
    void setUnanswered();

    // The action's connection for a libcups call that sends IPP requests of
    // its own; null once CUPS gave no answer or cannot be reached (the action
    // is unanswered then). Never hand null to libcups: it would use its
    // default connection.
    http_t *beginCall();
    // An IPP request on the action's connection, its answer read in blocks.
    // Takes the request. Null when CUPS gave no answer (the action is
    // unanswered then) or refused the request as such (an HTTP error).
    ipp_t *ask(ipp_t *request, const char *resource = "/");
    // The connection for a plain HTTP request of the caller's (a PPD's GET);
    // null as with beginCall.
    http_t *connection();
    // The body of the answer now on the action's connection, read in blocks
    // (each read of the connection first waits for data), each handed to
    // take. False when CUPS stopped answering (the action is unanswered then).
    bool readAnswer(const std::function<void(const char *data, int bytes)> &take);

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

    http_t *open(bool forLibcups);

    std::shared_ptr<Shared> m_shared;
    http_t *m_http = nullptr;
    bool m_connectTried = false;
    bool m_probed = false;
    std::shared_ptr<const CupsDestinationList> m_destinations;
    QHash<QString, time_t> m_ppdUnchanged;
};
