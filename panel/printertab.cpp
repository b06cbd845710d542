#include "printertab.h"

#include "cupsaction.h"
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
#include <QMutex>
#include <QMutexLocker>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <cups/cups.h>
#include <cups/ppd.h>

namespace {

const QString trueName = QStringLiteral("True");
const QString falseName = QStringLiteral("False");
constexpr int emptyColumnWidth = 186;

// The maker's queues: manufacturer, one of its filters and its device ID.
bool isMakerPpd(ppd_file_t *ppd)
{
    const QByteArray manufacturer(ppd->manufacturer ? ppd->manufacturer : "");
    if (manufacturer != "Quorvan" && manufacturer != "RB_ZENT")
        return false;

    bool makerFilter = false;
    for (int i = 0; i < ppd->num_filters && !makerFilter; ++i) {
        const char *line = ppd->filters[i];
        for (const char *filter : {"zelfilter_F", "zelfilter_ras_F", "zelfilter_pdf_F"}) {
            if (line && strstr(line, filter)) {
                makerFilter = true;
                break;
            }
        }
    }
    if (!makerFilter)
        return false;

    ppd_attr_t *deviceId = ppdFindAttr(ppd, "1284DeviceID", nullptr);
    return deviceId && deviceId->value && strstr(deviceId->value, "MFG:ZENT");
}

// The maker test's answer on a queue's PPD, with the stamp of the copy it
// was made on: while CUPS says the PPD has not changed, a listing takes the
// answer again in place of the file. Per server and queue, for the whole
// run; listings run in the GUI thread and in the start's retry worker.
struct MakerAnswer
{
    PpdStamp stamp;
    bool maker = false;
};
QMutex makerAnswersLock;
QHash<QString, QHash<QString, MakerAnswer>> makerAnswers;

// The server this thread's CUPS calls go to.
QString cupsServerKey()
{
    return QString::fromUtf8(cupsServer()) + QLatin1Char(':') + QString::number(ippPort());
}

MakerAnswer keptMakerAnswer(const QString &server, const QString &queue)
{
    const QMutexLocker lock(&makerAnswersLock);
    return makerAnswers.value(server).value(queue);
}

// An answer without a stamp is not kept: the next listing asks for the file.
void keepMakerAnswer(const QString &server, const QString &queue, const MakerAnswer &answer)
{
    const QMutexLocker lock(&makerAnswersLock);
    if (answer.stamp.isValid())
        makerAnswers[server].insert(queue, answer);
    else
        makerAnswers[server].remove(queue);
}

// After a whole listing: the answers of queues CUPS no longer has go.
void keepMakerAnswersOf(const QString &server, const QSet<QString> &queues)
{
    const QMutexLocker lock(&makerAnswersLock);
    QHash<QString, MakerAnswer> &kept = makerAnswers[server];
    for (auto it = kept.begin(); it != kept.end();) {
        if (queues.contains(it.key()))
            ++it;
        else
            it = kept.erase(it);
    }
}

} // namespace

// A listing while waiting for CUPS, made in a worker thread: its action
// (so the page can stop its waits), and what it found.
struct PrinterTab::RetryJob
{
    std::shared_ptr<CupsAction::Shared> action = CupsAction::prepare(CupsAction::userAction);
    Listing listing;
    bool answered = false;
};

PrinterTab::PrinterTab(QWidget *dialog)
    : Tab(dialog)
{
    buildUi();
    connectWidgets();
}

PrinterTab::~PrinterTab()
{
    if (retryWorker) {
        CupsAction::cancel(retryJob->action);
        retryWorker->wait();
        delete retryWorker;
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

    // Without an answer from CUPS the table starts empty, and the page asks
    // again until a listing gets one.
    cupsRetry = new QTimer(this);
    cupsRetry->setInterval(cupsRetryMs);
    connect(cupsRetry, &QTimer::timeout, this, &PrinterTab::retryListing);
    {
        const CupsAction start;
        Listing listing;
        if (!listMakerPrinters(&listing)) {
            copyFailed = listing.copyFailed;
            listing = Listing();
            cupsRetry->start();
        }
        showListing(listing);
    }

    layout->addWidget(printerTable);
    if (printerTable->rowCount() == 0) {
        for (int column = 0; column < 3; ++column)
            printerTable->setColumnWidth(column, emptyColumnWidth);
    } else {
        printerTable->resizeColumnsToContents();
        printerTable->resizeRowsToContents();
    }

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

    // The new store must exist before the main dialog reacts to the row.
    connect(printerTable, &QTableWidget::currentCellChanged, this, &PrinterTab::changePrinter);
    if (dialog && dialog->metaObject()->indexOfSlot("printerChanged(int,int,int,int)") >= 0)
        connect(printerTable, SIGNAL(currentCellChanged(int,int,int,int)),
                dialog, SLOT(printerChanged(int,int,int,int)));
    connect(printerTable, &QTableWidget::currentCellChanged, this, &PrinterTab::endPick);
    connect(printerTable, &PrinterTable::inputHandled, this, &PrinterTab::selectHeldQueue);
}

QWidget *PrinterTab::queueTable() const
{
    return printerTable;
}

bool PrinterTab::waitingForCups() const
{
    return cupsRetry->isActive();
}

bool PrinterTab::listMakerPrinters(Listing *listing)
{
    // One connection for the list and every PPD.
    const CupsAction cups;
    const CupsDestinations dests;
    if (!dests.answered())
        return false;
    const QString server = cupsServerKey();
    for (int i = 0; i < dests.count(); ++i) {
        const cups_dest_t &dest = dests.at(i);
        if (dest.instance) // "Queue/draft" of lpoptions: the queue is listed once, on its own
            continue;
        const QString name = dests.name(i);
        // Fetched before the name counts as known, as the listing has it.
        MakerAnswer answer = keptMakerAnswer(server, name);
        const QueuePpd queuePpd(name, answer.stamp);
        if (queuePpd.unanswered)
            return false;
        if (queuePpd.copyFailed) {
            listing->copyFailed = true;
            return false;
        }
        listing->names.insert(name);
        if (!queuePpd.unchanged) {
            answer = {queuePpd.stamp, queuePpd.ppd && isMakerPpd(queuePpd.ppd)};
            keepMakerAnswer(server, name, answer);
        }
        if (!answer.maker)
            continue;
        listing->queues.append(name);
        listing->deviceUris.insert(name, QString::fromUtf8(cupsGetOption("device-uri", dest.num_options, dest.options)));
    }
    keepMakerAnswersOf(server, listing->names);
    return true;
}

void PrinterTab::showListing(const Listing &listing)
{
    knownPrinterNames = listing.names;
    deviceUris = listing.deviceUris;
    for (const QString &name : listing.queues) {
        const int row = printerTable->rowCount();
        printerTable->insertRow(row);
        printerTable->setItem(row, 0, new QTableWidgetItem(name));
        printerTable->setItem(row, 1, new QTableWidgetItem(deviceUris.value(name)));
    }
    if (listing.states.size() != listing.queues.size()) {
        fillStatusColumn();
        return;
    }
    for (int row = 0; row < listing.states.size(); ++row)
        printerTable->setItem(row, 2, new QTableWidgetItem(listing.states.at(row)));
}

// Every row's state at once: one lpstat asks for all of them.
void PrinterTab::fillStatusColumn()
{
    QStringList names;
    for (int row = 0; row < printerTable->rowCount(); ++row)
        names.append(rowQueueName(row));
    const QStringList states = printerStates(names);
    for (int row = 0; row < printerTable->rowCount(); ++row)
        printerTable->setItem(row, 2, new QTableWidgetItem(states.at(row)));
}

QString PrinterTab::rowQueueName(int row) const
{
    const QTableWidgetItem *item = row >= 0 ? printerTable->item(row, 0) : nullptr;
    return item ? item->text() : QString();
}

bool PrinterTab::reloadPrinters()
{
    const CupsAction cups;
    Listing listing;
    const bool listed = listMakerPrinters(&listing);
    copyFailed = listing.copyFailed;
    if (listed)
        showNewListing(listing);
    return listed;
}

void PrinterTab::retryListing()
{
    // The one before still waits on CUPS.
    if (retryWorker)
        return;
    retryJob = std::make_shared<RetryJob>();
    const std::shared_ptr<RetryJob> job = retryJob;
    retryWorker = QThread::create([job]() {
        const CupsAction cups(job->action);
        Listing listing;
        if (!listMakerPrinters(&listing)) {
            job->listing.copyFailed = listing.copyFailed;
            return;
        }
        listing.states = printerStates(listing.queues);
        job->listing = listing;
        job->answered = true;
    });
    connect(retryWorker, &QThread::finished, this, &PrinterTab::takeRetryListing);
    retryWorker->start();
}

void PrinterTab::takeRetryListing()
{
    retryWorker->wait();
    delete retryWorker;
    retryWorker = nullptr;
    const std::shared_ptr<RetryJob> job = std::move(retryJob);
    if (!cupsRetry->isActive())
        return;
    copyFailed = job->listing.copyFailed;
    if (job->answered)
        showNewListing(job->listing);
}

void PrinterTab::showNewListing(const Listing &listing)
{
    // The first answer after a start without one: the columns are sized to
    // the rows, as when the page is built with CUPS answering.
    const bool firstAnswer = cupsRetry->isActive();
    cupsRetry->stop();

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
    } else {
        // The header stretches its last column to the edge only as the
        // table is resized, which a start with CUPS has still to come.
        printerTable->horizontalHeader()->setStretchLastSection(false);
        printerTable->horizontalHeader()->setStretchLastSection(true);
    }
    // By name: the rows may have moved, and the queue now at the old row is
    // not the one the pages hold.
    selectHeldQueue();
    blockWidgetSignals(false);
    printerTable->blockSignals(tableWasBlocked);
}

void PrinterTab::selectHeldQueue()
{
    int row = -1;
    if (currentOptionStore) {
        const QString held = currentOptionStore->printerName();
        for (int r = 0; r < printerTable->rowCount() && row < 0; ++r) {
            if (rowQueueName(r) == held)
                row = r;
        }
    }
    const bool tableWasBlocked = printerTable->blockSignals(true);
    if (row >= 0) {
        printerTable->selectRow(row);
        // A rebuild may have moved it out of the shown part.
        printerTable->scrollToItem(printerTable->item(row, 0));
    } else {
        // No current row either, so a click on any row is a change.
        printerTable->clearSelection();
        printerTable->selectionModel()->clearCurrentIndex();
    }
    printerTable->blockSignals(tableWasBlocked);
}

void PrinterTab::changePrinter(int row, int collumn, int prev_row, int prev_collumn)
{
    Q_UNUSED(collumn)
    Q_UNUSED(prev_collumn)
    if (row == prev_row)
        return;

    // The main dialog's reaction belongs to the pick: endPick, connected
    // after it, ends the action.
    if (!pickAction)
        pickAction = std::make_unique<CupsAction>();
    const QString queue = rowQueueName(row);
    OptionStore *previous = currentOptionStore;
    currentOptionStore = nullptr;
    copyFailed = false;

    // Known to CUPS when among its destinations: the list the pick's
    // printer check asks for, so it is asked once. (libcups's lookup of one
    // name looks again on its default connection, with its own long waits,
    // when the server gives no answer.)
    if (!queue.isEmpty() && CupsDestinations().contains(queue)) {
        // A queue whose PPD cannot be fetched or opened counts as unknown:
        // the import needs an open PPD.
        QueuePpd queuePpd(queue);
        if (queuePpd.ppd) {
            auto *store = new OptionStore;
            currentOptionStore = store;
            importPpd(queuePpd.ppd, store);
            store->setPrinterName(queue);
            store->setPpdStamp(queuePpd.stamp);
        }
        copyFailed = queuePpd.copyFailed;
    }
    if (!currentOptionStore)
        rootWarningLabel->hide();
    // Pages and a running pass may still point into it: freed later.
    RetiredStore::release(previous);

    activeSettingsPath = currentOptionStore
        ? userDataDir + currentOptionStore->printerName() + QStringLiteral(".cfg")
        : QString();
}

void PrinterTab::endPick()
{
    pickAction.reset();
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

void PrinterTab::retranslateUi()
{
    printerTable->setHorizontalHeaderLabels({tr("Printers"), tr("Destination"), tr("Status")});
    pageTitle = tr("Printer");
    fillStatusColumn();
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
    // choose that printer.
    const bool tableWasBlocked = printerTable->blockSignals(true);
    printerTable->clearSelection();
    printerTable->selectionModel()->clearCurrentIndex();
    printerTable->blockSignals(tableWasBlocked);
    removeOptionWidgets();
    printerTable->scrollToTop();
    installedOptionsLabel->setEnabled(false);
}
