#pragma once

#include <QComboBox>

// The combo box of every option page: its pop-up list is always wide enough
// for the widest item. Style sheets and the option binding find it by its
// class name, so it keeps a meta-object of its own.
class ComboBoxEx : public QComboBox
{
    Q_OBJECT

public:
    ComboBoxEx();

    // The item data role under which a bound list's item carries the name of
    // the choice it stands for: texts may repeat or be empty, names do not.
    // A role of its own, so Qt::UserRole stays free.
    static constexpr int choiceNameRole = Qt::UserRole + 1;

    void showPopup() override;
    // Sized to its contents, the box leaves its widest text a few pixels
    // clear of the arrow: the size Qt reckons lets the style sheet's padding
    // push a long text against it, or under it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The width showPopup gives the list; apart so it can be checked without
    // opening a pop-up window.
    int popupWidth() const;

private:
    QSize withTextRoom(QSize hint) const;
};
