// The programs the panel starts for what the user does (lpstat for the
// Status column, lpoptions for Apply) on the private cupsd: none but
// lpoptions begins a DNS-SD browse (counted by a library preloaded into
// them, with a system bus they could reach avahi-daemon by), the Status
// words stay right, and all the programs of one action share one limit: an
// Apply whose lpstat hangs holds the window once, and starts no lpoptions.
#include "boxrecorder.h"
#include "childbrowses.h"
#include "commandstandin.h"
#include "cupsaction.h"
#include "dialogsession.h"
#include "paneldriver.h"
#include "printertab.h"
#include "queuepause.h"
#include "storedsettings.h"
#include "zeldialog.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString office = QStringLiteral("Quorvan_Office");
const QString color = QStringLiteral("Quorvan_Color");
const QString paused = QStringLiteral("Cost$Center");
constexpr int comesWithinMs = 60000;
} // namespace

class ActionProgramsTest : public QObject
{
    Q_OBJECT

private:
    DialogSession session{QStringLiteral("tst-programs"), DialogSession::PrivateCups};
    QByteArray savedPath;

    // Both queues with settings files, so a pick of either runs no lpoptions.
    bool userWithSettings()
    {
        return session.freshUser(office, {QStringLiteral("Duplex=None")})
            && storedsettings::write(session.settingsPath(color), {QStringLiteral("Duplex=None")});
    }

    // The Status cell of every listed queue.
    static QStringList statusColumn(const ZelDialog &dialog)
    {
        QStringList cells;
        QTableWidget *table = paneldriver::printerTable(dialog);
        for (int row = 0; row < table->rowCount(); ++row)
            cells << table->item(row, 0)->text() + QLatin1Char('=') + table->item(row, 2)->text();
        return cells;
    }

    static bool statusShows(const ZelDialog &dialog)
    {
        const QStringList cells = statusColumn(dialog);
        return cells.contains(office + QStringLiteral("=Idle")) && cells.contains(paused + QStringLiteral("=Paused"))
            && cells.filter(QRegularExpression(QStringLiteral("=(Idle|Paused)$"))).size() == cells.size();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(session.start(), session.whyNot());
        savedPath = qgetenv("PATH");
    }

    void cleanup()
    {
        qputenv("PATH", savedPath);
        QString error;
        if (!queuepause::setPaused(paused, false, &error))
            qWarning("%s stays paused: %s", qPrintable(paused), qPrintable(error));
        DialogSession::forgetState();
    }

    // The start's listing, a switch between two queues and an Apply: lpstat
    // runs in each (the library is in it) but browses nothing; only
    // lpoptions, which keeps the user's settings of printers that only a
    // browse finds, may. The Status words are each queue's own.
    void noBrowseButLpoptions()
    {
        QVERIFY(userWithSettings());
        QString error;
        QVERIFY2(queuepause::setPaused(paused, true, &error), qPrintable(error));
        ChildBrowses browses;
        QVERIFY2(browses.start(), qPrintable(browses.whyNot));

        ZelDialog dialog;
        dialog.show();
        QVERIFY(paneldriver::waitForListing(*dialog.printerTab, comesWithinMs));
        QVERIFY2(statusShows(dialog), qPrintable(statusColumn(dialog).join(' ')));
        QVERIFY(browses.callersSince(0).contains(QStringLiteral("lpstat")));
        QCOMPARE(browses.browsersSince(0), QStringList());

        int mark = browses.mark();
        for (const QString &queue : {office, color, office}) {
            QVERIFY(paneldriver::clickPrinter(dialog, queue));
            QCOMPARE(paneldriver::pickedPrinter(dialog), paneldriver::pickedShowing(queue));
        }
        QVERIFY2(statusShows(dialog), qPrintable(statusColumn(dialog).join(' ')));
        QCOMPARE(browses.browsersSince(mark), QStringList());

        BoxRecorder recorder;
        mark = browses.mark();
        dialog.slotButtonApply();
        QCOMPARE(recorder.boxes, QStringList{QStringLiteral("Success|Settings applied.")});
        QVERIFY2(statusShows(dialog), qPrintable(statusColumn(dialog).join(' ')));
        QStringList browsers = browses.browsersSince(mark);
        QVERIFY2(browsers.removeAll(QStringLiteral("lpoptions")) > 0, "no lpoptions seen: the library was not in it");
        QCOMPARE(browsers, QStringList());
    }

    // CUPS answers the panel but not its programs: the Apply's lpstat (the
    // Status column of its listing) is killed once the action's programs'
    // time is gone, so it runs once, lpoptions is never started, and the
    // Apply ends with its no-answer box, the settings kept for the next.
    void oneLimitForAllProgramsOfAnApply()
    {
        QVERIFY(userWithSettings());
        ZelDialog dialog;
        dialog.show();
        QVERIFY(paneldriver::waitForListing(*dialog.printerTab, comesWithinMs));
        QVERIFY(paneldriver::clickPrinter(dialog, office));
        QCOMPARE(paneldriver::pickedPrinter(dialog), paneldriver::pickedShowing(office));

        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString runs = bin.filePath(QStringLiteral("runs"));
        for (const QString &program : {QStringLiteral("lpstat"), QStringLiteral("lpoptions")})
            QVERIFY(writeStandIn(bin.path(), program, "echo " + program.toUtf8() + " >>'" + QFile::encodeName(runs)
                                                          + "'\nexec sleep 600\n"));
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + savedPath);

        BoxRecorder recorder;
        dialog.slotButtonApply();
        QFile log(runs);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts), QStringList{"lpstat"});
        QCOMPARE(recorder.boxes,
                 QStringList{QStringLiteral("Error|Error: The printing system (CUPS) cannot be reached. Your changes "
                                            "were not applied and are kept; click Apply again in a moment.")});
        QCOMPARE(paneldriver::pickedPrinter(dialog), paneldriver::pickedShowing(office));
    }
};

QTEST_MAIN(ActionProgramsTest)
#include "tst_actionprograms.moc"
