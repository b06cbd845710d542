#include "focusorder.h"

#include <QAbstractScrollArea>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace {

void addLayout(const QLayout *layout, QList<QWidget *> *order);

void addWidget(QWidget *widget, QList<QWidget *> *order)
{
    // Also what takes the focus by a click only, a group's buttons becoming
    // its Tab stop in turn, and captions, a stop while their mark has a
    // message (ErrorMark::setMessage).
    if ((widget->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel *>(widget)) && !widget->focusProxy())
        order->append(widget);
    if (auto *scrollArea = qobject_cast<QScrollArea *>(widget)) {
        if (scrollArea->widget())
            addWidget(scrollArea->widget(), order);
    } else if (!qobject_cast<QAbstractScrollArea *>(widget) && widget->layout()) {
        addLayout(widget->layout(), order);
    }
}

void addLayout(const QLayout *layout, QList<QWidget *> *order)
{
    QList<int> items;
    for (int i = 0; i < layout->count(); ++i)
        items.append(i);
    if (auto *grid = qobject_cast<const QGridLayout *>(layout)) {
        const auto cell = [grid](int index) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            return qMakePair(row, column);
        };
        std::stable_sort(items.begin(), items.end(), [&cell](int a, int b) { return cell(a) < cell(b); });
    }
    for (int i : qAsConst(items)) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *widget = item->widget())
            addWidget(widget, order);
        else if (const QLayout *inner = item->layout())
            addLayout(inner, order);
    }
}

} // namespace

QList<QWidget *> FocusOrder::of(const QLayout *layout)
{
    QList<QWidget *> order;
    if (layout)
        addLayout(layout, &order);
    return order;
}

void FocusOrder::chain(const QList<QWidget *> &widgets)
{
    // Qt places only widgets that take the focus; a caption without a
    // message takes none, but gets its place all the same.
    QList<QWidget *> lent;
    for (QWidget *widget : widgets) {
        if (widget->focusPolicy() == Qt::NoFocus) {
            widget->setFocusPolicy(Qt::TabFocus);
            lent << widget;
        }
    }
    for (int i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets.at(i - 1), widgets.at(i));
    for (QWidget *widget : qAsConst(lent))
        widget->setFocusPolicy(Qt::NoFocus);
}
