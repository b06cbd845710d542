// What an Apply after the first asks of CUPS: IPP requests, PPDs sent
// (HTTP 200), PPDs answered "not modified" (HTTP 304), connections, and the
// Apply's wall time, as a cupsd of the bench's own logs them at LogLevel
// debug. First with the 16 sample queues, then with more maker queues added
// with lpadmin (64 unless given). Everything counts: the panel's connection,
// those libcups opens for the PPDs, lpstat and lpoptions.
// Run by hand as an ordinary user (the panel refuses root); it starts and
// stops a private cupsd of its own:
//   build/tests/bench/bench_cupsasks [--smoke] [queues to add, default 64] [Applies, default 5]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

#include "benchargs.h"
#include "benchuser.h"
#include "lpadmin.h"
#include "paneldriver.h"
#include "owncups.h"
#include "printertab.h"
#include "processrunner.h"
#include "zeldialog.h"

namespace {

const QString queue = QStringLiteral("Quorvan_Color");
// A PPD changed within this many seconds before its copy may be fetched
// once more: the queues wait that long before they are counted.
constexpr int settleMs = 3000;

void wait(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Asks
{
    int ipp = 0;
    int sent = 0;
    int notModified = 0;
    int connections = 0;
    qint64 wallMs = 0;
};

// What the log holds from the given offset on.
Asks countAsks(const QString &logPath, qint64 from)
{
    Asks asks;
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly) || !log.seek(from))
        return asks;
    static const QRegularExpression ipp(QStringLiteral("\\[Client \\d+\\] \\d\\.\\d [A-Z][A-Za-z-]+ \\d+$"));
    static const QRegularExpression ppdHeader(
        QStringLiteral("cupsdSendHeader: code=(\\d+), type=\"(application/vnd.cups-ppd|\\(null\\))\""));
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        if (ipp.match(text).hasMatch())
            ++asks.ipp;
        else if (text.contains(QLatin1String("] Accepted from ")))
            ++asks.connections;
        const QRegularExpressionMatch header = ppdHeader.match(text);
        if (header.hasMatch() && header.captured(1) == QLatin1String("200")
            && header.captured(2) == QLatin1String("application/vnd.cups-ppd"))
            ++asks.sent;
        else if (header.hasMatch() && header.captured(1) == QLatin1String("304"))
            ++asks.notModified;
    }
    return asks;
}

// Picks the queue, applies once, then applies the given times, each counted.
bool measure(QTextStream &out, const QString &logPath, int applies, int queues)
{
    // Closes each box as soon as it shows; the Apply's time ends with it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, []() {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->close();
    });
    closer.start(1);

    ZelDialog dialog;
    dialog.show();
    if (!paneldriver::choosePrinter(dialog, queue)) {
        out << "the private cupsd lists no " << queue << "\n";
        return false;
    }
    wait(100);
    dialog.slotButtonApply();

    QVector<Asks> rounds;
    for (int i = 0; i < applies; ++i) {
        const qint64 mark = QFileInfo(logPath).size();
        QElapsedTimer clock;
        clock.start();
        dialog.slotButtonApply();
        const qint64 wallMs = clock.elapsed();
        wait(300); // the log written out
        Asks asks = countAsks(logPath, mark);
        asks.wallMs = wallMs;
        rounds << asks;
    }
    auto median = [&rounds](auto field) {
        QVector<qint64> values;
        for (const Asks &asks : qAsConst(rounds))
            values << qint64(field(asks));
        std::sort(values.begin(), values.end());
        return values.at(values.size() / 2);
    };
    out << queues << " queues, median of " << applies << " Applies after the first: "
        << median([](const Asks &a) { return a.ipp; }) << " IPP requests, "
        << median([](const Asks &a) { return a.sent; }) << " PPDs sent, "
        << median([](const Asks &a) { return a.notModified; }) << " answered not modified, "
        << median([](const Asks &a) { return a.connections; }) << " connections, "
        << median([](const Asks &a) { return a.wallMs; }) << " ms\n";
    out.flush();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchArguments arguments(argc, argv);
    const int added = arguments.number(0, 64, 1, 0);
    const int applies = arguments.number(1, 5, 1);
    QTextStream out(stdout);
    BenchUser user;
    if (!user.make(out))
        return 1;
    // A HOME of its own for lpoptions to write in.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));

    OwnCups cups;
    if (!cups.start({})) {
        out << "could not start a private cupsd: " << cups.whyNot << "\n";
        return 1;
    }
    // Every request in the error log.
    const QString confPath = cups.dir + QStringLiteral("/cupsd.conf");
    QFile conf(confPath);
    if (!conf.open(QIODevice::ReadWrite)) {
        out << "cannot change " << confPath << "\n";
        return 1;
    }
    QByteArray text = conf.readAll();
    text.replace("LogLevel warn\n", "LogLevel debug\n");
    conf.resize(0);
    conf.seek(0);
    conf.write(text);
    conf.close();
    if (!cups.restart()) {
        out << "could not start the private cupsd again: " << cups.whyNot << "\n";
        return 1;
    }
    // Before any libcups call: libcups reads it once per thread.
    qputenv("CUPS_SERVER", cups.server);
    const QString logPath = cups.dir + QStringLiteral("/log/error_log");

    int status = 0;
    wait(settleMs);
    if (!measure(out, logPath, applies, 16))
        status = 1;
    for (int i = 1; i <= added && status == 0; ++i) {
        const QString name = QStringLiteral("Bench_Extra_%1").arg(i, 3, 10, QLatin1Char('0'));
        if (!lpadmin::run({QStringLiteral("-p") + name, QStringLiteral("-E"), QStringLiteral("-v"),
                      QStringLiteral("file:/dev/null"), QStringLiteral("-P"),
                      QStringLiteral(HALVANE_FIXTURES "/cups-office.ppd")})) {
            out << "lpadmin could not add " << name << "\n";
            status = 1;
        }
    }
    if (status == 0 && added > 0) {
        wait(settleMs);
        if (!measure(out, logPath, applies, 16 + added))
            status = 1;
    }
    cups.stop();
    return status;
}
