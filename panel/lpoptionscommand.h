#pragma once

#include "cupsaction.h"
#include "processrunner.h"
#include "settingsfile.h"

#include <QString>
#include <QStringList>

class OptionStore;

// Makes the PPD options the user's default options for a queue through
// lpoptions. Each "-o KEY=VALUE" is one argument, byte for byte: nothing is
// split at blanks, and no shell sees any of it.
class LpoptionsCommand
{
public:
    // What became of the settings sent to a queue.
    enum class Outcome {
        Taken,       // the queue's user defaults hold them
        NotTaken,    // lpoptions failed, or CUPS answered without them
        Unanswered,  // CUPS gave no answer before lpoptions ended well
        Unconfirmed, // lpoptions ended well, but CUPS gave no answer to the read-back
        CopyFailed,  // the PPD's copy could not be made in the temporary folder
        Refused,     // CUPS refused the PPD's check
        Unreadable,  // CUPS sent something that is no PPD for the queue
        Changed,     // someone else changed the queue's PPD since the store's copy
    };

    // The keywords of the options of the PPD's top-level groups, in file
    // order (options of sub-groups are left out). False when the file cannot
    // be opened as a PPD.
    static bool ppdFileKeywords(const QString &ppdPath, QStringList *keywords);
    // The same for a queue's PPD fetched from CUPS in the action; the
    // temporary copy is removed again. unanswered, when given, tells a failed
    // fetch for want of an answer from CUPS, copyFailed one whose copy could
    // not be made.
    static bool queuePpdKeywords(CupsAction &action, const QString &queueName, QStringList *keywords,
                                 bool *unanswered = nullptr, bool *copyFailed = nullptr);

    // "-pQUEUE", then "-o KEY=VALUE" for every keyword, in the keywords'
    // order, whose snapshot value (the one added last) is not empty.
    static QStringList arguments(const QString &queueName, const QStringList &keywords,
                                 const SettingsSnapshot &snapshot);

    // After a run with the arguments: whether the queue's user defaults now
    // hold what each "-o" set, as lpoptions read it.
    static Outcome readBack(CupsAction &action, const QString &queueName, const QStringList &arguments);

    // The whole road for the store's queue in the action: the PPD's
    // keywords, lpoptions with the snapshot's values, then the read-back.
    // The keywords are the store's while CUPS says its PPD has not changed.
    // A PPD changed since the store's copy is Changed, and nothing is sent:
    // the pages show another description than the queue's. A store without
    // a stamp (the root road clears it, as it rewrites the PPD itself) takes
    // the keywords and stamp of the PPD fetched.
    // lpoptions runs for the action (CupsAction::runPrograms): on its
    // server, within what its programs left of their time, not started once
    // CUPS gave no answer in it; killed at that limit it had no answer from
    // CUPS. Taken only when the run succeeded too. Refused says why in
    // refusal, when given (a refused PPD is its own answer's, not the
    // action's).
    static Outcome apply(CupsAction &action, OptionStore &store, const SettingsSnapshot &snapshot,
                         CupsRefusal *refusal = nullptr);
};
