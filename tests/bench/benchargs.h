#pragma once

// The command line of a benchmark that takes plain numbers (rounds, sizes):
// those, and --smoke anywhere among them, a quick run (small inputs, one
// round) that shows the benchmark still works. The suite runs every
// benchmark so (tests/bench/CMakeLists.txt) and looks at how it ended, never
// at its figures.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class BenchArguments
{
public:
    BenchArguments(int argc, char **argv)
    {
        for (int i = 1; i < argc; ++i) {
            const QString argument = QString::fromLocal8Bit(argv[i]);
            if (argument == QLatin1String("--smoke"))
                smoke = true;
            else
                given << argument;
        }
    }

    // The index'th argument as a number, at least minimum; when not given,
    // the usual value, or the quick one for --smoke.
    int number(int index, int usual, int quick, int minimum = 1) const
    {
        if (index < given.size())
            return qMax(minimum, given.at(index).toInt());
        return smoke ? quick : usual;
    }

    QString text(int index, const QString &usual) const { return index < given.size() ? given.at(index) : usual; }

    bool smoke = false;

private:
    QStringList given;
};
