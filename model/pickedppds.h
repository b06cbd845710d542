#pragma once

#include "queueppd.h"

#include <QList>
#include <QSet>
#include <QString>

// The PPDs of the queues last picked in a window, whole, in memory (never a
// file: no copy is left behind), with the stamps of their copies: a switch
// back to one asks CUPS with its stamp and, while it is unchanged, gets
// "not modified" in place of the whole file again. Bounded: the last
// maxQueues queues picked, and of those only as many of the latest as fit
// in maxBytes together.
class PickedPpds
{
public:
    static constexpr int maxQueues = 8;
    static constexpr qint64 maxBytes = qint64(16) << 20;

    // The queue's kept PPD, or an invalid one.
    KeptPpd find(const QString &queue) const;
    // The queue's PPD as just picked, now the latest; one that cannot be
    // asked with a stamp is not kept.
    void keep(const QString &queue, const KeptPpd &kept);
    void drop(const QString &queue);
    // Only those of these queues stay.
    void keepOnly(const QSet<QString> &queues);
    // A test seam: how many PPDs the window holds, which tests bound.
    int count() const { return m_kept.size(); }

private:
    struct Entry
    {
        QString queue;
        KeptPpd kept;
    };
    // The latest first.
    QList<Entry> m_kept;
};
