#include "zeltabwidget.h"

#include "zeltabbar.h"

#include <QKeySequence>
#include <QPainter>
#include <QShortcut>

namespace {
// A stop of Tab that can have the focus now.
bool takesFocus(const QWidget *widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && !widget->focusProxy()
        && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}
}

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
    connect(this, &QTabWidget::currentChanged, this, &ZelTabWidget::keepFocusOnShownPage);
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

void ZelTabWidget::keepFocusOnShownPage()
{
    QWidget *page = currentWidget();
    QTabBar *bar = tabBar();
    if (!page || !isVisible())
        return;
    QWidget *focus = window()->focusWidget();
    if (focus == bar || (focus && page->isAncestorOf(focus) && focus->isVisible() && focus->isEnabled()))
        return;
    QWidget *target = page->focusWidget();
    if (!takesFocus(target) || !page->isAncestorOf(target)) {
        target = bar;
        for (QWidget *widget = bar->nextInFocusChain(); widget && widget != bar; widget = widget->nextInFocusChain()) {
            if (page->isAncestorOf(widget) && takesFocus(widget)) {
                target = widget;
                break;
            }
        }
    }
    target->setFocus(Qt::OtherFocusReason);
}
