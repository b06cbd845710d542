// What the open panel costs in CPU (the process's own, all its threads, from
// getrusage), each figure from a process of its own on a private cupsd:
//   idle   the window shown and settled, then left alone for --seconds
//          (10): with no queue picked, and with one picked and its Basic
//          page shown; offscreen, and under Xvfb (with-xvfb.sh, a screen
//          of 1920x1080, where the window has its designed size);
//   start  from constructing the window until its table lists the queues,
//          at 2 maker queues and at --queues (500).
// The layout requests the idle window handled are counted beside its CPU.
// Medians over --rounds (3), with the smallest and largest.
// Run by hand as an ordinary user (the panel refuses root):
//   build/tests/bench/bench_idle [--rounds N] [--seconds S] [--queues N]
// --smoke runs the roads once and briefly (a queue picked and 0.3 s idle, a
// start), offscreen, at 2 queues, and only checks that they end well.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

#include "benchqueues.h"
#include "benchuser.h"
#include "boxrecorder.h"
#include "owncups.h"
#include "paneldriver.h"
#include "zeldialog.h"

namespace {

const QString pickedQueue = QStringLiteral("Bench_Idle_A");
constexpr int capMs = 300000;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// CPU time of the process so far, user and system, in milliseconds.
qint64 cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The event loop runs, and waits, for that long: no spinning that would
// cost CPU itself.
void rest(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until done() or the cap; false at the cap.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > capMs)
            return false;
        rest(20);
    }
    return true;
}

class LayoutCounter : public QObject
{
public:
    LayoutCounter() { qApp->installEventFilter(this); }
    ~LayoutCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};

void result(const QString &key, const QString &value)
{
    out() << "RESULT " << key << ' ' << value << "\n";
    out().flush();
}

// ----------------------------------------------------------------------
// A child: one window, one figure.

int childMain(const QString &mode, const QString &queue, int idleMs, int settleMs)
{
    BenchUser user;
    if (!user.make(out()))
        return 1;
    // Closes a box that would hold the child; its probe, a timer, goes
    // before the rest is measured.
    auto recorder = std::make_unique<BoxRecorder>();
    const qint64 before = cpuMs();
    ZelDialog dialog;
    dialog.show();
    if (!waitFor([&dialog]() { return !paneldriver::listedPrinters(dialog).isEmpty(); })) {
        result(QStringLiteral("error"), QStringLiteral("no queues listed"));
        return 1;
    }
    result(QStringLiteral("queues"), QString::number(paneldriver::listedPrinters(dialog).size()));
    if (mode == QLatin1String("start")) {
        result(QStringLiteral("cpu_ms"), QString::number(cpuMs() - before));
        return 0;
    }
    if (!queue.isEmpty()) {
        if (!paneldriver::clickPrinter(dialog, queue)
            || !waitFor([&]() { return paneldriver::pickedPrinter(dialog) == paneldriver::pickedShowing(queue); })) {
            result(QStringLiteral("error"), QStringLiteral("could not pick ") + queue);
            return 1;
        }
        // The Basic page.
        dialog.tabWidget->setCurrentIndex(1);
    }
    rest(settleMs);
    const QStringList boxes = recorder->boxes;
    recorder.reset();
    LayoutCounter layouts;
    const qint64 idleFrom = cpuMs();
    rest(idleMs);
    result(QStringLiteral("cpu_ms"), QString::number(cpuMs() - idleFrom));
    result(QStringLiteral("layout_requests"), QString::number(layouts.count));
    if (!boxes.isEmpty() || QApplication::activeModalWidget()) {
        result(QStringLiteral("error"), QStringLiteral("a box showed: ") + boxes.join(QStringLiteral(" + ")));
        return 1;
    }
    return 0;
}

// ----------------------------------------------------------------------
// The parent: children, and the table of their figures.

struct Settings
{
    int rounds = 3;
    int idleMs = 10000;
    int queues = 500;
    int settleMs = 1000;
    bool smoke = false;
};

// A child on that platform; its RESULT lines, or an "error" one.
QHash<QString, QString> runChild(const QStringList &arguments, bool underX)
{
    QHash<QString, QString> values;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString program = QCoreApplication::applicationFilePath();
    QStringList line = QStringList{QStringLiteral("--child")} + arguments;
    if (underX) {
        line = QStringList{QStringLiteral(HALVANE_HARNESS "/with-xvfb.sh"), QStringLiteral("1920x1080"),
                           QStringLiteral("--"), program} + line;
        program = QStringLiteral("bash");
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    process.setProcessEnvironment(environment);
    process.start(program, line);
    if (!process.waitForFinished(capMs + 30000)) {
        process.kill();
        process.waitForFinished();
        values.insert(QStringLiteral("error"), QStringLiteral("the child did not end"));
        return values;
    }
    for (const QByteArray &raw : process.readAllStandardOutput().split('\n')) {
        const QString text = QString::fromUtf8(raw).trimmed();
        if (!text.startsWith(QLatin1String("RESULT "))) {
            if (!text.isEmpty())
                out() << "  (child) " << text << "\n";
            continue;
        }
        const int space = text.indexOf(QLatin1Char(' '), 7);
        values.insert(text.mid(7, space - 7), space < 0 ? QString() : text.mid(space + 1));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        values.insert(QStringLiteral("error"), values.value(QStringLiteral("error"), QStringLiteral("the child failed")));
    return values;
}

void row(const QString &what, QVector<qint64> values, const QString &unit)
{
    std::sort(values.begin(), values.end());
    out() << QStringLiteral("  %1 %2 %3 %4\n")
                 .arg(what, -56)
                 .arg(QString::number(values.at(values.size() / 2)) + unit, 10)
                 .arg(QString::number(values.first()) + unit, 10)
                 .arg(QString::number(values.last()) + unit, 10);
    out().flush();
}

// Rounds of one child; false, said, when one failed.
bool measure(const Settings &settings, const QString &what, const QStringList &arguments, bool underX,
             int wantedQueues)
{
    QVector<qint64> cpu;
    QVector<qint64> layouts;
    for (int round = 0; round < settings.rounds; ++round) {
        const QHash<QString, QString> values = runChild(arguments, underX);
        if (values.contains(QStringLiteral("error"))) {
            out() << "  " << what << ": " << values.value(QStringLiteral("error")) << "\n";
            return false;
        }
        if (values.value(QStringLiteral("queues")).toInt() != wantedQueues) {
            out() << "  " << what << ": " << values.value(QStringLiteral("queues")) << " queues listed, not "
                  << wantedQueues << "\n";
            return false;
        }
        cpu << values.value(QStringLiteral("cpu_ms")).toLongLong();
        if (values.contains(QStringLiteral("layout_requests")))
            layouts << values.value(QStringLiteral("layout_requests")).toLongLong();
    }
    row(what + QStringLiteral(": CPU"), cpu, QStringLiteral(" ms"));
    if (!layouts.isEmpty())
        row(what + QStringLiteral(": layout requests"), layouts, QString());
    return true;
}

int run(const Settings &settings)
{
    OwnCups cups;
    if (!cups.start(officeQueues(QStringList{pickedQueue, QStringLiteral("Bench_Idle_B")}))) {
        out() << "could not start a private cupsd: " << cups.whyNot << "\n";
        return 1;
    }
    qputenv("CUPS_SERVER", cups.server);
    out() << QStringLiteral("  %1 %2 %3 %4\n").arg(QStringLiteral("what"), -56).arg(QStringLiteral("median"), 10)
                 .arg(QStringLiteral("min"), 10).arg(QStringLiteral("max"), 10);
    const QStringList idleArguments{QStringLiteral("idle"), QStringLiteral("--idle-ms"),
                                    QString::number(settings.idleMs), QStringLiteral("--settle"),
                                    QString::number(settings.settleMs)};
    bool fine = true;
    QList<bool> platforms{false};
    const bool xvfb = !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();
    if (!settings.smoke) {
        if (xvfb)
            platforms << true;
        else
            out() << "  no Xvfb (package xvfb): offscreen only\n";
    }
    for (const bool underX : qAsConst(platforms)) {
        const QString where = underX ? QStringLiteral("under Xvfb") : QStringLiteral("offscreen");
        const QString span = QStringLiteral("%1 s idle, %2").arg(settings.idleMs / 1000.0).arg(where);
        // The smoke run goes the longer road only.
        if (!settings.smoke)
            fine = measure(settings, span + QStringLiteral(", nothing picked"), idleArguments, underX, 2) && fine;
        fine = measure(settings, span + QStringLiteral(", a queue picked"),
                       idleArguments + QStringList{QStringLiteral("--queue"), pickedQueue}, underX, 2)
            && fine;
    }
    fine = measure(settings, QStringLiteral("start at 2 queues, offscreen"), {QStringLiteral("start")}, false, 2)
        && fine;
    if (!settings.smoke) {
        QElapsedTimer setup;
        setup.start();
        const QStringList more = queueNames(QStringLiteral("Bench_Many_"), 3, settings.queues, 4);
        if (!addQueuesDirectly(cups, pickedQueue, more, out())) {
            cups.stop();
            return 1;
        }
        out() << QStringLiteral("  %1 queues set up in %2 s\n").arg(settings.queues).arg(setup.elapsed() / 1000.0, 0, 'f', 1);
        fine = measure(settings, QStringLiteral("start at %1 queues, offscreen").arg(settings.queues),
                       {QStringLiteral("start")}, false, settings.queues)
            && fine;
        if (xvfb)
            fine = measure(settings, QStringLiteral("start at %1 queues, under Xvfb").arg(settings.queues),
                           {QStringLiteral("start")}, true, settings.queues)
                && fine;
    }
    cups.stop();
    return fine ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(dropPlatformNoise);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    Settings settings;
    QString child;
    QString queue;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const bool valued = i + 1 < arguments.size();
        if (argument == QLatin1String("--rounds") && valued)
            settings.rounds = qMax(1, arguments.at(++i).toInt());
        else if (argument == QLatin1String("--seconds") && valued)
            settings.idleMs = qMax(1, arguments.at(++i).toInt()) * 1000;
        else if (argument == QLatin1String("--idle-ms") && valued)
            settings.idleMs = qMax(1, arguments.at(++i).toInt());
        else if (argument == QLatin1String("--queues") && valued)
            settings.queues = qMax(3, arguments.at(++i).toInt());
        else if (argument == QLatin1String("--settle") && valued)
            settings.settleMs = qMax(0, arguments.at(++i).toInt());
        else if (argument == QLatin1String("--child") && valued)
            child = arguments.at(++i);
        else if (argument == QLatin1String("--queue") && valued)
            queue = arguments.at(++i);
        else if (argument == QLatin1String("--smoke"))
            settings.smoke = true;
        else {
            out() << "usage: bench_idle [--rounds N] [--seconds S] [--queues N] [--smoke]\n";
            return 2;
        }
    }
    if (!child.isEmpty())
        return childMain(child, queue, settings.idleMs, settings.settleMs);
    if (geteuid() == 0) {
        out() << "run this as an ordinary user: the panel refuses root\n";
        return 1;
    }
    if (settings.smoke) {
        settings.rounds = 1;
        settings.idleMs = 300;
        settings.settleMs = 100;
    }
    // A HOME of its own for lpoptions to write in, the children's too.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    out() << "bench_idle: " << (settings.smoke ? QStringLiteral("smoke run") : QStringLiteral("%1 rounds").arg(settings.rounds))
          << "\n";
    out().flush();
    const int status = run(settings);
    if (settings.smoke)
        out() << (status == 0 ? "bench_idle --smoke: ended well\n" : "bench_idle --smoke: FAILED\n");
    return status;
}
