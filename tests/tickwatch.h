#pragma once

// How long the event loop of this thread went without running a 20 ms timer:
// the longest time the window stood still since this was made.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class TickWatch : public QObject
{
public:
    TickWatch()
    {
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, [this]() {
            const qint64 now = clock.elapsed();
            longest = qMax(longest, now - last);
            last = now;
        });
        clock.start();
        timer.start();
    }
    // The gap still open counts too.
    qint64 longestGapMs() const { return qMax(longest, clock.elapsed() - last); }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
};
