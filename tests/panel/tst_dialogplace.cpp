// Where the windows that fit themselves to the screen open: the main window
// in the middle of the screen's available area, start after start; the
// dialogs over the main window, within that area, at every open, also after
// earlier opens in the same session and after the main window moved. On a
// private X server with a window manager (see CMakeLists.txt), whose frame
// comes after a window shows, and offscreen, whose frame is there at once.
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

// Where a window opens over a place: its middle there, moved as little as
// keeps its frame within the available area.
QPoint centredOn(const QWidget *window, const QPoint &middle, const QRect &area)
{
    const QRect outer = window->frameGeometry();
    const QPoint frame = window->geometry().topLeft() - outer.topLeft();
    const QPoint centred = middle - window->rect().center() - frame;
    return QPoint(qBound(area.left(), centred.x(), area.right() + 1 - outer.width()),
                  qBound(area.top(), centred.y(), area.bottom() + 1 - outer.height()));
}

bool near(const QPoint &one, const QPoint &other)
{
    return qAbs(one.x() - other.x()) <= 1 && qAbs(one.y() - other.y()) <= 1;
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

    // Five starts of the panel, each one's window in the middle of the
    // screen once framed.
    void windowOpensInTheMiddle()
    {
        QStringList wrong;
        for (int start = 0; start < 5; ++start) {
            std::unique_ptr<ZelDialog> window(new ZelDialog);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            settle(window.get());
            const QRect area = window->screen()->availableGeometry();
            if (!near(window->frameGeometry().topLeft(), centredOn(window.get(), area.center(), area)))
                wrong << QStringLiteral("%1 in %2").arg(text(window->frameGeometry()), text(area));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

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
                if (!near(modal->frameGeometry().topLeft(), centredOn(modal, window->geometry().center(), area)))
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
