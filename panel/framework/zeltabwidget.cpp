#include "zeltabwidget.h"

#include "zeltabbar.h"

#include <QKeySequence>
#include <QPainter>
#include <QShortcut>

ZelTabWidget::ZelTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new ZelTabBar);
    // Shortcuts come before the focused widget sees the key. Of the whole
    // window: the buttons below the pages keep the focus after Apply.
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    auto *previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    for (QShortcut *shortcut : {next, previous})
        shortcut->setContext(Qt::WindowShortcut);
    connect(next, &QShortcut::activated, this, [this]() { showNeighbour(1); });
    connect(previous, &QShortcut::activated, this, [this]() { showNeighbour(-1); });
}

void ZelTabWidget::paintEvent(QPaintEvent *event)
{
    QTabWidget::paintEvent(event);
    QPainter painter(this);
    const QTabBar *tabs = tabBar();
    // The bar stands at the top-left corner; the column under it is shaded.
    painter.fillRect(QRect(QPoint(0, tabs->height()), QPoint(tabs->width() - 1, height() - 1)),
                     QColor(0, 0, 0, 127));
}

void ZelTabWidget::showNeighbour(int step)
{
    const int pages = count();
    int index = currentIndex();
    for (int tried = 1; tried < pages; ++tried) {
        index = (index + step + pages) % pages;
        if (isTabEnabled(index)) {
            setCurrentIndex(index);
            return;
        }
    }
}
