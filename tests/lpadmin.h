#pragma once

// lpadmin for the tests that change queues under the panel, on the CUPS
// that CUPS_SERVER names: an argument list, never a shell line.

#include "processrunner.h"

#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace lpadmin {

inline bool run(const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(
        QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin")});
    return !program.isEmpty() && ProcessRunner::run(program, arguments).succeeded();
}

// A queue added, or its PPD replaced, with one of tests/fixtures.
inline bool withPpd(const QString &queue, const QString &fixture)
{
    return run({QStringLiteral("-p") + queue, QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("file:/dev/null"),
                QStringLiteral("-P"), QStringLiteral(HALVANE_FIXTURES "/") + fixture});
}

} // namespace lpadmin
