#pragma once

#include <QTabWidget>

class QScrollArea;

// Tab widget of the main dialog: installs a ZelTabBar and darkens the strip
// below the last tab. Ctrl+Tab and Ctrl+Shift+Tab show the next and the
// previous enabled page from wherever the focus is in its window, also where
// the focused widget would take the key itself (a combo box does).
//
// Each page scrolls in a scroll area of its own, the tab's widget, where the
// tab widget is smaller than the page needs; the tab column stays in place
// beside it. So a page is found by pageIndex and page, never by
// QTabWidget::indexOf or widget, which see the areas.
class ZelTabWidget : public QTabWidget
{
public:
    explicit ZelTabWidget(QWidget *parent = nullptr);

    QTabBar *bar() const { return tabBar(); }

    // Adds a tab for the page, which goes into a scroll area made for it;
    // the tab's index.
    int addPage(QWidget *page, const QIcon &icon, const QString &label);
    // The tab of the page, -1 for none; the page of a tab, null for none.
    int pageIndex(const QWidget *page) const;
    QWidget *page(int index) const;
    QWidget *currentPage() const { return page(currentIndex()); }
    // The scroll area the tab's page scrolls in.
    QScrollArea *pageArea(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // One enabled page further on (step 1) or back (step -1), round the end.
    void showNeighbour(int step);
    // After a page change: the focus is on the page, and the focused control
    // is in view.
    void showPage();
    // After a page change the focus is on the tab bar or on a control of the
    // page shown: the one focused there last, else its first; in a group of
    // icon buttons, its Tab stop. Qt leaves it on a button below the pages
    // when that control is greyed meanwhile, or on a group's button that is
    // no longer its choice.
    void keepFocusOnShownPage();
};
