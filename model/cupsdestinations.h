#pragma once

#include <QString>

#include <cups/cups.h>

#include <memory>

// The destinations one cupsGetDests2 gave, freed with the last holder.
struct CupsDestinationList
{
    CupsDestinationList() = default;
    ~CupsDestinationList();
    CupsDestinationList(const CupsDestinationList &) = delete;
    CupsDestinationList &operator=(const CupsDestinationList &) = delete;

    cups_dest_t *dests = nullptr;
    int count = 0;
    bool answered = false;
};

// Every CUPS destination, as the open CupsAction asked them: once per
// action, every later one in it gets the same list. libcups gives no
// destinations both when the server has none and when it could not be
// reached; answered() tells the two apart.
class CupsDestinations
{
public:
    CupsDestinations();

    // False when the server gave no answer (not running, restarting, silent):
    // the empty list then says nothing about the printers.
    bool answered() const { return m_list->answered; }
    int count() const { return m_list->count; }
    const cups_dest_t &at(int index) const { return m_list->dests[index]; }
    QString name(int index) const { return QString::fromUtf8(m_list->dests[index].name); }
    bool contains(const QString &name) const;

    // Right after a libcups call that failed: true when it failed for want
    // of an answer from the server, not by the server's own answer (such as
    // "not found").
    static bool lastCallUnanswered();

private:
    std::shared_ptr<const CupsDestinationList> m_list;
};
