#pragma once

#include <QTableWidget>
#include <QTimer>

// The printer page's queue table. Taking the keyboard focus selects no
// printer: a plain item view makes its first row current on focus, and a
// current row is a printer choice here. So that a focus without a current
// row still shows, the focused table draws a frame inside its edge.
//
// A pick loads the queue and, the first time, gives it settings: the arrow
// keys move the highlight at once but pick the row where the user rests,
// restPickMs after the last key, so the queues passed over are left alone.
// A click picks at once.
class PrinterTable : public QTableWidget
{
    Q_OBJECT

public:
    PrinterTable(int rows, int columns, QWidget *parent = nullptr);

    static constexpr int restPickMs = 300;
    // A row reached by keys waits for the user to rest on it.
    bool keyPickPending() const { return restTimer.isActive(); }
    // That row is not picked after all (the rows were rebuilt, or the
    // highlight went back to the picked queue).
    void dropPendingPick();

    // Drawn in the middle of the table while it has no rows; none when empty.
    void setPlaceholderText(const QString &text);
    QString placeholderText() const { return placeholder; }

signals:
    // The view has handled a mouse press, drag, release or key. A printer
    // change inside it may rebuild the rows, and the view then selects by
    // the old position: the page puts the selection back on its queue.
    void inputHandled();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // A scroll moves the drawn pixels, the frame among them: drawn again.
    void scrollContentsBy(int dx, int dy) override;

private:
    // The row reached by keys becomes the current one, as a click makes it.
    void pickRestedRow();

    QString placeholder;
    QTimer restTimer;
    // The current row when the keys began to move the highlight.
    int rowBeforeKeys = -1;
};
