// The main window on screens of several sizes, on a private X server (see
// CMakeLists.txt: X screens of 1920x1080, 1280x720, 1024x600 and 1366x768,
// the last with a desktop panel along its bottom edge): where the designed
// 800x735 fits the screen's available area it keeps that size; where it
// does not, the window fits that area, the pages scroll with their layout
// as designed, and the buttons below them stay in view.
#include "boxrecorder.h"
#include "dialogsession.h"
#include "paneldriver.h"
#include "processrunner.h"
#include "watermarktab.h"
#include "zeldialog.h"
#include "zeltabwidget.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {
const QString queue = QStringLiteral("Quorvan_Watermark");
// The X screen with a panel 44 pixels high along its bottom edge.
const int panelScreen = 3;
const QRect panelWorkArea(0, 0, 1366, 724);

QString text(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}
}

class WindowFitTest : public QObject
{
    Q_OBJECT

    DialogSession session{QStringLiteral("tst-fit"), DialogSession::PrivateCups};
    // The Watermark page's widgets where the designed window shows them.
    QStringList designedPage;
    QSize designedPages;

    // A dialog on that X screen, shown and active, the queue picked and the
    // Watermark page, the tallest, in front.
    std::unique_ptr<ZelDialog> openOn(QScreen *screen)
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
        if (!paneldriver::choosePrinterAndPage(*dialog, queue, dialog->watermarkTab))
            return nullptr;
        // Combo boxes take their width from items filled after the first
        // showing: the layouts settle once those requests are handled.
        for (int round = 0; round < 3; ++round)
            QTest::qWait(0);
        return dialog;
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

    // What of the widget shows on the screen, in screen coordinates.
    static QRect shownOnScreen(const QWidget *widget)
    {
        QRect shown(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget())
            shown &= QRect(up->mapToGlobal(QPoint(0, 0)), up->size());
        return shown;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(session.start(), session.whyNot());
        QVERIFY2(session.freshUser(), session.whyNot());
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 4);
        QCOMPARE(screens.at(0)->size(), QSize(1920, 1080));

        // The panel's screen: its work area set on the X server, as a
        // desktop's panel does.
        QString display = qEnvironmentVariable("DISPLAY");
        display = display.left(display.indexOf(QLatin1Char('.')) < 0 ? display.size() : display.indexOf(QLatin1Char('.')));
        const ProcessResult set = ProcessRunner::run(
            QStringLiteral("xprop"),
            {QStringLiteral("-display"), display + QLatin1Char('.') + QString::number(panelScreen), QStringLiteral("-root"),
             QStringLiteral("-f"), QStringLiteral("_NET_WORKAREA"), QStringLiteral("32c"), QStringLiteral("-set"),
             QStringLiteral("_NET_WORKAREA"),
             QStringLiteral("%1,%2,%3,%4").arg(panelWorkArea.x()).arg(panelWorkArea.y()).arg(panelWorkArea.width()).arg(panelWorkArea.height())});
        QVERIFY2(set.succeeded(), set.standardError.constData());
        QTRY_COMPARE(screens.at(panelScreen)->availableGeometry(), panelWorkArea);

        std::unique_ptr<ZelDialog> roomy = openOn(screens.at(0));
        QVERIFY(roomy);
        designedPage = pageLayout(*roomy);
        designedPages = roomy->tabWidget->size();
        QVERIFY(designedPage.size() > 20);
    }

    void cleanupTestCase() { DialogSession::forgetState(); }

    void fitsTheScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("designed");
        QTest::newRow("1920x1080") << 0 << true;
        QTest::newRow("1280x720") << 1 << false;
        QTest::newRow("1024x600") << 2 << false;
        QTest::newRow("1366x768 with a panel") << panelScreen << false;
    }

    void fitsTheScreen()
    {
        QFETCH(int, screen);
        QFETCH(bool, designed);
        BoxRecorder recorder;
        const QRect available = QGuiApplication::screens().at(screen)->availableGeometry();
        std::unique_ptr<ZelDialog> dialog = openOn(QGuiApplication::screens().at(screen));
        QVERIFY(dialog);
        QCOMPARE(dialog->windowHandle()->screen(), QGuiApplication::screens().at(screen));
        QScrollBar *pageScroll = dialog->pageArea->verticalScrollBar();

        QVERIFY2(available.contains(dialog->frameGeometry()),
                 qPrintable(text(dialog->frameGeometry()) + QStringLiteral(" in ") + text(available)));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        if (designed) {
            QCOMPARE(dialog->size(), QSize(800, 735));
            QVERIFY(!pageScroll->isVisible());
        } else {
            QVERIFY(pageScroll->isVisible());
        }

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

        // The pages as designed, scrolled where the window is smaller.
        QCOMPARE(dialog->tabWidget->size(), designedPages);
        QCOMPARE(pageLayout(*dialog), designedPage);

        // Each control of the page that Tab reaches shows whole then, the
        // lowest too.
        dialog->tabWidget->bar()->setFocus(Qt::TabFocusReason);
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
            lowest = qMax(lowest, control->mapTo(dialog->watermarkTab, QPoint(0, control->height())).y());
        }
        QVERIFY2(reached.size() >= 2, qPrintable(reached.join(QStringLiteral(", "))));
        // Below what the smallest screen shows of the page unscrolled.
        QVERIFY2(lowest > 500, qPrintable(QString::number(lowest)));
        QCOMPARE(recorder.boxes, QStringList());
    }
};

QTEST_MAIN(WindowFitTest)
#include "tst_windowfit.moc"
