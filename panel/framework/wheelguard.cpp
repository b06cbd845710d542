#include "wheelguard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace {
// A control the wheel would change; a scroll bar scrolls, as the area does.
bool changedByWheel(const QObject *object)
{
    return qobject_cast<const QComboBox *>(object) || qobject_cast<const QAbstractSpinBox *>(object)
        || (qobject_cast<const QAbstractSlider *>(object) && !qobject_cast<const QScrollBar *>(object));
}
}

WheelGuard::WheelGuard(QWidget *area)
    : QObject(area),
      area(area)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Wheel && type != QEvent::Polish) || !changedByWheel(watched))
        return false;
    auto *control = static_cast<QWidget *>(watched);
    if (!area->isAncestorOf(control))
        return false;
    if (type == QEvent::Polish) {
        // Qt gives a combo box and a spin box the focus by the wheel, and
        // then the wheel as well.
        if (control->focusPolicy() == Qt::WheelFocus)
            control->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (control->hasFocus())
        return false;
    // Not taken: Qt hands it on to the control's parents, up to the area.
    event->ignore();
    return true;
}
