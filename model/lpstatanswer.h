#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The list that follows "-p" when lpstat is asked for these queues: the
// names joined by commas, and "all,all" for the queue "all" alone, since
// "-pall" lists every queue.
QString lpstatQueueList(const QStringList &queueNames);

// lpstat's answer to "-p" + lpstatQueueList(queueNames) split by queue: for
// each name, in the order given, the lines its own "lpstat -pNAME" prints, or
// nothing where more than one reading of the answer is possible (names that
// are words of lpstat's own sentence, a state message over several lines
// that reads like a queue's line). Nothing for any name when no reading fits
// the answer. lpstat also lists every queue whose name, ignoring ASCII case,
// joins consecutive items of the list by their commas (for a name with a
// comma, its pieces as well), and an instance of a queue that the user's
// lpoptions file names ("NAME/draft"): a line holding such a name as a word
// belongs to no queue asked and ends the lines of the one before it, unless
// the lines after it show it to be part of a state message.
QList<QByteArray> lpstatOutputByQueue(const QByteArray &standardOutput, const QStringList &queueNames);

// lpstat's sentence about a queue, from the lines its own "lpstat -pNAME"
// prints: the first line's words after the first one that is the queue's
// name (ignoring ASCII case, as CUPS does), with the queue's job ("NAME-12")
// left out, so that neither the name nor a state message stands in it. The
// whole first line when no word there is the name.
QByteArray lpstatSentence(const QByteArray &ownLines, const QString &queueName);
