/*
 * Binds printer option keywords to a page's widgets (optionWidgets) and captions (labelWidgets),
 * loads them from the current option store and the stored settings, writes each user change back
 * into the store as the option's selected choice, greys choices that constraints block, and marks
 * conflicts on captions. reload runs the whole load with the widgets' signals blocked: names,
 * custom constraints, clearing of marks, captions, values, marking every option from its widget,
 * then greying. connectWidgets wires each widget's change signal to markOption and to the dialog's
 * setConstraints() slot, so every user edit updates the store and starts a constraint pass.
 * getOptions reads the widgets back as choice names; the ZelCheckBoxButton dependents of an
 * unchecked button report the choice registered for the off state instead of what their combo box
 * shows.
 */
#include "tab.h"

#include "errormark.h"
#include "optionstore.h"
#include "pagewidgets.h"
#include "settingsfile.h"

#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QVariant>

namespace {
// The icon that markConflict and markCustomConstraints set on a check box in conflict;
// clearConflictMarks sets an empty icon in its place.
const QString errorIconPath = QStringLiteral(":/icons/error");
// A caption's text as the page built it, kept on the caption the first time
// a PPD's text replaces it.
const char *const ownCaptionProperty = "ownCaptionText";
// The choice names of a two-state option: a checked box or check-box button reads as trueName, an
// unchecked one as falseName.
const QString trueName = QStringLiteral("True");
const QString falseName = QStringLiteral("False");

// A slider's value as the text of the choice it stands for.
QString sliderText(int value, const QString &keyword)
{
    // Worked cases: value 3 with keyword CaHueMaster gives "30"; value 3 with any other keyword
    // gives "3.0"; value 0 gives "0". markOptionFromWidget looks the choice up by this text.
    if (keyword == QLatin1String("CaHueMaster"))
        return QString::number(value * 10);
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value) + QLatin1String(".0");
}
}

// customConstraintWidgets is heap-owned by the tab and deleted in the destructor; dialog receives
// the constraint-pass connections.
Tab::Tab(QWidget *dialog)
    : QWidget(dialog, Qt::WindowFlags()),
      dialog(dialog),
      conflict(false),
      customConstraintWidgets(new QHash<QWidget *, QWidget *>)
{
    // Gives each listed control type a bottom margin of 8 px, so stacked controls keep apart.
    setStyleSheet(QStringLiteral("ComboBoxEx{ margin-bottom: 8px }ZelButtonGroup{ margin-bottom: 8px }"
                                 "QCheckBox{ margin-bottom: 8px }ZelCheckBoxButton{ margin-bottom: 8px }"));
    setContentsMargins(10, 10, 10, 10);
}

Tab::~Tab()
{
    delete customConstraintWidgets;
}

// Reconnects every widget so their signals reach the new dialog's setConstraints();
// UniqueConnection keeps the tab's own markOption connections from doubling on a second call.
void Tab::setDialog(QWidget *newDialog)
{
    dialog = newDialog;
    connectWidgets();
}

// Null without a store or for an empty keyword, which is what keywordOf returns for an
// unregistered widget, so callers can chain keywordOf into this.
kOption *Tab::optionFor(const QString &keyword) const
{
    if (!currentOptionStore || keyword.isEmpty())
        return nullptr;
    return currentOptionStore->option(keyword);
}

// A linear search over the bindings; returns the first keyword bound to widget, or an empty string
// when the widget has none.
QString Tab::keywordOf(QObject *widget) const
{
    if (!widget)
        return QString();
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        if (it.value() == widget)
            return it.key();
    }
    return QString();
}

// The value saved for the store's printer under the option's keyword; a null string means nothing
// is saved.
QString Tab::storedValue(kOption *option) const
{
    if (!currentOptionStore || !option)
        return QString();
    return storedSetting(option->keyword());
}

// Falls back to the option's default when nothing is saved or the saved name names no choice;
// still null when the option has no default.
const kChoice *Tab::loadedChoice(kOption *option) const
{
    const QString stored = storedValue(option);
    kChoice *choice = stored.isNull() ? nullptr : option->choiceByName(stored);
    return choice ? choice : option->defaultChoice();
}

// An empty saved value becomes a null string, so loadedChoice's isNull test treats it as nothing
// saved.
QString Tab::storedSetting(const QString &key)
{
    const QString value = readSettingValue(currentOptionStore ? currentOptionStore->printerName() : QString(), key);
    return value.isEmpty() ? QString() : value;
}

// ---- names, registries and reporting -------------------------------------

QString Tab::tabName()
{
    // pageTitle is set through setTabName, which reload calls; before that this shows a modal box
    // and returns "ERROR".
    if (!pageTitle.isEmpty())
        return pageTitle;
    QMessageBox box;
    box.setText(QStringLiteral("ERROR: tabName not init'd!"));
    box.exec();
    return QStringLiteral("ERROR");
}

void Tab::setHasConflict(bool hasConflict)
{
    conflict = hasConflict;
}

bool Tab::hasConflict()
{
    return conflict;
}

// reload wraps its loading in this, so values set by code reach neither markOption nor the
// dialog's constraint pass.
void Tab::blockWidgetSignals(bool block)
{
    for (QWidget *widget : qAsConst(optionWidgets)) {
        if (widget)
            widget->blockSignals(block);
    }
}

// One marked widget per key; registering the same key again replaces the earlier one.
void Tab::addCustomConstraint(QWidget *key, QWidget *marked)
{
    customConstraintWidgets->insert(key, marked);
}

void Tab::removeCustomConstraint(QWidget *key)
{
    customConstraintWidgets->remove(key);
}

QIcon Tab::icon()
{
    return QIcon(QStringLiteral(":/icons/tab-basic"));
}

QIcon Tab::constraintIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-basic-constraint"));
}

// Hooks for the pages; here they do nothing and detailRows and getExtraOptions return empty.
void Tab::addCustomConstraints() {}
void Tab::updateDependentControls() {}
void Tab::retranslateUi() {}
void Tab::resetUnsupported() {}

QList<Tab::DetailRow> Tab::detailRows()
{
    return {};
}

QHash<QString, QString> Tab::getExtraOptions()
{
    return QHash<QString, QString>();
}

// Without a ColorModel option the group shows the mono choice with a readable caption; with a
// single choice it also greys the group, since there is nothing to pick.
void Tab::applyColorModeFallback(ZelButtonGroup *group, const QString &monoText)
{
    kOption *option = optionFor(QStringLiteral("ColorModel"));
    if (!option) {
        // Disabled already by the load, as any group without its option.
        group->select(monoText);
        group->setCaptionEnabled(true);
    } else if (option->choiceCount() == 1) {
        group->select(monoText);
        group->setEnabled(false);
        group->setCaptionEnabled(true);
    }
}

// Adds only keywords the store knows and whose widget yields a non-empty value; results go into
// the options member, which getOptions clears first.
void Tab::collectBoundOptions()
{
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        kOption *option = optionFor(it.key());
        if (!option)
            continue;
        const QString value = widgetValue(it.value(), option);
        if (!value.isEmpty())
            options.insert(it.key(), value);
    }
}

// Clears the previous result first, so a keyword whose option left the store is not reported
// again.
QHash<QString, QString> Tab::getOptions()
{
    options.clear();
    if (!currentOptionStore)
        return options;
    collectBoundOptions();
    // An unchecked check-box button stands for the choice its dependents
    // were registered with, whatever the (disabled) combo box shows.
    const QList<OffDependent> off = offDependents();
    for (const OffDependent &dependent : off) {
        // A dependent registered with noDefault keeps the value its widget showed.
        if (dependent.button->dependentValue(dependent.widget) == noDefault)
            continue;
        if (const kChoice *choice = offChoice(dependent.button, dependent.widget, dependent.option))
            options.insert(dependent.keyword, choice->name());
    }
    return options;
}

// Lists, for each unchecked ZelCheckBoxButton, the dependents bound to a keyword the store knows,
// with that option.
QList<Tab::OffDependent> Tab::offDependents() const
{
    QList<OffDependent> found;
    for (ZelCheckBoxButton *button : checkBoxButtons) {
        if (!button || button->isChecked())
            continue;
        const QList<QWidget *> dependents = button->dependents();
        for (QWidget *dependent : dependents) {
            // An unregistered widget ("NOT_IN_HASH") has nothing to report.
            const QString keyword = keywordOf(dependent);
            if (kOption *option = optionFor(keyword))
                found.append({button, dependent, keyword, option});
        }
    }
    return found;
}

// ---- loading ---------------------------------------------------------------

void Tab::reload()
{
    // Order matters: the custom constraints are rebuilt and the old marks cleared before captions
    // are retitled, values loaded, the store marked from those values and only then choices greyed
    // against the constraints this marking produced.
    if (!currentOptionStore)
        return;
    blockWidgetSignals(true);
    setTabName();
    customConstraintWidgets->clear();
    addCustomConstraints();
    clearConflictMarks();
    updateLabels();
    loadWidgetsFromOptions();
    markAllOptions();
    enableOptions();
    blockWidgetSignals(false);
}

void Tab::loadWidgetsFromOptions()
{
    if (!currentOptionStore)
        return;
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        QWidget *widget = it.value();
        kOption *option = optionFor(it.key());
        if (auto *combo = qobject_cast<ComboBoxEx *>(widget))
            setupComboBox(combo, option);
        else if (auto *checkBox = qobject_cast<QCheckBox *>(widget))
            setCheckBoxValue(checkBox, option);
        else if (auto *group = qobject_cast<ZelButtonGroup *>(widget))
            setButtonGroupValue(group, option);
        else if (auto *button = qobject_cast<ZelCheckBoxButton *>(widget))
            setCheckBoxButtonValue(button, option);
    }
    // Runs after every bound widget has its loaded value.
    for (ZelCheckBoxButton *button : qAsConst(checkBoxButtons)) {
        if (button)
            button->initDependents();
    }
}

// Cleared first so no item of the previous printer remains; without an option the box stays empty
// and greyed.
void Tab::setupComboBox(QComboBox *comboBox, kOption *option)
{
    if (!comboBox)
        return;
    comboBox->clear();
    if (!option) {
        comboBox->setEnabled(false);
        return;
    }
    comboBox->setEnabled(true);
    addComboItems(comboBox, option);
    selectComboBoxValue(comboBox, option);
}

void Tab::addComboItems(QComboBox *comboBox, kOption *option)
{
    if (!comboBox || !option)
        return;
    const QList<kChoice *> choices = option->choices();
    for (const kChoice *choice : choices)
        addChoiceItem(comboBox, choice);
}

void Tab::addChoiceItem(QComboBox *comboBox, const kChoice *choice)
{
    // Each item carries its choice's name in choiceNameRole, so lookups do not rest on the shown
    // text, which two choices may share.
    comboBox->addItem(choice->text());
    comboBox->setItemData(comboBox->count() - 1, choice->name(), ComboBoxEx::choiceNameRole);
}

void Tab::selectComboBoxValue(QComboBox *comboBox, kOption *option)
{
    if (!comboBox || !option)
        return;
    const kChoice *choice = loadedChoice(option);
    // Cases: a loaded choice with an item selects it; a loaded choice without an item takes the
    // default's item; no loaded choice and no default selects item 0. A loaded choice with no item
    // and no default leaves index -1, an empty box.
    int index = choice ? choiceItem(comboBox, choice) : -1;
    // A stored choice without an item falls back on the default.
    if (index < 0 && option->defaultChoice())
        index = choiceItem(comboBox, option->defaultChoice());
    else if (!choice && comboBox->count() > 0)
        index = 0; // no default to fall back on: show the first choice
    comboBox->setCurrentIndex(index);
}

void Tab::setCheckBoxValue(QCheckBox *checkBox, kOption *option)
{
    if (!checkBox || !option)
        return;
    const kChoice *choice = loadedChoice(option);
    // Checked only when the loaded choice is named "True"; any other name, or no choice, unchecks.
    checkBox->setChecked(choice && choice->name() == trueName);
}

void Tab::setButtonGroupValue(ZelButtonGroup *buttonGroup, kOption *option)
{
    if (!buttonGroup)
        return;
    // Greyed without a choice, it shows none: what is checked came from
    // another queue.
    if (!option) {
        buttonGroup->selectNone();
        buttonGroup->setEnabled(false);
        return;
    }
    const kChoice *choice = loadedChoice(option);
    // Each button's text picks its choice once; the button of the loaded
    // choice's text carries that choice, so a stored twin of the same text
    // is kept rather than swapped for the first.
    const QStringList names = buttonGroup->buttonNames();
    // Example: buttons "Auto", "On" with the loaded choice's text "On": position 1 gets the loaded
    // choice's name, position 0 the name of the first choice whose text is "Auto", or a null name
    // when none has it.
    for (int position = 0; position < names.size(); ++position) {
        const bool loaded = choice && names.at(position) == choice->text();
        buttonGroup->setChoiceName(position, loaded ? choice->name() : choiceNameForText(option, names.at(position)));
    }
    // No loaded choice means no saved value and no default: the group shows nothing checked and is
    // greyed.
    if (!choice) {
        buttonGroup->selectNone();
        buttonGroup->setEnabled(false);
        return;
    }
    buttonGroup->setEnabled(true);
    buttonGroup->select(choice->text());
}

void Tab::setCheckBoxButtonValue(ZelCheckBoxButton *checkBoxButton, kOption *option)
{
    if (!checkBoxButton || !option)
        return;
    const kChoice *choice = loadedChoice(option);
    checkBoxButton->setChecked(choice && choice->name() == trueName);
}

void Tab::updateLabels()
{
    if (!currentOptionStore)
        return;
    // A caption with its option shows the option's text (a QLabel with the language's colon);
    // without it, the page's own words, greyed.
    for (auto it = labelWidgets.constBegin(); it != labelWidgets.constEnd(); ++it) {
        kOption *option = optionFor(it.key());
        // A caption of a missing option is greyed and shows the page's own
        // words: whatever it showed came from another queue.
        QWidget *caption = it.value();
        if (auto *label = qobject_cast<QLabel *>(caption)) {
            // Called before the text is replaced, so the first call keeps the page's wording,
            // stripped of any error mark.
            const QString own = ownCaptionText(label, label->text());
            label->setText(option ? withColon(option->text()) : own);
            label->setEnabled(option != nullptr);
        } else if (auto *checkBox = qobject_cast<QCheckBox *>(caption)) {
            const QString own = ownCaptionText(checkBox, checkBox->text());
            checkBox->setText(option ? option->text() : own);
            // A check box used as a caption also loses its check when the option is missing.
            if (!option)
                checkBox->setChecked(false);
            checkBox->setEnabled(option != nullptr);
        } else if (auto *group = qobject_cast<ZelButtonGroup *>(caption)) {
            // A group whose option exists keeps its caption; the option's value reaches it through
            // setButtonGroupValue.
            if (!option)
                showCaptionWithoutValue(group);
        }
    }
}

QString Tab::ownCaptionText(QWidget *caption, const QString &shown)
{
    // The property survives later retitles, so a printer without the option gets the page's words
    // back rather than another printer's text.
    const QVariant kept = caption->property(ownCaptionProperty);
    if (kept.isValid())
        return kept.toString();
    const QString own = ErrorMark::removedFrom(shown);
    caption->setProperty(ownCaptionProperty, own);
    return own;
}

void Tab::showCaptionWithoutValue(ZelButtonGroup *group)
{
    group->captionLabel()->setText(group->caption());
}

// ---- connections -----------------------------------------------------------

void Tab::connectToDialog(QObject *sender, const char *signal)
{
    // Skipped when the dialog has no setConstraints() slot; UniqueConnection keeps repeated
    // connectWidgets calls from starting the pass twice per change.
    if (!dialog || dialog->metaObject()->indexOfSlot("setConstraints()") < 0)
        return;
    connect(sender, signal, dialog, SLOT(setConstraints()), Qt::UniqueConnection);
}

void Tab::connectToPass(QObject *sender, const char *signal)
{
    if (!dialog || dialog->metaObject()->indexOfSlot("setConstraints()") < 0)
        return;
    // Without UniqueConnection, each call adds one more connection and one more constraint pass
    // per signal.
    connect(sender, signal, dialog, SLOT(setConstraints()));
}

void Tab::connectWidgets()
{
    // Each widget type's change signal goes to the markOption overload of matching argument type.
    for (QWidget *widget : qAsConst(optionWidgets)) {
        if (!widget)
            continue;
        if (auto *combo = qobject_cast<ComboBoxEx *>(widget)) {
            connectComboBox(combo);
        } else if (qobject_cast<QCheckBox *>(widget)) {
            connectCheckBox(widget);
        } else if (qobject_cast<QSlider *>(widget)) {
            connectSlider(widget);
        } else if (qobject_cast<ZelButtonGroup *>(widget)) {
            connectButtonGroup(widget);
        } else if (qobject_cast<ZelCheckBoxButton *>(widget)) {
            connect(widget, SIGNAL(toggled(int)), this, SLOT(markOption(int)), Qt::UniqueConnection);
            connectToDialog(widget, SIGNAL(toggled(int)));
        } else if (qobject_cast<QRadioButton *>(widget)) {
            connect(widget, SIGNAL(toggled(bool)), this, SLOT(markOption(bool)), Qt::UniqueConnection);
            connectToDialog(widget, SIGNAL(toggled(bool)));
        }
    }
    // A check-box button also refreshes its dependents' choices when toggled.
    for (ZelCheckBoxButton *button : qAsConst(checkBoxButtons)) {
        if (!button)
            continue;
        connect(button, SIGNAL(toggled(bool)), this, SLOT(CheckBoxMarkConstraints()), Qt::UniqueConnection);
        connectToDialog(button, SIGNAL(toggled(bool)));
    }
}

void Tab::connectComboBox(QComboBox *comboBox)
{
    if (!comboBox)
        return;
    // Keeps the box following its widest item for a printer that brings longer choice texts.
    comboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(markOption(int)), Qt::UniqueConnection);
    connectToDialog(comboBox, SIGNAL(currentIndexChanged(int)));
}

void Tab::connectCheckBox(QObject *checkBox)
{
    if (!checkBox)
        return;
    connect(checkBox, SIGNAL(stateChanged(int)), this, SLOT(markOption(int)), Qt::UniqueConnection);
    connectToDialog(checkBox, SIGNAL(stateChanged(int)));
}

void Tab::connectSlider(QObject *slider)
{
    if (!slider)
        return;
    connect(slider, SIGNAL(valueChanged(int)), this, SLOT(markOption(int)), Qt::UniqueConnection);
    connectToDialog(slider, SIGNAL(valueChanged(int)));
}

void Tab::connectButtonGroup(QObject *buttonGroup)
{
    if (!buttonGroup)
        return;
    connect(buttonGroup, SIGNAL(buttonClicked(int)), this, SLOT(markOption(int)), Qt::UniqueConnection);
    connectToDialog(buttonGroup, SIGNAL(buttonClicked(int)));
}

// ---- marking ---------------------------------------------------------------

QString Tab::choiceNameForText(kOption *option, const QString &text) const
{
    // The first choice with that text wins; a null string means none matches, which callers treat
    // as "match by text".
    if (!option)
        return QString();
    const QList<kChoice *> choices = option->choices();
    for (const kChoice *choice : choices) {
        if (choice->text() == text)
            return choice->name();
    }
    return QString();
}

kChoice *Tab::itemChoice(const QComboBox *comboBox, int index, kOption *option)
{
    // Null for an out-of-range index, including -1 for an empty box.
    if (!comboBox || !option || index < 0 || index >= comboBox->count())
        return nullptr;
    const QVariant name = comboBox->itemData(index, ComboBoxEx::choiceNameRole);
    // Items added with a name resolve by it; others by their shown text.
    if (name.isValid())
        return option->choiceByName(name.toString());
    return option->choiceByText(comboBox->itemText(index));
}

int Tab::choiceItem(const QComboBox *comboBox, const kChoice *choice)
{
    if (!comboBox || !choice)
        return -1;
    // Case-sensitive exact match on the name; the text fallback below only looks at items without
    // a name, so a named item of a same-text twin is not taken.
    const int named = comboBox->findData(choice->name(), ComboBoxEx::choiceNameRole,
                                         Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (named >= 0)
        return named;
    for (int index = 0; index < comboBox->count(); ++index) {
        if (!comboBox->itemData(index, ComboBoxEx::choiceNameRole).isValid()
            && comboBox->itemText(index) == choice->text())
            return index;
    }
    return -1;
}

kChoice *Tab::buttonChoice(const ZelButtonGroup *group, int position, kOption *option)
{
    if (!group || !option || position < 0 || position >= group->count())
        return nullptr;
    // A null name, set where no choice had the button's text, falls back to matching the text.
    const QString name = group->choiceName(position);
    if (!name.isNull())
        return option->choiceByName(name);
    return option->choiceByText(group->buttonNames().at(position));
}

kChoice *Tab::offChoice(const ZelCheckBoxButton *button, QWidget *dependent, kOption *option)
{
    if (!button || !option)
        return nullptr;
    // The choice name registered for the dependent's off state, else its registered value as a
    // choice text.
    const QString name = button->dependentChoiceName(dependent);
    if (!name.isNull())
        return option->choiceByName(name);
    return option->choiceByText(button->dependentValue(dependent));
}

// The choice name the widget shows, or an empty string; a slider reports its sliderText even
// without an option.
QString Tab::widgetValue(QObject *widget, kOption *option) const
{
    if (!widget)
        return QString();
    if (auto *combo = qobject_cast<ComboBoxEx *>(widget)) {
        const kChoice *choice = option ? itemChoice(combo, combo->currentIndex(), option) : nullptr;
        return choice ? choice->name() : QString();
    }
    if (auto *checkBox = qobject_cast<QCheckBox *>(widget))
        return option ? (checkBox->isChecked() ? trueName : falseName) : QString();
    if (auto *slider = qobject_cast<QSlider *>(widget))
        return sliderText(slider->value(), option ? option->keyword() : QString());
    if (auto *group = qobject_cast<ZelButtonGroup *>(widget)) {
        const kChoice *choice = option ? buttonChoice(group, group->checkedIndex(), option) : nullptr;
        return choice ? choice->name() : QString();
    }
    if (auto *button = qobject_cast<ZelCheckBoxButton *>(widget))
        return option ? (button->isChecked() ? trueName : falseName) : QString();
    return QString();
}

// Turns a widget's state into the option's selected choice: value is a check state for two-state
// widgets and a slider position for sliders; combo boxes and button groups read their own current
// item. An unmatched choice selects the default, which may be null.
void Tab::markOptionFromWidget(int value, QObject *widget)
{
    const QString keyword = keywordOf(widget);
    kOption *option = optionFor(keyword);
    if (!option)
        return;

    // The exact class decides; a subclass with a meta-object of its own
    // falls through to the default.
    const QString className = QString::fromLatin1(widget->metaObject()->className());
    kChoice *choice = nullptr;
    if (className == QLatin1String("ZelCheckBoxButton") || className == QLatin1String("QCheckBox")
        || className == QLatin1String("QRadioButton")) {
        // Any non-zero value, including Qt::Checked (2) from stateChanged, selects "True".
        choice = option->choiceByName(value != 0 ? trueName : falseName);
    } else if (className == QLatin1String("ComboBoxEx")) {
        auto *combo = static_cast<QComboBox *>(widget);
        choice = itemChoice(combo, combo->currentIndex(), option);
    } else if (className == QLatin1String("QSlider")) {
        choice = option->choiceByText(sliderText(value, keyword));
    } else if (className == QLatin1String("ZelButtonGroup")) {
        auto *group = static_cast<ZelButtonGroup *>(widget);
        choice = buttonChoice(group, group->checkedIndex(), option);
    }
    option->select(choice ? choice : option->defaultChoice());
}

void Tab::markOption(bool value)
{
    // sender() identifies the bound widget; a direct call has no sender, keywordOf returns an
    // empty string and nothing is marked.
    markOptionFromWidget(value ? 1 : 0, qobject_cast<QWidget *>(sender()));
}

void Tab::markOption(int value)
{
    markOptionFromWidget(value, qobject_cast<QWidget *>(sender()));
}

void Tab::markAllOptions()
{
    // Writes every widget's loaded value into the store, so the constraint state matches what the
    // page shows.
    if (!currentOptionStore)
        return;
    for (QWidget *widget : qAsConst(optionWidgets)) {
        if (!widget)
            continue;
        if (auto *combo = qobject_cast<ComboBoxEx *>(widget))
            markOptionFromWidget(combo->currentIndex(), widget);
        else if (auto *checkBox = qobject_cast<QCheckBox *>(widget))
            markOptionFromWidget(checkBox->isChecked() ? 1 : 0, widget);
        else if (auto *slider = qobject_cast<QSlider *>(widget))
            markOptionFromWidget(slider->value(), widget);
        else if (qobject_cast<ZelButtonGroup *>(widget))
            markOptionFromWidget(0, widget);
        else if (auto *button = qobject_cast<ZelCheckBoxButton *>(widget))
            markOptionFromWidget(button->isChecked() ? 1 : 0, widget);
        else if (auto *radio = qobject_cast<QRadioButton *>(widget))
            markOptionFromWidget(radio->isChecked() ? 1 : 0, widget);
    }
    // Runs after the widgets, so an unchecked button's off choice replaces what its combo box
    // dependents marked.
    for (ZelCheckBoxButton *button : qAsConst(checkBoxButtons))
        CheckBoxMarkConstraintsWithSender(button);
}

void Tab::CheckBoxMarkConstraints()
{
    if (auto *button = qobject_cast<ZelCheckBoxButton *>(sender()))
        CheckBoxMarkConstraintsWithSender(button);
}

// For each combo box dependent: a checked button marks the combo's current item; an unchecked one
// marks the choice registered for the off state.
void Tab::CheckBoxMarkConstraintsWithSender(ZelCheckBoxButton *check_button)
{
    if (!check_button || !currentOptionStore)
        return;
    const QList<QWidget *> dependents = check_button->dependents();
    for (QWidget *dependent : dependents) {
        auto *combo = qobject_cast<ComboBoxEx *>(dependent);
        if (!combo)
            continue;
        if (check_button->isChecked()) {
            markOptionFromWidget(combo->currentIndex(), combo);
            continue;
        }
        // The unchecked state's item was taken out of the combo box; its
        // choice is the one that item stood for.
        kOption *option = optionFor(keywordOf(combo));
        if (!option)
            continue;
        if (kChoice *choice = offChoice(check_button, combo, option))
            option->select(choice);
    }
}

// ---- greying ---------------------------------------------------------------

bool Tab::enableOptions()
{
    // Returns true when any widget's marked choice moved off a blocked one, so the caller can run
    // the constraint pass again.
    if (!currentOptionStore)
        return false;
    bool moved = false;
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        kOption *option = optionFor(it.key());
        QWidget *widget = it.value();
        if (!option || !widget)
            continue;
        if (auto *combo = qobject_cast<ComboBoxEx *>(widget))
            moved |= enableOptionsForComboBox(combo, option);
        else if (auto *checkBox = qobject_cast<QCheckBox *>(widget))
            moved |= enableOptionsForCheckBox(checkBox, option);
        else if (auto *button = qobject_cast<ZelCheckBoxButton *>(widget))
            moved |= enableOptionsForCheckBoxButton(button, option);
        else if (auto *group = qobject_cast<ZelButtonGroup *>(widget))
            moved |= enableOptionsForButtonGroup(group, option);
    }
    return moved;
}

// Greys every constrained item; when the current item is constrained, moves to the first free item
// and marks it. Example: items 0..2 with 0 current and constrained, 1 free: index 1 is selected
// and marked, and true is returned.
bool Tab::enableOptionsForComboBox(ComboBoxEx *combo_box, kOption *option)
{
    if (!combo_box || !option || !combo_box->isEnabled())
        return false;
    const int current = combo_box->currentIndex();
    bool mustMove = false;
    int firstFree = -1;
    const QList<kChoice *> choices = option->choices();
    for (const kChoice *choice : choices) {
        const int item = choiceItem(combo_box, choice);
        if (item < 0)
            continue;
        const bool blocked = choice->isConstrained();
        if (item == current && blocked)
            mustMove = true;
        if (!blocked && firstFree < 0)
            firstFree = item;
        setComboItemEnabled(item, combo_box, blocked);
    }
    if (!mustMove)
        return false;

    // Moving off the blocked item starts no nested pass. During reload the
    // signals are blocked already and must stay so.
    const bool wasBlocked = combo_box->blockSignals(true);
    if (firstFree >= 0) {
        combo_box->setCurrentIndex(firstFree);
        markOptionFromWidget(firstFree, combo_box);
        combo_box->blockSignals(wasBlocked);
        return true;
    }
    // No free item: item 0 is shown, the option is not re-marked and false is returned, so no
    // further pass starts.
    combo_box->setCurrentIndex(0);
    combo_box->blockSignals(wasBlocked);
    return false;
}

void Tab::setComboItemEnabled(int index, QComboBox *comboBox, bool greyed)
{
    if (!comboBox)
        return;
    // Works only on a QStandardItemModel; with another model the items stay as they are.
    auto *model = qobject_cast<QStandardItemModel *>(comboBox->model());
    QStandardItem *item = model ? model->item(index) : nullptr;
    if (!item)
        return;
    if (greyed) {
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        item->setData(comboBox->palette().color(QPalette::Disabled, QPalette::Text), Qt::ForegroundRole);
    } else {
        // Freeing resets the flags to exactly selectable and enabled, and clears the grey text
        // colour.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setData(QVariant(), Qt::ForegroundRole);
    }
}

// Choice 0 stands for unchecked and choice 1 for checked; options with fewer than two choices are
// left alone. A constrained checked choice forces the box off and greys it; a constrained
// unchecked choice forces it on.
bool Tab::enableOptionsForCheckBox(QCheckBox *check_box, kOption *option)
{
    if (!check_box || !option || option->choiceCount() < 2)
        return false;
    const QList<kChoice *> choices = option->choices();
    bool marked = false;
    // The store is re-marked only when the box stood on the blocked state; setChecked alone would
    // not mark it, as signals may be blocked.
    if (choices.at(1)->isConstrained()) {
        if (check_box->isChecked()) {
            markOptionFromWidget(0, check_box);
            marked = true;
        }
        check_box->setEnabled(false);
        check_box->setChecked(false);
    } else if (choices.at(0)->isConstrained()) {
        if (!check_box->isChecked()) {
            markOptionFromWidget(1, check_box);
            marked = true;
        }
        check_box->setChecked(true);
        check_box->setEnabled(false);
    } else {
        check_box->setEnabled(true);
    }
    return marked;
}

bool Tab::enableOptionsForCheckBoxButton(ZelCheckBoxButton *checkbox_button, kOption *option)
{
    if (!checkbox_button || !option)
        return false;
    // Looked up by name rather than position, unlike the plain check box.
    const kChoice *checkedChoice = option->choiceByName(trueName);
    const kChoice *uncheckedChoice = option->choiceByName(falseName);
    bool marked = false;
    if (checkedChoice && checkedChoice->isConstrained()) {
        if (checkbox_button->isChecked()) {
            markOptionFromWidget(0, checkbox_button);
            marked = true;
        }
        checkbox_button->setChecked(false);
        checkbox_button->setEnabled(false);
    } else if (uncheckedChoice && uncheckedChoice->isConstrained()) {
        if (!checkbox_button->isChecked()) {
            markOptionFromWidget(1, checkbox_button);
            marked = true;
        }
        checkbox_button->setChecked(true);
        checkbox_button->setEnabled(false);
    } else {
        checkbox_button->setEnabled(true);
    }
    return marked;
}

// Greys the buttons of constrained choices and of positions without a choice, moves the marked
// choice off a blocked button, and greys the group when at most one choice is free.
bool Tab::enableOptionsForButtonGroup(ZelButtonGroup *button_group, kOption *option)
{
    if (!button_group || !option)
        return false;
    const int choiceCount = option->choiceCount();
    if (choiceCount == 0) {
        button_group->setEnabled(false);
        return false;
    }

    button_group->setEnabled(true);
    int blockedCount = 0;
    int firstFree = -1;
    bool markedBlocked = false;
    // Kept to tell whether the all-blocked case below really moved the marking.
    const kChoice *markedBefore = option->markedChoice();
    const int buttons = button_group->count();
    for (int position = 0; position < buttons; ++position) {
        const kChoice *choice = buttonChoice(button_group, position, option);
        if (!choice) {
            // A click on it would mark no choice: Apply would drop it unsaid.
            button_group->enableButton(position, false);
            continue;
        }
        const bool blocked = choice->isConstrained();
        button_group->enableButton(position, !blocked);
        if (!blocked && firstFree < 0)
            firstFree = position;
        if (blocked)
            ++blockedCount;
        if (blocked && choice == option->markedChoice())
            markedBlocked = true;
    }

    // The marked choice is blocked: take the first free button, or mark no choice when none is
    // free.
    if (markedBlocked) {
        if (firstFree >= 0) {
            option->select(buttonChoice(button_group, firstFree, option));
            button_group->setButton(firstFree);
        } else {
            option->select(nullptr);
        }
    }

    // Example: three choices, all constrained: the group is greyed and pinned to the first choice;
    // returns false when that was already marked.
    if (blockedCount == choiceCount) {
        button_group->setEnabled(false);
        button_group->setCaptionEnabled(true);
        option->select(option->choices().first());
        button_group->setButton(0);
        // Nothing is free: back on the choice it started from, nothing moved,
        // so the constraint pass need not run again.
        if (option->markedChoice() == markedBefore)
            return false;
    } else if (blockedCount == choiceCount - 1) {
        button_group->setEnabled(false);
        button_group->setCaptionEnabled(true);
    } else {
        button_group->setEnabled(true);
    }
    return markedBlocked;
}

// ---- marks -----------------------------------------------------------------

void Tab::setErrorMark(QObject *widget, const QString &toolTip, bool on)
{
    // Labels get the error image and the message as tool tip; turning off removes both. Button
    // groups take the message themselves.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (on) {
            ErrorMark::append(label);
            ErrorMark::setMessage(label, toolTip);
        } else {
            ErrorMark::remove(label);
            ErrorMark::setMessage(label, QString());
        }
    } else if (auto *group = qobject_cast<ZelButtonGroup *>(widget)) {
        if (on)
            group->setError(toolTip);
        else
            group->clearError();
    }
}

// Precedence: a QLabel caption, then a check box editor (except for keyword "Cadj"), then a
// button-group caption; a check-box button only sets the conflict flag. The first match gets the
// mark.
void Tab::markConflict(const QString &keyword)
{
    QWidget *caption = labelWidgets.value(keyword, nullptr);
    QWidget *editor = optionWidgets.value(keyword, nullptr);
    if (auto *label = qobject_cast<QLabel *>(caption)) {
        conflict = true;
        ErrorMark::append(label);
    } else if (qobject_cast<QCheckBox *>(editor) && keyword != QLatin1String("Cadj")) {
        conflict = true;
        static_cast<QCheckBox *>(editor)->setIcon(QIcon(errorIconPath));
    } else if (auto *group = qobject_cast<ZelButtonGroup *>(caption)) {
        conflict = true;
        group->setErrorIcon(true);
    } else if (qobject_cast<ZelCheckBoxButton *>(editor)) {
        conflict = true;
    }
}

void Tab::clearConflictMarks()
{
    // Removes marks only; the conflict flag stays as it is until setHasConflict changes it.
    for (QWidget *caption : qAsConst(labelWidgets)) {
        if (auto *label = qobject_cast<QLabel *>(caption)) {
            removeErrorMark(label);
        } else if (auto *checkBox = qobject_cast<QCheckBox *>(caption)) {
            checkBox->setIcon(QIcon());
            // A check box caption may also carry the mark in its text, which is stripped back to
            // the caption as it was.
            checkBox->setText(ErrorMark::removedFrom(checkBox->text()));
        } else if (auto *group = qobject_cast<ZelButtonGroup *>(caption)) {
            group->setErrorIcon(false);
        }
    }
}

// True as soon as any bound keyword exists in the current store.
bool Tab::storeHasBoundOption() const
{
    if (!currentOptionStore)
        return false;
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        if (currentOptionStore->option(it.key()))
            return true;
    }
    return false;
}

void Tab::removeErrorMark(QLabel *label)
{
    ErrorMark::remove(label);
}

// Every registered widget sets the conflict flag, whatever its type; labels, check boxes and
// button groups also get the error image.
void Tab::markCustomConstraints()
{
    for (QWidget *widget : qAsConst(*customConstraintWidgets)) {
        conflict = true;
        if (auto *label = qobject_cast<QLabel *>(widget))
            ErrorMark::append(label);
        else if (auto *checkBox = qobject_cast<QCheckBox *>(widget))
            checkBox->setIcon(QIcon(errorIconPath));
        else if (auto *group = qobject_cast<ZelButtonGroup *>(widget))
            group->setErrorIcon(true);
    }
}
