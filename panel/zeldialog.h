#pragma once

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMargins>
#include <QSet>
#include <QString>
#include <QStringList>

#include "cupsaction.h"
#include "settingsfile.h"

#include <memory>

class AboutDialog;
class BookletTab;
class FinishingTab;
class GeneralTab;
class ImagingTab;
class JobTab;
class OptionCollector;
class PrinterTab;
class ProfileDialog;
class ProfileSaveDialog;
class PublishingTab;
class QDialogButtonBox;
class QPushButton;
class TPXTab;
class Tab;
class UserLoginTab;
class WatermarkTab;
class ZelTabWidget;

// The panel's only top-level window: the pages in a column of tabs on the
// left, the profile buttons and OK, Apply, Cancel and About below.
class ZelDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZelDialog(QWidget *parent = nullptr);
    ~ZelDialog() override;

    // True when the CUPS destinations differed from knownPrinterNames; the
    // printer table is rebuilt then, and a lost selection is cleared. While
    // CUPS gives no answer nothing changes, and the answer is false. Asked in
    // the action of what the user does now, or in one of its own.
    bool checkInstalledPrinters();
    bool checkInstalledPrinters(CupsAction &action);
    // At the end of a pick, in its action: while the last listing left
    // queues out undecided, the printers are listed again (unless the action
    // did already), so one whose PPD now answers right shows.
    void listUndecidedAgain(CupsAction &action);
    void updateTabEnabled(Tab *page);
    // The names of all CUPS destinations (CUPS's own queues and classes, not
    // printers found on the network); answered, when given, is set to false
    // when CUPS gave no answer (the set is empty then).
    static QSet<QString> installedPrinterNames(CupsAction &action, bool *answered = nullptr);
    void applyTabStyle();
    void storeInstalledOptions();
    void showSettingsApplied();
    // Hands the printer page's installable options to the root-password road.
    void applyInstalledOptions();
    void runPasswordPrompt(const QStringList &installableWords);
    void writeOtherApplicationSettings(const SettingsSnapshot &snapshot);
    // The pages load their stored values again; the printer page reloads
    // whole for a new printer, else only marks its options.
    void profileChanged(bool newPrinter);
    // Fits the window to its screen before it is shown, so it is placed
    // with the size it gets.
    void setVisible(bool visible) override;

    // The size the window is designed for. Where the screen it opens on has
    // less room, the window takes what there is and the pages scroll; the
    // buttons below them stay in view.
    static constexpr int designedWidth = 800;
    static constexpr int designedHeight = 735;

    bool closeAfterApply = false;
    int constraintRounds = 0;
    QPushButton *saveAsButton = nullptr;
    QPushButton *profilesButton = nullptr;
    ProfileDialog *profileDialog = nullptr;
    ProfileSaveDialog *profileSaveDialog = nullptr;
    // Each page scrolls in an area of its own where it needs more room than
    // the window gives; the tab column beside them stays in place.
    ZelTabWidget *tabWidget = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QPushButton *aboutButton = nullptr;
    AboutDialog *aboutDialog = nullptr;
    QList<Tab *> tabs;
    PrinterTab *printerTab = nullptr;
    GeneralTab *generalTab = nullptr;
    BookletTab *bookletTab = nullptr;
    FinishingTab *finishingTab = nullptr;
    ImagingTab *imagingTab = nullptr;
    PublishingTab *publishingTab = nullptr;
    JobTab *jobTab = nullptr;
    WatermarkTab *watermarkTab = nullptr;
    UserLoginTab *userLoginTab = nullptr;
    TPXTab *tpxTab = nullptr;
    OptionCollector *optionCollector = nullptr;
    // Started while CUPS gave no answer: the user is told when the window
    // is first shown.
    bool cupsNoticeDue = false;

    // writeTolpoptions in the given action.
    bool writeTolpoptions(CupsAction &action);

public slots:
    // True when the settings reached the settings file and lpoptions.
    bool writeTolpoptions();
    void setConstraints();
    void toggleColorMode();
    void accept() override;
    void unselectPrinters();
    void slotButtonApply();
    // The rest of a pick, after the printer page made the row's store: in
    // an action of its own, or in the pick's (the page's printerPicked).
    void printerChanged(int row, int column, int previousRow, int previousColumn);
    void printerChanged(int row, int column, int previousRow, int previousColumn, CupsAction &action);
    // A profile was loaded (the profile dialog connects to it by name).
    void profileChanged();

protected:
    // The Apply road's error box: no parent, titled "Error".
    void showApplyError(const QString &text);
    // The selected queue is gone from CUPS: nothing stays selected, and the
    // user is told.
    void dropVanishedSelection();
    // CUPS gave no answer: the queue took nothing (the settings file holds
    // the changes when saved), and OK keeps the panel open so they wait for
    // the next Apply.
    void showCupsUnreachable(bool settingsSaved);
    // lpoptions ended well, but CUPS did not answer when asked whether the
    // queue took the settings: only what is known is said, and OK keeps the
    // panel open.
    void showTakingUnconfirmed(bool settingsSaved);
    // A PPD that CUPS handed out could not be copied to the temporary folder
    // or read there: no answer about the printers either, and OK keeps the
    // panel open.
    void showPpdCopyFailed();
    // CUPS refused the Apply's check of the PPD: why, and whether the
    // settings file holds the changes; OK keeps the panel open.
    void showCupsRefused(CupsRefusal why, bool settingsSaved);
    // The queue's printer description could not be read (refused, or no
    // PPD): why; at an Apply also whether the settings file holds the
    // changes, and OK keeps the panel open.
    void showPpdUnreadable(const QString &queue, const QString &why);
    // Why CUPS refused, in a sentence.
    static QString refusalReason(CupsRefusal why);
    // Whether the settings file holds the changes the queue did not take.
    static QString notSavedTail(bool settingsSaved);
    // Told once at start when userDataDir is someone else's or open to all.
    void showUnsafeFolderNotice();
    // Return and Enter press none of OK, Apply and Cancel, also when one of
    // them has the focus (Space does).
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The window manager frames the window once it is shown: fitted and
    // placed again when that frame is known.
    void moveEvent(QMoveEvent *event) override;
    // The box of a start without CUPS (or without PPD copies), unless the
    // printers came meanwhile.
    void showCupsUnreachableAtStart();

private:
    class CupsScope;

    // The start's listing had no answer: the user is told once the window
    // is up.
    void startListingUnanswered();
    // The designed size, or the room of the screen the window opens on (its
    // available area less the window's frame); then the window in the middle
    // of that area (ScreenFit::place).
    void fitToScreen();
    // Tab and Shift+Tab in reading order: the tab bar, the shown page's
    // controls, the profile buttons, About, then the button box's buttons.
    void orderFocusChain();
    // The focused widget of a page that only partly shows is scrolled into view.
    void showFocusedWidget(QWidget *focused);
    // The page's tab shows its icon, or its conflict icon. Each made once
    // and set only when it changes: a new icon at every pass would be scaled
    // into Qt's pixmap cache anew at every paint.
    void showTabIcon(Tab *page, bool conflict);

    struct TabIcons
    {
        QIcon plain;
        QIcon conflict;
    };
    QHash<const Tab *, TabIcons> tabIcons;

    QMargins fittedFrame;
    // The CUPS action of what the user does now (a click, a pick, an Apply):
    // opened by the outermost step that asks CUPS (a pick's by the printer
    // page, given to printerChanged) and handed to the rest, so the
    // destinations are asked once whatever the pass rounds.
    CupsAction *cupsAction = nullptr;
};
