/*
 * Keeps a window's picked PPDs in one list, latest first, searched by a linear walk. keep moves a
 * queue to the front and trims the tail by count and total bytes.
 */
#include "pickedppds.h"

#include <QSet>

KeptPpd PickedPpds::find(const QString &queue) const
{
    for (const Entry &entry : m_kept) {
        if (entry.queue == queue)
            return entry.kept;
    }
    return KeptPpd();
}

void PickedPpds::keep(const QString &queue, const KeptPpd &kept)
{
    drop(queue);
    if (!kept.isValid() || kept.bytes.size() > maxBytes)
        return;
    // The walk sums sizes from the front and cuts at the first entry past maxQueues or over
    // maxBytes. The new entry, already checked alone, always stays.
    m_kept.prepend({queue, kept});
    qint64 bytes = 0;
    for (int i = 0; i < m_kept.size(); ++i) {
        bytes += m_kept.at(i).kept.bytes.size();
        if (i >= maxQueues || bytes > maxBytes) {
            m_kept.erase(m_kept.begin() + i, m_kept.end());
            break;
        }
    }
}

void PickedPpds::drop(const QString &queue)
{
    for (int i = 0; i < m_kept.size(); ++i) {
        if (m_kept.at(i).queue == queue) {
            m_kept.removeAt(i);
            return;
        }
    }
}

void PickedPpds::keepOnly(const QSet<QString> &queues)
{
    for (int i = m_kept.size() - 1; i >= 0; --i) {
        if (!queues.contains(m_kept.at(i).queue))
            m_kept.removeAt(i);
    }
}
