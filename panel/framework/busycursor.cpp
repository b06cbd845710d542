#include "busycursor.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QVector>
#include <QWidget>

namespace {

// The guards alive, each with the modal window that was in front when it
// began, and the one override cursor they share: the wait cursor while the
// latest guard's window is still the one in front.
class Cursors : public QObject
{
public:
    explicit Cursors(QObject *parent) : QObject(parent) {}

    void begin()
    {
        inFront << QPointer<QWidget>(QApplication::activeModalWidget());
        watchWindows(true);
        apply();
    }

    void end()
    {
        inFront.removeLast();
        watchWindows(!inFront.isEmpty());
        // Another wait may follow at once (a pick's two steps): the cursor
        // goes when the event loop runs again.
        applyLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                applyLater();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A window being shown is in the list of modal ones only once its
    // showing is done; a box's own event loop runs this before it waits.
    void applyLater()
    {
        if (pending)
            return;
        pending = true;
        QTimer::singleShot(0, this, [this]() {
            pending = false;
            apply();
        });
    }

    void apply()
    {
        const bool wanted = !inFront.isEmpty() && inFront.last() == QApplication::activeModalWidget();
        if (wanted == shown)
            return;
        if (wanted)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
        // Qt's X platform sends a cursor change to the server at once, not
        // when the event loop next waits: it shows while the window stands
        // still.
        shown = wanted;
    }

    void watchWindows(bool on)
    {
        if (on == watching)
            return;
        if (on)
            QCoreApplication::instance()->installEventFilter(this);
        else
            QCoreApplication::instance()->removeEventFilter(this);
        watching = on;
    }

    QVector<QPointer<QWidget>> inFront;
    bool shown = false;
    bool pending = false;
    bool watching = false;
};

Cursors *cursorsOnGuiThread()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    static QPointer<Cursors> cursors;
    if (!cursors)
        cursors = new Cursors(app);
    return cursors;
}

} // namespace

BusyCursor::BusyCursor()
{
    if (Cursors *cursors = cursorsOnGuiThread()) {
        cursors->begin();
        held = true;
    }
}

BusyCursor::~BusyCursor()
{
    if (!held)
        return;
    if (Cursors *cursors = cursorsOnGuiThread())
        cursors->end();
}
