/*
 * Builds a captioned row of checkable icon buttons of which at most one is checked, so a value can
 * be picked by its icon. Each button is known by its accessible name, and three parallel lists
 * (buttons, base icon paths, choice names) share its position, so addButton grows all three
 * together. A click reaches setButton, which calls select() to show the "-selected" icon on that
 * button, the plain icon on the rest, and the checked name after the caption. emit_buttonClicked
 * then passes the click on, once as the button and once as its position.
 */
#include "zelbuttongroup.h"

#include "errormark.h"
#include "iconbutton.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

namespace {
// Dynamic property on each button holding the icon path it shows now, so shownIconPath can read it
// back.
const char *const iconPathProperty = "zelIconPath";
}

ZelButtonGroup::ZelButtonGroup(QWidget *parent, const QString &caption)
    : QFrame(parent),
      m_layout(new QGridLayout),
      m_group(new QButtonGroup),
      m_captionLabel(new QLabel(caption, this)),
      m_caption(caption)
{
    m_layout->setSpacing(3);
    // The caption's normal colour comes from the parent's palette when there is a parent, so
    // setCaptionEnabled can restore it after greying.
    const QPalette source = parent ? parent->palette() : palette();
    m_captionColour = source.color(QPalette::Current, QPalette::WindowText);
    setStyleSheet(QStringLiteral("QPushButton{ border: none; outline: none; }"));
    // The buttons take the focus; the frame around them would be a stop of
    // Tab that shows nothing and takes no key.
    setFocusPolicy(Qt::NoFocus);
    // The caption spans four columns of row 0; each button added later takes the next column of
    // row 1.
    m_layout->addWidget(m_captionLabel, 0, 0, 1, 4, Qt::AlignLeft);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setLayout(m_layout);

    m_group->setExclusive(true);
    // Connected before the re-emitting slot, so Qt runs select() first and listeners see the icons
    // and caption already updated.
    connect(m_group, SIGNAL(buttonClicked(QAbstractButton*)),
            this, SLOT(setButton(QAbstractButton*)), Qt::UniqueConnection);
    connect(m_group, SIGNAL(buttonClicked(QAbstractButton*)),
            this, SLOT(emit_buttonClicked(QAbstractButton*)));
}

ZelButtonGroup::~ZelButtonGroup()
{
    // The group was made without a parent, so the frame must delete it.
    delete m_group;
}

void ZelButtonGroup::addButton(const QString &name, const QString &iconPath)
{
    auto *pushButton = new IconButton(this);
    pushButton->setAccessibleName(name);
    pushButton->setIconSize(QSize(50, 50));
    pushButton->setCheckable(true);
    pushButton->setFocusPolicy(Qt::StrongFocus);
    // The frame watches each button's focus loss to pick the Tab stop again.
    pushButton->installEventFilter(this);

    m_buttons.append(pushButton);
    m_iconPaths.append(iconPath);
    // A button stands for no choice name until setChoiceName gives it one.
    m_choiceNames.append(QString());
    m_group->addButton(pushButton);
    m_layout->addWidget(pushButton, 1, m_nextColumn++, 1, 1, Qt::AlignLeft);
    showIcon(m_buttons.size() - 1, iconPath);
    updateTabStop();
}

// The stop is the checked button if it is enabled, else the first enabled button. With three
// buttons whose second is checked but disabled, the first button becomes the stop. With none
// enabled, it falls back to the checked button, or null.
QPushButton *ZelButtonGroup::tabStop() const
{
    QPushButton *stop = nullptr;
    for (QPushButton *pushButton : qAsConst(m_buttons)) {
        if (pushButton->isChecked())
            stop = pushButton;
    }
    if (!stop || !stop->isEnabled()) {
        for (QPushButton *pushButton : qAsConst(m_buttons)) {
            if (pushButton->isEnabled())
                return pushButton;
        }
    }
    return stop;
}

void ZelButtonGroup::updateTabStop()
{
    QPushButton *stop = tabStop();
    // The others still take the focus by a click, and by the arrow keys.
    for (QPushButton *pushButton : qAsConst(m_buttons))
        pushButton->setFocusPolicy(!stop || pushButton == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool ZelButtonGroup::eventFilter(QObject *watched, QEvent *event)
{
    // The cast only serves the pointer lookup; the object is not used as a button unless found in
    // the list.
    if (event->type() == QEvent::FocusOut && m_buttons.contains(static_cast<QPushButton *>(watched)))
        updateTabStop();
    return QFrame::eventFilter(watched, event);
}

void ZelButtonGroup::showIcon(int position, const QString &path)
{
    if (position < 0 || position >= m_buttons.size())
        return;
    m_buttons[position]->setIcon(QIcon(path));
    m_buttons[position]->setProperty(iconPathProperty, path);
}

QString ZelButtonGroup::shownIconPath(int position) const
{
    if (position < 0 || position >= m_buttons.size())
        return QString();
    return m_buttons[position]->property(iconPathProperty).toString();
}

// Checks the button whose accessible name matches, else the first one. With buttons "A" and "B",
// select("X") checks "A" and shows "A" after the caption. An empty group is left untouched.
void ZelButtonGroup::select(const QString &name)
{
    if (m_buttons.isEmpty())
        return;
    bool matched = false;
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]->accessibleName() == name) {
            showIcon(i, m_iconPaths[i] + QLatin1String("-selected"));
            m_buttons[i]->setChecked(true);
            matched = true;
        } else {
            showIcon(i, m_iconPaths[i]);
        }
    }
    if (!matched) {
        showIcon(0, m_iconPaths[0] + QLatin1String("-selected"));
        m_buttons[0]->setChecked(true);
    }
    if (m_group->checkedButton())
        constructLabel();
    else
        m_captionLabel->setText(m_caption);
    updateTabStop();
}

void ZelButtonGroup::selectNone()
{
    // An exclusive group keeps one button checked.
    m_group->setExclusive(false);
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setChecked(false);
        showIcon(i, m_iconPaths[i]);
    }
    m_group->setExclusive(true);
    m_captionLabel->setText(m_caption);
    updateTabStop();
}

QString ZelButtonGroup::checkedName() const
{
    const QAbstractButton *checked = m_group->checkedButton();
    return checked ? checked->accessibleName() : QString();
}

int ZelButtonGroup::checkedIndex() const
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]->isChecked())
            return i;
    }
    return -1;
}

QStringList ZelButtonGroup::buttonNames() const
{
    QStringList names;
    for (const QPushButton *pushButton : m_buttons)
        names.append(pushButton->accessibleName());
    return names;
}

QPushButton *ZelButtonGroup::button(int position) const
{
    // Null for a position outside the list.
    return m_buttons.value(position, nullptr);
}

void ZelButtonGroup::setChoiceName(int position, const QString &choiceName)
{
    if (position < 0 || position >= m_choiceNames.size())
        return;
    m_choiceNames[position] = choiceName;
}

QString ZelButtonGroup::choiceName(int position) const
{
    return m_choiceNames.value(position);
}

void ZelButtonGroup::setEnabled(bool enabled)
{
    QFrame::setEnabled(enabled);
    setCaptionEnabled(enabled);
    updateTabStop();
}

void ZelButtonGroup::setButton(int button_index)
{
    if (button_index < 0 || button_index >= m_buttons.size())
        return;
    select(m_buttons[button_index]->accessibleName());
}

void ZelButtonGroup::setButton(QAbstractButton *button)
{
    if (!button)
        return;
    select(button->accessibleName());
}

// Ignored while the whole group is disabled, so single buttons keep their state until the group is
// enabled again.
void ZelButtonGroup::enableButton(QAbstractButton *button, bool enabled)
{
    if (!button || !isEnabled())
        return;
    button->setEnabled(enabled);
    updateTabStop();
}

void ZelButtonGroup::enableButton(int index, bool enabled)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    enableButton(m_buttons[index], enabled);
}

void ZelButtonGroup::setCaptionEnabled(bool enabled)
{
    QPalette palette = m_captionLabel->palette();
    // A disabled caption takes a fixed grey for every colour group of the palette.
    const QBrush brush(enabled ? m_captionColour : QColor(QStringLiteral("#9f9e9e")), Qt::SolidPattern);
    palette.setBrush(QPalette::All, m_captionLabel->foregroundRole(), brush);
    m_captionLabel->setPalette(palette);
}

void ZelButtonGroup::setError(const QString &message)
{
    ErrorMark::append(m_captionLabel);
    ErrorMark::setMessage(m_captionLabel, message);
}

void ZelButtonGroup::clearError()
{
    ErrorMark::remove(m_captionLabel);
    ErrorMark::setMessage(m_captionLabel, QString());
}

void ZelButtonGroup::setErrorIcon(bool on)
{
    if (on)
        ErrorMark::append(m_captionLabel);
    else
        ErrorMark::remove(m_captionLabel);
}

// The caption followed by a blank and the checked name, as "Colour" becoming "Colour Mono".
void ZelButtonGroup::constructLabel()
{
    m_captionLabel->setText(m_caption + QLatin1Char(' ') + checkedName());
}

void ZelButtonGroup::emit_buttonClicked(QAbstractButton *button)
{
    emit buttonClicked(button);
    // Position -1 when the button is not one of this group's.
    emit buttonClicked(m_buttons.indexOf(static_cast<QPushButton *>(button)));
}
