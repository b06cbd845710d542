// The main dialog worked from the keyboard, as an ordinary user on the
// private cupsd: every key goes to the widget that has the focus. Tab and
// Shift+Tab move through the shown page in reading order, so what is typed
// after a Tab lands in the next field, also on the way to Apply, which Space
// presses; the queue table takes the keys from the start, and its arrow keys
// and a queue's name typed pick where the user rests or leaves the table; Tab
// into a group of icon buttons lands on its choice; a refused Apply's reason
// is reached by Tab; Ctrl+Tab and Ctrl+Shift+Tab change pages from inside a
// combo box and from the buttons below the pages,
// and the focus stays on the page shown; Return presses no button and
// applies no half-typed value; and the focused control looks focused. Runs
// in English and in German.
#include "boxrecorder.h"
#include "cupsaction.h"
#include "dialogsession.h"
#include "fixturestore.h"
#include "generaltab.h"
#include "harness/tpxserver.h"
#include "imagingtab.h"
#include "jobtab.h"
#include "localecatalogue.h"
#include "optionstore.h"
#include "paneldriver.h"
#include "printertable.h"
#include "sessionstate.h"
#include "storedsecret.h"
#include "storedsettings.h"
#include "tpxtab.h"
#include "zelbuttongroup.h"
#include "zelcheckboxbutton.h"
#include "zeldialog.h"
#include "zeltabwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTableWidget>
#include <QTranslator>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
QWidget *focused()
{
    return QApplication::focusWidget();
}

// A key as the user presses it: to the widget with the focus.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = focused();
    QVERIFY2(target, "no widget has the focus");
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void typeText(const QString &text)
{
    QWidget *target = focused();
    QVERIFY2(target, "no widget has the focus");
    QTest::keyClicks(target, text);
}

QString describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    QString name = widget->accessibleName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && name.isEmpty())
        name = button->text();
    return QString::fromLatin1(widget->metaObject()->className()) + (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

// The text of the tip window on screen, if one shows.
QString shownTip()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *tip = qobject_cast<QLabel *>(window);
        if (tip && tip->isVisible() && tip->windowType() == Qt::ToolTip)
            return tip->text();
    }
    return QString();
}

// The widget as it paints itself, without the window's background behind it
// (which would move with a scroll of the pages).
QImage painted(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
}

class KeyboardTest : public QObject
{
    Q_OBJECT

    DialogSession session{QStringLiteral("tst-keys"), DialogSession::PrivateCups};
    QTranslator catalogue;
    bool german = false;
    std::unique_ptr<ZelDialog> dialog;

    QString applied() const
    {
        return german ? QString::fromUtf8("Erfolg|Einstellungen \xc3\xbc""bernommen.") : QStringLiteral("Success|Settings applied.");
    }

    QTableWidget *table() const { return paneldriver::printerTable(*dialog); }
    QPushButton *button(QDialogButtonBox::StandardButton which) const { return dialog->buttonBox->button(which); }

    // The offscreen platform gives the activation back to nobody when a
    // box closes; a window manager gives it back to the dialog.
    void activateAgain()
    {
        QApplication::setActiveWindow(dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }

    // A new dialog on screen, active, so that keys reach it.
    bool open()
    {
        dialog.reset(new ZelDialog);
        dialog->show();
        if (!QTest::qWaitForWindowActive(dialog.get())) {
            QTest::qFail("the dialog never became active", __FILE__, __LINE__);
            return false;
        }
        return true;
    }

    // A new dialog with the queue picked by a click on its row.
    bool openOn(const QString &queue)
    {
        if (!open())
            return false;
        [&]() {
            QVERIFY2(paneldriver::clickPrinter(*dialog, queue), qPrintable(queue));
            QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(queue));
        }();
        return !QTest::currentTestFailed();
    }

    // A click as from a screen: to the window, which hands it to the
    // widget under the pointer.
    void clickThroughWindow(QWidget *widget, QPoint at = QPoint(-1, -1))
    {
        if (at == QPoint(-1, -1))
            at = widget->rect().center();
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(dialog.get(), at));
    }

    // The page shown by a click on its tab.
    void clickTab(Tab *page)
    {
        const int index = dialog->tabWidget->pageIndex(page);
        QVERIFY2(dialog->tabWidget->isTabEnabled(index), qPrintable(page->tabName()));
        QTabBar *bar = dialog->tabWidget->bar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        QCOMPARE(dialog->tabWidget->currentPage(), static_cast<QWidget *>(page));
    }

    // Tab (or Shift+Tab) pressed until the widget has the focus; false when
    // a round of the whole dialog never reaches it.
    bool tabTo(QWidget *target, int key = Qt::Key_Tab)
    {
        for (int pressed = 0; pressed < 80 && focused() != target; ++pressed) {
            press(key);
            if (QTest::currentTestFailed())
                return false;
        }
        return focused() == target;
    }

    // From the tab bar, Tab pressed until the focus is where wanted, while it
    // is on the page shown: the page's controls come first in reading order.
    // What it reached, by name.
    QStringList tabThroughPage(const std::function<bool(QWidget *)> &wanted)
    {
        QWidget *page = dialog->tabWidget->currentPage();
        dialog->tabWidget->bar()->setFocus(Qt::TabFocusReason);
        QStringList reached;
        while (reached.size() < 40) {
            press(Qt::Key_Tab);
            reached << describe(focused());
            if (QTest::currentTestFailed() || wanted(focused()) || !page->isAncestorOf(focused()))
                break;
        }
        return reached;
    }

    // The queues the user's lpoptions file holds a line for, in its order.
    static QStringList lpoptionsQueues()
    {
        QFile lpoptions(QDir::homePath() + QStringLiteral("/.cups/lpoptions"));
        QStringList queues;
        if (!lpoptions.open(QIODevice::ReadOnly))
            return queues;
        for (const QByteArray &line : lpoptions.readAll().split('\n')) {
            if (!line.isEmpty())
                queues << QString::fromUtf8(line.split(' ').value(1));
        }
        return queues;
    }

    // Earlier tests' first picks wrote there.
    static bool forgetLpoptions()
    {
        QFile lpoptions(QDir::homePath() + QStringLiteral("/.cups/lpoptions"));
        return !lpoptions.exists() || lpoptions.remove();
    }

    // The name typed letter by letter into the focused widget, the pauses
    // (cycled) between them; false, at once, when the time between two
    // letters reached the keyboard search's interval.
    bool typedAtPace(const QString &typed, const QList<int> &pauses)
    {
        const int interval = QApplication::keyboardInputInterval();
        QElapsedTimer sinceLast;
        for (int i = 0; i < typed.size(); ++i) {
            if (i > 0) {
                QTest::qWait(pauses.at((i - 1) % pauses.size()));
                if (sinceLast.elapsed() >= interval)
                    return false;
            }
            typeText(typed.mid(i, 1));
            sinceLast.start();
        }
        return true;
    }

    // The listed queues that have a settings file.
    QStringList queuesWithSettings() const
    {
        QStringList queues;
        for (const QString &queue : paneldriver::listedPrinters(*dialog)) {
            if (QFileInfo::exists(session.settingsPath(queue)))
                queues << queue;
        }
        return queues;
    }

    // The titles of the pages the queue enables, in tab order.
    QStringList enabledPages() const
    {
        QStringList enabled;
        for (int i = 0; i < dialog->tabWidget->count(); ++i) {
            if (dialog->tabWidget->isTabEnabled(i))
                enabled << dialog->tabWidget->tabText(i);
        }
        return enabled;
    }

    QString shownPage() const { return dialog->tabWidget->tabText(dialog->tabWidget->currentIndex()); }

    // The pages the tab widget shows, by title, one per key pressed.
    QStringList pagesShownBy(int key, Qt::KeyboardModifiers modifiers, int times)
    {
        QStringList shown;
        for (int i = 0; i < times; ++i) {
            press(key, modifiers);
            shown << dialog->tabWidget->tabText(dialog->tabWidget->currentIndex());
        }
        return shown;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(session.start(), session.whyNot());
        // As the program does: the catalogue of the locale, before any dialog.
        QVERIFY(catalogue.load(catalogueForLocaleName(QLocale::system().name())));
        QCoreApplication::installTranslator(&catalogue);
        german = QLocale::system().language() == QLocale::German;
    }

    void init() { QVERIFY2(session.freshUser(), session.whyNot()); }

    void cleanup()
    {
        dialog.reset();
        DialogSession::forgetState();
    }

    // The Job page's login: a click in the name field, the name, Tab, the
    // password; then Tab on to Apply and Space. Each lands where it was
    // typed, and the settings file holds both.
    void jobLoginTypedAcrossTab()
    {
        const QString queue = QStringLiteral("Quorvan_Job");
        QVERIFY(openOn(queue));
        JobTab *page = dialog->jobTab;
        clickTab(page);
        page->userLoginButton->iconButton()->click();
        QVERIFY(page->loginNameEdit->isEnabled());
        BoxRecorder recorder;

        QTest::mouseClick(page->loginNameEdit, Qt::LeftButton);
        QCOMPARE(focused(), page->loginNameEdit);
        typeText(QStringLiteral("alice"));
        press(Qt::Key_Tab);
        typeText(QStringLiteral("pw12"));
        QCOMPARE(page->loginNameEdit->text(), QStringLiteral("alice"));
        QCOMPARE(page->loginPasswordEdit->text(), QStringLiteral("pw12"));
        // And back: Shift+Tab is the name field again.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(describe(focused()), describe(page->loginNameEdit));

        QVERIFY2(tabTo(button(QDialogButtonBox::Apply)), qPrintable(describe(focused())));
        QCOMPARE(recorder.boxes, QStringList());
        press(Qt::Key_Space);
        QTRY_COMPARE(recorder.boxes, QStringList{applied()});
        const QHash<QString, QString> stored = storedsettings::read(session.settingsPath(queue));
        QCOMPARE(stored.value("UserLogin"), QStringLiteral("True"));
        QCOMPARE(decodeStoredSecret(stored.value("UserLoginName")), QStringLiteral("alice"));
        QCOMPARE(decodeStoredSecret(stored.value("UserLoginPass")), QStringLiteral("pw12"));
    }

    // The print-accounting page: server, Tab, port (Tab selects the default
    // port, so typing replaces it), Tab, user, Tab, password; Verify and
    // Apply reached by Tab and pressed by Space.
    void accountingFieldsTypedAcrossTab()
    {
        tpxserver::Server server;
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        QVERIFY(server.trustCa());
        const QString queue = QStringLiteral("Quorvan_Accounting");
        QVERIFY(storedsettings::write(session.settingsPath(queue), {"TPX_enabled=OFF"}));
        QVERIFY(openOn(queue));
        TPXTab *page = dialog->tpxTab;
        clickTab(page);
        page->toggleGroup->button(1)->click();
        BoxRecorder recorder;

        QTest::mouseClick(page->serverEdit, Qt::LeftButton);
        QCOMPARE(focused(), page->serverEdit);
        typeText(QStringLiteral("127.0.0.1"));
        press(Qt::Key_Tab);
        typeText(server.portText());
        press(Qt::Key_Tab);
        typeText(QStringLiteral("alice"));
        press(Qt::Key_Tab);
        typeText(QStringLiteral("pw12"));
        QCOMPARE(QStringList({page->serverEdit->text(), page->portEdit->text(), page->userEdit->text(),
                              page->passwordEdit->text()}),
                 QStringList({"127.0.0.1", server.portText(), "alice", "pw12"}));

        QVERIFY(server.queue(tpxserver::Reply::body(tpxserver::unrestrictedBody())));
        QVERIFY2(tabTo(page->verifyButton), qPrintable(describe(focused())));
        press(Qt::Key_Space);
        const QString verified =
            german ? QString::fromUtf8("Ondrix|Server und Anmeldedaten wurden best\xc3\xa4tigt, die Richtlinien wurden "
                                       "\xc3\xbc""bernommen.\n\nAnmeldedaten und Richtlinien werden beim Drucken "
                                       "erneut gepr\xc3\xbc""ft.\n")
                   : QStringLiteral("Ondrix|Server and user credentials have been authenticated and policies have been "
                                    "applied.\n\nCredentials and policies will be checked again during printing.\n");
        QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes, QStringList{verified}, 20000);
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().first().body, QByteArray("userID=alice&userPWD=pw12"));

        activateAgain();
        QVERIFY2(tabTo(button(QDialogButtonBox::Apply)), qPrintable(describe(focused())));
        press(Qt::Key_Space);
        QTRY_COMPARE(recorder.boxes, QStringList({verified, applied()}));
        const QHash<QString, QString> stored = storedsettings::read(session.settingsPath(queue));
        QCOMPARE(QStringList({stored.value("TPX_enabled"), stored.value("TPX_server"), stored.value("TPX_port"),
                              stored.value("TPX_username"), stored.value("TPX_password")}),
                 QStringList({"ON", "127.0.0.1", server.portText(), "alice", "pw12"}));
        dialog.reset();
        server.stop();
    }

    // The queue table has the keys at start; a focus alone picks nothing,
    // the arrow keys pick as a click does, also after a click picked another
    // queue and the focus went elsewhere and came back.
    void tablePicksByArrowKeys()
    {
        QVERIFY(open());
        QCOMPARE(describe(focused()), describe(table()));
        const QStringList listed = paneldriver::listedPrinters(*dialog);
        QVERIFY(listed.size() > 3);
        // Away and back by keys: still nothing picked.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), static_cast<QWidget *>(dialog->tabWidget->bar()));
        press(Qt::Key_Tab);
        QCOMPARE(describe(focused()), describe(table()));
        QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(QString()));

        press(Qt::Key_Down);
        QTRY_COMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(listed.at(0)));
        press(Qt::Key_Down);
        QTRY_COMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(listed.at(1)));

        const QString clicked = QStringLiteral("Quorvan_Color");
        const int row = listed.indexOf(clicked);
        QVERIFY(row > 0 && row + 1 < listed.size());
        QVERIFY(paneldriver::clickPrinter(*dialog, clicked));
        QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(clicked));
        press(Qt::Key_Tab);
        QVERIFY(focused() != table());
        QVERIFY(tabTo(table(), Qt::Key_Backtab));
        QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(clicked));
        press(Qt::Key_Down);
        QTRY_COMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(listed.at(row + 1)));
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QTRY_COMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(listed.at(row - 1)));
        QCOMPARE(activeSettingsPath, session.settingsPath(listed.at(row - 1)));
    }

    // Passing over queues with the arrow keys picks only the one the user
    // rests on: the highlight follows the keys at once, but the queues passed
    // over get no settings file and no line in the user's lpoptions file, as
    // a first pick would give them. A click while keys are pending picks the
    // clicked queue at once, and only that one, also as from a screen, where
    // the window has the press first, and where the picked queue is out of
    // view.
    void arrowKeysPickWhereTheUserRests()
    {
        QVERIFY(forgetLpoptions());
        QVERIFY(open());
        const QStringList listed = paneldriver::listedPrinters(*dialog);
        QVERIFY(listed.size() > 6);
        QCOMPARE(describe(focused()), describe(table()));
        for (int i = 0; i < 5; ++i)
            press(Qt::Key_Down);
        const QString rested = listed.at(4);
        // Highlighted at once, nothing picked yet.
        QCOMPARE(paneldriver::pickedPrinter(*dialog),
                 QStringLiteral("highlighted: %1; current: %1; title: %2; store: none")
                     .arg(rested, QCoreApplication::translate("ZelDialog", "Halvane")));
        QTRY_COMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(rested));
        QCOMPARE(queuesWithSettings(), QStringList{rested});
        QCOMPARE(lpoptionsQueues(), QStringList{rested});

        press(Qt::Key_Down);
        press(Qt::Key_Down);
        const QString clicked = listed.at(1);
        QVERIFY(paneldriver::clickPrinter(*dialog, clicked));
        QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(clicked));
        QTest::qWait(PrinterTable::restPickMs * 2);
        QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(clicked));
        QVERIFY(!QFileInfo::exists(session.settingsPath(listed.at(6))));

        press(Qt::Key_Down);
        press(Qt::Key_Down);
        table()->scrollToTop();
        clickThroughWindow(table()->viewport(), table()->visualRect(table()->model()->index(0, 0)).center());
        QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(listed.at(0)));
        QVERIFY(!QFileInfo::exists(session.settingsPath(listed.at(3))));

        // The list is longer than the table shows: with the picked queue's
        // row scrolled out of view, the click still picks the row under the
        // pointer.
        press(Qt::Key_End, Qt::ControlModifier);
        QVERIFY2(!table()->viewport()->rect().intersects(table()->visualRect(table()->model()->index(0, 0))),
                 "the picked queue's row is still in view");
        const int below = listed.size() - 2;
        clickThroughWindow(table()->viewport(), table()->visualRect(table()->model()->index(below, 0)).center());
        QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(listed.at(below)));
    }

    // A queue reached by keys is never lost while it waits for the user to
    // rest on it: a bare Ctrl, Shift or Alt, or the rows rebuilt under it
    // (as a printer check does), leave it waiting on its queue; leaving the
    // table picks it at once, so the page then shown is the highlighted
    // queue's. Either way an Apply after it is that queue's: its line alone
    // reaches lpoptions (both queues have settings, so their picks write
    // none).
    void aWaitingPickIsNeverLost_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("bare modifiers") << "modifiers" << false;
        QTest::newRow("rows rebuilt") << "rebuilt" << false;
        QTest::newRow("Ctrl+Tab") << "Ctrl+Tab" << true;
        QTest::newRow("Tab") << "Tab" << true;
        QTest::newRow("a click on a tab") << "tab click" << true;
        QTest::newRow("the wheel over the tabs") << "wheel" << true;
        QTest::newRow("a click on Apply") << "Apply" << true;
    }

    void aWaitingPickIsNeverLost()
    {
        QFETCH(QString, how);
        QFETCH(bool, leaves);
        QVERIFY(forgetLpoptions());
        QVERIFY(open());
        const QStringList listed = paneldriver::listedPrinters(*dialog);
        const QString held = QStringLiteral("Quorvan_Color");
        const int row = listed.indexOf(held);
        QVERIFY(row >= 0 && row + 1 < listed.size());
        const QString waiting = listed.at(row + 1);
        for (const QString &queue : {held, waiting})
            QVERIFY(storedsettings::write(session.settingsPath(queue), {"TPX_enabled=OFF"}));
        QVERIFY(paneldriver::clickPrinter(*dialog, held));
        QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(held));
        const QString heldTitle = dialog->windowTitle();
        const QString stillWaiting = QStringLiteral("highlighted: %1; current: %1; title: %2; store: %3")
                                         .arg(waiting, heldTitle, held);
        BoxRecorder recorder;

        press(Qt::Key_Down);
        QCOMPARE(paneldriver::pickedPrinter(*dialog), stillWaiting);
        if (how == QLatin1String("modifiers")) {
            for (const Qt::Key key : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt})
                press(key);
        } else if (how == QLatin1String("rebuilt")) {
            CupsAction cups(CupsAction::userAction, dialog->printerTab->cupsServer());
            QVERIFY(dialog->printerTab->reloadPrinters(cups));
        } else if (how == QLatin1String("Ctrl+Tab")) {
            press(Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(dialog->tabWidget->currentPage(), static_cast<QWidget *>(dialog->generalTab));
            QVERIFY2(dialog->generalTab->isAncestorOf(focused()), qPrintable(describe(focused())));
        } else if (how == QLatin1String("Tab")) {
            press(Qt::Key_Tab);
            QVERIFY(focused() != table());
        } else if (how == QLatin1String("tab click")) {
            clickTab(dialog->generalTab);
        } else if (how == QLatin1String("wheel")) {
            // A step down: the next page, and the focus into it.
            QTabBar *bar = dialog->tabWidget->bar();
            const QPoint at = bar->tabRect(0).center();
            QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &wheel);
            QCOMPARE(dialog->tabWidget->currentPage(), static_cast<QWidget *>(dialog->generalTab));
            QVERIFY2(dialog->generalTab->isAncestorOf(focused()), qPrintable(describe(focused())));
        } else {
            clickThroughWindow(button(QDialogButtonBox::Apply));
            QTRY_COMPARE(recorder.boxes, QStringList{applied()});
        }
        if (leaves) {
            QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(waiting));
        } else {
            QCOMPARE(paneldriver::pickedPrinter(*dialog), stillWaiting);
            QTRY_COMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(waiting));
        }

        if (how != QLatin1String("Apply")) {
            clickThroughWindow(button(QDialogButtonBox::Apply));
            QTRY_COMPARE(recorder.boxes, QStringList{applied()});
        }
        QCOMPARE(lpoptionsQueues(), QStringList{waiting});
        QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(waiting));
    }

    // Typing a queue's name in the table moves the highlight as the letters
    // find queues, and picks only where the typing rests: the queues the
    // letters passed get no settings file and no lpoptions line. So also
    // after a click on another queue's destination cell, from where the
    // first letter goes on to the next queue that begins with it, and after
    // End, which moves the current cell to the row's last column unseen.
    void typingANamePicksWhereTheTypingRests_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("end");
        QTest::newRow("nothing picked") << QString() << false;
        QTest::newRow("after a click on a queue's destination") << QString::fromUtf8("Quorvan_B\xc3\xbcro") << false;
        QTest::newRow("after a click and End") << QString::fromUtf8("Quorvan_B\xc3\xbcro") << true;
    }

    void typingANamePicksWhereTheTypingRests()
    {
        QFETCH(QString, clicked);
        QFETCH(bool, end);
        QVERIFY(forgetLpoptions());
        QVERIFY(open());
        QStringList withSettings;
        if (!clicked.isEmpty()) {
            // Its pick writes nothing then.
            QVERIFY(storedsettings::write(session.settingsPath(clicked), {"TPX_enabled=OFF"}));
            const int row = paneldriver::printerRow(*dialog, clicked);
            QVERIFY(row >= 0);
            const QRect cell = table()->visualRect(table()->model()->index(row, 1));
            QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(clicked));
            withSettings << clicked;
        }
        QCOMPARE(describe(focused()), describe(table()));
        if (end)
            press(Qt::Key_End);
        const QString typed = QStringLiteral("Quorvan_Watermark");
        typeText(typed.left(9));
        QTRY_COMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(typed));
        withSettings << typed;
        withSettings.sort();
        QStringList written = queuesWithSettings();
        written.sort();
        QCOMPARE(written, withSettings);
        QCOMPARE(lpoptionsQueues(), QStringList{typed});
    }

    // A name typed letter by letter at a person's pace, the pauses (cycled)
    // shorter than the keyboard search's interval but as long as the arrow
    // keys' rest, past queues its first letters find (the first "Q" finds
    // Quorvan_Accounting; after a click on Quorvan_Büro, Quorvan_Color): only
    // the queue where the typing rests gets a settings file and an lpoptions
    // line, also when the letters after the first leave the highlight where
    // it is for a while.
    void typingAtAPersonsPacePicksWhereItRests_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rested");
        QTest::addColumn<QList<int>>("pauses");
        QTest::newRow("six keys a second") << QString() << "Quorvan_W" << "Quorvan_Watermark" << QList<int>{170};
        QTest::newRow("every 300 ms") << QString() << "Quorvan_J" << "Quorvan_Job" << QList<int>{300};
        QTest::newRow("uneven pauses")
            << QString() << "Quorvan_Of" << "Quorvan_Office" << QList<int>{100, 300, 200, 250, 150};
        QTest::newRow("after a click on another queue")
            << QString::fromUtf8("Quorvan_B\xc3\xbcro") << "Quorvan_Fi" << "Quorvan_Finisher" << QList<int>{250, 120};
    }

    void typingAtAPersonsPacePicksWhereItRests()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, typed);
        QFETCH(QString, rested);
        QFETCH(QList<int>, pauses);
        QStringList withSettings{rested};
        if (!clicked.isEmpty())
            withSettings << clicked;
        // A busy machine may hold the test past the keyboard search's
        // interval between two letters, which begins a new name: that try
        // says nothing, and the row is typed again from the start.
        constexpr int tries = 3;
        for (int attempt = 1;; ++attempt) {
            QVERIFY(forgetLpoptions());
            QVERIFY(open());
            if (!clicked.isEmpty()) {
                // Its pick writes nothing then.
                QVERIFY(storedsettings::write(session.settingsPath(clicked), {"TPX_enabled=OFF"}));
                QVERIFY(paneldriver::clickPrinter(*dialog, clicked));
                QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(clicked));
            }
            QCOMPARE(describe(focused()), describe(table()));
            if (typedAtPace(typed, pauses))
                break;
            QVERIFY2(attempt < tries, "every try was held past the keyboard search's interval between two letters");
            cleanup();
            init();
        }
        QTRY_COMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(rested));
        withSettings.sort();
        QStringList written = queuesWithSettings();
        written.sort();
        QCOMPARE(written, withSettings);
        QCOMPARE(lpoptionsQueues(), QStringList{rested});
    }

    // Letters typed slower than the arrow keys' rest but within the keyboard
    // search's interval are still one name: the queue the first letter found
    // is not picked meanwhile.
    void slowTypingPicksNoQueuePassed()
    {
        QVERIFY(forgetLpoptions());
        QVERIFY(open());
        const int interval = QApplication::keyboardInputInterval();
        const auto restore = qScopeGuard([interval]() { QApplication::setKeyboardInputInterval(interval); });
        QApplication::setKeyboardInputInterval(60000);
        const QString typed = QStringLiteral("Quorvan_Watermark");
        typeText(typed.left(1));
        QTest::qWait(PrinterTable::restPickMs * 2);
        typeText(typed.mid(1, 8));
        QCOMPARE(paneldriver::pickedPrinter(*dialog),
                 QStringLiteral("highlighted: %1; current: %1; title: %2; store: none")
                     .arg(typed, QCoreApplication::translate("ZelDialog", "Halvane")));
        press(Qt::Key_Tab);
        QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(typed));
        QCOMPARE(queuesWithSettings(), QStringList{typed});
    }

    // From a combo box of a page, Ctrl+Tab and Ctrl+Shift+Tab go through
    // the enabled pages, round the end, and leave the box's choice alone.
    void ctrlTabChangesPagesFromAComboBox()
    {
        const QString queue = QStringLiteral("Quorvan_Office");
        QVERIFY(openOn(queue));
        QStringList enabled;
        for (int i = 0; i < dialog->tabWidget->count(); ++i) {
            if (dialog->tabWidget->isTabEnabled(i))
                enabled << dialog->tabWidget->tabText(i);
        }
        // Layout, Finishing and more are off for this queue: skipped.
        QVERIFY2(enabled.size() >= 3 && enabled.size() < dialog->tabWidget->count(), qPrintable(enabled.join(' ')));
        QCOMPARE(enabled.mid(0, 2), QStringList({dialog->printerTab->tabName(), dialog->generalTab->tabName()}));

        GeneralTab *basic = dialog->generalTab;
        clickTab(basic);
        QComboBox *pageSize = basic->pageSizeBox;
        QVERIFY(tabTo(pageSize));
        const QString size = pageSize->currentText();

        const QStringList onward = enabled.mid(2) + enabled.mid(0, 2);
        QCOMPARE(pagesShownBy(Qt::Key_Tab, Qt::ControlModifier, enabled.size()), onward);
        QCOMPARE(pageSize->currentText(), size);
        QCOMPARE(currentOptionStore->option(QStringLiteral("PageSize"))->markedChoice()->text(), size);

        // Back on the Basic page the box has the focus again.
        QCOMPARE(focused(), static_cast<QWidget *>(pageSize));
        QStringList back;
        for (int i = 0; i < enabled.size(); ++i)
            back << enabled.at((enabled.size() - i) % enabled.size());
        QCOMPARE(pagesShownBy(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, enabled.size()), back);
        QCOMPARE(pageSize->currentText(), size);
    }

    // Straight from the start: a queue picked by key in the table, then
    // Ctrl+Tab. The focus goes into the page shown, and Tab goes on from there.
    void ctrlTabFromTheTableEntersThePage()
    {
        QVERIFY(open());
        QCOMPARE(describe(focused()), describe(table()));
        press(Qt::Key_Down);
        QTRY_VERIFY(currentOptionStore);
        press(Qt::Key_Tab, Qt::ControlModifier);
        GeneralTab *basic = dialog->generalTab;
        QCOMPARE(dialog->tabWidget->currentPage(), static_cast<QWidget *>(basic));
        QVERIFY2(focused() && basic->isAncestorOf(focused()), qPrintable(describe(focused())));
        QWidget *first = focused();
        press(Qt::Key_Tab);
        QVERIFY2(focused() != first && basic->isAncestorOf(focused()), qPrintable(describe(focused())));
    }

    // From the buttons below the pages, where the focus stays after an
    // Apply by keyboard, Ctrl+Tab and Ctrl+Shift+Tab change pages too.
    void ctrlTabChangesPagesFromTheButtons_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *name : {"Save As", "Profiles", "About", "OK", "Cancel", "Apply"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void ctrlTabChangesPagesFromTheButtons()
    {
        QFETCH(QString, button);
        QVERIFY(openOn(QStringLiteral("Quorvan_Office")));
        clickTab(dialog->generalTab);
        const QHash<QString, QPushButton *> buttons{
            {"Save As", dialog->saveAsButton}, {"Profiles", dialog->profilesButton},
            {"About", dialog->aboutButton}, {"OK", this->button(QDialogButtonBox::Ok)},
            {"Cancel", this->button(QDialogButtonBox::Cancel)}, {"Apply", this->button(QDialogButtonBox::Apply)}};
        QPushButton *target = buttons.value(button);
        QVERIFY2(tabTo(target), qPrintable(describe(focused())));
        if (target == this->button(QDialogButtonBox::Apply)) {
            BoxRecorder recorder;
            press(Qt::Key_Space);
            QTRY_COMPARE(recorder.boxes, QStringList{applied()});
            activateAgain();
            QCOMPARE(focused(), static_cast<QWidget *>(target));
        }

        const QStringList enabled = enabledPages();
        const int basic = enabled.indexOf(dialog->generalTab->tabName());
        QVERIFY(basic >= 0 && basic + 1 < enabled.size());
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(shownPage(), enabled.at(basic + 1));
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(shownPage(), enabled.at(basic));
    }

    // The control last focused on a page is greyed for the queue picked
    // since: Ctrl+Tab back to that page puts the focus on a control of it
    // (or the tab bar), not on a button below the pages that Space would
    // press, and Ctrl+Tab goes on from there.
    void focusStaysOnTheShownPage()
    {
        QVERIFY(openOn(QStringLiteral("Quorvan_Finisher")));
        QCOMPARE(describe(focused()), describe(table()));
        press(Qt::Key_Tab, Qt::ControlModifier);
        GeneralTab *basic = dialog->generalTab;
        QCOMPARE(dialog->tabWidget->currentPage(), static_cast<QWidget *>(basic));
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Tab);
        QWidget *left = focused();
        QVERIFY2(basic->isAncestorOf(left), qPrintable(describe(left)));
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(describe(focused()), describe(table()));
        press(Qt::Key_Down);
        const QString next = QStringLiteral("Quorvan_Job");
        QTRY_COMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(next));
        QVERIFY2(!left->isEnabled(), qPrintable(describe(left) + QStringLiteral(" is not greyed for ") + next));

        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(dialog->tabWidget->currentPage(), static_cast<QWidget *>(basic));
        QWidget *now = focused();
        QVERIFY2(now && ((basic->isAncestorOf(now) && now->isEnabled()) || now == dialog->tabWidget->bar()),
                 qPrintable(describe(now)));
        const QStringList enabled = enabledPages();
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(shownPage(), enabled.at(enabled.indexOf(basic->tabName()) + 1));
    }

    // After a page change from a button below the pages the focus is on a
    // control of the page shown.
    void pageChangeFromAButtonEntersThePage()
    {
        QVERIFY(openOn(QStringLiteral("Quorvan_Office")));
        clickTab(dialog->generalTab);
        QVERIFY2(tabTo(dialog->aboutButton), qPrintable(describe(focused())));
        press(Qt::Key_Tab, Qt::ControlModifier);
        QWidget *page = dialog->tabWidget->currentPage();
        QVERIFY(page != dialog->generalTab);
        QVERIFY2(focused() && page->isAncestorOf(focused()), qPrintable(describe(focused())));
    }

    // Tab into a group of icon buttons, and Shift+Tab back into it, lands on
    // its checked button, in its place in reading order, so a Space there
    // leaves the choice as it was: a choice the settings file holds, and one
    // the other page's colour group set.
    void tabIntoAGroupLandsOnItsChoice_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("stored duplex") << "stored";
        QTest::newRow("colour set from the Basic page") << "coupled";
    }

    void tabIntoAGroupLandsOnItsChoice()
    {
        QFETCH(QString, how);
        const QString queue = QStringLiteral("Quorvan_Office");
        ZelButtonGroup *group = nullptr;
        QString keyword;
        if (how == QLatin1String("stored")) {
            QVERIFY(storedsettings::write(session.settingsPath(queue), {"Duplex=DuplexNoTumble"}));
            QVERIFY(openOn(queue));
            clickTab(dialog->generalTab);
            group = dialog->generalTab->duplexGroup;
            keyword = QStringLiteral("Duplex");
        } else {
            QVERIFY(openOn(queue));
            clickTab(dialog->generalTab);
            paneldriver::clickChoice(dialog->generalTab->colorModeGroup(), QStringLiteral("ColorModel"),
                                     QStringLiteral("Gray"));
            clickTab(dialog->imagingTab);
            group = dialog->imagingTab->colorModeGroup();
            keyword = QStringLiteral("ColorModel");
        }
        const int checked = group->checkedIndex();
        QVERIFY2(checked > 0, qPrintable(group->checkedName()));
        const QString marked = fixturestore::markedName(keyword);

        const QStringList reached = tabThroughPage([group](QWidget *widget) { return widget->parentWidget() == group; });
        QVERIFY2(focused() == group->button(checked), qPrintable(reached.join(QStringLiteral(", "))));
        press(Qt::Key_Space);
        QCOMPARE(group->checkedIndex(), checked);
        QCOMPARE(fixturestore::markedName(keyword), marked);

        press(Qt::Key_Tab);
        QVERIFY(focused()->parentWidget() != group);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(describe(focused()), describe(group->button(checked)));
        press(Qt::Key_Space);
        QCOMPARE(group->checkedIndex(), checked);
        QCOMPARE(fixturestore::markedName(keyword), marked);
    }

    // The focus left on a group's choice, then another queue picked by a
    // click whose settings hold the other choice: back on the page by
    // Ctrl+Tab, the focus is on the group's new choice, so a Space leaves it.
    void focusBackInAGroupLandsOnItsChoice()
    {
        const QString other = QString::fromUtf8("Quorvan_B\xc3\xbcro");
        QVERIFY(storedsettings::write(session.settingsPath(other), {"ColorModel=Gray"}));
        QVERIFY(openOn(QStringLiteral("Quorvan_Office")));
        clickTab(dialog->generalTab);
        ZelButtonGroup *group = dialog->generalTab->colorModeGroup();
        QCOMPARE(group->checkedIndex(), 0);
        const QStringList reached = tabThroughPage([group](QWidget *widget) { return widget->parentWidget() == group; });
        QVERIFY2(focused() == group->button(0), qPrintable(reached.join(QStringLiteral(", "))));

        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialog->tabWidget->currentPage(), static_cast<QWidget *>(dialog->printerTab));
        QVERIFY(paneldriver::clickPrinter(*dialog, other));
        QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(other));
        QCOMPARE(group->checkedIndex(), 1);

        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(dialog->tabWidget->currentPage(), static_cast<QWidget *>(dialog->generalTab));
        QCOMPARE(describe(focused()), describe(group->button(1)));
        press(Qt::Key_Space);
        QCOMPARE(group->checkedIndex(), 1);
        QCOMPARE(fixturestore::markedName(QStringLiteral("ColorModel")), QStringLiteral("Gray"));
    }

    // Apply is refused for a reason the marked caption gives as its tool tip,
    // which a mouse reaches: Tab and Shift+Tab reach it too, the caption
    // being a stop that shows it while it carries one, and no stop after.
    void refusalReasonReachedByTab_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("Job: user login without a name") << "job";
        QTest::newRow("Ondrix: on without a server") << "accounting";
    }

    void refusalReasonReachedByTab()
    {
        QFETCH(QString, page);
        QLabel *caption = nullptr;
        if (page == QLatin1String("job")) {
            QVERIFY(openOn(QStringLiteral("Quorvan_Job")));
            clickTab(dialog->jobTab);
            dialog->jobTab->userLoginButton->iconButton()->click();
            caption = dialog->jobTab->userLoginLabel;
        } else {
            const QString queue = QStringLiteral("Quorvan_Accounting");
            QVERIFY(storedsettings::write(session.settingsPath(queue), {"TPX_enabled=OFF"}));
            QVERIFY(openOn(queue));
            clickTab(dialog->tpxTab);
            dialog->tpxTab->toggleGroup->button(1)->click();
            caption = dialog->tpxTab->toggleGroup->captionLabel();
        }
        QVERIFY2(!button(QDialogButtonBox::Apply)->isEnabled(), qPrintable(paneldriver::shownButtons(*dialog)));
        const QString reason = caption->toolTip();
        QVERIFY(!reason.isEmpty());

        const QStringList reached = tabThroughPage([caption](QWidget *widget) { return widget == caption; });
        QVERIFY2(focused() == caption, qPrintable(reached.join(QStringLiteral(", "))));
        QTRY_COMPARE(shownTip(), reason);
        QCOMPARE(caption->accessibleDescription(), reason);
        press(Qt::Key_Tab);
        QVERIFY(focused() != caption);
        QTRY_COMPARE(shownTip(), QString());
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(describe(focused()), describe(caption));
        QTRY_COMPARE(shownTip(), reason);

        // Mended, the caption is no stop.
        if (page == QLatin1String("job")) {
            QTest::mouseClick(dialog->jobTab->loginNameEdit, Qt::LeftButton);
            typeText(QStringLiteral("alice"));
        } else {
            dialog->tpxTab->toggleGroup->button(0)->click();
        }
        QVERIFY2(button(QDialogButtonBox::Apply)->isEnabled(), qPrintable(paneldriver::shownButtons(*dialog)));
        QVERIFY(caption->toolTip().isEmpty());
        QVERIFY(caption->accessibleDescription().isEmpty());
        press(Qt::Key_Tab);
        QVERIFY(!tabTo(caption));
        QCOMPARE(shownTip(), QString());
    }

    // Return and Enter press none of OK, Apply and Cancel, also when Tab
    // gave it the focus, and apply nothing half-typed.
    void returnPressesNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Apply") << "Apply";
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("a half-typed login name") << "name";
    }

    void returnPressesNothing()
    {
        QFETCH(QString, target);
        const QString queue = QStringLiteral("Quorvan_Job");
        QVERIFY(openOn(queue));
        const QByteArray before = [&]() {
            QFile file(session.settingsPath(queue));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(!before.isEmpty()); // the first pick wrote it
        JobTab *page = dialog->jobTab;
        clickTab(page);
        page->userLoginButton->iconButton()->click();
        QTest::mouseClick(page->loginNameEdit, Qt::LeftButton);
        typeText(QStringLiteral("ali"));
        QVERIFY2(button(QDialogButtonBox::Ok)->isEnabled(), qPrintable(paneldriver::shownButtons(*dialog)));

        if (target != QLatin1String("name")) {
            const QDialogButtonBox::StandardButton which = target == QLatin1String("OK") ? QDialogButtonBox::Ok
                : target == QLatin1String("Apply")                                      ? QDialogButtonBox::Apply
                                                                                          : QDialogButtonBox::Cancel;
            QVERIFY2(tabTo(button(which)), qPrintable(describe(focused())));
        }
        BoxRecorder recorder;
        press(Qt::Key_Return);
        press(Qt::Key_Enter);
        QTest::qWait(50);
        QCOMPARE(recorder.boxes, QStringList());
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(!dialog->closeAfterApply);
        QFile file(session.settingsPath(queue));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // Reached by Tab, each kind of control paints otherwise than after the
    // focus has moved on.
    void focusedControlsLookFocused_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("control");
        QTest::newRow("combo box") << "Quorvan_Office" << "page size";
        QTest::newRow("button of a group") << "Quorvan_Office" << "toner saving";
        QTest::newRow("switch") << "Quorvan_Job" << "user login";
        QTest::newRow("check box") << "Quorvan_Office" << "smoothing";
        QTest::newRow("line edit") << "Quorvan_Job" << "login name";
        QTest::newRow("queue table without a pick") << QString() << "table";
    }

    void focusedControlsLookFocused()
    {
        QFETCH(QString, queue);
        QFETCH(QString, control);
        if (queue.isEmpty())
            QVERIFY(open());
        else
            QVERIFY(openOn(queue));
        QWidget *widget = nullptr;
        if (control == QLatin1String("page size")) {
            clickTab(dialog->generalTab);
            widget = dialog->generalTab->pageSizeBox;
        } else if (control == QLatin1String("toner saving")) {
            clickTab(dialog->imagingTab);
            ZelButtonGroup *group = dialog->imagingTab->thriftinkGroup();
            widget = group->button(group->checkedIndex());
        } else if (control == QLatin1String("user login")) {
            clickTab(dialog->jobTab);
            widget = dialog->jobTab->userLoginButton->iconButton();
        } else if (control == QLatin1String("smoothing")) {
            clickTab(dialog->imagingTab);
            widget = dialog->imagingTab->smoothingBox();
        } else if (control == QLatin1String("login name")) {
            clickTab(dialog->jobTab);
            dialog->jobTab->userLoginButton->iconButton()->click();
            widget = dialog->jobTab->loginNameEdit;
        } else {
            widget = table();
        }
        QVERIFY(widget && widget->isEnabled());
        // The focus moved by Tab at least once, as a keyboard user's does.
        press(Qt::Key_Tab);
        QVERIFY2(tabTo(widget), qPrintable(describe(focused())));
        const QImage withFocus = painted(widget);
        press(Qt::Key_Tab);
        QVERIFY(focused() != widget);
        QVERIFY2(painted(widget) != withFocus, qPrintable(describe(widget)));
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
