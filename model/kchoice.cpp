/*
 * Keeps each choice's constraint state. Pairwise conflicts and group rules are registered once.
 * mark() and unmark() then update blocked-by lists and active group rules on other choices as this
 * one is marked or cleared, and isConstrained reads those live lists.
 */
#include "kchoice.h"

#include "koption.h"

kChoice::kChoice(kOption *owner, const QString &name, const QString &text)
    : m_name(name), m_text(text), m_owner(owner)
{
}

void kChoice::addConflict(kOption *option, kChoice *choice)
{
    const OptionChoice entry(option, choice);
    if (m_conflictSet) {
        const int before = m_conflictSet->size();
        m_conflictSet->insert(entry);
        // Unchanged size after insert means a repeat, found with one lookup.
        if (m_conflictSet->size() == before)
            return;
    } else {
        if (m_conflicts.contains(entry))
            return;
        // A short list is scanned faster than a set is kept.
        if (m_conflicts.size() >= 16) {
            // With 16 partners listed, a new 17th builds the set from those 16 plus itself. From
            // then on the set decides repeats, while the list keeps the order conflicts() returns.
            m_conflictSet.reset(new QSet<OptionChoice>(m_conflicts.cbegin(), m_conflicts.cend()));
            m_conflictSet->insert(entry);
        }
    }
    m_conflicts.append(entry);
}

void kChoice::addConstrainedBy(kChoice *blocking)
{
    const OptionChoice entry(blocking->owner(), blocking);
    if (!m_blockedBy.contains(entry))
        m_blockedBy.append(entry);
}

void kChoice::removeConstrainedBy(kChoice *blocking)
{
    m_blockedBy.removeOne(OptionChoice(blocking->owner(), blocking));
}

void kChoice::addGroupConstraint(const RuleList &rule)
{
    if (!m_groupRules.contains(rule))
        m_groupRules.append(rule);
}

void kChoice::addActiveGroupConstraint(const RuleList &rule)
{
    if (!m_activeGroupRules.contains(rule))
        m_activeGroupRules.append(rule);
}

void kChoice::removeActiveGroupConstraint(const RuleList &rule)
{
    m_activeGroupRules.removeOne(rule);
}

void kChoice::mark()
{
    // Levels are read now, not when the rule was added.
    for (const OptionChoice &partner : qAsConst(m_conflicts)) {
        // A partner whose option has a lower level than this owner's is not blocked.
        if (partner.first->level() >= m_owner->level())
            partner.second->addConstrainedBy(this);
    }

    for (const RuleList &rule : qAsConst(m_groupRules)) {
        const OptionChoice &last = rule.last();
        // The rule holds only while every entry before the last has a choice of that name marked;
        // the first mismatch stops the walk.
        for (const OptionChoice &entry : rule) {
            if (entry == last) {
                last.second->addActiveGroupConstraint(rule);
                break;
            }
            const kChoice *marked = entry.first->markedChoice();
            if (!marked || marked->name() != entry.second->name())
                break;
        }
    }
}

void kChoice::unmark()
{
    for (const OptionChoice &partner : qAsConst(m_conflicts))
        partner.second->removeConstrainedBy(this);

    for (const RuleList &rule : qAsConst(m_groupRules)) {
        // One unmarked entry breaks the whole chain, so the rule is dropped from its last choice
        // without checking the other entries.
        kChoice *blocked = rule.last().second;
        if (blocked != this)
            blocked->removeActiveGroupConstraint(rule);
    }
}

bool kChoice::isConstrained() const
{
    return !m_blockedBy.isEmpty() || !m_activeGroupRules.isEmpty();
}
