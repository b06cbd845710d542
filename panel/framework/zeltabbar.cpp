#include "zeltabbar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionTab>

ZelTabBar::ZelTabBar(QWidget *parent)
    : QTabBar(parent)
{
}

void ZelTabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int index = 0; index < count(); ++index) {
        // A hidden tab has no place on the bar.
        if (!isTabVisible(index))
            continue;
        QStyleOptionTab option;
        initStyleOption(&option, index);
        const QIcon tabIconImage = tabIcon(index);
        const QString text = tabText(index);
        const QRect rect = tabRect(index);

        option.icon = QIcon();
        option.text.clear();
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);

        // A disabled tab shows its icon only.
        painter.setPen(isTabEnabled(index) ? QColor(Qt::white) : QColor(0, 0, 0, 0));
        painter.setFont(QFont(QStringLiteral("Arial"), 12));
        const int iconWidth = option.iconSize.width();
        painter.drawText(rect.adjusted(iconWidth + 17, 3, 0, -3),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        // The icon keeps the bar's icon size instead of filling the tab's height.
        const QSize iconSize = option.iconSize;
        const QRect iconRect(rect.left() + 7, rect.center().y() - iconSize.height() / 2 + 1,
                             iconSize.width(), iconSize.height());
        tabIconImage.paint(&painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
}

void ZelTabBar::keyPressEvent(QKeyEvent *event)
{
    const bool column = shape() == RoundedWest || shape() == RoundedEast || shape() == TriangularWest
        || shape() == TriangularEast;
    const int key = event->key();
    if (!column || (key != Qt::Key_Up && key != Qt::Key_Down) || event->modifiers() != Qt::NoModifier) {
        QTabBar::keyPressEvent(event);
        return;
    }
    // The next enabled tab that way; at the end of the column, none.
    const int step = key == Qt::Key_Down ? 1 : -1;
    for (int index = currentIndex() + step; index >= 0 && index < count(); index += step) {
        if (isTabEnabled(index)) {
            setCurrentIndex(index);
            break;
        }
    }
    event->accept();
}
