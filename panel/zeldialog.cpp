#include "zeldialog.h"

#include "aboutdialog.h"
#include "appprintsettings.h"
#include "booklettab.h"
#include "busycursor.h"
#include "comboboxex.h"
#include "cupsaction.h"
#include "cupsdestinations.h"
#include "finishingtab.h"
#include "focusorder.h"
#include "generaltab.h"
#include "imagingtab.h"
#include "jobtab.h"
#include "koption.h"
#include "lpoptionscommand.h"
#include "optioncollector.h"
#include "optionstore.h"
#include "passwordprompt.h"
#include "printertab.h"
#include "profiledialog.h"
#include "profilesavedialog.h"
#include "publishingtab.h"
#include "queueppd.h"
#include "retiredstore.h"
#include "screenfit.h"
#include "sessionstate.h"
#include "settingsfile.h"
#include "settingsreadscope.h"
#include "tab.h"
#include "telemetrydialog.h"
#include "tpxtab.h"
#include "userdatadir.h"
#include "userlogintab.h"
#include "watermarktab.h"
#include "zelbuttongroup.h"
#include "zeltabwidget.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace {
// Qt's standard button texts, listed so that the catalogues carry them too.
[[maybe_unused]] const char *const standardButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
};
}

// Opens the dialog's CUPS action unless one is open (a pass nested in a
// pick, the check of a pass), or makes a given one the dialog's (the
// pick's), and puts back what was open before at its end.
class ZelDialog::CupsScope
{
public:
    CupsScope(ZelDialog *dialog, const CupsAction::Bounds &bounds)
        : dialog(dialog)
        , before(dialog->cupsAction)
    {
        if (!before) {
            own = std::make_unique<CupsAction>(bounds, dialog->printerTab->cupsServer());
            dialog->cupsAction = own.get();
        }
    }
    CupsScope(ZelDialog *dialog, CupsAction &given)
        : dialog(dialog)
        , before(dialog->cupsAction)
    {
        dialog->cupsAction = &given;
    }
    ~CupsScope() { dialog->cupsAction = before; }
    CupsScope(const CupsScope &) = delete;
    CupsScope &operator=(const CupsScope &) = delete;

    CupsAction &action() const { return *dialog->cupsAction; }

private:
    // Whatever the scope waits for, the window stands still meanwhile.
    const BusyCursor busy;
    ZelDialog *dialog;
    CupsAction *before;
    std::unique_ptr<CupsAction> own;
};

ZelDialog::ZelDialog(QWidget *parent)
    : QDialog(parent)
{
    userDataDir = currentUserDataDir();

    if (geteuid() == 0) {
        QMessageBox refusal;
        refusal.setWindowTitle(tr("Halvane"));
        refusal.setText(tr("Please do not run %1 as root.").replace(QStringLiteral("%1"), tr("Halvane")));
        refusal.exec();
        std::exit(0);
    }

    if (userDataDirState() == UserDataDirState::Refused) {
        // Its answer could not be stored, so the first-run question is not
        // asked either.
        showUnsafeFolderNotice();
    } else if (!QFileInfo::exists(userDataDir + QStringLiteral("Settings"))) {
        TelemetryDialog firstRun;
        firstRun.exec();
    }

    setFixedSize(designedWidth, designedHeight);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *layout = new QGridLayout(this);

    QPalette backdrop = palette();
    backdrop.setBrush(QPalette::All, QPalette::Window, QBrush(QPixmap(QStringLiteral(":/icons/background"))));
    setPalette(backdrop);

    printerTab = new PrinterTab(this);
    generalTab = new GeneralTab(this);
    bookletTab = new BookletTab(this);
    finishingTab = new FinishingTab(this);
    imagingTab = new ImagingTab(this);
    publishingTab = new PublishingTab(this);
    jobTab = new JobTab(this);
    watermarkTab = new WatermarkTab(this);
    userLoginTab = new UserLoginTab(this);
    tpxTab = new TPXTab(this);
    // Never a page: hidden, or it would be shown over the dialog's corner.
    userLoginTab->hide();
    aboutDialog = new AboutDialog(this);

    tabs << printerTab << generalTab << bookletTab << finishingTab << imagingTab
         << publishingTab << jobTab << watermarkTab << tpxTab;

    optionCollector = new OptionCollector;
    optionCollector->setTabs(&tabs);

    // The buttons of the dialog are reached by Tab and pressed by Space;
    // Return presses none of them (see keyPressEvent), nor does a click
    // move the focus to them.
    saveAsButton = new QPushButton(tr("Save As..."), this);
    saveAsButton->setFocusPolicy(Qt::TabFocus);
    saveAsButton->setAutoDefault(false);
    saveAsButton->setEnabled(false);
    saveAsButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    profilesButton = new QPushButton(tr("Profiles") + QStringLiteral("..."), this);
    profilesButton->setFocusPolicy(Qt::TabFocus);
    profilesButton->setAutoDefault(false);
    profilesButton->setEnabled(false);

    profileDialog = new ProfileDialog(this, optionCollector);
    profileSaveDialog = new ProfileSaveDialog(this, optionCollector);
    connect(profilesButton, &QPushButton::clicked, profileDialog, &ProfileDialog::fillProfileTable);
    connect(profilesButton, &QPushButton::clicked, profileDialog, &ProfileDialog::show);
    connect(saveAsButton, &QPushButton::clicked, profileSaveDialog, &ProfileSaveDialog::show);

    tabWidget = new ZelTabWidget;
    tabWidget->setTabPosition(QTabWidget::West);
    tabWidget->setIconSize(QSize(30, 30));
    for (Tab *page : qAsConst(tabs)) {
        tabWidget->addPage(page, QIcon(), page->tabName());
        showTabIcon(page, false);
        updateTabEnabled(page);
    }

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel);
    buttonBox->setFocusPolicy(Qt::NoFocus);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ZelDialog::accept);
    connect(buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &ZelDialog::slotButtonApply);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &ZelDialog::reject);
    // Return presses none of them.
    for (QAbstractButton *button : buttonBox->buttons()) {
        auto *push = qobject_cast<QPushButton *>(button);
        push->setFocusPolicy(Qt::TabFocus);
        push->setAutoDefault(false);
        push->setDefault(false);
    }
    // The dialog hands the default role back to a button of its own whenever
    // a focused page button loses the focus (an inner dialog opening does
    // that), and the button box gives it to OK when shown unless another
    // button holds it: a hidden button holds it, so OK never looks like the
    // default.
    auto *defaultHolder = new QPushButton(this);
    defaultHolder->hide();
    defaultHolder->setDefault(true);

    aboutButton = new QPushButton(tr("About"), this);
    // 100 wide, or as wide as a longer translation needs.
    aboutButton->setMinimumWidth(100);
    aboutButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    aboutButton->setFocusPolicy(Qt::TabFocus);
    aboutButton->setAutoDefault(false);

    setStyleSheet(QStringLiteral("ComboBoxEx { padding-left: 4px } "));
    connect(aboutButton, &QPushButton::clicked, aboutDialog, &AboutDialog::exec);

    auto *spacer = new QSpacerItem(1, 50, QSizePolicy::Expanding, QSizePolicy::Minimum);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(saveAsButton, 2, 6, 1, 2, Qt::AlignRight);
    layout->addWidget(profilesButton, 2, 8, 1, 1);
    layout->addItem(spacer, 4, 1, 1, 3);
    layout->addWidget(aboutButton, 4, 1, 1, 3, Qt::AlignBottom);
    layout->addWidget(buttonBox, 4, 4, 1, 5, Qt::AlignRight | Qt::AlignBottom);

    setWindowTitle(tr("Halvane"));
    // Styled before anything polishes it: its style sheet keeps the palette
    // it has when first polished, the translucent one.
    applyTabStyle();
    layout->addWidget(tabWidget, 1, 1, 1, 8);
    buttonBox->button(QDialogButtonBox::Ok)->clearFocus();
    constraintRounds = 0;
    connect(printerTab, &PrinterTab::startListingUnanswered, this, &ZelDialog::startListingUnanswered);

    // The pages' combo boxes are designed no narrower than they are empty:
    // Qt kept that width as their minimum once the window had been laid out
    // before any queue filled them, until a style or font change made it
    // follow the items. Fixed here, polished, before any queue fills them.
    ensurePolished();
    for (Tab *page : qAsConst(tabs)) {
        for (ComboBoxEx *combo : page->findChildren<ComboBoxEx *>())
            combo->setMinimumWidth(qMax(combo->minimumWidth(), combo->minimumSizeHint().width()));
    }

    orderFocusChain();
    // The keys reach the queue table from the start.
    printerTab->queueTable()->setFocus();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { showFocusedWidget(now); });
}

ZelDialog::~ZelDialog()
{
    // Widgets going away change the focus; this dialog is gone by then.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    tabs.clear();
    delete optionCollector;
}

void ZelDialog::applyTabStyle()
{
    tabWidget->bar()->setIconSize(QSize(28, 28));
    QPalette translucent = tabWidget->palette();
    translucent.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(245, 245, 245, 229)));
    tabWidget->setPalette(translucent);
    tabWidget->bar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab {    background-color: rgba(0,0,0,127);   color: rgba(255,255,255, 255);"
        "   width: 180px;   height: 49px;   padding: 0px;   border: 0px;   margin: 0px;} "
        "QTabBar::icon{   margin-top: 10px;   margin-bottom: 10px;   margin-left: 7px;   margin-right: 7px;}"
        "QTabBar::tab:selected{   background-color: rgba(255,60,60,255);   color: rgba(255,255,255, 255);}"
        "QTabBar::scroller {   width: 0px;   padding: 0px;   border: 0px;   margin: 0px;}"));
    tabWidget->setStyleSheet(QStringLiteral(
        "QTabWidget::tab-bar {   left: -7px;   border: 0px;   padding: 0px;   margin: 0px;}"
        "QTabWidget::pane{   position: absolute;   left: -7px; ;}"));
}

void ZelDialog::updateTabEnabled(Tab *page)
{
    const int index = tabWidget->pageIndex(page);
    const bool supported = page->isSupported();
    if (index < 0 || (tabWidget->isTabEnabled(index) == supported && tabWidget->isTabVisible(index) == supported))
        return;
    // The tab of a page the queue does not support takes no room on the bar.
    tabWidget->setTabEnabled(index, supported);
    tabWidget->setTabVisible(index, supported);
}

void ZelDialog::showTabIcon(Tab *page, bool conflict)
{
    auto made = tabIcons.find(page);
    if (made == tabIcons.end())
        made = tabIcons.insert(page, TabIcons{page->icon(), page->constraintIcon()});
    const QIcon &icon = conflict ? made->conflict : made->plain;
    const int index = tabWidget->pageIndex(page);
    if (index >= 0 && tabWidget->tabIcon(index).cacheKey() != icon.cacheKey())
        tabWidget->setTabIcon(index, icon);
}

QSet<QString> ZelDialog::installedPrinterNames(CupsAction &action, bool *answered)
{
    const CupsDestinations dests(action);
    // A list CUPS gave before it went silent in the same action (during a
    // PPD's download) says nothing about the printers now.
    if (answered)
        *answered = dests.answered() && action.answered();
    return dests.names();
}

bool ZelDialog::checkInstalledPrinters()
{
    const CupsScope scope(this, CupsAction::userAction);
    return checkInstalledPrinters(scope.action());
}

bool ZelDialog::checkInstalledPrinters(CupsAction &action)
{
    // The names and the table's rebuild from one look at CUPS.
    bool answered = true;
    const QSet<QString> installed = installedPrinterNames(action, &answered);
    // A moment without CUPS says nothing about the printers.
    if (!answered || installed == knownPrinterNames)
        return false;

    bool selectionLost = true;
    if (currentOptionStore) {
        const QSet<QString> vanished = QSet<QString>(knownPrinterNames).subtract(installed);
        selectionLost = vanished.contains(currentOptionStore->printerName());
    }
    // Gone again meanwhile: the next check sees the same difference.
    if (!printerTab->reloadPrinters(action))
        return false;
    if (selectionLost)
        dropVanishedSelection();
    return true;
}

void ZelDialog::listUndecidedAgain(CupsAction &action)
{
    // Once per pick, not at every option change: a queue refused for good
    // would cost each change a listing.
    if (printerTab->leftQueuesUndecided() && !printerTab->listedIn(action) && action.answered())
        printerTab->reloadPrinters(action);
}

void ZelDialog::dropVanishedSelection()
{
    unselectPrinters();
    QMessageBox box;
    box.setWindowTitle(tr("Error"));
    box.setText(tr("It looks like your installed printers have changed.\nReloading list now."));
    box.exec();
}

void ZelDialog::storeInstalledOptions()
{
    printerTab->storeInstalledOptions();
    // The root road rewrote the queue's PPD itself: the Apply that follows
    // takes the new one as the store's, as for a store without a copy.
    if (currentOptionStore)
        currentOptionStore->setPpdStamp(PpdStamp());
}

void ZelDialog::showSettingsApplied()
{
    QMessageBox box;
    box.setWindowTitle(tr("Success"));
    box.setText(tr("Settings applied."));
    // Window managers cut a title short that does not fit beside their
    // buttons (menu, minimise, maximise, close), commonly drawn bold: the
    // box is at least as wide as both.
    QFont titleFont = QApplication::font("QWorkspaceTitleBar");
    titleFont.setBold(true);
    const int titleBarButton = qMax(32, box.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 4 * titleBarButton + 16;
    // A message box fixes its own size from its layout when shown, over any
    // minimum size set on it; an item across the whole layout holds it.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(qMax(100, titleWidth), 100, QSizePolicy::Minimum, QSizePolicy::Minimum), 0, 0,
                      grid->rowCount(), grid->columnCount());
    box.exec();
}

void ZelDialog::showPpdCopyFailed()
{
    closeAfterApply = false;
    showApplyError(tr("Error: A printer description (PPD file) from the printing system could not be stored in the "
                      "temporary folder %1 or read from there; the folder may be full or not writable.")
                       .arg(QDir::toNativeSeparators(QueuePpd::temporaryFolder())));
}

QString ZelDialog::refusalReason(CupsRefusal why)
{
    if (why == CupsRefusal::PasswordNeeded)
        return tr("It asks for a password, which this panel cannot give.");
    return tr("This user is not allowed to do this.");
}

QString ZelDialog::notSavedTail(bool settingsSaved)
{
    return settingsSaved ? tr("Your settings were saved, but the printing system did not take them.")
                         : tr("Your changes were not applied and are kept.");
}

void ZelDialog::showCupsRefused(CupsRefusal why, bool settingsSaved)
{
    closeAfterApply = false;
    showApplyError(tr("Error: The printing system (CUPS) refused the request. %1")
                       .arg(refusalReason(why) + QLatin1Char(' ') + notSavedTail(settingsSaved)));
}

void ZelDialog::showPpdUnreadable(const QString &queue, const QString &why)
{
    closeAfterApply = false;
    showApplyError(tr("Error: The printer description (PPD file) of %1 could not be read. %2").arg(queue, why));
}

void ZelDialog::showUnsafeFolderNotice()
{
    QMessageBox box;
    box.setWindowTitle(tr("Error"));
    box.setText(tr("The folder %1 belongs to another user, or other users can change it. No settings "
                   "or profiles are read from it or stored in it; ask your administrator to remove it.")
                    .arg(QDir::toNativeSeparators(QDir::cleanPath(userDataDir))));
    box.exec();
}

void ZelDialog::showApplyError(const QString &text)
{
    QMessageBox box;
    box.setWindowTitle(tr("Error"));
    box.setText(text);
    box.exec();
}

void ZelDialog::showCupsUnreachable(bool settingsSaved)
{
    closeAfterApply = false;
    if (settingsSaved)
        showApplyError(tr("Error: The printing system (CUPS) cannot be reached. Your settings were saved, but the "
                          "printing system did not take them; click Apply again in a moment."));
    else
        showApplyError(tr("Error: The printing system (CUPS) cannot be reached. Your changes were not applied "
                          "and are kept; click Apply again in a moment."));
}

void ZelDialog::showTakingUnconfirmed(bool settingsSaved)
{
    closeAfterApply = false;
    if (settingsSaved)
        showApplyError(tr("Error: Your settings were saved and handed to the printing system (CUPS), but it did not "
                          "answer when asked whether it took them; click Apply again in a moment to make sure."));
    else
        showApplyError(tr("Error: Your settings were handed to the printing system (CUPS), but it did not answer "
                          "when asked whether it took them; click Apply again in a moment to make sure."));
}

bool ZelDialog::writeTolpoptions()
{
    const CupsScope scope(this, CupsAction::userAction);
    return writeTolpoptions(scope.action());
}

bool ZelDialog::writeTolpoptions(CupsAction &action)
{
    if (!currentOptionStore)
        return false;
    const QString queueName = currentOptionStore->printerName();
    bool cupsAnswers = true;
    const QSet<QString> installed = installedPrinterNames(action, &cupsAnswers);
    if (!cupsAnswers) {
        if (action.outcome() == CupsOutcome::Refused)
            showCupsRefused(action.refusal(), false);
        else
            showCupsUnreachable(false);
        return false;
    }
    if (!installed.contains(queueName)) {
        showApplyError(tr("Error: Printer does not exist or lpoptions failed."));
        tabWidget->setCurrentIndex(0);
        checkInstalledPrinters(action);
        // Apply lists the printers before it gets here, so the check may
        // find the lists alike: the queue is gone all the same.
        if (currentOptionStore)
            dropVanishedSelection();
        return false;
    }

    const SettingsSnapshot *snapshot = optionCollector->collect();
    CupsRefusal refusal = CupsRefusal::None;
    const LpoptionsCommand::Outcome outcome =
        LpoptionsCommand::apply(action, *currentOptionStore, *snapshot, &refusal);
    // The settings file holds what the queue took, or what waits for the
    // next Apply when CUPS could not be asked: it is written once the outcome
    // is known, and not at all when the queue refused the settings.
    const bool taken = outcome == LpoptionsCommand::Outcome::Taken;
    const bool keep = taken || outcome == LpoptionsCommand::Outcome::Unanswered
        || outcome == LpoptionsCommand::Outcome::Unconfirmed || outcome == LpoptionsCommand::Outcome::Refused
        || outcome == LpoptionsCommand::Outcome::Unreadable;
    // An unwritable settings file keeps nothing else from the settings: the
    // queue and the other programs still get them, and the user is told.
    const bool fileWritten = keep && writeProfileFile(userDataDir + queueName + QStringLiteral(".cfg"), *snapshot, true);
    if (taken)
        writeOtherApplicationSettings(*snapshot);
    if (keep && !fileWritten)
        showApplyError(tr("Error: The settings file could not be written."));
    switch (outcome) {
    case LpoptionsCommand::Outcome::Taken:
        break;
    case LpoptionsCommand::Outcome::Unanswered:
        showCupsUnreachable(fileWritten);
        break;
    case LpoptionsCommand::Outcome::Unconfirmed:
        showTakingUnconfirmed(fileWritten);
        break;
    case LpoptionsCommand::Outcome::CopyFailed:
        showPpdCopyFailed();
        break;
    case LpoptionsCommand::Outcome::Refused:
        showCupsRefused(refusal, fileWritten);
        break;
    case LpoptionsCommand::Outcome::Unreadable:
        showPpdUnreadable(queueName, tr("The printing system sent something that is not a printer description.")
                                         + QLatin1Char(' ') + notSavedTail(fileWritten));
        break;
    case LpoptionsCommand::Outcome::Changed:
        // What the pages show is another description than the queue's:
        // nothing of it is sent or kept, and the queue is read afresh.
        closeAfterApply = false;
        unselectPrinters();
        showApplyError(tr("Error: The printer %1 was changed in the printing system since its settings were "
                          "shown. They are shown afresh: check them and click Apply again.")
                           .arg(queueName));
        QTimer::singleShot(0, printerTab, [this, queueName]() { printerTab->pickQueue(queueName); });
        break;
    case LpoptionsCommand::Outcome::NotTaken:
        showApplyError(tr("Error: Printer does not exist or lpoptions failed."));
        tabWidget->setCurrentIndex(0);
        checkInstalledPrinters(action);
        break;
    }
    return fileWritten && taken;
}

void ZelDialog::writeOtherApplicationSettings(const SettingsSnapshot &snapshot)
{
    AppPrintSettings settings(&snapshot);
    settings.scanHome();
    settings.apply();
}

void ZelDialog::applyInstalledOptions()
{
    const QHash<QString, QString> options = printerTab->getOptions();
    QStringList words;
    // In the order the printer page shows them; anything else after, sorted.
    QStringList keys;
    if (currentOptionStore) {
        for (kOption *option : currentOptionStore->installedOptions()) {
            if (options.contains(option->keyword()))
                keys << option->keyword();
        }
    }
    QStringList rest;
    for (auto it = options.constBegin(); it != options.constEnd(); ++it) {
        if (!keys.contains(it.key()))
            rest << it.key();
    }
    rest.sort();
    keys << rest;
    for (const QString &key : qAsConst(keys))
        words << key + QLatin1Char('=') + options.value(key);
    runPasswordPrompt(words);
}

void ZelDialog::runPasswordPrompt(const QStringList &installableWords)
{
    PasswordPrompt prompt(this, installableWords);
    prompt.setWindowTitle(tr("Password Prompt"));
    prompt.exec();
}

void ZelDialog::setConstraints()
{
    if (!currentOptionStore)
        return;
    // Every round's printer check asks CUPS once between them, and briefly.
    const CupsScope scope(this, CupsAction::optionChange);

    for (Tab *page : qAsConst(tabs))
        page->setHasConflict(false);

    bool moved = false;
    for (Tab *page : qAsConst(tabs)) {
        if (page->enableOptions())
            moved = true;
    }

    for (Tab *page : qAsConst(tabs)) {
        if (!page->isSupported())
            continue;
        page->updateDependentControls();
        page->clearConflictMarks();
        page->markCustomConstraints();
        showTabIcon(page, page->hasConflict());
    }

    bool consistent = true;
    for (Tab *page : qAsConst(tabs)) {
        if (page->hasConflict())
            consistent = false;
    }
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(consistent);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(consistent);
    optionsConsistent = consistent;
    saveAsButton->setEnabled(consistent);

    if (moved) {
        // A page moved a selection off a blocked choice: that may block
        // others, so go again, at most ten times per change.
        const int rounds = constraintRounds;
        constraintRounds = rounds + 1;
        if (rounds <= 9)
            setConstraints();
        else
            constraintRounds = 0;
    } else {
        constraintRounds = 0;
    }

    checkInstalledPrinters(scope.action());
}

void ZelDialog::toggleColorMode()
{
    auto *group = qobject_cast<ZelButtonGroup *>(sender());
    ZelButtonGroup *basicGroup = generalTab->colorModeGroup();
    ZelButtonGroup *imagingGroup = imagingTab->colorModeGroup();
    if (group && group == basicGroup) {
        if (imagingGroup)
            imagingGroup->setButton(basicGroup->checkedIndex());
        imagingTab->clearDialogSettings();
    } else if (group && group == imagingGroup) {
        if (basicGroup)
            basicGroup->setButton(imagingGroup->checkedIndex());
    } else {
        imagingTab->clearDialogSettings(1);
    }
}

void ZelDialog::accept()
{
    slotButtonApply();
    if (closeAfterApply)
        close();
}

void ZelDialog::unselectPrinters()
{
    // Freed once control is back in the event loop: the pass that found the
    // printer gone still runs.
    RetiredStore::release(currentOptionStore);
    currentOptionStore = nullptr;
    printerTab->clearOptionWidgets();
    for (Tab *page : qAsConst(tabs))
        updateTabEnabled(page);
    // The title must not name a queue the pages no longer hold, and nothing
    // may be applied or saved for none, as at start.
    setWindowTitle(tr("Halvane"));
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);
    saveAsButton->setEnabled(false);
    profilesButton->setEnabled(false);
}

void ZelDialog::slotButtonApply()
{
    closeAfterApply = true;
    {
        // The list refresh and writeTolpoptions's check share one look at
        // CUPS; the root road, which waits for the user's password first,
        // looks again.
        const CupsScope scope(this, CupsAction::userAction);
        const bool listed = printerTab->reloadPrinters(scope.action());
        // Still CUPS's but no longer one of the maker's queues (made anew
        // with another's PPD): nothing is sent for what the pages show. (A
        // queue gone from CUPS takes the lpoptions road below.)
        if (listed && currentOptionStore && knownPrinterNames.contains(currentOptionStore->printerName())
            && !printerTab->listsQueue(currentOptionStore->printerName())) {
            closeAfterApply = false;
            dropVanishedSelection();
            return;
        }
        if (!currentOptionStore) {
            QMessageBox box;
            box.setText(tr("Select a printer."));
            box.exec();
            return;
        }
        if (!printerTab->installedOptionsChanged()) {
            if (writeTolpoptions(scope.action()))
                showSettingsApplied();
            return;
        }
    }
    applyInstalledOptions();
}

void ZelDialog::printerChanged(int row, int column, int previousRow, int previousColumn)
{
    CupsAction action(CupsAction::userAction, printerTab->cupsServer());
    printerChanged(row, column, previousRow, previousColumn, action);
}

void ZelDialog::printerChanged(int row, int column, int previousRow, int previousColumn, CupsAction &action)
{
    Q_UNUSED(column)
    Q_UNUSED(previousColumn)
    if (row == previousRow)
        return;
    // The steps below that open no action of their own go on in it.
    const CupsScope scope(this, action);

    QPushButton *ok = buttonBox->button(QDialogButtonBox::Ok);
    QPushButton *apply = buttonBox->button(QDialogButtonBox::Apply);
    saveAsButton->setEnabled(false);
    profilesButton->setEnabled(false);
    ok->setEnabled(false);
    apply->setEnabled(false);

    if (!currentOptionStore) {
        printerTab->clearConflictMarks();
        // The row's queue could not be read: no row stays selected and no
        // earlier queue's installable options stay shown, so the pages hold
        // what the table shows and a click on that row tries again.
        unselectPrinters();
        bool answered = true;
        installedPrinterNames(action, &answered);
        const CupsOutcome outcome = printerTab->pickOutcome();
        if (printerTab->ppdCopyFailed())
            showPpdCopyFailed();
        else if (outcome == CupsOutcome::Refused)
            showPpdUnreadable(printerTab->pickedQueue(), refusalReason(printerTab->pickRefusal()));
        else if (outcome == CupsOutcome::NotPpd)
            showPpdUnreadable(printerTab->pickedQueue(),
                              tr("The printing system sent something that is not a printer description."));
        else if (answered)
            checkInstalledPrinters(action);
        else if (row >= 0)
            showApplyError(tr("Error: The printing system (CUPS) cannot be reached. Select the printer again in a "
                              "moment."));
        ok->setEnabled(false);
        apply->setEnabled(false);
        return;
    }

    printerTab->retranslateUi(action);
    for (Tab *page : qAsConst(tabs)) {
        if (page != printerTab)
            page->retranslateUi();
    }
    setWindowTitle(tr("Halvane") + QStringLiteral(" - ") + currentOptionStore->printerName());
    for (Tab *page : qAsConst(tabs))
        updateTabEnabled(page);

    profileChanged(true);

    if (!cfgExists(currentOptionStore->printerName()))
        writeTolpoptions(action);
    setConstraints();
    listUndecidedAgain(action);

    // OK, Apply and "Save As..." stay as the pass left them: enabling them
    // here would let a conflicting set be applied right after the change.
    if (currentOptionStore)
        profilesButton->setEnabled(true);
}

void ZelDialog::profileChanged()
{
    profileChanged(false);
}

void ZelDialog::profileChanged(bool newPrinter)
{
    if (!currentOptionStore)
        return;
    // Every page asks for its stored values: one read of the file answers them.
    const SettingsReadScope oneRead;
    currentOptionStore->clearAllMarks();
    for (Tab *page : qAsConst(tabs)) {
        if (page == printerTab) {
            if (newPrinter)
                printerTab->reload();
            else
                printerTab->refreshOptionMarks();
        } else if (tabWidget->isTabEnabled(tabWidget->pageIndex(page))) {
            page->reload();
        } else {
            page->resetUnsupported();
        }
    }
}

void ZelDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ZelDialog::orderFocusChain()
{
    QList<QWidget *> order{tabWidget->bar()};
    for (Tab *page : qAsConst(tabs))
        order << FocusOrder::of(page->layout());
    order << saveAsButton << profilesButton << aboutButton << FocusOrder::of(buttonBox->layout());
    FocusOrder::chain(order);
    // The button box hands a focus it gets to its first button (it sets that
    // up again whenever its style changes): met in the chain after its last
    // button, it would send Tab round its own buttons.
    buttonBox->setFocusProxy(nullptr);
}

void ZelDialog::showFocusedWidget(QWidget *focused)
{
    if (!focused || focused->window() != this)
        return;
    for (QWidget *up = focused->parentWidget(); up && up != this; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up))
            area->ensureWidgetVisible(focused);
    }
}

void ZelDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // The window's screen and, where the platform knows it already, its frame.
        create();
        fitToScreen();
    }
    QDialog::setVisible(visible);
}

void ZelDialog::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    if (isVisible() && windowHandle() && windowHandle()->frameMargins() != fittedFrame)
        fitToScreen();
}

void ZelDialog::fitToScreen()
{
    const QSize room = ScreenFit::room(this, &fittedFrame);
    if (room.isEmpty())
        return;
    // Where the height is cut, the pages' scroll bar comes beside them, so
    // the window is wider by its width where there is room and the pages
    // keep theirs; the same below them where the width is cut.
    setFixedSize(ScreenFit::fitted(QSize(designedWidth, designedHeight), room,
                                   style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tabWidget->pageArea(0))));
    ScreenFit::place(this);
}

void ZelDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!cupsNoticeDue)
        return;
    cupsNoticeDue = false;
    // From the event loop, so the box comes over a window that is up.
    QTimer::singleShot(0, this, &ZelDialog::showCupsUnreachableAtStart);
}

void ZelDialog::startListingUnanswered()
{
    if (!isVisible()) {
        cupsNoticeDue = true;
        return;
    }
    // From the event loop, so the box comes over a window that is up.
    QTimer::singleShot(0, this, &ZelDialog::showCupsUnreachableAtStart);
}

void ZelDialog::showCupsUnreachableAtStart()
{
    if (printerTab->listingRefused()) {
        showApplyError(tr("Error: The printing system (CUPS) refused to list the printers. %1")
                           .arg(refusalReason(printerTab->listingRefusal())));
        return;
    }
    if (!printerTab->waitingForCups())
        return;
    if (printerTab->ppdCopyFailed())
        showPpdCopyFailed();
    else
        showApplyError(tr("Error: The printing system (CUPS) cannot be reached. The printers are listed as soon as "
                          "it answers."));
}
