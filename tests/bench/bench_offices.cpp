// What the panel costs where CUPS is far, slow or large, or where libcups
// browses the network at every destination list (a desktop with
// avahi-daemon). Cases, each on a private cupsd of its own:
//   a  locally: an option change, a printer switch and an Apply, each with
//      the browses libcups began (run it under tests/harness/with-avahi.sh
//      to have them answered);
//   b  behind cups-relay.py --hold 0.1 (a VPN's round trip): an Apply after
//      the first, with the requests and connections the relay counted, at 2
//      and at 32 maker queues, and the time to a usable window;
//   c  locally at 500 and at 3000 maker queues (c500, c3000, or cN alone):
//      the time to a usable window and to the listed queues, a first pick,
//      the printer check of an option change, an option change, an Apply;
//   d  behind cups-relay.py --stall-at-ppd: how long a start and a pick
//      hold the window (capped);
//   e  behind cups-relay.py --hold 1.5 (a slow server that answers): whether
//      an Apply and a first pick of a queue without settings succeed, and
//      how long they take;
//   sN, rN  a printer switch at N maker queues (s500: locally, under
//      with-avahi.sh to have browses answered; r500: behind cups-relay.py
//      --hold 0.1), with the browses begun in the panel and in its programs;
//      not among the cases run by default;
//   lN, fN  a first start (an empty cache folder) and a later one at N maker
//      queues, each in a process of its own (l3000: locally; f500: behind
//      cups-relay.py --hold 0.1, with the PPDs each asked): the time to the
//      listed queues;
//   k  a first pick and switches back, with cupsd's answers to the picked
//      queue's PPD (its access log: 200, the whole file; 304, not
//      modified).
// A start is timed in a process of its own (as a user starts the panel),
// from constructing ZelDialog to show() returned and the event loop run
// once; the queues listed is timed from the same moment. Medians over the
// rounds, with the smallest and largest.
// Run by hand as an ordinary user (the panel refuses root):
//   build/tests/bench/bench_offices [--smoke] [--rounds N] [--cap SECONDS] [a|b|c|c500|c3000|d|e|k|sN|rN|lN|fN ...]
// --smoke: one round, a cap of 5 s and, unless cases are named, the quick
// ones (a, c20, d, l20, k): the suite's check that the bench still works.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUuid>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

#include <unistd.h>

#include "benchqueues.h"
#include "benchuser.h"
#include "boxrecorder.h"
#include "browsecounter.h"
#include "childbrowses.h"
#include "generaltab.h"
#include "owncups.h"
#include "paneldriver.h"
#include "printertab.h"
#include "tickwatch.h"
#include "zelbuttongroup.h"
#include "zeldialog.h"

namespace {

// A PPD changed within a couple of seconds before its copy may be fetched
// once more: queues added wait this long before they are measured.
constexpr int settleMs = 3000;
// Not over by then: cut short and shown as "> cap".
constexpr qint64 capped = -1;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void spin(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct Settings
{
    int rounds = 5;
    int capSeconds = 150;
    int capMs() const { return capSeconds * 1000; }
};

// ----------------------------------------------------------------------
// The table.

QString figure(qint64 value, const QString &unit)
{
    return value == capped ? QStringLiteral("> cap") : QString::number(value) + unit;
}

void heading(const QString &title)
{
    out() << "\n== " << title << " ==\n"
          << QStringLiteral("  %1 %2 %3 %4 %5\n")
                 .arg(QStringLiteral("what"), -58)
                 .arg(QStringLiteral("median"), 9)
                 .arg(QStringLiteral("min"), 9)
                 .arg(QStringLiteral("max"), 9)
                 .arg(QStringLiteral("rounds"), 6);
    out().flush();
}

// Values that did not end within the cap sort last.
void row(const QString &what, QVector<qint64> values, const QString &unit = QStringLiteral(" ms"))
{
    if (values.isEmpty()) {
        out() << QStringLiteral("  %1 %2\n").arg(what, -58).arg(QStringLiteral("no figure"), 9);
        out().flush();
        return;
    }
    const auto key = [](qint64 v) { return v == capped ? std::numeric_limits<qint64>::max() : v; };
    std::sort(values.begin(), values.end(), [&key](qint64 a, qint64 b) { return key(a) < key(b); });
    out() << QStringLiteral("  %1 %2 %3 %4 %5\n")
                 .arg(what, -58)
                 .arg(figure(values.at(values.size() / 2), unit), 9)
                 .arg(figure(values.first(), unit), 9)
                 .arg(figure(values.last(), unit), 9)
                 .arg(values.size(), 6);
    out().flush();
}

void note(const QString &text)
{
    out() << "  " << text << "\n";
    out().flush();
}

// Each distinct text with how often it came.
QString tally(const QStringList &texts)
{
    QStringList seen;
    QStringList parts;
    for (const QString &text : texts) {
        if (seen.contains(text))
            continue;
        seen << text;
        parts << QStringLiteral("%1 (%2 of %3)").arg(text.isEmpty() ? QStringLiteral("nothing") : text)
                     .arg(texts.count(text))
                     .arg(texts.size());
    }
    return parts.join(QStringLiteral("; "));
}

// ----------------------------------------------------------------------
// CUPS: queues, and the relay in front of it.

bool lpadmin(const QByteArray &server, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(
        QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin")});
    if (program.isEmpty())
        return false;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), QString::fromLatin1(server));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool addQueue(const QByteArray &server, const QString &name)
{
    return lpadmin(server, {QStringLiteral("-p") + name, QStringLiteral("-E"), QStringLiteral("-v"),
                            QStringLiteral("file:/dev/null"), QStringLiteral("-P"),
                            QStringLiteral(HALVANE_FIXTURES "/cups-office.ppd")});
}

struct Counts
{
    int connections = 0;
    int ipp = 0;
    int ppds = 0;
    int other = 0;
    QStringList others;
    int requests() const { return ipp + ppds + other; }
};

// cups-relay.py as a child, with its count file.
class Relay
{
public:
    Relay() { countPath = dir.filePath(QStringLiteral("count")); }
    ~Relay() { stop(); }

    // In front of the cupsd on that port, with the given modes; on the
    // given port, or a free one.
    bool start(quint16 cupsPort, const QStringList &modes, quint16 onPort = 0)
    {
        stop();
        process.reset(new QProcess);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral("python3"), QStringList{QStringLiteral(HALVANE_HARNESS "/cups-relay.py"),
                                                              QStringLiteral("--count"), countPath,
                                                              QStringLiteral("--port"), QString::number(onPort)}
                                                      + modes + QStringList{QString::number(cupsPort)});
        if (!process->waitForStarted(10000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (!process->canReadLine() && process->state() == QProcess::Running && clock.elapsed() < 10000)
            process->waitForReadyRead(100);
        port = quint16(process->readLine().trimmed().toUInt());
        return port > 0;
    }
    void stop()
    {
        if (!process)
            return;
        process->kill();
        process->waitForFinished(10000);
        process.reset();
    }
    QByteArray server() const { return "127.0.0.1:" + QByteArray::number(port); }

    // Lines counted so far, and what came after the given number of them.
    int mark() const { return lines().size(); }
    Counts countsSince(int from) const
    {
        Counts counts;
        const QList<QByteArray> all = lines();
        for (int i = from; i < all.size(); ++i) {
            const QByteArray &line = all.at(i);
            if (line == "CONNECT")
                ++counts.connections;
            else if (line.startsWith("POST "))
                ++counts.ipp;
            else if (line.startsWith("GET ") && line.endsWith(".ppd"))
                ++counts.ppds;
            else if (!line.isEmpty()) {
                ++counts.other;
                if (!counts.others.contains(QString::fromUtf8(line)))
                    counts.others << QString::fromUtf8(line);
            }
        }
        return counts;
    }

    quint16 port = 0;

private:
    QList<QByteArray> lines() const
    {
        QFile file(countPath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> all = file.readAll().split('\n');
        if (!all.isEmpty() && all.last().isEmpty())
            all.removeLast();
        return all;
    }

    QTemporaryDir dir;
    QString countPath;
    std::unique_ptr<QProcess> process;
};

// ----------------------------------------------------------------------
// The panel, driven and timed.

// When the first message box showed since this was made.
class BoxClock : public QObject
{
public:
    BoxClock()
    {
        clock.start();
        qApp->installEventFilter(this);
    }
    ~BoxClock() override { qApp->removeEventFilter(this); }
    qint64 firstBoxMs = capped;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (firstBoxMs == capped && event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched))
            firstBoxMs = clock.elapsed();
        return false;
    }

private:
    QElapsedTimer clock;
};

struct Outcome
{
    qint64 callMs = capped;  // the call itself
    qint64 doneMs = capped;  // until its end showed: a box, or done() true
    qint64 heldMs = capped;  // the longest the event loop stood still meanwhile
    int browses = 0;
    QStringList boxes;
};

// Runs act and waits, within the cap, until done() or a message box says
// how it ended.
Outcome timed(BoxRecorder &recorder, int capMs, const std::function<void()> &act,
              const std::function<bool()> &done = [] { return true; })
{
    Outcome outcome;
    const int boxesBefore = recorder.boxes.size();
    const int browsesBefore = browseCount();
    BoxClock boxClock;
    TickWatch ticks;
    QElapsedTimer clock;
    clock.start();
    act();
    outcome.callMs = clock.elapsed();
    bool ended = false;
    while (true) {
        ended = done() || boxClock.firstBoxMs != capped || recorder.boxes.size() > boxesBefore;
        if (ended || clock.elapsed() >= capMs)
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (boxClock.firstBoxMs != capped)
        outcome.doneMs = boxClock.firstBoxMs;
    else if (ended)
        outcome.doneMs = clock.elapsed();
    // Let the recorder take a box that just showed.
    if (boxClock.firstBoxMs != capped)
        spin(60);
    outcome.heldMs = ticks.longestGapMs();
    outcome.browses = browseCount() - browsesBefore;
    outcome.boxes = recorder.boxes.mid(boxesBefore);
    return outcome;
}

Outcome timedApply(ZelDialog &dialog, BoxRecorder &recorder, int capMs)
{
    return timed(recorder, capMs, [&dialog]() { dialog.slotButtonApply(); }, [] { return false; });
}

Outcome timedPick(ZelDialog &dialog, BoxRecorder &recorder, const QString &queue, int capMs)
{
    return timed(recorder, capMs, [&dialog, &queue]() { paneldriver::clickPrinter(dialog, queue); },
                 [&dialog, &queue]() { return paneldriver::pickedPrinter(dialog) == paneldriver::pickedShowing(queue); });
}

Outcome timedChange(ZelDialog &dialog, BoxRecorder &recorder, const QString &choice, int capMs)
{
    return timed(recorder, capMs, [&dialog, &choice]() {
        paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"), choice);
    });
}

Outcome timedCheck(ZelDialog &dialog, BoxRecorder &recorder, int capMs)
{
    return timed(recorder, capMs, [&dialog]() { dialog.checkInstalledPrinters(); });
}

// Until the table lists queues, within the cap; false when it does not.
bool waitListed(ZelDialog &dialog, int capMs)
{
    QElapsedTimer clock;
    clock.start();
    while (paneldriver::listedPrinters(dialog).isEmpty()) {
        if (clock.elapsed() >= capMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

QString boxText(const QStringList &boxes)
{
    QString text = boxes.isEmpty() ? QString() : boxes.join(QStringLiteral(" + "));
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// ----------------------------------------------------------------------
// Children: a start, or one action after the relay changed, each in a
// process of its own, so a stalled one can be cut short at the cap.
// A child says READY when the parent may change the relay, waits for a
// line on its input, then does what it measures; its figures are
// "RESULT key value" lines.

void result(const QString &key, const QString &value)
{
    out() << "RESULT " << key << ' ' << QString(value).replace(QLatin1Char('\n'), QLatin1Char(' ')) << "\n";
    out().flush();
}

void result(const QString &key, qint64 value)
{
    result(key, QString::number(value));
}

int childMain(const QString &mode, const QString &queue, int capMs)
{
    BenchUser user;
    if (!user.make(out()))
        return 1;
    BoxRecorder recorder;

    if (mode == QLatin1String("window")) {
        const int browsesBefore = browseCount();
        TickWatch ticks;
        QElapsedTimer clock;
        clock.start();
        ZelDialog dialog;
        dialog.show();
        QCoreApplication::processEvents();
        const qint64 windowMs = clock.elapsed();
        const bool listed = waitListed(dialog, int(qMax<qint64>(0, capMs - clock.elapsed())));
        result(QStringLiteral("window_ms"), windowMs);
        result(QStringLiteral("listed_ms"), listed ? clock.elapsed() : capped);
        result(QStringLiteral("held_ms"), ticks.longestGapMs());
        result(QStringLiteral("queues"), paneldriver::listedPrinters(dialog).size());
        result(QStringLiteral("browses"), browseCount() - browsesBefore);
        spin(60);
        result(QStringLiteral("boxes"), boxText(recorder.boxes));
        return 0;
    }

    ZelDialog dialog;
    dialog.show();
    if (!waitListed(dialog, capMs) || !paneldriver::listedPrinters(dialog).contains(queue)) {
        result(QStringLiteral("error"), QStringLiteral("the private cupsd lists no ") + queue);
        return 1;
    }
    if (mode == QLatin1String("apply")) {
        // Picked, with its settings applied once: the Apply measured is one after the first.
        const Outcome pick = timedPick(dialog, recorder, queue, capMs);
        const Outcome first = timedApply(dialog, recorder, capMs);
        if (pick.doneMs == capped || first.doneMs == capped) {
            result(QStringLiteral("error"), QStringLiteral("the pick and the first Apply did not end: ")
                                                + boxText(pick.boxes + first.boxes));
            return 1;
        }
        spin(settleMs);
    }
    out() << "READY\n";
    out().flush();
    QTextStream(stdin).readLine();

    const Outcome outcome = mode == QLatin1String("apply") ? timedApply(dialog, recorder, capMs)
                                                            : timedPick(dialog, recorder, queue, capMs);
    result(QStringLiteral("call_ms"), outcome.callMs);
    result(QStringLiteral("done_ms"), outcome.doneMs);
    result(QStringLiteral("held_ms"), outcome.heldMs);
    result(QStringLiteral("boxes"), boxText(outcome.boxes));
    result(QStringLiteral("picked"), paneldriver::pickedPrinter(dialog));
    return 0;
}

struct ChildResult
{
    bool over = false;  // cut short at the cap
    QHash<QString, QString> values;
    qint64 value(const QString &key) const { return over ? capped : values.value(key, QStringLiteral("-1")).toLongLong(); }
    QString text(const QString &key) const { return over ? QStringLiteral("> cap") : values.value(key); }
};

// A child's user folder, left behind when it was cut short.
void removeChildFolders(qint64 pid)
{
    QDir root(PanelUsers::sharedRoot());
    const QStringList left = root.entryList({QStringLiteral("halvane-bench-%1-*").arg(pid)}, QDir::Dirs);
    for (const QString &name : left)
        QDir(root.filePath(name)).removeRecursively();
}

// atReady runs when the child says READY (the relay changed there); the cap
// counts from the child's start, and again from READY on.
ChildResult runChild(const QStringList &arguments, int capMs, const std::function<bool()> &atReady = nullptr)
{
    ChildResult child;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(),
                  QStringList{QStringLiteral("--child")} + arguments
                      + QStringList{QStringLiteral("--cap"), QString::number(capMs / 1000)});
    if (!process.waitForStarted(30000)) {
        child.values.insert(QStringLiteral("error"), QStringLiteral("the child did not start"));
        return child;
    }
    // The child's own waits end at the cap: a little more for its start.
    const int limitMs = capMs + 15000;
    QElapsedTimer clock;
    clock.start();
    bool failed = false;
    const auto take = [&](const QString &line) {
        if (line == QLatin1String("READY")) {
            if (atReady && !atReady()) {
                child.values.insert(QStringLiteral("error"), QStringLiteral("the relay could not be changed"));
                failed = true;
                return;
            }
            process.write("go\n");
            clock.restart();
        } else if (line.startsWith(QLatin1String("RESULT "))) {
            const int space = line.indexOf(QLatin1Char(' '), 7);
            child.values.insert(line.mid(7, space < 0 ? -1 : space - 7), space < 0 ? QString() : line.mid(space + 1));
        } else if (!line.isEmpty()) {
            note(QStringLiteral("(child) ") + line);
        }
    };
    while (!failed) {
        while (process.canReadLine() && !failed)
            take(QString::fromUtf8(process.readLine()).trimmed());
        if (failed || process.state() == QProcess::NotRunning)
            break;
        if (clock.elapsed() > limitMs) {
            child.over = true;
            break;
        }
        process.waitForReadyRead(100);
    }
    if (process.state() != QProcess::NotRunning) {
        const qint64 pid = process.processId();
        process.kill();
        process.waitForFinished(10000);
        removeChildFolders(pid);
    } else if (!failed) {
        for (const QByteArray &line : process.readAll().split('\n'))
            take(QString::fromUtf8(line).trimmed());
    }
    if (child.values.contains(QStringLiteral("error")))
        note(QStringLiteral("child failed: ") + child.values.value(QStringLiteral("error")));
    return child;
}

// Cold starts, each in a process of its own.
void windowRows(const Settings &settings, const QString &where, int rounds)
{
    QVector<qint64> window, listed, held, browses;
    QStringList boxes, queues;
    for (int i = 0; i < rounds; ++i) {
        const ChildResult child = runChild({QStringLiteral("window")}, settings.capMs());
        window << child.value(QStringLiteral("window_ms"));
        listed << child.value(QStringLiteral("listed_ms"));
        held << child.value(QStringLiteral("held_ms"));
        if (!child.over)
            browses << child.value(QStringLiteral("browses"));
        boxes << child.text(QStringLiteral("boxes"));
        queues << child.text(QStringLiteral("queues"));
    }
    row(QStringLiteral("start%1: a usable window").arg(where), window);
    row(QStringLiteral("start%1: the queues listed").arg(where), listed);
    row(QStringLiteral("start%1: the longest the window stood still").arg(where), held);
    row(QStringLiteral("start%1: browses libcups began").arg(where), browses, QString());
    note(QStringLiteral("queues listed at a start: ") + tally(queues));
    note(QStringLiteral("boxes at a start: ") + tally(boxes));
}

// ----------------------------------------------------------------------
// The cases.

bool startCups(OwnCups &cups, const QStringList &queues)
{
    if (cups.start(queues))
        return true;
    out() << "could not start a private cupsd: " << cups.whyNot << "\n";
    return false;
}

int caseA(const Settings &settings)
{
    const QStringList names = {QStringLiteral("Bench_Office_A"), QStringLiteral("Bench_Office_B")};
    OwnCups cups;
    if (!startCups(cups, officeQueues(names)))
        return 1;
    qputenv("CUPS_SERVER", cups.server);
    heading(QStringLiteral("(a) locally, 2 maker queues: what libcups's browsing costs"));
    windowRows(settings, QString(), settings.rounds);

    BoxRecorder recorder;
    ZelDialog dialog;
    dialog.show();
    if (!waitListed(dialog, settings.capMs())) {
        note(QStringLiteral("no queues listed"));
        return 1;
    }
    // Both queues picked once (the first pick writes their settings), and applied once.
    timedPick(dialog, recorder, names.at(1), settings.capMs());
    timedPick(dialog, recorder, names.at(0), settings.capMs());
    timedApply(dialog, recorder, settings.capMs());
    QVector<qint64> change, changeBrowses, pick, pickBrowses, apply, applyBrowses;
    QStringList applied, picked;
    for (int i = 0; i < settings.rounds; ++i) {
        const QString other = names.at((i + 1) % 2);
        const Outcome switched = timedPick(dialog, recorder, other, settings.capMs());
        pick << switched.doneMs;
        pickBrowses << switched.browses;
        picked << (paneldriver::pickedPrinter(dialog) == paneldriver::pickedShowing(other) ? QStringLiteral("picked")
                                                                                          : boxText(switched.boxes));
        const Outcome changed = timedChange(
            dialog, recorder, i % 2 ? QStringLiteral("DuplexTumble") : QStringLiteral("DuplexNoTumble"), settings.capMs());
        change << changed.doneMs;
        changeBrowses << changed.browses;
        const Outcome done = timedApply(dialog, recorder, settings.capMs());
        apply << done.doneMs;
        applyBrowses << done.browses;
        applied << boxText(done.boxes);
    }
    row(QStringLiteral("option change (a Duplex click)"), change);
    row(QStringLiteral("option change: browses libcups began"), changeBrowses, QString());
    row(QStringLiteral("printer switch (a click on the other queue)"), pick);
    row(QStringLiteral("printer switch: browses libcups began"), pickBrowses, QString());
    row(QStringLiteral("Apply (until its box shows)"), apply);
    row(QStringLiteral("Apply: browses libcups began"), applyBrowses, QString());
    note(QStringLiteral("switch: ") + tally(picked));
    note(QStringLiteral("Apply: ") + tally(applied));
    const bool browsed = std::any_of(changeBrowses.cbegin(), changeBrowses.cend(), [](qint64 v) { return v > 0; })
        || std::any_of(pickBrowses.cbegin(), pickBrowses.cend(), [](qint64 v) { return v > 0; })
        || std::any_of(applyBrowses.cbegin(), applyBrowses.cend(), [](qint64 v) { return v > 0; });
    note(QStringLiteral("browses are counted in this process; lpoptions, run by an Apply and a first pick, "
                        "browses in its own"));
    note(QStringLiteral("browseCount() moved during the actions: %1 (the browses wait for an avahi-daemon only "
                        "where one runs: with-avahi.sh)")
             .arg(browsed ? QStringLiteral("yes, libcups browsed") : QStringLiteral("no, libcups did not browse")));
    cups.stop();
    return 0;
}

// Applies after the first, each with what the relay counted.
void applyRows(ZelDialog &dialog, BoxRecorder &recorder, Relay &relay, const Settings &settings, int queues)
{
    QVector<qint64> wall, requests, ipp, ppds, other, connections;
    QStringList applied, others;
    for (int i = 0; i < settings.rounds; ++i) {
        const int mark = relay.mark();
        const Outcome done = timedApply(dialog, recorder, settings.capMs());
        // What lpoptions and a late connection sent.
        spin(300);
        const Counts counts = relay.countsSince(mark);
        wall << done.doneMs;
        requests << counts.requests();
        ipp << counts.ipp;
        ppds << counts.ppds;
        other << counts.other;
        connections << counts.connections;
        applied << boxText(done.boxes);
        for (const QString &kind : counts.others)
            if (!others.contains(kind))
                others << kind;
    }
    const QString at = QStringLiteral("%1 queues: ").arg(queues);
    row(at + QStringLiteral("Apply after the first (until its box)"), wall);
    row(at + QStringLiteral("requests through the relay"), requests, QString());
    row(at + QStringLiteral("  of them IPP (POST)"), ipp, QString());
    row(at + QStringLiteral("  of them PPDs asked (GET .ppd)"), ppds, QString());
    row(at + QStringLiteral("  of them others"), other, QString());
    row(at + QStringLiteral("connections through the relay"), connections, QString());
    note(at + QStringLiteral("the other requests: ")
         + (others.isEmpty() ? QStringLiteral("none") : others.join(QStringLiteral(", "))));
    note(at + QStringLiteral("Apply: ") + tally(applied));
}

int caseB(const Settings &settings)
{
    const int small = 2;
    const int large = 32;
    const QStringList names = queueNames(QStringLiteral("Bench_Relay_"), 1, large, 2);
    OwnCups cups;
    if (!startCups(cups, officeQueues(names.mid(0, small))))
        return 1;
    Relay relay;
    if (!relay.start(cups.port, {QStringLiteral("--hold"), QStringLiteral("0.1")})) {
        out() << "cups-relay.py did not start\n";
        return 1;
    }
    // Before any libcups call: libcups reads it once per thread.
    qputenv("CUPS_SERVER", relay.server());
    heading(QStringLiteral("(b) behind cups-relay.py --hold 0.1 (each answer 0.1 s late)"));

    {
        BoxRecorder recorder;
        ZelDialog dialog;
        dialog.show();
        if (!waitListed(dialog, settings.capMs())) {
            note(QStringLiteral("no queues listed"));
            return 1;
        }
        timedPick(dialog, recorder, names.at(0), settings.capMs());
        timedApply(dialog, recorder, settings.capMs());
        spin(settleMs);
        applyRows(dialog, recorder, relay, settings, small);

        QElapsedTimer setup;
        setup.start();
        for (const QString &name : names.mid(small)) {
            if (!addQueue(cups.server, name)) {
                out() << "lpadmin could not add " << name << "\n";
                return 1;
            }
        }
        note(QStringLiteral("%1 queues added with lpadmin in %2 s")
                 .arg(large - small)
                 .arg(setup.elapsed() / 1000.0, 0, 'f', 1));
        spin(settleMs);
        // The first Apply that sees them fetches their PPDs.
        timedApply(dialog, recorder, settings.capMs());
        spin(settleMs);
        applyRows(dialog, recorder, relay, settings, large);
    }
    windowRows(settings, QStringLiteral(" at %1 queues").arg(large), settings.rounds);
    relay.stop();
    cups.stop();
    return 0;
}

int caseC(const Settings &settings, int queues)
{
    const QStringList names = queueNames(QStringLiteral("Bench_Local_"), 1, queues, 4);
    QElapsedTimer setup;
    setup.start();
    OwnCups cups;
    if (!startCups(cups, officeQueues(names.mid(0, 1))))
        return 1;
    if (queues > 1 && !addQueuesDirectly(cups, names.first(), names.mid(1), out()))
        return 1;
    qputenv("CUPS_SERVER", cups.server);
    heading(QStringLiteral("(c) locally at %1 maker queues").arg(queues));
    note(QStringLiteral("set up in %1 s (printers.conf and PPD copies written, then one start of cupsd)")
             .arg(setup.elapsed() / 1000.0, 0, 'f', 1));
    spin(settleMs);
    windowRows(settings, QString(), settings.rounds);

    BoxRecorder recorder;
    ZelDialog dialog;
    dialog.show();
    if (!waitListed(dialog, settings.capMs())) {
        note(QStringLiteral("no queues listed"));
        return 1;
    }
    const QString queue = names.at(queues / 2);
    const Outcome picked = timedPick(dialog, recorder, queue, settings.capMs());
    row(QStringLiteral("first pick of a queue without settings"), {picked.doneMs});
    note(QStringLiteral("first pick: ") + (picked.doneMs != capped && picked.boxes.isEmpty() ? QStringLiteral("picked")
                                                                                           : boxText(picked.boxes)));
    timedApply(dialog, recorder, settings.capMs());
    QVector<qint64> check, change, apply;
    QStringList applied;
    for (int i = 0; i < settings.rounds; ++i) {
        check << timedCheck(dialog, recorder, settings.capMs()).doneMs;
        change << timedChange(dialog, recorder, i % 2 ? QStringLiteral("DuplexTumble") : QStringLiteral("DuplexNoTumble"),
                              settings.capMs())
                      .doneMs;
        const Outcome done = timedApply(dialog, recorder, settings.capMs());
        apply << done.doneMs;
        applied << boxText(done.boxes);
    }
    row(QStringLiteral("printer check of an option change (checkInstalledPrinters)"), check);
    row(QStringLiteral("option change (a Duplex click)"), change);
    row(QStringLiteral("Apply after the first (until its box)"), apply);
    note(QStringLiteral("Apply: ") + tally(applied));
    cups.stop();
    return 0;
}

// Printer switches between two queues that have their settings, at the
// given number of maker queues, locally or behind the 0.1 s relay: each
// switch's time, and the browses libcups began in the panel and in its
// programs (a library preloaded into them; a browse counts where they could
// reach the system bus, as under with-avahi.sh).
int caseSwitch(const Settings &settings, int queues, bool far)
{
    const QStringList names = queueNames(QStringLiteral("Bench_Switch_"), 1, qMax(2, queues), 4);
    OwnCups cups;
    if (!startCups(cups, officeQueues(names.mid(0, 1))) || !addQueuesDirectly(cups, names.first(), names.mid(1), out()))
        return 1;
    Relay relay;
    if (far && !relay.start(cups.port, {QStringLiteral("--hold"), QStringLiteral("0.1")})) {
        out() << "cups-relay.py did not start\n";
        return 1;
    }
    qputenv("CUPS_SERVER", far ? relay.server() : cups.server);
    ChildBrowses children;
    if (!children.start(false)) {
        out() << "no browse counter for the programs: " << children.whyNot << "\n";
        return 1;
    }
    heading(QStringLiteral("(%1) a printer switch at %2 maker queues%3")
                .arg(far ? QStringLiteral("r") : QStringLiteral("s"))
                .arg(names.size())
                .arg(far ? QStringLiteral(", behind cups-relay.py --hold 0.1") : QStringLiteral(", locally")));
    spin(settleMs);
    BoxRecorder recorder;
    ZelDialog dialog;
    dialog.show();
    if (!waitListed(dialog, settings.capMs())) {
        note(QStringLiteral("no queues listed"));
        return 1;
    }
    const QStringList pair = {names.at(names.size() / 3), names.at(2 * names.size() / 3)};
    // Both picked once: the first pick of a queue writes its settings.
    for (const QString &queue : pair)
        timedPick(dialog, recorder, queue, settings.capMs());
    spin(settleMs);
    QVector<qint64> switched, panelBrowses, childBrowses, requests;
    QStringList picked, browsers;
    for (int i = 0; i < settings.rounds; ++i) {
        const QString queue = pair.at(i % 2);
        const int childMark = children.mark();
        const int relayMark = far ? relay.mark() : 0;
        const Outcome outcome = timedPick(dialog, recorder, queue, settings.capMs());
        switched << outcome.doneMs;
        panelBrowses << outcome.browses;
        const QStringList began = children.browsersSince(childMark);
        childBrowses << began.size();
        browsers << began;
        if (far)
            requests << relay.countsSince(relayMark).requests();
        picked << (paneldriver::pickedPrinter(dialog) == paneldriver::pickedShowing(queue) ? QStringLiteral("picked")
                                                                                          : boxText(outcome.boxes));
    }
    row(QStringLiteral("printer switch (a click on the other queue)"), switched);
    row(QStringLiteral("  browses libcups began in the panel"), panelBrowses, QString());
    row(QStringLiteral("  browses begun in its programs, with a system bus"), childBrowses, QString());
    if (far)
        row(QStringLiteral("  requests through the relay, everyone's"), requests, QString());
    browsers.removeDuplicates();
    note(QStringLiteral("programs that browsed: ") + (browsers.isEmpty() ? QStringLiteral("none") : browsers.join(' ')));
    note(QStringLiteral("switch: ") + tally(picked));
    cups.stop();
    return 0;
}

// One action in a child after the relay on a fixed port took the given modes.
void swappedRows(const Settings &settings, OwnCups &cups, const QStringList &modes, const QString &mode,
                 const QString &queue, const QString &what, int rounds)
{
    QVector<qint64> call, done, held;
    QStringList boxes, picked;
    for (int i = 0; i < rounds; ++i) {
        Relay relay;
        if (!relay.start(cups.port, {})) {
            note(QStringLiteral("cups-relay.py did not start"));
            return;
        }
        qputenv("CUPS_SERVER", relay.server());
        const quint16 port = relay.port;
        const ChildResult child = runChild({mode, queue}, settings.capMs(), [&relay, &cups, &modes, port]() {
            return relay.start(cups.port, modes, port);
        });
        call << child.value(QStringLiteral("call_ms"));
        done << child.value(QStringLiteral("done_ms"));
        held << child.value(QStringLiteral("held_ms"));
        boxes << child.text(QStringLiteral("boxes"));
        picked << child.text(QStringLiteral("picked"));
    }
    row(what + QStringLiteral(": the call"), call);
    const bool pick = mode == QLatin1String("pick");
    row(what + (pick ? QStringLiteral(": until picked or a box") : QStringLiteral(": until its box")), done);
    row(what + QStringLiteral(": longest stand-still"), held);
    note(what + QStringLiteral(", boxes: ") + tally(boxes));
    if (pick)
        note(what + QStringLiteral(", picked after it: ") + tally(picked));
}

int caseD(const Settings &settings)
{
    const QStringList names = {QStringLiteral("Bench_Far_A"), QStringLiteral("Bench_Far_B")};
    OwnCups cups;
    if (!startCups(cups, officeQueues(names)))
        return 1;
    const QStringList stall = {QStringLiteral("--stall-at-ppd")};
    heading(QStringLiteral("(d) behind cups-relay.py --stall-at-ppd (silent once a PPD is asked), capped at %1 s")
                .arg(settings.capSeconds));
    {
        Relay relay;
        if (!relay.start(cups.port, stall)) {
            out() << "cups-relay.py did not start\n";
            return 1;
        }
        qputenv("CUPS_SERVER", relay.server());
        windowRows(settings, QString(), 1);
    }
    swappedRows(settings, cups, stall, QStringLiteral("pick"), names.at(1),
                QStringLiteral("pick, the server stalled"), 1);
    cups.stop();
    return 0;
}

int caseE(const Settings &settings)
{
    const QStringList names = {QStringLiteral("Bench_Far_A"), QStringLiteral("Bench_Far_B")};
    OwnCups cups;
    if (!startCups(cups, officeQueues(names)))
        return 1;
    const QStringList slow = {QStringLiteral("--hold"), QStringLiteral("1.5")};
    const int rounds = qMin(settings.rounds, 3);
    heading(QStringLiteral("(e) behind cups-relay.py --hold 1.5 (each answer 1.5 s late), capped at %1 s")
                .arg(settings.capSeconds));
    swappedRows(settings, cups, slow, QStringLiteral("apply"), names.at(0),
                QStringLiteral("Apply after the first"), rounds);
    swappedRows(settings, cups, slow, QStringLiteral("pick"), names.at(1),
                QStringLiteral("first pick (no settings yet)"), rounds);
    {
        Relay relay;
        if (!relay.start(cups.port, slow)) {
            out() << "cups-relay.py did not start\n";
            return 1;
        }
        qputenv("CUPS_SERVER", relay.server());
        windowRows(settings, QString(), 1);
    }
    cups.stop();
    return 0;
}

// First and later starts, each in a process of its own: a round gives the
// children a cache folder of their own, empty for its first start.
int caseStarts(const Settings &settings, int queues, bool far)
{
    const QStringList names = queueNames(QStringLiteral("Bench_Start_"), 1, queues, 4);
    OwnCups cups;
    if (!startCups(cups, officeQueues(names.mid(0, 1))))
        return 1;
    if (queues > 1 && !addQueuesDirectly(cups, names.first(), names.mid(1), out()))
        return 1;
    Relay relay;
    if (far && !relay.start(cups.port, {QStringLiteral("--hold"), QStringLiteral("0.1")})) {
        out() << "cups-relay.py did not start\n";
        return 1;
    }
    qputenv("CUPS_SERVER", far ? relay.server() : cups.server);
    heading(QStringLiteral("(%1) a first and a later start at %2 maker queues%3")
                .arg(far ? QStringLiteral("f") : QStringLiteral("l"))
                .arg(queues)
                .arg(far ? QStringLiteral(", behind cups-relay.py --hold 0.1") : QStringLiteral(", locally")));
    spin(settleMs);
    QVector<qint64> listed[2], window[2], ppds[2], connections[2];
    QStringList listedQueues[2];
    for (int i = 0; i < settings.rounds; ++i) {
        QTemporaryDir cache;
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        for (int start = 0; start < 2; ++start) {
            const int mark = far ? relay.mark() : 0;
            const ChildResult child = runChild({QStringLiteral("window")}, settings.capMs());
            window[start] << child.value(QStringLiteral("window_ms"));
            listed[start] << child.value(QStringLiteral("listed_ms"));
            listedQueues[start] << child.text(QStringLiteral("queues"));
            if (far) {
                const Counts counts = relay.countsSince(mark);
                ppds[start] << counts.ppds;
                connections[start] << counts.connections;
            }
        }
    }
    qunsetenv("XDG_CACHE_HOME");
    const QStringList which = {QStringLiteral("first start"), QStringLiteral("later start")};
    for (int start = 0; start < 2; ++start) {
        row(which.at(start) + QStringLiteral(": a usable window"), window[start]);
        row(which.at(start) + QStringLiteral(": the queues listed"), listed[start]);
        if (far) {
            row(which.at(start) + QStringLiteral(": PPDs asked (GET .ppd)"), ppds[start], QString());
            row(which.at(start) + QStringLiteral(": connections through the relay"), connections[start], QString());
        }
        note(which.at(start) + QStringLiteral(": queues listed: ") + tally(listedQueues[start]));
    }
    relay.stop();
    cups.stop();
    return 0;
}

// A first pick, then switches back to the queue, each with cupsd's answers
// to that queue's PPD.
int caseSwitchBack(const Settings &settings)
{
    const QStringList names = {QStringLiteral("Bench_Back_A"), QStringLiteral("Bench_Back_B")};
    OwnCups cups;
    if (!startCups(cups, officeQueues(names)))
        return 1;
    // Every request in the access log, with cupsd's status.
    QFile conf(cups.dir + QStringLiteral("/cupsd.conf"));
    if (!cups.stop() || !conf.open(QIODevice::Append) || conf.write("AccessLogLevel all\n") < 0) {
        out() << "could not log every request of the private cupsd\n";
        return 1;
    }
    conf.close();
    if (!cups.restart()) {
        out() << "the private cupsd did not start again\n";
        return 1;
    }
    qputenv("CUPS_SERVER", cups.server);
    heading(QStringLiteral("(k) a first pick and switches back: cupsd's answers to the queue's PPD"));
    const QString logPath = cups.dir + QStringLiteral("/log/access_log");
    const auto logLines = [&logPath]() {
        QFile log(logPath);
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))
                                             : QStringList();
    };
    // "200 200 304" and the like: the answers to the queue's PPD since mark.
    const auto answers = [&logLines](const QString &queue, int mark) {
        const QString request = QStringLiteral("\"GET /printers/%1.ppd HTTP/1.1\" ").arg(queue);
        QStringList statuses;
        for (const QString &line : logLines().mid(mark)) {
            const int at = line.indexOf(request);
            if (at >= 0)
                statuses << line.mid(at + request.size(), 3);
        }
        return statuses.isEmpty() ? QStringLiteral("none") : statuses.join(QLatin1Char(' '));
    };
    spin(settleMs);
    BoxRecorder recorder;
    ZelDialog dialog;
    dialog.show();
    if (!waitListed(dialog, settings.capMs())) {
        note(QStringLiteral("no queues listed"));
        return 1;
    }
    int mark = logLines().size();
    const Outcome first = timedPick(dialog, recorder, names.at(0), settings.capMs());
    const QString firstAnswers = answers(names.at(0), mark);
    timedPick(dialog, recorder, names.at(1), settings.capMs());
    QVector<qint64> back;
    QStringList backAnswers;
    for (int i = 0; i < settings.rounds; ++i) {
        mark = logLines().size();
        back << timedPick(dialog, recorder, names.at(0), settings.capMs()).doneMs;
        backAnswers << answers(names.at(0), mark);
        timedPick(dialog, recorder, names.at(1), settings.capMs());
    }
    row(QStringLiteral("first pick of a queue without settings"), {first.doneMs});
    note(QStringLiteral("first pick, cupsd's answers to its PPD: ") + firstAnswers);
    row(QStringLiteral("switch back to it"), back);
    note(QStringLiteral("switch back, cupsd's answers to its PPD: ") + tally(backAnswers));
    cups.stop();
    return 0;
}

int runCase(const QString &name, const Settings &settings)
{
    // The dialog a case drives keeps its settings in a folder of its own.
    BenchUser user;
    if (!user.make(out()))
        return 1;
    const QRegularExpression sized(QStringLiteral("^c(\\d+)$"));
    const QRegularExpressionMatch size = sized.match(name);
    const QRegularExpressionMatch switchSize = QRegularExpression(QStringLiteral("^([sr])(\\d+)$")).match(name);
    if (switchSize.hasMatch())
        return caseSwitch(settings, switchSize.captured(2).toInt(), switchSize.captured(1) == QLatin1String("r"));
    const QRegularExpressionMatch startSize = QRegularExpression(QStringLiteral("^([lf])(\\d+)$")).match(name);
    if (startSize.hasMatch() && startSize.captured(2).toInt() >= 1)
        return caseStarts(settings, startSize.captured(2).toInt(), startSize.captured(1) == QLatin1String("f"));
    if (name == QLatin1String("k"))
        return caseSwitchBack(settings);
    if (name == QLatin1String("a"))
        return caseA(settings);
    if (name == QLatin1String("b"))
        return caseB(settings);
    if (size.hasMatch() && size.captured(1).toInt() >= 1)
        return caseC(settings, size.captured(1).toInt());
    if (name == QLatin1String("d"))
        return caseD(settings);
    if (name == QLatin1String("e"))
        return caseE(settings);
    out() << "no case " << name << "\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(dropPlatformNoise);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    Settings settings;
    QString child;
    QString childQueue;
    QStringList cases;
    bool part = false;
    if (arguments.contains(QStringLiteral("--smoke"))) {
        settings.rounds = 1;
        settings.capSeconds = 5;
    }
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--smoke"))
            continue;
        if (argument == QLatin1String("--rounds") && i + 1 < arguments.size())
            settings.rounds = qMax(1, arguments.at(++i).toInt());
        else if (argument == QLatin1String("--cap") && i + 1 < arguments.size())
            settings.capSeconds = qMax(1, arguments.at(++i).toInt());
        else if (argument == QLatin1String("--child") && i + 1 < arguments.size())
            child = arguments.at(++i);
        else if (argument == QLatin1String("--part"))
            part = true;
        else if (!child.isEmpty() && childQueue.isEmpty())
            childQueue = argument;
        else if (argument == QLatin1String("c"))
            cases << QStringLiteral("c500") << QStringLiteral("c3000");
        else
            cases << argument;
    }
    if (!child.isEmpty())
        return childMain(child, childQueue, settings.capMs());
    if (cases.isEmpty() && arguments.contains(QStringLiteral("--smoke")))
        cases = QStringList{QStringLiteral("a"), QStringLiteral("c20"), QStringLiteral("d"), QStringLiteral("l20"),
                            QStringLiteral("k")};
    if (cases.isEmpty())
        cases = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c500"), QStringLiteral("c3000"),
                            QStringLiteral("d"), QStringLiteral("e")};
    if (geteuid() == 0) {
        out() << "run this as an ordinary user: the panel refuses root\n";
        return 1;
    }
    // A HOME of its own for lpoptions to write in, the children's too.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    if (!part) {
        out() << "bench_offices: " << settings.rounds << " rounds, cap " << settings.capSeconds << " s\n";
        out().flush();
    }
    if (cases.size() == 1)
        return runCase(cases.first(), settings);
    // Each case in a process of its own: libcups reads CUPS_SERVER once,
    // and the panel keeps what it learnt of queues for the whole process.
    int status = 0;
    for (const QString &name : qAsConst(cases)) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--part"), QStringLiteral("--rounds"), QString::number(settings.rounds),
                   QStringLiteral("--cap"), QString::number(settings.capSeconds), name});
        if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
            status = 1;
    }
    return status;
}
