#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with data through a temporary file in the same
// directory; each step is checked (every byte written, fsync, close,
// rename), so a failed write, a full disk among them, leaves the old file as
// it was. False when the file could not be written, or path holds a NUL. A
// replaced file keeps its permissions; a new one gets 0666 less the umask.
//
// Inside userDataDir it writes only while the folder is usable, and a link
// at path is replaced by the new file, never followed; elsewhere (the user's
// own home) a link is written through: the temporary file goes beside the
// link's final target and replaces it, so a linked configuration stays
// linked; a file the user may not write is left alone.
bool writeFileAtomically(const QString &path, const QByteArray &data);

// Gives the file at from the name to, only when nothing stands at to, not
// even a dangling link; never copies, so never writes through a link
// planted at to. False, with from left as it was, otherwise, and when
// either path holds a NUL.
bool renameWithoutReplacing(const QString &from, const QString &to);
