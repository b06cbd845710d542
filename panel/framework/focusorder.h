#pragma once

#include <QList>

class QLayout;
class QWidget;

// Tab and Shift+Tab in reading order: the controls as a layout shows them,
// not as the code happened to create them.
class FocusOrder
{
public:
    // The controls under the layout that take the focus (Tab stops, and
    // those that may become one: a group's buttons, captions), in reading order: a
    // grid row by row and each row left to right (widgets sharing a cell in
    // the order added), a box layout in its order; nested layouts, the
    // layouts of composite widgets (a button group, a switch) and the
    // contents of a scroll area in their place. A widget that hands its
    // focus to another one is left out.
    static QList<QWidget *> of(const QLayout *layout);
    // Tab goes from each widget to the next one of the list.
    static void chain(const QList<QWidget *> &widgets);
};
