// How long bad answers from CUPS hold the window, and how far they grow the
// process: a server that dribbles an answer a byte at a time, or sends one
// without end, made by tests/harness/cups-relay.py in front of a private
// cupsd of the bench's own. Each case runs in a process of its own, at the
// panel's own bounds (no deadline shortened), and reports
//   - the GUI thread's longest hold (the longest time its event loop stood
//     still) over the measured action,
//   - how long until the action ended (the table listed, or its box shown),
//   - the process's peak resident memory (getrusage),
//   - the boxes shown.
//
//   build/tests/bench/bench_badanswers [--smoke] [case ...]
//
// Cases: start-dribble, pick-dribble-slow (a byte every 2 s), pick-dribble
// (every 0.2 s), change-dribble, apply-dribble, start-swell, pick-swell,
// apply-readback-swell (the IPP answer that tells what the queue took).
// --smoke runs one short case with the deadlines shortened to 1 s, to see
// that the bench still runs. Run it as an ordinary user (the panel refuses
// root).
#include "benchuser.h"
#include "boxrecorder.h"
#include "cupsaction.h"
#include "generaltab.h"
#include "harnessserver.h"
#include "owncups.h"
#include "paneldriver.h"
#include "printertab.h"
#include "tickwatch.h"
#include "zeldialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString queue = QStringLiteral("Bench_Office");

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

struct Case
{
    QString name;
    QString what;
    // The relay's bad answer; the action measured.
    QString bad;
    QString action; // start, pick, change, apply
};

const QVector<Case> cases = {
    {QStringLiteral("start-dribble"), QStringLiteral("start, the listing a byte every 0.2 s"),
     QStringLiteral("ipp:CUPS-Get-Printers=dribble:0.2"), QStringLiteral("start")},
    {QStringLiteral("pick-dribble-slow"), QStringLiteral("pick, the PPD a byte every 2 s"),
     QStringLiteral("ppd:") + queue + QStringLiteral("=dribble:2"), QStringLiteral("pick")},
    {QStringLiteral("pick-dribble"), QStringLiteral("pick, the PPD a byte every 0.2 s"),
     QStringLiteral("ppd:") + queue + QStringLiteral("=dribble:0.2"), QStringLiteral("pick")},
    {QStringLiteral("change-dribble"), QStringLiteral("option change, the listing a byte every 0.2 s"),
     QStringLiteral("ipp:CUPS-Get-Printers=dribble:0.2"), QStringLiteral("change")},
    {QStringLiteral("apply-dribble"), QStringLiteral("Apply, the listing a byte every 0.2 s"),
     QStringLiteral("ipp:CUPS-Get-Printers=dribble:0.2"), QStringLiteral("apply")},
    {QStringLiteral("start-swell"), QStringLiteral("start, the listing without end"),
     QStringLiteral("ipp:CUPS-Get-Printers=swell"), QStringLiteral("start")},
    {QStringLiteral("pick-swell"), QStringLiteral("pick, the PPD without end"),
     QStringLiteral("ppd:") + queue + QStringLiteral("=swell"), QStringLiteral("pick")},
    {QStringLiteral("apply-readback-swell"), QStringLiteral("Apply, the read-back's answer without end"),
     QStringLiteral("ipp:Get-Printer-Attributes=ipp-swell"), QStringLiteral("apply")},
};

void spin(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

qint64 peakKilobytes()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One case in this process: the window up behind a relay that answers well
// (but for a start), the relay then replaced on its port by the bad one,
// and the action measured.
int child(const Case &which, quint16 cupsPort)
{
    BenchUser user;
    if (!user.make(out()))
        return 1;
    if (const int ms = qEnvironmentVariableIntValue("HALVANE_BENCH_ANSWER_MS"))
        CupsAction::limitAnswerTime(ms);
    HarnessServer relay;
    BoxRecorder recorder;
    const QStringList bad{QStringLiteral("--bad"), which.bad};
    const bool atStart = which.action == QLatin1String("start");
    if (!relay.start(QStringLiteral("cups-relay.py"), atStart ? bad : QStringList(), cupsPort))
        return 1;
    cupsSetServer(relay.server().constData());
    std::unique_ptr<TickWatch> ticks(new TickWatch);
    QElapsedTimer clock;
    clock.start();
    ZelDialog dialog;
    dialog.show();
    qint64 endedMs = -1;
    if (atStart) {
        waitFor([&]() { return !dialog.printerTab->startListingPending() && !recorder.boxes.isEmpty(); }, 120000);
        endedMs = clock.elapsed();
    } else {
        if (!paneldriver::waitForListing(*dialog.printerTab) || !paneldriver::listedPrinters(dialog).contains(queue)) {
            out() << "RESULT error the queue was not listed\n";
            return 1;
        }
        if (which.action != QLatin1String("pick")
            && !paneldriver::choosePrinterAndPage(dialog, queue, dialog.generalTab)) {
            out() << "RESULT error the queue could not be picked\n";
            return 1;
        }
        spin(100);
        relay.stop();
        if (!relay.start(QStringLiteral("cups-relay.py"), bad + QStringList{QStringLiteral("--port"),
                                                                            QString::number(relay.port)},
                         cupsPort))
            return 1;
        ticks.reset(new TickWatch);
        clock.restart();
        if (which.action == QLatin1String("pick"))
            paneldriver::clickPrinter(dialog, queue);
        else if (which.action == QLatin1String("change"))
            paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"),
                                     QStringLiteral("DuplexTumble"));
        else
            dialog.buttonBox->button(QDialogButtonBox::Apply)->click();
        endedMs = clock.elapsed();
        spin(60);
    }
    out() << "RESULT held_ms " << ticks->longestGapMs() << "\n";
    out() << "RESULT ended_ms " << endedMs << "\n";
    out() << "RESULT peak_kb " << peakKilobytes() << "\n";
    out() << "RESULT boxes " << recorder.boxes.join(QStringLiteral(" / ")).replace(QLatin1Char('\n'), QLatin1Char(' '))
          << "\n";
    out().flush();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.size() == 3 && arguments.first() == QLatin1String("--child")) {
        for (const Case &one : cases) {
            if (one.name == arguments.at(1))
                return child(one, quint16(arguments.at(2).toUInt()));
        }
        return 1;
    }
    if (geteuid() == 0) {
        out() << "run this as an ordinary user: the panel refuses root\n";
        return 1;
    }
    const bool smoke = arguments.removeAll(QStringLiteral("--smoke")) > 0;
    QStringList names = arguments;
    if (smoke)
        names = QStringList{QStringLiteral("pick-dribble")};
    if (names.isEmpty()) {
        for (const Case &one : cases)
            names << one.name;
    }
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    // A smoke run: every deadline at 1 s, in the children too.
    if (smoke)
        qputenv("HALVANE_BENCH_ANSWER_MS", "1000");
    OwnCups cups;
    if (!cups.start({queue + QStringLiteral("=cups-office.ppd"), QStringLiteral("Bench_Color=cups-color.ppd")})) {
        out() << "no private cupsd: " << cups.whyNot << "\n";
        return 1;
    }
    out() << "bench_badanswers" << (smoke ? " --smoke" : "") << "\n";
    out() << QStringLiteral("%1 %2 %3 %4  %5\n")
                 .arg(QStringLiteral("case"), -55)
                 .arg(QStringLiteral("held ms"), 8)
                 .arg(QStringLiteral("ended ms"), 9)
                 .arg(QStringLiteral("peak MB"), 8)
                 .arg(QStringLiteral("boxes"));
    int status = 0;
    for (const QString &name : qAsConst(names)) {
        const auto found = std::find_if(cases.cbegin(), cases.cend(), [&](const Case &one) { return one.name == name; });
        if (found == cases.cend()) {
            out() << "no case " << name << "\n";
            status = 1;
            continue;
        }
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--child"), name, QString::number(cups.port)});
        run.waitForFinished(300000);
        QHash<QString, QString> values;
        for (const QByteArray &line : run.readAllStandardOutput().split('\n')) {
            if (!line.startsWith("RESULT "))
                continue;
            const QString text = QString::fromUtf8(line.mid(7));
            values.insert(text.section(QLatin1Char(' '), 0, 0), text.section(QLatin1Char(' '), 1));
        }
        if (run.exitCode() != 0 || values.contains(QStringLiteral("error")))
            status = 1;
        out() << QStringLiteral("%1 %2 %3 %4  %5\n")
                     .arg(found->what, -55)
                     .arg(values.value(QStringLiteral("held_ms"), QStringLiteral("-")), 8)
                     .arg(values.value(QStringLiteral("ended_ms"), QStringLiteral("-")), 9)
                     .arg(QString::number(values.value(QStringLiteral("peak_kb"), QStringLiteral("0")).toLongLong() / 1024), 8)
                     .arg(values.value(QStringLiteral("boxes"), values.value(QStringLiteral("error"))));
        out().flush();
    }
    cups.stop();
    return status;
}
