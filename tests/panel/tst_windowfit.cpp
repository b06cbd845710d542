// The main window on screens of several sizes, on a private X server (see
// CMakeLists.txt: X screens of 1920x1080, 1280x720, 1024x600 and 1366x768,
// the last with a desktop panel along its bottom edge; once more at 150 %
// scaling): where the designed 800x735 fits the screen's available area it
// keeps that size; where it does not, the window fits that area, and the
// buttons below the pages stay in view. Only the page area scrolls, and only
// where the page shown has more than it shows; the tab column stays in
// place; a combo box takes the wheel only while it has the focus.
#include "boxrecorder.h"
#include "dialogsession.h"
#include "finishingtab.h"
#include "paneldriver.h"
#include "processrunner.h"
#include "screenrects.h"
#include "watermarktab.h"
#include "zelcheckboxbutton.h"
#include "zeldialog.h"
#include "zeltabwidget.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <memory>

using screenrects::onScreen;
using screenrects::shownOnScreen;
using screenrects::text;

namespace {
const QString queue = QStringLiteral("Quorvan_Watermark");
// The X screen with a panel 44 pixels high along its bottom edge.
const int panelScreen = 3;
const QRect panelWorkArea(0, 0, 1366, 724);

// A notch of the mouse wheel (away from the user for a positive count) at a
// point of the window, as the window system hands it over: to the widget
// under the pointer, spontaneous (a widget that takes the focus by the wheel
// takes it), and on to its parents until one takes it.
void turnWheel(QWidget *window, const QPoint &global, int notches)
{
    QWidget *under = window->childAt(window->mapFromGlobal(global));
    if (!under)
        under = window;
    QWheelEvent wheel(QPointF(under->mapFromGlobal(global)), QPointF(global), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(under, &wheel);
}

// The widgets the page shows, each in its place on the page; what is inside
// a scroll area of the page counts as that area.
void collectShown(const QWidget *page, const QWidget *widget, QList<const QWidget *> *shown)
{
    for (const QWidget *child : widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisibleTo(page))
            continue;
        shown->append(child);
        if (!qobject_cast<const QAbstractScrollArea *>(child))
            collectShown(page, child, shown);
    }
}
}

class WindowFitTest : public QObject
{
    Q_OBJECT

    DialogSession session{QStringLiteral("tst-fit"), DialogSession::PrivateCups};
    // The Watermark page's widgets where the designed window shows them.
    QStringList designedPage;

    // A dialog on that X screen, shown and active, the queue picked and the
    // page in front (the Watermark page, the tallest, unless another is named).
    std::unique_ptr<ZelDialog> openOn(QScreen *screen, const QString &queueName = queue,
                                      const std::function<Tab *(ZelDialog &)> &pageOf = {})
    {
        std::unique_ptr<ZelDialog> dialog(new ZelDialog);
        dialog->winId();
        dialog->windowHandle()->setScreen(screen);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get())) {
            QTest::qFail("the dialog was never shown", __FILE__, __LINE__);
            return nullptr;
        }
        // No window manager here gives the window the keys.
        QApplication::setActiveWindow(dialog.get());
        if (QApplication::activeWindow() != dialog.get()) {
            QTest::qFail("the dialog is not the active window", __FILE__, __LINE__);
            return nullptr;
        }
        Tab *page = pageOf ? pageOf(*dialog) : dialog->watermarkTab;
        if (!paneldriver::choosePrinterAndPage(*dialog, queueName, page))
            return nullptr;
        settle();
        return dialog;
    }

    // Combo boxes take their width from items filled after the first
    // showing: the layouts settle once those requests are handled, which a
    // busy machine may take a while to get to. Settled: every widget of the
    // application where it was a moment before.
    static void settle()
    {
        const auto places = []() {
            QStringList all;
            for (const QWidget *top : QApplication::topLevelWidgets()) {
                for (const QWidget *widget : top->findChildren<QWidget *>())
                    all << text(widget->geometry());
            }
            return all;
        };
        QStringList before = places();
        for (int round = 0; round < 50; ++round) {
            QTest::qWait(round < 3 ? 0 : 20);
            const QStringList now = places();
            if (round >= 2 && now == before)
                return;
            before = now;
        }
    }

    // The page shown by a click on its tab.
    static void clickTab(ZelDialog &dialog, int index)
    {
        QTabBar *bar = dialog.tabWidget->bar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        QCOMPARE(dialog.tabWidget->currentIndex(), index);
        settle();
    }

    // What of the shown page lies beyond the page area's view, below and to
    // the right, in pixels, each with the widget that reaches furthest; and
    // the room left below the lowest and right of the rightmost widget.
    struct Overhang
    {
        int below = 0;
        int right = 0;
        QString lowest;
        QString rightmost;
        int roomBelow = 0;
        int roomRight = 0;
    };

    // The scroll area of the page shown.
    static QScrollArea *shownArea(const ZelDialog &dialog)
    {
        return dialog.tabWidget->pageArea(dialog.tabWidget->currentIndex());
    }

    static Overhang overhang(const ZelDialog &dialog)
    {
        const QWidget *page = dialog.tabWidget->currentPage();
        const QWidget *view = shownArea(dialog)->viewport();
        QList<const QWidget *> shown;
        collectShown(page, page, &shown);
        int bottom = 0;
        int right = 0;
        Overhang result;
        for (const QWidget *widget : qAsConst(shown)) {
            const QRect place(widget->mapTo(view, QPoint(0, 0)), widget->size());
            const QString name = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                + widget->accessibleName() + QLatin1Char(' ') + text(place);
            if (place.bottom() + 1 > bottom) {
                bottom = place.bottom() + 1;
                result.lowest = name;
            }
            if (place.right() + 1 > right) {
                right = place.right() + 1;
                result.rightmost = name;
            }
        }
        result.below = qMax(0, bottom - view->height());
        result.right = qMax(0, right - view->width());
        result.roomBelow = view->height() - bottom;
        result.roomRight = view->width() - right;
        return result;
    }

    // Each widget of the page with its place and size on the page.
    static QStringList pageLayout(ZelDialog &dialog)
    {
        QStringList places;
        for (const QWidget *widget : dialog.watermarkTab->findChildren<QWidget *>()) {
            if (widget->isVisibleTo(dialog.watermarkTab))
                places << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                        + widget->accessibleName() + QLatin1Char(' ') + text(widget->geometry());
        }
        return places;
    }

    // One row per X screen; at 150 % scaling the screens are smaller.
    static void screenRows()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("1920x1080") << 0;
        QTest::newRow("1280x720") << 1;
        QTest::newRow("1024x600") << 2;
        QTest::newRow("1366x768 with a panel") << panelScreen;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(session.start(), session.whyNot());
        QVERIFY2(session.freshUser(), session.whyNot());
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 4);
        // In device pixels: QT_SCALE_FACTOR makes the screens smaller for the window.
        QCOMPARE(screens.at(0)->size() * screens.at(0)->devicePixelRatio(), QSize(1920, 1080));

        // The panel's screen: its work area set on the X server, as a
        // desktop's panel does.
        const ProcessResult set = screenrects::setWorkArea(panelScreen, panelWorkArea);
        QVERIFY2(set.succeeded(), set.standardError.constData());
        QScreen *panelled = screens.at(panelScreen);
        QTRY_VERIFY2(panelled->availableGeometry().size() != panelled->size(), qPrintable(text(panelled->availableGeometry())));
        const qreal ratio = panelled->devicePixelRatio();
        const QRect logical = panelled->availableGeometry();
        // Within a device pixel of it, at 150 %.
        const QRect inDevicePixels(QPoint(qRound(logical.x() * ratio), qRound(logical.y() * ratio)),
                                   QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
        QVERIFY2(qAbs(inDevicePixels.width() - panelWorkArea.width()) <= 1
                     && qAbs(inDevicePixels.height() - panelWorkArea.height()) <= 1
                     && inDevicePixels.topLeft() == panelWorkArea.topLeft(),
                 qPrintable(text(inDevicePixels)));

        std::unique_ptr<ZelDialog> roomy = openOn(screens.at(0));
        QVERIFY(roomy);
        designedPage = pageLayout(*roomy);
        QVERIFY(designedPage.size() > 20);
    }

    void cleanupTestCase() { DialogSession::forgetState(); }

    void fitsTheScreen_data() { screenRows(); }

    void fitsTheScreen()
    {
        QFETCH(int, screen);
        BoxRecorder recorder;
        const QRect available = QGuiApplication::screens().at(screen)->availableGeometry();
        std::unique_ptr<ZelDialog> dialog = openOn(QGuiApplication::screens().at(screen));
        QVERIFY(dialog);
        QCOMPARE(dialog->windowHandle()->screen(), QGuiApplication::screens().at(screen));

        QVERIFY2(available.contains(dialog->frameGeometry()),
                 qPrintable(text(dialog->frameGeometry()) + QStringLiteral(" in ") + text(available)));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        if (available.width() >= 800 && available.height() >= 735)
            QCOMPARE(dialog->size(), QSize(800, 735));

        // The buttons below the pages show whole, on the screen.
        const QList<QPushButton *> buttons{dialog->aboutButton, dialog->saveAsButton, dialog->profilesButton,
                                           dialog->buttonBox->button(QDialogButtonBox::Ok),
                                           dialog->buttonBox->button(QDialogButtonBox::Apply),
                                           dialog->buttonBox->button(QDialogButtonBox::Cancel)};
        for (const QPushButton *button : buttons) {
            const QRect whole(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(button->isVisible() && shownOnScreen(button) == whole && available.contains(whole),
                     qPrintable(button->text() + QLatin1Char(' ') + text(whole) + QStringLiteral(" shows ")
                                + text(shownOnScreen(button)) + QStringLiteral(" in ") + text(available)));
        }

        // The page laid out as designed, scrolled where the window is smaller.
        QCOMPARE(pageLayout(*dialog), designedPage);

        // Each control of the page that Tab reaches shows whole then, the
        // lowest too, and the tab column stays whole where it was.
        QTabBar *bar = dialog->tabWidget->bar();
        const QRect column = onScreen(bar);
        QCOMPARE(shownOnScreen(bar), column);
        bar->setFocus(Qt::TabFocusReason);
        QStringList reached;
        int lowest = 0;
        for (;;) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *control = QApplication::focusWidget();
            if (!control || !dialog->watermarkTab->isAncestorOf(control) || reached.size() > 50)
                break;
            const QRect whole(control->mapToGlobal(QPoint(0, 0)), control->size());
            reached << control->accessibleName() + QLatin1Char(' ') + text(shownOnScreen(control));
            QVERIFY2(shownOnScreen(control) == whole, qPrintable(reached.join(QStringLiteral(", "))));
            QVERIFY2(onScreen(bar) == column && shownOnScreen(bar) == column,
                     qPrintable(reached.join(QStringLiteral(", ")) + QStringLiteral(": the tab column at ")
                                + text(shownOnScreen(bar))));
            lowest = qMax(lowest, control->mapTo(dialog->watermarkTab, QPoint(0, control->height())).y());
        }
        QVERIFY2(reached.size() >= 2, qPrintable(reached.join(QStringLiteral(", "))));
        // Below what the smallest screen shows of the page unscrolled.
        QVERIFY2(lowest > 500, qPrintable(QString::number(lowest)));
        QCOMPARE(recorder.boxes, QStringList());
    }

    // A change of style over the filled pages (as a desktop's theme change
    // brings) leaves them as designed: their combo boxes no narrower than
    // when they were empty.
    void designedAfterAStyleChange()
    {
        std::unique_ptr<ZelDialog> dialog = openOn(QGuiApplication::screens().at(0));
        QVERIFY(dialog);
        dialog->setStyleSheet(dialog->styleSheet() + QLatin1Char(' '));
        settle();
        QCOMPARE(pageLayout(*dialog), designedPage);
    }

    // Every page of several queues: a scroll bar of the page area shows
    // only where some of the page lies beyond the view, and it scrolls no
    // further than the page's own margin past the last of it.
    void scrollBarsOnlyWhereSomethingIsHidden_data() { screenRows(); }

    void scrollBarsOnlyWhereSomethingIsHidden()
    {
        QFETCH(int, screen);
        BoxRecorder recorder;
        std::unique_ptr<ZelDialog> dialog = openOn(QGuiApplication::screens().at(screen));
        QVERIFY(dialog);
        QStringList seen;
        for (const QString &queueName : {QStringLiteral("Quorvan_Watermark"), QStringLiteral("Quorvan_Finisher"),
                                         QStringLiteral("Quorvan_Job"), QStringLiteral("Quorvan_Accounting"),
                                         QStringLiteral("RB_Fleet")}) {
            QVERIFY(paneldriver::choosePrinter(*dialog, queueName));
            for (int index = 0; index < dialog->tabWidget->count(); ++index) {
                if (!dialog->tabWidget->isTabEnabled(index))
                    continue;
                clickTab(*dialog, index);
                const QString where = queueName + QLatin1Char(' ') + dialog->tabWidget->tabText(index);
                const int margin = dialog->tabWidget->currentPage()->contentsMargins().bottom();
                QScrollBar *down = shownArea(*dialog)->verticalScrollBar();
                QScrollBar *across = shownArea(*dialog)->horizontalScrollBar();
                down->setValue(0);
                across->setValue(0);
                const Overhang top = overhang(*dialog);
                seen << where + QStringLiteral(": %1 below, %2 right").arg(top.below).arg(top.right);
                QVERIFY2(down->isVisible() == (top.below > 0),
                         qPrintable(where + QStringLiteral(": down %1, %2 hidden below (%3)")
                                        .arg(down->isVisible() ? "shown" : "not shown")
                                        .arg(top.below).arg(top.lowest)));
                QVERIFY2(across->isVisible() == (top.right > 0),
                         qPrintable(where + QStringLiteral(": across %1, %2 hidden right (%3)")
                                        .arg(across->isVisible() ? "shown" : "not shown")
                                        .arg(top.right).arg(top.rightmost)));
                down->setValue(down->maximum());
                across->setValue(across->maximum());
                const Overhang end = overhang(*dialog);
                QVERIFY2(end.below == 0 && end.right == 0, qPrintable(where));
                if (down->isVisible())
                    QVERIFY2(end.roomBelow <= margin, qPrintable(where + QStringLiteral(": %1 empty below %2")
                                                                       .arg(end.roomBelow).arg(end.lowest)));
                if (across->isVisible())
                    QVERIFY2(end.roomRight <= margin, qPrintable(where + QStringLiteral(": %1 empty right of %2")
                                                                       .arg(end.roomRight).arg(end.rightmost)));
            }
        }
        QVERIFY2(seen.size() > 15, qPrintable(seen.join(QStringLiteral("; "))));
        QCOMPARE(recorder.boxes, QStringList());
    }

    // On the smallest screen, where the Watermark page scrolls: the wheel
    // over the page, PageDown, and Up and Down on the tab bar leave the tab
    // column where it is; the first two scroll the page, the arrow keys
    // change it.
    void tabColumnStaysInPlace_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("wheel over the page") << "wheel";
        QTest::newRow("PageDown") << "page down";
        QTest::newRow("Down and Up on the tab bar") << "arrows";
    }

    void tabColumnStaysInPlace()
    {
        QFETCH(QString, how);
        std::unique_ptr<ZelDialog> dialog = openOn(QGuiApplication::screens().at(2));
        QVERIFY(dialog);
        QScrollBar *down = shownArea(*dialog)->verticalScrollBar();
        QVERIFY2(down->isVisible() && down->value() == 0, "the Watermark page does not scroll at 1024x600");
        QTabBar *bar = dialog->tabWidget->bar();
        const QRect column = onScreen(bar);
        const int shown = dialog->tabWidget->currentIndex();

        if (how == QLatin1String("wheel")) {
            // Over the page, right of its controls.
            const QWidget *view = shownArea(*dialog)->viewport();
            turnWheel(dialog.get(), view->mapToGlobal(QPoint(view->width() - 20, view->height() / 2)), -1);
            QVERIFY(down->value() > 0);
        } else if (how == QLatin1String("page down")) {
            // The watermark switch, the page's first stop, leaves the key to the page.
            bar->setFocus(Qt::TabFocusReason);
            QTest::keyClick(bar, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), dialog->watermarkTab->chkButWatermark->iconButton());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
            QVERIFY(down->value() > 0);
        } else {
            bar->setFocus(Qt::TabFocusReason);
            QTest::keyClick(bar, Qt::Key_Down);
            QVERIFY(dialog->tabWidget->currentIndex() > shown);
            QCOMPARE(onScreen(bar), column);
            QTest::keyClick(bar, Qt::Key_Up);
            QCOMPARE(dialog->tabWidget->currentIndex(), shown);
            QCOMPARE(down->value(), 0);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(bar));
        }
        QCOMPARE(onScreen(bar), column);
        QCOMPARE(shownOnScreen(bar), column);
    }

    // Back on a page whose focused control is low, by Ctrl+Tab from a page
    // that needs less room: the control is in view.
    void focusedControlInViewAfterPageChange()
    {
        std::unique_ptr<ZelDialog> dialog = openOn(QGuiApplication::screens().at(2));
        QVERIFY(dialog);
        QVERIFY2(shownArea(*dialog)->verticalScrollBar()->isVisible(), "the Watermark page does not scroll at 1024x600");
        QWidget *low = dialog->watermarkTab->chkButSuperWatermark->iconButton();
        dialog->tabWidget->bar()->setFocus(Qt::TabFocusReason);
        for (int pressed = 0; pressed < 40 && QApplication::focusWidget() != low; ++pressed)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), low);
        QCOMPARE(shownOnScreen(low), onScreen(low));

        QTest::keyClick(low, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(dialog->tabWidget->currentPage() != dialog->watermarkTab);
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialog->tabWidget->currentPage(), static_cast<QWidget *>(dialog->watermarkTab));
        settle();
        QCOMPARE(QApplication::focusWidget(), low);
        QCOMPARE(shownOnScreen(low), onScreen(low));
    }

    // A combo box takes the wheel only while it has the focus: the wheel over
    // one that has none changes nothing of it (and the page scrolls where it
    // can); once it has the focus, the wheel picks its next item.
    void wheelOverAComboBox_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("queueName");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("watermark font, 1024x600") << 2 << "Quorvan_Watermark" << true;
        QTest::newRow("print side, 1280x720") << 1 << "Quorvan_Finisher" << false;
    }

    void wheelOverAComboBox()
    {
        QFETCH(int, screen);
        QFETCH(QString, queueName);
        QFETCH(bool, scrolls);
        const bool watermark = queueName == queue;
        std::unique_ptr<ZelDialog> dialog =
            openOn(QGuiApplication::screens().at(screen), queueName, [watermark](ZelDialog &shown) -> Tab * {
                if (watermark)
                    return shown.watermarkTab;
                return shown.finishingTab;
            });
        QVERIFY(dialog);
        ZelCheckBoxButton *switchOn =
            watermark ? dialog->watermarkTab->chkButWatermark : dialog->finishingTab->triFoldButton;
        QComboBox *box = watermark ? static_cast<QComboBox *>(dialog->watermarkTab->cmbBxWFnt)
                                   : dialog->finishingTab->printSideBox;
        switchOn->iconButton()->click();
        QVERIFY(box->isEnabled() && box->count() > 1);
        box->setCurrentIndex(0);
        QScrollBar *down = shownArea(*dialog)->verticalScrollBar();
        down->setValue(0);
        dialog->tabWidget->bar()->setFocus(Qt::TabFocusReason);

        turnWheel(dialog.get(), box->mapToGlobal(box->rect().center()), -1);
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY(!box->hasFocus());
        // The page scrolls where it can: the Watermark page can on this screen.
        QVERIFY(!scrolls || down->maximum() > 0);
        QCOMPARE(down->value() > 0, down->maximum() > 0);

        box->setFocus(Qt::TabFocusReason);
        turnWheel(dialog.get(), box->mapToGlobal(box->rect().center()), -1);
        QCOMPARE(box->currentIndex(), 1);
    }
};

QTEST_MAIN(WindowFitTest)
#include "tst_windowfit.moc"
