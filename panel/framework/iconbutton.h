#pragma once

#include <QPushButton>

// The icon-only push button of the button groups and switches. Their style
// sheets take the style's focus rectangle away (no border, no outline), so
// the button draws its own mark while it has the keyboard focus: a dark frame
// of the highlight's hue, shown as the style shows its focus marks, once the
// keyboard has moved the focus in the window.
class IconButton : public QPushButton
{
    Q_OBJECT

public:
    explicit IconButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
