#pragma once

// Where widgets stand on the screen, for the tests of windows on screens of
// several sizes.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

namespace screenrects {

inline QString text(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

inline QRect onScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// What of the widget its window shows, in screen coordinates.
inline QRect shownOnScreen(const QWidget *widget)
{
    QRect shown = onScreen(widget);
    for (const QWidget *up = widget; !up->isWindow(); up = up->parentWidget())
        shown &= onScreen(up->parentWidget());
    return shown;
}

} // namespace screenrects
