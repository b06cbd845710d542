#pragma once

// A user of a benchmark's own for the real main dialog, which refuses root:
// USER names a folder of its own under /usr/share/quorvan, holding a
// Settings file so no first-run question comes; the folder goes with this.

#include "panelusers.h"

#include <QString>
#include <QTextStream>
#include <QtGlobal>

#include <unistd.h>

class BenchUser
{
public:
    // False, with the reason written out, when the bench cannot run so.
    bool make(QTextStream &out)
    {
        if (geteuid() == 0) {
            out << "run this as an ordinary user: the panel refuses root\n";
            return false;
        }
        dir = users.freshUser();
        if (dir.isEmpty())
            out << PanelUsers::unwritable() << "\n";
        return !dir.isEmpty();
    }

    // The folder, with its closing slash; empty until made.
    QString dir;

private:
    PanelUsers users{QStringLiteral("halvane-bench")};
};

// Qt's words about the offscreen platform and the runtime folder say
// nothing about what a benchmark of the main dialog measures: left out.
inline void dropPlatformNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("propagateSizeHints")) || message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    QTextStream(stderr) << qFormatLogMessage(type, context, message) << "\n";
}
