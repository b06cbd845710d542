#pragma once

// A user of a benchmark's own for the real main dialog, which refuses root:
// USER names a folder of its own under /usr/share/quorvan, holding a
// Settings file so no first-run question comes; the folder goes with this.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <unistd.h>

class BenchUser
{
public:
    BenchUser() = default;
    BenchUser(const BenchUser &) = delete;
    BenchUser &operator=(const BenchUser &) = delete;
    ~BenchUser()
    {
        if (!dir.isEmpty())
            QDir(dir).removeRecursively();
    }

    // False, with the reason written out, when the bench cannot run so.
    bool make(QTextStream &out)
    {
        if (geteuid() == 0) {
            out << "run this as an ordinary user: the panel refuses root\n";
            return false;
        }
        const QString user = QStringLiteral("halvane-bench-%1").arg(QCoreApplication::applicationPid());
        qputenv("USER", user.toLatin1());
        const QString path = QStringLiteral("/usr/share/quorvan/") + user + QLatin1Char('/');
        if (!QDir().mkpath(path)) {
            out << "cannot make " << path << " (/usr/share/quorvan must be writable for every user)\n";
            return false;
        }
        dir = path;
        QFile(dir + QStringLiteral("Settings")).open(QIODevice::WriteOnly);
        return true;
    }

    // The folder, with its closing slash; empty until made.
    QString dir;
};
