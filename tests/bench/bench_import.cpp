// Times importPpd against libcups's own ppdOpenFile, by the thread's CPU
// time: on a large synthetic PPD, then on every PPD of a fixture folder.
// Run by hand: build/tests/bench/bench_import [--smoke] [rounds] [fixture folder]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <ctime>

#include <cups/ppd.h>

#include "benchargs.h"
#include "optionstore.h"
#include "ppdimport.h"
#include "syntheticppd.h"

namespace {

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// CPU time of this thread: other builds on the machine steal wall time, not this.
qint64 threadNs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct Cost
{
    double openNs = 0;   // one ppdOpenFile
    double importNs = 0; // one importPpd on the opened file
    int options = 0;     // what the store holds afterwards
};

// What reading the clock twice costs, taken off every interval: a small
// PPD's import lasts only some microseconds.
double clockNs()
{
    QVector<double> empty;
    for (int i = 0; i < 1000; ++i) {
        const qint64 start = threadNs();
        empty.append(double(threadNs() - start));
    }
    return median(empty);
}

// Medians over samples; a sample opens the file and imports it at once into
// a new store, as the panel does when a queue is selected.
bool measure(const QByteArray &path, int samples, double clock, Cost &cost)
{
    QVector<double> openNs, importNs;
    // The first sample warms libcups's and Qt's caches and is not counted.
    for (int sample = -1; sample < samples; ++sample) {
        OptionStore store;
        const qint64 openStart = threadNs();
        ppd_file_t *ppd = ppdOpenFile(path.constData());
        const qint64 openEnd = threadNs();
        if (!ppd)
            return false;
        const qint64 importStart = threadNs();
        importPpd(ppd, &store);
        const qint64 importEnd = threadNs();
        ppdClose(ppd);
        if (sample >= 0) {
            openNs.append(double(openEnd - openStart) - clock);
            importNs.append(double(importEnd - importStart) - clock);
        }
        cost.options = store.options().size();
    }
    cost.openNs = median(openNs);
    cost.importNs = median(importNs);
    return true;
}

QString ratioText(double importNs, double openNs)
{
    return QString::number(importNs / openNs, 'f', 3);
}

int syntheticFigure(QTextStream &out, int rounds, double clock)
{
    QTemporaryFile file;
    const SyntheticPpdSize size;
    if (!writeSyntheticPpd(file, size)) {
        out << "cannot write the synthetic PPD\n";
        return 1;
    }
    Cost cost;
    if (!measure(QFile::encodeName(file.fileName()), rounds, clock, cost)) {
        out << "libcups could not open the synthetic PPD\n";
        return 1;
    }
    const double ratio = cost.importNs / cost.openNs;
    out << "synthetic PPD: " << size.options << " options, " << size.constraints
        << " UIConstraints, " << size.groupConstraints << " cupsUIConstraints; store holds "
        << cost.options << " options\n";
    out << QString("ppdOpenFile: %1 ms   importPpd: %2 ms   import/open: %3  (median of %4 rounds)\n")
               .arg(cost.openNs / 1e6, 0, 'f', 3).arg(cost.importNs / 1e6, 0, 'f', 3)
               .arg(ratio, 0, 'f', 3).arg(rounds);
    out << (ratio <= 0.5 ? "target met: importPpd costs at most half of ppdOpenFile\n"
                         : "target missed: importPpd costs more than half of ppdOpenFile\n");
    return 0;
}

// One line per PPD of the folder, then the sums: what opening and importing
// each of them once costs, and the same for the sample queues' PPDs alone.
int fixtureTable(QTextStream &out, int samples, double clock, const QString &folder)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.ppd")}, QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        out << "no PPD in " << folder << "\n";
        return 1;
    }
    out << "\nPPDs in " << folder << " (thread CPU, median of " << samples << " samples):\n";
    out << QString("%1 %2 %3 %4\n").arg("PPD", -34).arg("open us", 10).arg("import us", 10).arg("import/open", 12);

    double openAll = 0, importAll = 0, openSample = 0, importSample = 0;
    for (const QString &name : names) {
        Cost cost;
        if (!measure(QFile::encodeName(QDir(folder).filePath(name)), samples, clock, cost)) {
            out << QString("%1 libcups could not open it\n").arg(name, -34);
            return 1;
        }
        out << QString("%1 %2 %3 %4\n")
                   .arg(name, -34)
                   .arg(cost.openNs / 1e3, 10, 'f', 1)
                   .arg(cost.importNs / 1e3, 10, 'f', 1)
                   .arg(ratioText(cost.importNs, cost.openNs), 12);
        openAll += cost.openNs;
        importAll += cost.importNs;
        // The PPDs the sample queues are made from.
        if (name.startsWith(QLatin1String("cups-"))) {
            openSample += cost.openNs;
            importSample += cost.importNs;
        }
    }
    out << QString("%1 %2 %3 %4\n").arg("all of them", -34).arg(openAll / 1e3, 10, 'f', 1)
               .arg(importAll / 1e3, 10, 'f', 1).arg(ratioText(importAll, openAll), 12);
    if (openSample > 0)
        out << QString("%1 %2 %3 %4\n").arg("cups-*.ppd", -34).arg(openSample / 1e3, 10, 'f', 1)
                   .arg(importSample / 1e3, 10, 'f', 1).arg(ratioText(importSample, openSample), 12);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const BenchArguments arguments(argc, argv);
    const int rounds = arguments.number(0, 20, 1);
    const QString folder = arguments.text(1, QStringLiteral(HALVANE_FIXTURES));
    QTextStream out(stdout);

    const double clock = clockNs();
    if (const int status = syntheticFigure(out, rounds, clock))
        return status;
    out.flush();
    // The fixtures are small: more samples for the same steadiness.
    return fixtureTable(out, rounds * 16, clock, folder);
}
