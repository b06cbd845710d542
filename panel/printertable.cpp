#include "printertable.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>

namespace {

bool movesTheHighlight(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

PrinterTable::PrinterTable(int rows, int columns, QWidget *parent)
    : QTableWidget(rows, columns, parent)
{
    restTimer.setSingleShot(true);
    restTimer.setInterval(restPickMs);
    connect(&restTimer, &QTimer::timeout, this, &PrinterTable::pickRestedRow);
}

void PrinterTable::dropPendingPick()
{
    restTimer.stop();
}

void PrinterTable::pickRestedRow()
{
    const int row = currentRow();
    if (row != rowBeforeKeys)
        emit currentCellChanged(row, qMax(0, currentColumn()), rowBeforeKeys, 0);
    emit inputHandled();
}

void PrinterTable::setPlaceholderText(const QString &text)
{
    placeholder = text;
    setAccessibleDescription(text);
    viewport()->update();
}

void PrinterTable::focusInEvent(QFocusEvent *event)
{
    if (currentIndex().isValid()) {
        QTableWidget::focusInEvent(event);
        return;
    }
    const bool wasBlocked = blockSignals(true);
    QTableWidget::focusInEvent(event);
    if (currentIndex().isValid())
        selectionModel()->clearCurrentIndex();
    blockSignals(wasBlocked);
}

void PrinterTable::mousePressEvent(QMouseEvent *event)
{
    // A click picks at once: the row the keys reached is not picked, and the
    // highlight is back on the picked queue before the click moves it.
    if (keyPickPending()) {
        dropPendingPick();
        emit inputHandled();
    }
    QTableWidget::mousePressEvent(event);
    emit inputHandled();
}

void PrinterTable::mouseMoveEvent(QMouseEvent *event)
{
    QTableWidget::mouseMoveEvent(event);
    // Only a drag selects; a hover changes nothing.
    if (event->buttons() != Qt::NoButton)
        emit inputHandled();
}

void PrinterTable::mouseReleaseEvent(QMouseEvent *event)
{
    QTableWidget::mouseReleaseEvent(event);
    emit inputHandled();
}

void PrinterTable::keyPressEvent(QKeyEvent *event)
{
    if (!movesTheHighlight(event)) {
        QTableWidget::keyPressEvent(event);
        emit inputHandled();
        return;
    }
    if (!keyPickPending())
        rowBeforeKeys = currentRow();
    // The highlight moves; the page hears of it once the user rests.
    const bool wasBlocked = blockSignals(true);
    QTableWidget::keyPressEvent(event);
    blockSignals(wasBlocked);
    if (currentRow() != rowBeforeKeys)
        restTimer.start();
    else
        restTimer.stop();
}

void PrinterTable::paintEvent(QPaintEvent *event)
{
    QTableWidget::paintEvent(event);
    QPainter painter(viewport());
    if (rowCount() == 0 && !placeholder.isEmpty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(QRectF(viewport()->rect()).adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         placeholder);
    }
    if (!hasFocus())
        return;
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
}

void PrinterTable::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    if (hasFocus())
        viewport()->update();
}
