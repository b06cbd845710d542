#include "atomicfile.h"

#include "userdatadir.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, const QByteArray &data)
{
    const char *at = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

// A new file beside target, made by us alone (O_EXCL, no link followed),
// then renamed over target: whatever stands at target is replaced, never
// written through. Every step is checked, so a full disk leaves the old
// file whole.
bool replaceFile(const QByteArray &target, const QByteArray &data)
{
    struct stat old;
    const bool replacesRegular = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);

    // A short hidden name: the target's own name may already take all 255
    // bytes a name can have, and a hidden file is never listed or counted.
    const QByteArray folder = target.left(target.lastIndexOf('/') + 1);
    // Nobody else may open it before it has the old file's permissions.
    const mode_t mode = replacesRegular ? 0600 : 0666;
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + ".halvane-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    // A file that is replaced keeps its permissions.
    bool ok = (!replacesRegular || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAll(fd, data)
        && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.constData(), target.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

// The file a write through path lands in: the end of its chain of links;
// path itself when the chain does not end (a loop), which is then replaced;
// empty when a link cannot be read.
QByteArray followLinks(const QByteArray &path)
{
    QByteArray at = path;
    for (int depth = 0; depth < 128; ++depth) {
        struct stat info;
        if (::lstat(at.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return at;
        char link[PATH_MAX];
        const ssize_t length = ::readlink(at.constData(), link, sizeof link);
        if (length <= 0 || size_t(length) == sizeof link)
            return QByteArray();
        // Not cleaned: "a/link/../b" is the kernel's to resolve.
        const QByteArray next(link, int(length));
        at = next.startsWith('/') ? next : at.left(at.lastIndexOf('/') + 1) + next;
    }
    return path;
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &data)
{
    if (holdsNul(path))
        return false;
    if (isInUserDataDir(path))
        return userDataDirUsable() && replaceFile(QFile::encodeName(path), data);

    // The user's own configuration: a linked file stays linked and its
    // target is written; a file the user may not write is left alone.
    const QByteArray target = followLinks(QFile::encodeName(path));
    if (target.isEmpty() || (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0))
        return false;
    return replaceFile(target, data);
}

bool renameWithoutReplacing(const QString &from, const QString &to)
{
    // QFile::rename falls back to copying into to when it cannot rename,
    // and that copy follows a link there. A hard link fails on anything
    // that stands at to.
    if (holdsNul(from) || holdsNul(to))
        return false;
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    if (::unlink(source.constData()) == 0)
        return true;
    ::unlink(target.constData());
    return false;
}
