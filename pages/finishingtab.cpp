/*
 * Builds and runs the Finishing page: separation and rotation groups, plus tri-fold, bi-fold,
 * punch and staple sections, each led by a check box button with dependent captions and combo
 * boxes. The two fold buttons map onto one FldA option. markFold writes Bifold, Trifold or None to
 * the current store as they change, and checkFoldConstraints marks both captions as a conflict
 * when both are on. reload sets the buttons from the printer's saved settings with signals
 * blocked, hands over to Tab::reload, then patches what the printer lacks. getOptions reports the
 * bound options plus FldA, with None behind every button that is off.
 */
#include "finishingtab.h"

#include "optionstore.h"
#include "pagewidgets.h"
#include "rotatelabel.h"
#include "settingsfile.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace {
// The choice name written to the store and reported for any fold or dependent option that is off.
const QString noneName = QStringLiteral("None");
const QString foldKeyword = QStringLiteral("FldA");
const QString bifold = QStringLiteral("Bifold");
const QString trifold = QStringLiteral("Trifold");

// A check box button with only an icon; its caption is a separate label laid out beside it.
ZelCheckBoxButton *newCheckBoxButton(QWidget *parent, const QString &iconPath, const QString &accessibleName)
{
    auto *button = new ZelCheckBoxButton(parent, QString(), QIcon(iconPath));
    button->setAccessibleName(accessibleName);
    return button;
}

}

FinishingTab::FinishingTab(QWidget *dialog)
    : Tab(dialog)
{
    buildUi();
    connectSignals();
    layOut();
}

void FinishingTab::setTabName()
{
    pageTitle = tr("Finishing");
}

void FinishingTab::buildUi()
{
    pageTitle = tr("Finishing");
    const QString off = tr("Off");

    // Button indexes 0, 1 and 2 are Off, offset and rotate; reload enables 1 and 2 by the option's
    // Jog and Rot choices.
    separationGroup = new ZelButtonGroup(this, withColon(tr("Separation")) + QLatin1Char(' '));
    separationGroup->addButton(off, QStringLiteral(":/icons/separation-off"));
    separationGroup->addButton(tr("Offset jobs"), QStringLiteral(":/icons/separation-offset"));
    separationGroup->addButton(tr("Rotate copies"), QStringLiteral(":/icons/separation-rotate"));
    separationGroup->setAccessibleName(QStringLiteral("butGroupSep"));

    triFoldLabel = newCaption(this, withColon(tr("Tri-Fold")), QStringLiteral("lblTriFld"));
    triFoldButton = newCheckBoxButton(this, QStringLiteral(":/icons/trifold"), QStringLiteral("chkButTriFld"));
    printSideLabel = newCaption(this, withColon(tr("Print side")), QStringLiteral("lblFldB"));
    printSideBox = newComboBox(this, QStringLiteral("cmbBxFldB"), 200);
    foldDirectionLabel = newCaption(this, withColon(tr("Direction of fold")), QStringLiteral("lblFldC"));
    foldDirectionBox = newComboBox(this, QStringLiteral("cmbBxFldC"), 200);
    triFoldSheetsLabel = newCaption(this, withColon(tr("Number of sheets")), QStringLiteral("lblFldD"));
    triFoldSheetsBox = newComboBox(this, QStringLiteral("cmbBxFldD"), 200);

    biFoldLabel = newCaption(this, withColon(tr("Bi-Fold")), QStringLiteral("lblBiFld"));
    biFoldButton = newCheckBoxButton(this, QStringLiteral(":/icons/bifold"), QStringLiteral("chkButBiFld"));
    biFoldSheetsLabel = newCaption(this, withColon(tr("Number of sheets")), QStringLiteral("lblFldB"));
    biFoldSheetsBox = newComboBox(this, QStringLiteral("cmbBxFldA"), 200);

    punchLabel = newCaption(this, withColon(tr("Punch")) + QLatin1Char(' '), QStringLiteral("lblHolePunch"));
    punchMethodLabel = newCaption(this, tr("Punch Method:"), QStringLiteral("lblPnch"));
    punchButton = newCheckBoxButton(this, QStringLiteral(":/icons/punch"), QStringLiteral("chkButPnch"));
    punchBox = newComboBox(this, QStringLiteral("cmbBxPnch"));

    stapleLabel = newCaption(this, tr("Staple:"), QStringLiteral("lblStaple"));
    stapleLocationLabel = newCaption(this, tr("Staple location:"), QStringLiteral("lblStpl"));
    stapleButton = newCheckBoxButton(this, QStringLiteral(":/icons/staple"), QStringLiteral("chkButStpl"));
    stapleLocationBox = newComboBox(this, QStringLiteral("cmbBxStpl"));
    stapleCountLabel = newCaption(this, tr("Staple method"), QStringLiteral("lblScnt"));
    stapleCountBox = newComboBox(this, QStringLiteral("cmbBxScnt"));

    rotateGroup = new ZelButtonGroup(this, withColon(rotate180Label()) + QLatin1Char(' '));
    rotateGroup->addButton(off, QStringLiteral(":/icons/Rotate-180-off"));
    rotateGroup->addButton(tr("On"), QStringLiteral(":/icons/Rotate-180-on"));
    rotateGroup->setAccessibleName(QStringLiteral("butGroupRot"));

    // Keyed by option keyword; the four check box buttons are bound too, under keywords of their
    // own.
    optionWidgets.insert(QStringLiteral("Sep"), separationGroup);
    optionWidgets.insert(QStringLiteral("FldB"), printSideBox);
    optionWidgets.insert(QStringLiteral("FldC"), foldDirectionBox);
    optionWidgets.insert(QStringLiteral("FldD"), triFoldSheetsBox);
    optionWidgets.insert(QStringLiteral("BFpS"), biFoldSheetsBox);
    optionWidgets.insert(QStringLiteral("Rotate"), rotateGroup);
    optionWidgets.insert(QStringLiteral("Pnch"), punchBox);
    optionWidgets.insert(QStringLiteral("Stpl"), stapleLocationBox);
    optionWidgets.insert(QStringLiteral("Scnt"), stapleCountBox);
    optionWidgets.insert(QStringLiteral("cTriFld"), triFoldButton);
    optionWidgets.insert(QStringLiteral("cBiFld"), biFoldButton);
    optionWidgets.insert(QStringLiteral("cHole"), punchButton);
    optionWidgets.insert(QStringLiteral("cStpl"), stapleButton);

    // Only these captions are registered; the fold captions get their conflict marks from
    // checkFoldConstraints and lose them in clearConflictMarks.
    labelWidgets.insert(QStringLiteral("Sep"), separationGroup);
    labelWidgets.insert(QStringLiteral("Pnch"), punchMethodLabel);
    labelWidgets.insert(QStringLiteral("Stpl"), stapleLabel);
    labelWidgets.insert(QStringLiteral("Scnt"), stapleCountLabel);
    labelWidgets.insert(QStringLiteral("Rotate"), rotateGroup);

    triFoldButton->addDependent(printSideLabel, noDefault);
    triFoldButton->addDependent(printSideBox, off);
    triFoldButton->addDependent(foldDirectionLabel, noDefault);
    triFoldButton->addDependent(foldDirectionBox, off);
    triFoldButton->addDependent(triFoldSheetsLabel, noDefault);
    triFoldButton->addDependent(triFoldSheetsBox, off);
    biFoldButton->addDependent(biFoldSheetsLabel, noDefault);
    biFoldButton->addDependent(biFoldSheetsBox, off);
    punchButton->addDependent(punchMethodLabel, noDefault);
    punchButton->addDependent(punchBox, off);
    stapleButton->addDependent(stapleCountLabel, noDefault);
    stapleButton->addDependent(stapleCountBox, off);
    stapleButton->addDependent(stapleLocationLabel, noDefault);
    stapleButton->addDependent(stapleLocationBox, off);

    checkBoxButtons << punchButton << stapleButton << triFoldButton << biFoldButton;
}

void FinishingTab::connectSignals()
{
    // Before the base connections: the page's own reactions run first.
    connect(punchButton, SIGNAL(toggled(bool)), this, SLOT(togglePunch(bool)), Qt::UniqueConnection);
    connect(stapleButton, SIGNAL(toggled(bool)), this, SLOT(toggleStaple(bool)), Qt::UniqueConnection);
    // For each fold button the store is updated first, then the conflict marks, then the dependent
    // boxes are reset.
    connect(triFoldButton, SIGNAL(toggled(bool)), this, SLOT(markFold()), Qt::UniqueConnection);
    connect(triFoldButton, SIGNAL(toggled(bool)), this, SLOT(checkFoldConstraints()), Qt::UniqueConnection);
    connect(triFoldButton, SIGNAL(toggled(bool)), this, SLOT(toggleTriFold(bool)), Qt::UniqueConnection);
    connect(biFoldButton, SIGNAL(toggled(bool)), this, SLOT(markFold()), Qt::UniqueConnection);
    connect(biFoldButton, SIGNAL(toggled(bool)), this, SLOT(checkFoldConstraints()), Qt::UniqueConnection);
    connect(biFoldButton, SIGNAL(toggled(bool)), this, SLOT(toggleBiFold(bool)), Qt::UniqueConnection);
    connectWidgets();
}

void FinishingTab::layOut()
{
    const Qt::Alignment left = Qt::AlignLeft;
    // The left column holds separation and the two fold sections between rule lines; the right
    // column holds staple, punch and rotation.
    auto *leftGrid = new QGridLayout;
    leftGrid->addWidget(separationGroup, 0, 0, 1, 2, left);
    leftGrid->addWidget(newLine(QFrame::HLine), 1, 0, 1, 4);
    leftGrid->addWidget(triFoldLabel, 2, 0, 1, 2, left);
    leftGrid->addWidget(triFoldButton, 3, 0, 2, 1, left);
    leftGrid->addWidget(printSideLabel, 3, 1, left);
    leftGrid->addWidget(printSideBox, 4, 1, left);
    leftGrid->addWidget(foldDirectionLabel, 5, 1, left);
    leftGrid->addWidget(foldDirectionBox, 6, 1, left);
    leftGrid->addWidget(triFoldSheetsLabel, 7, 1, left);
    leftGrid->addWidget(triFoldSheetsBox, 8, 1, left);
    leftGrid->addWidget(newLine(QFrame::HLine), 9, 0, 1, 4);
    leftGrid->addWidget(biFoldLabel, 10, 0, 1, 2, left);
    leftGrid->addWidget(biFoldButton, 11, 0, 2, 1, left);
    leftGrid->addWidget(biFoldSheetsLabel, 11, 1, left);
    leftGrid->addWidget(biFoldSheetsBox, 12, 1, left);
    leftGrid->setColumnStretch(3, 1);
    leftGrid->setRowStretch(15, 1);

    auto *rightGrid = new QGridLayout;
    rightGrid->addWidget(stapleLabel, 0, 0, 1, 2, left | Qt::AlignBottom);
    rightGrid->addWidget(stapleButton, 1, 0, 2, 1, left | Qt::AlignTop);
    rightGrid->addWidget(stapleLocationLabel, 1, 1, left | Qt::AlignVCenter);
    rightGrid->addWidget(stapleLocationBox, 2, 1, left | Qt::AlignVCenter);
    rightGrid->addWidget(stapleCountLabel, 3, 1, left | Qt::AlignBottom);
    rightGrid->addWidget(stapleCountBox, 4, 1, left | Qt::AlignTop);
    rightGrid->addWidget(newLine(QFrame::HLine), 5, 0, 1, 4);
    rightGrid->addWidget(punchLabel, 6, 0, 1, 2, left);
    rightGrid->addWidget(punchMethodLabel, 7, 1, 1, 2, left | Qt::AlignBottom);
    rightGrid->addWidget(punchButton, 7, 0, 2, 1, left);
    rightGrid->addWidget(punchBox, 8, 1, left | Qt::AlignVCenter);
    rightGrid->addWidget(newLine(QFrame::HLine), 9, 0, 1, 4);
    rightGrid->addWidget(rotateGroup, 10, 0, 1, 2);
    rightGrid->setColumnStretch(2, 1);
    rightGrid->setRowStretch(12, 1);

    newTwoColumnLayout(this, leftGrid, rightGrid);
}

QIcon FinishingTab::icon()
{
    return QIcon(QStringLiteral(":/icons/tab-finishing"));
}

QIcon FinishingTab::constraintIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-finishing-constraint"));
}

bool FinishingTab::isSupported()
{
    return storeHasBoundOption();
}

bool FinishingTab::hasConflict()
{
    // A conflict only counts while the printer supports the page.
    return isSupported() && conflict;
}

void FinishingTab::resetUnsupported()
{
    // Only the fold buttons are reset; the page's other controls stay as they are.
    triFoldButton->setChecked(false);
    biFoldButton->setChecked(false);
}

// ---- slots -----------------------------------------------------------------

void FinishingTab::markFold()
{
    // Does nothing without a store; the fold state goes straight into the store on each toggle
    // rather than waiting for getOptions.
    OptionStore *store = currentOptionStore;
    if (!store)
        return;
    const bool tri = triFoldButton->isChecked();
    const bool bi = biFoldButton->isChecked();
    // For example, bi-fold on alone sets FldA to Bifold and that button's keyword to True.
    if (bi && !tri) {
        store->selectChoice(foldKeyword, bifold);
        store->selectChoice(QStringLiteral("cBiFld"), QStringLiteral("True"));
    } else if (tri && !bi) {
        store->selectChoice(foldKeyword, trifold);
        store->selectChoice(QStringLiteral("cTriFld"), QStringLiteral("True"));
    } else if (!tri && !bi) {
        // Both off clears FldA and every fold detail option to None, and both button keywords to
        // False.
        for (const char *keyword : {"FldA", "FldB", "FldC", "FldD", "BFpS"})
            store->selectChoice(QString::fromLatin1(keyword), noneName);
        store->selectChoice(QStringLiteral("cBiFld"), QStringLiteral("False"));
        store->selectChoice(QStringLiteral("cTriFld"), QStringLiteral("False"));
    }
    // Both on is the page's own conflict: nothing to mark.
}

void FinishingTab::checkFoldConstraints()
{
    // Each fold caption is marked against itself while both buttons are on; any other combination
    // removes the marks.
    if (triFoldButton->isChecked() && biFoldButton->isChecked()) {
        addCustomConstraint(triFoldLabel, triFoldLabel);
        addCustomConstraint(biFoldLabel, biFoldLabel);
    } else {
        removeCustomConstraint(triFoldLabel);
        removeCustomConstraint(biFoldLabel);
    }
}

void FinishingTab::toggleStaple(bool toggled)
{
    // Switching staple off returns both boxes to their first entry.
    if (!toggled) {
        stapleLocationBox->setCurrentIndex(0);
        stapleCountBox->setCurrentIndex(0);
        return;
    }
    // A choice between two staple methods is no choice once one is "Off".
    kOption *count = currentOptionStore ? currentOptionStore->option(QStringLiteral("Scnt")) : nullptr;
    // With no Scnt option the box stays enabled; a Scnt with exactly two choices greys it.
    const bool enable = !count || count->choiceCount() > 2;
    stapleCountBox->setEnabled(enable);
    stapleCountLabel->setEnabled(enable);
}

void FinishingTab::togglePunch(bool toggled)
{
    // Switching off returns the punch method to its first entry; switching on keeps it.
    if (!toggled)
        punchBox->setCurrentIndex(0);
}

void FinishingTab::toggleTriFold(bool toggled)
{
    // Only switching off resets the three tri-fold boxes; switching on leaves their choices.
    if (toggled)
        return;
    foldDirectionBox->setCurrentIndex(0);
    triFoldSheetsBox->setCurrentIndex(0);
    printSideBox->setCurrentIndex(0);
}

void FinishingTab::toggleBiFold(bool toggled)
{
    if (!toggled)
        biFoldSheetsBox->setCurrentIndex(0);
}

// ---- loading and reporting -------------------------------------------------

void FinishingTab::loadFoldState()
{
    // Expects a current store: reload checks for one before calling here.
    const bool hasFold = currentOptionStore->option(foldKeyword) != nullptr;
    if (hasFold) {
        biFoldButton->setEnabled(true);
        biFoldLabel->setEnabled(true);
        triFoldButton->setEnabled(true);
        triFoldLabel->setEnabled(true);
        // The saved FldA value decides: Bifold checks bi-fold, Trifold checks tri-fold, and
        // anything else leaves both off.
        const QString stored = readSettingValue(currentOptionStore->printerName(), foldKeyword);
        biFoldButton->setChecked(stored == bifold);
        triFoldButton->setChecked(stored == trifold);
    } else {
        biFoldButton->setEnabled(false);
        biFoldLabel->setEnabled(false);
        biFoldButton->setChecked(false);
        triFoldButton->setEnabled(false);
        triFoldLabel->setEnabled(false);
        triFoldButton->setChecked(false);
    }
    // Signals are blocked during reload, so the toggled slot never ran; the marks are set here
    // directly.
    checkFoldConstraints();
}

void FinishingTab::reload()
{
    OptionStore *store = currentOptionStore;
    if (!store)
        return;
    const QString queue = store->printerName();

    // Blocked while the page's own state is set, so markFold and the reset slots neither write to
    // the store nor clear boxes during the load.
    blockWidgetSignals(true);
    loadFoldState();

    if (!store->option(QStringLiteral("Stpl"))) {
        stapleButton->setChecked(false);
    } else {
        const QString stored = readSettingValue(queue, QStringLiteral("Stpl"));
        bool stapled = false;
        // Stapled when the saved Stpl value contains any of these position words; e.g. a value
        // containing Rear checks the button, while None leaves it off.
        for (const char *position : {"Center", "Rear", "Front", "BookletStitch", "Internal"})
            stapled = stapled || stored.contains(QLatin1String(position));
        stapleButton->setChecked(stapled);
    }

    // The section's caption greys with it, as the staple section's does.
    const bool punches = store->option(QStringLiteral("Pnch")) != nullptr;
    punchLabel->setEnabled(punches);
    punchMethodLabel->setEnabled(punches);
    // Checked only when the option exists and its saved value contains Hole.
    punchButton->setChecked(punches && readSettingValue(queue, QStringLiteral("Pnch")).contains(QLatin1String("Hole")));

    if (kOption *separation = store->option(QStringLiteral("Sep"))) {
        separationGroup->setEnabled(true);
        // Button 2 is rotate copies and 1 is offset; each stays usable only if the option has the
        // matching choice.
        separationGroup->enableButton(2, separation->choiceByName(QStringLiteral("Rot")) != nullptr);
        separationGroup->enableButton(1, separation->choiceByName(QStringLiteral("Jog")) != nullptr);
    }
    blockWidgetSignals(false);

    // Runs with signals live, after the page's own buttons are set.
    Tab::reload();

    blockWidgetSignals(true);
    // Without the option, rotation and separation show their "Off" where the
    // load greyed the group with no button checked; the caption stays alone.
    if (!store->option(QStringLiteral("Rotate"))) {
        rotateGroup->setButton(0);
        showCaptionWithoutValue(rotateGroup);
    }
    if (!store->option(QStringLiteral("Sep"))) {
        separationGroup->select(tr("Off"));
        showCaptionWithoutValue(separationGroup);
    }
    CheckBoxMarkConstraintsWithSender(punchButton);
    CheckBoxMarkConstraintsWithSender(stapleButton);
    // Called directly because the button's toggled signal is still blocked; it decides whether the
    // staple method box is usable.
    toggleStaple(stapleButton->isChecked());
    blockWidgetSignals(false);
}

QHash<QString, QString> FinishingTab::getOptions()
{
    // Rebuilt on each call; without a store the result is empty.
    options.clear();
    if (!currentOptionStore)
        return options;
    collectBoundOptions();
    if (optionFor(foldKeyword)) {
        // Bi-fold wins when both are checked, e.g. both on reports Bifold.
        const QString fold = biFoldButton->isChecked() ? bifold : triFoldButton->isChecked() ? trifold : noneName;
        options.insert(foldKeyword, fold);
    }
    // A button that is off stands for "None" in every option behind it.
    const QList<OffDependent> off = offDependents();
    // Inserted after the bound options, so None overrides whatever the boxes behind an off button
    // still show.
    for (const OffDependent &dependent : off)
        options.insert(dependent.keyword, noneName);
    return options;
}

void FinishingTab::clearConflictMarks()
{
    Tab::clearConflictMarks();
    // The fold captions are not among labelWidgets, so their marks are removed here.
    removeErrorMark(triFoldLabel);
    removeErrorMark(biFoldLabel);
}

QList<Tab::DetailRow> FinishingTab::detailRows()
{
    // FldA is listed, but the check box buttons' own keywords are not.
    return {
        {QStringLiteral("Sep"), tr("Separation")},
        {QStringLiteral("FldA"), tr("Folding mode")},
        {QStringLiteral("FldB"), tr("Folding side")},
        {QStringLiteral("FldC"), tr("Folding direction")},
        {QStringLiteral("FldD"), tr("Folding method")},
        {QStringLiteral("Stpl"), tr("Staple")},
        {QStringLiteral("Scnt"), tr("Staple method")},
        {QStringLiteral("Pnch"), tr("Punch")},
        {QStringLiteral("Rotate"), rotate180Label()},
    };
}
