// What a large or distant site costs a user at every start and switch,
// counted in requests on a cupsd of this test's own behind the test relay:
// the maker test's answers kept across starts (a new start asks no PPD of
// a queue nobody changed; one changed is asked again; a cache file found
// damaged is asked around; a class's follows its first member), the PPDs
// a listing must fetch fetched a few at once, a bad answer among them taken
// as it would be alone (one without an answer ending the others' reads at
// once), and a switch back to a queue picked before asking with its stamp.
#include "boxrecorder.h"
#include "cupsaction.h"
#include "cupsdestinations.h"
#include "dialogsession.h"
#include "harnessserver.h"
#include "koption.h"
#include "lpadmin.h"
#include "makeranswerfile.h"
#include "makerqueues.h"
#include "optionstore.h"
#include "outcomename.h"
#include "owncups.h"
#include "paneldriver.h"
#include "printertab.h"
#include "processrunner.h"
#include "queueppd.h"
#include "zeldialog.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Eight maker queues and one of another maker: more than the PPDs fetched
// at once.
const QStringList makerNames = {QStringLiteral("Site_1"), QStringLiteral("Site_2"), QStringLiteral("Site_3"),
                                QStringLiteral("Site_4"), QStringLiteral("Site_5"), QStringLiteral("Site_6"),
                                QStringLiteral("Site_7"), QStringLiteral("Site_8")};
const QString otherMaker = QStringLiteral("Site_Acme");
// A class of two of them, made by the tests that need it.
const QString className = QStringLiteral("Klasse");

QStringList queueSpecs()
{
    QStringList specs;
    for (const QString &name : makerNames)
        specs << name + QStringLiteral("=cups-office.ppd");
    specs << otherMaker + QStringLiteral("=cups-generic.ppd");
    return specs;
}

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class LargeSitesTest : public QObject
{
    Q_OBJECT

private:
    DialogSession session{QStringLiteral("tst-sites"), DialogSession::WithoutCups};
    OwnCups cups;
    HarnessServer relay;
    QTemporaryDir folder;
    QString countPath;
    QString mostOpenPath;
    QStringList changed;
    // When cleanup last put a changed queue's PPD back.
    QElapsedTimer restoredAt;
    bool classMade = false;

    // The relay in front of the cupsd, each answer held a little so that the
    // PPDs fetched at once overlap, counting requests and the connections
    // open at once; libcups's server in this thread pointed at it.
    void useRelay(const QStringList &bad = {})
    {
        QFile::remove(countPath);
        QFile::remove(mostOpenPath);
        // On one port throughout: the answers are kept per server and port.
        QStringList arguments = {QStringLiteral("--hold"), QStringLiteral("0.05"), QStringLiteral("--count"), countPath,
                                 QStringLiteral("--most-open"), mostOpenPath};
        if (relay.port)
            arguments << QStringLiteral("--port") << QString::number(relay.port);
        for (const QString &one : bad)
            arguments << QStringLiteral("--bad") << one;
        QVERIFY2(relay.start(QStringLiteral("cups-relay.py"), arguments, cups.port), qPrintable(relay.errors()));
        cupsSetServer(relay.server().constData());
    }
    // The PPDs asked through the relay since it started, by queue.
    QStringList ppdsAsked() const
    {
        QStringList queues;
        for (const QString &line : fileLines(countPath)) {
            if (line.startsWith(QLatin1String("GET /printers/")) && line.endsWith(QLatin1String(".ppd")))
                queues << line.mid(14, line.size() - 18);
        }
        queues.sort();
        return queues;
    }
    int mostOpen() const
    {
        const QStringList lines = fileLines(mostOpenPath);
        return lines.isEmpty() ? 0 : lines.first().toInt();
    }
    static QueueListing listOnce()
    {
        CupsAction action;
        return MakerQueues::list(action);
    }
    // cupsd's own word on each GET of the queue's PPD since the mark: its
    // HTTP status, in order.
    QStringList ppdAnswers(const QString &queue, int mark) const
    {
        QStringList statuses;
        const QStringList lines = fileLines(cups.dir + QStringLiteral("/log/access_log")).mid(mark);
        const QString request = QStringLiteral("\"GET /printers/%1.ppd HTTP/1.1\" ").arg(queue);
        for (const QString &line : lines) {
            const int at = line.indexOf(request);
            if (at >= 0)
                statuses << line.mid(at + request.size(), 3);
        }
        return statuses;
    }
    int accessMark() const { return fileLines(cups.dir + QStringLiteral("/log/access_log")).size(); }
    // The class of those members, in that order: its PPD is the first's.
    bool makeClass(const QStringList &members)
    {
        classMade = true;
        for (const QString &member : members) {
            if (!lpadmin::run({QStringLiteral("-p") + member, QStringLiteral("-c") + className}))
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(session.start(), session.whyNot());
        QVERIFY2(cups.start(queueSpecs()), cups.whyNot.constData());
        // Every request in cupsd's access log, its status with it.
        QVERIFY(cups.stop());
        QFile conf(cups.dir + QStringLiteral("/cupsd.conf"));
        QVERIFY(conf.open(QIODevice::Append));
        conf.write("AccessLogLevel all\n");
        conf.close();
        QVERIFY2(cups.restart(), "the private cupsd did not start again");
        QVERIFY(folder.isValid());
        countPath = folder.filePath(QStringLiteral("count"));
        mostOpenPath = folder.filePath(QStringLiteral("most-open"));
        // lpadmin and lpoptions of the test itself ask the cupsd.
        qputenv("CUPS_SERVER", cups.server);
    }

    void cleanup()
    {
        DialogSession::forgetState();
        relay.stop();
        cupsSetServer(cups.server.constData());
        if (classMade)
            QVERIFY(lpadmin::run({QStringLiteral("-x"), className}));
        classMade = false;
        for (const QString &queue : qAsConst(changed))
            QVERIFY(lpadmin::withPpd(queue, queue == otherMaker ? QStringLiteral("cups-generic.ppd")
                                                          : QStringLiteral("cups-office.ppd")));
        if (!changed.isEmpty())
            restoredAt.start();
        changed.clear();
    }

    void cleanupTestCase() { cups.stop(); }

    // A first start fetches every PPD, a few at once and never more, and
    // keeps the verdicts in the cache folder; a later start (this run's
    // answers forgotten) asks none, and one after an admin changed a queue
    // asks that queue's alone.
    void laterStartAsksOnlyWhatChanged()
    {
        useRelay();
        const QueueListing first = listOnce();
        QCOMPARE(outcomeName(first.outcome), QStringLiteral("answered"));
        QCOMPARE(first.queues, makerNames);
        QStringList all = makerNames + QStringList{otherMaker};
        all.sort();
        QCOMPARE(ppdsAsked(), all);
        QVERIFY2(mostOpen() >= 2 && mostOpen() <= 4, qPrintable(QString::number(mostOpen())));
        QVERIFY(QFile::exists(MakerAnswerFile::path()));

        useRelay();
        MakerQueues::forgetAnswers();
        const QueueListing later = listOnce();
        QCOMPARE(later.queues, makerNames);
        QCOMPARE(ppdsAsked(), QStringList());

        // Another maker's PPD for one, the maker's for the other.
        changed = QStringList{makerNames.at(2), otherMaker};
        QVERIFY(lpadmin::withPpd(makerNames.at(2), QStringLiteral("cups-generic.ppd")));
        QVERIFY(lpadmin::withPpd(otherMaker, QStringLiteral("cups-office.ppd")));
        useRelay();
        MakerQueues::forgetAnswers();
        const QueueListing afterChange = listOnce();
        QStringList now = makerNames;
        now.removeAt(2);
        now << otherMaker;
        QCOMPARE(afterChange.queues, now);
        QCOMPARE(ppdsAsked(), QStringList({makerNames.at(2), otherMaker}));
    }

    // A cache file cut short, or changed by hand without its digest: no
    // answer in it is trusted, every PPD is asked again (the queue marked
    // "not the maker's" by hand still listed), and the file is whole again
    // for the start after.
    void damagedCacheFileIsAskedAround_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut short") << QStringLiteral("cut");
        QTest::newRow("a verdict changed") << QStringLiteral("verdict");
        QTest::newRow("a folder in its place") << QStringLiteral("folder");
    }
    void damagedCacheFileIsAskedAround()
    {
        QFETCH(QString, damage);
        useRelay();
        QCOMPARE(listOnce().queues, makerNames);
        const QString path = MakerAnswerFile::path();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        if (damage == QLatin1String("cut")) {
            bytes.chop(bytes.size() / 3);
        } else if (damage == QLatin1String("verdict")) {
            const int at = bytes.indexOf(makerNames.first().toUtf8() + '\t');
            QVERIFY(at > 0);
            const int end = bytes.indexOf('\n', at);
            QCOMPARE(bytes.at(end - 1), '1');
            bytes[end - 1] = '0';
        }
        QVERIFY(QFile::remove(path));
        if (damage == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
        }

        useRelay();
        MakerQueues::forgetAnswers();
        QCOMPARE(listOnce().queues, makerNames);
        QCOMPARE(ppdsAsked().size(), makerNames.size() + 1);
        if (damage == QLatin1String("folder"))
            QVERIFY(QDir(path).removeRecursively());
        else
            QVERIFY(MakerAnswerFile::read(path).value(CupsServer::current().key()).size() == makerNames.size() + 1);
    }

    // A bad answer to one PPD while the others are fetched beside it: the
    // listing takes it as it would alone (no answer ends the listing; a
    // refusal or a PPD that is no printer description leaves that queue
    // out, the others listed); what came whole is kept, and the next listing
    // asks only what was not decided.
    void badAnswerAmongThoseFetchedAtOnce_data()
    {
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("refused");
        const QString ppd = QStringLiteral("ppd:") + makerNames.at(4) + QLatin1Char('=');
        QTest::newRow("cut short") << ppd + "cut:1970" << "no answer" << false;
        QTest::newRow("refused") << ppd + "status:403" << "answered" << true;
        QTest::newRow("junk") << ppd + "junk" << "answered" << false;
    }
    void badAnswerAmongThoseFetchedAtOnce()
    {
        QFETCH(QString, bad);
        QFETCH(QString, outcome);
        QFETCH(bool, refused);
        CupsAction::limitAnswerTime(3000);
        useRelay({bad});
        CupsAction action;
        const QueueListing listing = MakerQueues::list(action);
        CupsAction::limitAnswerTime(0);
        QCOMPARE(outcomeName(listing.outcome), outcome);
        QCOMPARE(int(listing.refusal), int(CupsRefusal::None));
        QCOMPARE(listing.refused, refused ? QStringList{makerNames.at(4)} : QStringList());
        QStringList withoutBad = makerNames;
        withoutBad.removeAt(4);
        QCOMPARE(listing.queues, listing.answered() ? withoutBad : QStringList());
        const QStringList askedFirst = ppdsAsked();

        useRelay();
        QCOMPARE(listOnce().queues, makerNames);
        const QStringList askedAgain = ppdsAsked();
        QVERIFY2(askedAgain.contains(makerNames.at(4)), qPrintable(askedAgain.join(' ')));
        // A PPD that was no printer description decided nothing; every
        // other came whole and is not asked again.
        if (listing.answered())
            QCOMPARE(askedAgain, QStringList{makerNames.at(4)});
        QStringList asked = askedFirst + askedAgain;
        asked.removeDuplicates();
        asked.sort();
        QStringList all = makerNames + QStringList{otherMaker};
        all.sort();
        QCOMPARE(asked, all);
        // Every verdict kept by now.
        useRelay();
        MakerQueues::forgetAnswers();
        QCOMPARE(listOnce().queues, makerNames);
        QCOMPARE(ppdsAsked(), QStringList());
    }

    // One PPD cut short while another is dribbled beside it: the listing
    // ends without an answer at once, not at the dribble's deadline.
    void laneWithoutAnswerEndsTheOthers()
    {
        useRelay({QStringLiteral("ppd:") + makerNames.at(0) + QStringLiteral("=dribble:0.5"),
                  QStringLiteral("ppd:") + makerNames.at(1) + QStringLiteral("=cut:1970")});
        QElapsedTimer clock;
        clock.start();
        const QueueListing listing = listOnce();
        const qint64 took = clock.elapsed();
        QCOMPARE(outcomeName(listing.outcome), QStringLiteral("no answer"));
        QVERIFY2(took < CupsAction::userAction.answerMs / 4, qPrintable(QStringLiteral("%1 ms").arg(took)));
    }

    // A class's PPD is its first member's, so its kept verdict follows that
    // member: once the member gets another PPD, the next start lists the
    // class as a start without kept answers does.
    void classFollowsItsFirstMember_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("newPpd");
        QTest::newRow("the maker's member becomes another's") << makerNames.at(0) << otherMaker << "cups-generic.ppd";
        QTest::newRow("another's member becomes the maker's") << otherMaker << makerNames.at(0) << "cups-office.ppd";
    }
    void classFollowsItsFirstMember()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, newPpd);
        QVERIFY(makeClass({first, second}));
        useRelay();
        QCOMPARE(listOnce().queues.contains(className), first != otherMaker);
        changed = QStringList{first};
        QVERIFY(lpadmin::withPpd(first, newPpd));

        useRelay();
        MakerQueues::forgetAnswers();
        const QStringList later = listOnce().queues;
        QCOMPARE(later.contains(className), first == otherMaker);
        MakerQueues::forgetAnswers();
        QVERIFY(QFile::remove(MakerAnswerFile::path()));
        QCOMPARE(later, listOnce().queues);
    }

    // A cache file of the format before classes held their first member:
    // its queues' lines still hold, a class's line is no answer and the
    // class is asked again.
    void olderClassLineIsAskedAgain()
    {
        QVERIFY(makeClass({otherMaker, makerNames.at(0)}));
        useRelay();
        CupsAction action;
        const CupsDestinations destinations(action);
        QVERIFY(destinations.answered());
        // Both taken for the maker's: the class wrongly, as a file of then
        // could hold it.
        QByteArray body = "halvane maker answers 1\n";
        for (const QString &name : {className, makerNames.at(1)}) {
            const CupsDestination *destination = destinations.find(name);
            QVERIFY(destination);
            body += CupsServer::current().key().toUtf8().toPercentEncoding() + '\t' + name.toUtf8().toPercentEncoding()
                + '\t' + QByteArray::number(qlonglong(destination->configChangeTime)) + '\t'
                + destination->makeAndModel.toUtf8().toPercentEncoding() + "\t1\n";
        }
        QFile file(MakerAnswerFile::path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(body + "sha256 " + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + '\n');
        file.close();

        useRelay();
        MakerQueues::forgetAnswers();
        const QueueListing listing = listOnce();
        QVERIFY(!listing.queues.contains(className));
        QVERIFY(listing.queues.contains(makerNames.at(1)));
        QVERIFY(!ppdsAsked().contains(makerNames.at(1)));
    }

    // The window's start lists from the kept answers too: a second panel
    // asks no PPD.
    void secondPanelAsksNoPpd()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        useRelay();
        {
            ZelDialog dialog;
            dialog.show();
            QVERIFY(paneldriver::waitForListing(*dialog.printerTab));
            QCOMPARE(paneldriver::listedPrinters(dialog), makerNames);
        }
        QCOMPARE(ppdsAsked().size(), makerNames.size() + 1);
        useRelay();
        MakerQueues::forgetAnswers();
        ZelDialog dialog;
        dialog.show();
        QVERIFY(paneldriver::waitForListing(*dialog.printerTab));
        QCOMPARE(paneldriver::listedPrinters(dialog), makerNames);
        QCOMPARE(ppdsAsked(), QStringList());
    }

    // A first pick downloads its queue's PPD once (and asks once more with
    // its stamp as its settings are written); a switch back to it asks with
    // the stamp and gets "not modified"; once an admin replaced its PPD the
    // switch back fetches the new one, whose options the pages then hold.
    void switchBackAsksWithItsStamp()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        // A PPD changed within the stamp's margin is fetched once more by
        // design: the queues here must have been changed longer ago.
        const qint64 marginMs = (QueuePpd::stampMarginSeconds + 1) * 1000;
        if (restoredAt.isValid() && restoredAt.elapsed() < marginMs)
            QTest::qWait(int(marginMs - restoredAt.elapsed()));
        const QString queue = makerNames.at(0);
        const QString other = makerNames.at(1);
        ZelDialog dialog;
        dialog.show();
        BoxRecorder recorder;
        QVERIFY(paneldriver::waitForListing(*dialog.printerTab));
        int mark = accessMark();
        QVERIFY(paneldriver::clickPrinter(dialog, queue));
        QCOMPARE(ppdAnswers(queue, mark), QStringList({QStringLiteral("200"), QStringLiteral("304")}));
        QVERIFY(paneldriver::clickPrinter(dialog, other));

        mark = accessMark();
        QVERIFY(paneldriver::clickPrinter(dialog, queue));
        QCOMPARE(paneldriver::pickedPrinter(dialog), paneldriver::pickedShowing(queue));
        QCOMPARE(ppdAnswers(queue, mark), QStringList{QStringLiteral("304")});
        QVERIFY(currentOptionStore->option(QStringLiteral("Finisher")));

        QVERIFY(paneldriver::clickPrinter(dialog, other));
        changed = QStringList{queue};
        QVERIFY(lpadmin::withPpd(queue, QStringLiteral("cups-color.ppd")));
        // The new PPD shows its new model: the page's next listing (the
        // printer check of the pick) finds the queue still the maker's.
        mark = accessMark();
        QVERIFY(paneldriver::clickPrinter(dialog, queue));
        QCOMPARE(paneldriver::pickedPrinter(dialog), paneldriver::pickedShowing(queue));
        QVERIFY(ppdAnswers(queue, mark).startsWith(QStringLiteral("200")));
        QVERIFY(currentOptionStore->option(QStringLiteral("CvrM")));
        QVERIFY(!currentOptionStore->option(QStringLiteral("Finisher")));
        QCOMPARE(recorder.boxes.filter(QStringLiteral("Error")), QStringList());
    }
};

QTEST_MAIN(LargeSitesTest)
#include "tst_largesites.moc"
