#pragma once

#include <QTableWidget>
#include <QTimer>

// The printer page's queue table. Taking the keyboard focus selects no
// printer: a plain item view makes its first row current on focus, and a
// current row is a printer choice here. So that a focus without a current
// row still shows, the focused table draws a frame inside its edge.
//
// A pick loads the queue and, the first time, gives it settings. A key that
// moves the highlight (an arrow, Page Up or Down, Ctrl+Home, Ctrl+End, a
// queue's name typed) moves it at once, but the row is picked where the user
// rests, restPickMs after the last such key (after a letter, not before the
// keyboard search would begin a new name, and counted again from every
// letter of the name, whether it moved the highlight or not), so the queues
// passed over are left alone; a bare modifier changes nothing. Leaving the
// table (Tab, a shortcut such as Ctrl+Tab, a click elsewhere) picks the
// waiting row at once, so what follows is done for the queue the table
// shows. A click on a row picks at once.
class PrinterTable : public QTableWidget
{
    Q_OBJECT

public:
    PrinterTable(int rows, int columns, QWidget *parent = nullptr);
    ~PrinterTable() override;

    static constexpr int restPickMs = 300;
    // A row reached by keys waits for the user to rest on it.
    bool pickPending() const { return restTimer.isActive(); }
    // The highlight on the picked row (-1: none, no current row either), or,
    // while a pick waits, on the waiting row (-1: its queue is gone, and the
    // pick with it). For rows rebuilt or a selection cleared; no pick runs.
    void showPicked(int picked, int waiting);
    // Queues are found by their names, whichever cell of the row is current.
    void keyboardSearch(const QString &search) override;

    // Drawn in the middle of the table while it has no rows; none when empty.
    void setPlaceholderText(const QString &text);
    QString placeholderText() const { return placeholder; }

signals:
    // The view has handled a mouse press, drag or release. A printer change
    // inside it may rebuild the rows, and the view then selects by the old
    // position: the page puts the selection back on its queue.
    void inputHandled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // A scroll moves the drawn pixels, the frame among them: drawn again.
    void scrollContentsBy(int dx, int dy) override;

private:
    // The row reached by keys becomes the picked one, as a click makes it.
    void pickRestedRow();
    // While a pick waits, a click or a shortcut elsewhere in the program is
    // seen first: it takes the pick.
    void waitForRest(bool waiting);
    // The row current and highlighted (-1: none), signals blocked.
    void setCurrentRowQuietly(int row);

    QString placeholder;
    QTimer restTimer;
    // Set when the view's keyboard search took the key being handled.
    bool searchedByKey = false;
    // The row of the picked queue while a pick waits.
    int heldRow = -1;
};
