#include "makerqueues.h"

#include "cupsaction.h"
#include "cupsdestinations.h"
#include "makeranswerfile.h"
#include "queueppd.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QVector>

#include <atomic>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// PPDs fetched at once for one listing: a handful, not to flood a shared
// server; each on a connection of its own under the action's bounds.
constexpr int ppdLanes = 4;

// The answers of this run, and those read from the file at its first
// listing (or the first after forgetAnswers): the page's worker lists too.
QMutex makerAnswersLock;
MakerAnswers makerAnswers;
bool makerAnswersRead = false;
// Moves with every change of makerAnswers; the file is written from a
// snapshot only when no later one was written before it.
quint64 makerAnswersVersion = 0;
QMutex fileLock;
quint64 fileVersion = 0;

void readKeptAnswersLocked()
{
    if (makerAnswersRead)
        return;
    makerAnswersRead = true;
    const MakerAnswers kept = MakerAnswerFile::read(MakerAnswerFile::path());
    // What this run learnt meanwhile is newer.
    for (auto server = kept.constBegin(); server != kept.constEnd(); ++server) {
        QHash<QString, MakerAnswer> &mine = makerAnswers[server.key()];
        for (auto queue = server->constBegin(); queue != server->constEnd(); ++queue) {
            if (!mine.contains(queue.key()))
                mine.insert(queue.key(), queue.value());
        }
    }
}

// A class's PPD is its first member's: the member as the same list gives it,
// else none (a queue, or a member the list lacks).
const CupsDestination *firstMemberOf(const CupsDestinations &destinations, const CupsDestination &destination)
{
    return destination.firstMember.isEmpty() ? nullptr : destinations.find(destination.firstMember);
}

// The answer a verdict on the destination is kept as; none (a time of 0)
// when what it was drawn from is not known whole: a queue without a time, a
// class whose first member the list lacks.
MakerAnswer answerFor(const CupsDestination &destination, const CupsDestination *member, bool maker)
{
    MakerAnswer answer{destination.configChangeTime, destination.makeAndModel, maker};
    if (!destination.firstMember.isEmpty()) {
        if (!member || member->configChangeTime <= 0)
            return MakerAnswer();
        answer.member = member->name;
        answer.memberChangeTime = member->configChangeTime;
        answer.memberModel = member->makeAndModel;
    }
    return answer;
}

bool keptMakerAnswer(const QString &server, const CupsDestination &destination, const CupsDestination *member,
                     bool *maker)
{
    const MakerAnswer now = answerFor(destination, member, false);
    const QMutexLocker locked(&makerAnswersLock);
    readKeptAnswersLocked();
    const MakerAnswer answer = makerAnswers.value(server).value(destination.name);
    *maker = answer.maker;
    return answer.configChangeTime > 0 && answer.configChangeTime == now.configChangeTime
        && answer.makeAndModel == now.makeAndModel && answer.member == now.member
        && answer.memberChangeTime == now.memberChangeTime && answer.memberModel == now.memberModel;
}

// A verdict per queue of the listing, as answerFor keeps it; a queue without
// one has no entry. After a whole listing (queues given) the answers of
// queues CUPS no longer has go. Then the file, when anything changed.
void keepMakerAnswers(const QString &server, const QVector<QPair<QString, MakerAnswer>> &decided,
                      const QSet<QString> *queues)
{
    MakerAnswers snapshot;
    quint64 version = 0;
    {
        const QMutexLocker locked(&makerAnswersLock);
        readKeptAnswersLocked();
        QHash<QString, MakerAnswer> &kept = makerAnswers[server];
        bool changed = false;
        for (const QPair<QString, MakerAnswer> &verdict : decided) {
            if (verdict.second.configChangeTime > 0)
                kept.insert(verdict.first, verdict.second);
            else
                kept.remove(verdict.first);
            changed = true;
        }
        for (auto it = kept.begin(); queues && it != kept.end();) {
            if (queues->contains(it.key())) {
                ++it;
            } else {
                it = kept.erase(it);
                changed = true;
            }
        }
        if (kept.isEmpty())
            makerAnswers.remove(server);
        if (!changed)
            return;
        version = ++makerAnswersVersion;
        snapshot = makerAnswers;
    }
    // Two panels (two displays) may write at once: the last rename wins, and
    // what it lost is asked again at a later start.
    const QMutexLocker locked(&fileLock);
    if (version <= fileVersion)
        return;
    fileVersion = version;
    MakerAnswerFile::write(MakerAnswerFile::path(), snapshot);
}

// What came of fetching one queue's PPD for the maker test.
enum class Fetched { NotAsked, Maker, NotMaker, NotPpd, Refused, Failed, CopyFailed };

Fetched fetchVerdict(CupsAction &action, const QString &queue)
{
    const QueuePpd queuePpd(action, queue);
    if (queuePpd.unanswered)
        return Fetched::Failed;
    // That queue's alone (a printer an admin put behind a password): nothing
    // is known of its maker, and the others are read on.
    if (queuePpd.refused())
        return Fetched::Refused;
    if (queuePpd.copyFailed)
        return Fetched::CopyFailed;
    // Nothing is known of its maker: no verdict kept, and the queue not
    // shown until there is one.
    if (queuePpd.notPpd)
        return Fetched::NotPpd;
    return queuePpd.ppd && MakerQueues::isMakerPpd(queuePpd.ppd) ? Fetched::Maker : Fetched::NotMaker;
}

// The PPDs of the queues at those rows, over up to ppdLanes connections at
// once: the calling thread on the action's own, each other lane in a thread
// of its own on a connection of the same action (cancel and the deadlines
// reach them all). Once one has no answer or its copy is not made the lanes
// take no more, and after no answer the reads of the others end at once:
// the listing ends without an answer whatever they bring.
std::vector<Fetched> fetchVerdicts(CupsAction &action, const CupsDestinations &destinations, const QVector<int> &rows)
{
    std::vector<Fetched> fetched(size_t(rows.size()), Fetched::NotAsked);
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    const std::shared_ptr<CupsAction::Shared> shared = action.shared();
    const auto lane = [&](CupsAction &cups) {
        for (int at = next++; at < rows.size() && !stop; at = next++) {
            const Fetched verdict = fetchVerdict(cups, destinations.name(rows.at(at)));
            fetched[size_t(at)] = verdict;
            if (verdict == Fetched::Failed || verdict == Fetched::CopyFailed)
                stop = true;
            if (verdict == Fetched::Failed)
                CupsAction::endWaits(shared);
        }
    };
    std::vector<std::thread> others;
    const std::shared_ptr<const CupsDestinationList> list = action.keptDestinations();
    for (int i = 1; i < qMin(ppdLanes, rows.size()); ++i) {
        // A thread the system will not give: the lanes there are do it all.
        try {
            others.emplace_back([&lane, shared, list]() {
                CupsAction cups(shared);
                // The list asked once: a class's PPD is its first member's.
                cups.keepDestinations(list);
                lane(cups);
            });
        } catch (const std::system_error &) {
            break;
        }
    }
    lane(action);
    for (std::thread &other : others)
        other.join();
    return fetched;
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
    makerAnswersRead = false;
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
    QVector<bool> makers(destinations.count(), false);
    QVector<int> unknown;
    for (int i = 0; i < destinations.count(); ++i) {
        bool maker = false;
        const CupsDestination &destination = destinations.at(i);
        if (keptMakerAnswer(server, destination, firstMemberOf(destinations, destination), &maker))
            makers[i] = maker;
        else
            unknown.append(i);
    }

    const std::vector<Fetched> fetched = fetchVerdicts(action, destinations, unknown);
    QVector<QPair<QString, MakerAnswer>> decided;
    QSet<int> undecided;
    bool failed = false;
    for (int k = 0; k < unknown.size(); ++k) {
        const int row = unknown.at(k);
        const CupsDestination &destination = destinations.at(row);
        switch (fetched.at(size_t(k))) {
        case Fetched::Maker:
        case Fetched::NotMaker:
            makers[row] = fetched.at(size_t(k)) == Fetched::Maker;
            decided.append({destination.name,
                            answerFor(destination, firstMemberOf(destinations, destination), makers[row])});
            break;
        case Fetched::Refused:
            listing.refused.append(destination.name);
            undecided.insert(row);
            break;
        case Fetched::NotPpd:
            undecided.insert(row);
            break;
        case Fetched::CopyFailed:
            listing.copyFailed = true;
            failed = true;
            break;
        case Fetched::Failed:
        case Fetched::NotAsked:
            failed = true;
            break;
        }
    }
    // Only the whole answers are verdicts, also in a listing that ends
    // without an answer.
    failed = failed || !action.answered();
    for (int i = 0; i < destinations.count(); ++i)
        listing.names.insert(destinations.name(i));
    keepMakerAnswers(server, decided, failed ? nullptr : &listing.names);
    if (failed)
        return ended();
    for (int i = 0; i < destinations.count(); ++i) {
        if (undecided.contains(i))
            listing.undecided.append(destinations.name(i));
        if (!makers.at(i) || undecided.contains(i))
            continue;
        const CupsDestination &destination = destinations.at(i);
        listing.queues.append(destination.name);
        listing.deviceUris.insert(destination.name, destination.deviceUri);
    }
    listing.outcome = CupsOutcome::Answered;
    return listing;
}
