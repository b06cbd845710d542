#pragma once

#include <memory>

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

class kOption;
class kChoice;

using OptionChoice = QPair<kOption *, kChoice *>;
using RuleList = QVector<OptionChoice>;

// One choice of a kOption. Besides its name and text it carries the rules it
// takes part in and the blocks acting on it now (see mark/unmark).
class kChoice
{
public:
    kChoice(kOption *owner, const QString &name, const QString &text);
    kChoice(const kChoice &) = delete;
    kChoice &operator=(const kChoice &) = delete;

    // References: the constraint engine compares names in its inner loops.
    const QString &name() const { return m_name; }
    const QString &text() const { return m_text; }
    kOption *owner() const { return m_owner; }

    QList<OptionChoice> conflicts() const { return m_conflicts.toList(); }
    void addConflict(kOption *option, kChoice *choice);
    // Room for that many more partners, when the caller knows them ahead.
    void reserveConflicts(int count) { m_conflicts.reserve(m_conflicts.size() + count); }
    void addConstrainedBy(kChoice *blocking);
    void removeConstrainedBy(kChoice *blocking);
    void addGroupConstraint(const RuleList &rule);
    void addActiveGroupConstraint(const RuleList &rule);
    void removeActiveGroupConstraint(const RuleList &rule);

    void mark();
    void unmark();
    bool isConstrained() const;
    // The marked choices whose pairwise rules block this one now.
    QList<OptionChoice> constrainedBy() const { return m_blockedBy.toList(); }
    bool hasActiveGroupConstraint() const { return !m_activeGroupRules.isEmpty(); }

private:
    QString m_name;
    QString m_text;
    kOption *m_owner;
    QVector<OptionChoice> m_conflicts;
    // The partners again once there are many, so that a large PPD's
    // thousands of rules do not each scan the list for a repeat.
    std::unique_ptr<QSet<OptionChoice>> m_conflictSet;
    QVector<OptionChoice> m_blockedBy;
    QList<RuleList> m_groupRules;
    QList<RuleList> m_activeGroupRules;
};
