#pragma once

// Queues for a benchmark's own cupsd (OwnCups): many of them at once,
// written straight into the stopped cupsd's folders.

#include "owncups.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QUuid>

// stem and from..to, numbered to width digits.
inline QStringList queueNames(const QString &stem, int from, int to, int width)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << stem + QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0'));
    return names;
}

// Thousands of queues through lpadmin take long, and cupsd works on each
// one's filters as it is added: written into the stopped cupsd's own
// folders as copies of a queue it has, then loaded in one start.
// What went wrong is written to log.
inline bool addQueuesDirectly(OwnCups &cups, const QString &model, const QStringList &names, QTextStream &log)
{
    if (!cups.stop()) {
        log << "could not stop the private cupsd: " << cups.whyNot << "\n";
        return false;
    }
    QFile conf(cups.dir + QStringLiteral("/etc/printers.conf"));
    if (!conf.open(QIODevice::ReadWrite)) {
        log << "cannot open " << conf.fileName() << "\n";
        return false;
    }
    QString text = QString::fromUtf8(conf.readAll());
    const QRegularExpression blockPattern(QStringLiteral("<Printer %1>\\n(.*?)</Printer>\\n")
                                              .arg(QRegularExpression::escape(model)),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch block = blockPattern.match(text);
    const QRegularExpression nextIdPattern(QStringLiteral("NextPrinterId (\\d+)"));
    const QRegularExpressionMatch nextId = nextIdPattern.match(text);
    if (!block.hasMatch() || !nextId.hasMatch()) {
        log << "no queue " << model << " in " << conf.fileName() << "\n";
        return false;
    }
    int id = nextId.captured(1).toInt();
    const QString ppdDir = cups.dir + QStringLiteral("/etc/ppd/");
    QString added;
    for (const QString &name : names) {
        QString body = block.captured(1);
        body.replace(QRegularExpression(QStringLiteral("(?m)^PrinterId \\d+$")), QStringLiteral("PrinterId %1").arg(id++));
        body.replace(QRegularExpression(QStringLiteral("(?m)^UUID .*$")),
                     QStringLiteral("UUID urn:uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        body.replace(QRegularExpression(QStringLiteral("(?m)^Info .*$")), QStringLiteral("Info ") + name);
        added += QStringLiteral("<Printer %1>\n%2</Printer>\n").arg(name, body);
        if (!QFile::copy(ppdDir + model + QStringLiteral(".ppd"), ppdDir + name + QStringLiteral(".ppd"))) {
            log << "cannot copy the PPD of " << model << " for " << name << "\n";
            return false;
        }
    }
    text.replace(nextId.capturedStart(1), nextId.capturedLength(1), QString::number(id));
    const QByteArray written = (text + added).toUtf8();
    if (!conf.resize(0) || !conf.seek(0) || conf.write(written) != written.size()) {
        log << "cannot write " << conf.fileName() << "\n";
        return false;
    }
    conf.close();
    // cupsd takes minutes to load thousands of queues.
    QProcess restart;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HALVANE_CUPS_WAIT_SECONDS"), QStringLiteral("1800"));
    restart.setProcessEnvironment(environment);
    restart.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    restart.start(QStringLiteral("bash"),
                  {QStringLiteral(HALVANE_HARNESS "/private-cups.sh"), QStringLiteral("restart"), cups.dir});
    if (!restart.waitForFinished(-1) || restart.exitCode() != 0) {
        log << "the private cupsd did not start again with the queues\n";
        return false;
    }
    return true;
}

// NAME=PPD words for OwnCups::start, each queue of the sample office PPD.
inline QStringList officeQueues(const QStringList &names)
{
    QStringList pairs;
    for (const QString &name : names)
        pairs << name + QStringLiteral("=cups-office.ppd");
    return pairs;
}
