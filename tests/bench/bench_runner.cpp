// What waiting on outside programs costs the thread that waits: its
// wake-ups (voluntary and involuntary context switches) and its CPU while
// ProcessRunner::runAll waits on "sleep 1" alone and on four sleeps of
// different lengths; beside them the whole process's, helper threads
// included. Run by hand: build/tests/bench/bench_runner [--smoke] [rounds]
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QVector>

#include <algorithm>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include "benchargs.h"
#include "processrunner.h"

namespace {

// One snapshot of the counters; measure only uses the difference between the snapshots taken
// before and after a call. The thread fields cover the calling thread alone, while the process
// fields add up every thread, helpers included.
struct Usage
{
    qint64 threadSwitches = 0;
    qint64 threadCpuNs = 0;
    qint64 processSwitches = 0;
    qint64 processCpuNs = 0;
};

// The cast to qint64 comes before the multiplication, so the product stays in 64 bits: 2 s and 500
// ns give 2000000500.
qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Microseconds are scaled up: 1 s and 250 µs give 1000250000 ns.
qint64 nanoseconds(const timeval &t)
{
    return qint64(t.tv_sec) * 1000000000 + qint64(t.tv_usec) * 1000;
}

// The calling thread's context switches, from its own status file.
qint64 threadSwitches()
{
    // The thread id from gettid selects this thread's own status file rather than the whole
    // process's; the result is -1 when the file cannot be opened.
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(long(syscall(SYS_gettid))));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    qint64 switches = 0;
    // Voluntary and involuntary switches are added together: "voluntary_ctxt_switches: 12" and
    // "nonvoluntary_ctxt_switches: 3" give 15.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
            switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return switches;
}

Usage usageNow()
{
    Usage usage;
    timespec cpu;
    // CPU time of the calling thread only, so time spent by helper threads does not show here.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    usage.threadCpuNs = nanoseconds(cpu);
    usage.threadSwitches = threadSwitches();
    rusage self;
    // RUSAGE_SELF adds up all threads of the process; user and system time are summed, as are both
    // kinds of switch.
    getrusage(RUSAGE_SELF, &self);
    usage.processCpuNs = nanoseconds(self.ru_utime) + nanoseconds(self.ru_stime);
    usage.processSwitches = self.ru_nvcsw + self.ru_nivcsw;
    return usage;
}

// Takes its argument by value and sorts that copy. With an even count it averages the middle pair:
// {4, 1, 3, 2} sorts to 1, 2, 3, 4 and gives 2.5.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Medians over the rounds of one runAll call's cost.
void measure(QTextStream &out, const QString &label, const QList<QStringList> &argumentLists, int rounds)
{
    QVector<double> threadSwitches, threadCpuMs, processSwitches, processCpuMs;
    for (int round = 0; round < rounds; ++round) {
        // The snapshots wrap only the runAll call, so the cost of starting and waiting on the
        // sleeps is all that gets measured.
        const Usage before = usageNow();
        const QList<ProcessResult> results = ProcessRunner::runAll(QStringLiteral("sleep"), argumentLists);
        const Usage after = usageNow();
        for (const ProcessResult &result : results) {
            // One failed sleep ends this label without any figures; the next measure still runs.
            if (!result.succeeded()) {
                out << label << ": a sleep did not end well\n";
                return;
            }
        }
        threadSwitches.append(after.threadSwitches - before.threadSwitches);
        threadCpuMs.append((after.threadCpuNs - before.threadCpuNs) / 1e6);
        processSwitches.append(after.processSwitches - before.processSwitches);
        processCpuMs.append((after.processCpuNs - before.processCpuNs) / 1e6);
    }
    // The label is left-aligned in 36 columns so the rows line up; switch counts have no decimals
    // and milliseconds have two.
    out << QString("%1: calling thread %2 wake-ups, %3 ms CPU; whole process %4 wake-ups, %5 ms CPU\n")
               .arg(label, -36)
               .arg(median(threadSwitches), 0, 'f', 0)
               .arg(median(threadCpuMs), 0, 'f', 2)
               .arg(median(processSwitches), 0, 'f', 0)
               .arg(median(processCpuMs), 0, 'f', 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The first plain argument gives the number of rounds, otherwise 5, or 1 with --smoke; the
    // minimum of 1 keeps median from getting an empty list.
    const int rounds = BenchArguments(argc, argv).number(0, 5, 1);
    QTextStream out(stdout);
    out << "median of " << rounds << " rounds\n";
    measure(out, "sleep 1 alone", {{"1"}}, rounds);
    // Four sleeps of different lengths at once, next to a single one, show how the waiting
    // thread's wake-ups grow with each child that ends.
    measure(out, "sleep 0.3, 0.6, 0.9 and 1.2 at once", {{"0.3"}, {"0.6"}, {"0.9"}, {"1.2"}}, rounds);
    // Returns 0 even when a sleep failed; the failure shows only in the printed line.
    return 0;
}
