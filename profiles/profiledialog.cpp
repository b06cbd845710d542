/*
 * Lets the user browse stored print profiles, see what each one sets, and pick one as the parent
 * dialog's settings source. The table holds a fixed Factory Default row 0, followed by one row per
 * profile file. Moving to a row builds a key-to-text map and shows it in the tree, grouped by the
 * collector's pages: row 0's map comes from the current option store's PPD defaults, every other
 * row's from parsing its file. OK and Apply store the chosen path in activeSettingsPath before the
 * parent's slots run. Save, Edit and Delete each finish their dialog or deletion and then rebuild
 * the table, which selects any newly appeared row.
 */
#include "profiledialog.h"

#include "kchoice.h"
#include "koption.h"
#include "optioncollector.h"
#include "optionstore.h"
#include "ppdimport.h"
#include "profileeditdialog.h"
#include "profilefiles.h"
#include "profilesavedialog.h"
#include "publishingtab.h"
#include "screenfit.h"
#include "sessionstate.h"
#include "tab.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExp>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidget>

#include <memory>

namespace {
// Set to "True" when a profile's model line contains this word, or when the current queue has a
// raster or PDF filter. Its mere presence hides the Publishing page's group.
const QString genericKey = QStringLiteral("Generic");
// Only a profile that has this key gets the Profiles group. Its stored value writes line breaks as
// backslash-n, and the tree turns them back into real breaks.
const QString descriptionKey = QStringLiteral("ProfileDescription");
// A stored "ON" shows On and any other value shows Off. A profile without the key also shows Off
// in the accounting group.
const QString accountingKey = QStringLiteral("TPX_enabled");
// The product name stays as it is in every language.
const QString accountingName = QStringLiteral("Ondrix");
// The label column is never narrower than this, however short the labels.
const int minimumLabelColumnWidth = 190;
// The program's own on/off settings of the Publishing and Job pages.
const char *const switchKeys[] = {"ZqCoverModeEnabled", "ZqPageInsertEnabled", "ZqIntLvEnabled", "UserLogin"};
// The Imaging page's adjustment switches with their off values: stored for
// every queue of the maker's filter, also where the model has no such option.
const QHash<QString, QString> adjustmentOffValues = {
    {QStringLiteral("Cadj"), QStringLiteral("False")},
    {QStringLiteral("CaColorSpace"), QStringLiteral("-1")},
    {QStringLiteral("Madj"), QStringLiteral("False")},
};
}

ProfileDialog::ProfileDialog(QWidget *dialog, OptionCollector *collector)
    : QDialog(dialog)
    , optionCollector(collector)
{
    setWindowTitle(tr("Profiles"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                     | Qt::WindowContextHelpButtonHint));
    setWindowModality(Qt::WindowModal);

    // Both sub-dialogs are created once, as children of this dialog, and reused on every Save or
    // Edit.
    saveDialog = new ProfileSaveDialog(this, collector);
    saveDialog->setWindowTitle(tr("Save Profiles"));
    editDialog = new ProfileEditDialog(this);
    editDialog->setWindowTitle(tr("Edit Profile"));

    // The default size constraint: a fixed-size layout would hold the dialog
    // at its content's size, below its minimum; this way it opens at the
    // larger of the two.
    gridLayout = new QGridLayout;
    caption = new QLabel(tr("Select profile:"));

    profileTable = new QTableWidget(0, 1);
    profileTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    profileTable->setSelectionMode(QAbstractItemView::SingleSelection);
    profileTable->verticalHeader()->hide();
    profileTable->horizontalHeader()->hide();
    profileTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    profileTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    profileTable->setTabKeyNavigation(false);

    saveButton = new QPushButton(tr("Save") + QStringLiteral("..."));
    editButton = new QPushButton(tr("Edit..."));
    deleteButton = new QPushButton(tr("Delete"));

    line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);

    setupDetailTree();

    buttonBox = new QDialogButtonBox;
    buttonBox->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttonBox->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    applyButton = buttonBox->addButton(tr("Apply"), QDialogButtonBox::ApplyRole);

    gridLayout->addWidget(caption, 1, 1, 1, 1);
    gridLayout->addWidget(profileTable, 2, 1, 6, 1);
    gridLayout->addWidget(saveButton, 2, 2, 1, 1);
    gridLayout->addWidget(editButton, 3, 2, 1, 1);
    gridLayout->addWidget(deleteButton, 4, 2, 1, 1);
    gridLayout->addWidget(detailTree, 8, 1, 1, 2);
    gridLayout->addWidget(line, 9, 1, 1, 2);
    // Below the list and its details, in view on a screen smaller than the
    // dialog, where those scroll.
    ScreenFit::layOut(this, gridLayout, buttonBox);
    // Applied after the layout is set, so the dialog never opens smaller than 450 by 500.
    setMinimumSize(450, 500);

    // Slots of one signal run in this order: the path is set before the main
    // dialog reloads, and the list is rebuilt after a modal run or a deletion.
    const bool mainDialog = dialog && dialog->metaObject()->indexOfSlot("profileChanged()") >= 0;
    // currentCellChanged passes the current row and column, then the previous ones. Only the
    // current row is used.
    connect(profileTable, &QTableWidget::currentCellChanged, this, &ProfileDialog::loadDetailsFromCell);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ProfileDialog::loadProfile);
    if (mainDialog) {
        // String-based connections, because the parent is only known as a QWidget. The indexOfSlot
        // check above looks up profileChanged() by name; setConstraints() is assumed to exist on
        // the same dialog.
        connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(profileChanged()));
        connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(setConstraints()));
    }
    // Connected after loadProfile and the parent's slots, so the dialog closes only once the new
    // path has been taken up.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ProfileDialog::close);
    connect(applyButton, &QPushButton::clicked, this, &ProfileDialog::loadProfile);
    if (mainDialog) {
        connect(applyButton, SIGNAL(clicked()), dialog, SLOT(profileChanged()));
        connect(applyButton, SIGNAL(clicked()), dialog, SLOT(setConstraints()));
    }
    // exec() is modal, so the table rebuild connected next runs after the save dialog is closed. A
    // newly saved profile then shows up as a new row and gets selected.
    connect(saveButton, &QPushButton::clicked, saveDialog, &ProfileSaveDialog::exec);
    connect(saveButton, &QPushButton::clicked, this, &ProfileDialog::fillProfileTable);
    connect(editButton, &QPushButton::clicked, this, &ProfileDialog::launchProfileEditDialog);
    // Runs after the modal edit dialog returns. A profile renamed there comes back as a new row
    // and is selected.
    connect(editButton, &QPushButton::clicked, this, &ProfileDialog::fillProfileTable);
    connect(deleteButton, &QPushButton::clicked, this, &ProfileDialog::deleteProfile);
    // After a deletion the rebuild finds neither a new row nor the old selection, so row 0 becomes
    // current.
    connect(deleteButton, &QPushButton::clicked, this, &ProfileDialog::fillProfileTable);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &ProfileDialog::reject);
}

void ProfileDialog::show()
{
    // Decided once per opening, by the pass before it.
    saveButton->setEnabled(optionsConsistent);
    QDialog::show();
}

void ProfileDialog::addProfileRow(const QString &name)
{
    // rowCounter is the index of the next row to add. It has to be reset to 0 whenever the table
    // is emptied.
    profileTable->insertRow(rowCounter);
    profileTable->setItem(rowCounter, 0, new QTableWidgetItem(name));
    ++rowCounter;
}

// Remembers the selected name and every listed name, then rebuilds the list from the profile
// files. For example: before {Factory Default, A}, after saving B {Factory Default, A, B}, so B is
// selected. On the first fill every row is new, so row 0 wins straight away.
void ProfileDialog::fillProfileTable()
{
    QString previous;
    if (profileTable->currentRow() >= 0 && profileTable->currentItem())
        previous = profileTable->currentItem()->text();
    QSet<QString> before;
    for (int row = 0; row < profileTable->rowCount(); ++row) {
        if (QTableWidgetItem *item = profileTable->item(row, 0))
            before.insert(item->text());
    }

    // Signals stay blocked until the method returns, including the setCurrentCell calls. Details
    // are therefore loaded by hand after each selection.
    const QSignalBlocker blocker(profileTable);
    rowCounter = 0;
    profileTable->clear();
    profileTable->setRowCount(0);
    addProfileRow(tr("Factory Default"));
    for (const QString &name : ProfileFiles::listProfiles())
        addProfileRow(name);

    // A row that just appeared wins; else the previous selection; else row 0.
    bool found = false;
    for (int row = 0; row < profileTable->rowCount(); ++row) {
        const QString text = profileTable->item(row, 0)->text();
        if (!before.contains(text)) {
            // The first new row ends the search, even if the previous selection was found earlier.
            profileTable->setCurrentCell(row, 0);
            loadDetailsFromCell(row, 0, row, 0);
            return;
        }
        if (text == previous) {
            profileTable->setCurrentCell(row, 0);
            loadDetailsFromCell(row, 0, row, 0);
            found = true;
        }
    }
    if (!found) {
        profileTable->setCurrentCell(0, 0);
        loadDetailsFromCell(0, 0, 0, 0);
    }
}

// Row 0 is Factory Default, which can be shown but not edited or deleted. A row without an item,
// such as -1 after the table was emptied, clears the details and disables both buttons.
void ProfileDialog::loadDetailsFromCell(int row_end, int col_end, int row_start, int col_start)
{
    Q_UNUSED(col_end)
    Q_UNUSED(row_start)
    Q_UNUSED(col_start)
    if (profileTable->item(row_end, 0)) {
        loadDetails(row_end);
        editButton->setEnabled(row_end != 0);
        deleteButton->setEnabled(row_end != 0);
    } else {
        detailTree->clear();
        editButton->setEnabled(false);
        deleteButton->setEnabled(false);
    }
}

QString ProfileDialog::profilePath(int row) const
{
    // Factory Default maps to the user data directory itself, not to a file. A row without an item
    // gives an empty path.
    if (row == 0)
        return userDataDir;
    QTableWidgetItem *item = profileTable->item(row, 0);
    return item ? ProfileFiles::profilePath(item->text()) : QString();
}

// Only records the path. Without a current row activeSettingsPath keeps its old value.
void ProfileDialog::loadProfile()
{
    const int row = profileTable->currentRow();
    if (row < 0)
        return;
    activeSettingsPath = profilePath(row);
}

void ProfileDialog::deleteProfile()
{
    const int row = profileTable->currentRow();
    QTableWidgetItem *item = profileTable->item(row, 0);
    // Factory Default (row 0) and an empty selection are never deleted.
    if (row <= 0 || !item)
        return;
    // Taken while the profile still exists, so that it can be compared with activeSettingsPath
    // after removal.
    const QString path = profilePath(row);
    if (!ProfileFiles::removeProfile(item->text())) {
        // Gone meanwhile is what was asked; still there is not.
        if (ProfileFiles::isProfile(item->text())) {
            QMessageBox box;
            box.setWindowTitle(tr("Delete Profile"));
            box.setText(tr("The profile could not be deleted."));
            box.setStandardButtons(QMessageBox::Ok);
            box.exec();
        }
        return;
    }
    // The pages must not go on reading from a file that is gone.
    if (activeSettingsPath == path) {
        // Falls back to the queue's own file, for example "Office" gives userDataDir +
        // "Office.cfg". Without a current option store it falls back to the bare directory, as
        // Factory Default does.
        activeSettingsPath = currentOptionStore
            ? userDataDir + currentOptionStore->printerName() + QStringLiteral(".cfg")
            : userDataDir;
    }
}

void ProfileDialog::launchProfileEditDialog()
{
    QTableWidgetItem *item = profileTable->currentItem();
    // Only a named, non-factory row can be edited.
    if (!item || profileTable->currentRow() <= 0)
        return;
    const QString name = item->text();
    if (name.isEmpty())
        return;
    editDialog->setProfile(name, profileDescription(name));
    editDialog->exec();
}

QString ProfileDialog::profileDescription(const QString &name) const
{
    // As stored, whether or not the model PPD can be opened: the edit dialog
    // writes it back.
    return ProfileFiles::storedDescription(name);
}

void ProfileDialog::setupDetailTree()
{
    // Column 0 starts at the minimum width; fitLabelColumn widens it for each profile shown.
    detailTree = new QTreeWidget;
    detailTree->setColumnCount(2);
    detailTree->setHeaderLabels({tr("Item"), tr("Detail")});
    detailTree->setColumnWidth(0, minimumLabelColumnWidth);
    detailTree->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    detailTree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void ProfileDialog::loadDetails(int row)
{
    detailTree->clear();
    // Row 0 reads the current queue's PPD defaults; any other row parses that profile's file.
    showDetails(row == 0 ? factoryDefaultDetails() : parseProfileFile(profilePath(row)));
}

void ProfileDialog::showDetails(const Details &details)
{
    // Groups appear in a fixed order: the profile's description, the pages, then the accounting
    // group. Without a collector only the first and last are shown.
    addProfileGroup(details);
    // One group per page, in the main dialog's page order.
    if (optionCollector) {
        for (Tab *page : optionCollector->pages()) {
            if (details.contains(genericKey) && qobject_cast<PublishingTab *>(page))
                continue;
            addPageGroup(details, page);
        }
    }
    addAccountingGroup(details);
    fitLabelColumn();
}

void ProfileDialog::fitLabelColumn()
{
    // Some translations ("Schwarzweiß-Anpassung") are wider than the fixed
    // width. Collapsed rows count too: the user can open any group.
    const QAbstractItemModel *model = detailTree->model();
    // Each level below the root adds one indentation. Top-level items get one only when root
    // decoration is on.
    const int rootIndentation = detailTree->rootIsDecorated() ? detailTree->indentation() : 0;
    int width = minimumLabelColumnWidth;
    for (int group = 0; group < model->rowCount(); ++group) {
        const QModelIndex groupIndex = model->index(group, 0);
        // For example, with an indentation of 20 and a child label hint of 230, the child needs 20
        // + 20 + 230 = 270. That beats 190, so the column becomes 270 wide.
        width = qMax(width, rootIndentation + detailTree->sizeHintForIndex(groupIndex).width());
        for (int row = 0; row < model->rowCount(groupIndex); ++row) {
            const QModelIndex rowIndex = model->index(row, 0, groupIndex);
            width = qMax(width, rootIndentation + detailTree->indentation() + detailTree->sizeHintForIndex(rowIndex).width());
        }
    }
    detailTree->setColumnWidth(0, width);
}

void ProfileDialog::addDetailItem(const QString &label, const QString &value, QTreeWidgetItem *group)
{
    // A caption's translation may break its line with a backslash and "n"; the tree shows one line.
    QString shown = label;
    // Replaces the two characters backslash and n, not a real line break.
    shown.replace(QLatin1String("\\n"), QLatin1String(" "));
    group->addChild(new QTreeWidgetItem(QStringList{shown, value}));
}

void ProfileDialog::addProfileGroup(const Details &details)
{
    if (!details.contains(descriptionKey))
        return;
    auto *group = new QTreeWidgetItem(QStringList{tr("Profiles"), QString()});
    detailTree->addTopLevelItem(group);
    // Unlike labels, the description keeps its breaks: backslash-n becomes a real newline.
    addDetailItem(tr("Description"), QString(details.value(descriptionKey)).replace(QLatin1String("\\n"), QLatin1String("\n")),
                  group);
}

void ProfileDialog::addPageGroup(const Details &details, Tab *page)
{
    // Keeps the page's own row order and drops rows whose key the profile lacks. A page with no
    // such rows gets no group at all.
    QList<Tab::DetailRow> present;
    for (const Tab::DetailRow &row : page->detailRows()) {
        if (details.contains(row.key))
            present << row;
    }
    if (present.isEmpty())
        return;
    auto *group = new QTreeWidgetItem(QStringList{page->tabName(), QString()});
    detailTree->addTopLevelItem(group);
    for (const Tab::DetailRow &row : qAsConst(present))
        addDetailItem(row.label, details.value(row.key), group);
}

void ProfileDialog::addAccountingGroup(const Details &details)
{
    // Added for every profile, whatever its contents.
    auto *group = new QTreeWidgetItem(QStringList{accountingName, QString()});
    detailTree->addTopLevelItem(group);
    addDetailItem(accountingName, details.value(accountingKey, tr("Off")), group);
}

ppd_file_t *ProfileDialog::openModelPpd(const QString &modelLine)
{
    const QString path = ProfileFiles::modelPpdPath(modelLine);
    // Null when no PPD path is known for the line or the file cannot be opened. The caller owns
    // the result and must ppdClose it.
    return path.isEmpty() ? nullptr : ppdOpenFile(path.toUtf8().constData());
}

// Reads key=value lines in order. Each model heading line opens that model's PPD, and the
// following values are translated through its options. Values read before any model line has
// opened a PPD all come out as "ERROR 3".
ProfileDialog::Details ProfileDialog::parseProfileFile(const QString &path) const
{
    Details details;
    // The options of the model PPD named last; none while no model PPD is open.
    std::unique_ptr<OptionStore> modelStore;
    const QRegExp modelLine(QStringLiteral("^\\[Quorvan.*\\]$|^\\[RB.*\\]$|^\\[Brazzomi.*\\]$"));
    for (const QString &line : ProfileFiles::readLines(path)) {
        // A bracketed heading of one of the three matched forms marks a model, unless it contains
        // "Profile".
        if (modelLine.indexIn(line) >= 0 && !line.contains(QLatin1String("Profile"))) {
            // A fresh store for each model line: importing twice into one would
            // double its options.
            modelStore.reset();
            if (ppd_file_t *ppd = openModelPpd(line)) {
                modelStore = std::make_unique<OptionStore>();
                importPpd(ppd, modelStore.get());
                ppdClose(ppd);
            }
            if (line.contains(genericKey))
                details.insert(genericKey, QStringLiteral("True"));
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        // Stores "A=b" and "A==", and also "A=" and "=b" because they hold one '='. Skips "==",
        // which has an empty key and more than one '='. "A=b=c" is stored with value "b=c".
        if ((!key.isEmpty() && !value.isEmpty()) || line.count(QLatin1Char('=')) == 1)
            details.insert(key, optionDisplayText(key, value, modelStore.get()));
    }
    return details;
}

QString ProfileDialog::optionDisplayText(const QString &key, const QString &value, const OptionStore *store)
{
    // With no model PPD open, every key shows this, including the program's own switches and the
    // description.
    if (!store)
        return QStringLiteral("ERROR 3");
    // Keys the model's PPD defines come first: a matching choice gives its text. The special
    // values below follow, and anything else is "ERROR 1".
    if (kOption *option = store->option(key)) {
        if (kChoice *choice = option->choiceByName(value))
            return choice->text();
        if (key == QLatin1String("ZVCollate1") && value == QLatin1String("Custom1"))
            return tr("Private print");
        if (key == QLatin1String("ZVCollate1") && value == QLatin1String("Custom2"))
            return tr("Custom box");
        if (key == QLatin1String("ZqManagment"))
            return value == QLatin1String("Default") ? QStringLiteral("ERROR 1") : tr("On");
        if (key == QLatin1String("Wtxt"))
            return tr("Custom watermark");
        return QStringLiteral("ERROR 1");
    }
    // The checks from here on are reached only for keys the model's PPD does not define.
    for (const char *switchKey : switchKeys) {
        if (key == QLatin1String(switchKey))
            return value == QLatin1String("True") ? tr("On") : tr("Off");
    }
    if (key == descriptionKey)
        return value;
    if (key == QLatin1String("EMailNotification"))
        return value == QLatin1String("off") ? tr("Off") : value;
    if (key == QLatin1String("CustomJobName"))
        return tr("On");
    if (key == accountingKey)
        return value == QLatin1String("ON") ? tr("On") : tr("Off");
    // Reached only when the PPD has no ColorModel option, and then the value is not read at all.
    if (key == QLatin1String("ColorModel"))
        return tr("Black & white");
    // As the dialogs read them: an empty value is the off value too.
    const auto adjustment = adjustmentOffValues.constFind(key);
    if (adjustment != adjustmentOffValues.constEnd())
        return value.isEmpty() || value == *adjustment ? tr("Off") : tr("On");
    return QStringLiteral("ERROR 2");
}

ProfileDialog::Details ProfileDialog::factoryDefaultDetails() const
{
    Details details;
    // Without an option store the map is empty, and only the accounting group shows, as Off.
    if (!currentOptionStore)
        return details;
    for (kOption *option : currentOptionStore->options()) {
        // An option whose PPD default names no choice has nothing to show.
        if (option->isFromPpd() && option->defaultChoice())
            details.insert(option->keyword(), option->defaultChoice()->text());
    }
    if (currentOptionStore->hasRasterOrPdfFilter())
        details.insert(genericKey, QStringLiteral("True"));
    // Factory Default shows each of the program's switches as Off. It has no description key, so
    // it never gets a Profiles group.
    for (const char *switchKey : switchKeys)
        details.insert(QString::fromLatin1(switchKey), tr("Off"));
    return details;
}
