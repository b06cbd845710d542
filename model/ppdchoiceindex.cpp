#include "ppdchoiceindex.h"

#include <cstring>

#include "koption.h"

PpdChoiceIndex::PpdChoiceIndex(const QVector<QPair<const ppd_option_t *, kOption *>> &options)
{
    int count = 0;
    for (const auto &option : options)
        count += option.first->num_choices;
    int size = 8;
    while (size < 2 * count)
        size *= 2;
    m_slots.resize(size);

    for (const auto &option : options) {
        const ppd_option_t *ppdOption = option.first;
        const QList<kChoice *> choices = option.second->choices();
        const uint keywordHash = hashOfKeyword(ppdOption->keyword);
        for (int c = 0; c < ppdOption->num_choices && c < choices.size(); ++c) {
            const char *name = ppdOption->choices[c].choice;
            const uint hash = hashOfName(keywordHash, name);
            Slot &slot = m_slots[slotOf(hash, ppdOption->keyword, name)];
            if (slot.choice)
                continue; // the first choice of that name keeps it
            slot = {hash, ppdOption->keyword, name, choices.at(c)};
        }
    }
}

int PpdChoiceIndex::find(const char *keyword, const char *name) const
{
    const int slot = slotOf(hashOfName(hashOfKeyword(keyword), name), keyword, name);
    return m_slots.at(slot).choice ? slot : -1;
}

// FNV-1a over the keyword, a separator and the name; the keyword's part is
// taken once for all its choices.
uint PpdChoiceIndex::hashOfKeyword(const char *keyword)
{
    uint hash = 2166136261u;
    for (const char *p = keyword; *p; ++p)
        hash = (hash ^ uchar(*p)) * 16777619u;
    return (hash ^ 0xffu) * 16777619u;
}

uint PpdChoiceIndex::hashOfName(uint keywordHash, const char *name)
{
    uint hash = keywordHash;
    for (const char *p = name; *p; ++p)
        hash = (hash ^ uchar(*p)) * 16777619u;
    return hash;
}

// The slot holding that keyword and name, else the empty slot where they go.
int PpdChoiceIndex::slotOf(uint hash, const char *keyword, const char *name) const
{
    const int mask = m_slots.size() - 1;
    for (int i = int(hash & uint(mask));; i = (i + 1) & mask) {
        const Slot &slot = m_slots.at(i);
        if (!slot.choice
            || (slot.hash == hash && !std::strcmp(slot.keyword, keyword) && !std::strcmp(slot.name, name)))
            return i;
    }
}
