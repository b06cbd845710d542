// The thread CPU of splitting lpstat's answer for many queues by queue
// (lpstatOutputByQueue), at 3,000 and 30,000 names, on an answer written
// as lpstat writes it: every tenth queue paused with a state message.
// Run by hand: build/tests/bench/bench_split [--smoke] [rounds]
#include <QCoreApplication>
#include <QTextStream>
#include <QVector>

#include <algorithm>

#include <time.h>

#include "benchargs.h"
#include "lpstatanswer.h"

namespace {

qint64 threadCpuNs()
{
    timespec cpu;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return qint64(cpu.tv_sec) * 1000000000 + cpu.tv_nsec;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

void measure(QTextStream &out, int count, int rounds)
{
    QStringList names;
    QByteArray answer;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Office_Floor%1_Queue").arg(i, 5, 10, QLatin1Char('0'));
        names << name;
        if (i % 10 == 3)
            answer += "printer " + name.toUtf8() + " disabled since Sat 12 Dec 2026 02:09:06 PM UTC -\n\tPaused\n";
        else
            answer += "printer " + name.toUtf8() + " is idle.  enabled since Sat 12 Dec 2026 02:08:58 PM UTC\n";
    }
    QVector<double> cpuMs;
    for (int round = 0; round < rounds; ++round) {
        const qint64 before = threadCpuNs();
        const QList<QByteArray> parts = lpstatOutputByQueue(answer, names);
        cpuMs.append((threadCpuNs() - before) / 1e6);
        if (parts.size() != count || parts.contains(QByteArray())) {
            out << count << " names: the answer did not split\n";
            return;
        }
    }
    out << QString("%1 names: %2 ms thread CPU\n").arg(count, 6).arg(median(cpuMs), 0, 'f', 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = BenchArguments(argc, argv).number(0, 15, 1);
    QTextStream out(stdout);
    out << "median of " << rounds << " rounds\n";
    measure(out, 3000, rounds);
    measure(out, 30000, rounds);
    return 0;
}
