#include "printertable.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>

PrinterTable::PrinterTable(int rows, int columns, QWidget *parent)
    : QTableWidget(rows, columns, parent)
{
    restTimer.setSingleShot(true);
    restTimer.setInterval(restPickMs);
    connect(&restTimer, &QTimer::timeout, this, &PrinterTable::pickRestedRow);
}

PrinterTable::~PrinterTable()
{
    waitForRest(false);
}

void PrinterTable::waitForRest(bool waiting)
{
    if (waiting) {
        // Installed once however often it is asked.
        qApp->installEventFilter(this);
        restTimer.start();
    } else {
        restTimer.stop();
        qApp->removeEventFilter(this);
    }
}

void PrinterTable::pickRestedRow()
{
    waitForRest(false);
    const int row = currentRow();
    if (row != heldRow)
        emit currentCellChanged(row, qMax(0, currentColumn()), heldRow, 0);
}

void PrinterTable::setCurrentRowQuietly(int row)
{
    const bool wasBlocked = blockSignals(true);
    if (row >= 0) {
        selectRow(row);
    } else {
        clearSelection();
        selectionModel()->clearCurrentIndex();
    }
    blockSignals(wasBlocked);
}

void PrinterTable::showPicked(int picked, int waiting)
{
    setCurrentRowQuietly(picked);
    // A rebuild may have moved it out of the shown part.
    if (picked >= 0)
        scrollToItem(item(picked, 0));
    heldRow = picked;
    if (waiting >= 0 && waiting != picked)
        setCurrentRowQuietly(waiting);
    else
        waitForRest(false);
}

void PrinterTable::keyboardSearch(const QString &search)
{
    // Home, End, Left and Right move the current cell along its row unseen
    // (the whole row is highlighted): the view would search that column.
    if (currentColumn() > 0)
        selectionModel()->setCurrentIndex(model()->index(currentRow(), 0), QItemSelectionModel::NoUpdate);
    searchedByKey = true;
    QTableWidget::keyboardSearch(search);
}

void PrinterTable::setPlaceholderText(const QString &text)
{
    placeholder = text;
    setAccessibleDescription(text);
    viewport()->update();
}

bool PrinterTable::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (pickPending() && (press || type == QEvent::Shortcut)) {
        QWidget *target = qobject_cast<QWidget *>(watched);
        // A press comes to its window first, before the focus moves.
        if (press && watched->isWindowType())
            target = QApplication::widgetAt(static_cast<QMouseEvent *>(event)->globalPos());
        const bool onTheTable = press && target && (target == this || isAncestorOf(target));
        if (!onTheTable)
            pickRestedRow();
    }
    return QTableWidget::eventFilter(watched, event);
}

bool PrinterTable::focusNextPrevChild(bool next)
{
    // Before the focus moves: the picked queue's controls follow the table.
    if (pickPending())
        pickRestedRow();
    return QTableWidget::focusNextPrevChild(next);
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

void PrinterTable::focusOutEvent(QFocusEvent *event)
{
    QTableWidget::focusOutEvent(event);
    // Also when its page is hidden by a page change. A box or another
    // window over the table is no leaving, nor is a window that closes.
    const Qt::FocusReason reason = event->reason();
    if (pickPending() && window()->isVisible() && reason != Qt::ActiveWindowFocusReason
        && reason != Qt::PopupFocusReason)
        pickRestedRow();
}

void PrinterTable::mousePressEvent(QMouseEvent *event)
{
    // A click on a row picks that row, not the one the keys reached: the held
    // queue's row is current again first, so a click on either row is a
    // change or not as it would be without the keys, and without a scroll
    // that would move the rows under the pointer.
    if (pickPending() && indexAt(event->pos()).isValid()) {
        waitForRest(false);
        const bool scrolls = hasAutoScroll();
        setAutoScroll(false);
        setCurrentRowQuietly(heldRow);
        setAutoScroll(scrolls);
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
    const int before = currentRow();
    if (!pickPending())
        heldRow = before;
    // The highlight moves at once; the page hears of it once the user rests.
    searchedByKey = false;
    const bool wasBlocked = blockSignals(true);
    QTableWidget::keyPressEvent(event);
    blockSignals(wasBlocked);
    // A letter of the keyboard search that leaves the highlight where it is
    // still belongs to the name being typed: the rest starts again after it.
    if (currentRow() == before && !(searchedByKey && pickPending()))
        return;
    // The search's letters make one name while each comes within its interval.
    restTimer.setInterval(searchedByKey ? qMax(restPickMs, QApplication::keyboardInputInterval()) : restPickMs);
    waitForRest(currentRow() != heldRow);
}

void PrinterTable::paintEvent(QPaintEvent *event)
{
    QTableWidget::paintEvent(event);
    QPainter painter(viewport());
    if (!placeholder.isEmpty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        if (rowCount() == 0) {
            painter.drawText(QRectF(viewport()->rect()).adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                             placeholder);
        } else {
            // Beside rows it stands below the last one, where it fits.
            const int last = rowCount() - 1;
            const int top = rowViewportPosition(last) + rowHeight(last) + 6;
            const QRectF below = QRectF(viewport()->rect()).adjusted(8, top, -8, -4);
            if (below.height() >= fontMetrics().height())
                painter.drawText(below, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, placeholder);
        }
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
