#include "cupsdestinations.h"

#include "cupsaction.h"

CupsDestinationList::~CupsDestinationList()
{
    cupsFreeDests(count, dests);
}

CupsDestinations::CupsDestinations()
{
    CupsAction cups;
    m_list = cups.keptDestinations();
    if (m_list)
        return;
    auto list = std::make_shared<CupsDestinationList>();
    if (http_t *http = cups.beginCall()) {
        list->count = cupsGetDests2(http, &list->dests);
        list->answered = cups.answered() && (list->count > 0 || !lastCallUnanswered());
    }
    if (!list->answered)
        cups.setUnanswered();
    cups.keepDestinations(list);
    m_list = list;
}

bool CupsDestinations::contains(const QString &name) const
{
    const QByteArray wanted = name.toUtf8();
    for (int i = 0; i < count(); ++i) {
        if (wanted == m_list->dests[i].name)
            return true;
    }
    return false;
}

bool CupsDestinations::lastCallUnanswered()
{
    // A refused or broken connection reads as service-unavailable, a wait
    // the action stopped as internal-error; the server-error class and
    // libcups's own codes above it are no answer on the printers either. A
    // server without queues says successful-ok or not-found.
    return cupsLastError() >= IPP_STATUS_ERROR_INTERNAL;
}
