/*
 * Makes a combo box wide enough for its longest item. When the box sizes to its contents, both
 * size hints grow until the widest text clears the arrow by arrowGap pixels. Before the pop-up
 * opens, its window is fixed at popupWidth. Both widths come from measuring every item's text in
 * the box's font and adding the icon width plus four pixels for items that have an icon.
 */
#include "comboboxex.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>

ComboBoxEx::ComboBoxEx()
    : QComboBox(nullptr)
{
}

namespace {
// Between the end of the shown text and the arrow.
constexpr int arrowGap = 3;
}

QSize ComboBoxEx::sizeHint() const
{
    return withTextRoom(QComboBox::sizeHint());
}

QSize ComboBoxEx::minimumSizeHint() const
{
    return withTextRoom(QComboBox::minimumSizeHint());
}

QSize ComboBoxEx::withTextRoom(QSize hint) const
{
    // With any other size policy, or with no items, Qt's hint is returned unchanged.
    if (sizeAdjustPolicy() != QComboBox::AdjustToContents || count() == 0)
        return hint;
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        int width = metrics.horizontalAdvance(itemText(i));
        if (!itemIcon(i).isNull())
            width += iconSize().width() + 4;
        widest = qMax(widest, width);
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style is asked for the edit field of a box exactly the hinted size, so field.width() is
    // the room that hint leaves for text.
    option.rect = QRect(QPoint(0, 0), hint);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The text starts a pixel inside the field, which ends at the arrow.
    const int missing = widest + 1 + arrowGap - field.width();
    // Example: with widest 120 and a field of 118, missing is 120 + 1 + 3 - 118 = 6, so the hint
    // grows by 6. With a field of 130, missing is -6 and the hint stays as it is.
    if (missing > 0)
        hint.rwidth() += missing;
    return hint;
}

int ComboBoxEx::popupWidth() const
{
    const int iconExtra = iconSize().width() + 4;
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        int width = metrics.horizontalAdvance(itemText(i));
        if (!itemIcon(i).isNull())
            width += iconExtra;
        widest = qMax(widest, width);
    }

    QStyleOptionComboBox comboOption;
    initStyleOption(&comboOption);
    // sizeFromContents adds the style's frame, padding and arrow room around the widest item's
    // width.
    int width = style()->sizeFromContents(QStyle::CT_ComboBox, &comboOption,
                                          QSize(widest, 0), this).width();

    QAbstractItemView *list = view();
    // With more than ten items, room for a vertical scroll bar is added. The option copies the
    // bar's current state so the style measures the bar as it is drawn.
    if (list && count() > 10) {
        const QScrollBar *bar = list->verticalScrollBar();
        QStyleOptionSlider barOption;
        barOption.initFrom(bar);
        barOption.orientation = Qt::Vertical;
        barOption.minimum = bar->minimum();
        barOption.maximum = bar->maximum();
        barOption.sliderPosition = bar->sliderPosition();
        barOption.sliderValue = bar->value();
        barOption.singleStep = bar->singleStep();
        barOption.pageStep = bar->pageStep();
        barOption.upsideDown = bar->invertedAppearance();
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, &barOption, bar);
    }
    // The list is never made narrower than the box itself.
    return qMax(width, this->width());
}

void ComboBoxEx::showPopup()
{
    const int width = popupWidth();
    if (QAbstractItemView *list = view())
        list->window()->setFixedWidth(width);
    QComboBox::showPopup();
}
