#include "iconbutton.h"

#include <QPainter>
#include <QStyleOption>

IconButton::IconButton(QWidget *parent)
    : QPushButton(parent)
{
}

void IconButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QStyleOption option;
    option.initFrom(this);
    if (!hasFocus() || !(option.state & QStyle::State_KeyboardFocusChange))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dark enough to show on the light icons and on their blue "-selected" twins.
    painter.setPen(QPen(palette().color(QPalette::Highlight).darker(180), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
}
