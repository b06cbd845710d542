#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class CupsAction;

// The state of one queue as "Idle", "Paused" or "Printing" (translated, in
// the QObject context), from "lpstat -pNAME" in whatever language lpstat
// speaks, read from lpstat's sentence about the queue
// (printerStateFromLines), asked in the action: on its server, not run once
// CUPS gave no answer in it, within its programs' time and stopped with it.
// The queue name goes to lpstat attached to its switch, never through a
// shell; a queue named "all" as "-pall,all", since "-pall" lists every queue.
// Where lpstat also lists other queues (a name with a comma brings its
// pieces, "all,all" the queue "all") only the queue's own lines count. lpstat
// that cannot be run, or that fails (an unknown queue), and an answer without
// lines that are surely the queue's own, answer
// "Error: Printer does not exist or lpstat failed.".
// A test seam: the panel asks printerStates, which takes this road for a
// queue its one answer cannot tell apart; tests ask it of one queue alone.
QString printerState(CupsAction &action, const QString &queueName);
// printerState of every name, in the same order, from one "lpstat -p" for
// every queue CUPS has, its answer split by the names of all the action's
// destinations into what each queue's own run prints. A queue whose lines
// the answer cannot tell apart from another's, or that the list lacks, gets
// a run of its own; those runs go together.
QStringList printerStates(CupsAction &action, const QStringList &queueNames);
// The state word for lpstat's output (line feeds already dropped), or the
// output itself when no word matches. A test seam: the word table in every
// language lpstat speaks, read without lpstat.
QString printerStateText(const QString &output);
// The state word of a queue from the lines its own lpstat run prints, looked
// for only in lpstat's sentence about the queue after the queue's name
// (lpstatSentence): a name or a state message that holds a state word does
// not count. Without a word there, the lines as lpstatOutputText gives them.
QString printerStateFromLines(const QByteArray &ownLines, const QString &queueName);
// lpstat's standard output as printerStateText gets it: without line feeds,
// at most 1022 bytes, decoded as UTF-8.
QString lpstatOutputText(const QByteArray &standardOutput);

