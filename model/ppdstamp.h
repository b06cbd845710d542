#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// What CUPS is asked with about a queue's PPD fetched before: it answers
// "not modified", without the file, while the PPD has not changed since.
struct PpdStamp
{
    // The time the PPD is asked with: earlier than any later change of the
    // PPD can carry. 0 when there is none: the whole file is asked for.
    time_t since = 0;
    // The room the copy took in the temporary folder. A folder that would
    // not take it again is one that takes no copy, whether CUPS sends the
    // file or not.
    qint64 bytes = 0;
    // What the copy held (a digest): a copy fetched again within the
    // stamp's margin that holds the same is the same description.
    QByteArray digest;

    bool isValid() const { return since > 0; }
};
