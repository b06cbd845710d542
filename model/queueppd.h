#pragma once

#include "cupsaction.h"
#include "ppdstamp.h"

#include <QByteArray>
#include <QString>

#include <cups/ppd.h>

// A queue's PPD kept whole in memory with the stamp of its copy (a window
// keeps those of the queues picked in it, PickedPpds): asked with that stamp,
// CUPS says "not modified" and the copy is made from these bytes, so the PPD
// is not sent again. source is the queue whose PPD it is (a class's first
// member's).
struct KeptPpd
{
    QString source;
    PpdStamp stamp;
    QByteArray bytes;

    bool isValid() const { return stamp.isValid() && !source.isEmpty() && !bytes.isEmpty(); }
};

// The PPD of one queue, fetched from CUPS on the action's connection, under
// its bounds, into a temporary file without a name and opened from there:
// no copy is left behind, whatever ends the program. Every fetch of a
// queue's PPD goes through here, so a failed one is judged the same
// everywhere. A class's PPD is its first member's.
class QueuePpd
{
public:
    // Given the stamp of an earlier copy, CUPS sends the PPD only when it
    // changed since (asked once per action): else it is unchanged, and there
    // is no ppd.
    QueuePpd(CupsAction &action, const QString &queue, const PpdStamp &known = PpdStamp());
    // With the bytes of an earlier copy: while CUPS says it is unchanged
    // (asked with its stamp), ppd is opened from them; else it is fetched.
    // Either way bytes holds what ppd was opened from.
    QueuePpd(CupsAction &action, const QString &queue, const KeptPpd &kept);
    ~QueuePpd();
    QueuePpd(const QueuePpd &) = delete;
    QueuePpd &operator=(const QueuePpd &) = delete;

    // The folder the copies go to, as the user is told of it.
    static QString temporaryFolder();
    // A PPD larger than this is no printer description (real ones are well
    // under 1 MB): reading stops there.
    static constexpr qint64 ppdCap = qint64(16) << 20;

    // A copy is stamped with the time of the server's answer, to the second,
    // and cupsd says "not modified" while the PPD's own time is not later
    // than the one asked with: a change within that second, or one
    // whose file time the kernel's coarse clock set a moment behind, would
    // pass unseen. Asked with a time this much earlier, none does; a PPD
    // changed just before it was fetched is fetched once more.
    static constexpr int stampMarginSeconds = 2;

    ppd_file_t *ppd = nullptr;
    // CUPS said the PPD is the one of the stamp given (there is no ppd then,
    // but for one made from kept bytes).
    bool unchanged = false;
    // The queue whose PPD was asked for (a class's first member).
    QString source;
    // Given kept bytes: the whole PPD, as ppd was opened from it.
    QByteArray bytes;
    // To ask with next time: the stamp given when unchanged, a new one with
    // a fetched copy.
    PpdStamp stamp;
    // No PPD because CUPS gave no answer, not because the queue has none.
    bool unanswered = false;
    // Why there is no PPD when CUPS refused to hand it out: this queue's
    // PPD alone, or the action's listing before it.
    CupsRefusal refusal = CupsRefusal::None;
    bool refused() const { return refusal != CupsRefusal::None; }
    // CUPS answered 200 with something that is no PPD, or one over the cap:
    // nothing is known of the queue's maker either.
    bool notPpd = false;
    // No PPD because its copy could not be made in full in the temporary
    // folder (full, missing, not writable): CUPS said nothing about the
    // queue's PPD then either.
    bool copyFailed = false;

    // Answered (a PPD, none, or unchanged), NoAnswer, Refused or NotPpd; a
    // failed copy is told by copyFailed.
    CupsOutcome outcome() const;

private:
    void fetch(CupsAction &action, const QString &queue, PpdStamp known, const KeptPpd *kept);
    void takeOutcome(const CupsAction &action);
};
