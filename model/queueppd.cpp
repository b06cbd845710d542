#include "queueppd.h"

#include "cupsaction.h"
#include "cupsdestinations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cups/cups.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {

enum class Copy { Linked, Complete, CutShort };

// libcups does not check its writes into the copy: a full folder leaves it
// short or empty, and a PPD cut short still opens. One more byte at its end
// must fit too; with it, bytes is the room the copy took.
Copy checkCopy(const QByteArray &path, qint64 *bytes)
{
    // A PPD it can read where the server keeps it, libcups links in place of
    // a copy: nothing was written then, and nothing is to be written there.
    struct stat info;
    if (::lstat(path.constData(), &info) == 0 && S_ISLNK(info.st_mode))
        return Copy::Linked;
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return Copy::CutShort;
    const bool written = ::write(fd, "\n", 1) == 1 && ::fstat(fd, &info) == 0;
    *bytes = info.st_size;
    return ::close(fd) == 0 && written ? Copy::Complete : Copy::CutShort;
}

// Whether the folder takes a copy of that size now, as it did before.
bool roomFor(const QByteArray &path, qint64 bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool room = bytes <= 0 || ::posix_fallocate(fd, 0, bytes) == 0;
    return ::close(fd) == 0 && room;
}

} // namespace

QueuePpd::QueuePpd(const QString &queue, const PpdStamp &known)
{
    CupsAction cups;
    if (!cups.answered()) {
        unanswered = true;
        return;
    }
    if (known.isValid() && cups.ppdUnchangedSince(queue, known.since)) {
        unchanged = true;
        stamp = known;
        return;
    }
    // The copy is made here, not by libcups: a folder that takes no file is
    // then known for what it is, not taken for a CUPS without answer.
    QTemporaryFile copy(temporaryFolder() + QStringLiteral("/halvane-XXXXXX.ppd"));
    copy.setAutoRemove(false);
    if (!copy.open()) {
        copyFailed = true;
        return;
    }
    file = QFile::encodeName(copy.fileName());
    copy.close();

    http_t *http = cups.beginCall();
    if (!http) {
        unanswered = true;
        return;
    }
    char path[PATH_MAX];
    qstrncpy(path, file.constData(), sizeof path);
    time_t modified = known.since;
    const http_status_t status = cupsGetPPD3(http, queue.toUtf8().constData(), &modified, path, sizeof path);
    // After "not modified" cupsLastError reads as a server error: the status
    // is what tells.
    if (status == HTTP_STATUS_NOT_MODIFIED && known.isValid()) {
        // Nothing was sent, yet the folder must take what a copy needs: the
        // outcome must not hang on whether one was made before.
        if (!roomFor(file, known.bytes)) {
            copyFailed = true;
            return;
        }
        unchanged = true;
        stamp = known;
        cups.keepPpdAnswer(queue, known.since, true);
        return;
    }
    if (status != HTTP_STATUS_OK) {
        unanswered = !cups.answered() || CupsDestinations::lastCallUnanswered();
        if (unanswered)
            cups.setUnanswered();
        return;
    }
    qint64 bytes = 0;
    const Copy copied = checkCopy(file, &bytes);
    if (copied == Copy::CutShort) {
        copyFailed = true;
        return;
    }
    ppd = ppdOpenFile(file.constData());
    if (copied == Copy::Complete && modified > stampMarginSeconds) {
        stamp = {modified - stampMarginSeconds, bytes};
        cups.keepPpdAnswer(queue, stamp.since, false);
    }
}

QueuePpd::~QueuePpd()
{
    if (ppd)
        ppdClose(ppd);
    if (!file.isEmpty())
        ::unlink(file.constData());
}

QString QueuePpd::temporaryFolder()
{
    // As set, not as QDir::tempPath() gives it: that is empty for a folder
    // that is missing, which must be named all the same.
    const QString set = qEnvironmentVariable("TMPDIR");
    return QDir::cleanPath(set.isEmpty() ? QStringLiteral("/tmp") : set);
}
