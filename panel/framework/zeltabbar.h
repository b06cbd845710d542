#pragma once

#include <QTabBar>

// Tab bar of the main dialog: the style draws each tab's frame, the bar then
// paints icon and text side by side itself, as the tabs stand in a column.
class ZelTabBar : public QTabBar
{
public:
    explicit ZelTabBar(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Up and Down go through the tabs of a column as Left and Right do; Qt's
    // bar leaves them to its parents, which would scroll the window.
    void keyPressEvent(QKeyEvent *event) override;
};
