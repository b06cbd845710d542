#include "queuedefaults.h"

#include "cupsaction.h"
#include "cupsdestinations.h"

#include <strings.h>
#include <thread>

namespace {
// A server address no connection can reach, at once: a socket path under a
// file that is no folder.
const char *const nowhere = "/dev/null/cups.sock";
}

QueueDefaults::QueueDefaults(CupsAction &caller, const QString &queue)
{
    // The read belongs to the action that runs lpoptions: the same server and
    // bounds, and no wait again once CUPS gave no answer in it.
    const std::shared_ptr<CupsAction::Shared> action = caller.shared();
    const QByteArray name = queue.toUtf8();
    // libcups takes HOME (and with it the user's lpoptions file) and the
    // server once per thread: a thread of its own reads them as a program
    // started now does, lpoptions among them. It gets a connection of its own.
    std::thread reader([this, &action, &name]() {
        CupsAction cups(action);
        http_t *http = cups.beginCall();
        if (!http)
            return;
        // When the queue is not found on the given connection, libcups looks
        // again on this thread's default one, which waits a minute per try
        // whatever this action's bounds: that one goes nowhere.
        cupsSetServer(nowhere);
        cups_dest_t *dest = nullptr;
        {
            // libcups reads on as long as bytes come: the action's deadline
            // holds it.
            const CupsAction::Deadline deadline(cups);
            dest = cupsGetNamedDest(http, name.constData(), nullptr);
        }
        if (!dest) {
            // It says "not found" also when the server gave no answer, a
            // broken one or a cut one: the queue is missing only from a
            // fresh listing that lacks it.
            // On a connection of its own: libcups may have left this one
            // amid a broken answer.
            CupsAction again(action);
            const CupsDestinations destinations(again);
            m_answered = destinations.answered() && !destinations.contains(QString::fromUtf8(name));
            return;
        }
        m_answered = m_found = true;
        for (int i = 0; i < dest->num_options; ++i)
            m_count = cupsAddOption(dest->options[i].name, dest->options[i].value, m_count, &m_options);
        cupsFreeDests(1, dest);
    });
    reader.join();
}

QueueDefaults::~QueueDefaults()
{
    cupsFreeOptions(m_count, m_options);
}

bool QueueDefaults::hold(const QString &optionText) const
{
    cups_option_t *wanted = nullptr;
    const int count = cupsParseOptions(optionText.toUtf8().constData(), 0, &wanted);
    bool held = true;
    for (int i = 0; i < count && held; ++i) {
        const char *value = cupsGetOption(wanted[i].name, m_count, m_options);
        held = value && strcasecmp(value, wanted[i].value) == 0;
    }
    cupsFreeOptions(count, wanted);
    return held;
}
