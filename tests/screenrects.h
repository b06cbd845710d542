#pragma once

// Where widgets stand on the screen, for the tests of windows on screens of
// several sizes.

#include "processrunner.h"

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

// A desktop panel's work area set on one X screen of the display the test
// runs on, as the panel would set it (xprop).
inline ProcessResult setWorkArea(int screen, const QRect &area)
{
    QString display = qEnvironmentVariable("DISPLAY");
    display = display.left(display.indexOf(QLatin1Char('.')) < 0 ? display.size() : display.indexOf(QLatin1Char('.')));
    return ProcessRunner::run(
        QStringLiteral("xprop"),
        {QStringLiteral("-display"), display + QLatin1Char('.') + QString::number(screen), QStringLiteral("-root"),
         QStringLiteral("-f"), QStringLiteral("_NET_WORKAREA"), QStringLiteral("32c"), QStringLiteral("-set"),
         QStringLiteral("_NET_WORKAREA"),
         QStringLiteral("%1,%2,%3,%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())});
}

} // namespace screenrects
