/*
 * Edits a copy of a table of account IDs and their descriptions in a window-modal dialog that sits
 * over a page. editIds takes the IDs in; the New, Edit and Delete buttons change that copy through
 * a small entry dialog. After each change the table is rebuilt from the copy, and the Edit and
 * Delete buttons follow whether a row is current. Column widths are set again each time the dialog
 * is shown. The page reads the copy when it connects the list's OK, and it learns of deletions
 * through idDeleted.
 */
#include "accountidlistdialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>

namespace {
const QString toolTipStyle =
    QStringLiteral("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }");

// Typed input the fields admit (QRegExp syntax, as the patterns are given).
const QString idPattern = QStringLiteral("[0-9]*");
// QRegExp reads "{,31}" as at most 31 repeats, so a description is 0 to 31 characters.
const QString descriptionPattern = QStringLiteral(".{,31}");
// The ID column's width when the dialog is built; fitColumns also uses it as the width to aim for
// when there is room.
const int idColumnWidth = 143;
}

AccountIdListDialog::AccountIdListDialog(QWidget *page)
    : QDialog(page)
{
    const Qt::WindowFlags titleButtons =
        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint;

    setWindowTitle(tr("Account ID"));
    setFixedSize(400, 200);
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() & ~titleButtons);

    accountTable = new QTableWidget(0, 2, this);
    accountTable->setAccessibleName(QStringLiteral("tblCustomAccountID"));
    accountTable->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Account ID")));
    accountTable->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Description")));
    accountTable->setColumnWidth(0, idColumnWidth);
    accountTable->setColumnWidth(1, 142);
    accountTable->verticalHeader()->hide();
    accountTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    accountTable->setSelectionMode(QAbstractItemView::SingleSelection);
    accountTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    accountTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    accountTable->horizontalHeader()->setStretchLastSection(true);
    accountTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    accountTable->setStyleSheet(toolTipStyle);
    accountTable->setSortingEnabled(true);
    accountTable->setTabKeyNavigation(false);
    accountTable->sortByColumn(0, Qt::AscendingOrder);

    newAccountButton = new QPushButton(tr("New"), this);
    newAccountButton->setAccessibleName(QStringLiteral("butNewCustomAccountID"));
    editAccountButton = new QPushButton(tr("Edit"), this);
    editAccountButton->setAccessibleName(QStringLiteral("butEditCustomAccountID"));
    deleteAccountButton = new QPushButton(tr("Delete"), this);
    deleteAccountButton->setAccessibleName(QStringLiteral("butDeleteCustomAccountID"));
    accountListButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    accountListButtons->setAccessibleName(QStringLiteral("butBoxCustomAccountID"));

    accountEditDialog = new QDialog(this);
    accountEditDialog->setWindowFlags(accountEditDialog->windowFlags() & ~titleButtons);
    accountEditIdLabel = new QLabel(tr("Account ID:"), accountEditDialog);
    accountEditIdEdit = new QLineEdit(accountEditDialog);
    // Together with the digits-only validator, this allows 0 to 8 digits while typing;
    // createNewCustomAccountID turns away an empty ID when OK is pressed.
    accountEditIdEdit->setMaxLength(8);
    accountEditIdEdit->setValidator(new QRegExpValidator(QRegExp(idPattern, Qt::CaseSensitive), this));
    accountEditDescriptionLabel = new QLabel(tr("Description:"), accountEditDialog);
    accountEditDescriptionEdit = new QLineEdit(accountEditDialog);
    accountEditDescriptionEdit->setValidator(
        new QRegExpValidator(QRegExp(descriptionPattern, Qt::CaseSensitive), this));
    accountEditButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, accountEditDialog);

    layOut();
    connectButtons();
}

void AccountIdListDialog::layOut()
{
    auto *list = new QGridLayout(this);
    // The table fills rows 0 to 3 of the first two columns, with the three buttons beside it in
    // column 2. OK and Cancel go in row 4, which takes all the spare height.
    list->addWidget(accountTable, 0, 0, 4, 2);
    list->addWidget(newAccountButton, 0, 2);
    list->addWidget(editAccountButton, 1, 2);
    list->addWidget(deleteAccountButton, 2, 2);
    list->addWidget(accountListButtons, 4, 1, 1, 2);
    list->setRowStretch(4, 1);

    auto *entry = new QGridLayout(accountEditDialog);
    entry->addWidget(accountEditIdLabel, 0, 0);
    entry->addWidget(accountEditIdEdit, 1, 0);
    entry->addWidget(accountEditDescriptionLabel, 2, 0);
    entry->addWidget(accountEditDescriptionEdit, 3, 0);
    entry->addWidget(accountEditButtons, 4, 0);
}

// The list's OK is the page's to connect: it takes the edited copy over.
void AccountIdListDialog::connectButtons()
{
    connect(accountTable, SIGNAL(itemSelectionChanged()), this, SLOT(checkCustomIDButtonStates()));
    connect(accountTable, SIGNAL(cellDoubleClicked(int, int)), this, SLOT(customAccountIDDoubleClicked(int, int)));
    connect(accountEditIdEdit, SIGNAL(textChanged(QString)), this, SLOT(checkCustomIDButtonStates()));
    connect(accountEditDescriptionEdit, SIGNAL(textChanged(QString)), this, SLOT(checkCustomIDButtonStates()));
    connect(newAccountButton, SIGNAL(clicked()), this, SLOT(showNewCustomAccountIDDialog()));
    connect(editAccountButton, SIGNAL(clicked()), this, SLOT(editCustomAccountID()));
    connect(accountEditButtons->button(QDialogButtonBox::Ok), SIGNAL(clicked()), this,
            SLOT(createNewCustomAccountID()));
    connect(accountEditButtons->button(QDialogButtonBox::Cancel), SIGNAL(clicked()), accountEditDialog, SLOT(hide()));
    connect(deleteAccountButton, SIGNAL(clicked()), this, SLOT(deleteCustomAccountID()));
    // Cancel only hides the list; the next editIds call replaces the edited copy.
    connect(accountListButtons->button(QDialogButtonBox::Cancel), SIGNAL(clicked()), this, SLOT(hide()));
}

void AccountIdListDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Run after the base show so that the viewport and the scroll bar are visible with their real
    // sizes.
    fitColumns();
}

void AccountIdListDialog::fitColumns()
{
    QHeaderView *header = accountTable->horizontalHeader();
    // Room as if the list scrolled down: a longer list must not bring a
    // scroll bar across.
    int room = accountTable->viewport()->width();
    if (!accountTable->verticalScrollBar()->isVisible())
        room -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, accountTable);
    // A header's text whole beside a sort mark, whichever column the user
    // sorts by.
    QStyleOptionHeader probe;
    probe.initFrom(header);
    probe.state |= QStyle::State_Horizontal;
    probe.rect = QRect(0, 0, room, header->height());
    probe.sortIndicator = QStyleOptionHeader::SortDown;
    // The width a header section needs besides its text: padding plus room for the sort mark,
    // taken from the style with a sort indicator set.
    const int around = room - header->style()->subElementRect(QStyle::SE_HeaderLabel, &probe, header).width();
    const auto needed = [this, header, around](int column) {
        const QTableWidgetItem *item = accountTable->horizontalHeaderItem(column);
        return header->fontMetrics().horizontalAdvance(item ? item->text() : QString()) + around;
    };
    // Room for the eight digits the ID field allows, plus the focus frame's margin and one pixel
    // on each side.
    const int digits = accountTable->fontMetrics().horizontalAdvance(QStringLiteral("88888888"))
        + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, accountTable) + 1);
    const int description = needed(1);
    // The ID column takes idColumnWidth when that leaves the description its header, and never
    // less than its own header or eight digits. For example, with room 364, description 100,
    // header 90 and digits 70: min(143, 264) is 143, so id is 143. With room 200, min(143, 100) is
    // 100, and max(90, 70, 100) gives 100.
    const int id = qMax(qMax(needed(0), digits), qMin(idColumnWidth, room - description));
    // The stretched last section never gets narrower than it was when the
    // stretch was set, so it is set at its least first.
    header->setStretchLastSection(false);
    accountTable->setColumnWidth(0, id);
    accountTable->setColumnWidth(1, description);
    header->setStretchLastSection(true);
}

void AccountIdListDialog::retranslateUi()
{
    // The dialog, the table and the three list buttons are kept from sending signals while texts
    // and header items are replaced, so no connected slot runs partway through.
    const std::initializer_list<QObject *> quiet = {this, accountTable, newAccountButton, editAccountButton,
                                                    deleteAccountButton};
    for (QObject *widget : quiet)
        widget->blockSignals(true);

    setWindowTitle(tr("Account ID"));
    accountTable->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Account ID")));
    accountTable->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Description")));
    newAccountButton->setText(tr("New"));
    editAccountButton->setText(tr("Edit"));
    deleteAccountButton->setText(tr("Delete"));
    accountEditIdLabel->setText(tr("Account ID:"));
    accountEditDescriptionLabel->setText(tr("Description:"));

    for (QObject *widget : quiet)
        widget->blockSignals(false);
}

QStringList AccountIdListDialog::sortedIds(const QHash<QString, QString> &ids)
{
    QStringList keys = ids.keys();
    // QHash keys come in no fixed order, so they are sorted as strings. Because the sort is not
    // numeric, "10" comes before "9".
    keys.sort(Qt::CaseSensitive);
    return keys;
}

void AccountIdListDialog::editIds(const QHash<QString, QString> &ids)
{
    accountIdsEditing = ids;
    // Shown before the table is filled. The rows only keep the sort order that the header shows.
    show();
    loadCustomIDTable();
    checkCustomIDButtonStates();
}

void AccountIdListDialog::loadCustomIDTable()
{
    accountTable->setRowCount(0);
    const int sortColumn = accountTable->horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder sortOrder = accountTable->horizontalHeader()->sortIndicatorOrder();
    // With sorting on, a row can move as soon as its first item is set, and the description would
    // then go into another row. Sorting is therefore switched off while rows are added and turned
    // back on with the sort the user had picked.
    accountTable->setSortingEnabled(false);
    const QStringList ids = sortedIds(accountIdsEditing);
    for (const QString &id : ids) {
        const int row = accountTable->rowCount();
        accountTable->insertRow(row);
        accountTable->setItem(row, 0, new QTableWidgetItem(id));
        accountTable->setItem(row, 1, new QTableWidgetItem(accountIdsEditing.value(id)));
    }
    accountTable->setSortingEnabled(true);
    accountTable->sortByColumn(sortColumn, sortOrder);
}

void AccountIdListDialog::customAccountIDDoubleClicked(int row, int column)
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    editCustomAccountID();
}

void AccountIdListDialog::checkCustomIDButtonStates()
{
    // Only the list's buttons depend on this; New always stays on, even while the entry fields
    // change.
    const bool rowChosen = accountTable->rowCount() > 0 && accountTable->currentRow() >= 0;
    editAccountButton->setEnabled(rowChosen);
    deleteAccountButton->setEnabled(rowChosen);
    newAccountButton->setEnabled(true);
}

bool AccountIdListDialog::currentAccountRow(QString *id, QString *description) const
{
    const int row = accountTable->currentRow();
    // False when no row is current or the row has no ID item; a missing description item reads as
    // an empty description.
    if (row < 0 || row >= accountTable->rowCount())
        return false;
    const QTableWidgetItem *idItem = accountTable->item(row, 0);
    if (!idItem)
        return false;
    const QTableWidgetItem *descriptionItem = accountTable->item(row, 1);
    *id = idItem->text();
    *description = descriptionItem ? descriptionItem->text() : QString();
    return true;
}

void AccountIdListDialog::showAccountIdError(const QString &message)
{
    QMessageBox box;
    box.setWindowTitle(tr("Account ID Error"));
    box.setText(message);
    box.exec();
}

void AccountIdListDialog::createNewCustomAccountID()
{
    const QString id = accountEditIdEdit->text();
    // True only when an existing entry is being edited and its ID has been typed differently.
    const bool changed = !addingNewId && editedId != id;
    if (id.isEmpty()) {
        showAccountIdError(tr("Account ID must be 1 to 8 numbers in length"));
        return;
    }
    // Rules: a new ID must not exist yet; an edited entry may keep its own ID, and only its
    // description is replaced. For example, editing 12 into 34 while 34 is free removes 12 and
    // inserts 34. Adding 12 when 12 exists is refused.
    if (!accountIdsEditing.contains(id)) {
        // A changed ID: the entry moves to its new ID.
        if (changed)
            accountIdsEditing.remove(editedId);
    } else if (addingNewId || changed) {
        showAccountIdError(tr("This Account ID already exists."));
        return;
    }
    // The same call adds a new entry or replaces the description under an existing ID.
    accountIdsEditing.insert(id, accountEditDescriptionEdit->text());
    loadCustomIDTable();
    checkCustomIDButtonStates();
    accountEditDialog->close();
}

void AccountIdListDialog::deleteCustomAccountID()
{
    QString id;
    QString description;
    // Nothing to delete without a current row (an emptied or refilled table).
    if (!currentAccountRow(&id, &description)) {
        checkCustomIDButtonStates();
        return;
    }
    // The row's ID text is the key into the copy, so the entry is removed there before the table
    // is rebuilt.
    accountIdsEditing.remove(id);
    loadCustomIDTable();
    checkCustomIDButtonStates();
    // Sent only after a row was actually removed and the table rebuilt.
    emit idDeleted();
}

void AccountIdListDialog::editCustomAccountID()
{
    QString id;
    QString description;
    if (!currentAccountRow(&id, &description)) {
        checkCustomIDButtonStates();
        return;
    }
    accountEditDialog->setWindowTitle(tr("Edit Account ID"));
    accountEditIdEdit->setText(id);
    accountEditDescriptionEdit->setText(description);
    accountEditDialog->setWindowModality(Qt::WindowModal);
    accountEditDialog->show();
    // Rebuilding the table leaves the entry fields as they are, so the text set above is still
    // there to record.
    loadCustomIDTable();
    checkCustomIDButtonStates();
    addingNewId = false;
    // Recorded from the field so that createNewCustomAccountID can tell whether the ID was
    // changed, and which entry it moves from.
    editedId = accountEditIdEdit->text();
}

void AccountIdListDialog::showNewCustomAccountIDDialog()
{
    accountEditDialog->setWindowTitle(tr("New Account ID"));
    accountEditIdEdit->setEnabled(true);
    accountEditIdEdit->clear();
    accountEditDescriptionEdit->clear();
    accountEditDialog->setWindowModality(Qt::WindowModal);
    accountEditDialog->setFixedSize(300, 165);
    accountEditDialog->adjustSize();
    accountEditDialog->show();
    // Marks the next OK as an add; editedId is empty because no existing entry is being edited.
    addingNewId = true;
    editedId.clear();
}
