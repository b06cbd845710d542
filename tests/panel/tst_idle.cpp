// The open panel at rest does nothing: once the window has settled, a second
// without input brings no layout request, resize, move or repaint anywhere in
// the application. With no queue picked, and with one picked and a page
// shown; offscreen (one screen of 800x600, where the window is fitted and the
// taller pages scroll) and on a private X server (see CMakeLists.txt). What
// it costs in CPU is bench_idle's to measure; this counts.
#include "dialogsession.h"
#include "generaltab.h"
#include "paneldriver.h"
#include "watermarktab.h"
#include "zeldialog.h"

#include <QEvent>
#include <QHash>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// The events of a window at work, counted by kind and receiver.
class WorkCounter : public QObject
{
public:
    WorkCounter() { qApp->installEventFilter(this); }
    ~WorkCounter() override { qApp->removeEventFilter(this); }

    void reset()
    {
        seen.clear();
        total = 0;
    }
    int total = 0;
    QString shown() const
    {
        QStringList lines;
        for (auto it = seen.constBegin(); it != seen.constEnd(); ++it)
            lines << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
        lines.sort();
        return lines.join(QStringLiteral("; "));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const char *kind = nullptr;
        switch (event->type()) {
        case QEvent::LayoutRequest: kind = "LayoutRequest"; break;
        case QEvent::UpdateRequest: kind = "UpdateRequest"; break;
        case QEvent::Paint: kind = "Paint"; break;
        case QEvent::Resize: kind = "Resize"; break;
        case QEvent::Move: kind = "Move"; break;
        default: return false;
        }
        ++total;
        ++seen[QString::fromLatin1(kind) + QStringLiteral(" to ") + QString::fromLatin1(watched->metaObject()->className())];
        return false;
    }

private:
    QHash<QString, int> seen;
};
}

class IdleTest : public QObject
{
    Q_OBJECT

    DialogSession session{QStringLiteral("tst-idle"), DialogSession::PrivateCups};

private slots:
    void initTestCase() { QVERIFY2(session.start(), session.whyNot()); }

    void init() { QVERIFY2(session.freshUser(), session.whyNot()); }

    void cleanup() { DialogSession::forgetState(); }

    void windowAtRestDoesNothing_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<bool>("watermark");
        QTest::newRow("nothing picked") << QString() << false;
        QTest::newRow("a queue picked, the Basic page") << "Quorvan_Office" << false;
        // The tallest page, which scrolls on the smaller screens.
        QTest::newRow("the Watermark page") << "Quorvan_Watermark" << true;
    }

    void windowAtRestDoesNothing()
    {
        QFETCH(QString, queue);
        QFETCH(bool, watermark);
        WorkCounter counter;
        ZelDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(paneldriver::waitForListing(*dialog.printerTab));
        if (!queue.isEmpty())
            QVERIFY(paneldriver::choosePrinterAndPage(
                dialog, queue, watermark ? static_cast<Tab *>(dialog.watermarkTab) : dialog.generalTab));

        // Settled: a fifth of a second without any of it, or given up after
        // a few hundred turns of the event loop.
        for (int turn = 0, quiet = 0; turn < 300 && quiet < 10; ++turn) {
            counter.reset();
            QTest::qWait(20);
            quiet = counter.total == 0 ? quiet + 1 : 0;
        }
        counter.reset();
        QTest::qWait(1000);
        QVERIFY2(counter.total == 0, qPrintable(counter.shown()));
    }
};

QTEST_MAIN(IdleTest)
#include "tst_idle.moc"
