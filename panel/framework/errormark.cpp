#include "errormark.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {
const QString mark = QStringLiteral(" <img src=':/icons/error'> ");
// The tip's colours, and the caption's ground while it has the focus, in the
// tip's hue: a label draws no focus mark of its own.
const QString messageStyle = QStringLiteral(
    "QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }"
    "QLabel:focus { background-color: rgba(42, 130, 218, 64); }");

// Shows the message under a caption while the caption has the focus, in
// its tool tip's colours. Not as a tool tip: Qt hides those at the next key
// released, the Tab's that brought the focus there. It is wrapped within
// the caption's window and follows the caption when the page scrolls or the
// window moves; while the caption is scrolled out of view it hides.
class MessageOnFocus : public QObject
{
public:
    explicit MessageOnFocus(QLabel *caption)
        : QObject(caption),
          caption(caption),
          popup(new QLabel(caption, Qt::ToolTip))
    {
        setObjectName(name);
        popup->setTextFormat(Qt::PlainText);
        popup->setStyleSheet(QStringLiteral(
            "QLabel { color: #ffffff; background-color: #2a82da; border: 1px solid white; padding: 2px; }"));
        caption->installEventFilter(this);
    }

    static MessageOnFocus *of(QLabel *caption)
    {
        return static_cast<MessageOnFocus *>(caption->findChild<QObject *>(name, Qt::FindDirectChildrenOnly));
    }

    // Once the focus change is done: the page scrolls the caption into view
    // after the caption has heard of the focus.
    void show()
    {
        QTimer::singleShot(0, popup, [this]() {
            if (!caption->hasFocus() || caption->toolTip().isEmpty())
                return;
            popup->setText(caption->toolTip());
            watchAncestors();
            place();
        });
    }

    void hide()
    {
        popup->hide();
        for (const QPointer<QWidget> &up : qAsConst(watched)) {
            if (up)
                up->removeEventFilter(this);
        }
        watched.clear();
    }

protected:
    bool eventFilter(QObject *watchedObject, QEvent *event) override
    {
        if (watchedObject == caption) {
            if (event->type() == QEvent::FocusIn)
                show();
            else if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)
                hide();
        } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            // The page scrolled, or the window moved or changed its size.
            if (caption->hasFocus() && !caption->toolTip().isEmpty())
                place();
        }
        return false;
    }

private:
    // Every widget whose move carries the caption along.
    void watchAncestors()
    {
        for (QWidget *up = caption->parentWidget(); up; up = up->isWindow() ? nullptr : up->parentWidget()) {
            if (!watched.contains(up)) {
                up->installEventFilter(this);
                watched.append(up);
            }
        }
    }

    // Under the caption, no wider than its window and within it.
    void place()
    {
        if (caption->visibleRegion().isEmpty()) {
            popup->hide();
            return;
        }
        const QWidget *window = caption->window();
        const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
        popup->setWordWrap(false);
        popup->setMinimumWidth(0);
        popup->setMaximumWidth(QWIDGETSIZE_MAX);
        const int width = qMin(popup->sizeHint().width(), inside.width());
        popup->setWordWrap(true);
        popup->setFixedWidth(width);
        const QPoint below = caption->mapToGlobal(QPoint(0, caption->height()));
        const int left = qMax(inside.left(), qMin(below.x(), inside.right() + 1 - width));
        popup->setGeometry(left, below.y(), width, popup->heightForWidth(width));
        popup->show();
    }

    static inline const QString name = QStringLiteral("errorMarkMessage");
    QLabel *caption;
    QLabel *popup;
    QList<QPointer<QWidget>> watched;
};
}

QString ErrorMark::fragment()
{
    return mark;
}

QString ErrorMark::removedFrom(const QString &text)
{
    QString plain = text;
    plain.remove(mark);
    return plain;
}

void ErrorMark::append(QLabel *label)
{
    if (!label)
        return;
    const QString plain = removedFrom(label->text());
    label->setTextFormat(Qt::RichText);
    label->setText(plain + mark);
}

void ErrorMark::remove(QLabel *label)
{
    if (label)
        label->setText(removedFrom(label->text()));
}

void ErrorMark::setMessage(QLabel *label, const QString &message)
{
    if (!label)
        return;
    label->setToolTip(message);
    label->setAccessibleDescription(message);
    MessageOnFocus *shower = MessageOnFocus::of(label);
    if (message.isEmpty()) {
        label->setFocusPolicy(Qt::NoFocus);
        if (shower)
            shower->hide();
        return;
    }
    label->setStyleSheet(messageStyle);
    label->setFocusPolicy(Qt::TabFocus);
    if (!shower)
        shower = new MessageOnFocus(label);
    if (label->hasFocus())
        shower->show();
}
