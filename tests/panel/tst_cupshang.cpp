// The panel while CUPS takes connections and never answers: a cupsd of this
// test's own stopped with SIGSTOP, or in its place on its port a server that
// accepts and stays silent, as a print server behind a dropping firewall
// does, also with the encryption the user asked for. No action waits on it
// twice, the window shows before the queues are listed and keeps working
// while the panel waits for CUPS, and once CUPS answers again everything
// works without a restart. An answer that comes
// slowly is an answer. And CUPS is asked for its list once per action, in
// one request however many queues it has, and for no PPD of a queue an admin
// has not changed since: what an Apply asks does not grow with the queues.
#include "boxrecorder.h"
#include "browsecounter.h"
#include "commandstandin.h"
#include "cupsaction.h"
#include "cupsdestinations.h"
#include "dialogsession.h"
#include "fixturestore.h"
#include "generaltab.h"
#include "harnessserver.h"
#include "koption.h"
#include "lpadmin.h"
#include "lpoptionscommand.h"
#include "optionstore.h"
#include "owncups.h"
#include "paneldriver.h"
#include "pollcounter.h"
#include "printertab.h"
#include "printertable.h"
#include "queueppd.h"
#include "sessionstate.h"
#include "silentserver.h"
#include "storedsettings.h"
#include "zeldialog.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <ctime>
#include <utime.h>
#include <memory>

namespace {
const QString colorQueue = QStringLiteral("Hang_Color");
const QString officeQueue = QStringLiteral("Hang_Office");
// Installable options: Option8, the trays fitted, governs tray 4.
const QString fleetQueue = QStringLiteral("Hang_Fleet");
const QStringList queues = {colorQueue + QStringLiteral("=cups-color.ppd"),
                            officeQueue + QStringLiteral("=cups-office.ppd"),
                            fleetQueue + QStringLiteral("=printer-installable.ppd")};
const QString unreachable = QStringLiteral("Error|Error: The printing system (CUPS) cannot be reached. Your changes "
                                           "were not applied and are kept; click Apply again in a moment.");
const QString unreachableAtStart = QStringLiteral("Error|Error: The printing system (CUPS) cannot be reached. The "
                                                  "printers are listed as soon as it answers.");
const QString unreachableOnSelect = QStringLiteral("Error|Error: The printing system (CUPS) cannot be reached. Select "
                                                   "the printer again in a moment.");
const QString applied = QStringLiteral("Success|Settings applied.");
QString queueChanged(const QString &queue)
{
    return QStringLiteral("Error|Error: The printer %1 was changed in the printing system since its settings were "
                          "shown. They are shown afresh: check them and click Apply again.")
        .arg(queue);
}

// What lpoptions must get for a queue whose PPD is that fixture, from the
// settings file the same Apply wrote.
QStringList expectedWords(const QString &queue, const QString &fixture)
{
    QStringList keywords;
    if (!LpoptionsCommand::ppdFileKeywords(QStringLiteral(HALVANE_FIXTURES "/") + fixture, &keywords))
        return {QStringLiteral("<no fixture ") + fixture + QLatin1Char('>')};
    const QHash<QString, QString> stored = storedsettings::read(userDataDir + queue + QStringLiteral(".cfg"));
    SettingsSnapshot snapshot;
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
        snapshot.insert(it.key(), it.value());
    return LpoptionsCommand::arguments(queue, keywords, snapshot);
}

// cups-relay.py in front of the test's cupsd, as a distant server: its modes
// as the script takes them.
class Relay
{
public:
    ~Relay() { stop(); }

    bool start(quint16 cupsPort, const QStringList &modes, quint16 onPort = 0)
    {
        QStringList arguments{QStringLiteral(HALVANE_HARNESS "/cups-relay.py")};
        arguments << modes;
        if (onPort)
            arguments << QStringLiteral("--port") << QString::number(onPort);
        arguments << QString::number(cupsPort);
        process.start(QStringLiteral("python3"), arguments);
        if (!process.waitForStarted(10000))
            return false;
        while (!process.canReadLine() && process.waitForReadyRead(10000)) {
        }
        port = quint16(process.readLine().trimmed().toUInt());
        return port > 0;
    }
    void stop()
    {
        process.kill();
        process.waitForFinished(10000);
    }
    QByteArray server() const { return "127.0.0.1:" + QByteArray::number(port); }

    quint16 port = 0;

private:
    QProcess process;
};

// The requests a relay counted, in order: "CONNECT" for each connection.
QStringList countedAsks(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<none>")};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Each PPD's GET as the relay saw it: what came just before it on the
// line, where "CONNECT" means a connection opened for it alone.
QStringList beforeEachPpd(const QStringList &asks)
{
    QStringList before;
    for (int i = 1; i < asks.size(); ++i) {
        if (asks.at(i).startsWith(QLatin1String("GET ")) && asks.at(i).endsWith(QLatin1String(".ppd")))
            before << asks.at(i - 1);
    }
    return before;
}

// Passes what cupsd says on to its client slowly, as a busy server with
// thousands of queues answers: each answer begins after a pause and comes in
// small pieces, every gap shorter than the silence an action allows.
class SlowRelay : public QTcpServer
{
public:
    static constexpr int firstPieceMs = 1500;
    static constexpr int pieceMs = 400;
    static constexpr int pieceBytes = 64;

    explicit SlowRelay(quint16 cupsPort)
    {
        connect(this, &QTcpServer::newConnection, this, [this, cupsPort]() {
            while (QTcpSocket *client = nextPendingConnection())
                relay(client, cupsPort);
        });
        listen(QHostAddress::LocalHost);
    }

private:
    void relay(QTcpSocket *client, quint16 cupsPort)
    {
        auto *server = new QTcpSocket(client);
        auto *pending = new QByteArray;
        auto *clock = new QElapsedTimer;
        auto *pieces = new QTimer(client);
        connect(client, &QObject::destroyed, [pending, clock]() {
            delete pending;
            delete clock;
        });
        connect(client, &QTcpSocket::readyRead, server, [client, server]() { server->write(client->readAll()); });
        connect(server, &QTcpSocket::readyRead, client, [server, pending, clock]() {
            if (pending->isEmpty())
                clock->start();
            pending->append(server->readAll());
        });
        connect(pieces, &QTimer::timeout, client, [client, server, pending, clock]() {
            if (!pending->isEmpty() && clock->isValid() && clock->elapsed() >= firstPieceMs) {
                client->write(pending->left(pieceBytes));
                pending->remove(0, pieceBytes);
            } else if (pending->isEmpty() && server->state() == QAbstractSocket::UnconnectedState) {
                client->disconnectFromHost();
            }
        });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        server->connectToHost(QHostAddress::LocalHost, cupsPort);
        pieces->start(pieceMs);
    }
};
} // namespace

class CupsHangTest : public QObject
{
    Q_OBJECT

private:
    DialogSession session{QStringLiteral("tst-hang"), DialogSession::WithoutCups};
    OwnCups cups;
    QByteArray savedPath;
    http_encryption_t savedEncryption = HTTP_ENCRYPTION_IF_REQUESTED;
    // Queues a test added or gave another PPD; cleanup() puts them back.
    QStringList addedQueues;
    bool officeChanged = false;

    void stopCups() { QVERIFY2(cups.stop(), cups.whyNot.constData()); }
    void restartCups() { QVERIFY2(cups.restart(), cups.whyNot.constData()); }
    void holdCups(bool stopped) { QVERIFY(cups.hold(stopped)); }

    // The test's cupsd logs every request with the number of its
    // connection: what each connection asked since the log had the given
    // size, an IPP request by its operation ("CUPS-Get-Printers"), a PPD by
    // "GET", its queue and the answer's code ("GET Hang_Color 304").
    qint64 logSize() const { return QFileInfo(cups.dir + QStringLiteral("/log/error_log")).size(); }
    QHash<QString, QStringList> asksPerConnection(qint64 from) const
    {
        QHash<QString, QStringList> asks;
        QFile log(cups.dir + QStringLiteral("/log/error_log"));
        if (!log.open(QIODevice::ReadOnly) || !log.seek(from))
            return {{QStringLiteral("<no log>"), {}}};
        static const QRegularExpression ipp(QStringLiteral("\\[Client (\\d+)\\] \\d\\.\\d ([A-Za-z-]+) "));
        static const QRegularExpression get(QStringLiteral("\\[Client (\\d+)\\] GET /printers/([^ ]+)\\.ppd HTTP"));
        static const QRegularExpression header(QStringLiteral("\\[Client (\\d+)\\] cupsdSendHeader: code=(\\d+)"));
        QHash<QString, QString> asked; // connection -> queue of its GET
        for (const QByteArray &line : log.readAll().split('\n')) {
            const QString text = QString::fromUtf8(line);
            QRegularExpressionMatch match = ipp.match(text);
            if (match.hasMatch()) {
                asks[match.captured(1)] << match.captured(2);
                continue;
            }
            match = get.match(text);
            if (match.hasMatch()) {
                asked.insert(match.captured(1), match.captured(2));
                continue;
            }
            match = header.match(text);
            if (match.hasMatch() && asked.contains(match.captured(1)))
                asks[match.captured(1)] << QStringLiteral("GET %1 %2").arg(asked.take(match.captured(1)), match.captured(2));
        }
        return asks;
    }
    // How often one connection of the panel asked for the destination list,
    // at most. lpoptions and lpstat list through libcups, which asks for the
    // default destination first: those connections are theirs.
    int listAsksPerConnection(qint64 from) const
    {
        int most = 0;
        for (const QStringList &asks : asksPerConnection(from)) {
            if (!asks.contains(QStringLiteral("CUPS-Get-Default")))
                most = qMax(most, int(asks.count(QStringLiteral("CUPS-Get-Printers"))));
        }
        return most;
    }
    // Each connection's asks in one line, for a failure's message.
    QByteArray shownAsks(qint64 from) const
    {
        QStringList lines;
        const QHash<QString, QStringList> asks = asksPerConnection(from);
        for (auto it = asks.cbegin(); it != asks.cend(); ++it)
            lines << it.key() + QStringLiteral(": ") + it.value().join(QLatin1Char(' '));
        lines.sort();
        return lines.join(QStringLiteral("; ")).toUtf8();
    }
    // Every ask of every connection, sorted: what an action cost CUPS.
    QStringList allAsks(qint64 from) const
    {
        QStringList all;
        for (const QStringList &asks : asksPerConnection(from))
            all << asks;
        all.sort();
        return all;
    }
    // The PPDs CUPS sent since then, and how often it said "not modified".
    struct PpdAnswers
    {
        QStringList sent;
        int notModified = 0;
    };
    PpdAnswers ppdAnswers(qint64 from) const
    {
        PpdAnswers answers;
        for (const QString &ask : allAsks(from)) {
            const QStringList words = ask.split(QLatin1Char(' '));
            if (words.value(0) != QLatin1String("GET"))
                continue;
            if (words.value(2) == QLatin1String("200"))
                answers.sent << words.value(1);
            else if (words.value(2) == QLatin1String("304"))
                ++answers.notModified;
        }
        answers.sent.sort();
        return answers;
    }

    // The cupsd's own copy of a queue's PPD.
    QString cupsPpd(const QString &queue) const { return cups.dir + QStringLiteral("/etc/ppd/") + queue + QStringLiteral(".ppd"); }
    // Its file time set back, so a copy fetched from now on is surely
    // younger: no waiting for the clock to pass a copy's stamp.
    bool ageCupsPpd(const QString &queue, int seconds = 60) const
    {
        const time_t then = ::time(nullptr) - seconds;
        const struct utimbuf times{then, then};
        return ::utime(QFile::encodeName(cupsPpd(queue)).constData(), &times) == 0;
    }

    static QString shownTable(ZelDialog &dialog)
    {
        QTableWidget *table = paneldriver::printerTable(dialog);
        const QList<QTableWidgetItem *> selected = table->selectedItems();
        return paneldriver::listedPrinters(dialog).join(QLatin1Char(' ')) + QStringLiteral("; selected: ")
            + (selected.isEmpty() ? QStringLiteral("none") : selected.first()->text());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(session.start(), session.whyNot());
        QVERIFY2(cups.start(queues), cups.whyNot.constData());
        // Every request with its connection in the error log.
        QFile conf(cups.dir + QStringLiteral("/cupsd.conf"));
        QVERIFY(conf.open(QIODevice::ReadWrite));
        QByteArray text = conf.readAll();
        QVERIFY(text.contains("LogLevel warn\n"));
        text.replace("LogLevel warn\n", "LogLevel debug\n");
        QVERIFY(conf.resize(0) && conf.seek(0) && conf.write(text) == text.size());
        conf.close();
        restartCups();
        // Before any libcups call: libcups reads it once.
        qputenv("CUPS_SERVER", cups.server);
        savedPath = qgetenv("PATH");
        savedEncryption = cupsEncryption();
    }

    void cleanup()
    {
        DialogSession::forgetState();
        // Back from a relay.
        cupsSetServer(cups.server.constData());
        cupsSetEncryption(savedEncryption);
        qputenv("PATH", savedPath);
        QVERIFY2(cups.putBack(), cups.whyNot.constData());
        for (const QString &queue : QStringList(addedQueues)) {
            QVERIFY2(lpadmin::run({QStringLiteral("-x"), queue}), qPrintable(QStringLiteral("lpadmin could not remove ") + queue));
            addedQueues.removeAll(queue);
        }
        if (officeChanged) {
            QVERIFY(lpadmin::withPpd(officeQueue, QStringLiteral("cups-office.ppd")));
            officeChanged = false;
        }
    }

    void cleanupTestCase()
    {
        cups.putBack();
        cups.stop();
    }

    // Started against a server that never answers: the window is there at
    // once, its table saying that the printers are being listed, then that
    // CUPS cannot be reached; it keeps working while the page asks again,
    // and once a real CUPS answers on that port the queues come by
    // themselves.
    void startAgainstASilentServer()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        stopCups();
        auto silent = std::make_unique<SilentServer>(cups.port);
        QVERIFY2(silent->isListening(), qPrintable(silent->errorString()));

        BoxRecorder recorder;
        ZelDialog dialog;
        auto *table = dialog.printerTab->findChild<PrinterTable *>();
        QVERIFY(table);
        // The constructor did not wait for the list.
        QVERIFY(dialog.printerTab->startListingPending());
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(table->placeholderText(), QStringLiteral("Listing the printers..."));
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes, QStringList{unreachableAtStart}, 10000);
        QVERIFY(dialog.printerTab->waitingForCups());
        // Two more tries of the page, each on a connection of its own.
        const int before = silent->connections();
        QTRY_VERIFY_WITH_TIMEOUT(silent->connections() >= before + 2, PrinterTab::cupsRetryMs * 10);
        QCOMPARE(table->placeholderText(), QStringLiteral("Listing the printers..."));

        silent.reset();
        restartCups();
        QTRY_COMPARE_WITH_TIMEOUT(paneldriver::listedPrinters(dialog), QStringList({colorQueue, fleetQueue, officeQueue}),
                                  PrinterTab::cupsRetryMs * 5);
        QCOMPARE(table->placeholderText(), QString());
        QCOMPARE(recorder.boxes, QStringList{unreachableAtStart});
        QVERIFY(paneldriver::clickPrinter(dialog, officeQueue));
        QCOMPARE(paneldriver::pickedPrinter(dialog), paneldriver::pickedShowing(officeQueue));
    }

    // Encryption the user asked for (CUPS_ENCRYPTION Required, or Always),
    // toward a server that took the listing and a pick through TLS and then
    // takes connections and never answers: an option change, a pick and a
    // start each end within the bounds of a connect and of a silence, as in
    // plain, not at the end of libcups's own waits for the switch to TLS (a
    // minute) or for its handshake (10 s).
    void encryptionAskedForTowardASilentServer_data()
    {
        QTest::addColumn<int>("encryption");
        QTest::newRow("Required") << int(HTTP_ENCRYPTION_REQUIRED);
        QTest::newRow("Always") << int(HTTP_ENCRYPTION_ALWAYS);
    }
    void encryptionAskedForTowardASilentServer()
    {
        QFETCH(int, encryption);
        QVERIFY2(session.freshUser(), session.whyNot());
        // A connect may take a second, or the silence bound if longer; then
        // the silence; and a margin for a busy machine.
        const auto bound = [](const CupsAction::Bounds &bounds) {
            return qMax(bounds.silenceMs, 1000) + bounds.silenceMs + 2000;
        };
        HarnessServer front;
        QVERIFY2(front.start(QStringLiteral("tls-front.py"), {}, cups.port), qPrintable(front.errors()));
        cupsSetServer(front.server().constData());
        cupsSetEncryption(http_encryption_t(encryption));
        BoxRecorder recorder;
        QElapsedTimer clock;
        std::unique_ptr<SilentServer> silent;
        {
            ZelDialog dialog;
            dialog.show();
            QVERIFY(paneldriver::choosePrinterAndPage(dialog, officeQueue, dialog.generalTab));
            QCOMPARE(recorder.boxes, QStringList());
            const quint16 port = front.port;
            front.stop();
            silent = std::make_unique<SilentServer>(port);
            QVERIFY2(silent->isListening(), qPrintable(silent->errorString()));

            clock.start();
            paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
            QVERIFY2(clock.elapsed() < bound(CupsAction::optionChange), qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(recorder.boxes, QStringList());

            clock.restart();
            QVERIFY(paneldriver::clickPrinter(dialog, colorQueue));
            QVERIFY2(clock.elapsed() < bound(CupsAction::userAction), qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(recorder.boxes, QStringList{unreachableOnSelect});
        }
        recorder.boxes.clear();
        clock.restart();
        ZelDialog dialog;
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes, QStringList{unreachableAtStart}, 20000);
        QVERIFY2(clock.elapsed() < bound(CupsAction::userAction), qPrintable(QString::number(clock.elapsed())));
    }

    // cupsd stopped under a picked queue: an option change changes nothing
    // but the option; Apply says CUPS cannot be reached and keeps the
    // change; cupsd resumed, the same Apply lands. Each asks on one
    // connection of its own and gives up after its first wait: what a
    // stopped cupsd holds of them is one request each.
    void cupsStoppedUnderAPickedQueue()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        ZelDialog dialog;
        dialog.show();
        BoxRecorder recorder;
        QVERIFY(paneldriver::choosePrinterAndPage(dialog, colorQueue, dialog.generalTab));
        paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"), QStringLiteral("DuplexNoTumble"));
        QCOMPARE(recorder.boxes, QStringList());
        const QString table = shownTable(dialog);
        OptionStore *store = currentOptionStore;
        const QSet<QString> known = knownPrinterNames;

        holdCups(true);
        const qint64 mark = logSize();
        paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
        QCOMPARE(recorder.boxes, QStringList());
        QCOMPARE(shownTable(dialog), table);
        QCOMPARE(currentOptionStore, store);
        QCOMPARE(knownPrinterNames, known);

        dialog.slotButtonApply();
        QCOMPARE(recorder.boxes, QStringList{unreachable});
        QCOMPARE(shownTable(dialog), table);
        QCOMPARE(currentOptionStore, store);
        QCOMPARE(fixturestore::markedName(QStringLiteral("Duplex")), QStringLiteral("DuplexTumble"));

        holdCups(false);
        // The change's and the Apply's: one list each, on a connection each,
        // which cupsd reads once it runs again.
        QTRY_COMPARE(asksPerConnection(mark).size(), 2);
        for (const QStringList &asks : asksPerConnection(mark))
            QCOMPARE(asks, QStringList{QStringLiteral("CUPS-Get-Printers")});
        recorder.boxes.clear();
        dialog.slotButtonApply();
        QCOMPARE(recorder.boxes, QStringList{applied});
        QCOMPARE(paneldriver::queueDefaults(colorQueue).value(QStringLiteral("Duplex")), QStringLiteral("DuplexTumble"));
    }

    // A CUPS that answers slowly is answering: its list comes, though the
    // whole of it takes longer than the silence the action allows. (A
    // thread of its own reads CUPS_SERVER afresh: there it names the relay.)
    void slowAnswerIsAnAnswer()
    {
        SlowRelay relay(cups.port);
        QVERIFY(relay.isListening());
        qputenv("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(relay.serverPort()));
        bool answered = false;
        QStringList names;
        qint64 tookMs = 0;
        std::unique_ptr<QThread> asker(QThread::create([&]() {
            QElapsedTimer clock;
            clock.start();
            CupsAction cups;
            const CupsDestinations dests(cups);
            tookMs = clock.elapsed();
            answered = dests.answered();
            for (int i = 0; i < dests.count(); ++i)
                names << dests.name(i);
        }));
        asker->start();
        QTRY_VERIFY_WITH_TIMEOUT(asker->isFinished(), 30000);
        qputenv("CUPS_SERVER", cups.server);
        QVERIFY(answered);
        names.sort();
        QCOMPARE(names, QStringList({colorQueue, fleetQueue, officeQueue}));
        QVERIFY2(tookMs > CupsAction::userAction.silenceMs,
                 qPrintable(QStringLiteral("the list came in %1 ms, no slower than the silence allowed").arg(tookMs)));
    }

    // Answers are read in blocks: a listing, and a PPD's download, wait on
    // their connection a few times, not once per handful of bytes as
    // libcups's IPP reader does.
    void answersReadInBlocks()
    {
        CupsAction cups;
        int before = threadPollCount();
        const CupsDestinations dests(cups);
        QVERIFY(dests.answered());
        const int listingWaits = threadPollCount() - before;
        before = threadPollCount();
        const QueuePpd copy(cups, officeQueue);
        QVERIFY(copy.ppd);
        const int ppdWaits = threadPollCount() - before;
        QVERIFY2(listingWaits < 30 && ppdWaits < 30,
                 qPrintable(QStringLiteral("%1 waits for the list, %2 for a PPD").arg(listingWaits).arg(ppdWaits)));
    }

    // Nothing the panel asks browses the network for printers, as libcups's
    // destination list does: neither the start's listing, nor a pick, an
    // option change or an Apply. (The counter sees such a list in this
    // program.)
    void nothingBrowsesTheNetwork()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        const int before = browseCount();
        {
            ZelDialog dialog;
            dialog.show();
            BoxRecorder recorder;
            QVERIFY(paneldriver::choosePrinterAndPage(dialog, colorQueue, dialog.generalTab));
            paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
            dialog.slotButtonApply();
            QCOMPARE(recorder.boxes, QStringList{applied});
        }
        QCOMPARE(browseCount(), before);
        cups_dest_t *dests = nullptr;
        cupsFreeDests(cupsGetDests(&dests), dests);
        QVERIFY(browseCount() > before);
    }

    // A server that goes silent as a PPD's download begins: the start's
    // listing and a pick give up after the action's silence as for any other
    // ask, for the download goes on the action's own connection, right after
    // its list, not on one libcups opens with its own long waits (the
    // listing's others on the few it opens beside it, under the same bounds).
    void stalledPpdDownload()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        QTemporaryDir folder;
        const QString atStart = folder.filePath(QStringLiteral("start"));
        const QString atPick = folder.filePath(QStringLiteral("pick"));
        BoxRecorder recorder;
        {
            Relay stalling;
            QVERIFY(stalling.start(cups.port, {QStringLiteral("--stall-at-ppd"), QStringLiteral("--count"), atStart}));
            cupsSetServer(stalling.server().constData());
            ZelDialog dialog;
            dialog.show();
            QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes, QStringList{unreachableAtStart}, 60000);
            QVERIFY(dialog.printerTab->waitingForCups());
        }
        // The listing's connection and the few beside it, one per PPD
        // fetched at once: 3 queues, 3 connections.
        const QStringList started = countedAsks(atStart);
        QVERIFY2(!beforeEachPpd(started).isEmpty() && started.count(QStringLiteral("CONNECT")) <= 3,
                 qPrintable(started.join(' ')));

        // Listed while the server answered, then stalling at the pick.
        Relay answering;
        QVERIFY(answering.start(cups.port, {}));
        cupsSetServer(answering.server().constData());
        ZelDialog dialog;
        dialog.show();
        QCOMPARE(paneldriver::listedPrinters(dialog), QStringList({colorQueue, fleetQueue, officeQueue}));
        const quint16 port = answering.port;
        answering.stop();
        Relay stalling;
        QVERIFY(stalling.start(cups.port, {QStringLiteral("--stall-at-ppd"), QStringLiteral("--count"), atPick}, port));
        recorder.boxes.clear();
        QVERIFY(paneldriver::clickPrinter(dialog, officeQueue));
        QCOMPARE(recorder.boxes, QStringList{unreachableOnSelect});
        QCOMPARE(paneldriver::pickedPrinter(dialog), paneldriver::pickedShowing(QString()));
        const QStringList before = beforeEachPpd(countedAsks(atPick));
        QVERIFY2(!before.isEmpty() && !before.contains(QStringLiteral("CONNECT")), qPrintable(before.join(' ')));
    }

    // A slow server that answers every request, each piece of an answer
    // 1.5 s late, well within the silence an action allows: the queues are
    // listed, a first pick gives its queue the settings, and an Apply lands,
    // for lpoptions has a limit of its own.
    void slowServerStillAnswers()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        Relay slow;
        QVERIFY(slow.start(cups.port, {QStringLiteral("--hold"), QStringLiteral("1.5")}));
        cupsSetServer(slow.server().constData());
        ZelDialog dialog;
        dialog.show();
        BoxRecorder recorder;
        QVERIFY(paneldriver::waitForListing(*dialog.printerTab, 120000));
        QVERIFY(paneldriver::choosePrinterAndPage(dialog, officeQueue, dialog.generalTab));
        QCOMPARE(recorder.boxes, QStringList());
        QVERIFY(QFileInfo::exists(session.settingsPath(officeQueue)));
        QVERIFY(paneldriver::queueDefaults(officeQueue).contains(QStringLiteral("PageSize")));

        paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
        dialog.slotButtonApply();
        QCOMPARE(recorder.boxes, QStringList{applied});
        QCOMPARE(paneldriver::queueDefaults(officeQueue).value(QStringLiteral("Duplex")), QStringLiteral("DuplexTumble"));
    }

    // One pick, one option change and one Apply, each as CUPS sees it: the
    // panel's action asks on one connection of its own, lpstat and lpoptions
    // each on theirs, and none asks for the destination list twice; the
    // change is one that makes the pass run again.
    void eachActionAsksForTheListOnce()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        ZelDialog dialog;
        dialog.show();
        BoxRecorder recorder;

        // Without settings yet: the pick runs lpoptions once, and its check.
        qint64 mark = logSize();
        QVERIFY(paneldriver::choosePrinterAndPage(dialog, fleetQueue, dialog.printerTab));
        QVERIFY2(listAsksPerConnection(mark) == 1, shownAsks(mark).constData());

        // Four trays fitted, tray 4 picked, then one tray: tray 4 is blocked,
        // the Basic page moves off it, and the pass runs a second round.
        auto *trays = qobject_cast<QComboBox *>(dialog.printerTab->optionWidgets.value(QStringLiteral("Option8")));
        QComboBox *source = dialog.generalTab->inputSlotBox;
        QVERIFY(trays && source);
        trays->setCurrentIndex(trays->findText(QStringLiteral("Four Trays")));
        source->setCurrentIndex(source->findText(QStringLiteral("Tray 4")));
        QCOMPARE(source->currentText(), QStringLiteral("Tray 4"));
        mark = logSize();
        trays->setCurrentIndex(trays->findText(QStringLiteral("One Tray")));
        QCOMPARE(source->currentText(), QStringLiteral("Tray 1"));
        QCOMPARE(allAsks(mark), QStringList{QStringLiteral("CUPS-Get-Printers")});

        mark = logSize();
        dialog.slotButtonApply();
        QCOMPARE(recorder.boxes, QStringList{applied});
        QVERIFY2(listAsksPerConnection(mark) == 1, shownAsks(mark).constData());
    }

    // An Apply after the first asks CUPS the same, however many queues it
    // has: one request for the list, and of the PPDs only the selected
    // queue's, with the stamp of its copy ("not modified"); its keywords for
    // lpoptions are those its store took at the pick. Queues an admin adds
    // are fetched once, at the listing that finds them; a restart of cupsd
    // changes no queue.
    void applyAsksTheSameWhateverTheQueues()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        ZelDialog dialog;
        dialog.show();
        BoxRecorder recorder;
        QVERIFY(paneldriver::choosePrinterAndPage(dialog, officeQueue, dialog.generalTab));
        QVERIFY(ageCupsPpd(officeQueue));
        paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"), QStringLiteral("DuplexNoTumble"));
        dialog.slotButtonApply();
        QCOMPARE(recorder.boxes, QStringList{applied});

        const auto applyOnce = [&]() -> qint64 {
            recorder.boxes.clear();
            const qint64 mark = logSize();
            dialog.slotButtonApply();
            return mark;
        };
        qint64 mark = applyOnce();
        QCOMPARE(recorder.boxes, QStringList{applied});
        const QStringList asked = allAsks(mark);
        QCOMPARE(ppdAnswers(mark).sent, QStringList());
        QCOMPARE(ppdAnswers(mark).notModified, 1);
        QVERIFY2(listAsksPerConnection(mark) == 1, shownAsks(mark).constData());

        QStringList added;
        for (int i = 0; i < 12; ++i) {
            added << QStringLiteral("Many_%1").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY(lpadmin::withPpd(added.last(), QStringLiteral("cups-office.ppd")));
            addedQueues << added.last();
        }
        mark = applyOnce();
        QCOMPARE(recorder.boxes, QStringList{applied});
        QCOMPARE(ppdAnswers(mark).sent, added);
        QCOMPARE(paneldriver::listedPrinters(dialog), QStringList({colorQueue, fleetQueue, officeQueue}) + added);
        mark = applyOnce();
        QCOMPARE(recorder.boxes, QStringList{applied});
        QCOMPARE(allAsks(mark), asked);

        restartCups();
        mark = applyOnce();
        QCOMPARE(recorder.boxes, QStringList{applied});
        QCOMPARE(allAsks(mark), asked);
    }

    // Behind a distant server (each answer 0.1 s late, as over a VPN), an
    // Apply after the first makes the same requests on as many connections,
    // as the relay counts them, at 3 queues and with 6 more.
    void distantServerAsksTheSameWhateverTheQueues()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        QTemporaryDir folder;
        const QString counted = folder.filePath(QStringLiteral("asks"));
        Relay distant;
        QVERIFY(distant.start(cups.port, {QStringLiteral("--hold"), QStringLiteral("0.1"), QStringLiteral("--count"), counted}));
        cupsSetServer(distant.server().constData());
        ZelDialog dialog;
        dialog.show();
        BoxRecorder recorder;
        QVERIFY(paneldriver::choosePrinterAndPage(dialog, officeQueue, dialog.generalTab));
        QVERIFY(ageCupsPpd(officeQueue));
        const auto applyOnce = [&]() -> QStringList {
            recorder.boxes.clear();
            QFile::remove(counted);
            dialog.slotButtonApply();
            QStringList asks = countedAsks(counted);
            asks.sort();
            return asks;
        };
        applyOnce();
        const QStringList asked = applyOnce();
        QCOMPARE(recorder.boxes, QStringList{applied});
        QVERIFY2(asked.count(QStringLiteral("GET /printers/Hang_Office.ppd")) == 1, qPrintable(asked.join(' ')));

        for (int i = 0; i < 6; ++i) {
            addedQueues << QStringLiteral("Far_%1").arg(i);
            QVERIFY(lpadmin::withPpd(addedQueues.last(), QStringLiteral("cups-office.ppd")));
        }
        applyOnce();
        QCOMPARE(recorder.boxes, QStringList{applied});
        QCOMPARE(paneldriver::listedPrinters(dialog).size(), 9);
        QCOMPARE(applyOnce(), asked);
        QCOMPARE(recorder.boxes, QStringList{applied});
    }

    // What an admin changed shows at the next listing all the same: a queue
    // given another maker's PPD, or removed and added again with one, leaves
    // the list; one given the maker's joins it; a new PPD under the selected
    // queue gives lpoptions its own keywords. Changes made at once, within
    // the second a queue was last changed in, are seen too.
    void adminChangesShowAtTheNextListing()
    {
        const QString replaced = QStringLiteral("Once_Replaced");
        const QString readded = QStringLiteral("Once_Readded");
        const QString turned = QStringLiteral("Once_Turned");
        QVERIFY(lpadmin::withPpd(replaced, QStringLiteral("cups-office.ppd")));
        addedQueues << replaced;
        QVERIFY(lpadmin::withPpd(readded, QStringLiteral("cups-office.ppd")));
        addedQueues << readded;
        QVERIFY(lpadmin::withPpd(turned, QStringLiteral("cups-generic.ppd")));
        addedQueues << turned;

        QTemporaryDir bin;
        const QString record = bin.filePath(QStringLiteral("record"));
        QString lpoptions = QStandardPaths::findExecutable(QStringLiteral("lpoptions"));
        QVERIFY2(!lpoptions.isEmpty(), "no lpoptions on PATH");
        lpoptions.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
        QVERIFY(writeStandIn(bin.path(), QStringLiteral("lpoptions"),
                             recordingBody(record, "exec '" + QFile::encodeName(lpoptions) + "' \"$@\"\n")));
        qputenv("PATH", bin.path().toUtf8() + ':' + savedPath);

        QVERIFY2(session.freshUser(), session.whyNot());
        ZelDialog dialog;
        dialog.show();
        BoxRecorder recorder;
        QCOMPARE(paneldriver::listedPrinters(dialog), QStringList({colorQueue, fleetQueue, officeQueue, readded, replaced}));
        QVERIFY(paneldriver::choosePrinterAndPage(dialog, officeQueue, dialog.generalTab));
        paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"), QStringLiteral("DuplexNoTumble"));
        dialog.slotButtonApply();
        QCOMPARE(recorder.boxes, QStringList{applied});
        QCOMPARE(readRecord(record), expectedWords(officeQueue, QStringLiteral("cups-office.ppd")));

        QVERIFY(lpadmin::withPpd(replaced, QStringLiteral("cups-generic.ppd")));
        QVERIFY(lpadmin::run({QStringLiteral("-x"), readded}));
        QVERIFY(lpadmin::withPpd(readded, QStringLiteral("cups-generic.ppd")));
        QVERIFY(lpadmin::withPpd(turned, QStringLiteral("cups-color.ppd")));
        QVERIFY(lpadmin::withPpd(officeQueue, QStringLiteral("cups-color.ppd")));
        officeChanged = true;
        qint64 mark = logSize();
        recorder.boxes.clear();
        const QStringList sentBefore = readRecord(record);
        // The selected queue's new PPD: nothing is sent for the pages of the
        // old one, and the queue is read afresh.
        dialog.slotButtonApply();
        QCOMPARE(recorder.boxes, QStringList{queueChanged(officeQueue)});
        QCOMPARE(paneldriver::listedPrinters(dialog), QStringList({colorQueue, fleetQueue, officeQueue, turned}));
        QTRY_COMPARE(paneldriver::pickedPrinter(dialog), paneldriver::pickedShowing(officeQueue));
        PpdAnswers answers = ppdAnswers(mark);
        QCOMPARE(QSet<QString>(answers.sent.cbegin(), answers.sent.cend()),
                 QSet<QString>({officeQueue, readded, replaced, turned}));
        QCOMPARE(readRecord(record), sentBefore);
        recorder.boxes.clear();
        dialog.slotButtonApply();
        QCOMPARE(recorder.boxes, QStringList{applied});
        QCOMPARE(readRecord(record), expectedWords(officeQueue, QStringLiteral("cups-color.ppd")));

        QVERIFY(ageCupsPpd(officeQueue));
        mark = logSize();
        recorder.boxes.clear();
        dialog.slotButtonApply();
        QCOMPARE(recorder.boxes, QStringList{applied});
        answers = ppdAnswers(mark);
        QCOMPARE(answers.sent, QStringList());
        QCOMPARE(answers.notModified, 1);
        QCOMPARE(readRecord(record), expectedWords(officeQueue, QStringLiteral("cups-color.ppd")));
    }

    // A copy is stamped with the server's time of its answer, to the second,
    // and cupsd calls a PPD whose file time is that same second not
    // modified: a PPD changed within the second its copy was fetched in is
    // still a changed one.
    void changeWithinTheSecondOfTheCopy()
    {
        const QString queue = QStringLiteral("Once_Quick");
        QVERIFY(lpadmin::withPpd(queue, QStringLiteral("cups-office.ppd")));
        addedQueues << queue;
        QVERIFY(ageCupsPpd(queue));
        PpdStamp stamp;
        {
            CupsAction cups;
            const QueuePpd copy(cups, queue);
            QVERIFY(copy.ppd && copy.stamp.isValid());
            stamp = copy.stamp;
        }
        // Another PPD in its place, with the second of the copy's answer as
        // its file time.
        QFile::remove(cupsPpd(queue));
        QVERIFY(QFile::copy(QStringLiteral(HALVANE_FIXTURES "/cups-color.ppd"), cupsPpd(queue)));
        const time_t answered = stamp.since + QueuePpd::stampMarginSeconds;
        const struct utimbuf times{answered, answered};
        QVERIFY(::utime(QFile::encodeName(cupsPpd(queue)).constData(), &times) == 0);
        CupsAction cups;
        const QueuePpd again(cups, queue, stamp);
        QVERIFY(!again.unchanged);
        QVERIFY(again.ppd);
        QCOMPARE(QString::fromUtf8(again.ppd->modelname), QStringLiteral("Quorvan Color 5530"));
    }
};

QTEST_MAIN(CupsHangTest)
#include "tst_cupshang.moc"
