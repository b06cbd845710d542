// How long the window stands still while CUPS takes connections and never
// answers: (a) a start against a silent server on CUPS's port, (b) one
// option change on a picked queue with cupsd stopped by SIGSTOP, (c) an Apply
// with cupsd stopped, and (d) the longest stall of the window while the
// panel, started without an answer, waits for CUPS. Each figure is the time
// the blocking call took ((a) to (c)) or the longest gap between ticks of a
// 20 ms timer ((d)).
// Run by hand as an ordinary user (the panel refuses root); it starts and
// stops a private cupsd of its own:
//   build/tests/bench/bench_cupswait [--smoke] [seconds to watch the wait, default 40]
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextStream>

#include "benchargs.h"
#include "benchuser.h"
#include "paneldriver.h"
#include "boxrecorder.h"
#include "generaltab.h"
#include "owncups.h"
#include "printertab.h"
#include "silentserver.h"
#include "tickwatch.h"
#include "zelbuttongroup.h"
#include "zeldialog.h"

namespace {

const QString queue = QStringLiteral("Bench_Color");

void wait(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int watchMs = BenchArguments(argc, argv).number(0, 40, 1) * 1000;
    QTextStream out(stdout);
    BenchUser user;
    if (!user.make(out))
        return 1;

    OwnCups cups;
    if (!cups.start({queue + QStringLiteral("=cups-color.ppd")})) {
        out << "could not start a private cupsd: " << cups.whyNot << "\n";
        return 1;
    }
    // Before any libcups call: libcups reads it once per thread.
    qputenv("CUPS_SERVER", cups.server);

    int status = 0;
    BoxRecorder boxes;
    {
        // (a) and (d): cupsd gone, a silent server on its port.
        cups.stop();
        SilentServer silent(cups.port);
        QElapsedTimer clock;
        clock.start();
        ZelDialog dialog;
        const qint64 startMs = clock.elapsed();
        dialog.show();
        TickWatch ticks;
        wait(watchMs);
        out << "(a) start against a silent server: the window after " << startMs << " ms\n";
        out << "(d) longest stall while waiting for CUPS, over " << watchMs / 1000 << " s: " << ticks.longestGapMs()
            << " ms\n";
        out.flush();
    }
    if (!cups.restart()) {
        out << "could not start the private cupsd again: " << cups.whyNot << "\n";
        return 1;
    }
    {
        // (b) and (c): a picked queue, then cupsd stopped.
        ZelDialog dialog;
        dialog.show();
        ZelButtonGroup *duplex = dialog.generalTab->duplexGroup;
        if (!duplex || !paneldriver::choosePrinter(dialog, queue)) {
            out << "the private cupsd lists no " << queue << "\n";
            status = 1;
        } else {
            wait(200);
            cups.hold(true);
            QElapsedTimer clock;
            clock.start();
            duplex->button((duplex->checkedIndex() + 1) % duplex->count())->click();
            out << "(b) option change with cupsd stopped: " << clock.elapsed() << " ms\n";
            out.flush();
            clock.restart();
            dialog.slotButtonApply();
            out << "(c) Apply with cupsd stopped: " << clock.elapsed() << " ms (" << boxes.boxes.value(boxes.boxes.size() - 1)
                << ")\n";
            cups.hold(false);
        }
    }
    cups.stop();
    return status;
}
