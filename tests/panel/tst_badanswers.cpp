// Answers from CUPS that go wrong, as a restarted cupsd, a dropped link, a
// proxy or a server that wants a password or encryption gives them: cut
// short, swelling without end, dribbled a byte at a time, refused, redirected
// or junk (the test relay in front of a cupsd of this test's own makes them
// from cupsd's real answers), and a server that requires TLS (the TLS
// front, which sends session tickets or none). Each ends in its outcome (no
// answer, refused, no printer description): nothing kept or shown from a
// broken answer, nothing the user stored lost, no copy left in the temporary
// folder, memory bounded, and the user told what happened. A refusal of one
// printer's PPD is that printer's alone (a real one too: cupsd asking a
// password for one queue); over cupsd's local socket the panel is known by
// its peer credentials, as libcups is. Every deadline ends its answer in time, and the
// thread that keeps them sleeps once they are gone.
#include "boxrecorder.h"
#include "cupsaction.h"
#include "cupsdestinations.h"
#include "dialogsession.h"
#include "generaltab.h"
#include "harnessserver.h"
#include "lpadmin.h"
#include "makeranswerfile.h"
#include "makerqueues.h"
#include "memorywatch.h"
#include "outcomename.h"
#include "owncups.h"
#include "paneldriver.h"
#include "printertab.h"
#include "printertable.h"
#include "queuedefaults.h"
#include "queueppd.h"
#include "sessionstate.h"
#include "storedsettings.h"
#include "zeldialog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QtTest>

#include <arpa/inet.h>
#include <ctime>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utime.h>

namespace {
const QString officeQueue = QStringLiteral("Bad_Office");
const QString colorQueue = QStringLiteral("Bad_Color");
const QStringList queues = {officeQueue + QStringLiteral("=cups-office.ppd"),
                            colorQueue + QStringLiteral("=cups-color.ppd")};
// The user's stored settings for the office queue, as the user had them.
const QStringList stored = {QStringLiteral("Duplex=DuplexTumble"), QStringLiteral("Smoothing=False")};

const QString applied = QStringLiteral("Success|Settings applied.");
const QString unreachableOnSelect = QStringLiteral("Error|Error: The printing system (CUPS) cannot be reached. Select "
                                                   "the printer again in a moment.");
const QString unreachableAtStart = QStringLiteral("Error|Error: The printing system (CUPS) cannot be reached. The "
                                                  "printers are listed as soon as it answers.");
const QString unreachableSaved = QStringLiteral("Error|Error: The printing system (CUPS) cannot be reached. Your "
                                                "settings were saved, but the printing system did not take them; "
                                                "click Apply again in a moment.");
const QString savedButUnconfirmed = QStringLiteral("Error|Error: Your settings were saved and handed to the printing "
                                                  "system (CUPS), but it did not answer when asked whether it took "
                                                  "them; click Apply again in a moment to make sure.");
const QString printersChanged = QStringLiteral("Error|It looks like your installed printers have changed.\n"
                                               "Reloading list now.");
const QString password = QStringLiteral("It asks for a password, which this panel cannot give.");
const QString notAllowed = QStringLiteral("This user is not allowed to do this.");
const QString notPpd = QStringLiteral("The printing system sent something that is not a printer description.");
const QString notTaken = QStringLiteral("Your settings were saved, but the printing system did not take them.");

QString unreadable(const QString &queue, const QString &why)
{
    return QStringLiteral("Error|Error: The printer description (PPD file) of %1 could not be read. %2").arg(queue, why);
}
QString refusedListing(const QString &why)
{
    return QStringLiteral("Error|Error: The printing system (CUPS) refused to list the printers. %1").arg(why);
}
QString refusedApply(const QString &why)
{
    return QStringLiteral("Error|Error: The printing system (CUPS) refused the request. %1 %2").arg(why, notTaken);
}
QString refusedQuietly(const QString &queue)
{
    return QStringLiteral("The printer description (PPD file) of %1 could not be read: the printing system (CUPS) "
                          "refused it.")
        .arg(queue);
}
QString queueChanged(const QString &queue)
{
    return QStringLiteral("Error|Error: The printer %1 was changed in the printing system since its settings were "
                          "shown. They are shown afresh: check them and click Apply again.")
        .arg(queue);
}

// The lines a counting front or relay wrote, from the one given on.
QList<QByteArray> countedLines(const QString &path, int from = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split('\n').mid(from);
}

// The process's thread of that name, 0 when there is none.
int threadNamed(const QByteArray &name)
{
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            return task.toInt();
    }
    return 0;
}

// How often a thread of the process went to sleep so far (once per wake-up),
// or -1 while it is not asleep.
qint64 sleepsOf(int thread)
{
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(thread));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    qint64 sleeps = -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("State:") && !line.contains("(sleeping)"))
            return -1;
        if (line.startsWith("voluntary_ctxt_switches:"))
            sleeps = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return sleeps;
}

// A loopback port that takes no more connections: its queue holds one it
// never accepts, so a connect to it waits, as toward a server whose
// firewall drops them.
class FullPort
{
public:
    explicit FullPort(quint16 port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int reuse = 1;
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        filler = ::socket(AF_INET, SOCK_STREAM, 0);
        ready = listener >= 0 && filler >= 0
            && ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) == 0
            && ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::listen(listener, 0) == 0
            && ::connect(filler, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~FullPort()
    {
        ::close(filler);
        ::close(listener);
    }
    FullPort(const FullPort &) = delete;
    FullPort &operator=(const FullPort &) = delete;

    bool ready = false;

private:
    int listener = -1;
    int filler = -1;
};

} // namespace

class BadAnswersTest : public QObject
{
    Q_OBJECT

private:
    DialogSession session{QStringLiteral("tst-bad"), DialogSession::WithoutCups};
    OwnCups cups;
    HarnessServer relay;
    QTemporaryDir copies;
    bool officeChanged = false;
    // The cupsd's configuration as it was before a test restricted a queue.
    QByteArray unrestricted;
    http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;

    // The relay in front of the cupsd with those bad answers, on the port of
    // the relay before when asked (a server that answers well again), and
    // libcups's server in this thread pointed at it (the panel reads it).
    void useRelay(const QStringList &bad, bool samePort = false)
    {
        QStringList arguments;
        for (const QString &one : bad)
            arguments << QStringLiteral("--bad") << one;
        if (samePort)
            arguments << QStringLiteral("--port") << QString::number(relay.port);
        QVERIFY2(relay.start(QStringLiteral("cups-relay.py"), arguments, cups.port), qPrintable(relay.errors()));
        cupsSetServer(relay.server().constData());
    }
    // The listing dribbled by the relay (a byte every that many seconds,
    // its requests counted in count) behind the TLS front started with
    // those arguments, which libcups's server in this thread then names.
    // Empty, or what the one that did not start said.
    QString dribbleListingBehindFront(const QString &count, const QString &every, const QStringList &frontArguments,
                                      HarnessServer &front)
    {
        if (!relay.start(QStringLiteral("cups-relay.py"),
                         {QStringLiteral("--count"), count, QStringLiteral("--bad"),
                          QStringLiteral("ipp:CUPS-Get-Printers=dribble:") + every},
                         cups.port))
            return relay.errors();
        if (!front.start(QStringLiteral("tls-front.py"), frontArguments, relay.port))
            return front.errors();
        cupsSetServer(front.server().constData());
        return QString();
    }
    QStringList copiesLeft() const { return QDir(copies.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }
    // What CUPS holds for the queue's Duplex, asked of cupsd itself.
    static QString heldDuplex() { return paneldriver::queueDefaults(officeQueue).value(QStringLiteral("Duplex")); }
    QString cupsPpd(const QString &queue) const { return cups.dir + QStringLiteral("/etc/ppd/") + queue + QStringLiteral(".ppd"); }
    // Lines an admin adds to the cupsd's configuration, in force once it
    // restarted; cleanup() puts back what it was.
    bool addToCupsConf(const QByteArray &lines)
    {
        QFile conf(cups.dir + QStringLiteral("/cupsd.conf"));
        if (!conf.open(QIODevice::ReadWrite))
            return false;
        unrestricted = conf.readAll();
        conf.write(lines);
        conf.close();
        return cups.restart();
    }
    // A queue's resources (its PPD, and IPP sent to it) kept for those users.
    static QByteArray keptFor(const QString &queue, const QByteArray &users,
                              const QByteArray &authType = QByteArrayLiteral("Default"))
    {
        return "<Location /printers/" + queue.toUtf8() + ">\n  AuthType " + authType + "\n  Require user " + users
            + "\n  Order allow,deny\n  Allow all\n</Location>\n";
    }
    // The queue behind a password, as an admin puts it there: its PPD asks
    // for one, while IPP on "/" stays open, so it is still CUPS's queue.
    bool restrictQueue(const QString &queue)
    {
        return addToCupsConf("DefaultAuthType Basic\n" + keptFor(queue, "@SYSTEM", "Basic"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(session.start(), session.whyNot());
        QVERIFY2(cups.start(queues), cups.whyNot.constData());
        QVERIFY(copies.isValid());
        // The copies of PPDs go here: nothing may stay.
        qputenv("TMPDIR", QFile::encodeName(copies.path()));
        // lpoptions of the test itself asks the cupsd, not the relay.
        qputenv("CUPS_SERVER", cups.server);
        encryption = cupsEncryption();
    }

    void cleanup()
    {
        DialogSession::forgetState();
        relay.stop();
        cupsSetServer(cups.server.constData());
        cupsSetEncryption(encryption);
        CupsAction::limitAnswerTime(0);
        if (!unrestricted.isEmpty()) {
            QFile conf(cups.dir + QStringLiteral("/cupsd.conf"));
            QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
            conf.write(unrestricted);
            conf.close();
            unrestricted.clear();
            QVERIFY2(cups.restart(), cups.whyNot.constData());
        }
        if (officeChanged) {
            lpadmin::run({QStringLiteral("-x"), officeQueue});
            QVERIFY(lpadmin::withPpd(officeQueue, QStringLiteral("cups-office.ppd")));
            officeChanged = false;
        }
        QCOMPARE(copiesLeft(), QStringList());
    }

    void cleanupTestCase() { cups.stop(); }

    // Each bad answer, to a PPD's GET and to the listing's request, in the
    // model: its outcome, nothing of it taken, memory bounded whatever the
    // server sends, and no copy in the temporary folder, while reading
    // either.
    void outcomeOfEachBadAnswer_data()
    {
        QTest::addColumn<QString>("bad");
        QTest::addColumn<bool>("listing");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("refusal");
        const QString ppd = QStringLiteral("ppd:") + officeQueue + QLatin1Char('=');
        const QString list = QStringLiteral("ipp:CUPS-Get-Printers=");
        const int none = int(CupsRefusal::None);
        QTest::newRow("PPD cut short") << ppd + "cut:1970" << false << "no answer" << none;
        QTest::newRow("PPD shorter than its length") << ppd + "lie:4096" << false << "no answer" << none;
        QTest::newRow("PPD chunked without its end") << ppd + "chunked-cut:1970" << false << "no answer" << none;
        QTest::newRow("PPD without end") << ppd + "swell" << false << "not a PPD" << none;
        QTest::newRow("PPD dribbled") << ppd + "dribble:0.05" << false << "no answer" << none;
        QTest::newRow("PPD 401") << ppd + "status:401" << false << "refused" << int(CupsRefusal::PasswordNeeded);
        QTest::newRow("PPD 403") << ppd + "status:403" << false << "refused" << int(CupsRefusal::NotAllowed);
        QTest::newRow("PPD moved") << ppd + "status:301" << false << "no answer" << none;
        QTest::newRow("PPD server error") << ppd + "status:503" << false << "no answer" << none;
        QTest::newRow("PPD junk") << ppd + "junk" << false << "not a PPD" << none;
        QTest::newRow("no PPD") << ppd + "status:404" << false << "answered" << none;
        QTest::newRow("listing cut short") << list + "cut:200" << true << "no answer" << none;
        QTest::newRow("listing chunked without its end") << list + "chunked-cut:200" << true << "no answer" << none;
        QTest::newRow("listing without end") << list + "swell" << true << "no answer" << none;
        QTest::newRow("listing dribbled") << list + "dribble:0.05" << true << "no answer" << none;
        QTest::newRow("listing 401") << list + "status:401" << true << "refused" << int(CupsRefusal::PasswordNeeded);
        QTest::newRow("listing 403") << list + "status:403" << true << "refused" << int(CupsRefusal::NotAllowed);
        QTest::newRow("listing moved") << list + "status:307" << true << "no answer" << none;
        QTest::newRow("listing junk") << list + "junk" << true << "no answer" << none;
    }
    void outcomeOfEachBadAnswer()
    {
        QFETCH(QString, bad);
        QFETCH(bool, listing);
        QFETCH(QString, outcome);
        QFETCH(int, refusal);
        useRelay({bad});
        CupsAction::limitAnswerTime(1500);
        const CupsServer server = CupsServer::current();
        QString got;
        CupsRefusal why = CupsRefusal::None;
        bool kept = false;
        bool actionAnswered = false;
        QStringList copiesWhileReading;
        std::unique_ptr<QThread> asker(QThread::create([&]() {
            CupsAction action(CupsAction::userAction, server);
            if (listing) {
                const QueueListing found = MakerQueues::list(action);
                got = outcomeName(found.outcome);
                kept = !found.queues.isEmpty();
                why = found.refusal;
            } else {
                const QueuePpd copy(action, officeQueue);
                got = outcomeName(copy.outcome());
                kept = copy.ppd;
                why = copy.refusal;
            }
            actionAnswered = action.answered();
        }));
        asker->start();
        qint64 growth = 0;
        // A copy being written is not in the folder either.
        QVERIFY2(memorywatch::waitFor([&]() {
                     copiesWhileReading << copiesLeft();
                     return asker->isFinished();
                 }, qint64(256) << 20, 60000, &growth),
                 qPrintable(QStringLiteral("grew by %1 MB").arg(growth >> 20)));
        QCOMPARE(got, outcome);
        QCOMPARE(int(why), refusal);
        // A PPD refused or not a printer description is that answer's
        // outcome: the action goes on (an Apply still runs lpoptions).
        QCOMPARE(actionAnswered, listing ? outcome == QLatin1String("answered") : outcome != QLatin1String("no answer"));
        QVERIFY2(!kept, "something was kept from a bad answer");
        QCOMPARE(copiesWhileReading, QStringList());
        QCOMPARE(copiesLeft(), QStringList());
    }

    // The read-back after lpoptions: a queue whose attributes could not be
    // read while a fresh listing shows it is not one that does not exist;
    // a broken answer says nothing of any queue, and only a server that
    // answers says that one does not exist.
    void readBackOfAListedQueue_data()
    {
        QTest::addColumn<QString>("bad");
        QTest::newRow("junk") << QStringLiteral("junk");
        QTest::newRow("server error") << QStringLiteral("status:500");
        QTest::newRow("cut short") << QStringLiteral("cut:60");
    }
    void readBackOfAListedQueue()
    {
        QFETCH(QString, bad);
        useRelay({QStringLiteral("ipp:Get-Printer-Attributes=") + bad});
        CupsAction action;
        const QueueDefaults defaults(action, officeQueue);
        QVERIFY2(!defaults.answered(), "a listed queue read as one that does not exist");
        CupsAction again;
        const QueueDefaults unknown(again, QStringLiteral("No_Such_Queue"));
        QVERIFY2(!unknown.answered(), "a broken answer read as a queue that does not exist");
        useRelay({}, true);
        CupsAction answering;
        const QueueDefaults missing(answering, QStringLiteral("No_Such_Queue"));
        QVERIFY(missing.answered());
        QVERIFY(!missing.found());
    }

    // An Apply whose read-back of what the queue took is answered without
    // end: no answer, said as for any other (the settings saved and handed
    // over, CUPS not saying whether it took them), and the panel's memory
    // bounded all the while.
    void applyWhoseReadBackNeverEnds()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        const QString settings = session.settingsPath(officeQueue);
        useRelay({});
        ZelDialog dialog;
        dialog.show();
        BoxRecorder recorder;
        QVERIFY(paneldriver::choosePrinterAndPage(dialog, officeQueue, dialog.generalTab));
        recorder.boxes.clear();
        paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
        CupsAction::limitAnswerTime(1500);
        useRelay({QStringLiteral("ipp:Get-Printer-Attributes=ipp-swell")}, true);
        // Its growth, not the whole: a sanitizer build holds far more from
        // the start. 250 MB on the 50 MB the panel holds is the peak of
        // about 300 MB it must stay under.
        QVERIFY(memorywatch::resetPeak());
        const qint64 before = memorywatch::residentBytes();
        dialog.buttonBox->button(QDialogButtonBox::Apply)->click();
        const qint64 growth = memorywatch::peakBytes() - before;
        QCOMPARE(recorder.boxes, QStringList{savedButUnconfirmed});
        QVERIFY2(before > 0 && growth < qint64(250) << 20,
                 qPrintable(QStringLiteral("grew %1 MB").arg(growth >> 20)));
        QCOMPARE(heldDuplex(), QStringLiteral("DuplexTumble"));
        QCOMPARE(storedsettings::read(settings).value(QStringLiteral("Duplex")), QStringLiteral("DuplexTumble"));
    }

    // A pick whose PPD comes cut short, refused, redirected or as junk: no
    // store and nothing shown of it, the stored settings untouched, and the
    // user told why in the pick's box.
    void pickWhosePpdCannotBeRead_data()
    {
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("box");
        QTest::newRow("cut short") << QStringLiteral("cut:1970") << unreachableOnSelect;
        QTest::newRow("chunked without its end") << QStringLiteral("chunked-cut:12000") << unreachableOnSelect;
        QTest::newRow("moved") << QStringLiteral("status:301") << unreachableOnSelect;
        QTest::newRow("401") << QStringLiteral("status:401") << unreadable(officeQueue, password);
        QTest::newRow("403") << QStringLiteral("status:403") << unreadable(officeQueue, notAllowed);
        QTest::newRow("junk") << QStringLiteral("junk") << unreadable(officeQueue, notPpd);
    }
    void pickWhosePpdCannotBeRead()
    {
        QFETCH(QString, bad);
        QFETCH(QString, box);
        QVERIFY2(session.freshUser(officeQueue, stored), session.whyNot());
        const QString settings = session.settingsPath(officeQueue);
        const QHash<QString, QString> before = storedsettings::read(settings);
        // The listing took the PPD whole; the pick gets it broken.
        useRelay({});
        ZelDialog dialog;
        dialog.show();
        QCOMPARE(paneldriver::listedPrinters(dialog), QStringList({colorQueue, officeQueue}));
        useRelay({QStringLiteral("ppd:") + officeQueue + QLatin1Char('=') + bad}, true);
        BoxRecorder recorder;
        QVERIFY(paneldriver::clickPrinter(dialog, officeQueue));
        QCOMPARE(recorder.boxes, QStringList{box});
        QVERIFY(!currentOptionStore);
        QCOMPARE(paneldriver::pickedPrinter(dialog), paneldriver::pickedShowing(QString()));
        QCOMPARE(storedsettings::read(settings), before);
    }

    // An Apply whose check of the PPD goes wrong, or that finds the queue
    // changed by someone else: no success reported for what CUPS did not
    // take, and CUPS holds what it held.
    void applyThatCannotTakeTheSettings_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("box");
        QTest::newRow("PPD cut short") << QStringLiteral("cut") << unreachableSaved;
        QTest::newRow("PPD refused") << QStringLiteral("refused") << refusedApply(notAllowed);
        QTest::newRow("listing refused") << QStringLiteral("listing refused")
                                         << QStringLiteral("Error|Error: The printing system (CUPS) refused the "
                                                           "request. %1 Your changes were not applied and are kept.")
                                                .arg(notAllowed);
        QTest::newRow("PPD replaced") << QStringLiteral("replaced") << queueChanged(officeQueue);
        QTest::newRow("queue made anew by another maker") << QStringLiteral("remade") << printersChanged;
    }
    void applyThatCannotTakeTheSettings()
    {
        QFETCH(QString, change);
        QFETCH(QString, box);
        QVERIFY2(session.freshUser(), session.whyNot());
        QVERIFY(lpadmin::run({QStringLiteral("-p") + officeQueue, QStringLiteral("-o"), QStringLiteral("Duplex-default=None")}));
        useRelay({});
        ZelDialog dialog;
        dialog.show();
        BoxRecorder recorder;
        QVERIFY(paneldriver::choosePrinterAndPage(dialog, officeQueue, dialog.generalTab));
        recorder.boxes.clear();
        paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
        const QString before = heldDuplex();
        QVERIFY(before != QLatin1String("DuplexTumble"));

        // A PPD newer than the page's copy: Apply fetches it.
        const time_t later = ::time(nullptr) + 5;
        const struct utimbuf times{later, later};
        if (change == QLatin1String("cut") || change == QLatin1String("refused")) {
            QCOMPARE(::utime(QFile::encodeName(cupsPpd(officeQueue)).constData(), &times), 0);
            useRelay({QStringLiteral("ppd:") + officeQueue
                      + (change == QLatin1String("cut") ? QStringLiteral("=cut:1970") : QStringLiteral("=status:403"))},
                     true);
        } else if (change == QLatin1String("listing refused")) {
            useRelay({QStringLiteral("ipp:CUPS-Get-Printers=status:403")}, true);
        } else if (change == QLatin1String("replaced")) {
            officeChanged = true;
            QVERIFY(lpadmin::withPpd(officeQueue, QStringLiteral("cups-job.ppd")));
        } else {
            officeChanged = true;
            QVERIFY(lpadmin::run({QStringLiteral("-x"), officeQueue}));
            QVERIFY(lpadmin::withPpd(officeQueue, QStringLiteral("cups-generic.ppd")));
        }
        dialog.buttonBox->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(recorder.boxes, QStringList{box});
        QCOMPARE(heldDuplex(), change == QLatin1String("remade") ? QString() : before);
        if (change == QLatin1String("replaced")) {
            // Read afresh: its own description, without Duplex.
            QTRY_COMPARE(paneldriver::pickedPrinter(dialog), paneldriver::pickedShowing(officeQueue));
            QVERIFY(currentOptionStore);
            QVERIFY(!currentOptionStore->option(QStringLiteral("Duplex")));
        } else if (change == QLatin1String("remade")) {
            QVERIFY(!currentOptionStore);
            QCOMPARE(paneldriver::listedPrinters(dialog), QStringList{colorQueue});
        }
    }

    // The start against a listing that goes wrong: a refusal of the listing
    // is said as such, and not asked again every few seconds; a dribble or a
    // cut PPD is no answer, asked again; a PPD refused, or one that is no
    // printer description, leaves its queue out without a box, the others
    // listed. What no whole answer decided is asked again at the next
    // listing.
    void startBehindABadListing_data()
    {
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("retries");
        const QString ppd = QStringLiteral("ppd:") + officeQueue + QLatin1Char('=');
        QTest::newRow("listing 401") << QStringLiteral("ipp:CUPS-Get-Printers=status:401")
                                     << QStringList{refusedListing(password)} << false;
        QTest::newRow("listing 403") << QStringLiteral("ipp:CUPS-Get-Printers=status:403")
                                     << QStringList{refusedListing(notAllowed)} << false;
        QTest::newRow("listing dribbled") << QStringLiteral("ipp:CUPS-Get-Printers=dribble:0.05")
                                          << QStringList{unreachableAtStart} << true;
        QTest::newRow("a PPD 401") << ppd + "status:401" << QStringList() << false;
        QTest::newRow("a PPD cut short") << ppd + "cut:1970" << QStringList{unreachableAtStart} << true;
        QTest::newRow("a PPD of junk") << ppd + "junk" << QStringList() << false;
        QTest::newRow("a PPD unmodified to no stamp") << ppd + "status:304" << QStringList{unreachableAtStart} << true;
    }
    void startBehindABadListing()
    {
        QFETCH(QString, bad);
        QFETCH(QStringList, boxes);
        QFETCH(bool, retries);
        QVERIFY2(session.freshUser(), session.whyNot());
        CupsAction::limitAnswerTime(1500);
        useRelay({bad});
        BoxRecorder recorder;
        ZelDialog dialog;
        dialog.show();
        QVERIFY(paneldriver::waitForListing(*dialog.printerTab));
        QTRY_COMPARE(recorder.boxes, boxes);
        QCOMPARE(dialog.printerTab->waitingForCups(), retries);
        QCOMPARE(paneldriver::listedPrinters(dialog), boxes.isEmpty() ? QStringList{colorQueue} : QStringList());

        // The server answers well again: the next listing (the page's own
        // while it waits, else an Apply's) shows every queue.
        useRelay({}, true);
        if (!retries) {
            CupsAction cups(CupsAction::userAction, dialog.printerTab->cupsServer());
            QVERIFY(dialog.printerTab->reloadPrinters(cups));
        }
        QTRY_COMPARE_WITH_TIMEOUT(paneldriver::listedPrinters(dialog), QStringList({colorQueue, officeQueue}),
                                  PrinterTab::cupsRetryMs * 5);
        QCOMPARE(recorder.boxes, boxes);
    }

    // A queue left out at the start, its PPD junk or refused, shows at the
    // next pick of another queue once its PPD answers right, in the same
    // window and without a box.
    void pickListsAQueueLeftOut_data()
    {
        QTest::addColumn<QString>("bad");
        QTest::newRow("junk") << QStringLiteral("junk");
        QTest::newRow("401") << QStringLiteral("status:401");
    }
    void pickListsAQueueLeftOut()
    {
        QFETCH(QString, bad);
        QVERIFY2(session.freshUser(), session.whyNot());
        useRelay({QStringLiteral("ppd:") + officeQueue + QLatin1Char('=') + bad});
        BoxRecorder recorder;
        ZelDialog dialog;
        dialog.show();
        QCOMPARE(paneldriver::listedPrinters(dialog), QStringList{colorQueue});
        useRelay({}, true);
        QVERIFY(paneldriver::clickPrinter(dialog, colorQueue));
        QCOMPARE(paneldriver::listedPrinters(dialog), QStringList({colorQueue, officeQueue}));
        QCOMPARE(paneldriver::pickedPrinter(dialog), paneldriver::pickedShowing(colorQueue));
        QCOMPARE(recorder.boxes, QStringList());
    }

    // One printer behind a password on a real cupsd, as an admin restricts
    // it (IPP on "/" open, its PPD asking a password): a start lists the
    // others without a box and says quietly which it could not read, keeps
    // no verdict on it (the next start asks again), and an Apply of another
    // queue is taken; a start that still holds its verdict from before lists
    // it, and its pick says why it cannot be read.
    void onePrinterBehindAPassword()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        cupsSetServer(cups.server.constData());
        {
            ZelDialog dialog;
            dialog.show();
            QCOMPARE(paneldriver::listedPrinters(dialog), QStringList({colorQueue, officeQueue}));
        }
        QVERIFY2(restrictQueue(officeQueue), cups.whyNot.constData());
        BoxRecorder recorder;
        {
            MakerQueues::forgetAnswers();
            ZelDialog dialog;
            dialog.show();
            QCOMPARE(paneldriver::listedPrinters(dialog), QStringList({colorQueue, officeQueue}));
            QVERIFY(paneldriver::clickPrinter(dialog, officeQueue));
            QCOMPARE(recorder.boxes, QStringList{unreadable(officeQueue, password)});
            QCOMPARE(paneldriver::pickedPrinter(dialog), paneldriver::pickedShowing(QString()));
        }

        // A first start: nothing kept from before.
        DialogSession::forgetState();
        recorder.boxes.clear();
        ZelDialog dialog;
        dialog.show();
        QCOMPARE(paneldriver::listedPrinters(dialog), QStringList{colorQueue});
        QCOMPARE(recorder.boxes, QStringList());
        PrinterTable *table = dialog.printerTab->findChild<PrinterTable *>();
        QCOMPARE(table->placeholderText(), refusedQuietly(officeQueue));
        // Shown below the listed queue, not only in an empty table.
        const QImage said = table->viewport()->grab().toImage();
        table->setPlaceholderText(QString());
        QVERIFY(table->viewport()->grab().toImage() != said);
        table->setPlaceholderText(refusedQuietly(officeQueue));
        const QHash<QString, MakerAnswer> kept =
            MakerAnswerFile::read(MakerAnswerFile::path()).value(CupsServer::current().key());
        QCOMPARE(kept.keys(), QStringList{colorQueue});
        QVERIFY(paneldriver::choosePrinterAndPage(dialog, colorQueue, dialog.generalTab));
        paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
        dialog.buttonBox->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(recorder.boxes, QStringList{applied});
        QCOMPARE(paneldriver::queueDefaults(colorQueue).value(QStringLiteral("Duplex")), QStringLiteral("DuplexTumble"));
    }

    // Queues an admin keeps for some users, asked over the cupsd's local
    // socket, as a desktop's CUPS is asked: there libcups's own requests are
    // known by their peer credentials, asking nobody, and the panel's are
    // too. The queue kept for the panel's user is listed as the maker's,
    // picked with its options and applied; one kept for another user stays
    // refused, left out quietly.
    void queueKeptForItsUserOverTheLocalSocket()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        const QByteArray socket = QFile::encodeName(cups.dir) + "/cups.sock";
        const QByteArray user = cupsUser();
        QVERIFY2(addToCupsConf("Listen " + socket + "\nDefaultAuthType Basic\n" + keptFor(officeQueue, user)
                               + keptFor(colorQueue, user == "root" ? "nobody" : "root")),
                 cups.whyNot.constData());
        cupsSetServer(socket.constData());

        // What libcups's own request loop gets on that socket, and lpstat.
        http_t *http = httpConnect2(socket.constData(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1,
                                    5000, nullptr);
        QVERIFY2(http, cupsLastErrorString());
        const auto libcupsGets = [&](const QString &queue) {
            QTemporaryFile copy;
            const QByteArray resource = "/printers/" + queue.toUtf8() + ".ppd";
            return copy.open() ? cupsGetFd(http, resource.constData(), copy.handle()) : HTTP_STATUS_ERROR;
        };
        const http_status_t libcupsOffice = libcupsGets(officeQueue);
        const http_status_t libcupsColor = libcupsGets(colorQueue);
        httpClose(http);
        QCOMPARE(libcupsOffice, HTTP_STATUS_OK);
        QCOMPARE(libcupsColor, HTTP_STATUS_FORBIDDEN);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), QString::fromUtf8(socket));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        QProcess lpstat;
        lpstat.setProcessEnvironment(environment);
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-p")});
        QVERIFY(lpstat.waitForFinished(30000));
        const QString listed = QString::fromUtf8(lpstat.readAllStandardOutput());
        QVERIFY2(lpstat.exitCode() == 0 && listed.contains(officeQueue) && listed.contains(colorQueue), qPrintable(listed));

        BoxRecorder recorder;
        ZelDialog dialog;
        dialog.show();
        QCOMPARE(paneldriver::listedPrinters(dialog), QStringList{officeQueue});
        QCOMPARE(dialog.printerTab->findChild<PrinterTable *>()->placeholderText(), refusedQuietly(colorQueue));
        QVERIFY(paneldriver::choosePrinterAndPage(dialog, officeQueue, dialog.generalTab));
        QVERIFY(currentOptionStore && currentOptionStore->option(QStringLiteral("Duplex")));
        paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
        dialog.buttonBox->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(recorder.boxes, QStringList{applied});
        QCOMPARE(heldDuplex(), QStringLiteral("DuplexTumble"));
    }

    // A listing that names a printer twice shows it once, as its first
    // naming gives it, and it is picked as any other.
    void listingThatNamesAPrinterTwice()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        useRelay({QStringLiteral("ipp:CUPS-Get-Printers=double:") + officeQueue});
        BoxRecorder recorder;
        ZelDialog dialog;
        dialog.show();
        QCOMPARE(paneldriver::listedPrinters(dialog), QStringList({colorQueue, officeQueue}));
        const QTableWidget *table = paneldriver::printerTable(dialog);
        QCOMPARE(table->item(paneldriver::printerRow(dialog, officeQueue), 1)->text(), QStringLiteral("file:/dev/null"));
        QVERIFY(paneldriver::clickPrinter(dialog, officeQueue));
        QCOMPARE(paneldriver::pickedPrinter(dialog), paneldriver::pickedShowing(officeQueue));
        QCOMPARE(recorder.boxes, QStringList());
    }

    // An option change and an Apply against a server that dribbles the
    // listing: each ends at its deadline as without answer, the option
    // change without a word, the Apply with its box.
    void dribbleAfterThePick()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        useRelay({});
        ZelDialog dialog;
        dialog.show();
        BoxRecorder recorder;
        QVERIFY(paneldriver::choosePrinterAndPage(dialog, officeQueue, dialog.generalTab));
        OptionStore *store = currentOptionStore;
        CupsAction::limitAnswerTime(1000);
        useRelay({QStringLiteral("ipp:CUPS-Get-Printers=dribble:0.2")}, true);
        paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
        QCOMPARE(recorder.boxes, QStringList());
        QCOMPARE(currentOptionStore, store);
        QCOMPARE(paneldriver::listedPrinters(dialog), QStringList({colorQueue, officeQueue}));
        dialog.buttonBox->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(recorder.boxes, QStringList{QStringLiteral("Error|Error: The printing system (CUPS) cannot be "
                                                            "reached. Your changes were not applied and are kept; "
                                                            "click Apply again in a moment.")});
    }

    // A server that requires encryption (as print servers across a network
    // do), behind a front that sends TLS 1.3 session tickets after the
    // handshake, as most do, or none: lpstat gets through it, and so does
    // the panel, from the start's listing to an Apply that CUPS takes and its
    // read-back. Asked in plain, the window learns at the first 426 and its
    // later connections switch at once; told to require encryption, each
    // connection switches before its first request; told to encrypt always,
    // it does from the first byte.
    void serverThatRequiresEncryption_data()
    {
        QTest::addColumn<bool>("tickets");
        QTest::addColumn<int>("encryption");
        const int ifRequested = HTTP_ENCRYPTION_IF_REQUESTED;
        QTest::newRow("upgrade after a 426, tickets") << true << ifRequested;
        QTest::newRow("upgrade after a 426, no tickets") << false << ifRequested;
        QTest::newRow("upgrade required, tickets") << true << int(HTTP_ENCRYPTION_REQUIRED);
        QTest::newRow("upgrade required, no tickets") << false << int(HTTP_ENCRYPTION_REQUIRED);
        QTest::newRow("always encrypted, tickets") << true << int(HTTP_ENCRYPTION_ALWAYS);
        QTest::newRow("always encrypted, no tickets") << false << int(HTTP_ENCRYPTION_ALWAYS);
    }
    void serverThatRequiresEncryption()
    {
        QFETCH(bool, tickets);
        QFETCH(int, encryption);
        const bool always = encryption == HTTP_ENCRYPTION_ALWAYS;
        const bool required = encryption == HTTP_ENCRYPTION_REQUIRED;
        QVERIFY2(session.freshUser(), session.whyNot());
        QTemporaryDir folder;
        const QString count = folder.filePath(QStringLiteral("count"));
        HarnessServer front;
        QStringList arguments{QStringLiteral("--count"), count};
        if (!tickets)
            arguments << QStringLiteral("--no-tickets");
        QVERIFY2(front.start(QStringLiteral("tls-front.py"), arguments, cups.port), qPrintable(front.errors()));

        // What libcups's own programs get through, the panel must.
        QProcess lpstat;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), QString::fromLatin1(front.server()));
        environment.insert(QStringLiteral("CUPS_ENCRYPTION"), always     ? QStringLiteral("Always")
                                                              : required ? QStringLiteral("Required")
                                                                         : QStringLiteral("IfRequested"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        lpstat.setProcessEnvironment(environment);
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-p")});
        QVERIFY(lpstat.waitForFinished(30000));
        const QString listed = QString::fromUtf8(lpstat.readAllStandardOutput());
        QVERIFY2(lpstat.exitCode() == 0 && listed.contains(officeQueue) && listed.contains(colorQueue),
                 qPrintable(listed + QString::fromUtf8(lpstat.readAllStandardError())));
        const int countedBefore = countedLines(count).size() - 1;

        cupsSetServer(front.server().constData());
        cupsSetEncryption(http_encryption_t(encryption));
        {
            ZelDialog dialog;
            dialog.show();
            BoxRecorder recorder;
            QCOMPARE(paneldriver::listedPrinters(dialog), QStringList({colorQueue, officeQueue}));
            QVERIFY(paneldriver::choosePrinterAndPage(dialog, officeQueue, dialog.generalTab));
            paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"),
                                     QStringLiteral("DuplexTumble"));
            dialog.buttonBox->button(QDialogButtonBox::Apply)->click();
            QCOMPARE(recorder.boxes, QStringList{applied});
        }
        QCOMPARE(heldDuplex(), QStringLiteral("DuplexTumble"));
        const QList<QByteArray> counted = countedLines(count, countedBefore);
        const int plain = int(std::count_if(counted.begin(), counted.end(),
                                            [](const QByteArray &line) { return line.startsWith("PLAIN"); }));
        if (always) {
            QVERIFY2(counted.contains("TLS") && !counted.contains("UPGRADE") && plain == 0, counted.join(' ').constData());
        } else if (required) {
            QVERIFY2(counted.contains("UPGRADE") && !counted.contains("TLS") && plain == 0, counted.join(' ').constData());
        } else {
            // Only the window's first request went in plain.
            QVERIFY2(counted.contains("UPGRADE") && plain == 1, counted.join(' ').constData());
        }
    }

    // A listing dribbled behind the front, with session tickets or none: it
    // is read over TLS until its deadline, and then has no answer.
    void dribbleOverTlsEndsAtItsDeadline_data()
    {
        QTest::addColumn<bool>("tickets");
        QTest::newRow("tickets") << true;
        QTest::newRow("no tickets") << false;
    }
    void dribbleOverTlsEndsAtItsDeadline()
    {
        QFETCH(bool, tickets);
        QTemporaryDir folder;
        const QString count = folder.filePath(QStringLiteral("count"));
        HarnessServer front;
        const QString failed = dribbleListingBehindFront(
            count, QStringLiteral("0.05"), tickets ? QStringList() : QStringList{QStringLiteral("--no-tickets")}, front);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const int deadlineMs = 1500;
        CupsAction::limitAnswerTime(deadlineMs);

        QElapsedTimer clock;
        clock.start();
        CupsAction action;
        const CupsDestinations destinations(action);
        const qint64 took = clock.elapsed();
        QCOMPARE(outcomeName(destinations.outcome()), QStringLiteral("no answer"));
        QVERIFY2(countedLines(count).contains("BAD dribble:0.05"), "the listing's request never got through");
        // Not cut before, and the dribble itself would go on for a minute.
        QVERIFY2(took >= deadlineMs && took < deadlineMs + 10000, qPrintable(QString::number(took)));
    }

    // The window closed while its start's listing is still being read over
    // TLS (the listing dribbled behind the front): the worker's read ends at
    // once, and the program lives on.
    void closedWhileAnEncryptedListingIsRead()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        QTemporaryDir folder;
        const QString count = folder.filePath(QStringLiteral("count"));
        HarnessServer front;
        const QString failed = dribbleListingBehindFront(count, QStringLiteral("0.5"), {}, front);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // The answers the relay began to dribble so far.
        const auto dribbled = [&]() {
            QFile file(count);
            return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("BAD")) : 0;
        };
        for (int round = 0; round < 3; ++round) {
            auto dialog = std::make_unique<ZelDialog>();
            dialog->show();
            QTRY_VERIFY(dribbled() > round);
            QVERIFY(dialog->printerTab->startListingPending());
            dialog.reset();
        }
    }

    // The deadline keeper sleeps once the deadlines it keeps are gone: an
    // answer that came in time leaves it no wake-up at its deadline.
    void deadlineKeeperSleepsOnceItsDeadlinesAreGone()
    {
        const int deadlineMs = 3000;
        CupsAction::limitAnswerTime(deadlineMs);
        QElapsedTimer sinceAsked;
        sinceAsked.start();
        {
            CupsAction action;
            const CupsDestinations destinations(action);
            QVERIFY(destinations.answered());
        }
        const int keeper = threadNamed("cups-deadlines");
        QVERIFY2(keeper, "no thread keeps the deadlines");
        // Asleep, its wake-up at the answer's end behind it.
        qint64 before = -1;
        for (qint64 last = -2; (before < 0 || before != last) && sinceAsked.elapsed() < deadlineMs;
             QThread::msleep(100)) {
            last = before;
            before = sleepsOf(keeper);
        }
        QVERIFY2(sinceAsked.elapsed() < deadlineMs, "too late to see the deadline pass");
        QThread::msleep(deadlineMs + 1000 - sinceAsked.elapsed());
        QCOMPARE(sleepsOf(keeper), before);
    }

    // A connection opened again (after a PPD over its cap) toward a server
    // that takes no more connections: the answer's deadline ends its wait,
    // and the deadline of another action's dribble, due meanwhile, does not
    // wait behind it.
    void deadlinesDoNotWaitBehindAReconnect()
    {
        useRelay({QStringLiteral("ppd:") + officeQueue + QStringLiteral("=swell")});
        // A silence bound far beyond the deadline: only the deadline ends
        // either wait in time.
        const CupsAction::Bounds bounds{30000, 20000};
        CupsAction reconnecting(bounds);
        QCOMPARE(outcomeName(QueuePpd(reconnecting, officeQueue).outcome()), QStringLiteral("not a PPD"));
        const quint16 port = relay.port;
        relay.stop();
        FullPort full(port);
        QVERIFY(full.ready);

        HarnessServer dribbling;
        QVERIFY2(dribbling.start(QStringLiteral("cups-relay.py"),
                                 {QStringLiteral("--bad"), QStringLiteral("ppd:") + colorQueue + QStringLiteral("=dribble:0.05")},
                                 cups.port),
                 qPrintable(dribbling.errors()));
        CupsServer dribbled;
        dribbled.host = "127.0.0.1";
        dribbled.port = dribbling.port;
        const int deadlineMs = 1500;
        CupsAction::limitAnswerTime(deadlineMs);

        // The dribble's deadline comes due after the reconnect's.
        QString dribbleOutcome;
        qint64 dribbleMs = 0;
        std::unique_ptr<QThread> other(QThread::create([&]() {
            QThread::msleep(300);
            QElapsedTimer clock;
            clock.start();
            CupsAction action(bounds, dribbled);
            dribbleOutcome = outcomeName(QueuePpd(action, colorQueue).outcome());
            dribbleMs = clock.elapsed();
        }));
        other->start();
        QElapsedTimer clock;
        clock.start();
        const QString reconnectOutcome = outcomeName(QueuePpd(reconnecting, colorQueue).outcome());
        const qint64 reconnectMs = clock.elapsed();
        other->wait();

        // Well short of the connect's bound, which ends either wait else.
        QCOMPARE(reconnectOutcome, QStringLiteral("no answer"));
        QVERIFY2(reconnectMs < bounds.silenceMs / 2, qPrintable(QString::number(reconnectMs)));
        QCOMPARE(dribbleOutcome, QStringLiteral("no answer"));
        QVERIFY2(dribbleMs < bounds.silenceMs / 2, qPrintable(QString::number(dribbleMs)));
    }
};

QTEST_MAIN(BadAnswersTest)
#include "tst_badanswers.moc"
