#pragma once

#include <QObject>

class QWidget;

// Combo boxes, sliders and spin boxes inside an area take the mouse wheel
// only while they have the focus, and the wheel gives them none: turned over
// one of them the wheel scrolls the area instead of changing a value by the
// way.
class WheelGuard : public QObject
{
public:
    // Watches the whole application (what the area shows may come later),
    // for as long as the area lives.
    explicit WheelGuard(QWidget *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *area;
};
