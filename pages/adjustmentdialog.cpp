/*
 * Runs the colour adjustment dialog: a Custom switch, a choice between HSL and colour balance, and
 * one slider with a text field per adjustment keyword, the two kept in step both ways. Values pass
 * between three places. The printer's saved settings are read by loadStoredValues under
 * 'f'-prefixed keys. keptValues holds keyword and number pairs. The widgets are filled from
 * keptValues by applyStates, for the keywords the current option store offers. exec snapshots the
 * widgets and puts them back unless OK ran saveSettings, and getOptions turns the widget state
 * into keyword and value pairs.
 */
#include "adjustmentdialog.h"

#include "comboboxex.h"
#include "kchoice.h"
#include "koption.h"
#include "optionstore.h"
#include "pagewidgets.h"
#include "screenfit.h"
#include "settingsfile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace {
const QString masterKey = QStringLiteral("CaHueMaster");
// The six single hues; the master and these exclude each other, and only one hue row is visible at
// a time, picked in hueCombo.
const QStringList singleHueKeys = {QStringLiteral("CaHr"), QStringLiteral("CaHy"), QStringLiteral("CaHg"),
                                   QStringLiteral("CaHc"), QStringLiteral("CaHb"), QStringLiteral("CaHm")};
// Saturation, lightness and contrast: in the HSL group but never hidden by the hue selection.
const QStringList fixedKeys = {QStringLiteral("Cast"), QStringLiteral("Cabt"), QStringLiteral("Cact")};
// The colour balance rows, laid out in levelsGroup with a caption at each end of the slider.
const QStringList balanceKeys = {QStringLiteral("CaCR"), QStringLiteral("CaMG"), QStringLiteral("CaYB")};
// What the fields accept while typing: the master takes whole numbers from -180 to 180, the others
// numbers from -10 to 10 with at most two decimals; both also let through an empty field or a lone
// minus sign, which toNumber reads as 0.
const QString masterPattern = QStringLiteral("-?(([0-9]|[0-9][0-9]|1[0-7][0-9])?)|180|-180");
const QString valuePattern = QStringLiteral("-?([0-9])?(\\.([0-9]|[0-9][0-9]))?|10|-10");

// Null when there is no current store or it lacks the keyword, so callers can skip absent options.
kOption *storeOption(const QString &keyword)
{
    return currentOptionStore ? currentOptionStore->option(keyword) : nullptr;
}

// Without a current store the choice is silently not recorded.
void selectChoice(const QString &keyword, const QString &name)
{
    if (currentOptionStore)
        currentOptionStore->selectChoice(keyword, name);
}

// Falls back to 0 for text that does not parse, such as an empty field or a lone '-'.
double toNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}
}

const QStringList &adjustmentDialog::adjustmentKeys()
{
    // Literal, not built from the lists above: callers may run before those
    // are initialised.
    static const QStringList keys = {
        QStringLiteral("CaHueMaster"), QStringLiteral("CaHr"), QStringLiteral("CaHy"), QStringLiteral("CaHg"),
        QStringLiteral("CaHc"),        QStringLiteral("CaHb"), QStringLiteral("CaHm"), QStringLiteral("Cast"),
        QStringLiteral("Cabt"),        QStringLiteral("Cact"), QStringLiteral("CaCR"), QStringLiteral("CaMG"),
        QStringLiteral("CaYB")};
    return keys;
}

// Widgets are built and wired before the keyword maps are filled and the layout placed, since
// every later step looks widgets up by keyword.
adjustmentDialog::adjustmentDialog(QWidget *parent)
    : QDialog(parent, Qt::WindowFlags())
{
    setupUi();
    connectSignals();
    buildWidgetMaps();

    auto *layout = new QGridLayout;
    // A fixed size makes the dialog follow its contents as the HSL and balance groups swap
    // visibility.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(customBox, 0, 0, 1, 2, Qt::AlignLeft);
    layout->addWidget(pixmapLabel, 1, 0, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(hslRadio, 1, 1, 1, 1, Qt::AlignLeft);
    layout->addWidget(balanceRadio, 2, 1, 1, 1);
    // hueGroup and levelsGroup share one cell; the radio buttons and applyStates keep only one of
    // them visible.
    layout->addWidget(hueGroup, 3, 1, 1, 1);
    layout->addWidget(levelsGroup, 3, 1, 1, 1);
    // The sliders scroll on a small screen, OK and Cancel stay in view.
    ScreenFit::layOut(this, layout, buttonBox);

    auto *hueLayout = new QGridLayout(hueGroup);
    hueLayout->addWidget(modifyLabel, 0, 0, Qt::AlignLeft);
    hueLayout->addWidget(hueCombo, 1, 0, Qt::AlignLeft);
    const QStringList hueRows = QStringList{masterKey} + singleHueKeys;
    // Every hue row goes to the same grid cells, caption and field overlaid in row 2 and the
    // slider in row 3; hueSelectedChanged shows one row and hides the rest, so they never appear
    // together.
    for (const QString &key : hueRows) {
        hueLayout->addWidget(captions.value(key), 2, 0, Qt::AlignLeft);
        hueLayout->addWidget(edits.value(key), 2, 0, 1, 3, Qt::AlignHCenter);
        sliders.value(key)->setFixedWidth(250);
        hueLayout->addWidget(sliders.value(key), 3, 0, 1, 2);
    }
    int row = 4;
    // The fixed rows stack below, two grid rows each: 4 and 5 for saturation, 6 and 7 for
    // lightness, 8 and 9 for contrast.
    for (const QString &key : fixedKeys) {
        hueLayout->addWidget(captions.value(key), row, 0, Qt::AlignLeft);
        hueLayout->addWidget(edits.value(key), row, 0, 1, 3, Qt::AlignHCenter);
        sliders.value(key)->setFixedWidth(250);
        hueLayout->addWidget(sliders.value(key), row + 1, 0, 1, 2);
        row += 2;
    }
    hueLayout->setRowStretch(9, 1);

    auto *levelsLayout = new QGridLayout(levelsGroup);
    row = 0;
    // Each balance row has its left caption, the field, and the right caption on one grid row, and
    // the slider spanning all three columns on the next.
    for (const QString &key : balanceKeys) {
        levelsLayout->addWidget(captions.value(key), row, 0, Qt::AlignLeft);
        levelsLayout->addWidget(edits.value(key), row, 1, Qt::AlignHCenter);
        levelsLayout->addWidget(rightCaptions.value(key), row, 2, Qt::AlignRight);
        sliders.value(key)->setFixedWidth(250);
        levelsLayout->addWidget(sliders.value(key), row + 1, 0, 1, 3);
        row += 2;
    }
}

// Registers a row under its keyword in captions, edits and sliders; the range is in slider steps,
// e.g. -1000 to 1000 for a value from -10 to 10 at a sliderScale of 100.
void adjustmentDialog::addRow(const QString &key, QLabel *caption, int minimum, int maximum,
                              const QString &pattern, int length)
{
    captions.insert(key, caption);
    auto *edit = new QLineEdit(this);
    edit->setMaximumWidth(45);
    edit->setMaxLength(length);
    edit->setValidator(new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive), this));
    edits.insert(key, edit);
    auto *slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(minimum, maximum);
    sliders.insert(key, slider);
}

void adjustmentDialog::setupUi()
{
    // Must be set before range is derived from it: 10 * 100 gives sliders from -1000 to 1000, one
    // step per hundredth.
    sliderScale = 100;
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint & ~Qt::WindowMaximizeButtonHint
                   & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Adjustment Settings"));

    pixmapLabel = new QLabel(this);
    pixmapLabel->setPixmap(QPixmap(QStringLiteral(":/icons/adjustment")));
    customBox = new QCheckBox(tr("Custom"), this);
    hslRadio = new QRadioButton(tr("HSL(hue, saturation and lightness)"), this);
    balanceRadio = new QRadioButton(tr("Color balance"), this);
    hueGroup = new QGroupBox(tr("Hue Adjustment"), this);
    modifyLabel = new QLabel(withColon(tr("Modify")), hueGroup);
    hueCombo = new ComboBoxEx;
    hueCombo->setParent(hueGroup);

    const int range = 10 * sliderScale;
    // Index-aligned with hueKeys below: the master, the six single hues, then the three fixed
    // keys, ten in all.
    const QString hueCaptions[] = {tr("Master"), tr("Red"), tr("Yellow"), tr("Green"), tr("Cyan"), tr("Blue"),
                                   tr("Magenta"), tr("Saturation"), tr("Lightness"), tr("Contrast")};
    const QStringList hueKeys = QStringList{masterKey} + singleHueKeys + fixedKeys;
    for (int i = 0; i < hueKeys.size(); ++i) {
        auto *caption = new QLabel(withColon(hueCaptions[i]), hueGroup);
        // The master alone is unscaled, in whole degrees from -180 to 180.
        if (i == 0)
            addRow(hueKeys.at(i), caption, -180, 180, masterPattern, 7);
        else
            addRow(hueKeys.at(i), caption, -range, range, valuePattern, 6);
    }

    levelsGroup = new QGroupBox(withColon(tr("Color levels")), this);
    const QString leftCaptions[] = {tr("Cyan"), tr("Magenta"), tr("Yellow")};
    const QString rightTexts[] = {tr("Red"), tr("Green"), tr("Blue")};
    for (int i = 0; i < balanceKeys.size(); ++i) {
        addRow(balanceKeys.at(i), new QLabel(leftCaptions[i], levelsGroup), -range, range, valuePattern, 6);
        // The right-hand caption names the colour at the slider's other end, e.g. Cyan on the left
        // and Red on the right.
        rightCaptions.insert(balanceKeys.at(i), new QLabel(rightTexts[i], levelsGroup));
    }

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
}

void adjustmentDialog::connectSignals()
{
    // toggled fires on both checking and unchecking, and the two radios are auto-exclusive
    // siblings, so a change of mode runs both clear slots and zeroes HSL and balance values alike.
    connect(hslRadio, SIGNAL(toggled(bool)), hueGroup, SLOT(show()));
    connect(hslRadio, SIGNAL(toggled(bool)), levelsGroup, SLOT(hide()));
    connect(hslRadio, SIGNAL(toggled(bool)), this, SLOT(markCaColorSpace()));
    connect(hslRadio, SIGNAL(toggled(bool)), this, SLOT(clearColorBalanceSettings()));
    connect(balanceRadio, SIGNAL(toggled(bool)), hueGroup, SLOT(hide()));
    connect(balanceRadio, SIGNAL(toggled(bool)), levelsGroup, SLOT(show()));
    connect(balanceRadio, SIGNAL(toggled(bool)), this, SLOT(markCaColorSpace()));
    connect(balanceRadio, SIGNAL(toggled(bool)), this, SLOT(clearHSLSettings()));
    // Turning Custom off greys the mode choice and both groups, and markCaColorSpace then zeroes
    // every value and checks HSL.
    connect(customBox, SIGNAL(toggled(bool)), hslRadio, SLOT(setEnabled(bool)));
    connect(customBox, SIGNAL(toggled(bool)), hueGroup, SLOT(setEnabled(bool)));
    connect(customBox, SIGNAL(toggled(bool)), balanceRadio, SLOT(setEnabled(bool)));
    connect(customBox, SIGNAL(toggled(bool)), levelsGroup, SLOT(setEnabled(bool)));
    connect(customBox, SIGNAL(toggled(bool)), this, SLOT(markCaColorSpace()));
    connect(hueCombo, SIGNAL(currentIndexChanged(QString)), this, SLOT(hueSelectedChanged(QString)));

    // A non-zero master zeroes all six single hues, and a non-zero single hue zeroes the master.
    connect(sliders.value(masterKey), SIGNAL(valueChanged(int)), this, SLOT(setLineEditText(int)));
    connect(sliders.value(masterKey), SIGNAL(valueChanged(int)), this, SLOT(clearOtherSliderValues()));
    for (const QString &key : singleHueKeys) {
        connect(sliders.value(key), SIGNAL(valueChanged(int)), this, SLOT(setLineEditText(int)));
        connect(sliders.value(key), SIGNAL(valueChanged(int)), this, SLOT(clearMasterSliderValue()));
    }
    for (const QString &key : fixedKeys + balanceKeys)
        connect(sliders.value(key), SIGNAL(valueChanged(int)), this, SLOT(setLineEditText(int)));

    // The fields repeat the slider wiring, so typing clears the other side just as dragging does.
    connect(edits.value(masterKey), SIGNAL(textChanged(QString)), this, SLOT(setSliderValue()));
    connect(edits.value(masterKey), SIGNAL(textChanged(QString)), this, SLOT(clearOtherSliderValues()));
    for (const QString &key : singleHueKeys) {
        connect(edits.value(key), SIGNAL(textChanged(QString)), this, SLOT(setSliderValue()));
        connect(edits.value(key), SIGNAL(textChanged(QString)), this, SLOT(clearMasterSliderValue()));
    }
    for (const QString &key : fixedKeys + balanceKeys)
        connect(edits.value(key), SIGNAL(textChanged(QString)), this, SLOT(setSliderValue()));

    // OK records the settings before closing, and exec checks the confirmed flag that saveSettings
    // sets; Cancel only closes.
    QPushButton *ok = buttonBox->button(QDialogButtonBox::Ok);
    connect(ok, SIGNAL(clicked()), this, SLOT(saveSettings()));
    connect(ok, SIGNAL(clicked()), this, SLOT(close()));
    connect(buttonBox->button(QDialogButtonBox::Cancel), SIGNAL(clicked()), this, SLOT(close()));
}

// slidersByKey and editsByKey cover all thirteen keywords; labelsByKey holds only the HSL group's
// ten captions, the ones that are shown and hidden by hue selection.
void adjustmentDialog::buildWidgetMaps()
{
    for (const QString &key : adjustmentKeys()) {
        slidersByKey.insert(key, sliders.value(key));
        editsByKey.insert(key, edits.value(key));
    }
    for (const QString &key : QStringList{masterKey} + singleHueKeys + fixedKeys)
        labelsByKey.insert(key, captions.value(key));
}

// Covers every slider and field, so that one side's update does not feed back into the other
// through valueChanged or textChanged.
void adjustmentDialog::blockAllSignals(bool block)
{
    for (QSlider *slider : qAsConst(slidersByKey))
        slider->blockSignals(block);
    for (QLineEdit *edit : qAsConst(editsByKey))
        edit->blockSignals(block);
}

// Reads a saved value for the current printer; no store or an unset value gives '0'.
QString adjustmentDialog::storedValue(const QString &key) const
{
    if (!currentOptionStore)
        return QStringLiteral("0");
    const QString value = readSettingValue(currentOptionStore->printerName(), key);
    return value.isEmpty() ? QStringLiteral("0") : value;
}

// A value as a slider position. Rounded to the nearest step rather than cut:
// 0.29 * 100 is 28.999..., and a saved value must come back as it was.
int adjustmentDialog::positionFor(const QString &key, double value) const
{
    // The master is kept in degrees and used as is; e.g. 2.5 becomes 250, while a master of 45
    // stays 45.
    const double scaled = key == masterKey ? value : value * sliderScale;
    return static_cast<int>(std::lround(scaled));
}

// ---- slots -----------------------------------------------------------------

void adjustmentDialog::setLineEditText(int value)
{
    // Blocking stops the written text from calling setSliderValue and moving the slider back to a
    // rounded position.
    blockAllSignals(true);
    // The sender's keyword comes from a reverse lookup; a sender not in the map gives an empty key
    // and no field is written.
    const QString key = slidersByKey.key(qobject_cast<QSlider *>(sender()));
    if (QLineEdit *edit = editsByKey.value(key, nullptr)) {
        // The master shows its position as is; the others divide by the scale, e.g. 250 shows as
        // 2.5 and -7 as -0.07.
        if (key == masterKey)
            edit->setText(QString::number(value));
        else
            edit->setText(QString::number(static_cast<double>(value) / sliderScale, 'g', 6));
    }
    blockAllSignals(false);
}

void adjustmentDialog::setSliderValue()
{
    // Blocking keeps the slider's valueChanged from rewriting the field being typed: a half-typed
    // '-' stays while the slider goes to 0.
    blockAllSignals(true);
    const QString key = editsByKey.key(qobject_cast<QLineEdit *>(sender()));
    QSlider *slider = slidersByKey.value(key, nullptr);
    if (slider)
        slider->setValue(positionFor(key, toNumber(editsByKey.value(key)->text())));
    blockAllSignals(false);
}

void adjustmentDialog::clearMasterSliderValue()
{
    // Set while clearOtherSliderValues zeroes the single hues one by one; without it the first
    // zeroed slider would find another still non-zero and reset the master being set.
    if (clearingSingleHues)
        return;
    for (const QString &key : singleHueKeys) {
        // The master is zeroed as soon as any single hue is non-zero; all six at zero leave it
        // alone.
        if (slidersByKey.value(key)->value() != 0) {
            slidersByKey.value(masterKey)->setValue(0);
            return;
        }
    }
}

void adjustmentDialog::clearOtherSliderValues()
{
    // A master at zero leaves the single hues as they are, so moving the master back to zero does
    // not wipe them.
    if (slidersByKey.value(masterKey)->value() == 0)
        return;
    clearingSingleHues = true;
    for (const QString &key : singleHueKeys)
        slidersByKey.value(key)->setValue(0);
    clearingSingleHues = false;
}

void adjustmentDialog::clearHSLSettings()
{
    // All ten HSL keywords are zeroed through their sliders, and the fields follow through
    // setLineEditText; the hue selection goes back to the first entry.
    const QStringList order = {masterKey,          QStringLiteral("CaHr"), QStringLiteral("CaHy"),
                               QStringLiteral("CaHg"), QStringLiteral("CaHb"), QStringLiteral("CaHc"),
                               QStringLiteral("CaHm"), QStringLiteral("Cast"), QStringLiteral("Cabt"),
                               QStringLiteral("Cact")};
    for (const QString &key : order)
        slidersByKey.value(key)->setValue(0);
    keptHueIndex = 0;
    hueCombo->setCurrentIndex(0);
}

void adjustmentDialog::clearColorBalanceSettings()
{
    for (const QString &key : balanceKeys)
        slidersByKey.value(key)->setValue(0);
}

void adjustmentDialog::markCaColorSpace()
{
    // With Custom on, the user's mode and values stand; with it off, every value returns to zero
    // and HSL is checked.
    if (customBox->isChecked())
        return;
    clearHSLSettings();
    clearColorBalanceSettings();
    hslRadio->setChecked(true);
}

void adjustmentDialog::hueSelectedChanged(QString hue)
{
    // Clearing the combo in applyStates signals an empty text; the rows are left untouched then.
    if (hue.isEmpty())
        return;
    for (const QString &key : QStringList{masterKey} + singleHueKeys) {
        labelsByKey.value(key)->hide();
        editsByKey.value(key)->hide();
        slidersByKey.value(key)->hide();
    }
    // The combo shows the options' texts, so the map from text to keyword decides which row
    // appears; an unknown text leaves all seven hue rows hidden.
    const QString keyword = keywordsByHueText.value(hue);
    if (keyword.isEmpty())
        return;
    slidersByKey.value(keyword)->show();
    editsByKey.value(keyword)->show();
    labelsByKey.value(keyword)->show();
}

void adjustmentDialog::saveSettings()
{
    // Tells exec not to restore the state it saw at opening.
    confirmed = true;
    const bool custom = customBox->isChecked();
    selectChoice(QStringLiteral("Cadj"), custom ? QStringLiteral("True") : QStringLiteral("False"));
    // -1 with Custom off, 0 for HSL, 1 for colour balance; getOptions uses the same mapping.
    selectChoice(QStringLiteral("CaColorSpace"),
                 !custom ? QStringLiteral("-1") : hslRadio->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    keptValues.clear();
    // The fields' text is kept rather than the slider positions, so a typed 2.55 is kept exactly;
    // unparsable text keeps 0.
    for (const QString &key : adjustmentKeys())
        keptValues.append(qMakePair(key, toNumber(editsByKey.value(key)->text())));
    keptHueIndex = hueCombo->currentIndex();
}

void adjustmentDialog::resetStates()
{
    // Puts the store's switch and mode back to off and every keyword to zero, then redraws the
    // widgets from that.
    selectChoice(QStringLiteral("Cadj"), QStringLiteral("False"));
    selectChoice(QStringLiteral("CaColorSpace"), QStringLiteral("-1"));
    keptValues.clear();
    for (const QString &key : adjustmentKeys())
        keptValues.append(qMakePair(key, 0.0));
    applyStates();
}

void adjustmentDialog::forgetValues()
{
    // With signals blocked throughout, unchecking Custom and clearing the combo run none of the
    // reset, mode or hue slots.
    const QSignalBlocker switchBlocker(customBox);
    const QSignalBlocker hueBlocker(hueCombo);
    blockAllSignals(true);
    customBox->setChecked(false);
    for (QSlider *slider : qAsConst(slidersByKey))
        slider->setValue(0);
    for (QLineEdit *edit : qAsConst(editsByKey))
        edit->clear();
    hueCombo->clear();
    blockAllSignals(false);
    keywordsByHueText.clear();
    keptValues.clear();
    keptHueIndex = 0;
}

void adjustmentDialog::loadStoredValues()
{
    // What the printer lacks (the switch, rows) stays as built, never as
    // another printer or profile left it.
    forgetValues();
    // The printer's values are read under 'f' plus the keyword, as getOptions writes them at full
    // precision; unset ones read as 0.
    for (const QString &key : adjustmentKeys())
        keptValues.append(qMakePair(key, toNumber(storedValue(QLatin1Char('f') + key))));
    const QString stored = currentOptionStore
        ? readSettingValue(currentOptionStore->printerName(), QStringLiteral("Cadj")) : QString();
    // An unset switch means Custom off, an unset mode -1, and an unset hue index the first entry.
    selectChoice(QStringLiteral("Cadj"), stored.isEmpty() ? QStringLiteral("False") : stored);
    const QString space = currentOptionStore
        ? readSettingValue(currentOptionStore->printerName(), QStringLiteral("CaColorSpace")) : QString();
    selectChoice(QStringLiteral("CaColorSpace"), space.isEmpty() ? QStringLiteral("-1") : space);
    const QString hueIndex = currentOptionStore
        ? readSettingValue(currentOptionStore->printerName(), QStringLiteral("HueIndex")) : QString();
    keptHueIndex = hueIndex.isEmpty() ? 0 : hueIndex.toInt();
    applyStates();
}

void adjustmentDialog::applyStates()
{
    // Switching the mode below clears the hue settings, the kept hue index
    // with them; the index being applied must survive that.
    const int hueIndex = keptHueIndex;
    keywordsByHueText.clear();
    hueCombo->clear();

    // Only a marked choice named True turns Custom on; the enabling is applied here directly
    // rather than left to the switch's toggled slots.
    if (kOption *cadj = storeOption(QStringLiteral("Cadj"))) {
        const kChoice *marked = cadj->markedChoice();
        customBox->setChecked(marked && marked->name() == QLatin1String("True"));
        const bool custom = customBox->isChecked();
        hslRadio->setEnabled(custom);
        hueGroup->setEnabled(custom);
        balanceRadio->setEnabled(custom);
        levelsGroup->setEnabled(custom);
    }

    if (kOption *space = storeOption(QStringLiteral("CaColorSpace"))) {
        const QList<kChoice *> choices = space->choices();
        // Captions come from the PPD when it has them; a short choice list
        // keeps the built-in caption.
        if (choices.size() > 1)
            hslRadio->setText(choices.at(1)->text());
        if (choices.size() > 2)
            balanceRadio->setText(choices.at(2)->text());
        // With no marked choice the option's default decides; only '1' selects colour balance,
        // anything else HSL.
        QString selected = space->markedChoice() ? space->markedChoice()->name() : QString();
        if (selected.isEmpty())
            selected = space->defaultName();
        const bool balance = selected == QLatin1String("1");
        (balance ? balanceRadio : hslRadio)->setChecked(true);
        hueGroup->setVisible(!balance);
        levelsGroup->setVisible(balance);
    }

    // Only keywords the store offers get values, in keptValues order; those containing CaH (the
    // master and the six single hues) also add a combo entry under the option's text.
    for (const auto &entry : qAsConst(keptValues)) {
        kOption *option = storeOption(entry.first);
        if (!option)
            continue;
        if (option->keyword().contains(QLatin1String("CaH"))) {
            hueCombo->addItem(option->text());
            keywordsByHueText.insert(option->text(), option->keyword());
        }
        slidersByKey.value(entry.first)->setValue(positionFor(entry.first, entry.second));
        // Written after the slider so the field shows the kept value itself rather than the
        // slider's rounded step.
        editsByKey.value(entry.first)->setText(QString::number(entry.second, 'g', 6));
    }

    keptHueIndex = hueIndex;
    hueCombo->setCurrentIndex(keptHueIndex);
    // Called directly because the combo emits nothing when the index does not change, e.g. setting
    // 0 after the first addItem already selected it.
    hueSelectedChanged(hueCombo->currentText());
    if (hueCombo->currentIndex() < 0) {
        // No hue row is selectable: none is shown.
        for (const QString &key : QStringList{masterKey} + singleHueKeys) {
            labelsByKey.value(key)->hide();
            editsByKey.value(key)->hide();
            slidersByKey.value(key)->hide();
        }
    }
}

adjustmentDialog::OpenState adjustmentDialog::currentState() const
{
    // Both positions and texts are captured, since a field may hold text its slider cannot show,
    // such as a lone '-'.
    OpenState state;
    state.custom = customBox->isChecked();
    state.hsl = hslRadio->isChecked();
    state.hueIndex = keptHueIndex;
    for (const QString &key : adjustmentKeys()) {
        state.positions.insert(key, slidersByKey.value(key)->value());
        state.texts.insert(key, editsByKey.value(key)->text());
    }
    return state;
}

void adjustmentDialog::restore(const OpenState &state)
{
    // Setting the switch and mode can run the reset slots; the values are written afterwards with
    // signals blocked, so the snapshot wins and the master and single hues do not clear each
    // other.
    customBox->setChecked(state.custom);
    (state.hsl ? hslRadio : balanceRadio)->setChecked(true);
    keptHueIndex = state.hueIndex;
    applyStates();
    blockAllSignals(true);
    for (const QString &key : adjustmentKeys()) {
        slidersByKey.value(key)->setValue(state.positions.value(key));
        editsByKey.value(key)->setText(state.texts.value(key));
    }
    blockAllSignals(false);
}

int adjustmentDialog::exec()
{
    // The widgets are refreshed from keptValues first, so the snapshot holds what the dialog opens
    // with.
    applyStates();
    const OpenState atOpen = currentState();
    confirmed = false;
    const int result = QDialog::exec();
    // Cancel, Escape and the window's close button all end here unconfirmed:
    // what the user tried out must not reach the settings.
    if (!confirmed)
        restore(atOpen);
    return result;
}

QList<QPair<QString, QString>> adjustmentDialog::getOptions() const
{
    QList<QPair<QString, QString>> pairs;
    const bool custom = customBox->isChecked();
    const QString space = !custom ? QStringLiteral("-1") : hslRadio->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
    pairs.append({QStringLiteral("Cadj"), custom ? QStringLiteral("True") : QStringLiteral("False")});
    pairs.append({QStringLiteral("CaColorSpace"), space});
    // The hue index only counts in HSL mode and is 0 otherwise.
    pairs.append({QStringLiteral("HueIndex"),
                  space == QLatin1String("0") ? QString::number(hueCombo->currentIndex()) : QStringLiteral("0")});
    // First pass gives coarse values: the master in whole tens and the rest in whole units, both
    // cut toward zero. For example, a master at 125 gives '120', and a CaHr slider at 250 (2.5)
    // gives '2.0'.
    for (const QString &key : adjustmentKeys()) {
        const int position = slidersByKey.value(key)->value();
        if (key == masterKey)
            pairs.append({key, QString::number(position / 10) + QLatin1Char('0')});
        else
            pairs.append({key, QString::number(position / sliderScale) + QLatin1String(".0")});
    }
    // Second pass gives the exact values under 'f' plus the keyword, which loadStoredValues reads
    // back; e.g. a CaHr slider at 250 gives fCaHr = '2.5'.
    for (const QString &key : adjustmentKeys()) {
        const int position = slidersByKey.value(key)->value();
        const double value = key == masterKey ? position : static_cast<double>(position) / sliderScale;
        pairs.append({QLatin1Char('f') + key, QString::number(value, 'g', 6)});
    }
    return pairs;
}
