/*
 * Asks the action's CUPS server for its queues and classes with one CUPS-Get-Printers request,
 * turns each printer group of the answer into a CupsDestination, and keeps the list on the action
 * so every later CupsDestinations of that action shares it. askCups maps the IPP status to
 * Answered, Refused or NoAnswer. The constructor marks the action unanswered on NoAnswer. The
 * lookups scan the shared list in order.
 */
#include "cupsdestinations.h"

#include "cupsaction.h"

#include <cups/cups.h>

namespace {

// The parse loop reads exactly these; the count passed with them is taken from the array, so six
// names give six.
const char *const askedAttributes[] = {"printer-name", "device-uri", "printer-config-change-time",
                                       "printer-make-and-model", "printer-type", "member-names"};

std::shared_ptr<CupsDestinationList> askCups(CupsAction &action)
{
    auto list = std::make_shared<CupsDestinationList>();
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(sizeof askedAttributes / sizeof *askedAttributes), nullptr, askedAttributes);
    // ask deletes the request whether it succeeds or not, so it is not freed here.
    ipp_t *response = action.ask(request);
    if (!response) {
        // A null response stays Refused when the action was refused, and otherwise counts as no
        // answer.
        list->outcome = action.outcome() == CupsOutcome::Refused ? CupsOutcome::Refused : CupsOutcome::NoAnswer;
        return list;
    }
    const ipp_status_t status = ippGetStatusCode(response);
    // A server without queues says not-found.
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE || status == IPP_STATUS_ERROR_NOT_FOUND) {
        // Any other status, such as a server error, leaves the outcome at NoAnswer, and the loop
        // below then reads nothing.
        list->outcome = CupsOutcome::Answered;
    } else if (status == IPP_STATUS_ERROR_FORBIDDEN || status == IPP_STATUS_ERROR_NOT_AUTHENTICATED
               || status == IPP_STATUS_ERROR_NOT_AUTHORIZED) {
        // Not-authenticated means a password is needed; forbidden and not-authorized mean the user
        // may not ask.
        action.setRefused(status == IPP_STATUS_ERROR_NOT_AUTHENTICATED ? CupsRefusal::PasswordNeeded
                                                                       : CupsRefusal::NotAllowed);
        list->outcome = CupsOutcome::Refused;
    }
    CupsDestination destination;
    bool isClass = false;
    QSet<QString> seen;
    // Keeps the group just read if it has a name, then starts a fresh record. firstMember is
    // cleared unless printer-type said class, so a plain queue never names a member.
    const auto take = [&]() {
        // A name CUPS gives twice is one queue: the first stands, so it is
        // listed once and its answers are kept once.
        if (!destination.name.isEmpty() && !seen.contains(destination.name)) {
            if (!isClass)
                destination.firstMember.clear();
            seen.insert(destination.name);
            list->destinations.append(destination);
        }
        destination = CupsDestination();
        isClass = false;
    };
    // answered() in the condition makes a refused or unanswered request yield an empty list
    // without reading any attribute.
    for (ipp_attribute_t *attribute = ippFirstAttribute(response); list->answered() && attribute;
         attribute = ippNextAttribute(response)) {
        const char *name = ippGetName(attribute);
        if (!name) { // between two destinations
            take();
            continue;
        }
        // Operation-group attributes such as the status message carry no queue data.
        if (ippGetGroupTag(attribute) != IPP_TAG_PRINTER)
            continue;
        const QByteArray which(name);
        if (which == "printer-name")
            destination.name = QString::fromUtf8(ippGetString(attribute, 0, nullptr));
        else if (which == "device-uri")
            destination.deviceUri = QString::fromUtf8(ippGetString(attribute, 0, nullptr));
        else if (which == "printer-config-change-time")
            destination.configChangeTime = time_t(ippGetInteger(attribute, 0));
        else if (which == "printer-make-and-model")
            destination.makeAndModel = QString::fromUtf8(ippGetString(attribute, 0, nullptr));
        else if (which == "printer-type")
            isClass = ippGetInteger(attribute, 0) & CUPS_PRINTER_CLASS;
        else if (which == "member-names" && ippGetCount(attribute) > 0)
            destination.firstMember = QString::fromUtf8(ippGetString(attribute, 0, nullptr));
    }
    // The last group has no separator after it, so it is kept here.
    take();
    ippDelete(response);
    return list;
}

} // namespace

// When the action already kept a list, it is shared and CUPS is not asked again.
CupsDestinations::CupsDestinations(CupsAction &action)
    : m_list(action.keptDestinations())
{
    if (m_list)
        return;
    const std::shared_ptr<CupsDestinationList> list = askCups(action);
    if (list->outcome == CupsOutcome::NoAnswer)
        action.setUnanswered();
    // Kept even when unanswered, so later lookups in the same action do not send the request
    // again.
    action.keepDestinations(list);
    m_list = list;
}

// The pointer stays valid while this object holds the shared const list.
const CupsDestination *CupsDestinations::find(const QString &name) const
{
    for (const CupsDestination &destination : m_list->destinations) {
        if (destination.name == name)
            return &destination;
    }
    return nullptr;
}

bool CupsDestinations::contains(const QString &name) const
{
    return find(name);
}

QSet<QString> CupsDestinations::names() const
{
    QSet<QString> names;
    for (const CupsDestination &destination : m_list->destinations)
        names.insert(destination.name);
    return names;
}

bool CupsDestinations::lastCallUnanswered()
{
    // A refused or broken connection reads as service-unavailable, a wait
    // the action stopped as internal-error; the server-error class and
    // libcups's own codes above it are no answer on the printers either. A
    // server without queues says successful-ok or not-found.
    return cupsLastError() >= IPP_STATUS_ERROR_INTERNAL;
}
