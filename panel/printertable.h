#pragma once

#include <QTableWidget>

// The printer page's queue table. Taking the keyboard focus selects no
// printer: a plain item view makes its first row current on focus, and a
// current row is a printer choice here. So that a focus without a current
// row still shows, the focused table draws a frame inside its edge.
class PrinterTable : public QTableWidget
{
    Q_OBJECT

public:
    PrinterTable(int rows, int columns, QWidget *parent = nullptr);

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
    QString placeholder;
};
