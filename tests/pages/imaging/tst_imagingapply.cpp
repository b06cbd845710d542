// The Imaging page and its adjustment dialogs on a sample queue of the
// private cupsd, through the main dialog: chosen on the printer page, edited,
// applied to the settings file and lpoptions, and loaded again. Runs as an
// ordinary user: the panel refuses root, and lpoptions run by root would
// write the system-wide file.
#include "adjustmentdialog.h"
#include "boxrecorder.h"
#include "comboboxex.h"
#include "dialogsession.h"
#include "imagingfixtures.h"
#include "imagingtab.h"
#include "monodialog.h"
#include "paneldriver.h"
#include "printertab.h"
#include "processrunner.h"
#include "sessionstate.h"
#include "storedsettings.h"
#include "zelbuttongroup.h"
#include "zeldialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>


namespace {
// The sample queue with a printer filter; the main test edits it and markedChoices reads it.
const QString queue = QStringLiteral("Quorvan_Office");

// The queue's marked choices as "lpoptions -p QUEUE -l" lists them.
QHash<QString, QString> markedChoices()
{
    // Runs lpoptions -p QUEUE -l and maps each option key (the text before the first '/') to its
    // choice marked with '*' after the colon. A line "Thft/Ink: Off *Level4" gives Thft → Level4.
    // Lines with no slash, a slash at the start, or a colon before the slash are skipped. If
    // lpoptions fails, the result is empty.
    QHash<QString, QString> values;
    const ProcessResult listed = ProcessRunner::run(QStringLiteral("lpoptions"), {QStringLiteral("-p"), queue, QStringLiteral("-l")});
    if (!listed.succeeded())
        return values;
    for (const QByteArray &line : listed.standardOutput.split('\n')) {
        const int slash = line.indexOf('/');
        const int colon = line.indexOf(':');
        if (slash <= 0 || colon < slash)
            continue;
        for (const QByteArray &word : line.mid(colon + 1).split(' ')) {
            if (word.startsWith('*'))
                values.insert(QString::fromUtf8(line.left(slash)), QString::fromUtf8(word.mid(1)));
        }
    }
    return values;
}
}

class ImagingApplyTest : public QObject
{
    Q_OBJECT

    DialogSession session{QStringLiteral("tst-imaging-apply"), DialogSession::PrivateCups};

    // Selects the queue on the printer page and moves to the Imaging page; false if either step
    // fails.
    bool choose(ZelDialog &dialog) { return paneldriver::choosePrinterAndPage(dialog, queue, dialog.imagingTab); }

private slots:
    void initTestCase() { QVERIFY2(session.start() && session.freshUser(), session.whyNot()); }

    // Clears what one test stored, so the next one starts fresh.
    void cleanup() { DialogSession::forgetState(); }

    void editApplyAndReload()
    {
        // Records every message box shown, as "Title|Text".
        BoxRecorder boxes;
        QHash<QString, QString> applied;
        {
            ZelDialog dialog;
            QVERIFY(choose(dialog));
            ImagingTab *page = dialog.imagingTab;

            page->thriftinkGroup()->button(1)->click();
            page->levelBox()->setCurrentIndex(3);

            // Registered before the click, because the click opens a modal dialog and does not
            // return until it closes.
            onNextModal([page](QWidget *) {
                adjustmentDialog *color = page->colorDialog();
                color->customCheckBox()->setChecked(true);
                color->hslButton()->setChecked(true);
                color->hueComboBox()->setCurrentIndex(4);
                // The typed -1.5 is kept as fCaHc, while CaHc in the settings and in lpoptions
                // holds -1.0.
                color->edit("CaHc")->setText(QStringLiteral("-1.5"));
                color->edit("Cast")->setText(QStringLiteral("0.29"));
                color->buttons()->button(QDialogButtonBox::Ok)->click();
            });
            page->settingsButton()->click();
            // Tried out and cancelled: stays out of the settings.
            onNextModal([page](QWidget *) {
                // The slider move is cancelled, so fCabt stays 0 and lpoptions keeps Cabt at 0.0.
                page->colorDialog()->slider("Cabt")->setValue(800);
                page->colorDialog()->buttons()->button(QDialogButtonBox::Cancel)->click();
            });
            page->settingsButton()->click();

            // Discards earlier boxes so that only Apply's box is compared.
            boxes.boxes.clear();
            dialog.slotButtonApply();
            QCOMPARE(boxes.boxes, QStringList{"Success|Settings applied."});
            // Read before the block ends and destroys the dialog, then compared with the reloaded
            // page.
            applied = page->getOptions();
        }

        const QHash<QString, QString> stored = storedsettings::read(session.settingsPath(queue));
        QCOMPARE(stored.value("Thft"), QString("Level4"));
        QCOMPARE(stored.value("Cadj"), QString("True"));
        QCOMPARE(stored.value("CaColorSpace"), QString("0"));
        QCOMPARE(stored.value("HueIndex"), QString("4"));
        QCOMPARE(stored.value("fCaHc"), QString("-1.5"));
        QCOMPARE(stored.value("CaHc"), QString("-1.0"));
        QCOMPARE(stored.value("fCast"), QString("0.29"));
        QCOMPARE(stored.value("fCabt"), QString("0"));
        QCOMPARE(stored.value("Madj"), QString("False"));
        QCOMPARE(stored.value("ColorModel"), QString("CMYK"));

        // lpoptions holds Cast 0.0 and Cabt 0.0, even though the settings file keeps fCast 0.29.
        const QHash<QString, QString> defaults = markedChoices();
        QCOMPARE(defaults.value("Thft"), QString("Level4"));
        QCOMPARE(defaults.value("Cadj"), QString("True"));
        QCOMPARE(defaults.value("CaColorSpace"), QString("0"));
        QCOMPARE(defaults.value("CaHc"), QString("-1.0"));
        QCOMPARE(defaults.value("Cast"), QString("0.0"));
        QCOMPARE(defaults.value("Cabt"), QString("0.0"));

        // A later start shows what was applied.
        ZelDialog again;
        QVERIFY(choose(again));
        ImagingTab *page = again.imagingTab;
        QCOMPARE(page->thriftinkGroup()->checkedIndex(), 1);
        QCOMPARE(page->levelBox()->currentIndex(), 3);
        QVERIFY(page->colorDialog()->customCheckBox()->isChecked());
        // The sliders hold hundredths: 0.29 gives 29 and -1.5 gives -150.
        QCOMPARE(page->colorDialog()->slider("Cast")->value(), 29);
        QCOMPARE(page->colorDialog()->slider("CaHc")->value(), -150);
        QCOMPARE(page->colorDialog()->hueComboBox()->currentIndex(), 4);
        QCOMPARE(page->getOptions(), applied);
    }

    // The adjustment dialogs' values reach only a queue without a raster or
    // PDF filter: elsewhere the button and its caption are greyed and a
    // click opens nothing, whichever queue was visited before.
    void adjustmentOnlyWhereItIsUsed_data()
    {
        // Queues are chosen in list order, and only the page after the last one is checked.
        QTest::addColumn<QStringList>("visited"); // the last one is checked
        QTest::addColumn<bool>("used");
        QTest::newRow("printer filter") << QStringList{queue} << true;
        QTest::newRow("raster filter") << QStringList{"Quorvan_Color"} << false;
        QTest::newRow("raster filter after printer filter") << QStringList{queue, "Quorvan_Color"} << false;
        QTest::newRow("printer filter after raster filter") << QStringList{"Quorvan_Color", queue} << true;
    }

    void adjustmentOnlyWhereItIsUsed()
    {
        QFETCH(QStringList, visited);
        QFETCH(bool, used);
        ZelDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const QString &each : visited)
            QVERIFY(paneldriver::choosePrinterAndPage(dialog, each, dialog.imagingTab));
        ImagingTab *page = dialog.imagingTab;
        QCOMPARE(page->settingsButton()->isEnabled(), used);
        QCOMPARE(page->adjustmentCaption()->isEnabled(), used);

        QStringList opened;
        // Every 20 ms the timer closes any open modal dialog and records its title, so the click
        // returns. On a greyed button nothing opens and the list stays empty.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&opened]() {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened << modal->windowTitle();
                modal->close();
            }
        });
        closer.start(20);
        QTest::mouseClick(page->settingsButton(), Qt::LeftButton);
        QCOMPARE(opened, used ? QStringList{"Adjustment Settings"} : QStringList());
    }
};

QTEST_MAIN(ImagingApplyTest)
#include "tst_imagingapply.moc"
