#include "queueppd.h"

#include "cupsaction.h"
#include "cupsdestinations.h"

#include <cups/cups.h>
#include <unistd.h>

#include <climits>

QueuePpd::QueuePpd(const QString &queue)
{
    CupsAction cups;
    if (!cups.answered()) {
        unanswered = true;
        return;
    }
    http_t *http = cups.beginCall();
    if (!http) {
        unanswered = true;
        return;
    }
    char path[PATH_MAX] = "";
    time_t modified = 0;
    if (cupsGetPPD3(http, queue.toUtf8().constData(), &modified, path, sizeof path) != HTTP_STATUS_OK) {
        unanswered = !cups.answered() || CupsDestinations::lastCallUnanswered();
        if (unanswered)
            cups.setUnanswered();
        return;
    }
    file = QByteArray(path);
    ppd = ppdOpenFile(file.constData());
}

QueuePpd::~QueuePpd()
{
    if (ppd)
        ppdClose(ppd);
    if (!file.isEmpty())
        ::unlink(file.constData());
}
