// The panel while CUPS takes connections and never answers: a cupsd of this
// test's own stopped with SIGSTOP, or in its place on its port a server that
// accepts and stays silent, as a print server behind a dropping firewall
// does. No action holds the window for long, the window keeps working while
// the panel waits for CUPS, and once CUPS answers again everything works
// without a restart. An answer that comes slowly is an answer. And CUPS is
// asked for its list once per action, however many rounds the constraint
// pass runs.
#include "boxrecorder.h"
#include "cupsaction.h"
#include "cupsdestinations.h"
#include "dialogsession.h"
#include "generaltab.h"
#include "koption.h"
#include "optionstore.h"
#include "owncups.h"
#include "paneldriver.h"
#include "printertab.h"
#include "sessionstate.h"
#include "silentserver.h"
#include "storedsettings.h"
#include "tickwatch.h"
#include "zeldialog.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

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
const QString applied = QStringLiteral("Success|Settings applied.");

// Passes what cupsd says on to its client slowly, as a busy server with
// thousands of queues answers: each answer begins after a pause and comes in
// small pieces, every gap shorter than the silence an action allows.
class SlowRelay : public QTcpServer
{
public:
    static constexpr int firstPieceMs = 1500;
    static constexpr int pieceMs = 400;
    static constexpr int pieceBytes = 512;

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

    void stopCups() { QVERIFY2(cups.stop(), cups.whyNot.constData()); }
    void restartCups() { QVERIFY2(cups.restart(), cups.whyNot.constData()); }
    void holdCups(bool stopped) { QVERIFY(cups.hold(stopped)); }

    // The test's cupsd logs every request with the number of its
    // connection. Each listing of the destinations begins with one
    // CUPS-Get-Default: the most one connection asked since the log had the
    // given size, 0 when none asked.
    qint64 logSize() const { return QFileInfo(cups.dir + QStringLiteral("/log/error_log")).size(); }
    int listAsksPerConnection(qint64 from) const
    {
        QFile log(cups.dir + QStringLiteral("/log/error_log"));
        if (!log.open(QIODevice::ReadOnly) || !log.seek(from))
            return -1;
        static const QRegularExpression ask(QStringLiteral("\\[Client (\\d+)\\] \\d\\.\\d CUPS-Get-Default "));
        QHash<QString, int> asks;
        QRegularExpressionMatchIterator it = ask.globalMatch(QString::fromUtf8(log.readAll()));
        while (it.hasNext())
            ++asks[it.next().captured(1)];
        int most = 0;
        for (int count : qAsConst(asks))
            most = qMax(most, count);
        return most;
    }

    static QString shownTable(ZelDialog &dialog)
    {
        QTableWidget *table = paneldriver::printerTable(dialog);
        const QList<QTableWidgetItem *> selected = table->selectedItems();
        return paneldriver::listedPrinters(dialog).join(QLatin1Char(' ')) + QStringLiteral("; selected: ")
            + (selected.isEmpty() ? QStringLiteral("none") : selected.first()->text());
    }

    static QString markedDuplex()
    {
        kOption *duplex = currentOptionStore ? currentOptionStore->option(QStringLiteral("Duplex")) : nullptr;
        return duplex && duplex->markedChoice() ? duplex->markedChoice()->name() : QString();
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
    }

    void cleanup()
    {
        DialogSession::forgetState();
        QVERIFY2(cups.putBack(), cups.whyNot.constData());
    }

    void cleanupTestCase()
    {
        cups.putBack();
        cups.stop();
    }

    // Started against a server that never answers: the window comes up
    // within the bound, says that CUPS cannot be reached, and keeps working
    // while the page asks again; once a real CUPS answers on that port the
    // queues come by themselves.
    void startAgainstASilentServer()
    {
        QVERIFY2(session.freshUser(), session.whyNot());
        stopCups();
        auto silent = std::make_unique<SilentServer>(cups.port);
        QVERIFY2(silent->isListening(), qPrintable(silent->errorString()));

        BoxRecorder recorder;
        QElapsedTimer clock;
        clock.start();
        ZelDialog dialog;
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QStringLiteral("the window took %1 ms").arg(clock.elapsed())));
        QCOMPARE(paneldriver::listedPrinters(dialog), QStringList());
        dialog.show();
        TickWatch ticks;
        QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes, QStringList{unreachableAtStart}, 2000);
        // Two more tries of the page, at least, while the window works.
        QTest::qWait(PrinterTab::cupsRetryMs * 5 / 2);
        QVERIFY2(ticks.longestGapMs() < 1000,
                 qPrintable(QStringLiteral("the window stood still for %1 ms").arg(ticks.longestGapMs())));
        QVERIFY(dialog.printerTab->waitingForCups());

        silent.reset();
        restartCups();
        QTRY_COMPARE_WITH_TIMEOUT(paneldriver::listedPrinters(dialog), QStringList({colorQueue, fleetQueue, officeQueue}),
                                  PrinterTab::cupsRetryMs * 5);
        QCOMPARE(recorder.boxes, QStringList{unreachableAtStart});
        QVERIFY(paneldriver::clickPrinter(dialog, officeQueue));
        QCOMPARE(paneldriver::pickedPrinter(dialog), paneldriver::pickedShowing(officeQueue));
    }

    // cupsd stopped under a picked queue: an option change returns at once
    // and changes nothing but the option; Apply says CUPS cannot be reached
    // within the bound and keeps the change; cupsd resumed, the same Apply
    // lands.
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
        QElapsedTimer clock;
        clock.start();
        paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QStringLiteral("the change took %1 ms").arg(clock.elapsed())));
        QCOMPARE(recorder.boxes, QStringList());
        QCOMPARE(shownTable(dialog), table);
        QCOMPARE(currentOptionStore, store);
        QCOMPARE(knownPrinterNames, known);

        clock.restart();
        dialog.slotButtonApply();
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QStringLiteral("Apply took %1 ms").arg(clock.elapsed())));
        QCOMPARE(recorder.boxes, QStringList{unreachable});
        QCOMPARE(shownTable(dialog), table);
        QCOMPARE(currentOptionStore, store);
        QCOMPARE(markedDuplex(), QStringLiteral("DuplexTumble"));

        holdCups(false);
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
            const CupsDestinations dests;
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
        QCOMPARE(listAsksPerConnection(mark), 1);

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
        QCOMPARE(listAsksPerConnection(mark), 1);

        mark = logSize();
        dialog.slotButtonApply();
        QCOMPARE(recorder.boxes, QStringList{applied});
        QCOMPARE(listAsksPerConnection(mark), 1);
    }
};

QTEST_MAIN(CupsHangTest)
#include "tst_cupshang.moc"
