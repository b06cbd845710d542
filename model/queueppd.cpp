#include "queueppd.h"

#include "cupsaction.h"
#include "cupsdestinations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cups/cups.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Whether the folder takes a copy of that size now, as it did before.
bool roomFor(const QByteArray &path, qint64 bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool room = bytes <= 0 || ::posix_fallocate(fd, 0, bytes) == 0;
    return ::close(fd) == 0 && room;
}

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

// The GET of a PPD, asked with the time of an earlier copy when there is
// one; the status, and the server's time of the answer.
http_status_t askForPpd(CupsAction &action, http_t *http, const QByteArray &resource, time_t since,
                        time_t *answeredAt)
{
    http_status_t status = HTTP_STATUS_ERROR;
    // A server that did not answer is not asked again.
    for (int attempt = 0; attempt < 2 && status == HTTP_STATUS_ERROR && action.answered(); ++attempt) {
        // Cleared, so the Host field is set anew (see CupsAction).
        httpClearFields(http);
        char date[256];
        if (since > 0)
            httpSetField(http, HTTP_FIELD_IF_MODIFIED_SINCE, httpGetDateString2(since, date, sizeof date));
        // libcups reconnects by itself after an error answer; a connection
        // the server closed meanwhile fails once here, and the next try
        // opens it again.
        if (httpGet(http, resource.constData()) != 0)
            continue;
        do
            status = httpUpdate(http);
        while (status == HTTP_STATUS_CONTINUE);
    }
    *answeredAt = httpGetDateTime(httpGetField(http, HTTP_FIELD_DATE));
    return status;
}

} // namespace

QueuePpd::QueuePpd(CupsAction &action, const QString &queue, const PpdStamp &known)
{
    if (!action.answered()) {
        unanswered = true;
        return;
    }
    if (known.isValid() && action.ppdUnchangedSince(queue, known.since)) {
        unchanged = true;
        stamp = known;
        return;
    }
    // The copy is made here: a folder that takes no file is then known for
    // what it is, not taken for a CUPS without answer.
    QTemporaryFile copy(temporaryFolder() + QStringLiteral("/halvane-XXXXXX.ppd"));
    copy.setAutoRemove(false);
    if (!copy.open()) {
        copyFailed = true;
        return;
    }
    file = QFile::encodeName(copy.fileName());
    copy.close();

    QString source = queue;
    const CupsDestinations destinations(action);
    if (const CupsDestination *destination = destinations.find(queue)) {
        if (!destination->firstMember.isEmpty())
            source = destination->firstMember;
    }
    http_t *http = action.connection();
    if (!http) {
        unanswered = true;
        return;
    }
    // cupsd finds the queue by the name's own bytes, not percent-encoded.
    const QByteArray resource = "/printers/" + source.toUtf8() + ".ppd";
    time_t answeredAt = 0;
    const http_status_t status = askForPpd(action, http, resource, known.since, &answeredAt);
    if (status == HTTP_STATUS_ERROR || !action.answered() || status >= HTTP_STATUS_SERVER_ERROR) {
        unanswered = true;
        action.setUnanswered();
        return;
    }
    if (status == HTTP_STATUS_NOT_MODIFIED && known.isValid()) {
        // Nothing was sent, yet the folder must take what a copy needs: the
        // outcome must not hang on whether one was made before.
        if (!roomFor(file, known.bytes)) {
            copyFailed = true;
            return;
        }
        unchanged = true;
        stamp = known;
        action.keepPpdUnchanged(queue, known.since);
        return;
    }
    if (status != HTTP_STATUS_OK) {
        // No PPD for this queue (a raw queue, or one gone meanwhile).
        httpFlush(http);
        return;
    }

    const int fd = ::open(file.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
    bool stored = fd >= 0;
    qint64 bytes = 0;
    const bool read = action.readAnswer([&](const char *data, int got) {
        stored = stored && writeAll(fd, data, got);
        bytes += got;
    });
    if (fd >= 0 && ::close(fd) != 0)
        stored = false;
    if (!read) {
        unanswered = true;
        return;
    }
    // A full folder: a copy cut short would still open.
    if (!stored) {
        copyFailed = true;
        return;
    }
    ppd = ppdOpenFile(file.constData());
    if (answeredAt > stampMarginSeconds)
        stamp = {answeredAt - stampMarginSeconds, bytes};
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
