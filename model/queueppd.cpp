#include "queueppd.h"

#include "cupsaction.h"
#include "cupsdestinations.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cups/cups.h>
#include <cups/file.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, const char *data, int bytes)
{
    while (bytes > 0) {
        const ssize_t written = ::write(fd, data, size_t(bytes));
        if (written <= 0)
            return false;
        data += written;
        bytes -= int(written);
    }
    return true;
}

// A file in the folder without a name: it goes with its descriptor,
// whatever ends the program. Where the file system makes none, a named one
// is removed at once.
int openCopy(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    const int fd = ::open(path.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    QByteArray name = path + "/halvane-XXXXXX.ppd";
    const int named = ::mkostemps(name.data(), 4, O_CLOEXEC);
    if (named >= 0)
        ::unlink(name.constData());
    return named;
}

// The copy opened as a PPD through its descriptor.
ppd_file_t *openPpd(int fd)
{
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return nullptr;
    const int own = ::dup(fd);
    cups_file_t *file = own >= 0 ? cupsFileOpenFd(own, "r") : nullptr;
    if (!file) {
        if (own >= 0)
            ::close(own);
        return nullptr;
    }
    ppd_file_t *ppd = ppdOpen2(file);
    cupsFileClose(file);
    return ppd;
}

} // namespace

QueuePpd::QueuePpd(CupsAction &action, const QString &queue, const PpdStamp &known)
{
    fetch(action, queue, known, nullptr);
}

QueuePpd::QueuePpd(CupsAction &action, const QString &queue, const KeptPpd &kept)
{
    fetch(action, queue, kept.stamp, &kept);
}

void QueuePpd::fetch(CupsAction &action, const QString &queue, PpdStamp known, const KeptPpd *kept)
{
    if (!action.answered()) {
        takeOutcome(action);
        return;
    }
    if (!kept && known.isValid() && action.ppdUnchangedSince(queue, known.since)) {
        unchanged = true;
        stamp = known;
        return;
    }
    // The copy is made here: a folder that takes no file is then known for
    // what it is, not taken for a CUPS without answer.
    const int fd = openCopy(temporaryFolder());
    if (fd < 0) {
        copyFailed = true;
        return;
    }
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    source = queue;
    const CupsDestinations destinations(action);
    if (const CupsDestination *destination = destinations.find(queue)) {
        if (!destination->firstMember.isEmpty())
            source = destination->firstMember;
    }
    if (!action.answered()) {
        takeOutcome(action);
        return;
    }
    // Kept bytes of another queue's PPD (a class whose first member changed)
    // say nothing of this one.
    if (kept && (!kept->isValid() || kept->source != source))
        known = PpdStamp();
    // The copy made from the kept bytes: it must fit in the folder as one
    // fetched would.
    const auto fromKept = [&]() {
        if (!writeAll(fd, kept->bytes.constData(), kept->bytes.size())) {
            copyFailed = true;
            return;
        }
        ppd = openPpd(fd);
        if (!ppd) {
            notPpd = true;
            return;
        }
        unchanged = true;
        stamp = known;
        bytes = kept->bytes;
    };
    if (kept && known.isValid() && action.ppdUnchangedSince(queue, known.since)) {
        fromKept();
        return;
    }
    // cupsd finds the queue by the name's own bytes, not percent-encoded.
    const QByteArray resource = "/printers/" + source.toUtf8() + ".ppd";
    qint64 got = 0;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const CupsAction::Answer answer =
        action.exchange(resource, QByteArray(), known.since, ppdCap, [&](const char *data, int size) {
            got += size;
            digest.addData(data, size);
            if (kept)
                bytes.append(data, size);
            // A full folder: reading stops at once.
            return writeAll(fd, data, size);
        });
    if (answer.notTaken) {
        copyFailed = true;
        bytes.clear();
        return;
    }
    // A refusal of this PPD alone: the action goes on (Apply still runs
    // lpoptions, a listing reads the other queues).
    if (answer.refusal != CupsRefusal::None) {
        refusal = answer.refusal;
        bytes.clear();
        return;
    }
    if (answer.status == HTTP_STATUS_OK && answer.tooLarge) {
        notPpd = true;
        bytes.clear();
        return;
    }
    if (!answer.whole()) {
        if (action.answered())
            action.setUnanswered();
        takeOutcome(action);
        bytes.clear();
        return;
    }
    if (answer.status == HTTP_STATUS_NOT_MODIFIED) {
        // "Not modified" to no stamp sent is no answer about this PPD.
        if (!known.isValid()) {
            action.setUnanswered();
            unanswered = true;
            return;
        }
        if (kept) {
            fromKept();
            if (unchanged)
                action.keepPpdUnchanged(queue, known.since);
            return;
        }
        // Nothing was sent, yet the folder must take what a copy needs: the
        // outcome must not hang on whether one was made before.
        if (known.bytes > 0 && ::posix_fallocate(fd, 0, known.bytes) != 0) {
            copyFailed = true;
            return;
        }
        unchanged = true;
        stamp = known;
        action.keepPpdUnchanged(queue, known.since);
        return;
    }
    // No PPD for this queue (a raw queue, or one gone meanwhile).
    if (answer.status == HTTP_STATUS_NOT_FOUND) {
        bytes.clear();
        return;
    }
    ppd = openPpd(fd);
    if (!ppd) {
        notPpd = true;
        bytes.clear();
        return;
    }
    stamp.bytes = got;
    stamp.digest = digest.result();
    if (answer.date > stampMarginSeconds)
        stamp.since = answer.date - stampMarginSeconds;
}

QueuePpd::~QueuePpd()
{
    if (ppd)
        ppdClose(ppd);
}

void QueuePpd::takeOutcome(const CupsAction &action)
{
    if (action.outcome() == CupsOutcome::Refused)
        refusal = action.refusal();
    else
        unanswered = true;
}

CupsOutcome QueuePpd::outcome() const
{
    if (unanswered)
        return CupsOutcome::NoAnswer;
    if (refused())
        return CupsOutcome::Refused;
    if (notPpd)
        return CupsOutcome::NotPpd;
    return CupsOutcome::Answered;
}

QString QueuePpd::temporaryFolder()
{
    // As set, not as QDir::tempPath() gives it: that is empty for a folder
    // that is missing, which must be named all the same.
    const QString set = qEnvironmentVariable("TMPDIR");
    return QDir::cleanPath(set.isEmpty() ? QStringLiteral("/tmp") : set);
}
