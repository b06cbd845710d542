#include "queuestate.h"

#include "cupsaction.h"
#include "cupsdestinations.h"
#include "lpstatanswer.h"
#include "processrunner.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace {

constexpr int maxOutputBytes = 1022;
// Runs of single queues at once.
constexpr int maxRunning = 16;

// lpstat asks CUPS on a connection of its own, with libcups's waits: it runs
// for the action, within its programs' time. libcups hands lpstat its
// destination list, which on a local server browses the network for printers
// through avahi-daemon (up to a quarter of a second on every run, for "-p"
// alone and for a list of names) though lpstat prints none of them; with no
// system bus to reach the daemon by, it cannot.
QList<ProcessResult> runLpstat(CupsAction &action, const QList<QStringList> &argumentLists)
{
    ProcessSettings settings = action.programSettings();
    settings.environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/dev/null"));
    return action.runPrograms(QStringLiteral("lpstat"), argumentLists, settings, maxRunning);
}

struct StateClass
{
    const char *answer;
    QStringList words;
};

// Substrings, case-sensitive, trailing blanks meant; tested in this order.
const QList<StateClass> &stateClasses()
{
    static const QList<StateClass> classes = {
        {QT_TRANSLATE_NOOP("QObject", "Idle"),
         {"idle", "inactiva", "inattiva", "inativa", "inactive", "inaktiv", "in attesa", "Leerlauf",
          "leerlauf", "ociosa"}},
        {QT_TRANSLATE_NOOP("QObject", "Paused"),
         {"Paused", QString::fromUtf8("d\xc3\xa9sactiv\xc3\xa9" "e"), "deaktiviert", "disabilitata",
          "desativada", "disabled", "deshabilitada", "desabilitada"}},
        {QT_TRANSLATE_NOOP("QObject", "Printing"),
         {"printing", "stampando ", "imprimiendo ", "impression ", "druckt ", "imprimindo "}},
    };
    return classes;
}

QString lpstatFailedText()
{
    return QCoreApplication::translate("QObject", "Error: Printer does not exist or lpstat failed.");
}

// Attached to its switch, a name that begins with "-" cannot be read as
// options ("lpstat -p -Evil" lists every queue).
QStringList lpstatArguments(const QString &queueName)
{
    return {QStringLiteral("-p") + lpstatQueueList({queueName})};
}

const StateClass *matchingClass(const QString &text)
{
    for (const StateClass &stateClass : stateClasses()) {
        for (const QString &word : stateClass.words) {
            if (text.contains(word))
                return &stateClass;
        }
    }
    return nullptr;
}

// The state from a run for one queue. A list of more than one item (a name
// with a comma, "all,all") also lists other queues: only the queue's own
// lines count, and without them it is not there.
QString stateOf(const QString &queueName, const ProcessResult &result)
{
    if (!result.succeeded())
        return lpstatFailedText();
    if (!lpstatQueueList({queueName}).contains(QLatin1Char(',')))
        return printerStateFromLines(result.standardOutput, queueName);
    const QByteArray own = lpstatOutputByQueue(result.standardOutput, {queueName}).first();
    if (own.isEmpty())
        return lpstatFailedText();
    return printerStateFromLines(own, queueName);
}

} // namespace

QString lpstatOutputText(const QByteArray &standardOutput)
{
    QByteArray bytes = standardOutput;
    bytes.replace('\n', QByteArray());
    return QString::fromUtf8(bytes.left(maxOutputBytes));
}

QString printerStateText(const QString &output)
{
    const StateClass *stateClass = matchingClass(output);
    return stateClass ? QCoreApplication::translate("QObject", stateClass->answer) : output;
}

QString printerStateFromLines(const QByteArray &ownLines, const QString &queueName)
{
    const StateClass *stateClass = matchingClass(lpstatOutputText(lpstatSentence(ownLines, queueName)));
    return stateClass ? QCoreApplication::translate("QObject", stateClass->answer) : lpstatOutputText(ownLines);
}

QString printerState(CupsAction &action, const QString &queueName)
{
    // "-p" alone would ask for every queue.
    if (queueName.isEmpty())
        return lpstatFailedText();
    return stateOf(queueName, runLpstat(action, {lpstatArguments(queueName)}).first());
}

QStringList printerStates(CupsAction &action, const QStringList &queueNames)
{
    QStringList states;
    QList<int> asked; // rows read from the answer for every queue
    for (int row = 0; row < queueNames.size(); ++row) {
        states.append(queueNames.at(row).isEmpty() ? lpstatFailedText() : QString());
        if (!queueNames.at(row).isEmpty())
            asked.append(row);
    }
    if (asked.isEmpty())
        return states;

    // "-p" alone lists every queue and class CUPS has, each once: the split
    // needs all their names, the action's list has them.
    const CupsDestinations destinations(action);
    QStringList everyName;
    QHash<QString, int> indexOf;
    for (int i = 0; i < destinations.count(); ++i) {
        indexOf.insert(destinations.name(i), everyName.size());
        everyName.append(destinations.name(i));
    }
    const ProcessResult listed = runLpstat(action, {{QStringLiteral("-p")}}).first();
    const QList<QByteArray> parts =
        listed.succeeded() ? lpstatOutputByQueue(listed.standardOutput, everyName) : QList<QByteArray>();

    QList<int> alone;
    for (int row : qAsConst(asked)) {
        const QString &name = queueNames.at(row);
        const QByteArray part = parts.value(indexOf.value(name, -1));
        if (part.isEmpty())
            alone.append(row);
        else
            states[row] = printerStateFromLines(part, name);
    }
    QList<QStringList> aloneArguments;
    for (int row : qAsConst(alone))
        aloneArguments.append(lpstatArguments(queueNames.at(row)));
    const QList<ProcessResult> aloneResults = runLpstat(action, aloneArguments);
    for (int i = 0; i < alone.size(); ++i)
        states[alone.at(i)] = stateOf(queueNames.at(alone.at(i)), aloneResults.at(i));
    return states;
}
