/*
 * Tests Tab, the page base class, through TestPage, which holds one widget of each kind the
 * binding handles, on an option store imported fresh from a PPD fixture for each test. init points
 * activeSettingsPath at a temporary file, builds the store, and creates a PassRecorder as the
 * dialog with a TestPage under it; cleanup deletes both and then the store. TestPage logs
 * "mark:<keyword>" for every markOptionFromWidget and PassRecorder logs "pass" for every
 * constraint pass, so one list records the order of the two. Tests write stored lines, reload,
 * block choices behind Option17, then check what enableOptions returns (whether a marked choice
 * moved), the widgets and the store's marked choice.
 */
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStandardItemModel>

#include "kchoice.h"
#include "koption.h"
#include "optionstore.h"
#include "sessionstate.h"
#include "tab.h"

#include "fixturestore.h"

using fixturestore::writeSettings;


// Stands in for the main dialog: only its setConstraints() slot matters here.
class PassRecorder : public QWidget
{
    Q_OBJECT
public:
    // Points at the page's log so that passes and marks land in one list in the order they happen;
    // while it is null, passes are not recorded.
    QStringList *log = nullptr;
public slots:
    // The slot a page calls for a constraint pass; each call adds "pass" after whatever "mark:"
    // entries came before it.
    void setConstraints()
    {
        if (log)
            log->append("pass");
    }
};

// A page with one widget of each kind the binding knows.
class TestPage : public Tab
{
    Q_OBJECT
public:
    // Passing titled false leaves pageTitle unset, which untitledPageWarnsOncePerCall needs in
    // order to reach the tabName error.
    explicit TestPage(QWidget *dialog, bool titled = true)
        : Tab(dialog), m_titled(titled)
    {
        buildUi();
        connectWidgets();
    }

    // Entries are "mark:<keyword>" from markOptionFromWidget and "pass" from the PassRecorder
    // wired to it; tests clear it before the step they check.
    QStringList log;
    // Public so that tests can drive and inspect each widget directly; all of them are children of
    // the page and are freed with it.
    ComboBoxEx *pageSize = nullptr;
    QLabel *pageSizeLabel = nullptr;
    ComboBoxEx *inputSlot = nullptr;
    QLabel *inputSlotLabel = nullptr;
    QCheckBox *booklet = nullptr;
    ZelButtonGroup *collate = nullptr;
    ZelButtonGroup *duplex = nullptr;
    ZelCheckBoxButton *staple = nullptr;
    ComboBoxEx *stapleLocation = nullptr;
    QLabel *stapleCaption = nullptr;
    QSlider *hue = nullptr;
    QSlider *brightness = nullptr;
    QRadioButton *mirror = nullptr;
    QLineEdit *jobName = nullptr;

    // Only a titled page gets a pageTitle.
    void setTabName() override
    {
        if (m_titled)
            pageTitle = QStringLiteral("Test");
    }
    bool isSupported() override { return true; }

    // Registers each widget under its PPD keyword in optionWidgets and its caption in
    // labelWidgets; booklet, collate and duplex are their own captions. InputSlot has no option in
    // either fixture, and hue, brightness, mirror and jobName have no caption.
    void buildUi() override
    {
        setTabName();
        pageSize = new ComboBoxEx;
        pageSize->setParent(this);
        // missingOptions expects this text back once the store has no PageSize, so any caption the
        // store wrote must be undone.
        pageSizeLabel = new QLabel(QStringLiteral("old caption"), this);
        optionWidgets.insert("PageSize", pageSize);
        labelWidgets.insert("PageSize", pageSizeLabel);

        inputSlot = new ComboBoxEx;
        inputSlot->setParent(this);
        inputSlotLabel = new QLabel(QStringLiteral("Tray"), this);
        optionWidgets.insert("InputSlot", inputSlot);
        labelWidgets.insert("InputSlot", inputSlotLabel);

        booklet = new QCheckBox(this);
        optionWidgets.insert("Booklet", booklet);
        // The check box carries its own caption text: captionsFollowTheStore expects "Booklet" on
        // it.
        labelWidgets.insert("Booklet", booklet);

        collate = new ZelButtonGroup(this, QStringLiteral("Collate: "));
        collate->addButton(QStringLiteral("Off"), QStringLiteral(":/icons/collate-off"));
        collate->addButton(QStringLiteral("On"), QStringLiteral(":/icons/collate-on"));
        optionWidgets.insert("Collate", collate);
        labelWidgets.insert("Collate", collate);

        duplex = new ZelButtonGroup(this, QStringLiteral("Two-sided: "));
        // The button names must equal the Duplex choice texts exactly (None, DuplexNoTumble,
        // DuplexTumble in the fixture); buttonMatchingNoChoiceIsDisabled changes those texts to
        // break the match.
        for (const char *name : {"Off", "Long edge", "Short edge"})
            duplex->addButton(QString::fromLatin1(name), QStringLiteral(":/icons/collate-off"));
        optionWidgets.insert("Duplex", duplex);
        labelWidgets.insert("Duplex", duplex);

        staple = new ZelCheckBoxButton(this, QStringLiteral("Staple"), QIcon(QStringLiteral(":/icons/collate-on")));
        stapleLocation = new ComboBoxEx;
        stapleLocation->setParent(this);
        stapleCaption = new QLabel(QStringLiteral("Position"), this);
        // While staple is unchecked, stapleLocation stands for "None";
        // uncheckedButtonStandsForItsDependentValue expects the combo box to lose that item while
        // the mark still reports it.
        staple->addDependent(stapleLocation, QStringLiteral("None"));
        staple->addDependent(stapleCaption, QStringLiteral("no_default"));
        optionWidgets.insert("StapleMode", staple);
        optionWidgets.insert("StapleLocation", stapleLocation);
        labelWidgets.insert("StapleLocation", stapleCaption);
        // Also listed among the check-box buttons, and the tests expect its dependents to be
        // marked before the button's own keyword.
        checkBoxButtons.append(staple);

        hue = new QSlider(this);
        // Both sliders go from -10 to 10; sliderTexts expects hue texts scaled by ten and
        // Brightness texts with ".0", so the keyword decides the format.
        hue->setRange(-10, 10);
        optionWidgets.insert("CaHueMaster", hue);
        brightness = new QSlider(this);
        brightness->setRange(-10, 10);
        optionWidgets.insert("Brightness", brightness);

        mirror = new QRadioButton(this);
        // Mirror is marked and passed when toggled, yet radioButtonMarksButReportsNothing expects
        // getOptions to leave it out.
        optionWidgets.insert("Mirror", mirror);

        jobName = new QLineEdit(this);
        // Registered but never backed by an option: getOptions, markConflict and setErrorMark all
        // have to skip it.
        optionWidgets.insert("JobName", jobName);
    }

    // Logs before handing on to the base, so the mark always appears ahead of any pass the base
    // starts.
    void markOptionFromWidget(int value, QObject *widget) override
    {
        log << "mark:" + keywordOf(widget);
        Tab::markOptionFromWidget(value, widget);
    }

private:
    bool m_titled;
};

namespace {
// Builds a PPD option from (name, text) pairs with the default chosen by name and puts it into the
// store; tests use it for options whose choice texts differ from the fixture's, such as repeated
// or empty texts.
kOption *addOption(OptionStore *store, const QString &keyword, const QString &text,
                   const QList<QPair<QString, QString>> &choices, const QString &defaultName)
{
    auto *option = new kOption(keyword, text);
    option->setFromPpd(true);
    for (const auto &choice : choices)
        option->addChoice(choice.first, choice.second);
    option->setDefault(option->choiceByName(defaultName));
    store->addOption(option);
    return option;
}

// The exact markup of an error mark; tests count how often it appears in a caption to see that
// marks are neither doubled nor left behind.
const QString errorImage = QStringLiteral("<img src=':/icons/error'>");
}

// Binding, greying and marking of a page on a real option store.
class TestTab : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owns the store each test works on; useStore swaps in another one between reloads so that it
    // acts as a different queue.
    fixturestore::CurrentStore m_store;
    PassRecorder *m_dialog = nullptr;
    TestPage *m_page = nullptr;

    // The options of framework-page.ppd, or of framework-reduced.ppd (no
    // PageSize, Collate, Booklet or StapleMode; Duplex without default).
    // Option17 has the strongest level; tests tie what they block to its "On".
    OptionStore *buildStore(bool reduced = false)
    {
        // The queue name TestQueue matches the TestQueue.cfg settings file that init sets up.
        return fixturestore::importFixture(
            fixturestore::fixturePath(reduced ? QStringLiteral("framework-reduced.ppd") : QStringLiteral("framework-page.ppd")),
            QStringLiteral("TestQueue"));
    }

    void useStore(OptionStore *store) { m_store.reset(store); }

    // Makes each named choice conflict with Option17=On and then selects On, so those choices
    // count as blocked; comboGreying frees them again by selecting Off.
    void block(const QString &keyword, const QStringList &choiceNames)
    {
        for (const QString &name : choiceNames)
            m_store->addConstraint("Option17", "On", keyword, name);
        m_store->selectChoice("Option17", "On");
    }

    // Returns an empty string when nothing is marked, as with Duplex in the reduced fixture, which
    // has no default.
    QString marked(const QString &keyword) const
    {
        const kChoice *choice = m_store->option(keyword)->markedChoice();
        return choice ? choice->name() : QString();
    }

private slots:
    void initTestCase()
    {
        // init builds the settings path inside this folder, so every test relies on it.
        QVERIFY(m_dir.isValid());
    }

    // The store has what the test page binds.
    void storeMatchesTheFixture()
    {
        QCOMPARE(m_store->option("Duplex")->choiceCount(), 3);
        QCOMPARE(m_store->option("Brightness")->choiceByName("3")->text(), QString("3.0"));
        QCOMPARE(m_store->option("Option17")->level(), 0);
        QCOMPARE(marked("Collate"), QString("True"));
        // InputSlot is missing from the full fixture as well, so its widget never gets an option
        // in any test.
        QVERIFY(!m_store->option("InputSlot"));
        // Switches to the reduced fixture in the middle of the test; cleanup frees it like any
        // other store.
        useStore(buildStore(true));
        QVERIFY(!m_store->option("PageSize"));
        QVERIFY(!m_store->option("Duplex")->defaultChoice());
    }

    void init()
    {
        // One settings file for every test, removed first so that lines from an earlier test
        // cannot be read as stored values.
        activeSettingsPath = m_dir.filePath("TestQueue.cfg");
        QFile::remove(activeSettingsPath);
        useStore(buildStore());
        // The dialog comes first so the page is its child (tabNameAndIcons checks this), and its
        // log is shared so that passes interleave with marks.
        m_dialog = new PassRecorder;
        m_page = new TestPage(m_dialog);
        m_dialog->log = &m_page->log;
    }

    void cleanup()
    {
        delete m_dialog; // and the page with it
        m_dialog = nullptr;
        m_page = nullptr;
        m_store.reset();
    }

    // ---- filling -------------------------------------------------------

    void valueSetters_data()
    {
        QTest::addColumn<QString>("keyword");
        // An empty list means no settings file at all, because init removed it.
        QTest::addColumn<QStringList>("settings"); // lines; empty: no file
        QTest::addColumn<QString>("expected");     // widgetValue after reload

        QTest::newRow("combo, no file") << "PageSize" << QStringList() << "A4";
        QTest::newRow("combo, stored") << "PageSize" << QStringList{"PageSize=Letter"} << "Letter";
        // An unknown choice name or an empty value both fall back to the default, A4.
        QTest::newRow("combo, no such choice") << "PageSize" << QStringList{"PageSize=Legal2"} << "A4";
        QTest::newRow("combo, empty value") << "PageSize" << QStringList{"PageSize="} << "A4";
        // With a keyword stored twice, the earlier line decides.
        QTest::newRow("combo, first line wins")
            << "PageSize" << QStringList{"PageSize=Legal", "PageSize=Letter"} << "Legal";
        // Keys are matched with case: "pagesize" is not PageSize, so the default stays.
        QTest::newRow("combo, key case matters") << "PageSize" << QStringList{"pagesize=Letter"} << "A4";
        QTest::newRow("check box, stored True") << "Booklet" << QStringList{"Booklet=True"} << "True";
        QTest::newRow("check box, default") << "Booklet" << QStringList() << "False";
        // Choice names are matched with case too: "true" is not the choice True, so the default
        // False stays.
        QTest::newRow("check box, no such choice") << "Booklet" << QStringList{"Booklet=true"} << "False";
        QTest::newRow("group, default") << "Collate" << QStringList() << "True";
        QTest::newRow("group, stored") << "Collate" << QStringList{"Collate=False"} << "False";
        QTest::newRow("group, no such choice") << "Collate" << QStringList{"Collate=Maybe"} << "True";
        QTest::newRow("check-box button, stored") << "StapleMode" << QStringList{"StapleMode=True"} << "True";
        QTest::newRow("check-box button, default") << "StapleMode" << QStringList() << "False";
    }
    void valueSetters()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, settings);
        QFETCH(QString, expected);
        if (!settings.isEmpty())
            writeSettings(settings);
        m_page->reload();
        kOption *option = m_store->option(keyword);
        // The widget, the store's mark and getOptions must all agree after a reload.
        QCOMPARE(m_page->widgetValue(m_page->optionWidgets.value(keyword), option), expected);
        QCOMPARE(marked(keyword), expected);
        QCOMPARE(m_page->getOptions().value(keyword), expected);
        // Filling marked and passed nothing through the widgets' signals.
        QVERIFY(!m_page->log.contains("pass"));
    }

    void comboFilledInChoiceOrder()
    {
        m_page->reload();
        // The fixture's PageSize has A4, Letter and Legal in that order, and the combo box shows
        // them as text only, with no icon or item data.
        QCOMPARE(m_page->pageSize->count(), 3);
        QCOMPARE(m_page->pageSize->itemText(0), QString("A4"));
        QCOMPARE(m_page->pageSize->itemText(2), QString("Legal"));
        QCOMPARE(m_page->pageSize->currentText(), QString("A4"));
        QCOMPARE(m_page->pageSize->itemIcon(0).isNull(), true);
        QVERIFY(!m_page->pageSize->itemData(0).isValid());
        QVERIFY(m_page->pageSize->isEnabled());
        QCOMPARE(m_page->pageSize->sizeAdjustPolicy(), QComboBox::AdjustToContents);
    }

    void captionsFollowTheStore()
    {
        m_page->reload();
        QCOMPARE(m_page->pageSizeLabel->text(), QString("Page Size:"));
        QCOMPARE(m_page->booklet->text(), QString("Booklet"));
        // The option of InputSlot is missing from every store here.
        QVERIFY(!m_page->inputSlot->isEnabled());
        QCOMPARE(m_page->inputSlot->count(), 0);
        QVERIFY(!m_page->inputSlotLabel->isEnabled());
        QCOMPARE(m_page->inputSlotLabel->text(), QString("Tray"));
    }

    // After a queue with the options, one without: its captions are greyed
    // and show the page's own texts, nothing of the queue before.
    void missingOptions()
    {
        m_page->reload();
        // Checked before the swap, so the test can see the check cleared once the option is gone.
        m_page->booklet->setChecked(true);
        QCOMPARE(m_page->pageSizeLabel->text(), QString("Page Size:"));
        QCOMPARE(m_page->collate->captionLabel()->text(), QString("Collate:  On"));
        QVERIFY(!m_page->booklet->text().isEmpty());
        // The reduced fixture has no PageSize, Collate, Booklet or StapleMode, so every one of
        // those widgets loses its option at this reload.
        useStore(buildStore(true));
        m_page->reload();
        QCOMPARE(m_page->pageSize->count(), 0);
        QVERIFY(!m_page->pageSize->isEnabled());
        QVERIFY(!m_page->pageSizeLabel->isEnabled());
        QCOMPARE(m_page->pageSizeLabel->text(), QString("old caption"));
        QVERIFY(!m_page->collate->isEnabled());
        QCOMPARE(m_page->collate->captionLabel()->text(), QString("Collate: "));
        QVERIFY(!m_page->booklet->isEnabled());
        QVERIFY(!m_page->booklet->isChecked());
        QCOMPARE(m_page->booklet->text(), QString());
        const QHash<QString, QString> options = m_page->getOptions();
        // Keywords without an option in the store, along with InputSlot and JobName, which never
        // have one, must all be absent from what the page reports.
        for (const char *keyword : {"PageSize", "Collate", "Booklet", "StapleMode", "InputSlot", "JobName"})
            QVERIFY2(!options.contains(keyword), keyword);
        QCOMPARE(m_page->getOptions(), m_page->options);
        QVERIFY(m_page->getExtraOptions().isEmpty());
        // Nothing to grey, nothing to mark, and no crash.
        QVERIFY(!m_page->enableOptions());
        m_page->markConflict("PageSize");
    }

    // A choice clicked on a queue with the option, then a queue without it
    // (Collate) or without a choice to load (Duplex): neither group shows a
    // button of the queue before checked, nor its value in the caption.
    void groupsShowNoChoiceOfTheQueueBefore()
    {
        m_page->reload();
        // A mouse click reaches a button only when the window is shown and exposed.
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
        // Picks DuplexTumble and the first Collate choice by hand, so both groups hold a choice
        // from the full store.
        QTest::mouseClick(m_page->duplex->button(2), Qt::LeftButton);
        QTest::mouseClick(m_page->collate->button(0), Qt::LeftButton);
        QCOMPARE(m_page->duplex->checkedIndex(), 2);
        QCOMPARE(m_page->collate->checkedIndex(), 0);

        useStore(buildStore(true));
        m_page->reload();
        QVERIFY(!m_page->collate->isEnabled());
        // In the reduced store Collate is missing and Duplex has no default to load; in both
        // groups no button may stay checked, no icon may stay the checked one, and the caption
        // must lose the old value.
        for (ZelButtonGroup *group : {m_page->collate, m_page->duplex}) {
            QCOMPARE(group->checkedIndex(), -1);
            for (int position = 0; position < group->count(); ++position)
                QCOMPARE(group->shownIconPath(position), group->iconPath(position));
            QCOMPARE(group->captionLabel()->text(), group->caption());
        }
        QCOMPARE(marked("Duplex"), QString());
    }

    // The setter disables a group with nothing to select; the greying that
    // follows in reload hands it back to the user, who may pick a choice.
    void groupWithoutDefault()
    {
        useStore(buildStore(true));
        // Calls the setter on its own, outside reload, to see what it does before any greying
        // runs.
        m_page->setButtonGroupValue(m_page->duplex, m_store->option("Duplex"));
        QVERIFY(!m_page->duplex->isEnabled());
        // The caption shows the disabled grey while the setter has the group disabled.
        QCOMPARE(m_page->duplex->captionLabel()->palette().color(QPalette::WindowText), QColor("#9f9e9e"));
        QCOMPARE(m_page->duplex->checkedIndex(), -1);
        m_page->reload();
        // The greying in reload enables the group again; with nothing marked, Duplex stays out of
        // getOptions.
        QVERIFY(m_page->duplex->isEnabled());
        QCOMPARE(marked("Duplex"), QString());
        QVERIFY(!m_page->getOptions().contains("Duplex"));
    }

    void noStoreIsHarmless()
    {
        // From here on every call must cope with having no store, including the live signals at
        // the end, which go through the marking path.
        currentOptionStore = nullptr;
        m_page->reload();
        m_page->updateLabels();
        m_page->loadWidgetsFromOptions();
        m_page->markAllOptions();
        QVERIFY(!m_page->enableOptions());
        QVERIFY(m_page->getOptions().isEmpty());
        m_page->pageSize->addItem("A4");
        m_page->pageSize->addItem("Letter");
        m_page->pageSize->setCurrentIndex(1); // live signal: mark and pass
        // Called directly with staple as the sender, the way its toggled signal would arrive.
        m_page->CheckBoxMarkConstraintsWithSender(m_page->staple);
        m_page->staple->setChecked(true);
        QCOMPARE(m_page->pageSizeLabel->text(), QString("old caption"));
    }

    void uncheckedButtonStandsForItsDependentValue()
    {
        // The stored StapleLocation=Right has no effect while StapleMode is False: the unchecked
        // button stands for None.
        writeSettings({"StapleMode=False", "StapleLocation=Right"});
        m_page->reload();
        // initDependents took "None" out of the combo box ...
        QCOMPARE(m_page->stapleLocation->findText("None"), -1);
        QVERIFY(!m_page->stapleLocation->isEnabled());
        QVERIFY(!m_page->stapleCaption->isEnabled());
        // ... yet the unchecked button marks and reports it.
        QCOMPARE(marked("StapleLocation"), QString("None"));
        QCOMPARE(m_page->getOptions().value("StapleLocation"), QString("None"));

        m_page->log.clear();
        // Checking the button gives back the dependent's real value and marks the dependent before
        // the button itself.
        m_page->staple->setChecked(true);
        QVERIFY(m_page->stapleLocation->isEnabled());
        QCOMPARE(marked("StapleLocation"), m_page->widgetValue(m_page->stapleLocation,
                                                               m_store->option("StapleLocation")));
        QCOMPARE(m_page->getOptions().value("StapleMode"), QString("True"));
        // Dependents first, then the page's marking, each followed by a pass.
        QCOMPARE(m_page->log, QStringList({"mark:StapleLocation", "pass", "mark:StapleMode", "pass"}));
    }

    void sliderTexts_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("markedName");
        // Hue texts and choice names are the slider value times ten, so 3 becomes "30".
        QTest::newRow("hue times ten") << "CaHueMaster" << 3 << "30" << "30";
        QTest::newRow("hue negative") << "CaHueMaster" << -2 << "-20" << "-20";
        QTest::newRow("hue zero") << "CaHueMaster" << 0 << "0" << "0";
        // Other sliders show ".0" after a value other than zero but mark the bare name: 3 is shown
        // as "3.0" and marked as "3".
        QTest::newRow("other, .0 appended") << "Brightness" << 3 << "3.0" << "3";
        QTest::newRow("other, negative") << "Brightness" << -2 << "-2.0" << "-2";
        QTest::newRow("other, zero") << "Brightness" << 0 << "0" << "0";
        // Brightness has no choice "7", so the text still reads "7.0" while the mark falls back to
        // the default "0".
        QTest::newRow("other, no such choice: default") << "Brightness" << 7 << "7.0" << "0";
    }
    void sliderTexts()
    {
        QFETCH(QString, keyword);
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(QString, markedName);
        m_page->reload();
        auto *slider = qobject_cast<QSlider *>(m_page->optionWidgets.value(keyword));
        // Moves to another value first so that the next setValue really changes the value and
        // emits valueChanged; for value 0 it starts from 1.
        slider->setValue(value == 0 ? 1 : 0);
        slider->setValue(value); // live: marks through valueChanged
        QCOMPARE(m_page->widgetValue(slider, m_store->option(keyword)), text);
        QCOMPARE(marked(keyword), markedName);
        // A full markAllOptions must reach the same mark as the live signal did.
        m_page->markAllOptions();
        QCOMPARE(marked(keyword), markedName);
    }

    void radioButtonMarksButReportsNothing()
    {
        m_page->reload();
        m_page->log.clear();
        // One mark and one pass, even though Mirror is never reported.
        m_page->mirror->setChecked(true);
        QCOMPARE(marked("Mirror"), QString("True"));
        QVERIFY(!m_page->getOptions().contains("Mirror"));
        QCOMPARE(m_page->log, QStringList({"mark:Mirror", "pass"}));
    }

    void markOptionFromNonWidgetMarksNothing()
    {
        m_page->reload();
        // Moves to Letter so that any of the calls below that marked something would show as a
        // change away from it.
        m_page->pageSize->setCurrentIndex(1);
        QCOMPARE(marked("PageSize"), QString("Letter"));
        QObject notAWidget;
        QTimer timer; // a plain QObject sender
        connect(&timer, SIGNAL(timeout()), m_page, SLOT(CheckBoxMarkConstraints()));
        // markOption called with no sender, once as the int overload and once as the bool one,
        // then markOptionFromWidget with a plain QObject and with null: none of these may touch a
        // mark.
        QMetaObject::invokeMethod(m_page, "markOption", Q_ARG(int, 0));
        QMetaObject::invokeMethod(m_page, "markOption", Q_ARG(bool, true));
        m_page->markOptionFromWidget(0, &notAWidget);
        m_page->markOptionFromWidget(0, nullptr);
        QCOMPARE(marked("PageSize"), QString("Letter"));
        // A widget of the page that is not registered marks nothing either.
        m_page->markOptionFromWidget(1, m_page->pageSizeLabel);
        QCOMPARE(marked("PageSize"), QString("Letter"));
    }

    // ---- connections and signal order ------------------------------------

    void programmaticChangeMarksThenPasses()
    {
        m_page->reload();
        m_page->log.clear();
        // Index 2 is Legal; a change made in code behaves like a user's change, mark first and
        // pass after.
        m_page->pageSize->setCurrentIndex(2);
        QCOMPARE(m_page->log, QStringList({"mark:PageSize", "pass"}));
        QCOMPARE(marked("PageSize"), QString("Legal"));
    }

    void connectionsAreUnique_data()
    {
        QTest::addColumn<int>("extraConnects");
        QTest::addColumn<bool>("dialogLater");
        // Rows give the number of extra connectWidgets calls; the last row sets the dialog after
        // construction.
        QTest::newRow("once") << 0 << false;
        QTest::newRow("three times") << 2 << false;
        QTest::newRow("dialog set later") << 1 << true;
    }
    void connectionsAreUnique()
    {
        QFETCH(int, extraConnects);
        QFETCH(bool, dialogLater);
        TestPage *page = m_page;
        std::unique_ptr<TestPage> own;
        PassRecorder later;
        if (dialogLater) {
            // A page made without a parent gets its dialog through setDialog; its connections to
            // that dialog must still count once each.
            own.reset(new TestPage(nullptr));
            page = own.get();
            QVERIFY(!page->parentWidget());
            later.log = &page->log;
            page->setDialog(&later);
        }
        // However often the widgets are connected, every change below must log exactly one mark
        // and one pass.
        for (int i = 0; i < extraConnects; ++i)
            page->connectWidgets();
        page->reload();
        page->log.clear();

        page->pageSize->setCurrentIndex(1);
        page->booklet->setChecked(true);
        page->hue->setValue(3);
        page->mirror->setChecked(true);
        // click() triggers the button in code, so this needs no shown window, unlike the mouse
        // clicks elsewhere.
        page->collate->button(0)->click();
        QCOMPARE(page->log, QStringList({"mark:PageSize", "pass", "mark:Booklet", "pass",
                                         "mark:CaHueMaster", "pass", "mark:Mirror", "pass",
                                         "mark:Collate", "pass"}));
        page->log.clear();
        // The button's dependents come first: StapleLocation is marked and passed before
        // StapleMode.
        page->staple->setChecked(true);
        QCOMPARE(page->log, QStringList({"mark:StapleLocation", "pass", "mark:StapleMode", "pass"}));
    }

    void pageWithoutDialogMarksOnly()
    {
        // With no dialog there is no pass at all, only the mark.
        TestPage page(nullptr);
        page.reload();
        page.log.clear();
        page.pageSize->setCurrentIndex(1);
        QCOMPARE(page.log, QStringList({"mark:PageSize"}));
        // A "dialog" without the slot gets no connection and no warning.
        QWidget plain;
        // A plain QWidget has no setConstraints slot, so the page keeps marking without passing
        // and without a warning.
        page.setDialog(&plain);
        page.pageSize->setCurrentIndex(0);
        QCOMPARE(page.log, QStringList({"mark:PageSize", "mark:PageSize"}));
    }

    void reloadLeavesSignalsLive()
    {
        m_page->reload();
        // valueSetters shows that filling sends no signals; this checks that reload unblocks every
        // widget afterwards.
        for (QWidget *widget : qAsConst(m_page->optionWidgets))
            QVERIFY(!widget->signalsBlocked());
    }

    // ---- greying -----------------------------------------------------------

    void comboGreying_data()
    {
        QTest::addColumn<QStringList>("blocked");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("markedName");
        QTest::addColumn<bool>("moved");
        // Letter is stored. When it is blocked the current item moves to the first free one, A4;
        // when A4 is blocked as well, it moves to Legal. Both count as moved.
        QTest::newRow("current blocked") << QStringList{"Letter"} << "A4" << "A4" << true;
        QTest::newRow("current and first blocked") << QStringList{"A4", "Letter"} << "Legal" << "Legal" << true;
        // A block on some other choice leaves Letter as it is, and nothing counts as moved.
        QTest::newRow("other blocked") << QStringList{"Legal"} << "Letter" << "Letter" << false;
        // With every item blocked, the combo box shows the first one while the mark stays on
        // Letter, and nothing counts as moved.
        QTest::newRow("all blocked") << QStringList{"A4", "Letter", "Legal"} << "A4" << "Letter" << false;
    }
    void comboGreying()
    {
        QFETCH(QStringList, blocked);
        QFETCH(QString, current);
        QFETCH(QString, markedName);
        QFETCH(bool, moved);
        writeSettings({"PageSize=Letter"});
        m_page->reload();
        QCOMPARE(m_page->pageSize->currentText(), QString("Letter"));
        block("PageSize", blocked);
        m_page->log.clear();
        // The move happens with signals silent: no currentIndexChanged, and therefore no nested
        // pass.
        QSignalSpy changes(m_page->pageSize, SIGNAL(currentIndexChanged(int)));

        QCOMPARE(m_page->enableOptions(), moved);

        QCOMPARE(m_page->pageSize->currentText(), current);
        QCOMPARE(marked("PageSize"), markedName);
        QCOMPARE(changes.count(), 0);
        QVERIFY(!m_page->log.contains("pass"));
        auto *model = qobject_cast<QStandardItemModel *>(m_page->pageSize->model());
        // Each item is greyed exactly when its choice is blocked: neither enabled nor selectable,
        // with a foreground colour set.
        for (int row = 0; row < 3; ++row) {
            QStandardItem *item = model->item(row);
            const bool grey = blocked.contains(item->text());
            QCOMPARE(bool(item->flags() & Qt::ItemIsEnabled), !grey);
            QCOMPARE(bool(item->flags() & Qt::ItemIsSelectable), !grey);
            QCOMPARE(item->data(Qt::ForegroundRole).isValid(), grey);
        }
        QVERIFY(!m_page->pageSize->signalsBlocked());

        // Freed again: exactly selectable and enabled, normal colour.
        m_store->selectChoice("Option17", "Off");
        m_page->enableOptions();
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(model->item(row)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            QVERIFY(!model->item(row)->data(Qt::ForegroundRole).isValid());
        }
    }

    void greyedItemUsesDisabledTextColour()
    {
        m_page->reload();
        block("PageSize", {"Legal"});
        m_page->enableOptions();
        // The greyed colour is the palette's disabled text colour.
        QCOMPARE(m_page->pageSize->itemData(2, Qt::ForegroundRole).value<QColor>(),
                 m_page->pageSize->palette().color(QPalette::Disabled, QPalette::Text));
    }

    void disabledComboIsLeftAlone()
    {
        writeSettings({"PageSize=Letter"});
        m_page->reload();
        // A combo box already disabled is skipped: its current item stays on the blocked Letter
        // and its items keep their flags.
        m_page->pageSize->setEnabled(false);
        block("PageSize", {"Letter"});
        QVERIFY(!m_page->enableOptions());
        QCOMPARE(m_page->pageSize->currentText(), QString("Letter"));
        auto *model = qobject_cast<QStandardItemModel *>(m_page->pageSize->model());
        QVERIFY(model->item(1)->flags() & Qt::ItemIsEnabled);
    }

    void comboKeepsSignalsBlockedDuringReload()
    {
        writeSettings({"PageSize=Letter"});
        m_page->reload();
        block("PageSize", {"Letter"});
        // Inside a reload, signals are blocked around the greying; the combo-box greying must
        // leave them as it found them.
        m_page->blockWidgetSignals(true);
        QVERIFY(m_page->enableOptionsForComboBox(m_page->pageSize, m_store->option("PageSize")));
        QVERIFY(m_page->pageSize->signalsBlocked());
        m_page->blockWidgetSignals(false);
    }

    void checkBoxGreying_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("checkedAfter");
        QTest::addColumn<bool>("enabledAfter");
        QTest::addColumn<QString>("markedName");
        QTest::addColumn<bool>("moved");
        // A check box with its True choice blocked ends up unchecked and disabled. It counts as
        // moved only when it was checked, as the next row shows.
        QTest::newRow("box, True blocked while checked") << "Booklet" << true << "True" << false << false << "False" << true;
        QTest::newRow("box, True blocked while unchecked") << "Booklet" << false << "True" << false << false << "False" << false;
        // With False blocked, an unchecked box becomes checked and disabled, and True is marked.
        QTest::newRow("box, False blocked while unchecked") << "Booklet" << false << "False" << true << false << "True" << true;
        QTest::newRow("box, nothing blocked") << "Booklet" << true << "" << true << true << "True" << false;
        QTest::newRow("button, True blocked while checked") << "StapleMode" << true << "True" << false << false << "False" << true;
        QTest::newRow("button, False blocked while unchecked") << "StapleMode" << false << "False" << true << false << "True" << true;
        // The button keeps its state and stays enabled when nothing is blocked.
        QTest::newRow("button, nothing blocked") << "StapleMode" << false << "" << false << true << "False" << false;
    }
    void checkBoxGreying()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, checkedBefore);
        QFETCH(QString, blocked);
        QFETCH(bool, checkedAfter);
        QFETCH(bool, enabledAfter);
        QFETCH(QString, markedName);
        QFETCH(bool, moved);
        writeSettings({keyword + "=" + (checkedBefore ? "True" : "False")});
        m_page->reload();
        if (!blocked.isEmpty())
            block(keyword, {blocked});
        m_page->log.clear();

        QCOMPARE(m_page->enableOptions(), moved);

        QWidget *widget = m_page->optionWidgets.value(keyword);
        const bool checked = keyword == "Booklet" ? m_page->booklet->isChecked() : m_page->staple->isChecked();
        QCOMPARE(checked, checkedAfter);
        QCOMPARE(widget->isEnabled(), enabledAfter);
        QCOMPARE(marked(keyword), markedName);
        // Outside reload a change of state runs a nested pass.
        QCOMPARE(m_page->log.contains("pass"), checkedBefore != checkedAfter);
    }

    void checkBoxButtonGreyedDuringReload()
    {
        writeSettings({"StapleMode=True"});
        // Blocked before the reload, so the greying happens inside reload: the button is unchecked
        // with no pass started.
        block("StapleMode", {"True"});
        m_page->reload();
        QVERIFY(!m_page->staple->isChecked());
        QVERIFY(!m_page->staple->isEnabled());
        QCOMPARE(marked("StapleMode"), QString("False"));
        QVERIFY(!m_page->log.contains("pass"));
    }

    void buttonGroupGreying_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("blocked");
        QTest::addColumn<QString>("markedName");
        QTest::addColumn<int>("checked");
        QTest::addColumn<bool>("groupEnabled");
        QTest::addColumn<bool>("moved");
        // With only None free, the group keeps None checked but is disabled, since there is
        // nothing else to choose.
        QTest::newRow("one free, marked free")
            << "None" << QStringList{"DuplexNoTumble", "DuplexTumble"} << "None" << 0 << false << false;
        // The marked choice is blocked, so the mark moves to the first free choice, DuplexTumble
        // at index 2; as the only free one, it leaves the group disabled.
        QTest::newRow("marked blocked, moves to first free")
            << "DuplexNoTumble" << QStringList{"None", "DuplexNoTumble"} << "DuplexTumble" << 2 << false << true;
        // With two choices still free, the mark moves to DuplexNoTumble and the group stays
        // enabled.
        QTest::newRow("one blocked")
            << "None" << QStringList{"None"} << "DuplexNoTumble" << 1 << true << true;
        // With all three blocked, the mark goes back to the first choice and the group is
        // disabled.
        QTest::newRow("all blocked, marked not first")
            << "DuplexTumble" << QStringList{"None", "DuplexNoTumble", "DuplexTumble"} << "None" << 0 << false << true;
        QTest::newRow("none blocked") << "DuplexTumble" << QStringList() << "DuplexTumble" << 2 << true << false;
    }
    void buttonGroupGreying()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, blocked);
        QFETCH(QString, markedName);
        QFETCH(int, checked);
        QFETCH(bool, groupEnabled);
        QFETCH(bool, moved);
        writeSettings({"Duplex=" + stored});
        m_page->reload();
        // Taken before the greying: a group disabled by greying must keep its caption in this
        // colour.
        const QColor enabledColour = m_page->palette().color(QPalette::WindowText);
        block("Duplex", blocked);
        // Changing the checked button must not emit buttonClicked, which would mark and pass.
        QSignalSpy clicks(m_page->duplex, SIGNAL(buttonClicked(int)));

        QCOMPARE(m_page->enableOptions(), moved);

        QCOMPARE(marked("Duplex"), markedName);
        QCOMPARE(m_page->duplex->checkedIndex(), checked);
        QCOMPARE(m_page->duplex->isEnabled(), groupEnabled);
        QCOMPARE(m_page->duplex->captionLabel()->palette().color(QPalette::WindowText), enabledColour);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(m_page->getOptions().value("Duplex"), markedName);
    }

    // All blocked, back on the first choice: nothing moved, so the
    // constraint pass is not asked to repeat without end.
    void allBlockedGroupSettles()
    {
        writeSettings({"Duplex=DuplexNoTumble"});
        m_page->reload();
        block("Duplex", {"None", "DuplexNoTumble", "DuplexTumble"});
        // The first call moves DuplexNoTumble to None; after that every call must report no move,
        // or the caller's pass would repeat without end.
        QVERIFY(m_page->enableOptions());
        QCOMPARE(marked("Duplex"), QString("None"));
        QVERIFY(!m_page->enableOptions());
        QVERIFY(!m_page->enableOptions());
        QCOMPARE(marked("Duplex"), QString("None"));
        QVERIFY(!m_page->duplex->isEnabled());
    }

    // A button whose name is the text of no choice of its option would mark
    // nothing when clicked, and Apply would drop the user's choice: it is
    // disabled, the others are not.
    void buttonMatchingNoChoiceIsDisabled_data()
    {
        QTest::addColumn<QStringList>("texts"); // of None, DuplexNoTumble, DuplexTumble
        QTest::addColumn<QList<bool>>("enabled");
        QTest::newRow("texts agree") << QStringList{"Off", "Long edge", "Short edge"} << QList<bool>{true, true, true};
        // Button names are compared with case, so "Long Edge" does not match the button "Long
        // edge".
        QTest::newRow("one differs in case") << QStringList{"Off", "Long Edge", "Short edge"}
                                             << QList<bool>{true, false, true};
        QTest::newRow("all in another language") << QStringList{"Aus", "Lange Kante", "Kurze Kante"}
                                                 << QList<bool>{false, false, false};
    }
    void buttonMatchingNoChoiceIsDisabled()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<bool>, enabled);
        addOption(m_store.get(), "Duplex", "Two-sided",
                  {{"None", texts.at(0)}, {"DuplexNoTumble", texts.at(1)}, {"DuplexTumble", texts.at(2)}}, "None");
        m_page->reload();
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
        for (int round = 0; round < 2; ++round) { // the next pass keeps it so
            m_page->enableOptions();
            for (int position = 0; position < 3; ++position)
                QCOMPARE(m_page->duplex->button(position)->isEnabled(), enabled.at(position));
        }
        // A click on a disabled button marks nothing and runs no pass.
        for (int position = 1; position < 3; ++position) {
            if (enabled.at(position))
                continue;
            m_page->log.clear();
            QTest::mouseClick(m_page->duplex->button(position), Qt::LeftButton);
            QVERIFY(m_page->log.isEmpty());
            QCOMPARE(marked("Duplex"), QString("None"));
        }
    }

    void userClickOnGroupMarks()
    {
        m_page->reload();
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
        m_page->log.clear();
        QTest::mouseClick(m_page->duplex->button(1), Qt::LeftButton);
        QCOMPARE(marked("Duplex"), QString("DuplexNoTumble"));
        QCOMPARE(m_page->log, QStringList({"mark:Duplex", "pass"}));
        // A blocked button cannot be clicked.
        block("Duplex", {"DuplexTumble"});
        m_page->enableOptions();
        m_page->log.clear();
        QTest::mouseClick(m_page->duplex->button(2), Qt::LeftButton);
        QVERIFY(m_page->log.isEmpty());
        QCOMPARE(marked("Duplex"), QString("DuplexNoTumble"));
    }

    // ---- choices whose texts repeat -----------------------------------------

    // Three page sizes that show one text (empty, as a translation with gaps
    // gives them): each item stands for its own choice when picked, loaded
    // and greyed.
    void comboTwinsStandForTheirOwnChoices_data()
    {
        QTest::addColumn<QStringList>("blocked");
        QTest::addColumn<QList<int>>("greyed");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("markedName");
        QTest::addColumn<bool>("moved");
        // Quarto is stored. A block on Folio greys only row 1 and leaves Quarto shown; a block on
        // Quarto sends the combo back to A4.
        QTest::newRow("nothing blocked") << QStringList() << QList<int>() << 2 << "Quarto" << false;
        QTest::newRow("another twin blocked") << QStringList{"Folio"} << QList<int>{1} << 2 << "Quarto" << false;
        QTest::newRow("the shown twin blocked") << QStringList{"Quarto"} << QList<int>{2} << 0 << "A4" << true;
    }
    void comboTwinsStandForTheirOwnChoices()
    {
        QFETCH(QStringList, blocked);
        QFETCH(QList<int>, greyed);
        QFETCH(int, current);
        QFETCH(QString, markedName);
        QFETCH(bool, moved);
        // Folio, Quarto and Statement all show the empty text, so only the item's position can
        // tell them apart.
        kOption *option = addOption(m_store.get(), "PageSize", "Page Size",
                                    {{"A4", "A4"}, {"Folio", ""}, {"Quarto", ""}, {"Statement", ""}}, "A4");
        m_page->reload();
        // Index 3 marks Statement and not the first twin with the same text.
        m_page->pageSize->setCurrentIndex(3);
        QCOMPARE(marked("PageSize"), QString("Statement"));
        QCOMPARE(m_page->getOptions().value("PageSize"), QString("Statement"));

        // Loading finds the stored choice by name, at index 2, and not the first item with its
        // text.
        writeSettings({"PageSize=Quarto"});
        m_page->reload();
        QCOMPARE(m_page->pageSize->currentIndex(), 2);
        QCOMPARE(marked("PageSize"), QString("Quarto"));

        block("PageSize", blocked);
        QCOMPARE(m_page->enableOptions(), moved);
        auto *model = qobject_cast<QStandardItemModel *>(m_page->pageSize->model());
        for (int row = 0; row < 4; ++row)
            QVERIFY2(bool(model->item(row)->flags() & Qt::ItemIsEnabled) != greyed.contains(row), qPrintable(QString::number(row)));
        QCOMPARE(m_page->pageSize->currentIndex(), current);
        QCOMPARE(marked("PageSize"), markedName);
        QCOMPARE(m_page->widgetValue(m_page->pageSize, option), markedName);
    }

    // A stored choice whose text a button shares with an earlier choice is
    // the one that button stands for until the next load: it is shown,
    // marked, greyed and written as itself.
    void groupButtonCarriesTheLoadedTwin_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("blocked");
        QTest::addColumn<int>("checked");
        QTest::addColumn<bool>("longEdgeEnabled");
        QTest::addColumn<QString>("markedName");
        QTest::addColumn<bool>("moved");
        // DuplexNoTumble and LongFlip share the text "Long edge"; whichever was loaded is what
        // button 1 stands for.
        QTest::newRow("twin stored") << "LongFlip" << QStringList() << 1 << true << "LongFlip" << false;
        // With the loaded LongFlip blocked, the group falls back to None and button 1 is disabled.
        QTest::newRow("twin stored and blocked") << "LongFlip" << QStringList{"LongFlip"} << 0 << false << "None" << true;
        // A block on the twin that was not loaded leaves button 1 enabled and standing for
        // DuplexNoTumble.
        QTest::newRow("first stored, twin blocked")
            << "DuplexNoTumble" << QStringList{"LongFlip"} << 1 << true << "DuplexNoTumble" << false;
    }
    void groupButtonCarriesTheLoadedTwin()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, blocked);
        QFETCH(int, checked);
        QFETCH(bool, longEdgeEnabled);
        QFETCH(QString, markedName);
        QFETCH(bool, moved);
        // LongFlip, added last, shares its text with DuplexNoTumble.
        addOption(m_store.get(), "Duplex", "Two-sided",
                  {{"None", "Off"}, {"DuplexNoTumble", "Long edge"}, {"DuplexTumble", "Short edge"},
                   {"LongFlip", "Long edge"}},
                  "None");
        writeSettings({"Duplex=" + stored});
        m_page->reload();
        // Either twin, once loaded, checks the same button.
        QCOMPARE(m_page->duplex->checkedName(), QString("Long edge"));
        block("Duplex", blocked);

        QCOMPARE(m_page->enableOptions(), moved);

        QCOMPARE(m_page->duplex->checkedIndex(), checked);
        QCOMPARE(m_page->duplex->button(1)->isEnabled(), longEdgeEnabled);
        QCOMPARE(marked("Duplex"), markedName);
        QCOMPARE(m_page->getOptions().value("Duplex"), markedName);
    }

    // ---- marks -------------------------------------------------------------

    void setErrorMark_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("caption label") << "label";
        QTest::newRow("button group") << "group";
    }
    void setErrorMark()
    {
        QFETCH(QString, which);
        m_page->reload();
        QLabel *label = which == "label" ? m_page->pageSizeLabel : m_page->collate->captionLabel();
        QObject *target = which == "label" ? static_cast<QObject *>(m_page->pageSizeLabel) : m_page->collate;
        // Set twice, but the caption must carry only one mark.
        m_page->setErrorMark(target, "Too long", true);
        m_page->setErrorMark(target, "Too long", true);
        QCOMPARE(label->text().count(errorImage), 1);
        QCOMPARE(label->toolTip(), QString("Too long"));
        // An error mark alone does not set the page's conflict flag.
        QVERIFY(!m_page->hasConflict());
        m_page->setErrorMark(target, QString(), false);
        QCOMPARE(label->text().count(errorImage), 0);
        QCOMPARE(label->toolTip(), QString());
        // Other widgets: nothing, no crash.
        m_page->setErrorMark(m_page->jobName, "x", true);
        // A widget without a caption to mark, and a null one, are both ignored.
        m_page->setErrorMark(nullptr, "x", true);
    }

    void markConflict_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("conflict");
        QTest::newRow("label caption") << "PageSize" << true;
        QTest::newRow("check box") << "Booklet" << true;
        QTest::newRow("button group") << "Collate" << true;
        QTest::newRow("check-box button") << "StapleMode" << true;
        // A keyword that is not registered and a line edit both leave the flag unset.
        QTest::newRow("not registered") << "Nothing" << false;
        QTest::newRow("line edit") << "JobName" << false;
    }
    void markConflict()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, conflict);
        m_page->reload();
        const QString captionBefore = m_page->pageSizeLabel->text();
        m_page->markConflict(keyword);
        QCOMPARE(m_page->hasConflict(), conflict);
        if (keyword == "PageSize")
            QCOMPARE(m_page->pageSizeLabel->text().count(errorImage), 1);
        // The check box shows its mark as an icon rather than in a caption.
        if (keyword == "Booklet")
            QVERIFY(!m_page->booklet->icon().isNull());
        if (keyword == "Collate")
            QCOMPARE(m_page->collate->captionLabel()->text().count(errorImage), 1);

        m_page->clearConflictMarks();
        // Exactly as before, so captions do not grow a blank every pass.
        QCOMPARE(m_page->pageSizeLabel->text(), captionBefore);
        QVERIFY(m_page->booklet->icon().isNull());
        QCOMPARE(m_page->collate->captionLabel()->text().count(errorImage), 0);
        QCOMPARE(m_page->hasConflict(), conflict); // the pass clears the flag
        m_page->setHasConflict(false);
        QVERIFY(!m_page->hasConflict());
    }

    void customConstraints()
    {
        m_page->reload();
        // A line edit that is its own mark target still sets the conflict flag, but gets no
        // tooltip.
        m_page->addCustomConstraint(m_page->jobName, m_page->jobName);
        m_page->markCustomConstraints();
        QVERIFY(m_page->hasConflict());
        QCOMPARE(m_page->jobName->toolTip(), QString());

        m_page->setHasConflict(false);
        // Adding the same key again replaces its target, so three keys give three entries.
        m_page->addCustomConstraint(m_page->jobName, m_page->pageSizeLabel); // replaces
        m_page->addCustomConstraint(m_page->booklet, m_page->booklet);
        m_page->addCustomConstraint(m_page->collate, m_page->collate);
        QCOMPARE(m_page->customConstraintWidgets->size(), 3);
        // Marking twice must still leave a single error image in each caption.
        m_page->markCustomConstraints();
        m_page->markCustomConstraints();
        QVERIFY(m_page->hasConflict());
        QCOMPARE(m_page->pageSizeLabel->text().count(errorImage), 1);
        QCOMPARE(m_page->pageSizeLabel->toolTip(), QString());
        QVERIFY(!m_page->booklet->icon().isNull());
        QCOMPARE(m_page->collate->captionLabel()->text().count(errorImage), 1);

        m_page->removeCustomConstraint(m_page->booklet);
        // Removing a key that is not registered is ignored.
        m_page->removeCustomConstraint(m_page->mirror); // no such key
        QCOMPARE(m_page->customConstraintWidgets->size(), 2);
        // reload empties the custom registry and removes the marks it made, so nothing is left to
        // mark afterwards.
        m_page->reload(); // empties the registry and the marks
        QVERIFY(m_page->customConstraintWidgets->isEmpty());
        QCOMPARE(m_page->pageSizeLabel->text().count(errorImage), 0);
        m_page->setHasConflict(false);
        m_page->markCustomConstraints();
        QVERIFY(!m_page->hasConflict());
    }

    // ---- names and icons ---------------------------------------------------

    void tabNameAndIcons()
    {
        QCOMPARE(m_page->tabName(), QString("Test"));
        // The page icon and the constraint icon must both render at 28 by 28.
        QVERIFY(!m_page->icon().pixmap(28, 28).isNull());
        QVERIFY(!m_page->constraintIcon().pixmap(28, 28).isNull());
        QCOMPARE(m_page->parentWidget(), static_cast<QWidget *>(m_dialog));
        // The margins and style sheet come from Tab itself; the test page sets neither.
        QCOMPARE(m_page->contentsMargins(), QMargins(10, 10, 10, 10));
        QVERIFY(m_page->styleSheet().contains("ComboBoxEx{ margin-bottom: 8px }"));
    }

    void untitledPageWarnsOncePerCall()
    {
        TestPage page(nullptr, false);
        QStringList texts;
        QStringList titles;
        // Records the text and title of the modal box that is open, then closes it so that tabName
        // can return.
        auto closeBox = [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                titles << box->windowTitle();
                box->close();
            }
        };
        for (int i = 0; i < 2; ++i) {
            // Queued before each call: the box that tabName opens runs an event loop, which fires
            // the timer, so there is one box per call and neither is left open.
            QTimer::singleShot(0, this, closeBox);
            QCOMPARE(page.tabName(), QString("ERROR"));
        }
        QCOMPARE(texts, QStringList({"ERROR: tabName not init'd!", "ERROR: tabName not init'd!"}));
        // The box has no window title.
        QCOMPARE(titles, QStringList({"", ""}));
    }
};

QTEST_MAIN(TestTab)
#include "tst_tab.moc"
