#pragma once

#include "cupsaction.h"
#include "makerqueues.h"
#include "pickedppds.h"
#include "tab.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class PrinterTable;
class QGridLayout;
class QLabel;
class QThread;
class QTimer;

// The first page: the maker's CUPS queues and the selected queue's
// installable options (the hardware fitted to the printer).
class PrinterTab : public Tab
{
    Q_OBJECT

public:
    explicit PrinterTab(QWidget *dialog = nullptr);
    ~PrinterTab() override;

    void setTabName() override;
    void buildUi() override;
    void connectComboBox(QComboBox *comboBox) override;
    void connectCheckBox(QObject *checkBox) override;
    QIcon icon() override;
    QIcon constraintIcon() override;
    bool isSupported() override;
    void reload() override;
    // Tab::retranslateUi with the Status words asked in the action: the page
    // has no form without one, so lpstat never goes to whatever server
    // libcups would name by then.
    void retranslateUi(CupsAction &action);
    // Marks the store's choices from the installable-option widgets as they
    // stand, without reloading them.
    virtual void refreshOptionMarks();

    // Rebuilds the table rows from CUPS in the action, keeping the column
    // widths, and selects the row of the queue the pages hold (none when
    // that queue is gone or none is held); runs no printer change. False
    // when CUPS gave no answer: the table, its selection and
    // knownPrinterNames then stay as they were.
    bool reloadPrinters(CupsAction &action);
    // The page lists the queues in a thread of its own from the start, so
    // the window is usable at once whatever the number of queues and however
    // far the server; the table says so until the list comes. True until
    // that first listing has come back, with or without an answer.
    bool startListingPending() const { return !startListingDone; }
    // True while no listing has had an answer from CUPS since the start's
    // came back without one: the table is empty then, and the page asks
    // again every cupsRetryMs until CUPS answers, in a thread of its own.
    bool waitingForCups() const;
    static constexpr int cupsRetryMs = 2000;
    // The server the window talks to, read when the page was built.
    const CupsServer &cupsServer() const { return server; }
    // The table of the queues, for the dialog to give it the keys.
    QWidget *queueTable() const;
    // True when the last listing or pick stopped at a PPD that CUPS handed
    // out but whose copy could not be made in the temporary folder: that
    // says nothing about the printers either.
    bool ppdCopyFailed() const { return copyFailed; }
    // What the last pick came to: Answered (a store, or a queue without a
    // PPD), NoAnswer, Refused (and why), or NotPpd.
    CupsOutcome pickOutcome() const { return pickEnd; }
    CupsRefusal pickRefusal() const { return pickWhy; }
    QString pickedQueue() const { return pickName; }
    // True while the last listing of the worker was refused: the page does
    // not ask again by itself then (the user's next action does).
    bool listingRefused() const { return refusedListing; }
    CupsRefusal listingRefusal() const { return refusedWhy; }
    // Whether the table lists the queue now.
    bool listsQueue(const QString &queue) const;
    // The last listing shown left queues out that it could not decide (their
    // PPD refused, or no printer description): a later action lists again.
    bool leftQueuesUndecided() const { return !undecidedQueues.isEmpty(); }
    // reloadPrinters ran in that action.
    bool listedIn(const CupsAction &action) const { return lastListing.lock() == action.shared(); }
    // Picks the queue's row as a click does: its PPD read afresh.
    void pickQueue(const QString &queue);
    // True when an installable option differs from its stored value.
    bool installedOptionsChanged() const { return changed; }
    void storeInstalledOptions();
    void clearOptionWidgets();

signals:
    // The start's listing came back without an answer from CUPS (or stopped
    // at a PPD whose copy could not be made): the page waits for CUPS now.
    void startListingUnanswered();
    // changePrinter made the row's store (none when its queue could not be
    // read) in the pick's CUPS action, for the main dialog to go on in.
    void printerPicked(int row, int column, int previousRow, int previousColumn, CupsAction &action);

public slots:
    void changePrinter(int row, int column, int previousRow, int previousColumn);
    void checkForChanges(int value);

public:
    // What changePrinter does, in the given action: a new store for the
    // queue of the row, when CUPS knows it and hands out its PPD.
    void pickRow(CupsAction &action, int row);

private:
    struct ListingJob;

    void buildPrinterTable();
    // A row per listed queue with its device URI and state; the listing's
    // names become knownPrinterNames.
    void showListing(const QueueListing &listing);
    // The table rebuilt from a listing that had an answer, with its states.
    void showNewListing(const QueueListing &listing);
    // A listing with the Status words in a worker thread, unless one runs,
    // and its result taken in once it is done: at the start, and while
    // waiting for CUPS.
    void listInWorker();
    void takeWorkerListing();
    // Column 2 of every row: the state of the row's queue, asked in the
    // action.
    void fillStatusColumn(CupsAction &action);
    void buildInstallableOptions();
    void removeOptionWidgets();
    // "True"/"False" for a check box, the shown text for a combo box.
    QString installedValue(QWidget *editor) const;
    QString rowQueueName(int row) const;
    // The row of the queue, -1 when it is not listed.
    int queueRow(const QString &queue) const;
    // The queue of the row the keys reached while its pick waits, else none.
    QString waitingQueue() const;
    // The highlighted and the current row become the row of the queue the
    // pages hold, or none, or, while a pick waits, the row of the waiting
    // queue; no printer change runs.
    void selectHeldQueue(const QString &waiting);

    PrinterTable *printerTable = nullptr;
    QTimer *cupsRetry = nullptr;
    // The server the window talks to, for its workers too.
    CupsServer server;
    QThread *listingWorker = nullptr;
    std::shared_ptr<ListingJob> listingJob;
    bool startListingDone = false;
    // Counts the listings shown: a worker's result is taken only when none
    // was shown since it began.
    int listingsShown = 0;
    bool copyFailed = false;
    CupsOutcome pickEnd = CupsOutcome::Answered;
    CupsRefusal pickWhy = CupsRefusal::None;
    QString pickName;
    bool refusedListing = false;
    CupsRefusal refusedWhy = CupsRefusal::None;
    QLabel *installedOptionsLabel = nullptr;
    QLabel *rootWarningLabel = nullptr;
    QGridLayout *installedOptionsLayout = nullptr;
    int nextRow = 0;
    // The installable options' values when they were last stored.
    QHash<QString, QString> installedSnapshot;
    // Device URIs of the listed queues, from the last listing.
    QHash<QString, QString> deviceUris;
    QStringList undecidedQueues;
    std::weak_ptr<CupsAction::Shared> lastListing;
    // The PPDs of the queues picked last: a switch back fetches none that
    // did not change.
    PickedPpds pickedPpds;
    bool changed = false;
};
