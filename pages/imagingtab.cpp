/*
 * Builds the Imaging page: trapping, gloss, CIE, halftone and resolution boxes, colour mode
 * buttons, toner saving as On/Off buttons with a level box, colour reproduction and conversion,
 * two check boxes and a button opening a colour or monochrome adjustment dialog. Most widgets are
 * filed in the optionWidgets and labelWidgets keyword maps, but toner saving is handled by hand:
 * loadThriftink reads it in, thriftinkButtonToggled and thriftinkComboBoxChanged keep the store
 * option in step, and getOptions writes it out, along with a Gray ColorModel when the store has
 * none and the dialogs' values when no raster or PDF filter is used.
 */
#include "imagingtab.h"

#include "adjustmentdialog.h"
#include "comboboxex.h"
#include "kchoice.h"
#include "koption.h"
#include "monodialog.h"
#include "optionstore.h"
#include "pagewidgets.h"
#include "settingsfile.h"
#include "zelbuttongroup.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
// Used for the store option, the saved setting and the labelWidgets entry. The level box is filed
// under cThft and the buttons are not in optionWidgets, so the reported Thft value is built in
// getOptions.
const QString thftKeyword = QStringLiteral("Thft");

QLabel *caption(QWidget *parent, const QString &text, const QString &name)
{
    auto *label = new QLabel(withColon(text), parent);
    label->setAccessibleName(name);
    return label;
}
}

ImagingTab::ImagingTab(QWidget *dialog)
    : Tab(dialog)
{
    buildUi();
    connectWidgets();
    layOut();
}

void ImagingTab::setTabName()
{
    pageTitle = tr("Imaging");
    pageTitle = tabName();
}

void ImagingTab::buildUi()
{
    pageTitle = tr("Imaging");

    printQualityLabel = caption(this, tr("Print quality"), QStringLiteral("lblPrintQuality"));
    trapLabel = caption(this, tr("Trapping"), QStringLiteral("lblTrap"));
    trapComboBox = newComboBox(this, QStringLiteral("cmbBxTrap"), 175);
    printQualityImage = new QLabel(this);
    printQualityImage->setPixmap(QPixmap(QStringLiteral(":/icons/print-quality")));
    printQualityImage->setAccessibleName(QStringLiteral("iconTrapping"));

    // Full color is index 0 and Black & white index 1; showAdjustmentDialog and
    // clearDialogSettings choose a dialog by this index.
    colorGroup = new ZelButtonGroup(this, withColon(tr("Color")) + QLatin1Char(' '));
    colorGroup->addButton(tr("Full color"), QStringLiteral(":/icons/color"));
    colorGroup->addButton(tr("Black & white"), QStringLiteral(":/icons/monochrome"));

    grayCheckBox = new QCheckBox(tr("Print grays with black toner"), this);
    grayCheckBox->setAccessibleName(QStringLiteral("chkBxGBTn"));
    resolutionLabel = caption(this, tr("Resolution"), QStringLiteral("lblResolution"));
    resolutionComboBox = newComboBox(this, QStringLiteral("cmbBxResolution"), 175);
    smoothingCheckBox = new QCheckBox(tr("ZIR"), this);
    smoothingCheckBox->setAccessibleName(QStringLiteral("chkBxSmoothing"));

    // Off is index 0 and On index 1; the code treats any checked index other than 0 as on.
    thriftinkButtons = new ZelButtonGroup(this, withColon(tr("Thriftink")));
    thriftinkButtons->setAccessibleName(QStringLiteral("butGroupThft"));
    thriftinkButtons->addButton(tr("Off"), QStringLiteral(":/icons/thriftink-off"));
    thriftinkButtons->addButton(tr("On"), QStringLiteral(":/icons/thriftink-on"));
    // Filled in loadThriftink with every choice but the first, so item k shows choice k+1;
    // thriftinkComboBoxChanged maps item k to the name Level(k+1).
    levelComboBox = newComboBox(this, QStringLiteral("cmbBxThft"), 0);

    glossCheckBox = new QCheckBox(tr("Gloss mode"), this);
    glossCheckBox->setAccessibleName(QStringLiteral("chkBxZVGlossMode"));
    adjustmentLabel = caption(this, tr("Adjustment"), QStringLiteral("lblAdjustment"));
    adjustmentButton = new QPushButton(tr("Settings..."), this);
    adjustmentButton->setAccessibleName(QStringLiteral("butAdjustment"));
    halftoneLabel = caption(this, tr("Halftone screen"), QStringLiteral("lblZVSCREENMODE"));
    halftoneComboBox = newComboBox(this, QStringLiteral("cmbBxZVSCREENMODE"), 175);
    reproductionLabel = caption(this, tr("Color reproduction"), QStringLiteral("lblCrep"));
    reproductionComboBox = newComboBox(this, QStringLiteral("cmbBxCrep"), 175);
    conversionLabel = caption(this, tr("Color conversion"), QStringLiteral("lblRCM"));
    conversionComboBox = newComboBox(this, QStringLiteral("cmbBxRCM"), 175);
    cieLabel = caption(this, tr("CIE optimization"), QStringLiteral("lblCIE"));
    cieComboBox = newComboBox(this, QStringLiteral("cmbBxCIE"), 175);

    // Created once as children of the page; reload loads their stored values and resetUnsupported
    // forgets them.
    colorAdjustment = new adjustmentDialog(this);
    monoAdjustment = new monoDialog(this);

    optionWidgets.insert(QStringLiteral("ZSCREENMODE"), halftoneComboBox);
    optionWidgets.insert(QStringLiteral("Trap"), trapComboBox);
    optionWidgets.insert(QStringLiteral("ColorModel"), colorGroup);
    optionWidgets.insert(QStringLiteral("GBTn"), grayCheckBox);
    optionWidgets.insert(QStringLiteral("Resolution"), resolutionComboBox);
    optionWidgets.insert(QStringLiteral("Smoothing"), smoothingCheckBox);
    optionWidgets.insert(QStringLiteral("cThft"), levelComboBox);
    optionWidgets.insert(QStringLiteral("ZVGlossmode"), glossCheckBox);
    optionWidgets.insert(QStringLiteral("Crep"), reproductionComboBox);
    optionWidgets.insert(QStringLiteral("RCM"), conversionComboBox);
    optionWidgets.insert(QStringLiteral("CIE"), cieComboBox);

    labelWidgets.insert(QStringLiteral("ZSCREENMODE"), halftoneLabel);
    // Cadj has a caption entry but no widget: the adjustment button is enabled by
    // updateAdjustmentButton instead.
    labelWidgets.insert(QStringLiteral("Cadj"), adjustmentLabel);
    labelWidgets.insert(QStringLiteral("Trap"), trapLabel);
    labelWidgets.insert(QStringLiteral("GBTn"), grayCheckBox);
    labelWidgets.insert(QStringLiteral("Smoothing"), smoothingCheckBox);
    labelWidgets.insert(thftKeyword, thriftinkButtons);
    labelWidgets.insert(QStringLiteral("ZVGlossmode"), glossCheckBox);
    labelWidgets.insert(QStringLiteral("Crep"), reproductionLabel);
    labelWidgets.insert(QStringLiteral("RCM"), conversionLabel);
    labelWidgets.insert(QStringLiteral("CIE"), cieLabel);
    labelWidgets.insert(QStringLiteral("ColorModel"), colorGroup);

    connect(thriftinkButtons, SIGNAL(buttonClicked(int)), this, SLOT(thriftinkButtonToggled()));
    connectToDialog(thriftinkButtons, SIGNAL(buttonClicked(int)));
    connect(levelComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(thriftinkComboBoxChanged()));
    connectToDialog(levelComboBox, SIGNAL(currentIndexChanged(int)));
    connect(adjustmentButton, SIGNAL(clicked()), this, SLOT(showAdjustmentDialog()));
    if (dialog && dialog->metaObject()->indexOfSlot("toggleColorMode()") >= 0)
        connect(colorGroup, SIGNAL(buttonClicked(int)), dialog, SLOT(toggleColorMode()));
    // Connected after toggleColorMode, so Qt runs it second; it resets the adjustment dialog of
    // the mode not chosen.
    connect(colorGroup, SIGNAL(buttonClicked(int)), this, SLOT(clearDialogSettings()));
}

void ImagingTab::layOut()
{
    // Spans end in the last column that holds a widget: each further column a
    // span reaches costs its spacing on a page the two columns share.
    auto *left = new QGridLayout;
    // The image spans rows 0 and 1 of column 0; the other widgets of rows 0 to 9 sit in column 1.
    left->addWidget(printQualityImage, 0, 0, 2, 1, Qt::AlignLeft);
    left->addWidget(printQualityLabel, 0, 1, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    // At the foot of the rows the image spans, right over its box.
    left->addWidget(trapLabel, 1, 1, 1, 1, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(trapComboBox, 2, 1, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    left->addWidget(glossCheckBox, 3, 1, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(cieLabel, 4, 1, 1, 1, Qt::AlignLeft);
    left->addWidget(cieComboBox, 5, 1, 1, 1, Qt::AlignLeft);
    left->addWidget(halftoneLabel, 6, 1, 1, 1, Qt::AlignLeft);
    left->addWidget(halftoneComboBox, 7, 1, 1, 1, Qt::AlignLeft);
    left->addWidget(resolutionLabel, 8, 1, 1, 1, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(resolutionComboBox, 9, 1, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(newLine(QFrame::HLine), 10, 0, 1, 2);
    // Toner row: buttons in column 0, level box in column 2, with the empty column 1 between them.
    auto *toner = new QGridLayout;
    toner->addWidget(thriftinkButtons, 0, 0, 1, 1, Qt::AlignLeft);
    toner->addWidget(levelComboBox, 0, 2, 1, 1, Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter);
    left->addLayout(toner, 11, 0, 1, 2, Qt::AlignLeft);
    // Column 1 and the empty row 17 take the spare space, keeping the widgets packed at the top.
    left->setColumnStretch(1, 1);
    left->setRowStretch(17, 1);

    // Column 0 stays empty: the lines start in column 1 with the widgets.
    auto *right = new QGridLayout;
    right->addWidget(colorGroup, 0, 1, 1, 1, Qt::AlignLeft);
    right->addWidget(newLine(QFrame::HLine), 1, 1, 1, 1);
    right->addWidget(adjustmentLabel, 2, 1, 1, 1, Qt::AlignLeft);
    right->addWidget(adjustmentButton, 3, 1, 1, 1, Qt::AlignLeft);
    right->addWidget(reproductionLabel, 4, 1, 1, 1, Qt::AlignLeft | Qt::AlignBottom);
    right->addWidget(reproductionComboBox, 5, 1, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(conversionLabel, 6, 1, 1, 1, Qt::AlignLeft | Qt::AlignBottom);
    right->addWidget(conversionComboBox, 7, 1, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(newLine(QFrame::HLine), 8, 1, 1, 1);
    right->addWidget(smoothingCheckBox, 10, 1, 1, 1, Qt::AlignLeft);
    right->addWidget(grayCheckBox, 11, 1, 1, 1, Qt::AlignLeft);
    right->setColumnStretch(1, 1);
    right->setRowStretch(12, 1);

    newTwoColumnLayout(this, left, right);
}

QIcon ImagingTab::icon()
{
    return QIcon(QStringLiteral(":/icons/tab-imaging"));
}

QIcon ImagingTab::constraintIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-imaging-constraint"));
}

bool ImagingTab::isSupported()
{
    // True when the store defines any keyword filed in optionWidgets. Thft and Cadj are not filed
    // there, so a store offering only those leaves the page unsupported.
    if (!currentOptionStore)
        return false;
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        if (currentOptionStore->option(it.key()))
            return true;
    }
    return false;
}

void ImagingTab::retranslateUi()
{
    adjustmentLabel->setText(withColon(tr("Adjustment")));
    adjustmentButton->setText(tr("Settings..."));
    resolutionLabel->setText(withColon(tr("Resolution")));
}

void ImagingTab::clearConflictMarks()
{
    Tab::clearConflictMarks();
    // Skipped while the group is disabled, so a locked single-choice colour group keeps any error
    // icon it has.
    if (colorGroup->isEnabled())
        colorGroup->setErrorIcon(false);
}

QHash<QString, QString> ImagingTab::getExtraOptions()
{
    return QHash<QString, QString>();
}

// ---- loading ---------------------------------------------------------------

void ImagingTab::reload()
{
    if (!currentOptionStore)
        return;
    // Between the two blockWidgetSignals calls, loadThriftink and updateResolutionCombo come after
    // loadWidgetsFromOptions, so theirs are the last values written to those widgets, and the
    // marks are set last, on the values as shown.
    blockWidgetSignals(true);
    setTabName();
    customConstraintWidgets->clear();
    clearConflictMarks();
    updateLabels();
    updateAdjustmentButton();
    colorAdjustment->loadStoredValues();
    monoAdjustment->loadStoredValues();
    printQualityImage->setEnabled(true);
    printQualityLabel->setEnabled(true);
    resolutionLabel->setEnabled(true);
    loadWidgetsFromOptions();
    loadThriftink();
    updateResolutionCombo();
    applyColorModeFallback(colorGroup, tr("Black & white"));
    markAllOptions();
    blockWidgetSignals(false);
}

void ImagingTab::resetUnsupported()
{
    // The adjustments reach the settings of every printer with the maker's
    // own filter: another printer's must not.
    colorAdjustment->forgetValues();
    monoAdjustment->forgetValues();
}

void ImagingTab::updateAdjustmentButton()
{
    // Disabled first, so every early return leaves the button and caption off. Called from reload
    // only after the store check, since currentOptionStore is used without a guard.
    adjustmentButton->setEnabled(false);
    adjustmentLabel->setEnabled(false);
    // A raster or PDF filter takes none of the dialogs' values (getOptions
    // leaves them out): a button there would take settings and drop them.
    if (currentOptionStore->hasRasterOrPdfFilter())
        return;
    if (optionFor(QStringLiteral("Cadj")) || optionFor(QStringLiteral("Madj"))) {
        adjustmentButton->setEnabled(true);
        adjustmentLabel->setEnabled(true);
    }
}

void ImagingTab::updateResolutionCombo()
{
    // With a Resolution option the box is left as bound; without one it shows a single fixed 600
    // dpi entry.
    if (optionFor(QStringLiteral("Resolution")))
        return;
    resolutionComboBox->clear();
    resolutionComboBox->addItem(tr("600 dpi"));
}

void ImagingTab::setLevelIndex(int index)
{
    // A position past the list (three choices) or before it (a stored value
    // naming the first choice) would leave the box on no item and report
    // "Level0"; the nearest item stands in.
    const int last = levelComboBox->count() - 1;
    // Example: with five items last is 4, so 5 becomes 4 and -1 becomes 0. The lower clamp runs
    // last, so it wins for an empty box.
    if (index > last)
        index = last;
    if (index < 0)
        index = 0;
    levelComboBox->setCurrentIndex(index);
}

void ImagingTab::loadThriftink()
{
    kOption *option = optionFor(thftKeyword);
    // Without the option the buttons are greyed on Off, the level box is hidden and the caption
    // stays shown.
    if (!option) {
        thriftinkButtons->setEnabled(false);
        levelComboBox->hide();
        thriftinkButtons->select(tr("Off"));
        showCaptionWithoutValue(thriftinkButtons);
        return;
    }

    // The value saved for this printer wins over the store default; the default is used only when
    // nothing is saved.
    const QString stored = readSettingValue(currentOptionStore->printerName(), thftKeyword);
    const kChoice *defaultChoice = option->defaultChoice();
    QString chosen;
    thriftinkButtons->setEnabled(true);

    // On, or any value containing Level, counts as on; anything else saved, or an empty value with
    // a default that is not on, gives Off. Each branch calls thriftinkButtonToggled to put the
    // button choice into the store option.
    if (stored == QLatin1String("On") || stored.contains(QLatin1String("Level"))) {
        thriftinkButtons->select(tr("On"));
        thriftinkButtonToggled();
        chosen = stored;
    } else if (stored.isEmpty() && defaultChoice
               && (defaultChoice->name() == QLatin1String("On")
                   || defaultChoice->name().contains(QLatin1String("Level")))) {
        thriftinkButtons->select(tr("On"));
        thriftinkButtonToggled();
        chosen = defaultChoice->name();
    } else {
        thriftinkButtons->select(tr("Off"));
        levelComboBox->setEnabled(false);
        thriftinkButtonToggled();
    }

    const QList<kChoice *> choices = option->choices();
    // With two choices the level box is hidden; more than two fill it from the second choice on.
    if (choices.size() > 2) {
        levelComboBox->show();
        levelComboBox->clear();
        for (int i = 1; i < choices.size(); ++i)
            levelComboBox->addItem(choices.at(i)->text());
        // Example: choices Off, Level1 to Level5 and a saved Level2 give position 2, so item 1
        // (Level2) is shown. No match, as in the Off branch, which leaves chosen empty, gives
        // position -1 and item 2.
        int position = -1;
        for (int i = 0; i < choices.size(); ++i) {
            if (choices.at(i)->name() == chosen) {
                position = i;
                break;
            }
        }
        setLevelIndex(position < 0 ? 2 : position - 1);
    } else {
        levelComboBox->hide();
    }
}

// ---- toner saving ----------------------------------------------------------

void ImagingTab::thriftinkButtonToggled()
{
    kOption *option = optionFor(thftKeyword);
    if (!option)
        return;
    // Any button but Off switches on: the store's On choice if it has one, else Level3 with the
    // level box enabled.
    if (thriftinkButtons->checkedIndex() != 0) {
        if (kChoice *on = option->choiceByName(QStringLiteral("On"))) {
            option->select(on);
        } else {
            option->select(option->choiceByName(QStringLiteral("Level3")));
            levelComboBox->setEnabled(true);
        }
        return;
    }
    // The level box is disabled before it is reset, so thriftinkComboBoxChanged, which ignores a
    // disabled box, cannot select a level after the switch to Off. With six choices the box
    // returns to item 2, the third level.
    levelComboBox->setEnabled(false);
    if (option->choiceCount() == 6)
        setLevelIndex(2);
    option->select(option->choiceByName(QStringLiteral("Off")));
}

void ImagingTab::thriftinkComboBoxChanged()
{
    if (!levelComboBox->isEnabled())
        return;
    // Item k selects the choice named Level(k+1): item 0 is Level1, item 2 Level3; a name the
    // store lacks changes nothing.
    const QString name = QStringLiteral("Level") + QString::number(levelComboBox->currentIndex() + 1);
    kOption *option = optionFor(thftKeyword);
    if (!option)
        return;
    if (kChoice *choice = option->choiceByName(name))
        option->select(choice);
}

// ---- greying ---------------------------------------------------------------

bool ImagingTab::enableOptions()
{
    const bool changed = Tab::enableOptions();
    kOption *option = optionFor(thftKeyword);
    if (!option || option->choiceCount() == 0)
        return changed;
    const kChoice *first = option->choices().first();
    if (!first->isConstrained()) {
        thriftinkButtons->setEnabled(true);
        return changed;
    }
    // Toner saving may not be off: lock it on.
    thriftinkButtons->setEnabled(false);
    thriftinkButtons->setCaptionEnabled(true);
    // Already on: nothing to change. From Off the page switches to button 1, picks On for a
    // two-choice option and Level3 otherwise, then syncs the level box; true reports the change.
    if (thriftinkButtons->checkedIndex() != 0)
        return changed;
    thriftinkButtons->setButton(1);
    currentOptionStore->selectChoice(thftKeyword, option->choiceCount() == 2 ? QStringLiteral("On")
                                                                             : QStringLiteral("Level3"));
    thriftinkButtonToggled();
    return true;
}

bool ImagingTab::enableOptionsForButtonGroup(ZelButtonGroup *button_group, kOption *option)
{
    const bool result = Tab::enableOptionsForButtonGroup(button_group, option);
    if (!option || option->keyword() != QLatin1String("ColorModel"))
        return result;
    if (option->choiceCount() == 1) {
        colorGroup->select(tr("Black & white"));
        colorGroup->setEnabled(false);
        colorGroup->setCaptionEnabled(true);
        return result;
    }
    // The marked choice sets the buttons: CMYK or RGB marks Full color (0); any other name, such
    // as Gray, marks Black & white (1).
    if (const kChoice *marked = option->markedChoice()) {
        const bool color = marked->name() == QLatin1String("CMYK") || marked->name() == QLatin1String("RGB");
        button_group->setButton(color ? 0 : 1);
    }
    return result;
}

// ---- adjustments -----------------------------------------------------------

void ImagingTab::showAdjustmentDialog()
{
    // Index 0 opens the colour dialog; Black & white or no selection (-1) opens the monochrome
    // one, each modally via exec.
    if (colorGroup->checkedIndex() == 0)
        colorAdjustment->exec();
    else
        monoAdjustment->exec();
}

void ImagingTab::clearDialogSettings(int selection)
{
    // Resets the dialog of the mode not chosen: choosing Black & white (1) resets the colour
    // adjustments, choosing Full color (0) the monochrome ones.
    if (selection != 0)
        colorAdjustment->resetStates();
    else
        monoAdjustment->resetStates();
}

void ImagingTab::clearDialogSettings()
{
    // Reads the group's checked index at click time, since the connected slot takes no argument.
    clearDialogSettings(colorGroup->checkedIndex());
}

// ---- reporting -------------------------------------------------------------

QHash<QString, QString> ImagingTab::getOptions()
{
    options.clear();
    if (!currentOptionStore)
        return options;
    // Bound widget values are gathered first; the inserts below replace any entry with the same
    // key, since QHash::insert overwrites.
    collectBoundOptions();
    // A store without ColorModel still reports ColorModel=Gray.
    if (!optionFor(QStringLiteral("ColorModel")))
        options.insert(QStringLiteral("ColorModel"), QStringLiteral("Gray"));
    if (kOption *thft = optionFor(thftKeyword)) {
        QString value = QStringLiteral("Off");
        // Example: six choices, On checked and level item 1 give Level2; a two-choice option gives
        // On; qMax turns an unselected box (-1) into Level1.
        if (thriftinkButtons->checkedIndex() != 0) {
            value = thft->choiceCount() > 2
                ? QStringLiteral("Level") + QString::number(qMax(0, levelComboBox->currentIndex()) + 1)
                : QStringLiteral("On");
        }
        options.insert(thftKeyword, value);
    }
    // Adjustment values are sent only with the printer's own filter, and colour ones also need a
    // ColorModel option. Monochrome pairs are inserted last and win any key both dialogs set.
    const bool printerFilter = !currentOptionStore->hasRasterOrPdfFilter();
    if (printerFilter && optionFor(QStringLiteral("ColorModel"))) {
        const QList<QPair<QString, QString>> pairs = colorAdjustment->getOptions();
        for (const auto &pair : pairs)
            options.insert(pair.first, pair.second);
    }
    if (printerFilter) {
        const QList<QPair<QString, QString>> pairs = monoAdjustment->getOptions();
        for (const auto &pair : pairs)
            options.insert(pair.first, pair.second);
    }
    return options;
}

QList<Tab::DetailRow> ImagingTab::detailRows()
{
    // Rows may name keywords with no widget on this page, such as CaColorSpace and Madj.
    return {
        {QStringLiteral("Trap"), tr("Trapping")},
        {QStringLiteral("ZVGlossmode"), tr("Gloss mode")},
        {QStringLiteral("CIE"), tr("CIE optimization")},
        {QStringLiteral("ZSCREENMODE"), tr("Halftone screen")},
        {QStringLiteral("Resolution"), tr("Resolution")},
        {QStringLiteral("Thft"), tr("Thriftink")},
        {QStringLiteral("CaColorSpace"), tr("HSL/Color Balance")},
        {QStringLiteral("Cadj"), tr("Color adjustment")},
        {QStringLiteral("Madj"), tr("Monochrome adjustment")},
        {QStringLiteral("ColorModel"), tr("Color mode")},
        {QStringLiteral("Crep"), tr("Color reproduction")},
        {QStringLiteral("RCM"), tr("Color conversion")},
        {QStringLiteral("Smoothing"), tr("ZIR")},
        {QStringLiteral("GBTn"), tr("Print grays with black toner")},
    };
}
