// The programs an action runs (lpstat, lpoptions): on its server, stopped
// with it, all within one budget of time.
#include "cupsactionshared.h"

#include <QElapsedTimer>

ProcessSettings CupsAction::programSettings() const
{
    return {m_shared->server.programEnvironment(), m_shared->programs};
}

QList<ProcessResult> CupsAction::runPrograms(const QString &program, const QList<QStringList> &argumentLists,
                                             const ProcessSettings &settings, int maxRunning)
{
    QList<ProcessResult> results;
    // In rounds of maxRunning, each program of a round alone in its lane: a
    // round then takes no longer than the time left when it began.
    for (int from = 0; from < argumentLists.size(); from += qMax(1, maxRunning)) {
        const QList<QStringList> round = argumentLists.mid(from, qMax(1, maxRunning));
        const qint64 left = programLimitMs - m_shared->programMs.load();
        if (left <= 0)
            setUnanswered();
        if (!answered()) {
            for (int i = 0; i < round.size(); ++i)
                results.append(ProcessResult());
            continue;
        }
        QElapsedTimer clock;
        clock.start();
        const QList<ProcessResult> ran = ProcessRunner::runAll(program, round, int(left), maxRunning, settings);
        m_shared->programMs += clock.elapsed();
        for (const ProcessResult &result : ran) {
            if (result.started && !result.finished)
                setUnanswered();
        }
        results.append(ran);
    }
    return results;
}
