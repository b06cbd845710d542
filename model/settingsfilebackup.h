#pragma once

#include <QByteArray>
#include <QString>

// What a settings file holds before it is rewritten, to put it back when
// what was written must not stay: the same bytes, or no file when there was
// none. Taken before the write; a file that cannot be read as a regular file
// (a link, a folder, an unusable userDataDir) is not known, and is left to
// whatever the write made of it.
class SettingsFileBackup
{
public:
    explicit SettingsFileBackup(const QString &path);

    // Writes the old bytes again through the atomic writer, or removes the
    // file when there was none. False when that failed, or when the old
    // state is not known.
    bool putBack() const;

private:
    enum class Before { Absent, Held, Unknown };

    QString m_path;
    Before m_before = Before::Unknown;
    QByteArray m_bytes;
};
