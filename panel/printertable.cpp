#include "printertable.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>

PrinterTable::PrinterTable(int rows, int columns, QWidget *parent)
    : QTableWidget(rows, columns, parent)
{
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
    QTableWidget::keyPressEvent(event);
    emit inputHandled();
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
