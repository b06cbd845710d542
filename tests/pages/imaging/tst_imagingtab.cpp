// The Imaging page on stores from the imaging fixture PPDs: toner saving,
// the fallbacks for missing options, the colour group, the adjustment
// dialogs it opens and resets, and its settings from Apply back to reload.
#include "adjustmentdialog.h"
#include "comboboxex.h"
#include "fixturestore.h"
#include "imagingfixtures.h"
#include "imagingtab.h"
#include "monodialog.h"
#include "sessionstate.h"
#include "settingsfile.h"
#include "zelbuttongroup.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

using fixturestore::markedName;
using fixturestore::writeSettings;

// Stands in for the main dialog until the constraint pass is built: it
// records the calls, and its pass greys the page and repeats while the page
// moved a selection, as the real one does.
class DialogStandIn : public QWidget
{
    Q_OBJECT
public:
    // Each entry is "pass" or "toggle:" plus the ColorModel choice marked at that moment, in call
    // order. The tests compare it to see whether, and in what order, the page asked for a pass or
    // a mode switch.
    QStringList log;
    // Set by init once the page exists. While it is null, setConstraints only logs and runs no
    // pass.
    ImagingTab *page = nullptr;
    // When false, setConstraints records the call but skips the pass.
    bool runPasses = true;

public slots:
    // The tests read a "pass" entry as proof that the page asked the main dialog for a constraint
    // pass. The pass itself runs only when a page is wired in and runPasses is set.
    void setConstraints()
    {
        log << "pass";
        if (runPasses && page)
            pass();
    }
    // The marked name is read when the call arrives. So "toggle:CMYK" in
    // choosingAModeResetsTheOther shows the call comes before Gray is marked.
    void toggleColorMode() { log << "toggle:" + markedName("ColorModel"); }

public:
    // Repeats enableOptions while it reports a moved selection, with at most 10 rounds so a page
    // that never settles cannot loop for ever. It returns the number of rounds that moved
    // something. For example, a call that moves once and then settles gives true, then false, and
    // returns 1.
    int pass()
    {
        int rounds = 0;
        while (rounds < 10 && page->enableOptions())
            ++rounds;
        return rounds;
    }
};

namespace {
// Built once by an immediately run lambda: three fixed keys, every adjustment key, and every
// adjustment key again with an "f" prefix. "Cast", for instance, adds both "Cast" and "fCast".
// fallbacks expects these keys all present in getOptions or all absent.
const QStringList colorKeys = [] {
    QStringList keys{"Cadj", "CaColorSpace", "HueIndex"};
    keys << adjustmentDialog::adjustmentKeys();
    for (const QString &key : adjustmentDialog::adjustmentKeys())
        keys << "f" + key;
    return keys;
}();
// The mono counterpart of colorKeys, held to the same all-or-none rule in fallbacks.
const QStringList monoKeys{"Madj", "Malt", "Mact", "fMalt", "fMact"};
// The caption colour the tests treat as greyed. They check that a locked or disabled group's
// caption does not take it.
const QColor greyedCaption(QStringLiteral("#9f9e9e"));

// Reads the colour of the caption label's own foreground role, which is the colour its text is
// painted in.
QColor captionColour(ZelButtonGroup *group)
{
    QLabel *label = group->captionLabel();
    return label->palette().color(label->foregroundRole());
}
}

class ImagingTabTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Holds the store the page reads from. useStore replaces it and cleanup empties it, so each
    // test starts with no printer.
    fixturestore::CurrentStore m_store;
    DialogStandIn *m_dialog = nullptr;
    ImagingTab *m_page = nullptr;

    // The fixture name is converted to Latin-1 for the loader. The previous store is dropped by
    // the reset.
    void useStore(const QString &fixture) { m_store.reset(imagingfixtures::loadStore(fixture.toLatin1().constData())); }

    // The order matters. The store comes first. The settings file is then deleted so no earlier
    // row's lines leak in, and only the given lines are written. The page is reloaded and the pass
    // runs until it settles. Last, the log is cleared so a test sees only calls caused by its own
    // actions.
    void load(const QString &fixture, const QStringList &settings = QStringList())
    {
        useStore(fixture);
        QFile::remove(activeSettingsPath);
        if (!settings.isEmpty())
            writeSettings(settings);
        m_page->reload();
        m_dialog->pass();
        m_dialog->log.clear();
    }

private slots:
    // Fails the run at once if the temporary directory could not be created, since every settings
    // path lives in it.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        activeSettingsPath = m_dir.filePath("ImagingQueue.cfg");
        QFile::remove(activeSettingsPath);
        m_dialog = new DialogStandIn;
        m_page = new ImagingTab(m_dialog);
        m_dialog->page = m_page;
    }

    void cleanup()
    {
        delete m_dialog; // and the page with it
        // The pointers are cleared so nothing reaches the deleted widgets. The store reset leaves
        // the next test with no printer, which onlyAdjustmentOptionsIsNotSupported relies on
        // before its first load.
        m_dialog = nullptr;
        m_page = nullptr;
        m_store.reset();
    }

    // ---- toner saving ------------------------------------------------------

    void tonerSaving_data()
    {
        // Each row loads a fixture with an optional single "Thft" line. It then checks the group,
        // the level box, the store's marked choice and the value getOptions reports.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("stored");   // the "Thft" line's value; null: none
        QTest::addColumn<int>("group");        // checked index: 0 off, 1 on
        QTest::addColumn<bool>("levelShown");
        QTest::addColumn<bool>("levelEnabled");
        QTest::addColumn<int>("levelCount");
        QTest::addColumn<int>("levelIndex");
        QTest::addColumn<QString>("marked");   // empty: not asked
        QTest::addColumn<QString>("reported");

        const QString six = "imaging-page.ppd";
        // Level5 checks the group on and puts the box on index 4, the last of its five items. The
        // store's marked choice stays Level3 while getOptions reports Level5.
        QTest::newRow("six, stored Level5") << six << "Level5" << 1 << true << true << 5 << 4 << "Level3" << "Level5";
        QTest::newRow("six, stored Level1") << six << "Level1" << 1 << true << true << 5 << 0 << "Level3" << "Level1";
        // With toner saving off, the box stays shown but disabled, parked on the middle item,
        // index 2.
        QTest::newRow("six, nothing stored, default Off") << six << QString() << 0 << true << false << 5 << 2 << "Off" << "Off";
        QTest::newRow("six, stored Off") << six << "Off" << 0 << true << false << 5 << 2 << "Off" << "Off";
        // "On" names no level. The group turns on, the box stays in the middle, and Level3 is
        // reported.
        QTest::newRow("six, stored On names no choice") << six << "On" << 1 << true << true << 5 << 2 << "Level3" << "Level3";
        // A lowercase "level4" matches no choice and is treated like any other unknown text: as
        // off.
        QTest::newRow("six, case matters") << six << "level4" << 0 << true << false << 5 << 2 << "Off" << "Off";
        QTest::newRow("six, other text counts as off") << six << "Strong" << 0 << true << false << 5 << 2 << "Off" << "Off";
        // An unknown level name after "Level" still switches the group on, but falls back to the
        // middle level.
        QTest::newRow("six, unknown level") << six << "Level9" << 1 << true << true << 5 << 2 << "Level3" << "Level3";

        const QString level2 = "imaging-thft-level2.ppd";
        QTest::newRow("default Level2, nothing stored") << level2 << QString() << 1 << true << true << 5 << 1 << "Level3" << "Level2";
        QTest::newRow("default Level2, stored Off") << level2 << "Off" << 0 << true << false << 5 << 2 << "Off" << "Off";

        const QString onOff = "imaging-thft-onoff.ppd";
        // With only Off and On there is no level box: count 0, index -1. A stored level name
        // counts as On.
        QTest::newRow("Off/On, stored On") << onOff << "On" << 1 << false << false << 0 << -1 << "On" << "On";
        QTest::newRow("Off/On, nothing stored") << onOff << QString() << 0 << false << false << 0 << -1 << "Off" << "Off";
        QTest::newRow("Off/On, stored a level") << onOff << "Level2" << 1 << false << false << 0 << -1 << "On" << "On";

        // The level box has fewer items than the position the rules give:
        // the last item stands in, never a box on no item ("Level0").
        const QString three = "imaging-thft-three.ppd";
        // A marked value of "" skips the marked check. With nothing stored, the two-item box rests
        // on its last item, index 1, while Off is reported.
        QTest::newRow("three, nothing stored") << three << QString() << 0 << true << false << 2 << 1 << "" << "Off";
        QTest::newRow("three, stored On") << three << "On" << 1 << true << true << 2 << 1 << "" << "Level2";
        QTest::newRow("three, stored Level1") << three << "Level1" << 1 << true << true << 2 << 0 << "" << "Level1";

        // A chosen first choice gives the position before the box: item 0.
        const QString noOff = "imaging-thft-nooff.ppd";
        // When the first choice itself is chosen, the box sits on item 0 and Level1 is reported,
        // while the store keeps Level3 marked.
        QTest::newRow("first choice the default") << noOff << QString() << 1 << true << true << 2 << 0 << "Level3" << "Level1";
        QTest::newRow("first choice stored") << noOff << "Level1" << 1 << true << true << 2 << 0 << "Level3" << "Level1";
    }
    void tonerSaving()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, stored);
        QFETCH(int, group);
        QFETCH(bool, levelShown);
        QFETCH(bool, levelEnabled);
        QFETCH(int, levelCount);
        QFETCH(int, levelIndex);
        QFETCH(QString, marked);
        QFETCH(QString, reported);

        // A null stored value writes no settings file at all. Otherwise the file holds the one
        // line "Thft=value".
        load(fixture, stored.isNull() ? QStringList() : QStringList{"Thft=" + stored});
        ZelButtonGroup *thriftink = m_page->thriftinkGroup();
        QCOMPARE(thriftink->checkedIndex(), group);
        QVERIFY(thriftink->isEnabled());
        QCOMPARE(!m_page->levelBox()->isHidden(), levelShown);
        if (levelShown) {
            QCOMPARE(m_page->levelBox()->isEnabled(), levelEnabled);
            QCOMPARE(m_page->levelBox()->count(), levelCount);
            QCOMPARE(m_page->levelBox()->currentIndex(), levelIndex);
        }
        if (!marked.isEmpty())
            QCOMPARE(markedName("Thft"), marked);
        QCOMPARE(m_page->getOptions().value("Thft"), reported);
        // load cleared the log after its own pass. So this checks that none of the reads above
        // asked for another pass.
        QVERIFY(!m_dialog->log.contains("pass"));
    }

    void levelBoxListsChoicesAfterTheFirst()
    {
        load("imaging-page.ppd");
        // Six Thft choices give five items: every choice except the first, shown by its text. The
        // first item carries no icon.
        const QStringList expected{"Lightest", "Light", "Medium", "Strong", "Strongest"};
        QStringList texts;
        for (int i = 0; i < m_page->levelBox()->count(); ++i)
            texts << m_page->levelBox()->itemText(i);
        QCOMPARE(texts, expected);
        QVERIFY(m_page->levelBox()->itemIcon(0).isNull());
    }

    void tonerSavingClicks()
    {
        load("imaging-page.ppd");
        // Switching on marks the middle level, Level3, enables the box on index 2, and asks for
        // exactly one pass.
        m_page->thriftinkGroup()->button(1)->click();
        QCOMPARE(markedName("Thft"), QString("Level3"));
        QVERIFY(m_page->levelBox()->isEnabled());
        QCOMPARE(m_page->levelBox()->currentIndex(), 2);
        QCOMPARE(m_page->getOptions().value("Thft"), QString("Level3"));
        QCOMPARE(m_dialog->log, QStringList{"pass"});

        // Box index i marks Level(i+1): index 3 marks Level4, and getOptions follows it straight
        // away.
        m_page->levelBox()->setCurrentIndex(3);
        QCOMPARE(markedName("Thft"), QString("Level4"));
        QCOMPARE(m_page->getOptions().value("Thft"), QString("Level4"));

        // Cleared so the next check sees only the pass caused by switching off.
        m_dialog->log.clear();
        m_page->thriftinkGroup()->button(0)->click();
        QCOMPARE(markedName("Thft"), QString("Off"));
        QVERIFY(!m_page->levelBox()->isEnabled());
        // Six choices: the box goes back to the middle, which marks nothing.
        QCOMPARE(m_page->levelBox()->currentIndex(), 2);
        QCOMPARE(m_page->getOptions().value("Thft"), QString("Off"));
        QVERIFY(m_dialog->log.contains("pass"));
    }

    void tonerSavingLockedOn_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("blocker"); // the option whose "On" blocks "Thft" = "Off"
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("reported");
        // The print-accounting policy's built-in rule, and one of the test's own.
        QTest::newRow("six choices, print accounting") << "imaging-page.ppd" << "TPXThriftink" << "Level3" << "Level3";
        QTest::newRow("two choices, print accounting") << "imaging-thft-onoff.ppd" << "TPXThriftink" << "On" << "On";
        QTest::newRow("six choices, other rule") << "imaging-page.ppd" << "ZBlock" << "Level3" << "Level3";
        QTest::newRow("two choices, other rule") << "imaging-thft-onoff.ppd" << "ZBlock" << "On" << "On";
    }
    void tonerSavingLockedOn()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, blocker);
        QFETCH(QString, marked);
        QFETCH(QString, reported);
        // useStore rather than load, so the test decides when reload and the first enableOptions
        // run.
        useStore(fixture);
        // For the ZBlock rows the test adds its own rule: ZBlock at "On" forbids Thft at "Off".
        // The other rows rely on the fixture's print-accounting option.
        if (blocker == "ZBlock") {
            m_store->setLevel("ZBlock", 0);
            m_store->addConstraint("ZBlock", "On", "Thft", "Off");
        }
        QVERIFY(m_store->option(blocker));
        m_page->reload();
        // Toner saving starts off, so the blocker turning on is what forces it on.
        QCOMPARE(m_page->thriftinkGroup()->checkedIndex(), 0);
        m_store->selectChoice(blocker, "On");

        QVERIFY(m_page->enableOptions()); // moved: the pass must run again
        // The group is forced on and locked, but its caption keeps its normal colour rather than
        // greying.
        QCOMPARE(m_page->thriftinkGroup()->checkedIndex(), 1);
        QVERIFY(!m_page->thriftinkGroup()->isEnabled());
        QVERIFY(captionColour(m_page->thriftinkGroup()) != greyedCaption);
        QCOMPARE(markedName("Thft"), marked);
        QCOMPARE(m_page->getOptions().value("Thft"), reported);
        // A second call finds nothing left to move, so a pass loop would stop here.
        QVERIFY(!m_page->enableOptions());

        // Lifting the rule unlocks the group and leaves it on.
        m_store->selectChoice(blocker, "Off");
        // Its return value does not matter here. Only the unlocked, still-on state is checked.
        m_page->enableOptions();
        QVERIFY(m_page->thriftinkGroup()->isEnabled());
        QCOMPARE(m_page->thriftinkGroup()->checkedIndex(), 1);
    }

    // ---- fallbacks -----------------------------------------------------------

    void fallbacks_data()
    {
        // Each row is a fixture lacking some options. The columns give which widgets stay enabled,
        // what they show, the ColorModel reported, and whether the colour and mono keys appear in
        // getOptions.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("resolutionEnabled");
        QTest::addColumn<QString>("resolutionText");
        QTest::addColumn<bool>("colorEnabled");
        QTest::addColumn<QString>("colorShown");
        QTest::addColumn<bool>("settingsEnabled");
        QTest::addColumn<bool>("thriftinkEnabled");
        QTest::addColumn<QString>("colorModel"); // reported; empty: none
        QTest::addColumn<bool>("colorPairs");
        QTest::addColumn<bool>("monoPairs");

        QTest::newRow("every option") << "imaging-page.ppd" << true << "600 dpi" << true << "Full color"
                                      << true << true << "CMYK" << true << true;
        QTest::newRow("no colour mode or resolution") << "imaging-reduced.ppd" << false << "600 dpi" << false
                                                      << "Black & white" << true << false << "Gray" << false << true;
        QTest::newRow("single colour mode") << "imaging-single.ppd" << false << "600 dpi" << false
                                            << "Black & white" << true << false << "Gray" << true << true;
        // It takes none of the adjustments: the button must not offer them.
        QTest::newRow("raster filter") << "imaging-raster.ppd" << false << "600 dpi" << true << "Full color"
                                       << false << false << "CMYK" << false << false;
        QTest::newRow("no adjustment options") << "imaging-thft-onoff.ppd" << false << "600 dpi" << false
                                               << "Black & white" << false << true << "Gray" << false << true;
    }
    void fallbacks()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, resolutionEnabled);
        QFETCH(QString, resolutionText);
        QFETCH(bool, colorEnabled);
        QFETCH(QString, colorShown);
        QFETCH(bool, settingsEnabled);
        QFETCH(bool, thriftinkEnabled);
        QFETCH(QString, colorModel);
        QFETCH(bool, colorPairs);
        QFETCH(bool, monoPairs);

        load(fixture);
        QVERIFY(m_page->isSupported());
        QCOMPARE(m_page->resolutionBox()->isEnabled(), resolutionEnabled);
        QCOMPARE(m_page->resolutionBox()->currentText(), resolutionText);
        QVERIFY(m_page->resolutionCaption()->isEnabled());
        QCOMPARE(m_page->colorModeGroup()->isEnabled(), colorEnabled);
        QCOMPARE(m_page->colorModeGroup()->checkedName(), colorShown);
        // Even a disabled colour group keeps an ungreyed caption.
        QVERIFY(captionColour(m_page->colorModeGroup()) != greyedCaption);
        QCOMPARE(m_page->settingsButton()->isEnabled(), settingsEnabled);
        QCOMPARE(m_page->adjustmentCaption()->isEnabled(), settingsEnabled);
        QCOMPARE(m_page->thriftinkGroup()->isEnabled(), thriftinkEnabled);
        if (!thriftinkEnabled) {
            QVERIFY(m_page->levelBox()->isHidden());
            QCOMPARE(m_page->thriftinkGroup()->checkedName(), QString("Off"));
        }

        const QHash<QString, QString> options = m_page->getOptions();
        QCOMPARE(options.value("ColorModel"), colorModel);
        // Resolution is reported only while its box is enabled. A disabled box holds a single
        // item, showing "600 dpi" in every row.
        QCOMPARE(options.contains("Resolution"), resolutionEnabled);
        if (!resolutionEnabled)
            QCOMPARE(m_page->resolutionBox()->count(), 1);
        // QVERIFY2 names the key whose presence broke the all-or-none rule.
        for (const QString &key : colorKeys)
            QVERIFY2(options.contains(key) == colorPairs, qPrintable(key));
        for (const QString &key : monoKeys)
            QVERIFY2(options.contains(key) == monoPairs, qPrintable(key));
        QVERIFY(m_page->getExtraOptions().isEmpty());
    }

    void onlyAdjustmentOptionsIsNotSupported()
    {
        // Before any load the store is empty, so the page reports itself unsupported.
        QVERIFY(!m_page->isSupported()); // no printer at all
        load("imaging-unsupported.ppd");
        QVERIFY(!m_page->isSupported());
        load("imaging-thft-onoff.ppd");
        QVERIFY(m_page->isSupported());
    }

    void smoothingCaption()
    {
        // The caption is "ZIR" before any queue is loaded. After the reduced fixture it goes back
        // to "ZIR" rather than keeping the previous queue's text. Its box is unchecked and
        // disabled even though True was stored.
        QCOMPARE(m_page->smoothingBox()->text(), QString("ZIR"));
        load("imaging-page.ppd", {"Smoothing=True"});
        QCOMPARE(m_page->smoothingBox()->text(), QString("Image smoothing"));
        QVERIFY(m_page->smoothingBox()->isChecked());
        load("imaging-reduced.ppd", {"Smoothing=True"});
        QVERIFY(!m_page->smoothingBox()->isChecked());
        QVERIFY(!m_page->smoothingBox()->isEnabled());
        QCOMPARE(m_page->smoothingBox()->text(), QString("ZIR")); // not the queue before's text
    }

    // The trapping caption stands over its box as the CIE caption over its
    // own, however large the page: the image beside it spans two rows.
    void trappingCaptionOverItsBox_data()
    {
        // Added on top of the page's minimum size hint, so the layout is checked when tight and
        // when stretched.
        QTest::addColumn<QSize>("extra");
        QTest::newRow("smallest") << QSize(0, 0);
        QTest::newRow("larger") << QSize(200, 150);
        QTest::newRow("much larger") << QSize(700, 500);
    }

    void trappingCaptionOverItsBox()
    {
        QFETCH(QSize, extra);
        load("imaging-page.ppd");
        // Both the dialog and the page are resized. qWait(0) lets the layout settle before the
        // exact size is confirmed and anything is measured.
        const QSize size = m_page->minimumSizeHint() + extra;
        m_dialog->resize(size);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
        m_page->resize(size);
        QTest::qWait(0);
        QCOMPARE(m_page->size(), size);
        // Finds the caption and the box by accessible name among the page's children. It returns
        // the distance from the label's bottom edge to the box's top, both mapped into page
        // coordinates. A label at y 40, 20 px high, over a box at y 66 gives 6. If either widget
        // is missing it returns -1000, so the checks fail.
        const auto gap = [this](const QString &caption, const QString &box) {
            const QWidget *label = nullptr;
            const QWidget *combo = nullptr;
            for (const QWidget *widget : m_page->findChildren<QWidget *>()) {
                if (widget->accessibleName() == caption)
                    label = widget;
                else if (widget->accessibleName() == box)
                    combo = widget;
            }
            if (!label || !combo)
                return -1000;
            return combo->mapTo(m_page, QPoint(0, 0)).y() - label->mapTo(m_page, QPoint(0, label->height())).y();
        };
        const int cie = gap("lblCIE", "cmbBxCIE");
        QVERIFY(cie >= 0);
        const int trapping = gap("lblTrap", "cmbBxTrap");
        // The trapping gap must be no gap at all or anything up to the CIE gap. The message prints
        // both when it fails.
        QVERIFY2(trapping >= 0 && trapping <= cie, qPrintable(QString("%1 px, CIE %2 px").arg(trapping).arg(cie)));
    }

    // ---- colour mode ---------------------------------------------------------

    void colorGroupFollowsMarkedChoiceByName_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("shown");
        QTest::newRow("RGB, text Colour") << "RGB" << "Full color";
        QTest::newRow("Gray, text Grayscale") << "Gray" << "Black & white";
    }
    void colorGroupFollowsMarkedChoiceByName()
    {
        QFETCH(QString, choice);
        QFETCH(QString, shown);
        load("imaging-rgb.ppd");
        // The other choice is selected and settled first, so the final selection is a real change
        // the group has to follow.
        m_store->selectChoice("ColorModel", choice == "RGB" ? "Gray" : "RGB");
        m_dialog->pass();
        m_store->selectChoice("ColorModel", choice);
        m_dialog->pass();
        QCOMPARE(m_page->colorModeGroup()->checkedName(), shown);
        QCOMPARE(markedName("ColorModel"), choice);
    }

    void settingsButtonOpensDialogOfTheMode()
    {
        load("imaging-page.ppd");
        QWidget *opened = nullptr;
        // The callback keeps the modal it is given and closes it, so the click returns and the
        // modal can be compared.
        onNextModal([&opened](QWidget *modal) { opened = modal; modal->close(); });
        m_page->settingsButton()->click();
        QCOMPARE(opened, static_cast<QWidget *>(m_page->colorDialog()));

        // Button 1 is the mode that marks Gray, as choosingAModeResetsTheOther shows, so the mono
        // dialog should open.
        m_page->colorModeGroup()->button(1)->click();
        opened = nullptr;
        onNextModal([&opened](QWidget *modal) { opened = modal; modal->close(); });
        m_page->settingsButton()->click();
        QCOMPARE(opened, static_cast<QWidget *>(m_page->monoAdjustmentDialog()));
    }

    void choosingAModeResetsTheOther()
    {
        // Stored raw values map onto sliders scaled up: fCast=1 puts the colour slider at 100, and
        // fMalt=4.5 puts mono brightness at 45.
        load("imaging-page.ppd", {"Cadj=True", "CaColorSpace=0", "fCast=1", "Madj=True", "fMalt=4.5"});
        QCOMPARE(m_page->colorDialog()->slider("Cast")->value(), 100);
        QCOMPARE(m_page->monoAdjustmentDialog()->brightnessSlider()->value(), 45);

        // Switching to mono resets only the colour side. Madj and fMalt keep their loaded values.
        m_page->colorModeGroup()->button(1)->click();
        // The main dialog hears of it before the choice is marked and the pass runs.
        QCOMPARE(m_dialog->log, (QStringList{"toggle:CMYK", "pass"}));
        QCOMPARE(markedName("ColorModel"), QString("Gray"));
        QCOMPARE(markedName("Cadj"), QString("False"));
        QCOMPARE(m_page->colorDialog()->slider("Cast")->value(), 0);
        QCOMPARE(markedName("Madj"), QString("True"));
        QCOMPARE(m_page->monoAdjustmentDialog()->brightnessSlider()->value(), 45);
        QCOMPARE(m_page->getOptions().value("fMalt"), QString("4.5"));

        // Switching back resets the mono side in turn: Madj is False and brightness is 0.
        m_page->colorModeGroup()->button(0)->click();
        QCOMPARE(markedName("ColorModel"), QString("CMYK"));
        QCOMPARE(markedName("Madj"), QString("False"));
        QCOMPARE(m_page->monoAdjustmentDialog()->brightnessSlider()->value(), 0);
        QCOMPARE(m_page->getOptions().value("Madj"), QString("False"));
    }

    void clearDialogSettingsBySelection()
    {
        load("imaging-page.ppd", {"Cadj=True", "CaColorSpace=1", "fCaCR=2", "Madj=True", "fMact=3"});
        // With 1, the colour side is cleared (Cadj False, CaColorSpace -1, fCaCR 0) while fMact
        // keeps 3. With 0, the mono side is cleared.
        m_page->clearDialogSettings(1); // what the print-accounting page asks for
        QCOMPARE(markedName("Cadj"), QString("False"));
        QCOMPARE(markedName("CaColorSpace"), QString("-1"));
        QCOMPARE(m_page->getOptions().value("fCaCR"), QString("0"));
        QCOMPARE(m_page->getOptions().value("fMact"), QString("3"));
        m_page->clearDialogSettings(0);
        QCOMPARE(m_page->getOptions().value("fMact"), QString("0"));
    }

    // ---- Apply and reload ----------------------------------------------------

    void settingsRoundTrip()
    {
        // The lines cover trapping, toner saving, resolution, and both colour and mono
        // adjustments, so every group takes part in the round trip.
        load("imaging-page.ppd", {"Trap=Wide", "Thft=Level4", "GBTn=True", "Resolution=1200dpi",
                                  "Cadj=True", "CaColorSpace=0", "HueIndex=3", "fCaHg=0.29", "fCact=-2.5",
                                  "Madj=True", "fMalt=-0.5", "fMact=7"});
        const QHash<QString, QString> first = m_page->getOptions();
        QCOMPARE(first.value("Trap"), QString("Wide"));
        QCOMPARE(first.value("Thft"), QString("Level4"));
        QCOMPARE(first.value("fCaHg"), QString("0.29"));
        // The f-prefixed key keeps the raw 0.29, while the plain CaHg key reports a different,
        // stepped choice, "0.0".
        QCOMPARE(first.value("CaHg"), QString("0.0"));
        QCOMPARE(first.value("HueIndex"), QString("3"));
        QCOMPARE(first.value("fMalt"), QString("-0.5"));

        // The first result is written out as the settings file and reloaded. A second getOptions
        // must equal it key for key.
        SettingsSnapshot snapshot;
        for (auto it = first.constBegin(); it != first.constEnd(); ++it)
            snapshot.insert(it.key(), it.value());
        QVERIFY(writeProfileFile(activeSettingsPath, snapshot, true));
        m_page->reload();
        QCOMPARE(m_page->getOptions(), first);
    }

    // What reaches lpoptions must name choices the queue's PPD has: the
    // quantised adjustment values included, over their whole ranges.
    void sampleQueueValuesAreChoices_data()
    {
        QTest::addColumn<QString>("fixture");
        // Counts the distinct getOptions keys that name an option of the store over every step.
        // Keys that are not PPD options are not counted.
        QTest::addColumn<int>("reported"); // keys that name options of the PPD
        QTest::newRow("office") << "cups-office.ppd" << 24;
        QTest::newRow("colour, raster filter") << "cups-color.ppd" << 11;
    }
    void sampleQueueValuesAreChoices()
    {
        QFETCH(QString, fixture);
        QFETCH(int, reported);
        load(fixture);
        QVERIFY(m_page->isSupported());
        adjustmentDialog *color = m_page->colorDialog();
        monoDialog *mono = m_page->monoAdjustmentDialog();
        // The custom boxes are checked so the slider values count, rather than the defaults.
        color->customCheckBox()->setChecked(true);
        mono->customCheckBox()->setChecked(true);
        QStringList wrong;
        QSet<QString> keys;
        // Steps -10 to 10, with offsets that land values between round steps. At step -4 the hue
        // gets -72 + (-4 % 3) = -73, since C++ % keeps the sign. The other colour sliders get -400
        // + (-1 * 13) = -413, brightness gets -40, contrast gets 40, and -4 % 2 == 0 clicks toner
        // saving off.
        for (int step = -10; step <= 10; ++step) {
            color->slider("CaHueMaster")->setValue(step * 18 + (step % 3));
            // Every adjustment key except the first gets the shared value. The hue slider was set
            // on its own above.
            for (const QString &key : adjustmentDialog::adjustmentKeys().mid(1))
                color->slider(key)->setValue(step * 100 + (step % 7) * 13);
            mono->brightnessSlider()->setValue(step * 10 - (step % 4));
            mono->contrastSlider()->setValue(-step * 10);
            m_page->thriftinkGroup()->button(step % 2 ? 1 : 0)->click();
            const QHash<QString, QString> options = m_page->getOptions();
            for (auto it = options.constBegin(); it != options.constEnd(); ++it) {
                // Keys with no matching option, such as the f-prefixed raw values, are skipped.
                // Every other value must name an existing choice.
                kOption *option = m_store->option(it.key());
                if (!option)
                    continue;
                keys.insert(it.key());
                if (!option->choiceByName(it.value()))
                    wrong << it.key() + "=" + it.value();
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(' ')));
        QCOMPARE(keys.size(), reported);
    }

    void cancelledAdjustmentDoesNotReachTheSettings()
    {
        load("imaging-page.ppd", {"Madj=True", "fMalt=1"});
        m_page->colorModeGroup()->button(1)->click();
        // Inside the modal, brightness is moved and Cancel is pressed. Afterwards the loaded
        // fMalt=1, reported as Malt "1.0", must stand.
        onNextModal([this](QWidget *) {
            monoDialog *mono = m_page->monoAdjustmentDialog();
            mono->brightnessSlider()->setValue(-80);
            mono->buttons()->button(QDialogButtonBox::Cancel)->click();
        });
        m_page->settingsButton()->click();
        QCOMPARE(m_page->getOptions().value("fMalt"), QString("1"));
        QCOMPARE(m_page->getOptions().value("Malt"), QString("1.0"));
    }
};

QTEST_MAIN(ImagingTabTest)
#include "tst_imagingtab.moc"
