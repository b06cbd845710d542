#pragma once

#include <QMargins>
#include <QSize>

class QDialog;
class QLayout;
class QScreen;
class QScrollArea;
class QWidget;

// Windows kept within the screen they open on: a window keeps the size it
// is designed for where the screen's available area has room for it, else
// it takes that room and its content scrolls, the buttons below staying in
// view. The main window fits and places itself with the first five; every
// other dialog that could outgrow a small screen is laid out by layOut and
// then fits and places itself each time it is shown.
class ScreenFit
{
public:
    // The screen the window opens on, or is on once shown: a dialog opens
    // over its parent's window, on that window's screen; a window without a
    // parent on its own, or, where the desktop spans several screens, on the
    // one under the pointer.
    static QScreen *screenOf(QWidget *window);
    // The available area of that screen less the window's frame, as far as
    // the platform knows it yet (handed back in frame); empty without a screen.
    static QSize room(QWidget *window, QMargins *frame = nullptr);
    // The wanted size bounded by the room; where a side is cut, the other
    // one takes the scroll bar that then comes, if there is room for it.
    static QSize fitted(const QSize &wanted, const QSize &room, int scrollBarExtent);
    // The window centred over its parent's window (without a parent, in the
    // available area), within that area, its frame as far as the platform
    // knows it yet. Never from where the window is said to stand: while a
    // window manager frames it, that can be the screen's corner. The move
    // makes the place explicit, so QDialog's own centring at a show, which
    // guesses the frame, stays out.
    static void place(QWidget *window);

    // Lays the dialog out as its body (the layout's content, in a scroll
    // area without frame that scrolls only where the room is short), then
    // the buttons below it. From then on the dialog fits the screen it opens
    // on whenever it is shown, and again once a window manager's frame is
    // known: a size it fixed for itself, its minimum, or with a fixed-size
    // layout its content, bounded by the room; each time it is then placed
    // (place). The layout must have no parent yet; the dialog must have no
    // layout yet.
    static QScrollArea *layOut(QDialog *dialog, QLayout *body, QWidget *buttons);
};
