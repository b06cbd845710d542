#pragma once

// Waits for something while watching this process's resident memory, so a
// test of a reply that would grow without end fails once the growth passes a
// ceiling instead of running the machine out of memory.

#include <QFile>
#include <QList>
#include <QtTest>

#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace memorywatch {

// The resident set size of this process in bytes, -1 when /proc does not
// tell.
inline qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    bool ok = false;
    const qint64 pages = fields.size() > 1 ? fields.at(1).toLongLong(&ok) : 0;
    return ok ? pages * sysconf(_SC_PAGESIZE) : -1;
}

// The most this process has held resident (VmHWM) in bytes, -1 when /proc
// does not tell: a peak between two looks at residentBytes() counts too.
inline qint64 peakBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            bool ok = false;
            const qint64 kilobytes = line.mid(6).trimmed().split(' ').value(0).toLongLong(&ok);
            return ok ? kilobytes * 1024 : -1;
        }
    }
    return -1;
}

// Brings the peak down to what is resident now, so that peakBytes() tells
// the peak of what comes after.
inline bool resetPeak()
{
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    const bool done = fd >= 0 && ::write(fd, "5", 1) == 1;
    if (fd >= 0)
        ::close(fd);
    return done;
}

// Spins the event loop until done() or timeoutMs, and gives up early once
// the resident memory has grown by more than ceiling bytes since the call
// (or since the size given as since). Answers whether done() came true;
// growth gets the largest growth seen.
inline bool waitFor(const std::function<bool()> &done, qint64 ceiling, int timeoutMs, qint64 *growth,
                    qint64 since = -1)
{
    const qint64 start = since >= 0 ? since : residentBytes();
    *growth = 0;
    return QTest::qWaitFor([&]() {
        *growth = qMax(*growth, residentBytes() - start);
        return done() || *growth > ceiling;
    }, timeoutMs) && done();
}
}
