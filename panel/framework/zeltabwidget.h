#pragma once

#include <QTabWidget>

// Tab widget of the main dialog: installs a ZelTabBar and darkens the strip
// below the last tab. Ctrl+Tab and Ctrl+Shift+Tab show the next and the
// previous enabled page from wherever the focus is in its window, also where
// the focused widget would take the key itself (a combo box does).
class ZelTabWidget : public QTabWidget
{
public:
    explicit ZelTabWidget(QWidget *parent = nullptr);

    QTabBar *bar() const { return tabBar(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // One enabled page further on (step 1) or back (step -1), round the end.
    void showNeighbour(int step);
};
