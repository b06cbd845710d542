/*
 * Builds the Basic page of the print dialog: four combo boxes for page size, media type, source
 * and destination, and button groups for collate, duplex and colour. buildUi creates the widgets
 * and files each under its option keyword in optionWidgets and, for captions, labelWidgets; layOut
 * then places them in two columns. reload refills the page from currentOptionStore, and getOptions
 * gathers the chosen values and copies the page size under its companion keywords. With no store
 * loaded, reload returns at once and getOptions returns an empty map.
 */
#include "generaltab.h"

#include "optionstore.h"
#include "pagewidgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// addComboItems drops every choice with exactly this name, so a Custom page size never becomes a
// combo entry; the comparison is case-sensitive.
const QString customName = QStringLiteral("Custom");
// Options the settings snapshot repeats the page size under.
const char *const pageSizeCompanions[] = {"PageRegion", "ImageableArea", "PaperDimension", "MediaSize"};
// Style sheet set on the duplex and colour groups in layOut; the collate group keeps its default
// look.
const QString groupSheet = QStringLiteral(
    "ZelButtonGroup{ none; margin-top: 8px; margin-bottom: 8px } QPushButton { border: none; outline: } ");

}

GeneralTab::GeneralTab(QWidget *dialog)
    : Tab(dialog)
{
    // buildUi comes first, so the widgets and keyword maps exist before connectWidgets and layOut
    // run.
    buildUi();
    connectWidgets();
    layOut();
    // After the base connections, so the choice is marked and the pass has
    // run before the Imaging page follows.
    if (dialog && dialog->metaObject()->indexOfSlot("toggleColorMode()") >= 0)
        connect(colorGroup, SIGNAL(buttonClicked(int)), dialog, SLOT(toggleColorMode()));
}

void GeneralTab::setTabName()
{
    pageTitle = tr("Basic");
    pageTitle = tabName();
}

void GeneralTab::buildUi()
{
    pageTitle = tr("Basic");

    pageSizeLabel = newCaption(this, withColon(tr("Media size")), QStringLiteral("lblPageSize"));
    pageSizeBox = newComboBox(this, QStringLiteral("cmbBxPageSize"), 215);
    mediaTypeLabel = newCaption(this, withColon(tr("Media type")), QStringLiteral("lblMediaType"));
    mediaTypeBox = newComboBox(this, QStringLiteral("cmbBxMediaType"), 215);
    inputSlotLabel = newCaption(this, withColon(tr("Source")), QStringLiteral("lblInputSlot"));
    inputSlotBox = newComboBox(this, QStringLiteral("cmbBxInputSlot"), 215);
    outputBinLabel = newCaption(this, withColon(tr("Destination")), QStringLiteral("lblOutputBin"));
    outputBinBox = newComboBox(this, QStringLiteral("cmbBxOutputBin"), 215);

    // Buttons take indices in the order added: Off is 0 and On is 1, the positions layOut's tab
    // order uses.
    collateGroup = new ZelButtonGroup(this, withColon(tr("Collate")) + QLatin1Char(' '));
    collateGroup->addButton(tr("Off"), QStringLiteral(":/icons/collate-off"));
    collateGroup->addButton(tr("On"), QStringLiteral(":/icons/collate-on"));
    collateGroup->setAccessibleName(QStringLiteral("butGroupCol"));

    // Indices 0, 1 and 2 are Off, Long edge and Short edge.
    duplexGroup = new ZelButtonGroup(this, withColon(tr("Duplex")) + QLatin1Char(' '));
    duplexGroup->addButton(tr("Off"), QStringLiteral(":/icons/duplex-off"));
    duplexGroup->addButton(tr("Long edge"), QStringLiteral(":/icons/duplex-long"));
    duplexGroup->addButton(tr("Short edge"), QStringLiteral(":/icons/duplex-short"));
    duplexGroup->setAccessibleName(QStringLiteral("butGroupDuplex"));

    // Full color is index 0 and Black & white index 1; reload and enableOptionsForButtonGroup
    // select by the translated text Black & white, so the button text must stay identical to those
    // strings.
    colorGroup = new ZelButtonGroup(this, withColon(tr("Color")) + QLatin1Char(' '));
    colorGroup->addButton(tr("Full color"), QStringLiteral(":/icons/color"));
    colorGroup->addButton(tr("Black & white"), QStringLiteral(":/icons/monochrome"));
    colorGroup->setFixedWidth(200);
    colorGroup->setCaptionEnabled(true);
    colorGroup->setAccessibleName(QStringLiteral("butGroupColorModelGeneral"));

    // Keys are the store's option keywords; collate is filed under Coll, the key labelWidgets and
    // detailRows also use.
    optionWidgets.insert(QStringLiteral("PageSize"), pageSizeBox);
    optionWidgets.insert(QStringLiteral("MediaType"), mediaTypeBox);
    optionWidgets.insert(QStringLiteral("InputSlot"), inputSlotBox);
    optionWidgets.insert(QStringLiteral("OutputBin"), outputBinBox);
    optionWidgets.insert(QStringLiteral("Coll"), collateGroup);
    optionWidgets.insert(QStringLiteral("Duplex"), duplexGroup);
    optionWidgets.insert(QStringLiteral("ColorModel"), colorGroup);

    // No caption entry for the colour group: its mark is cleared here.
    labelWidgets.insert(QStringLiteral("PageSize"), pageSizeLabel);
    labelWidgets.insert(QStringLiteral("MediaType"), mediaTypeLabel);
    labelWidgets.insert(QStringLiteral("InputSlot"), inputSlotLabel);
    labelWidgets.insert(QStringLiteral("OutputBin"), outputBinLabel);
    labelWidgets.insert(QStringLiteral("Coll"), collateGroup);
    labelWidgets.insert(QStringLiteral("Duplex"), duplexGroup);
}

void GeneralTab::layOut()
{
    // Each caption sits in grid column 1 in the row above its box, bottom-aligned toward it while
    // the box is top-aligned; row 6 holds nothing.
    auto *left = new QGridLayout;
    const Qt::Alignment captionAlign = Qt::AlignLeft | Qt::AlignBottom;
    const Qt::Alignment boxAlign = Qt::AlignLeft | Qt::AlignTop;
    left->addWidget(pageSizeLabel, 0, 1, captionAlign);
    left->addWidget(pageSizeBox, 1, 1, boxAlign);
    left->addWidget(mediaTypeLabel, 2, 1, captionAlign);
    left->addWidget(mediaTypeBox, 3, 1, boxAlign);
    left->addWidget(inputSlotLabel, 4, 1, captionAlign);
    left->addWidget(inputSlotBox, 5, 1, boxAlign);
    left->addWidget(outputBinLabel, 7, 1, captionAlign);
    left->addWidget(outputBinBox, 8, 1, boxAlign);
    // Stretch in the empty column 2 and row 12 takes the spare space, keeping the widgets packed
    // at the top left.
    left->setColumnStretch(2, 1);
    left->setRowStretch(12, 1);

    auto *right = new QGridLayout;
    right->addWidget(collateGroup, 0, 0, 1, 2, Qt::AlignLeft);
    right->addWidget(newLine(QFrame::HLine), 1, 0, 1, 4);
    right->addWidget(duplexGroup, 2, 0, 1, 3, Qt::AlignLeft);
    right->addWidget(newLine(QFrame::HLine), 3, 0, 1, 4);
    right->addWidget(colorGroup, 4, 0, 1, 2, Qt::AlignLeft);
    right->setColumnStretch(2, 1);
    right->setRowStretch(9, 1);
    duplexGroup->setStyleSheet(groupSheet);
    colorGroup->setStyleSheet(groupSheet);

    newTwoColumnLayout(this, left, right);

    setTabOrder(pageSizeBox, mediaTypeBox);
    setTabOrder(mediaTypeBox, inputSlotBox);
    setTabOrder(inputSlotBox, outputBinBox);
    setTabOrder(outputBinBox, collateGroup->button(0));
    setTabOrder(collateGroup->button(0), collateGroup->button(1));
}

QIcon GeneralTab::icon()
{
    return QIcon(QStringLiteral(":/icons/tab-basic"));
}

QIcon GeneralTab::constraintIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-basic-constraint"));
}

// The page is offered whenever a store is loaded, unlike the Imaging page, which also needs one of
// its keywords in the store.
bool GeneralTab::isSupported()
{
    return currentOptionStore != nullptr;
}

void GeneralTab::addComboItems(QComboBox *comboBox, kOption *option)
{
    // A null combo box or option adds nothing; otherwise choices are appended in the option's own
    // order via addChoiceItem.
    if (!comboBox || !option)
        return;
    const QList<kChoice *> choices = option->choices();
    for (const kChoice *choice : choices) {
        if (choice->name() != customName)
            addChoiceItem(comboBox, choice);
    }
}

void GeneralTab::reload()
{
    if (!currentOptionStore)
        return;
    blockWidgetSignals(true);
    setTabName();
    customConstraintWidgets->clear();
    // Marks from the previous load are cleared before the widgets are refilled, and the colour
    // fallback runs after enableOptions, on the group as loaded.
    clearConflictMarks();
    updateCaptions();
    loadWidgetsFromOptions();
    markAllOptions();
    enableOptions();
    applyColorModeFallback(colorGroup, tr("Black & white"));
    colorGroup->repaint();
    blockWidgetSignals(false);
}

void GeneralTab::updateCaptions()
{
    // updateLabels runs first so these three texts win; the page size caption thus reads Print
    // size after a reload, not the Media size set in buildUi.
    updateLabels();
    outputBinLabel->setText(withColon(tr("Destination")));
    inputSlotLabel->setText(withColon(tr("Source")));
    pageSizeLabel->setText(withColon(tr("Print size")));
}

QHash<QString, QString> GeneralTab::getOptions()
{
    // Cleared first so no value from an earlier call survives; with no store the empty map is
    // returned.
    options.clear();
    if (!currentOptionStore)
        return options;
    collectBoundOptions();
    const QString pageSize = options.value(QStringLiteral("PageSize"));
    if (!pageSize.isEmpty()) {
        for (const char *companion : pageSizeCompanions)
            options.insert(QString::fromLatin1(companion), pageSize);
    }
    return options;
}

void GeneralTab::clearConflictMarks()
{
    Tab::clearConflictMarks();
    colorGroup->setErrorIcon(false);
}

bool GeneralTab::enableOptionsForButtonGroup(ZelButtonGroup *button_group, kOption *option)
{
    const bool moved = Tab::enableOptionsForButtonGroup(button_group, option);
    // A ColorModel with one choice locks the group on Black & white and disables it while its
    // caption stays enabled; the base result is returned untouched.
    if (option && button_group && option->keyword() == QLatin1String("ColorModel") && option->choiceCount() == 1) {
        button_group->select(tr("Black & white"));
        button_group->setEnabled(false);
        button_group->setCaptionEnabled(true);
    }
    return moved;
}

QList<Tab::DetailRow> GeneralTab::detailRows()
{
    // One row per keyword with its caption; ColorModel has no row on this page.
    return {
        {QStringLiteral("PageSize"), tr("Print size")},
        {QStringLiteral("MediaType"), tr("Media type")},
        {QStringLiteral("InputSlot"), tr("Source")},
        {QStringLiteral("OutputBin"), tr("Destination")},
        {QStringLiteral("Coll"), tr("Collate")},
        {QStringLiteral("Duplex"), tr("Duplex")},
    };
}
