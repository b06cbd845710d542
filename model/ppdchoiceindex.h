#pragma once

#include <QPair>
#include <QVector>

#include <cups/ppd.h>

class kChoice;
class kOption;

// The choices of a store's PPD options by the bytes of their keyword and
// name, as the PPD's constraints name them: each name is found with one
// probe, without building texts. It points into the PPD, so it serves only
// while the PPD is open.
class PpdChoiceIndex
{
public:
    // Each PPD option with the store's option made from it, whose choices
    // are in the same order. A name given twice finds the first choice, as
    // kOption::choiceByName does.
    explicit PpdChoiceIndex(const QVector<QPair<const ppd_option_t *, kOption *>> &options);

    // A slot of the index, or -1 when no indexed option has that choice.
    int find(const char *keyword, const char *name) const;
    kChoice *choiceAt(int slot) const { return m_slots.at(slot).choice; }
    int slotCount() const { return m_slots.size(); }

private:
    struct Slot
    {
        uint hash = 0;
        const char *keyword = nullptr;
        const char *name = nullptr;
        kChoice *choice = nullptr;
    };

    static uint hashOfKeyword(const char *keyword);
    static uint hashOfName(uint keywordHash, const char *name);
    int slotOf(uint hash, const char *keyword, const char *name) const;

    QVector<Slot> m_slots; // open addressing, a power of two, at most half full
};
