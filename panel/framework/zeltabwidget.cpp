#include "zeltabwidget.h"

#include "wheelguard.h"
#include "zelbuttongroup.h"
#include "zeltabbar.h"

#include <QEvent>
#include <QKeySequence>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// A stop of Tab that can have the focus now.
bool takesFocus(const QWidget *widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && !widget->focusProxy()
        && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// Focus that lands in a group of icon buttons lands on its Tab stop, its
// checked button, where a Space changes nothing.
QWidget *landing(QWidget *widget)
{
    const auto *group = widget ? qobject_cast<const ZelButtonGroup *>(widget->parentWidget()) : nullptr;
    QWidget *stop = group ? group->tabStop() : nullptr;
    return stop ? stop : widget;
}

// A page's scroll area: no frame, no focus, no background of its own, so at
// the designed size it is not seen. It scrolls a holder of the page as large
// as the page's controls need at their preferred sizes, less the page's empty
// frame right of and below them (its margins and its layout's); the page in
// it keeps its preferred size, and that frame goes out of view first. So a
// scroll bar comes only where a control is out of view, the page scrolls no
// further than its last control, and where the page fits it fills the view.
class PageArea : public QScrollArea
{
public:
    PageArea(QWidget *page, QWidget *parent)
        : QScrollArea(parent)
        , page(page)
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        viewport()->setAutoFillBackground(false);
        setWidgetResizable(true);
        auto *holder = new QWidget;
        auto *layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        layout->addWidget(page);
        // In the tab widget before anything asks the page for its size:
        // that polishes controls, and WheelGuard sees only those inside.
        setWidget(holder);
        holder->setAutoFillBackground(false);
        page->installEventFilter(this);
        fit();
    }

    // The page at its preferred size, and never less, also where the view
    // is smaller.
    void fit()
    {
        const QSize preferred = page->sizeHint().expandedTo(page->minimumSizeHint());
        page->setMinimumSize(preferred);
        QMargins frame = page->contentsMargins();
        if (const QLayout *layout = page->layout())
            frame += layout->contentsMargins();
        widget()->setMinimumSize(preferred - QSize(frame.right(), frame.bottom()));
    }

    QWidget *const page;

protected:
    // A change of the page's layout changes what it needs.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == page && event->type() == QEvent::LayoutRequest)
            fit();
        return QScrollArea::eventFilter(watched, event);
    }
};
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
    // Turned over a combo box of a page, the wheel scrolls the page.
    new WheelGuard(this);
}

int ZelTabWidget::addPage(QWidget *page, const QIcon &icon, const QString &label)
{
    return addTab(new PageArea(page, this), icon, label);
}

QScrollArea *ZelTabWidget::pageArea(int index) const
{
    return qobject_cast<QScrollArea *>(widget(index));
}

QWidget *ZelTabWidget::page(int index) const
{
    const auto *area = dynamic_cast<const PageArea *>(widget(index));
    return area ? area->page : nullptr;
}

int ZelTabWidget::pageIndex(const QWidget *page) const
{
    for (int index = 0; page && index < count(); ++index) {
        if (this->page(index) == page)
            return index;
    }
    return -1;
}

void ZelTabWidget::showPage()
{
    auto *area = dynamic_cast<PageArea *>(currentWidget());
    if (!area)
        return;
    QWidget *page = area->page;
    area->fit();
    keepFocusOnShownPage();
    QWidget *focus = window()->focusWidget();
    if (focus && page->isAncestorOf(focus))
        area->ensureWidgetVisible(focus);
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
    QWidget *page = currentPage();
    QTabBar *bar = tabBar();
    if (!page || !isVisible())
        return;
    QWidget *focus = window()->focusWidget();
    if (focus == bar)
        return;
    QWidget *target = nullptr;
    if (focus && page->isAncestorOf(focus) && focus->isVisible() && focus->isEnabled()) {
        target = landing(focus);
    } else {
        target = landing(page->focusWidget());
        if (!takesFocus(target) || !page->isAncestorOf(target)) {
            target = bar;
            for (QWidget *widget = bar->nextInFocusChain(); widget && widget != bar;
                 widget = widget->nextInFocusChain()) {
                if (page->isAncestorOf(widget) && takesFocus(widget)) {
                    target = widget;
                    break;
                }
            }
        }
    }
    if (target != focus)
        target->setFocus(Qt::OtherFocusReason);
}
