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
    // After a page change the focus is on the tab bar or on a control of the
    // page shown: the one focused there last, else its first. Qt leaves it
    // on a button below the pages when that control is greyed meanwhile.
    void keepFocusOnShownPage();
};
