#pragma once

#include <QTabWidget>

class QScrollArea;
class QStackedWidget;

// Tab widget of the main dialog: installs a ZelTabBar and darkens the strip
// below the last tab. Ctrl+Tab and Ctrl+Shift+Tab show the next and the
// previous enabled page from wherever the focus is in its window, also where
// the focused widget would take the key itself (a combo box does).
//
// The pages scroll in a scroll area of its own that fills the pane, where the
// tab widget is smaller than the shown page needs; the tab column stays in
// place beside it.
class ZelTabWidget : public QTabWidget
{
public:
    explicit ZelTabWidget(QWidget *parent = nullptr);

    QTabBar *bar() const { return tabBar(); }
    QScrollArea *pageArea() const { return m_pageArea; }

    // The tab column and a little of the pane: the pages scroll in the rest.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Qt lays the tab widget out again on these; the pages' area follows.
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    // A change of the shown page's layout changes what it needs.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One enabled page further on (step 1) or back (step -1), round the end.
    void showNeighbour(int step);
    // After a page change: the page area fits the page, the focus is on it,
    // and the focused control is in view.
    void showPage();
    // After a page change the focus is on the tab bar or on a control of the
    // page shown: the one focused there last, else its first. Qt leaves it
    // on a button below the pages when that control is greyed meanwhile.
    void keepFocusOnShownPage();
    // The page area where Qt would put the pages, and the pages in it where
    // its scroll bars say: Qt puts them back in the pane at every layout.
    void placePages();
    // The pages are as large as the page shown needs, its controls at their
    // preferred sizes, not as large as the largest: no page scrolls over
    // empty room another page needs, its own stretch or its margins.
    void fitPagesToShown();

    QStackedWidget *m_pages = nullptr;
    QScrollArea *m_pageArea = nullptr;
};
