#include "zeltabwidget.h"

#include "wheelguard.h"
#include "zeltabbar.h"

#include <QEvent>
#include <QKeySequence>
#include <QLayout>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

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
    connect(this, &QTabWidget::currentChanged, this, &ZelTabWidget::showPage);

    // Qt's own stack of pages (the tab widget's one QStackedWidget child),
    // moved into a scroll area in the pane. No frame, no focus, no
    // background: at the designed size it is not seen.
    m_pages = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    m_pageArea = new QScrollArea(this);
    m_pageArea->setFrameShape(QFrame::NoFrame);
    m_pageArea->setFocusPolicy(Qt::NoFocus);
    m_pageArea->setWidgetResizable(true);
    m_pageArea->viewport()->setAutoFillBackground(false);
    m_pageArea->setWidget(m_pages);
    m_pages->setAutoFillBackground(false);
    m_pages->installEventFilter(this);
    // Turned over a combo box of a page, the wheel scrolls the page.
    new WheelGuard(m_pageArea);
}

void ZelTabWidget::showPage()
{
    fitPagesToShown();
    keepFocusOnShownPage();
    // Qt moved the focus into the page before the page area had the page's size.
    QWidget *focus = window()->focusWidget();
    if (focus && currentWidget() && currentWidget()->isAncestorOf(focus))
        m_pageArea->ensureWidgetVisible(focus);
}

QSize ZelTabWidget::minimumSizeHint() const
{
    const QSize column = tabBar()->minimumSizeHint();
    return QSize(column.width() + m_pageArea->minimumSizeHint().width(), column.height());
}

bool ZelTabWidget::event(QEvent *event)
{
    const bool handled = QTabWidget::event(event);
    if (event->type() == QEvent::LayoutRequest)
        placePages();
    return handled;
}

void ZelTabWidget::resizeEvent(QResizeEvent *event)
{
    QTabWidget::resizeEvent(event);
    placePages();
}

void ZelTabWidget::showEvent(QShowEvent *event)
{
    QTabWidget::showEvent(event);
    placePages();
}

void ZelTabWidget::changeEvent(QEvent *event)
{
    QTabWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        placePages();
}

void ZelTabWidget::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    placePages();
}

void ZelTabWidget::tabRemoved(int index)
{
    QTabWidget::tabRemoved(index);
    placePages();
}

bool ZelTabWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pages && event->type() == QEvent::LayoutRequest)
        fitPagesToShown();
    return QTabWidget::eventFilter(watched, event);
}

void ZelTabWidget::placePages()
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    m_pageArea->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this));
    // Lays the pages out in the area again, at the place its scroll bars say.
    m_pageArea->setWidgetResizable(true);
}

void ZelTabWidget::fitPagesToShown()
{
    QWidget *page = currentWidget();
    if (!page)
        return;
    // Its controls at their preferred sizes, as the designed window shows
    // them, and never less, also where the view is smaller.
    const QSize preferred = page->sizeHint().expandedTo(page->minimumSizeHint());
    page->setMinimumSize(preferred);
    // The empty frame right of and below its controls, its own margins and
    // its layout's, goes out of view before a scroll bar comes for it.
    QMargins frame = page->contentsMargins();
    if (const QLayout *layout = page->layout())
        frame += layout->contentsMargins();
    const QSize needed = preferred - QSize(frame.right(), frame.bottom());
    if (m_pages->minimumSize() == needed)
        return;
    m_pages->setMinimumSize(needed);
    m_pageArea->setWidgetResizable(true);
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
