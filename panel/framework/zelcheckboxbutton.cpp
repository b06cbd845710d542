/*
 * Builds an icon button with a check box laid over its lower-left corner, and keeps a list of
 * dependent widgets, each with a value and a choice name at the same index. A click on the icon
 * toggles the check box. Each toggle then enables or disables the dependents, emits toggled in
 * both forms, and sets each dependent combo box's current index again. initDependents must run
 * once the dependents are added and filled. It takes each combo box's item for its value out of
 * the box and records that item's choice name.
 */
#include "zelcheckboxbutton.h"

#include "comboboxex.h"
#include "iconbutton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

ZelCheckBoxButton::ZelCheckBoxButton(QWidget *parent, const QString &text, const QIcon &icon)
    : QFrame(parent),
      m_iconButton(new IconButton(this)),
      m_checkBox(new QCheckBox(this)),
      m_layout(new QGridLayout)
{
    Q_UNUSED(text)
    m_iconButton->setIcon(icon);
    m_iconButton->setIconSize(QSize(50, 50));
    m_iconButton->setStyleSheet(QStringLiteral("border: none; outline: none;"));
    m_checkBox->setStyleSheet(QStringLiteral("margin: 0px"));
    // One stop for Tab, the icon button: Space toggles it as a click does.
    m_checkBox->setFocusPolicy(Qt::NoFocus);

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_iconButton, 0, 0, Qt::AlignBottom);
    // Both widgets share cell 0,0, so the check box sits on top of the icon, held to its
    // bottom-left.
    m_layout->addWidget(m_checkBox, 0, 0, Qt::AlignBottom | Qt::AlignLeft);
    setLayout(m_layout);
    setMinimumSize(50, 50);

    // The icon only toggles the check box, so every change of state goes through the check box's
    // toggled signal and the three slots below.
    connect(m_iconButton, SIGNAL(clicked()), m_checkBox, SLOT(toggle()));
    // Dependents follow first, then the page hears of it, then the dependent
    // combo boxes are re-applied.
    connect(m_checkBox, SIGNAL(toggled(bool)), this, SLOT(set_enabled(bool)), Qt::UniqueConnection);
    connect(m_checkBox, SIGNAL(toggled(bool)), this, SLOT(emit_toggled()), Qt::UniqueConnection);
    connect(m_checkBox, SIGNAL(toggled(bool)), this, SLOT(fire_signals()), Qt::UniqueConnection);
}

ZelCheckBoxButton::~ZelCheckBoxButton() = default;

void ZelCheckBoxButton::addDependent(QWidget *widget, const QString &value)
{
    // The three lists grow together, so an index into m_dependents also indexes the value and the
    // choice name; a widget added twice gets two entries, and indexOf finds only the first.
    m_dependents.append(widget);
    m_dependentValues.append(value);
    m_dependentChoiceNames.append(QString());
}

QString ZelCheckBoxButton::dependentValue(QWidget *widget) const
{
    const int index = m_dependents.indexOf(widget);
    // A widget that was never added gives a null string.
    return index < 0 ? QString() : m_dependentValues.at(index);
}

QString ZelCheckBoxButton::dependentChoiceName(QWidget *widget) const
{
    const int index = m_dependents.indexOf(widget);
    return index < 0 ? QString() : m_dependentChoiceNames.at(index);
}

void ZelCheckBoxButton::setChecked(bool checked)
{
    m_checkBox->setChecked(checked);
}

bool ZelCheckBoxButton::isChecked() const
{
    return m_checkBox->isChecked();
}

void ZelCheckBoxButton::initDependents()
{
    // The checked state is kept and set back, unless some dependent combo box has no items.
    const bool wasChecked = isChecked();
    bool emptyDependent = false;
    for (int i = 0; i < m_dependents.size(); ++i) {
        auto *combo = qobject_cast<ComboBoxEx *>(m_dependents[i]);
        if (!combo)
            continue;
        // This is counted before any item is removed, so only a combo box that is empty on entry
        // disables the whole control.
        if (combo->count() == 0)
            emptyDependent = true;
        // Cleared first, so the name is null when no item has the value's text.
        m_dependentChoiceNames[i] = QString();
        // The match is exact and case-sensitive: "no_default" picks only an item with that very
        // text.
        const int item = combo->findText(m_dependentValues[i], Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (item >= 0) {
            m_dependentChoiceNames[i] = combo->itemData(item, ComboBoxEx::choiceNameRole).toString();
            combo->removeItem(item);
        }
    }
    if (emptyDependent) {
        // The frame and its children are greyed, and it is forced unchecked.
        QFrame::setEnabled(false);
        setChecked(false);
    } else {
        setChecked(wasChecked);
    }
    // setChecked emits toggled only on a change, so a button that was already unchecked would
    // otherwise leave its dependents enabled.
    if (!isChecked())
        set_enabled(false);
}

void ZelCheckBoxButton::set_enabled(bool toggle)
{
    for (QWidget *widget : qAsConst(m_dependents)) {
        if (widget)
            widget->setEnabled(toggle);
    }
}

void ZelCheckBoxButton::emit_toggled()
{
    const bool state = isChecked();
    emit toggled(state);
    // Both overloads are emitted, for receivers connected by either signature; checked gives 1,
    // unchecked 0.
    emit toggled(state ? 1 : 0);
}

void ZelCheckBoxButton::fire_signals()
{
    for (QWidget *widget : qAsConst(m_dependents)) {
        if (auto *combo = qobject_cast<ComboBoxEx *>(widget))
            combo->setCurrentIndex(combo->currentIndex());
    }
}
