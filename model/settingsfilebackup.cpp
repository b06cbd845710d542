#include "settingsfilebackup.h"

#include "atomicfile.h"
#include "settingsreadscope.h"
#include "userdatadir.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

SettingsFileBackup::SettingsFileBackup(const QString &path)
    : m_path(path)
{
    if (path.isEmpty() || holdsNul(path))
        return;
    QFile file;
    if (openUserFileForReading(file, path)) {
        m_bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            m_before = Before::Held;
        return;
    }
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT)
        m_before = Before::Absent;
}

bool SettingsFileBackup::putBack() const
{
    if (m_before == Before::Unknown)
        return false;
    // The next read of the pages must see the file as it is again.
    SettingsReadScope::forgetRead();
    if (m_before == Before::Held)
        return writeFileAtomically(m_path, m_bytes);
    if (isInUserDataDir(m_path) && !userDataDirUsable())
        return false;
    // One step, so nobody sees half a file; gone already is as good.
    return ::unlink(QFile::encodeName(m_path).constData()) == 0 || errno == ENOENT;
}
