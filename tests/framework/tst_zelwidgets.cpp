/*
 * Qt Test suite that drives the option widgets directly, each test building its widgets on a fresh
 * page made by init() and deleted by cleanup(). collateGroup() gives most tests the same
 * two-button group: "Off" at index 0 and "On" at index 1, each with a plain icon that is expected
 * to change to the same path plus "-selected" while checked. captionText() and captionColour()
 * read back the group's caption label, where selection, error marks and greying all show. The tab
 * tests compare rendered images rather than widget state, so they depend only on what gets
 * painted.
 */
#include <QtTest>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>

#include "comboboxex.h"
#include "errormark.h"
#include "zelbuttongroup.h"
#include "zelcheckboxbutton.h"
#include "zeltabbar.h"
#include "zeltabwidget.h"

// The option widgets on their own: selection, signals and their order,
// icons, caption line, error marks and their reasons, greying and the combo
// box's list width.
class TestZelWidgets : public QObject
{
    Q_OBJECT

    QWidget *m_page = nullptr;

    // The group is parented to m_page, so cleanup() deletes it and no test or data row sees
    // another's group.
    ZelButtonGroup *collateGroup()
    {
        auto *group = new ZelButtonGroup(m_page, QStringLiteral("Collate: "));
        group->addButton(QStringLiteral("Off"), QStringLiteral(":/icons/collate-off"));
        group->addButton(QStringLiteral("On"), QStringLiteral(":/icons/collate-on"));
        return group;
    }

    static QString captionText(ZelButtonGroup *group) { return group->captionLabel()->text(); }
    // Reads the colour the label paints its text with: the active palette entry for the label's
    // own foreground role.
    static QColor captionColour(ZelButtonGroup *group)
    {
        return group->captionLabel()->palette().color(QPalette::Active, group->captionLabel()->foregroundRole());
    }

private slots:
    void initTestCase()
    {
        // Without this registration QSignalSpy cannot record the buttonClicked(QAbstractButton*)
        // overload. The loop then fails on the first resource whose 16×16 pixmap is null, naming
        // that path.
        qRegisterMetaType<QAbstractButton *>();
        // Every icon a button or the binding names must be compiled in.
        for (const char *name : {":/icons/error", ":/icons/tab-basic", ":/icons/tab-basic-constraint",
                                 ":/icons/collate-on", ":/icons/collate-on-selected",
                                 ":/icons/collate-off", ":/icons/collate-off-selected"})
            QVERIFY2(!QIcon(QString::fromLatin1(name)).pixmap(16, 16).isNull(), name);
    }

    // Runs before every test function and every data row, so each row starts with an empty page.
    void init() { m_page = new QWidget; }
    void cleanup() { delete m_page; m_page = nullptr; }

    // className() reports the nearest class that declares Q_OBJECT, so a subclass without the
    // macro would report its base class name here.
    void metaObjectNames()
    {
        ComboBoxEx combo;
        ZelButtonGroup group(m_page, QString());
        ZelCheckBoxButton button(m_page, QString(), QIcon());
        QCOMPARE(QString(combo.metaObject()->className()), QString("ComboBoxEx"));
        QCOMPARE(QString(group.metaObject()->className()), QString("ZelButtonGroup"));
        QCOMPARE(QString(button.metaObject()->className()), QString("ZelCheckBoxButton"));
    }

    void selectByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("checked");
        // A name that matches no button, including one that differs only in case, is still
        // expected to check index 0 and not leave the group at -1.
        QTest::newRow("second") << "On" << 1;
        QTest::newRow("first") << "Off" << 0;
        QTest::newRow("no such name") << "Bogus" << 0;
        QTest::newRow("case matters") << "on" << 0;
    }
    void selectByName()
    {
        QFETCH(QString, name);
        QFETCH(int, checked);
        ZelButtonGroup *group = collateGroup();
        QCOMPARE(group->checkedIndex(), -1);
        QCOMPARE(group->checkedName(), QString());
        QSignalSpy byIndex(group, SIGNAL(buttonClicked(int)));
        QSignalSpy byButton(group, SIGNAL(buttonClicked(QAbstractButton*)));

        // Selection by the program updates icons and caption but emits neither buttonClicked
        // overload. For example, "On" gives checked index 1, icon 1 ":/icons/collate-on-selected",
        // and caption "Collate:  On": the prefix, one space, then the name.
        group->select(name);

        QCOMPARE(group->checkedIndex(), checked);
        const QStringList plain = {":/icons/collate-off", ":/icons/collate-on"};
        for (int i = 0; i < 2; ++i)
            QCOMPARE(group->shownIconPath(i), i == checked ? plain[i] + "-selected" : plain[i]);
        QCOMPARE(captionText(group), "Collate:  " + group->buttonNames().at(checked));
        QCOMPARE(byIndex.count(), 0);
        QCOMPARE(byButton.count(), 0);
    }

    void userClickSignalsAfterIconsAndCaption()
    {
        ZelButtonGroup *group = collateGroup();
        group->select("On");
        // The page must be shown and exposed so that the simulated mouse click reaches the button.
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));

        QStringList seen;
        // Each slot records the state it sees when its signal fires. The expected list therefore
        // fixes three things: the pointer overload fires before the int overload, and both fire
        // after the icons and caption have changed.
        connect(group, QOverload<QAbstractButton *>::of(&ZelButtonGroup::buttonClicked), this,
                [&](QAbstractButton *b) {
                    // accessibleName() is expected to hold the button's name ("Off"). The icon and
                    // caption are read at emission time, so they show whether the update came
                    // first.
                    seen << "button:" + b->accessibleName() + " icon:" + group->shownIconPath(0)
                                + " caption:" + captionText(group);
                });
        connect(group, QOverload<int>::of(&ZelButtonGroup::buttonClicked), this,
                [&](int index) { seen << "index:" + QString::number(index); });

        QTest::mouseClick(group->button(0), Qt::LeftButton);
        QCOMPARE(seen, QStringList({"button:Off icon::/icons/collate-off-selected caption:Collate:  Off",
                                    "index:0"}));
        // The checked button again: both steps and both signals once more.
        seen.clear();
        // A click on the button that is already checked still gives one entry per signal.
        QTest::mouseClick(group->button(0), Qt::LeftButton);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(group->checkedIndex(), 0);
    }

    void errorMarks()
    {
        ZelButtonGroup *group = collateGroup();
        group->select("On");
        const QString img = "<img src=':/icons/error'>";
        const QString shown = captionText(group);
        group->setError("first");
        group->setError("second");
        // Repeated setError calls keep a single image in the caption, and the tool tip holds only
        // the latest message. The label must be rich text for the <img> tag to render.
        QCOMPARE(captionText(group).count(img), 1);
        QCOMPARE(group->captionLabel()->toolTip(), QString("second"));
        QCOMPARE(group->captionLabel()->textFormat(), Qt::RichText);

        // Taken off, the caption is back exactly, with no blank left behind,
        // however often it was marked and cleared.
        group->clearError();
        QCOMPARE(captionText(group), shown);
        QCOMPARE(group->captionLabel()->toolTip(), QString());

        for (int pass = 0; pass < 3; ++pass) {
            group->setErrorIcon(true);
            group->setErrorIcon(true);
            // setErrorIcon(true) appends " ", the image and " " only once, however often it is
            // called, and sets no tool tip.
            QCOMPARE(captionText(group), shown + " " + img + " ");
            QCOMPARE(group->captionLabel()->toolTip(), QString());
            group->setErrorIcon(false);
            QCOMPARE(captionText(group), shown);
        }
        group->setError("message");
        group->setErrorIcon(true);
        // An image already added by setError is not added a second time, and setErrorIcon(false)
        // removes that image as well.
        QCOMPARE(captionText(group).count(img), 1);
        group->setErrorIcon(false);
        QCOMPARE(captionText(group), shown);

        // Rebuilding the caption line drops the image but keeps the tool tip.
        group->setError("kept");
        // constructLabel rebuilds the text from the prefix and the checked name. The error image
        // is gone afterwards, but the tool tip set earlier is left alone.
        group->constructLabel();
        QVERIFY(!captionText(group).contains(img));
        QCOMPARE(group->captionLabel()->toolTip(), QString("kept"));
    }

    // A caption's refusal reason shows under it while Tab has put the focus
    // there: wrapped within the caption's window, though the caption stands
    // near its right edge, and under the caption still when the page
    // scrolls or the window moves; scrolled out of view, it hides.
    void refusalReasonStaysWithItsCaption()
    {
        QWidget window;
        // The window is 260 wide and the caption starts at x 150. A one-line tip would overrun the
        // right edge, so it has to wrap to stay inside.
        window.resize(260, 200);
        auto *area = new QScrollArea(&window);
        area->resize(window.size());
        auto *page = new QWidget;
        // The page is 600 tall inside a 200-tall area, which lets the caption be scrolled both
        // partly and fully out of view.
        page->resize(240, 600);
        auto *before = new QLineEdit(page);
        before->move(10, 10);
        auto *caption = new QLabel(QStringLiteral("E-mail address:"), page);
        caption->move(150, 60);
        area->setWidget(page);
        const QString reason = QStringLiteral("The e-mail address must hold one @ with a name before it and "
                                              "a domain after it.\nFor example: name@example.com");
        ErrorMark::append(caption);
        ErrorMark::setMessage(caption, reason);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        before->setFocus(Qt::MouseFocusReason);
        // QLabel takes no focus by default, so a Tab that lands on the caption shows the error
        // mark made it focusable.
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(caption));

        // The tip is found as any visible top-level QLabel whose window type is Qt::ToolTip. The
        // first one found is returned, or null if there is none.
        const auto shownTip = []() -> QLabel * {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *tip = qobject_cast<QLabel *>(top);
                if (tip && tip->isVisible() && tip->windowType() == Qt::ToolTip)
                    return tip;
            }
            return nullptr;
        };
        // All positions are global. The tip's top must equal the caption's bottom, it must lie
        // within the window horizontally, and it must start no further right than the caption's
        // left edge.
        const auto underCaption = [&]() {
            QLabel *tip = shownTip();
            const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
            const QPoint below = caption->mapToGlobal(QPoint(0, caption->height()));
            if (!tip || tip->text() != reason)
                return false;
            const QRect shown = tip->geometry();
            return shown.top() == below.y() && shown.left() >= inside.left() && shown.right() <= inside.right()
                && shown.left() <= below.x();
        };
        QTRY_VERIFY(underCaption());
        // The reason has one explicit line break, so it needs two lines unwrapped. A height of at
        // least three font lines shows the text was also wrapped.
        QVERIFY(shownTip()->height() >= 3 * shownTip()->fontMetrics().height());

        // Scrolling by 40 leaves the caption (at y 60) in view, so the tip must follow it. At 300
        // the caption is above the viewport and the tip must hide.
        area->verticalScrollBar()->setValue(40);
        QTRY_VERIFY(underCaption());
        window.move(window.pos() + QPoint(30, 20));
        QTRY_VERIFY(underCaption());
        area->verticalScrollBar()->setValue(300);
        QTRY_VERIFY(!shownTip());
        area->verticalScrollBar()->setValue(0);
        QTRY_VERIFY(underCaption());
        // Moving the focus back off the caption removes the tip.
        QTest::keyClick(caption, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(!shownTip());
    }

    void greyingAndCaptionColour()
    {
        ZelButtonGroup *group = collateGroup();
        group->select("Off");
        const QColor enabledColour = captionColour(group);
        QCOMPARE(enabledColour, m_page->palette().color(QPalette::WindowText));

        group->setEnabled(false);
        QCOMPARE(captionColour(group), QColor("#9f9e9e"));
        QVERIFY(!group->isEnabled());
        // While the group is disabled, enableButton is expected to change nothing.
        // isEnabledTo(group) checks the button's own flag, ignoring that its parent is disabled.
        group->enableButton(1, false);
        group->enableButton(group->button(0), false);
        QVERIFY(group->button(1)->isEnabledTo(group));
        QVERIFY(group->button(0)->isEnabledTo(group));

        group->setEnabled(true);
        QCOMPARE(captionColour(group), enabledColour);
        group->enableButton(1, false);
        QVERIFY(!group->button(1)->isEnabled());
        // A disabled button can still be selected by the program.
        group->select("On");
        QCOMPARE(group->checkedIndex(), 1);

        // A disabled ancestor makes the group not enabled as well.
        group->enableButton(1, true);
        // A disabled ancestor also makes enableButton a no-op, so button 1 is still enabled once
        // the page is enabled again.
        m_page->setEnabled(false);
        group->enableButton(1, false);
        m_page->setEnabled(true);
        QVERIFY(group->button(1)->isEnabled());
    }

    void outOfRangeAndEmptyAreNoOps_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("position");
        // The group has two buttons, so only 0 and 1 are valid. These rows cover an empty group, a
        // negative index, and indexes past the end.
        QTest::newRow("empty group, 0") << true << 0;
        QTest::newRow("negative") << false << -1;
        QTest::newRow("past the end") << false << 2;
        QTest::newRow("far past the end") << false << 99;
    }
    void outOfRangeAndEmptyAreNoOps()
    {
        QFETCH(bool, empty);
        QFETCH(int, position);
        ZelButtonGroup *group = empty ? new ZelButtonGroup(m_page, "Collate: ") : collateGroup();
        if (!empty)
            group->select("On");
        const int before = group->checkedIndex();
        const QString captionBefore = captionText(group);

        // None of these calls may change the checked index. button() must return null and
        // iconPath() an empty string for a bad position.
        group->setButton(position);
        group->enableButton(position, false);
        QCOMPARE(group->button(position), static_cast<QPushButton *>(nullptr));
        QCOMPARE(group->iconPath(position), QString());
        group->select("On");
        group->setButton(static_cast<QAbstractButton *>(nullptr));
        group->enableButton(static_cast<QAbstractButton *>(nullptr), true);

        QCOMPARE(group->checkedIndex(), before);
        if (empty) {
            QCOMPARE(captionText(group), captionBefore);
            QCOMPARE(group->checkedName(), QString());
            QVERIFY(group->buttonNames().isEmpty());
            // With no buttons, the rebuilt caption is the prefix followed by the one separating
            // space.
            group->constructLabel();
            QCOMPARE(captionText(group), QString("Collate:  "));
        }
    }

    // A check-box button with a combo box holding None, Left, Right that
    // stands for None while unchecked, and a caption with "no_default".
    void checkBoxButtonDependents()
    {
        auto *button = new ZelCheckBoxButton(m_page, "Staple", QIcon(":/icons/collate-on"));
        auto *combo = new ComboBoxEx;
        combo->setParent(m_page);
        combo->addItems({"None", "Left", "Right"});
        auto *caption = new QLabel("Position:", m_page);
        // The second argument is the value the dependent stands for while the box is unchecked.
        // dependentValue() returns an empty string for a widget that was never added.
        button->addDependent(combo, "None");
        button->addDependent(caption, "no_default");
        QCOMPARE(button->dependents(), QList<QWidget *>({combo, caption}));
        QCOMPARE(button->dependentValue(combo), QString("None"));
        QCOMPARE(button->dependentValue(caption), QString("no_default"));
        QCOMPARE(button->dependentValue(m_page), QString());

        // initDependents removes the "None" entry from the combo, leaving Left and Right. It
        // disables every dependent while the box is unchecked, and leaves the button itself
        // enabled.
        button->initDependents();
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QString("Left"));
        QCOMPARE(combo->itemText(1), QString("Right"));
        QVERIFY(!combo->isEnabled());
        QVERIFY(!caption->isEnabled());
        QVERIFY(button->isEnabled());

        QStringList seen;
        // The bool slot sees the combo already enabled, so dependents change before toggled(bool).
        // toggled(int) comes after it; arg() prints the bool as 1 or 0.
        connect(button, QOverload<bool>::of(&ZelCheckBoxButton::toggled), this, [&](bool state) {
            seen << QString("bool:%1 combo enabled:%2").arg(state).arg(combo->isEnabled());
        });
        connect(button, QOverload<int>::of(&ZelCheckBoxButton::toggled), this,
                [&](int state) { seen << QString("int:%1").arg(state); });
        button->setChecked(true);
        QCOMPARE(seen, QStringList({"bool:1 combo enabled:1", "int:1"}));
        QVERIFY(caption->isEnabled());

        // Setting the state it already has emits nothing.
        seen.clear();
        button->setChecked(true);
        QVERIFY(seen.isEmpty());

        // Clicking the icon toggles the box, with the same chain.
        QTest::mouseClick(button->iconButton(), Qt::LeftButton);
        QVERIFY(!button->isChecked());
        QCOMPARE(seen, QStringList({"bool:0 combo enabled:0", "int:0"}));
        QTest::mouseClick(button->iconButton(), Qt::LeftButton);
        QVERIFY(button->isChecked());
    }

    void checkBoxButtonWithEmptyDependentIsDisabled()
    {
        auto *button = new ZelCheckBoxButton(m_page, "Staple", QIcon());
        auto *full = new ComboBoxEx;
        full->setParent(m_page);
        full->addItems({"None", "Left"});
        auto *empty = new ComboBoxEx;
        empty->setParent(m_page);
        button->addDependent(full, "None");
        button->addDependent(empty, "None");
        button->setChecked(true);
        // A dependent combo with no items makes initDependents disable the button and uncheck it,
        // even though it was checked. The full combo still loses its "None" entry and stays
        // disabled.
        button->initDependents();
        QVERIFY(!button->isEnabled());
        QVERIFY(!button->isChecked());
        QVERIFY(!full->isEnabled());
        QCOMPARE(full->count(), 1);
    }

    void comboListWidth()
    {
        ComboBoxEx narrow;
        narrow.addItems({"A4", "A5"});
        narrow.resize(120, narrow.sizeHint().height());
        // Both items are narrower than the 120-pixel widget, so the list is exactly as wide as the
        // combo box.
        QCOMPARE(narrow.popupWidth(), 120);

        const QString wide = QString(60, QLatin1Char('W'));
        ComboBoxEx broad;
        broad.addItem(wide);
        broad.resize(120, broad.sizeHint().height());
        QStyleOptionComboBox option;
        option.initFrom(&broad);
        // Sixty W characters are checked to be wider than 120. The list width then comes from the
        // style's combo-box size for that text width, not from the widget width.
        const int content = broad.fontMetrics().horizontalAdvance(wide);
        QVERIFY(content > 120);
        QCOMPARE(broad.popupWidth(),
                 broad.style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(content, 0), &broad).width());

        // An icon widens its item by the icon width and 4.
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        ComboBoxEx withIcon;
        withIcon.addItem(QIcon(pixmap), wide);
        withIcon.resize(120, withIcon.sizeHint().height());
        // Same text as broad, so any difference comes only from the icon.
        QCOMPARE(withIcon.popupWidth() - broad.popupWidth(), withIcon.iconSize().width() + 4);

        // From the eleventh item on the list gets a scroll bar.
        ComboBoxEx ten, eleven;
        for (int i = 0; i < 10; ++i) {
            ten.addItem(wide);
            eleven.addItem(wide);
        }
        eleven.addItem(wide);
        // Both lists have the same width and text, so the only difference comes from the eleventh
        // item. That difference must be exactly the style's scroll bar width.
        ten.resize(120, 30);
        eleven.resize(120, 30);
        QVERIFY(eleven.popupWidth() > ten.popupWidth());
        QCOMPARE(eleven.popupWidth() - ten.popupWidth(),
                 eleven.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, eleven.view()->verticalScrollBar()));
    }

    void comboShowPopupFixesListWidth()
    {
        ComboBoxEx combo;
        combo.addItem(QString(60, QLatin1Char('W')));
        combo.resize(120, 30);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        // showPopup pins the popup window's minimum and maximum width to popupWidth(), so the list
        // cannot be sized any other way.
        const int expected = combo.popupWidth();
        combo.showPopup();
        QCOMPARE(combo.view()->window()->minimumWidth(), expected);
        QCOMPARE(combo.view()->window()->maximumWidth(), expected);
        combo.hidePopup();
    }

    // A disabled tab paints no text: its picture does not change with it.
    void disabledTabShowsNoText()
    {
        auto render = [](const QString &second, bool secondEnabled) {
            ZelTabBar bar;
            // A fixed tab size keeps tab 1's rectangle the same whether or not it has text, so the
            // images compare pixel for pixel.
            bar.setStyleSheet("QTabBar::tab { width: 150px; height: 40px; }");
            bar.setIconSize(QSize(28, 28));
            bar.addTab(QIcon(":/icons/tab-basic"), "Basic");
            bar.addTab(QIcon(":/icons/tab-basic"), second);
            bar.setTabEnabled(1, secondEnabled);
            bar.resize(bar.sizeHint());
            QImage image(bar.size(), QImage::Format_ARGB32);
            // A known background makes the two renders comparable.
            image.fill(Qt::black);
            bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image.copy(bar.tabRect(1));
        };
        QCOMPARE(render("Layout", false), render("", false));
        // Enabled tabs with and without text must differ; otherwise the disabled comparison would
        // prove nothing.
        QVERIFY(render("Layout", true) != render("", true));
    }

    void stripUnderTabsIsDarkened()
    {
        auto pixelBelowTabs = [](QTabWidget &tabs) {
            // Tab 1 is disabled and the tabs run down the left side. Pixel (1, height − 2) lies in
            // that column, below the tabs.
            tabs.setTabPosition(QTabWidget::West);
            tabs.addTab(new QWidget, "Basic");
            tabs.addTab(new QWidget, "Layout");
            tabs.resize(300, 400);
            tabs.setTabEnabled(1, false);
            tabs.show();
            if (!QTest::qWaitForWindowExposed(&tabs))
                return QColor();
            QImage image(tabs.size(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            tabs.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            return image.pixelColor(1, tabs.height() - 2);
        };
        QTabWidget plain;
        ZelTabWidget shaded;
        // The shaded widget must use a ZelTabBar for its tabs.
        QVERIFY(dynamic_cast<ZelTabBar *>(shaded.bar()) != nullptr);
        const QColor base = pixelBelowTabs(plain);
        const QColor dark = pixelBelowTabs(shaded);
        // Half-transparent black over the base colour.
        QVERIFY2(qAbs(dark.red() - base.red() * 128 / 255) <= 2,
                 qPrintable(QString("%1 over %2").arg(dark.name(), base.name())));
        QVERIFY(qAbs(dark.green() - base.green() * 128 / 255) <= 2);
    }
};

// QTEST_MAIN creates the QApplication the widgets need. The .moc include is required because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestZelWidgets)
#include "tst_zelwidgets.moc"
