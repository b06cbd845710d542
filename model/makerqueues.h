#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "cupsaction.h"

#include <cups/ppd.h>

// One look at CUPS: the maker's queues in CUPS's order with their device
// URIs, and the names of all destinations.
struct QueueListing
{
    // It stopped at a PPD whose copy the temporary folder did not take.
    bool copyFailed = false;
    // Answered, or why not: NoAnswer (asked again), Refused (with why).
    CupsOutcome outcome = CupsOutcome::NoAnswer;
    CupsRefusal refusal = CupsRefusal::None;
    QStringList queues;
    QHash<QString, QString> deviceUris;
    QSet<QString> names;
    // Left out of queues, nothing being known of their maker: their PPD was
    // no printer description, or CUPS refused it (those also in refused).
    // Asked again at the next listing.
    QStringList undecided;
    QStringList refused;
    // The Status words of the queues, when asked with the listing.
    QStringList states;

    // False when CUPS gave no answer, for the list or for a PPD, or refused
    // the list, or when a PPD's copy could not be made: the listing says
    // nothing about the printers then.
    bool answered() const { return outcome == CupsOutcome::Answered; }
};

// The maker's queues among CUPS's destinations: one request for all of
// them, and a queue's PPD fetched for the maker test only when the queue is
// new or an admin changed it since its last test (its config change time
// moved, or its model). The PPDs to fetch are fetched a few at once, each on
// a connection of the action's own. The answers are kept per server, queue,
// time and model (a class's with its first member's, whose PPD it has), by
// whichever thread lists, and across starts in the user's cache folder
// (MakerAnswerFile); only a whole answer about the PPD is one (a PPD, a 404,
// a "not modified" to a stamp sent): a queue whose PPD came as anything else
// is asked again at the next listing; one whose PPD is no printer
// description, or was refused, is left out until then, the others listed.
class MakerQueues
{
public:
    static QueueListing list(CupsAction &action);
    // As at a new start of the program: the answers of this run forgotten,
    // those of the cache file read again at the next listing. A test seam:
    // the program forgets by ending; tests start anew in one process.
    static void forgetAnswers();
    // Manufacturer, one of the maker's filters and its device ID.
    static bool isMakerPpd(ppd_file_t *ppd);
};
