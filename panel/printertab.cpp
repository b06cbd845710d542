#include "printertab.h"

#include "busycursor.h"
#include "cupsdestinations.h"
#include "focusorder.h"
#include "optionstore.h"
#include "ppdimport.h"
#include "printertable.h"
#include "queueppd.h"
#include "queuestate.h"
#include "retiredstore.h"
#include "sessionstate.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>


namespace {

const QString trueName = QStringLiteral("True");
const QString falseName = QStringLiteral("False");
constexpr int emptyColumnWidth = 186;

} // namespace

// A listing made in a worker thread: its action (on the window's server,
// and stopped when the page goes), what it found, and how many listings the
// page had shown when it began.
struct PrinterTab::ListingJob
{
    std::shared_ptr<CupsAction::Shared> action;
    QueueListing listing;
    int shownBefore = 0;
};

PrinterTab::PrinterTab(QWidget *dialog)
    : Tab(dialog)
{
    buildUi();
    connectWidgets();
}

PrinterTab::~PrinterTab()
{
    // Its waits end at once, and its lpstat with them.
    if (listingWorker) {
        CupsAction::cancel(listingJob->action);
        listingWorker->wait();
        delete listingWorker;
    }
}

void PrinterTab::setTabName()
{
    pageTitle = tr("Printer");
}

void PrinterTab::buildUi()
{
    setContentsMargins(3, 3, 3, 3);
    pageTitle = tr("Printer");
    buildPrinterTable();
}

void PrinterTab::buildPrinterTable()
{
    knownPrinterNames.clear();
    auto *layout = new QVBoxLayout(this);

    printerTable = new PrinterTable(0, 3, this);
    printerTable->setAccessibleName(QStringLiteral("tblPrinters"));
    printerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    printerTable->setSelectionMode(QAbstractItemView::SingleSelection);
    printerTable->verticalHeader()->hide();
    printerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    printerTable->horizontalHeader()->setStretchLastSection(true);
    printerTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    printerTable->setTabKeyNavigation(false);
    printerTable->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Printers")));
    printerTable->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Destination")));
    printerTable->setHorizontalHeaderItem(2, new QTableWidgetItem(tr("Status")));

    // The queues are listed in a worker from the start: the table says so
    // until the list comes. Without an answer from CUPS the page asks again
    // until a listing gets one.
    server = CupsServer::current();
    cupsRetry = new QTimer(this);
    cupsRetry->setInterval(cupsRetryMs);
    connect(cupsRetry, &QTimer::timeout, this, &PrinterTab::listInWorker);
    printerTable->setPlaceholderText(tr("Listing the printers..."));
    listInWorker();

    layout->addWidget(printerTable);
    for (int column = 0; column < 3; ++column)
        printerTable->setColumnWidth(column, emptyColumnWidth);

    installedOptionsLabel = new QLabel(tr("Installed options"));
    installedOptionsLabel->setEnabled(false);
    rootWarningLabel = new QLabel(tr("Root access is required to make changes to installable options"));
    rootWarningLabel->setAccessibleName(QStringLiteral("lblRootWarning"));
    rootWarningLabel->setStyleSheet(
        QStringLiteral("QLabel{color: red; font-family: Sans; font-size: 10px; border-width: 1px; "
                       "border-color: %1; border-style: solid}")
            .arg(QApplication::palette().color(backgroundRole()).name()));
    rootWarningLabel->hide();

    auto *captionRow = new QGridLayout;
    captionRow->addWidget(installedOptionsLabel, 0, 0, 1, 3, Qt::AlignLeft);
    captionRow->addWidget(rootWarningLabel, 0, 3, 1, 8, Qt::AlignLeft);
    layout->addLayout(captionRow);

    auto *scrollArea = new QScrollArea;
    scrollArea->setWidgetResizable(true);
    // Tab goes from the table to the options in it, not to the area itself.
    scrollArea->setFocusPolicy(Qt::NoFocus);
    auto *optionsArea = new QWidget;
    installedOptionsLayout = new QGridLayout(optionsArea);
    installedOptionsLayout->setColumnStretch(2, 1);
    installedOptionsLayout->setRowStretch(999, 1);
    installedOptionsLayout->setSizeConstraint(QLayout::SetFixedSize);
    scrollArea->setWidget(optionsArea);
    layout->addWidget(scrollArea);

    connect(printerTable, &QTableWidget::currentCellChanged, this, &PrinterTab::changePrinter);
    // The main dialog goes on with the pick once the new store exists.
    if (dialog && dialog->metaObject()->indexOfSlot("printerChanged(int,int,int,int,CupsAction&)") >= 0)
        connect(this, SIGNAL(printerPicked(int,int,int,int,CupsAction&)), dialog,
                SLOT(printerChanged(int,int,int,int,CupsAction&)));
    connect(printerTable, &PrinterTable::inputHandled, this, [this]() { selectHeldQueue(waitingQueue()); });
}

QWidget *PrinterTab::queueTable() const
{
    return printerTable;
}

bool PrinterTab::waitingForCups() const
{
    return cupsRetry->isActive();
}

void PrinterTab::showListing(const QueueListing &listing)
{
    knownPrinterNames = listing.names;
    undecidedQueues = listing.undecided;
    pickedPpds.keepOnly(listing.names);
    deviceUris = listing.deviceUris;
    for (const QString &name : listing.queues) {
        const int row = printerTable->rowCount();
        printerTable->insertRow(row);
        printerTable->setItem(row, 0, new QTableWidgetItem(name));
        printerTable->setItem(row, 1, new QTableWidgetItem(deviceUris.value(name)));
    }
    for (int row = 0; row < listing.states.size(); ++row)
        printerTable->setItem(row, 2, new QTableWidgetItem(listing.states.at(row)));
}

// Every row's state at once: one lpstat asks for all of them.
void PrinterTab::fillStatusColumn(CupsAction &action)
{
    // lpstat: without an action of a scope that shows it already.
    const BusyCursor busy;
    QStringList names;
    for (int row = 0; row < printerTable->rowCount(); ++row)
        names.append(rowQueueName(row));
    const QStringList states = printerStates(action, names);
    for (int row = 0; row < printerTable->rowCount(); ++row)
        printerTable->setItem(row, 2, new QTableWidgetItem(states.at(row)));
}

QString PrinterTab::rowQueueName(int row) const
{
    const QTableWidgetItem *item = row >= 0 ? printerTable->item(row, 0) : nullptr;
    return item ? item->text() : QString();
}

int PrinterTab::queueRow(const QString &queue) const
{
    for (int row = 0; !queue.isEmpty() && row < printerTable->rowCount(); ++row) {
        if (rowQueueName(row) == queue)
            return row;
    }
    return -1;
}

QString PrinterTab::waitingQueue() const
{
    return printerTable->pickPending() ? rowQueueName(printerTable->currentRow()) : QString();
}

bool PrinterTab::reloadPrinters(CupsAction &action)
{
    lastListing = action.shared();
    QueueListing listing = MakerQueues::list(action);
    copyFailed = listing.copyFailed;
    if (listing.answered()) {
        listing.states = printerStates(action, listing.queues);
        showNewListing(listing);
    }
    return listing.answered();
}

void PrinterTab::listInWorker()
{
    // The one before still waits on CUPS.
    if (listingWorker)
        return;
    listingJob = std::make_shared<ListingJob>();
    listingJob->action = CupsAction::prepare(CupsAction::userAction, server);
    listingJob->shownBefore = listingsShown;
    const std::shared_ptr<ListingJob> job = listingJob;
    listingWorker = QThread::create([job]() {
        CupsAction cups(job->action);
        job->listing = MakerQueues::list(cups);
        if (job->listing.answered())
            job->listing.states = printerStates(cups, job->listing.queues);
    });
    connect(listingWorker, &QThread::finished, this, &PrinterTab::takeWorkerListing);
    listingWorker->start();
}

void PrinterTab::takeWorkerListing()
{
    listingWorker->wait();
    delete listingWorker;
    listingWorker = nullptr;
    const std::shared_ptr<ListingJob> job = std::move(listingJob);
    const bool atStart = !startListingDone;
    startListingDone = true;
    // A listing of the GUI thread came meanwhile (an Apply): it is newer.
    if (job->shownBefore != listingsShown)
        return;
    copyFailed = job->listing.copyFailed;
    if (job->listing.answered()) {
        showNewListing(job->listing);
    } else if (job->listing.outcome == CupsOutcome::Refused) {
        // Asking again every few seconds changes nothing: the user's next
        // action asks again.
        const bool waited = cupsRetry->isActive();
        cupsRetry->stop();
        refusedListing = true;
        refusedWhy = job->listing.refusal;
        if (atStart || waited)
            emit startListingUnanswered();
    } else if (atStart) {
        cupsRetry->start();
        emit startListingUnanswered();
    }
}

void PrinterTab::showNewListing(const QueueListing &listing)
{
    // The first answer: the columns are sized to the rows.
    const bool firstAnswer = listingsShown == 0;
    ++listingsShown;
    cupsRetry->stop();
    refusedListing = false;
    // The queues whose PPD CUPS refused are left out: said quietly where the
    // table shows it, with no rows, rather than in a box at every start.
    printerTable->setPlaceholderText(
        listing.refused.isEmpty()
            ? QString()
            : tr("The printer description (PPD file) of %1 could not be read: the printing system (CUPS) refused it.")
                  .arg(listing.refused.join(QStringLiteral(", "))));

    // By name: the rebuilt rows may hold it elsewhere.
    const QString waiting = waitingQueue();
    const bool tableWasBlocked = printerTable->blockSignals(true);
    int widths[3];
    for (int column = 0; column < 3; ++column)
        widths[column] = printerTable->columnWidth(column);
    blockWidgetSignals(true);

    printerTable->setRowCount(0);
    printerTable->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Printers")));
    printerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    printerTable->setSelectionMode(QAbstractItemView::SingleSelection);

    showListing(listing);
    if (printerTable->rowCount() > 0) {
        printerTable->resizeColumnsToContents();
        printerTable->resizeRowsToContents();
    }

    if (!firstAnswer) {
        for (int column = 0; column < 3; ++column)
            printerTable->setColumnWidth(column, widths[column]);
    } else if (printerTable->rowCount() == 0) {
        for (int column = 0; column < 3; ++column)
            printerTable->setColumnWidth(column, emptyColumnWidth);
    } else {
        // The header stretches its last column to the edge only as the
        // table is resized.
        printerTable->horizontalHeader()->setStretchLastSection(false);
        printerTable->horizontalHeader()->setStretchLastSection(true);
    }
    // By name: the rows may have moved, and the queue now at the old row is
    // not the one the pages hold. Before the first rows came, the page held
    // none.
    if (!firstAnswer)
        selectHeldQueue(waiting);
    blockWidgetSignals(false);
    printerTable->blockSignals(tableWasBlocked);
}

bool PrinterTab::listsQueue(const QString &queue) const
{
    return queueRow(queue) >= 0;
}

void PrinterTab::pickQueue(const QString &queue)
{
    const int row = queueRow(queue);
    if (row >= 0)
        printerTable->setCurrentCell(row, 0);
}

void PrinterTab::selectHeldQueue(const QString &waiting)
{
    printerTable->showPicked(queueRow(currentOptionStore ? currentOptionStore->printerName() : QString()),
                             queueRow(waiting));
}

void PrinterTab::changePrinter(int row, int column, int previousRow, int previousColumn)
{
    if (row == previousRow)
        return;
    // Until the event loop runs again, after the dialog's part of the pick.
    const BusyCursor busy;
    // One pick, one CUPS action: the main dialog goes on in it.
    CupsAction action(CupsAction::userAction, server);
    pickRow(action, row);
    emit printerPicked(row, column, previousRow, previousColumn, action);
}

void PrinterTab::pickRow(CupsAction &action, int row)
{
    const QString queue = rowQueueName(row);
    OptionStore *previous = currentOptionStore;
    currentOptionStore = nullptr;
    copyFailed = false;
    pickEnd = CupsOutcome::Answered;
    pickName = queue;

    // Known to CUPS when among its destinations: the list the pick's
    // printer check asks for, so it is asked once.
    if (!queue.isEmpty() && CupsDestinations(action).contains(queue)) {
        // A queue whose PPD cannot be fetched or opened counts as unknown:
        // the import needs an open PPD. One picked before is asked with the
        // stamp of its kept copy.
        QueuePpd queuePpd(action, queue, pickedPpds.find(queue));
        if (queuePpd.ppd) {
            auto *store = new OptionStore;
            currentOptionStore = store;
            importPpd(queuePpd.ppd, store);
            store->setPrinterName(queue);
            store->setPpdStamp(queuePpd.stamp);
            pickedPpds.keep(queue, {queuePpd.source, queuePpd.stamp, queuePpd.bytes});
        } else if (queuePpd.outcome() == CupsOutcome::Answered && !queuePpd.copyFailed) {
            // It has none now.
            pickedPpds.drop(queue);
        }
        copyFailed = queuePpd.copyFailed;
        pickEnd = queuePpd.outcome();
        pickWhy = queuePpd.refusal;
    } else {
        if (!queue.isEmpty())
            pickEnd = action.outcome();
        pickWhy = action.refusal();
    }
    if (!currentOptionStore)
        rootWarningLabel->hide();
    // Pages and a running pass may still point into it: freed later.
    RetiredStore::release(previous);

    activeSettingsPath = currentOptionStore
        ? userDataDir + currentOptionStore->printerName() + QStringLiteral(".cfg")
        : QString();
}

void PrinterTab::reload()
{
    blockWidgetSignals(true);
    buildInstallableOptions();
    setTabName();
    customConstraintWidgets->clear();
    clearConflictMarks();
    updateLabels();
    installedOptionsLabel->setEnabled(true);
    installedOptionsLabel->setText(tr("Installed options"));
    loadWidgetsFromOptions();
    markAllOptions();
    connectWidgets();
    // New widgets come last in the window's focus chain: Tab reaches them
    // right after the table.
    FocusOrder::chain(QList<QWidget *>{printerTable} + FocusOrder::of(installedOptionsLayout));
    storeInstalledOptions();
    enableOptions();
    blockWidgetSignals(false);
}

void PrinterTab::removeOptionWidgets()
{
    QList<QWidget *> widgets = optionWidgets.values();
    for (QWidget *caption : qAsConst(labelWidgets)) {
        if (!widgets.contains(caption))
            widgets.append(caption);
    }
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget)
            continue;
        widget->hide();
        installedOptionsLayout->removeWidget(widget);
        widget->deleteLater();
    }
    optionWidgets.clear();
    labelWidgets.clear();
    nextRow = 0;
}

void PrinterTab::buildInstallableOptions()
{
    if (!currentOptionStore)
        return;
    removeOptionWidgets();

    QWidget *area = installedOptionsLayout->parentWidget();
    const QList<kOption *> installed = currentOptionStore->installedOptions();
    for (kOption *option : installed) {
        const QString keyword = option->keyword();
        if (option->choiceByName(falseName) && option->choiceByName(trueName)) {
            auto *checkBox = new QCheckBox(option->text(), area);
            checkBox->setAccessibleName(QStringLiteral("chkBx") + keyword);
            checkBox->setStyleSheet(QStringLiteral("margin-bottom: 8px"));
            optionWidgets.insert(keyword, checkBox);
            labelWidgets.insert(keyword, checkBox);
            installedOptionsLayout->addWidget(checkBox, nextRow++, 0, Qt::AlignLeft);
        } else {
            auto *comboBox = new ComboBoxEx;
            comboBox->setParent(area);
            comboBox->setStyleSheet(QStringLiteral("margin-bottom: 8px"));
            comboBox->setAccessibleName(QStringLiteral("cmbBx") + keyword);
            auto *label = new QLabel(area);
            label->setAccessibleName(QStringLiteral("lbl") + keyword);
            optionWidgets.insert(keyword, comboBox);
            labelWidgets.insert(keyword, label);
            installedOptionsLayout->addWidget(label, nextRow++, 0, Qt::AlignLeft | Qt::AlignBottom);
            installedOptionsLayout->addWidget(comboBox, nextRow++, 0, Qt::AlignLeft | Qt::AlignTop);
        }
    }
}

void PrinterTab::connectComboBox(QComboBox *comboBox)
{
    if (!comboBox)
        return;
    comboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(markOption(int)), Qt::UniqueConnection);
    connect(comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(checkForChanges(int)), Qt::UniqueConnection);
    connect(comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(enableOptions()), Qt::UniqueConnection);
    connectToDialog(comboBox, SIGNAL(currentIndexChanged(int)));
}

void PrinterTab::connectCheckBox(QObject *checkBox)
{
    if (!checkBox)
        return;
    connect(checkBox, SIGNAL(stateChanged(int)), this, SLOT(markOption(int)), Qt::UniqueConnection);
    connect(checkBox, SIGNAL(stateChanged(int)), this, SLOT(checkForChanges(int)), Qt::UniqueConnection);
    connect(checkBox, SIGNAL(stateChanged(int)), this, SLOT(enableOptions()), Qt::UniqueConnection);
    connectToDialog(checkBox, SIGNAL(stateChanged(int)));
}

QIcon PrinterTab::icon()
{
    return QIcon(QStringLiteral(":/icons/tab-printer"));
}

QIcon PrinterTab::constraintIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-printer-constraint"));
}

bool PrinterTab::isSupported()
{
    return true;
}

void PrinterTab::retranslateUi(CupsAction &action)
{
    printerTable->setHorizontalHeaderLabels({tr("Printers"), tr("Destination"), tr("Status")});
    pageTitle = tr("Printer");
    fillStatusColumn(action);
    rootWarningLabel->setText(tr("Root access is required to make changes to installable options"));
    installedOptionsLabel->setText(tr("Installed options"));
}

void PrinterTab::refreshOptionMarks()
{
    blockWidgetSignals(true);
    customConstraintWidgets->clear();
    clearConflictMarks();
    markAllOptions();
    blockWidgetSignals(false);
}

QString PrinterTab::installedValue(QWidget *editor) const
{
    if (auto *checkBox = qobject_cast<QCheckBox *>(editor))
        return checkBox->isChecked() ? trueName : falseName;
    // By name: two choices may show the same text.
    if (auto *comboBox = qobject_cast<QComboBox *>(editor)) {
        const QVariant name = comboBox->currentData(ComboBoxEx::choiceNameRole);
        return name.isValid() ? name.toString() : comboBox->currentText();
    }
    return QString();
}

void PrinterTab::storeInstalledOptions()
{
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it)
        installedSnapshot.insert(it.key(), installedValue(it.value()));
    changed = false;
    rootWarningLabel->hide();
}

void PrinterTab::checkForChanges(int value)
{
    Q_UNUSED(value)
    changed = false;
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        if (installedValue(it.value()) != installedSnapshot.value(it.key()))
            changed = true;
    }
    rootWarningLabel->setVisible(changed);
}

void PrinterTab::clearOptionWidgets()
{
    // No current row either: clicking the row that was current must still
    // choose that printer. A pick that waits goes on waiting.
    printerTable->showPicked(-1, queueRow(waitingQueue()));
    removeOptionWidgets();
    printerTable->scrollToTop();
    installedOptionsLabel->setEnabled(false);
}
