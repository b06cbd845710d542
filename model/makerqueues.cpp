#include "makerqueues.h"

#include "cupsaction.h"
#include "cupsdestinations.h"
#include "queueppd.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstring>

namespace {

// The maker test's answer on a queue, with the config change time and the
// model of the queue it was made for: a PPD replaced within the second of
// the queue's last change shows by its model.
struct MakerAnswer
{
    time_t configChangeTime = 0;
    QString makeAndModel;
    bool maker = false;
};
QMutex makerAnswersLock;
QHash<QString, QHash<QString, MakerAnswer>> makerAnswers;

bool keptMakerAnswer(const QString &server, const CupsDestination &destination, bool *maker)
{
    const QMutexLocker locked(&makerAnswersLock);
    const MakerAnswer answer = makerAnswers.value(server).value(destination.name);
    *maker = answer.maker;
    return answer.configChangeTime > 0 && answer.configChangeTime == destination.configChangeTime
        && answer.makeAndModel == destination.makeAndModel;
}

void keepMakerAnswer(const QString &server, const CupsDestination &destination, bool maker)
{
    const QMutexLocker locked(&makerAnswersLock);
    if (destination.configChangeTime > 0)
        makerAnswers[server].insert(destination.name, {destination.configChangeTime, destination.makeAndModel, maker});
    else
        makerAnswers[server].remove(destination.name);
}

// After a whole listing: the answers of queues CUPS no longer has go.
void keepMakerAnswersOf(const QString &server, const QSet<QString> &queues)
{
    const QMutexLocker locked(&makerAnswersLock);
    QHash<QString, MakerAnswer> &kept = makerAnswers[server];
    for (auto it = kept.begin(); it != kept.end();) {
        if (queues.contains(it.key()))
            ++it;
        else
            it = kept.erase(it);
    }
}

} // namespace

bool MakerQueues::isMakerPpd(ppd_file_t *ppd)
{
    const QByteArray manufacturer(ppd->manufacturer ? ppd->manufacturer : "");
    if (manufacturer != "Quorvan" && manufacturer != "RB_ZENT")
        return false;

    bool makerFilter = false;
    for (int i = 0; i < ppd->num_filters && !makerFilter; ++i) {
        const char *line = ppd->filters[i];
        for (const char *filter : {"zelfilter_F", "zelfilter_ras_F", "zelfilter_pdf_F"}) {
            if (line && std::strstr(line, filter)) {
                makerFilter = true;
                break;
            }
        }
    }
    if (!makerFilter)
        return false;

    ppd_attr_t *deviceId = ppdFindAttr(ppd, "1284DeviceID", nullptr);
    return deviceId && deviceId->value && std::strstr(deviceId->value, "MFG:ZENT");
}

void MakerQueues::forgetAnswers()
{
    const QMutexLocker locked(&makerAnswersLock);
    makerAnswers.clear();
}

QueueListing MakerQueues::list(CupsAction &action)
{
    QueueListing listing;
    const auto ended = [&]() {
        listing.outcome = action.outcome() == CupsOutcome::Refused ? CupsOutcome::Refused : CupsOutcome::NoAnswer;
        listing.refusal = action.refusal();
        return listing;
    };
    const CupsDestinations destinations(action);
    if (!destinations.answered())
        return ended();
    const QString server = action.server().key();
    for (int i = 0; i < destinations.count(); ++i) {
        const CupsDestination &destination = destinations.at(i);
        listing.names.insert(destination.name);
        bool maker = false;
        if (!keptMakerAnswer(server, destination, &maker)) {
            const QueuePpd queuePpd(action, destination.name);
            if (queuePpd.unanswered || queuePpd.refused)
                return ended();
            if (queuePpd.copyFailed) {
                listing.copyFailed = true;
                return ended();
            }
            // Nothing is known of its maker: no verdict kept, and the queue
            // not shown until there is one.
            if (queuePpd.notPpd)
                continue;
            maker = queuePpd.ppd && isMakerPpd(queuePpd.ppd);
            keepMakerAnswer(server, destination, maker);
        }
        if (!maker)
            continue;
        listing.queues.append(destination.name);
        listing.deviceUris.insert(destination.name, destination.deviceUri);
    }
    keepMakerAnswersOf(server, listing.names);
    listing.answered = true;
    listing.outcome = CupsOutcome::Answered;
    return listing;
}
