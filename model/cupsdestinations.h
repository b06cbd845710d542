#pragma once

#include <QSet>
#include <QString>
#include <QVector>

#include "cupsaction.h"

#include <ctime>
#include <memory>

// One of CUPS's own queues or classes. Printers that libcups would find on
// the network beside them are none of CUPS's queues and are not listed.
struct CupsDestination
{
    QString name;
    QString deviceUri;
    // Moves forward whenever an admin changes the queue (lpadmin), its PPD
    // included, and when it is added anew; kept over a restart of cupsd.
    time_t configChangeTime = 0;
    // The model its PPD names.
    QString makeAndModel;
    // A class has no PPD of its own: its first member's stands for it.
    QString firstMember;
};

struct CupsDestinationList
{
    QVector<CupsDestination> destinations;
    // Answered, NoAnswer or Refused.
    CupsOutcome outcome = CupsOutcome::NoAnswer;

    bool answered() const { return outcome == CupsOutcome::Answered; }
};

// Every CUPS destination, from one CUPS-Get-Printers request on the action's
// connection: once per action, every later one in it gets the same list,
// each name once. Nothing browses the network. An empty list tells a server
// without queues from one that gave no answer by answered().
class CupsDestinations
{
public:
    explicit CupsDestinations(CupsAction &action);

    // False when the server gave no answer (not running, restarting, silent):
    // the empty list then says nothing about the printers.
    bool answered() const { return m_list->answered(); }
    // Answered, NoAnswer or Refused (the action holds why).
    CupsOutcome outcome() const { return m_list->outcome; }
    int count() const { return m_list->destinations.size(); }
    const CupsDestination &at(int index) const { return m_list->destinations.at(index); }
    QString name(int index) const { return at(index).name; }
    bool contains(const QString &name) const;
    const CupsDestination *find(const QString &name) const;
    QSet<QString> names() const;

    // Right after a libcups call that failed: true when it failed for want
    // of an answer from the server, not by the server's own answer (such as
    // "not found").
    static bool lastCallUnanswered();

private:
    std::shared_ptr<const CupsDestinationList> m_list;
};
