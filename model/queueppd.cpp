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

// libcups does not check its writes into the copy: a full folder leaves it
// short or empty, and a PPD cut short still opens. One more byte at its end
// must fit too.
bool copyComplete(const QByteArray &path)
{
    // A PPD it can read where the server keeps it, libcups links in place of
    // a copy: nothing was written then, and nothing is to be written there.
    struct stat info;
    if (::lstat(path.constData(), &info) == 0 && S_ISLNK(info.st_mode))
        return true;
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, "\n", 1) == 1;
    return ::close(fd) == 0 && written;
}

} // namespace

QueuePpd::QueuePpd(const QString &queue)
{
    CupsAction cups;
    if (!cups.answered()) {
        unanswered = true;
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
    time_t modified = 0;
    if (cupsGetPPD3(http, queue.toUtf8().constData(), &modified, path, sizeof path) != HTTP_STATUS_OK) {
        unanswered = !cups.answered() || CupsDestinations::lastCallUnanswered();
        if (unanswered)
            cups.setUnanswered();
        return;
    }
    if (!copyComplete(file)) {
        copyFailed = true;
        return;
    }
    ppd = ppdOpenFile(file.constData());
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
