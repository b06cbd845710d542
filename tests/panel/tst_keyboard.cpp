// The main dialog worked from the keyboard, as an ordinary user on the
// private cupsd: every key goes to the widget that has the focus. Tab and
// Shift+Tab move through the shown page in reading order, so what is typed
// after a Tab lands in the next field, also on the way to Apply, which Space
// presses; the queue table takes the keys from the start and its arrow keys
// pick queues; Ctrl+Tab and Ctrl+Shift+Tab change pages from inside a combo
// box; Return presses no button and applies no half-typed value; and the
// focused control looks focused. Runs in English and in German.
#include "boxrecorder.h"
#include "dialogsession.h"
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
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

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
    const QString name = widget->accessibleName();
    return QString::fromLatin1(widget->metaObject()->className()) + (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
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

    // The page shown by a click on its tab.
    void clickTab(Tab *page)
    {
        const int index = dialog->tabWidget->indexOf(page);
        QVERIFY2(dialog->tabWidget->isTabEnabled(index), qPrintable(page->tabName()));
        QTabBar *bar = dialog->tabWidget->bar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        QCOMPARE(dialog->tabWidget->currentWidget(), static_cast<QWidget *>(page));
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
    // clicked queue at once.
    void arrowKeysPickWhereTheUserRests()
    {
        // Earlier tests' first picks wrote there.
        QFile lpoptions(QDir::homePath() + QStringLiteral("/.cups/lpoptions"));
        QVERIFY(!lpoptions.exists() || lpoptions.remove());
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
        for (const QString &queue : listed)
            QCOMPARE(QFileInfo::exists(session.settingsPath(queue)), queue == rested);
        QVERIFY(lpoptions.open(QIODevice::ReadOnly));
        QStringList queues;
        for (const QByteArray &line : lpoptions.readAll().split('\n')) {
            if (!line.isEmpty())
                queues << QString::fromUtf8(line.split(' ').value(1));
        }
        QCOMPARE(queues, QStringList{rested});

        press(Qt::Key_Down);
        press(Qt::Key_Down);
        const QString clicked = listed.at(1);
        QVERIFY(paneldriver::clickPrinter(*dialog, clicked));
        QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(clicked));
        QTest::qWait(PrinterTable::restPickMs * 2);
        QCOMPARE(paneldriver::pickedPrinter(*dialog), paneldriver::pickedShowing(clicked));
        QVERIFY(!QFileInfo::exists(session.settingsPath(listed.at(6))));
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
        QCOMPARE(dialog->tabWidget->currentWidget(), static_cast<QWidget *>(basic));
        QVERIFY2(focused() && basic->isAncestorOf(focused()), qPrintable(describe(focused())));
        QWidget *first = focused();
        press(Qt::Key_Tab);
        QVERIFY2(focused() != first && basic->isAncestorOf(focused()), qPrintable(describe(focused())));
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
