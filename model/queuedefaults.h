#pragma once

#include <QHash>
#include <QString>

#include <cups/cups.h>

class CupsAction;

// A queue's options as a job would get them, read from CUPS when this is
// made, in the given action: the server's, with the lpoptions files (the
// system's, then the user's) applied, as libcups reads one destination.
// Nothing browses the network.
class QueueDefaults
{
public:
    QueueDefaults(CupsAction &action, const QString &queue);
    ~QueueDefaults();
    QueueDefaults(const QueueDefaults &) = delete;
    QueueDefaults &operator=(const QueueDefaults &) = delete;

    // Reading an lpoptions file stops past this, and nothing is known then:
    // real ones hold a line per queue and instance the user set options for.
    static constexpr qint64 lpoptionsFileCap = qint64(16) << 20;

    // False when CUPS gave no answer, or a listing still shows the queue
    // whose options could not be read, or an lpoptions file was past its
    // cap: nothing is known of them then.
    bool answered() const { return m_answered; }
    // CUPS answered and knows the queue.
    bool found() const { return m_found; }
    // Every option of the text, parsed as lpoptions parses the text of a
    // "-o", holds its value; values compare as lpoptions compares them with
    // the server's (case ignored), so one it left out as the server's own
    // holds too.
    bool hold(const QString &optionText) const;
    // Every option by name; for tests that compare it with libcups's own
    // reading.
    QHash<QString, QString> options() const;

private:
    bool m_answered = false;
    bool m_found = false;
    int m_count = 0;
    cups_option_t *m_options = nullptr;
};
