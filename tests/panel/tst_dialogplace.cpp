// Where the dialogs that fit themselves to the screen open: over the main
// window, within the screen's available area, at every open, also after
// earlier opens in the same session and after the main window moved. On a
// private X server with a window manager (see CMakeLists.txt), whose frame
// comes after a dialog shows, and offscreen, whose frame is there at once.
#include "dialogsession.h"
#include "imagingtab.h"
#include "panel/modalhelper.h"
#include "paneldriver.h"
#include "screenrects.h"
#include "zeldialog.h"

#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <memory>

using screenrects::text;

namespace {
// Until the window manager, if any, has framed the window and it has stood
// still for a while.
void settle(QWidget *window)
{
    QRect last;
    int still = 0;
    for (int round = 0; round < 200 && still < 10; ++round) {
        QTest::qWait(20);
        const QRect now = window->frameGeometry();
        const bool framed = window->windowHandle() && !window->windowHandle()->frameMargins().isNull();
        still = framed && now == last ? still + 1 : 0;
        last = now;
    }
}

// Where a dialog opens over the window: its middle on the window's middle,
// moved as little as keeps its frame within the available area.
QPoint overTheWindow(const QWidget *dialog, const QWidget *window, const QRect &area)
{
    const QRect outer = dialog->frameGeometry();
    const QPoint frame = dialog->geometry().topLeft() - outer.topLeft();
    const QPoint centred = window->geometry().center() - dialog->rect().center() - frame;
    return QPoint(qBound(area.left(), centred.x(), area.right() + 1 - outer.width()),
                  qBound(area.top(), centred.y(), area.bottom() + 1 - outer.height()));
}
}

class DialogPlaceTest : public QObject
{
    Q_OBJECT

    DialogSession session{QStringLiteral("tst-place"), DialogSession::PrivateCups};

private slots:
    void initTestCase() { QVERIFY2(session.start(), session.whyNot()); }

    void init() { QVERIFY2(session.freshUser(), session.whyNot()); }

    void cleanup() { DialogSession::forgetState(); }

    void opensOverTheWindow_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("colour adjustment") << "colour adjustment";
        QTest::newRow("about") << "about";
        QTest::newRow("profiles") << "profiles";
    }

    // Opened by its button five times, closed by Escape, the main window
    // moved between the opens (offscreen, partly out of the screen).
    void opensOverTheWindow()
    {
        QFETCH(QString, dialog);
        std::unique_ptr<ZelDialog> window(new ZelDialog);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
        // Full colour: its button opens the colour adjustment.
        QVERIFY(paneldriver::choosePrinterAndPage(*window, QStringLiteral("Quorvan_Office"), window->imagingTab));
        QPushButton *opener = dialog == QLatin1String("about") ? window->aboutButton
            : dialog == QLatin1String("profiles")              ? window->profilesButton
                                                               : window->imagingTab->settingsButton();
        QVERIFY(opener->isEnabled());
        settle(window.get());
        const QRect area = window->screen()->availableGeometry();
        const int top = window->frameGeometry().top();

        QStringList wrong;
        for (const int left : {0, 150, 0, 150, 75}) {
            window->move(left, top);
            QTRY_COMPARE(window->frameGeometry().topLeft(), QPoint(left, top));
            bool closed = false;
            onNextModal([&](QWidget *modal) {
                settle(modal);
                const QPoint off = modal->frameGeometry().topLeft() - overTheWindow(modal, window.get(), area);
                if (qAbs(off.x()) > 1 || qAbs(off.y()) > 1)
                    wrong << QStringLiteral("%1 over %2 in %3")
                                 .arg(text(modal->frameGeometry()), text(window->frameGeometry()), text(area));
                QTest::keyClick(modal, Qt::Key_Escape);
                closed = true;
            });
            QTest::mouseClick(opener, Qt::LeftButton);
            QTRY_VERIFY(closed);
            QTRY_VERIFY(!QApplication::activeModalWidget());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(DialogPlaceTest)
#include "tst_dialogplace.moc"
