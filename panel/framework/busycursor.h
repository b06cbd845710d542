#pragma once

// The wait cursor while the window waits, on its own thread, for CUPS or an
// outside program: it cannot repaint or answer then, and the cursor is all
// that says it works. Held for the scope of such a wait (nested ones show
// one cursor); it goes once control is back in the event loop, so waits
// that follow each other show no flicker between them. A window that opens
// meanwhile and waits for the user (a box, the password prompt) shows the
// usual cursor until a wait begins in it. Outside the GUI thread it does
// nothing.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool held = false;
};
