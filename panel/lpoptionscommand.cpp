/*
 * Reads option keywords from PPDs, builds lpoptions arguments from a settings snapshot, runs
 * lpoptions through a CupsAction, and reads the queue's defaults back to check them. apply ties
 * these steps together. It fetches the queue's PPD against the store's stamp, and refreshes the
 * store's keywords and stamp when a new PPD came. It then builds the arguments from the store's
 * keywords and runs lpoptions. Last, it folds the run's success and the read-back into one
 * Outcome.
 */
#include "lpoptionscommand.h"

#include "cupsaction.h"
#include "optionstore.h"
#include "ppdimport.h"
#include "queuedefaults.h"
#include "queueppd.h"

#include <QFile>

#include <cups/cups.h>
#include <cups/ppd.h>

bool LpoptionsCommand::ppdFileKeywords(const QString &ppdPath, QStringList *keywords)
{
    ppd_file_t *ppd = ppdOpenFile(QFile::encodeName(ppdPath).constData());
    if (!ppd)
        return false;
    *keywords = ppdTopLevelKeywords(ppd);
    // The PPD is closed only after its keywords have been taken.
    ppdClose(ppd);
    return true;
}

bool LpoptionsCommand::queuePpdKeywords(CupsAction &action, const QString &queueName, QStringList *keywords,
                                        bool *unanswered, bool *copyFailed)
{
    // The fetch's flags are passed out even when no PPD came, so the caller can tell why it
    // failed.
    const QueuePpd queuePpd(action, queueName);
    if (unanswered)
        *unanswered = queuePpd.unanswered;
    if (copyFailed)
        *copyFailed = queuePpd.copyFailed;
    if (!queuePpd.ppd)
        return false;
    *keywords = ppdTopLevelKeywords(queuePpd.ppd);
    return true;
}

QStringList LpoptionsCommand::arguments(const QString &queueName, const QStringList &keywords,
                                        const SettingsSnapshot &snapshot)
{
    // Attached, so a queue named "-x" is never taken for options.
    QStringList arguments = {QStringLiteral("-p") + queueName};
    for (const QString &keyword : keywords) {
        const QString value = snapshot.value(keyword);
        // An empty value is never sent, so lpoptions never gets a bare "KEY=".
        if (value.isEmpty())
            continue;
        // For example, keyword PageSize with value A4 adds "-o" and "PageSize=A4" as two separate
        // arguments.
        arguments << QStringLiteral("-o") << keyword + QLatin1Char('=') + value;
    }
    return arguments;
}

LpoptionsCommand::Outcome LpoptionsCommand::readBack(CupsAction &action, const QString &queueName,
                                                     const QStringList &arguments)
{
    const QueueDefaults defaults(action, queueName);
    // No answer from CUPS is told apart from an answer that holds no defaults for the queue.
    if (!defaults.answered())
        return Outcome::Unanswered;
    if (!defaults.found())
        return Outcome::NotTaken;
    // The loop starts past "-pQUEUE" and steps in pairs. For [-pQ, -o, PageSize=A4, -o,
    // Duplex=None], i is 1 and then 3, and each KEY=VALUE must be held.
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == QLatin1String("-o") && !defaults.hold(arguments.at(i + 1)))
            return Outcome::NotTaken;
    }
    return Outcome::Taken;
}

LpoptionsCommand::Outcome LpoptionsCommand::apply(CupsAction &action, OptionStore &store,
                                                  const SettingsSnapshot &snapshot, CupsRefusal *refusal)
{
    const QString queueName = store.printerName();
    {
        // The block scope ends the QueuePpd before lpoptions runs.
        const PpdStamp known = store.ppdStamp();
        const QueuePpd queuePpd(action, queueName, known);
        // Checked in this order, so that missing answers and refusals come before the PPD's
        // content.
        if (queuePpd.unanswered)
            return Outcome::Unanswered;
        if (queuePpd.refused()) {
            if (refusal)
                *refusal = queuePpd.refusal;
            return Outcome::Refused;
        }
        if (queuePpd.notPpd)
            return Outcome::Unreadable;
        if (queuePpd.copyFailed)
            return Outcome::CopyFailed;
        if (queuePpd.ppd) {
            // Fetched again within the stamp's margin, the same file is the
            // same description.
            if (known.isValid() && queuePpd.stamp.digest != known.digest)
                return Outcome::Changed;
            // The store's keywords and stamp follow the PPD that was just fetched.
            store.setPpdKeywords(ppdTopLevelKeywords(queuePpd.ppd));
            store.setPpdStamp(queuePpd.stamp);
        } else if (!queuePpd.unchanged) {
            return Outcome::NotTaken;
        }
    }
    const QStringList words = arguments(queueName, store.ppdKeywords(), snapshot);
    // Not started once CUPS gave no answer, nor once the action's other
    // programs took its programs' time.
    const ProcessResult result =
        action.runPrograms(QStringLiteral("lpoptions"), {words}, action.programSettings()).first();
    // Checked before the result is used: with no answer from CUPS in the action, the result tells
    // nothing.
    if (!action.answered())
        return Outcome::Unanswered;
    const bool ran = result.succeeded();
    // An lpoptions that exits 0 may have written nothing, as when CUPS went
    // away under it; one that failed may have found the values there already.
    const Outcome held = readBack(action, queueName, words);
    // A successful run whose read-back got no answer is Unconfirmed; a failed run gives
    // Unanswered.
    if (held == Outcome::Unanswered)
        return ran ? Outcome::Unconfirmed : Outcome::Unanswered;
    // A failed run is NotTaken even when the read-back finds the values. Otherwise the read-back's
    // outcome stands, so a successful run whose values are missing is NotTaken.
    return held == Outcome::Taken && !ran ? Outcome::NotTaken : held;
}
