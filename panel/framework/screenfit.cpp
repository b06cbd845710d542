#include "screenfit.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace {
int scrollBarExtent(const QWidget *widget)
{
    return widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget);
}

// A dialog's body: as large as its content wants within the room it is
// given, so a dialog sized by its layout never outgrows the screen;
// QScrollArea's own hint stops at 36 by 24 lines of text whatever the room.
class DialogBody : public QScrollArea
{
public:
    explicit DialogBody(QWidget *parent)
        : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("dialogBody"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        viewport()->setAutoFillBackground(false);
        // Qt scrolls only a line edit's text cursor into view, so a focused
        // control may stay cut at the edge: each is shown whole.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && widget() && widget()->isAncestorOf(now))
                showWhole(now);
        });
    }

    void setRoom(const QSize &room)
    {
        if (room == bodyRoom)
            return;
        bodyRoom = room;
        updateGeometry();
    }

    QSize contentMinimum() const
    {
        const QWidget *content = widget();
        return content ? content->minimumSizeHint().expandedTo(content->minimumSize()) : QSize();
    }

    QSize sizeHint() const override
    {
        const QWidget *content = widget();
        if (!content)
            return QScrollArea::sizeHint();
        const QSize wanted = content->sizeHint().expandedTo(contentMinimum());
        return bodyRoom.isValid() ? ScreenFit::fitted(wanted, bodyRoom, scrollBarExtent(this)) : wanted;
    }

private:
    void showWhole(QWidget *control)
    {
        const QRect place(control->mapTo(widget(), QPoint(0, 0)), control->size());
        ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1, place.height() / 2 + 1);
    }

    QSize bodyRoom;
};

// Fits and places the dialog at a show (a filter sees the show before
// QDialog would centre it), and again once a window manager's frame is known.
class DialogFit : public QObject
{
public:
    DialogFit(QDialog *dialog, DialogBody *body, QWidget *buttons)
        : QObject(dialog)
        , dialog(dialog)
        , body(body)
        , buttons(buttons)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            fit();
            ScreenFit::place(dialog);
        } else if (event->type() == QEvent::Move && dialog->isVisible() && dialog->windowHandle()
                   && dialog->windowHandle()->frameMargins() != fittedFrame) {
            fit();
            ScreenFit::place(dialog);
        }
        return false;
    }

private:
    void fit()
    {
        const QSize room = ScreenFit::room(dialog, &fittedFrame);
        if (room.isEmpty())
            return;
        QLayout *layout = dialog->layout();
        const QMargins margins = layout->contentsMargins();
        const QSize around(margins.left() + margins.right(),
                           margins.top() + margins.bottom() + layout->spacing() + buttons->sizeHint().height());
        body->setRoom(room - around);
        if (layout->sizeConstraint() == QLayout::SetFixedSize) {
            // The layout fixes the dialog at its content's size, the body's
            // bounded by the room.
            layout->activate();
            return;
        }
        // A size the dialog set itself stays its own until it sets another.
        if (dialog->minimumSize() != appliedMinimum || dialog->maximumSize() != appliedMaximum) {
            ownMinimum = dialog->minimumSize();
            ownMaximum = dialog->maximumSize();
        }
        QSize least = ownMinimum.boundedTo(room);
        QSize most = ownMaximum;
        if (ownMinimum == ownMaximum) {
            // Wider by the scroll bar where the cut body must scroll down.
            const int bodyHeight = least.height() - around.height();
            if (least.height() < ownMinimum.height() && body->contentMinimum().height() > bodyHeight)
                least.setWidth(qMin(least.width() + scrollBarExtent(body), qMax(room.width(), least.width())));
            most = least;
        }
        dialog->setMinimumSize(least);
        dialog->setMaximumSize(most);
        appliedMinimum = dialog->minimumSize();
        appliedMaximum = dialog->maximumSize();
        if (dialog->width() > room.width() || dialog->height() > room.height())
            dialog->resize(dialog->size().boundedTo(room).expandedTo(least));
    }

    QDialog *dialog;
    DialogBody *body;
    QWidget *buttons;
    QMargins fittedFrame;
    QSize ownMinimum;
    QSize ownMaximum;
    QSize appliedMinimum{-1, -1};
    QSize appliedMaximum{-1, -1};
};
}

QScreen *ScreenFit::screenOf(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (window->isVisible() && handle)
        return handle->screen();
    // Qt centres a dialog over its parent's window.
    if (QWidget *parent = window->parentWidget()) {
        QWidget *over = parent->window();
        if (over->windowHandle())
            return screenOf(over);
    }
    QScreen *screen = handle ? handle->screen() : QGuiApplication::primaryScreen();
    if (screen && screen->virtualSiblings().size() > 1) {
        if (QScreen *pointed = QGuiApplication::screenAt(QCursor::pos()))
            screen = pointed;
    }
    return screen;
}

QSize ScreenFit::room(QWidget *window, QMargins *frame)
{
    QScreen *screen = screenOf(window);
    const QMargins margins = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    if (frame)
        *frame = margins;
    if (!screen)
        return QSize();
    return screen->availableGeometry().size()
        - QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize ScreenFit::fitted(const QSize &wanted, const QSize &room, int scrollBarExtent)
{
    QSize size = wanted;
    if (size.height() > room.height())
        size.rwidth() += scrollBarExtent;
    if (size.width() > room.width())
        size.rheight() += scrollBarExtent;
    return size.boundedTo(room);
}

void ScreenFit::place(QWidget *window)
{
    QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QPoint centre = parent && parent->isVisible() ? parent->geometry().center() : area.center();
    const QRect outer = window->frameGeometry();
    const QPoint corner = centre - window->rect().center() - (window->geometry().topLeft() - outer.topLeft());
    window->move(qBound(area.left(), corner.x(), area.right() + 1 - outer.width()),
                 qBound(area.top(), corner.y(), area.bottom() + 1 - outer.height()));
}

QScrollArea *ScreenFit::layOut(QDialog *dialog, QLayout *body, QWidget *buttons)
{
    // The content is made inside the dialog before it takes the body's
    // widgets: those keep their places in the dialog's focus chain.
    auto *area = new DialogBody(dialog);
    auto *content = new QWidget;
    area->setWidget(content);
    content->setAutoFillBackground(false);
    body->setContentsMargins(0, 0, 0, 0);
    content->setLayout(body);

    auto *outer = new QVBoxLayout(dialog);
    outer->addWidget(area);
    outer->addWidget(buttons);
    if (body->sizeConstraint() == QLayout::SetFixedSize) {
        // The dialog follows its content, as it did with the body for layout.
        body->setSizeConstraint(QLayout::SetDefaultConstraint);
        outer->setSizeConstraint(QLayout::SetFixedSize);
    }
    new DialogFit(dialog, area, buttons);
    return area;
}
