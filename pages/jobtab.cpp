/*
 * Edits a printer's job-level settings: job storage (with an access code or a custom box and its
 * password), job accounting by account ID, the job name and overwrite rule, e-mail notification
 * and user login. The constructor builds each section's widgets, places them in two grids and then
 * connects signals in an order the checks depend on. reload() fills the widgets from the current
 * option store and stored settings with signals blocked, then marks constraints; getOptions() and
 * getExtraOptions() read the widgets back into key/value hashes, the latter under the page's own
 * keys such as AccessCode, CustomBox, CustomAccountIDStore and the encoded login values. The
 * verify methods put error marks on section captions, and hasConflict() combines those marks with
 * tests for missing input. Account IDs live in accountIds, are edited through AccountIdListDialog
 * and are mirrored into accountIdCombo.
 */
#include "jobtab.h"

#include "accountidlistdialog.h"
#include "emailcheck.h"
#include "optionstore.h"
#include "pagewidgets.h"
#include "settingsfile.h"
#include "storedsecret.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMultiHash>
#include <QPixmap>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QSignalBlocker>

namespace {
// The spelling written for a boolean choice that is on: cEmail, JobStorage, PrivatePrint and
// UserLogin use it, and loadJobSettings compares stored settings against it.
const QString trueName = QStringLiteral("True");
// The matching spelling for off; loadJobSettings also treats a stored e-mail value equal to it as
// no address.
const QString falseName = QStringLiteral("False");

// Typed input the fields admit (QRegExp syntax, as the patterns are given).
const QString digitsPattern = QStringLiteral("[0-9]*");
// Used by the job-name and login-name fields: no double quote anywhere, and the first character
// may not be a space either.
const QString namePattern = QStringLiteral("^[^\" ][^\"]{63}$");
const QString emailPattern = QStringLiteral("[A-Za-z0-9._%+-@]{64}");

// Each message is only marked for translation here and goes through tr() where it is shown, so a
// language change takes effect at the next check without rebuilding these constants.
const char *const msgAccessCode = QT_TRANSLATE_NOOP("JobTab", "Access code must be 4 numbers in length.");
// verifyJobStorage enforces this range, 1 to 1000 inclusive, after parsing the field as a decimal
// number.
const char *const msgBoxNumber = QT_TRANSLATE_NOOP("JobTab", "Enter a custom box number between 1 and 1000.");
const char *const msgDoubleQuote =
    QT_TRANSLATE_NOOP("JobTab", "Value cannot contain the double quote (\") character.");
const char *const msgEmailEmpty = QT_TRANSLATE_NOOP("JobTab", "Enter a valid e-mail address.");
const char *const msgEmailSpaces = QT_TRANSLATE_NOOP("JobTab", "E-mail address cannot contain any spaces.");
const char *const msgEmailAscii = QT_TRANSLATE_NOOP("JobTab", "E-mail address should use only ASCII characters.");
const char *const msgEmailFormat = QT_TRANSLATE_NOOP("JobTab", "Enter the e-mail address in a valid format.");
const char *const msgEmailExample = QT_TRANSLATE_NOOP("JobTab", "For example: %1");
const char *const msgJobName =
    QT_TRANSLATE_NOOP("JobTab", "The custom job name field requires a name within a 64 character limit.");
const char *const msgAccountIdLength = QT_TRANSLATE_NOOP("JobTab", "Account ID must be 1 to 8 numbers in length");
const char *const msgAccountIdList = QT_TRANSLATE_NOOP("JobTab", "You must add an account ID to the list.");
const char *const msgUserName = QT_TRANSLATE_NOOP("JobTab", "User name must be at least one character long.");

// Substituted for %1 in msgEmailExample when EmailCheck reports a bad format.
const QString exampleAddress = QStringLiteral("name@example.com");

// The edit is owned by parent; an empty accessible name leaves Qt's default in place.
QLineEdit *newLineEdit(QWidget *parent, const QString &accessibleName)
{
    auto *edit = new QLineEdit(parent);
    if (!accessibleName.isEmpty())
        edit->setAccessibleName(accessibleName);
    return edit;
}

// The validator is parented to owner rather than to the edit, so it lives as long as the page.
void setPattern(QLineEdit *edit, const QString &pattern, QObject *owner)
{
    edit->setValidator(new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive), owner));
}

// A caption kept in rich text; a translation may break it with "\n".
QString richCaption(const QString &text)
{
    // Replaces the two characters backslash and n, not a real newline: a translation written as
    // "Overwrite\njob name:" shows on two lines.
    QString shown = text;
    shown.replace(QLatin1String("\\n"), QLatin1String("<br>"));
    return QStringLiteral("<font>") + shown + QStringLiteral("</font>");
}

// Selects the item of exactly that text; none is current when there is none.
void selectItem(QComboBox *combo, const QString &text)
{
    // findText gives -1 for a missing text, and setCurrentIndex(-1) clears the selection, so the
    // previous item is not kept.
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// -1 when no item has exactly that text; every caller tests for a non-negative index before using
// it.
int itemOf(const QComboBox *combo, const QString &text)
{
    return combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// Case-insensitive, unlike the exact matches elsewhere; getOptions and getExtraOptions compare the
// storage combo's text with it.
bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value typed for an option travels as its choice "Custom.<value>".
const QString customPrefix = QStringLiteral("Custom.");

// The value such a choice carries.
QString customValue(const QString &choiceName)
{
    // Drops as many leading characters as the prefix has, without checking that they are the
    // prefix: "Custom.Report" gives "Report".
    return choiceName.mid(customPrefix.size());
}

// The words of the printers' "JobStorage" choice, in this page's context as
// the storage list's other words are; the page finds that choice by its name,
// so only the catalogue carries them.
[[maybe_unused]] const char *const jobStorageWords = QT_TRANSLATE_NOOP("JobTab", "Job storage");
}

// buildUi must create every widget before layoutPage places it and connectPage wires it. The
// account ID widgets and the e-mail error label start hidden; selectJobAccount and verifyJobEmail
// show them later.
JobTab::JobTab(QWidget *dialog)
    : Tab(dialog)
{
    buildUi();
    layoutPage();
    accountIdEdit->hide();
    accountIdCombo->hide();
    accountListButton->hide();
    emailErrorLabel->hide();
    connectPage();
}

JobTab::~JobTab() = default;

// Sets the page title and then hands over to the base's tabName().
void JobTab::setTabName()
{
    pageTitle = tr("Job");
    tabName();
}

QIcon JobTab::icon()
{
    return QIcon(QStringLiteral(":/icons/tab-job"));
}

QIcon JobTab::constraintIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-job-constraint"));
}

// Depends only on storeHasBoundOption(); hasConflict() reports nothing for a page that is not
// supported.
bool JobTab::isSupported()
{
    return storeHasBoundOption();
}

// ---- building ----------------------------------------------------------------

void JobTab::buildUi()
{
    // The base page's margins for option widgets do not apply here.
    setStyleSheet(QStringLiteral("QLineEdit:disabled{background-color: rgba(204, 204, 204, 100) }"));
    // Needed before buildEmailSection, which gives this style to the e-mail error label.
    redStyle = redLabelStyle(this);
    pageTitle = tr("Job");

    // Section order matters: the account list dialog must exist before connectPage reaches its OK
    // button, and registerWidgets runs last because it registers widgets from every section.
    buildStorageSection();
    buildAccountingSection();
    accountListDialog = new AccountIdListDialog(this);
    buildJobNameSection();
    buildEmailSection();
    buildUserLoginSection();
    registerWidgets();
}

void JobTab::buildStorageSection()
{
    jobSettingsLabel = newCaption(this, withColon(tr("Job settings")), QStringLiteral("lblZVCollate1"));
    storageButton = new ZelCheckBoxButton(this, QStringLiteral("Job storage:"), QIcon(QStringLiteral(":/icons/storage")));
    storageButton->setAccessibleName(QStringLiteral("chkButZVCollate1"));
    storageCombo = newComboBox(this, QString(), 180);
    accessCodeLabel = newCaption(this, withColon(tr("Access code")), QStringLiteral("lblAccesCodeLabel"));
    accessCodeEdit = newLineEdit(this, QStringLiteral("lnEditJobStorage"));
    // Four characters, matching the length verifyJobStorage demands; the field has no validator,
    // so verifyJobStoragePasswordLineEdit strips anything that is not a digit.
    accessCodeEdit->setMaxLength(4);
    accessCodeEdit->setEchoMode(QLineEdit::Password);
    boxNumberLabel = newCaption(this, withColon(tr("Box number")), QStringLiteral("lblBoxNumber"));
    boxNumberEdit = newLineEdit(this, QStringLiteral("lnEditBoxNumber"));
    // At most four digits; when saving, getExtraOptions pads a shorter number with leading zeros
    // to four.
    boxNumberEdit->setMaxLength(4);
    setPattern(boxNumberEdit, digitsPattern, this);
    boxPasswordLabel = newCaption(this, withColon(tr("Password")), QStringLiteral("lblBoxPassword"));
    boxPasswordEdit = newLineEdit(this, QStringLiteral("lnEditBoxPassword"));
    boxPasswordEdit->setEchoMode(QLineEdit::Password);
    boxPasswordEdit->setMaxLength(16);

    // Unchecked, the button stands for the choice "None", which the combo
    // box therefore does not list.
    storageButton->addDependent(storageCombo, tr("None"));
    // The storage fields follow the button with noDefault, unlike the combo box, which is tied to
    // the "None" choice.
    for (QWidget *dependent : std::initializer_list<QWidget *>{accessCodeLabel, accessCodeEdit, boxNumberLabel,
                                                               boxNumberEdit, boxPasswordLabel, boxPasswordEdit})
        storageButton->addDependent(dependent, noDefault);
}

// The mode combo's index 0 means an ID typed into accountIdEdit and index 1 means one picked in
// accountIdCombo; selectJobAccount, the checks and getExtraOptions all rely on these two indices.
void JobTab::buildAccountingSection()
{
    accountingLabel = newCaption(this, withColon(tr("Job accounting")), QStringLiteral("lblZqManagment"));
    accountingButton =
        new ZelCheckBoxButton(this, QStringLiteral("Job accounting"), QIcon(QStringLiteral(":/icons/accounting")));
    accountingButton->setAccessibleName(QStringLiteral("chkButZqManagment"));
    accountModeCombo = newComboBox(this, QStringLiteral("cmbBxZqManagment"));
    accountModeCombo->addItem(tr("Use specific account ID"));
    accountModeCombo->addItem(tr("Select account ID"));
    accountIdEdit = newLineEdit(this, QStringLiteral("lnEditAccountID"));
    // At most eight digits, as msgAccountIdLength states; the digits pattern keeps out anything
    // else.
    accountIdEdit->setMaxLength(8);
    setPattern(accountIdEdit, digitsPattern, this);
    accountIdCombo = newComboBox(this, QStringLiteral("cmbBxAccountID"));
    accountIdCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    accountListButton = new QPushButton(tr("Account ID List"), this);
    accountListButton->setAccessibleName(QStringLiteral("butAccountID"));

    for (QWidget *dependent :
         std::initializer_list<QWidget *>{accountModeCombo, accountIdEdit, accountIdCombo, accountListButton})
        accountingButton->addDependent(dependent, noDefault);
}

// Index 0 of the job-name combo is the application's name and index 1 is a custom one;
// enableCustomJobNameSettings and customJobNameMissing test for index 1.
void JobTab::buildJobNameSection()
{
    jobNameLabel = newCaption(this, withColon(tr("Job name")), QStringLiteral("lblJobName"));
    jobNameIcon = newCaption(this, QString(), QStringLiteral("iconJobName"));
    // The icon is scaled to fit 50 by 50 pixels while keeping its aspect ratio.
    jobNameIcon->setPixmap(
        QPixmap(QStringLiteral(":/icons/name")).scaled(50, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    jobNameCombo = newComboBox(this, QStringLiteral("cmbBxJobName"));
    jobNameCombo->addItem(tr("Application defined"));
    jobNameCombo->addItem(tr("Custom"));
    jobNameEdit = newLineEdit(this, QStringLiteral("lnEditJobName"));
    setPattern(jobNameEdit, namePattern, this);
    // Built with richCaption and shown as rich text, so a translation can break the caption over
    // two lines.
    overwriteLabel = newCaption(this, richCaption(tr("Overwrite job name:")), QStringLiteral("lblOverwrite"));
    overwriteLabel->setTextFormat(Qt::RichText);
    overwriteCombo = newComboBox(this, QStringLiteral("cmbBxOverwrite"));
    // Index 0 keeps the date and time in the name and index 1 replaces the file; getOptions and
    // getExtraOptions compare the shown text, not the index.
    overwriteCombo->addItem(tr("Use job name + date and time"));
    overwriteCombo->addItem(tr("Replace existing file"));
    overwriteCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    overwriteCombo->setMinimumWidth(200);
}

void JobTab::buildEmailSection()
{
    // The button gets the plain caption, while the label gets an HTML copy with a colon and any
    // backslash-n turned into a break.
    const QString caption = tr("Job e-mail notification");
    QString shown = caption;
    shown.replace(QLatin1String("\\n"), QLatin1String("<br>"));
    emailLabel = newCaption(this, QStringLiteral("<font>") + withColon(shown) + QStringLiteral("</font>"),
                            QStringLiteral("lblJobEmail"));
    emailLabel->setTextFormat(Qt::RichText);
    emailButton = new ZelCheckBoxButton(this, caption, QIcon(QStringLiteral(":/icons/email")));
    emailButton->setAccessibleName(QStringLiteral("chkButJobEmail"));
    emailEdit = newLineEdit(this, QStringLiteral("lnEditJobEmail"));
    setPattern(emailEdit, emailPattern, this);
    // Shown only by verifyJobEmail, for an address containing a double quote; word wrap lets a
    // long translation stay in the field's column.
    emailErrorLabel = new QLabel(this);
    emailErrorLabel->setStyleSheet(redStyle);
    emailErrorLabel->setWordWrap(true);
    emailErrorLabel->hide();
}

void JobTab::buildUserLoginSection()
{
    userLoginLabel = newCaption(this, withColon(tr("User Login")), QStringLiteral("lblUserLogin"));
    userLoginButton = new ZelCheckBoxButton(this, tr("User login"), QIcon(QStringLiteral(":/icons/user")));
    userLoginButton->setAccessibleName(QStringLiteral("chkButUserLogin"));
    loginNameLabel = newCaption(this, tr("Name:"), QStringLiteral("lblLoginUserName"));
    loginNameEdit = newLineEdit(this, QStringLiteral("lnEditLoginUserName"));
    // Name and password are both limited to 64 characters.
    loginNameEdit->setMaxLength(64);
    setPattern(loginNameEdit, namePattern, this);
    loginPasswordLabel = newCaption(this, tr("Password:"), QStringLiteral("lblLoginPassword"));
    loginPasswordEdit = newLineEdit(this, QStringLiteral("lnEditLoginPassword"));
    loginPasswordEdit->setEchoMode(QLineEdit::Password);
    loginPasswordEdit->setMaxLength(64);

    for (QWidget *dependent :
         std::initializer_list<QWidget *>{loginNameLabel, loginNameEdit, loginPasswordLabel, loginPasswordEdit})
        userLoginButton->addDependent(dependent, noDefault);
}

// optionWidgets ties option keywords to widgets and labelWidgets ties keywords to the captions
// that carry marks. Only the storage and accounting buttons go into checkBoxButtons; the e-mail
// and login buttons are registered in optionWidgets alone.
void JobTab::registerWidgets()
{
    // The keys starting with "cJ" and ending in "LE" name no option; they
    // only make the fields registered widgets of the page.
    optionWidgets.insert(QStringLiteral("ZVCollate1"), storageCombo);
    optionWidgets.insert(QStringLiteral("cJobStore"), storageButton);
    optionWidgets.insert(QStringLiteral("cJobAccount"), accountingButton);
    optionWidgets.insert(QStringLiteral("cJACLE"), accountIdEdit);
    optionWidgets.insert(QStringLiteral("cUserLogin"), userLoginButton);
    optionWidgets.insert(QStringLiteral("cJULE"), loginNameEdit);
    optionWidgets.insert(QStringLiteral("cJPLE"), loginPasswordEdit);
    optionWidgets.insert(QStringLiteral("cEmail"), emailButton);
    optionWidgets.insert(QStringLiteral("cJELE"), emailEdit);

    labelWidgets.insert(QStringLiteral("ZVCollate1"), jobSettingsLabel);
    labelWidgets.insert(QStringLiteral("ZqManagment"), accountingLabel);

    checkBoxButtons << storageButton << accountingButton;
}

void JobTab::layoutPage()
{
    // The two columns share a narrow page: every span ends in the last column
    // that holds a widget, since each further column a span reaches costs its
    // spacing, and that column takes the spare width.
    const Qt::Alignment left = Qt::AlignLeft;
    // The left column holds storage, accounting and user login, separated by lines; the rows left
    // empty add gaps between the sections.
    auto *leftGrid = new QGridLayout;
    leftGrid->addWidget(jobSettingsLabel, 0, 0, 1, 2, left);
    // Each section button spans two rows, beside the combo box or caption and the first field
    // under it.
    leftGrid->addWidget(storageButton, 1, 0, 2, 1, left);
    leftGrid->addWidget(storageCombo, 1, 1, 1, 1, left);
    // One pair at a time shows in these cells.
    leftGrid->addWidget(boxNumberLabel, 2, 1, 1, 1, left);
    // Shares its cell with the box-number caption; setStorageFieldsShown is never called here with
    // both kinds shown, so the two never overlap on screen.
    leftGrid->addWidget(accessCodeLabel, 2, 1, 1, 1, left);
    leftGrid->addWidget(boxNumberEdit, 3, 1, 1, 1, left);
    leftGrid->addWidget(accessCodeEdit, 3, 1, 1, 1, left);
    leftGrid->addWidget(boxPasswordLabel, 4, 1, 1, 1, left);
    leftGrid->addWidget(boxPasswordEdit, 5, 1, 1, 1, left);
    leftGrid->addWidget(newLine(QFrame::HLine), 8, 0, 1, 2);
    leftGrid->addWidget(accountingLabel, 9, 0, 1, 2, left);
    leftGrid->addWidget(accountingButton, 10, 0, 2, 1, left);
    leftGrid->addWidget(accountModeCombo, 10, 1, 1, 1, left);
    // accountIdEdit and accountIdCombo share a cell; selectJobAccount shows exactly one of them.
    leftGrid->addWidget(accountIdEdit, 11, 1, 1, 1, left);
    leftGrid->addWidget(accountIdCombo, 11, 1, 1, 1, left);
    leftGrid->addWidget(accountListButton, 12, 1, 1, 1, left);
    leftGrid->addWidget(newLine(QFrame::HLine), 14, 0, 1, 2);
    leftGrid->addWidget(userLoginLabel, 15, 0, 1, 2, Qt::AlignVCenter);
    leftGrid->addWidget(userLoginButton, 16, 0, 2, 1, left);
    leftGrid->addWidget(loginNameLabel, 16, 1, 1, 1, left);
    leftGrid->addWidget(loginNameEdit, 17, 1, 1, 1, left);
    leftGrid->addWidget(loginPasswordLabel, 18, 1, 1, 1, left);
    leftGrid->addWidget(loginPasswordEdit, 19, 1, 1, 1, left);
    // Column 1 takes the spare width, and the stretch on row 20 keeps the sections packed at the
    // top.
    leftGrid->setColumnStretch(1, 1);
    leftGrid->setRowStretch(20, 1);

    auto *rightGrid = new QGridLayout;
    rightGrid->addWidget(jobNameLabel, 0, 0, 1, 2, left);
    rightGrid->addWidget(jobNameIcon, 1, 0, 2, 1, Qt::AlignVCenter);
    rightGrid->addWidget(jobNameCombo, 1, 1, 1, 1, left);
    rightGrid->addWidget(jobNameEdit, 2, 1, 1, 1, left);
    // Below the icon, the overwrite choice has the column's whole width:
    // "Use job name + date and time" is wider than the field column.
    rightGrid->addWidget(overwriteLabel, 3, 0, 1, 2, left);
    // Spans both columns and two rows so the wide first item fits without widening the field
    // column.
    rightGrid->addWidget(overwriteCombo, 4, 0, 2, 2, left);
    rightGrid->addWidget(newLine(QFrame::HLine), 6, 0, 1, 2);
    rightGrid->addWidget(emailLabel, 7, 0, 2, 2, left);
    rightGrid->addWidget(emailButton, 9, 0, 2, 1, left);
    rightGrid->addWidget(emailEdit, 9, 1, 1, 1, left);
    // Sits under the address field, in the field's column.
    rightGrid->addWidget(emailErrorLabel, 10, 1, 1, 1, left);
    rightGrid->setColumnStretch(1, 1);
    rightGrid->setRowStretch(14, 1);

    newTwoColumnLayout(this, leftGrid, rightGrid);
}

void JobTab::connectPage()
{
    // Receivers of one signal run in connection order, and the checks rely
    // on it: keep the order below.
    connectToPass(jobNameCombo, SIGNAL(currentIndexChanged(int)));
    // Runs after the pass and before verifyjobName, so the check already sees the edit cleared and
    // disabled when the application-defined name is chosen.
    connect(jobNameCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(enableCustomJobNameSettings(int)));
    connect(jobNameCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(verifyjobName()));
    connectToDialog(accountingButton, SIGNAL(toggled(bool)));
    connect(accountListButton, SIGNAL(clicked()), this, SLOT(showCustomAccountIDDialog()));
    // A deleted entry shows the page's box its first committed ID again.
    connect(accountListDialog, &AccountIdListDialog::idDeleted, this, &JobTab::fillAccountIdCombo);
    connectToDialog(accountIdEdit, SIGNAL(textEdited(QString)));
    connect(accountIdEdit, SIGNAL(textEdited(QString)), this, SLOT(verifySpecificJobAccountID()));
    // On OK the IDs are copied and the combo refilled first, then the dialog is told, then the
    // check runs; in any other order the check would still see the old list.
    QPushButton *listOk = accountListDialog->accountListButtons->button(QDialogButtonBox::Ok);
    connect(listOk, SIGNAL(clicked()), this, SLOT(saveTempAccountIDs()));
    connectToDialog(listOk, SIGNAL(clicked()));
    connect(listOk, SIGNAL(clicked()), this, SLOT(verifySpecificJobAccountID()));

    // No index change fires during construction, so the edit is put into its state for index 0
    // (disabled and empty) directly.
    enableCustomJobNameSettings(0);

    // A string-based connection; UniqueConnection stops a second identical connection from being
    // made.
    connect(accountModeCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(selectJobAccount()), Qt::UniqueConnection);
    connectToDialog(accountModeCombo, SIGNAL(currentIndexChanged(int)));
    connect(accountModeCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(verifySpecificJobAccountID()),
            Qt::UniqueConnection);
    connect(accountingButton, SIGNAL(toggled(bool)), this, SLOT(verifySpecificJobAccountID()));
    connectToPass(userLoginButton, SIGNAL(toggled(bool)));
    connect(userLoginButton, SIGNAL(toggled(bool)), this, SLOT(toggleUserLogin()));
    connectToPass(loginNameEdit, SIGNAL(textChanged(QString)));
    connect(loginNameEdit, SIGNAL(textChanged(QString)), this, SLOT(verifyUserLogin()));
    connectToPass(loginPasswordEdit, SIGNAL(textChanged(QString)));
    connect(loginPasswordEdit, SIGNAL(textChanged(QString)), this, SLOT(verifyUserLogin()));

    connectWidgets();

    // Unchecking the storage button puts the combo back on a neutral item and the store on "None".
    connect(storageButton, SIGNAL(toggled(bool)), this, SLOT(toggleJobSettingsCheckBox(bool)), Qt::UniqueConnection);
    connectToDialog(accessCodeEdit, SIGNAL(textEdited(QString)));
    connectToDialog(boxNumberEdit, SIGNAL(textEdited(QString)));
    connectToDialog(boxPasswordEdit, SIGNAL(textEdited(QString)));
    connectToDialog(jobNameEdit, SIGNAL(textEdited(QString)));
    connect(jobNameEdit, SIGNAL(textEdited(QString)), this, SLOT(verifyjobName()));
    // Connected before the pass, so the fields for the new storage choice are already shown and
    // cleared when the pass runs.
    connect(storageCombo, SIGNAL(currentIndexChanged(QString)), this, SLOT(toggleJobSettingsInput(QString)));
    connectToPass(storageCombo, SIGNAL(currentIndexChanged(QString)));
    connectToDialog(emailEdit, SIGNAL(textChanged(QString)));
    connect(emailEdit, SIGNAL(textChanged(QString)), this, SLOT(verifyJobEmail()));
    // Enables and clears the field first; the check connected last then sees the empty field.
    connect(emailButton, SIGNAL(toggled(bool)), this, SLOT(jobEMailNotificationToggle(bool)));
    connectToDialog(emailButton, SIGNAL(toggled(bool)));
    connect(emailButton, SIGNAL(toggled(bool)), this, SLOT(verifyJobEmail()));
}

// Signals stay blocked while the combos are cleared and refilled, so no index change runs
// enableCustomJobNameSettings, selectJobAccount or the checks part-way through.
void JobTab::retranslateUi()
{
    const std::initializer_list<QObject *> quiet = {accountListButton, jobNameCombo, overwriteCombo, emailButton,
                                                    accountModeCombo};
    for (QObject *widget : quiet)
        widget->blockSignals(true);

    accountListButton->setText(tr("Account ID List"));
    accountListDialog->retranslateUi();
    jobNameLabel->setText(tr("Job name:"));
    jobNameCombo->clear();
    // The items go back in the same order, so index 0 and index 1 keep the meanings the rest of
    // the page gives them.
    jobNameCombo->addItem(tr("Application defined"));
    jobNameCombo->addItem(tr("Custom"));
    overwriteCombo->clear();
    overwriteCombo->addItem(tr("Use job name + date and time"));
    overwriteCombo->addItem(tr("Replace existing file"));
    accessCodeLabel->setText(tr("Access code:"));
    boxNumberLabel->setText(withColon(tr("Box number")));
    boxPasswordLabel->setText(withColon(tr("Password")));
    accountModeCombo->clear();
    accountModeCombo->addItem(tr("Use specific account ID"));
    accountModeCombo->addItem(tr("Select account ID"));

    for (QObject *widget : quiet)
        widget->blockSignals(false);
}

// ---- checks ------------------------------------------------------------------

void JobTab::verifyJobStorage()
{
    // The mark is cleared first and each failing rule sets it again, so a later failing rule
    // replaces an earlier message. With storage unchecked, nothing is marked.
    setErrorMark(jobSettingsLabel, QString(), false);
    if (!storageButton->isChecked())
        return;
    const QString shown = storageCombo->currentText();
    // For example, "Private print" with code "12" has length 2 and is marked, while a stored job
    // with an empty code passes the first rule.
    const int codeLength = accessCodeEdit->text().size();
    // The code is optional for a stored job, required for private print.
    if (showsJobStorage(shown) && codeLength != 0 && codeLength != 4)
        setErrorMark(jobSettingsLabel, tr(msgAccessCode), true);
    if (shown == tr("Private print") && codeLength != 4)
        setErrorMark(jobSettingsLabel, tr(msgAccessCode), true);
    if (shown == tr("Custom box")) {
        bool ok = false;
        // A field that does not parse, empty text included, counts as box 0 and is marked; "1000"
        // passes and "0" is marked.
        int box = boxNumberEdit->text().toInt(&ok, 10);
        if (!ok)
            box = 0;
        if (box > 1000 || box <= 0)
            setErrorMark(jobSettingsLabel, tr(msgBoxNumber), true);
    }
}

void JobTab::verifyJobEmail()
{
    // The red label is hidden on every run and shown again only for a double quote.
    emailErrorLabel->hide();
    if (!emailButton->isChecked()) {
        setErrorMark(emailLabel, QString(), false);
        return;
    }
    const char *message = nullptr;
    // Each result gets its own message; the accepted, double-quote and bad-format cases return
    // early, and the rest fall through to the common setErrorMark below.
    switch (EmailCheck::check(emailEdit->text())) {
    case EmailCheck::Accepted:
        setErrorMark(emailLabel, QString(), false);
        return;
    case EmailCheck::DoubleQuote:
        // Shown in red; the caption keeps whatever mark it had.
        emailErrorLabel->setText(tr(msgDoubleQuote));
        emailErrorLabel->show();
        return;
    case EmailCheck::Empty:
        message = msgEmailEmpty;
        break;
    case EmailCheck::Spaces:
        message = msgEmailSpaces;
        break;
    case EmailCheck::NotAscii:
        message = msgEmailAscii;
        break;
    case EmailCheck::BadFormat:
        // The tooltip holds two lines: the format message, then the example with exampleAddress in
        // place of %1.
        setErrorMark(emailLabel, tr(msgEmailFormat) + QLatin1Char('\n') + tr(msgEmailExample).arg(exampleAddress),
                     true);
        return;
    }
    setErrorMark(emailLabel, tr(message), true);
}

void JobTab::verifyjobName()
{
    // Does not trim: a name of spaces passes here, but customJobNameMissing still counts it as
    // missing in hasConflict.
    if (jobNameCombo->currentIndex() != 0 && jobNameEdit->text().isEmpty())
        setErrorMark(jobNameLabel, tr(msgJobName), true);
    else
        setErrorMark(jobNameLabel, QString(), false);
}

void JobTab::verifySpecificJobAccountID()
{
    // Turning accounting off also empties the typed ID, so it is not saved by getExtraOptions.
    if (!accountingButton->isChecked()) {
        accountIdEdit->clear();
        setErrorMark(accountingLabel, QString(), false);
    } else if (accountModeCombo->currentIndex() == 0 && accountIdEdit->text().isEmpty()) {
        setErrorMark(accountingLabel, tr(msgAccountIdLength), true);
    } else if (accountModeCombo->currentIndex() == 1 && accountIdCombo->currentText().isEmpty()) {
        setErrorMark(accountingLabel, tr(msgAccountIdList), true);
    } else {
        setErrorMark(accountingLabel, QString(), false);
    }
}

void JobTab::verifyUserLogin()
{
    const bool on = userLoginButton->isChecked();
    const QChar quote = QLatin1Char('"');
    // The quote test comes first: an empty name with a password of a"b is reported as a quote
    // problem, not as a missing name.
    if (on && (loginNameEdit->text().contains(quote) || loginPasswordEdit->text().contains(quote)))
        setErrorMark(userLoginLabel, tr(msgDoubleQuote), true);
    else if (on && loginNameEdit->text().isEmpty())
        setErrorMark(userLoginLabel, tr(msgUserName), true);
    else
        setErrorMark(userLoginLabel, QString(), false);
}

// Keeps only the ASCII digits, in order: "1a2b" becomes "12".
void JobTab::verifyJobStoragePasswordLineEdit()
{
    // The field takes any character as typed; every pass keeps its digits.
    QString digits;
    const QString typed = accessCodeEdit->text();
    for (const QChar c : typed) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    accessCodeEdit->setText(digits);
}

bool JobTab::customJobNameMissing() const
{
    // Trimmed, so a name of only spaces counts as missing.
    return jobNameCombo->currentIndex() == 1 && jobNameEdit->text().trimmed().isEmpty();
}

// Covers only a custom box with no number typed; the access-code length reaches hasConflict
// through the mark on the storage caption.
bool JobTab::storageInputMissing() const
{
    return storageButton->isChecked() && storageCombo->currentText() == tr("Custom box")
        && boxNumberEdit->text().isEmpty();
}

// In list mode an empty combo is missing; in typed mode an empty field is; with accounting off
// nothing is.
bool JobTab::accountIdMissing() const
{
    if (!accountingButton->isChecked())
        return false;
    if (accountModeCombo->currentIndex() == 1)
        return accountIdCombo->currentText().isEmpty();
    return accountModeCombo->currentIndex() == 0 && accountIdEdit->text().isEmpty();
}

// The captions' tooltips are read as their marks. The conflict member is only set to true here;
// when nothing is found, its earlier value is returned as it is.
bool JobTab::hasConflict()
{
    if (!isSupported())
        return false;
    const bool storageMarked = !jobSettingsLabel->toolTip().isEmpty() && storageButton->isChecked();
    const bool emailInvalid =
        emailButton->isChecked() && (!emailLabel->toolTip().isEmpty() || emailEdit->text().isEmpty());
    const bool loginNameMissing = userLoginButton->isChecked() && loginNameEdit->text().isEmpty();
    // A double quote in the login or the address is marked, but no conflict.
    if (storageMarked || emailInvalid || loginNameMissing || customJobNameMissing() || storageInputMissing()
        || accountIdMissing()) {
        conflict = true;
        return true;
    }
    return conflict;
}

// The base clears the registered marks; these four captions carry marks from this page's own
// checks.
void JobTab::clearConflictMarks()
{
    Tab::clearConflictMarks();
    for (QLabel *caption : {accountingLabel, userLoginLabel, emailLabel, jobNameLabel})
        removeErrorMark(caption);
}

// The storage list is brought in line with the device option before the other controls are
// checked.
void JobTab::updateDependentControls()
{
    updateStorageChoices();
    verifyjobName();
    verifyJobStoragePasswordLineEdit();
}

// The base marks first; verifyJobStorage and verifySpecificJobAccountID can clear their captions
// before checking, so they can replace a mark the base put there.
void JobTab::markCustomConstraints()
{
    Tab::markCustomConstraints();
    verifyJobStorage();
    verifyJobEmail();
    verifyUserLogin();
    verifySpecificJobAccountID();
    verifyjobName();
}

// ---- dependent controls ----------------------------------------------------------

QString JobTab::jobStorageText() const
{
    // Empty when ZVCollate1 is not offered or has no choice named JobStorage.
    kOption *collate = optionFor(QStringLiteral("ZVCollate1"));
    const kChoice *choice = collate ? collate->choiceByName(QStringLiteral("JobStorage")) : nullptr;
    return choice ? choice->text() : QString();
}

bool JobTab::showsJobStorage(const QString &shown) const
{
    // When the text asked about is the current item's, the choice name kept on that item decides;
    // otherwise the text is compared with jobStorageText(), so an empty text matches when that
    // choice is absent.
    const QVariant name = storageCombo->currentData(ComboBoxEx::choiceNameRole);
    if (name.isValid() && shown == storageCombo->currentText())
        return name.toString() == QLatin1String("JobStorage");
    return shown == jobStorageText();
}

// Access-code and box fields are shown as separate groups; the box password always goes with the
// box number.
void JobTab::setStorageFieldsShown(bool accessCode, bool box)
{
    accessCodeLabel->setVisible(accessCode);
    accessCodeEdit->setVisible(accessCode);
    boxNumberLabel->setVisible(box);
    boxNumberEdit->setVisible(box);
    boxPasswordLabel->setVisible(box);
    boxPasswordEdit->setVisible(box);
}

void JobTab::toggleJobSettingsInput(const QString &choice)
{
    // Switching choices empties the fields that appear, so a code typed for one choice is not
    // carried over to another.
    if (showsJobStorage(choice) || choice == tr("Private print")) {
        setStorageFieldsShown(true, false);
        accessCodeEdit->clear();
    } else if (choice == tr("Custom box")) {
        setStorageFieldsShown(false, true);
        boxPasswordEdit->clear();
        boxNumberEdit->clear();
    } else {
        setStorageFieldsShown(false, false);
    }
}

void JobTab::toggleJobSettingsCheckBox(bool toggled)
{
    if (toggled)
        return;
    // blockSignals returns the earlier state, which is restored at the end rather than forced back
    // on.
    const bool wasBlocked = storageCombo->blockSignals(true);
    const int proofAndHold = itemOf(storageCombo, tr("Proof and hold"));
    // Falls back to item 0 when "Proof and hold" is not listed.
    storageCombo->setCurrentIndex(proofAndHold >= 0 ? proofAndHold : 0);
    if (currentOptionStore)
        currentOptionStore->selectChoice(QStringLiteral("ZVCollate1"), QStringLiteral("None"));
    // Called directly because the combo's own signal is blocked here.
    toggleJobSettingsInput(storageCombo->currentText());
    storageCombo->blockSignals(wasBlocked);
}

void JobTab::toggleUserLogin()
{
    // Only switching the login off empties the name and password.
    if (userLoginButton->isChecked())
        return;
    loginNameEdit->setText(QString());
    loginPasswordEdit->setText(QString());
}

void JobTab::jobEMailNotificationToggle(bool checked)
{
    // The field is emptied on both toggles, so switching on starts empty and the following check
    // reports an empty address.
    emailEdit->setEnabled(checked);
    emailEdit->clear();
}

void JobTab::enableCustomJobNameSettings(int choice)
{
    if (choice == 1) {
        jobNameEdit->setEnabled(true);
        return;
    }
    // Any choice other than 1 disables and empties the custom name.
    jobNameEdit->setEnabled(false);
    jobNameEdit->clear();
}

void JobTab::hideErrorLabels()
{
    emailErrorLabel->hide();
}

void JobTab::enableSectionsByOptions()
{
    // Each section is enabled by the mere presence of its option; the e-mail and job-name sections
    // are enabled or disabled without changing their values.
    const bool email = optionFor(QStringLiteral("cEmail")) != nullptr;
    for (QWidget *widget : std::initializer_list<QWidget *>{emailButton, emailEdit, emailLabel})
        widget->setEnabled(email);
    const bool jobName = optionFor(QStringLiteral("cJobName")) != nullptr;
    for (QWidget *widget :
         std::initializer_list<QWidget *>{jobNameCombo, jobNameLabel, jobNameIcon, overwriteCombo, overwriteLabel})
        widget->setEnabled(jobName);
    if (optionFor(QStringLiteral("ZqManagment"))) {
        accountingButton->setEnabled(true);
    } else {
        // Unchecked before it is disabled, so getExtraOptions writes "Default" and no ID for a
        // printer without accounting.
        accountingButton->setChecked(false);
        accountingButton->setEnabled(false);
    }
}

// "Private print" is offered when cPrivatePrint exists and the marked choice of Option18 is not
// None; "Custom box" only with cCustomBox and a marked choice of SSDrive or HardDisk. Without a
// marked Option18 choice the list is left as it is.
void JobTab::updateStorageChoices()
{
    const QString privatePrint = tr("Private print");
    const QString customBox = tr("Custom box");
    const auto offer = [this](const QString &text) {
        // Adds an item only once, even when the method runs repeatedly during a reload.
        if (itemOf(storageCombo, text) < 0)
            storageCombo->addItem(text);
    };
    const auto withdraw = [this](const QString &text) {
        if (itemOf(storageCombo, text) < 0)
            return;
        // Moves off the item first, so the combo never points at a removed entry.
        if (storageCombo->currentText() == text)
            storageCombo->setCurrentIndex(0);
        // Found again: the move runs a pass, which may have taken it out
        // already and shifted the others.
        const int item = itemOf(storageCombo, text);
        if (item >= 0)
            storageCombo->removeItem(item);
    };

    // Without ZVCollate1 neither extra choice may stay listed.
    if (!optionFor(QStringLiteral("ZVCollate1"))) {
        withdraw(privatePrint);
        withdraw(customBox);
        return;
    }
    kOption *device = optionFor(QStringLiteral("Option18"));
    if (!device || !device->markedChoice())
        return;
    const QString name = device->markedChoice()->name();
    if (optionFor(QStringLiteral("cPrivatePrint"))) {
        if (name != QLatin1String("None"))
            offer(privatePrint);
        else
            withdraw(privatePrint);
    }
    if (!optionFor(QStringLiteral("cCustomBox")))
        return;
    if (name == QLatin1String("SSDrive") || name == QLatin1String("HardDisk"))
        offer(customBox);
    else
        withdraw(customBox);
}

void JobTab::loadStorageSelection(const QString &shownChoice)
{
    const QString privatePrint = tr("Private print");
    const QString customBox = tr("Custom box");
    QString js;
    // The button is enabled and set from the stored ZVCollate1 value or, with none stored, its
    // default; the shown choice below can check it again.
    if (kOption *collate = optionFor(QStringLiteral("ZVCollate1"))) {
        storageButton->setEnabled(true);
        const QString stored = storedSetting(QStringLiteral("ZVCollate1"));
        // An option without a default counts as not "None".
        const kChoice *fallback = collate->defaultChoice();
        const bool defaultNone = fallback && fallback->name() == QLatin1String("None");
        // With "None" stored, or nothing stored and a default of None, storage starts off on
        // "Proof and hold" when that item exists.
        if (stored == QLatin1String("None") || (stored.isEmpty() && defaultNone)) {
            storageButton->setChecked(false);
            const int proofAndHold = itemOf(storageCombo, tr("Proof and hold"));
            if (proofAndHold >= 0)
                storageCombo->setCurrentIndex(proofAndHold);
        } else if (!showsJobStorage(shownChoice) && shownChoice != privatePrint && shownChoice != customBox) {
            storageButton->setChecked(true);
        }
        js = jobStorageText();
    } else {
        storageButton->setEnabled(false);
        storageButton->setChecked(false);
    }

    // The empty-text guard matters because showsJobStorage can match an empty text when the
    // JobStorage choice is absent.
    if ((!shownChoice.isEmpty() && showsJobStorage(shownChoice)) || shownChoice == privatePrint) {
        setStorageFieldsShown(true, false);
        // For example, a stored "None" with "Private print" shown leaves the button checked: this
        // block runs after the one above.
        storageButton->setChecked(true);
    } else if (shownChoice == customBox) {
        setStorageFieldsShown(false, true);
        storageButton->setChecked(true);
    } else {
        setStorageFieldsShown(false, false);
    }
}

// ---- stored settings ---------------------------------------------------------------

void JobTab::reload()
{
    // Signals stay blocked while loading, so the clearing slots and checks do not run on values
    // half loaded; marks and the e-mail check come after everything is filled in.
    if (!currentOptionStore)
        return;
    blockWidgetSignals(true);
    accountModeCombo->blockSignals(true);
    jobNameCombo->blockSignals(true);
    hideErrorLabels();
    setTabName();
    customConstraintWidgets->clear();
    clearConflictMarks();
    updateLabels();
    loadWidgetsFromOptions();
    // Runs before enableSectionsByOptions and again inside loadJobSettings, so the storage list
    // matches the device before any item is selected.
    updateStorageChoices();
    enableSectionsByOptions();
    loadJobSettings();
    loadAccountSettings();
    loadUserLogin();
    markAllOptions();
    verifyJobEmail();
    accountModeCombo->blockSignals(false);
    jobNameCombo->blockSignals(false);
    blockWidgetSignals(false);
}

void JobTab::resetUnsupported()
{
    // Every section off, nothing typed and no account IDs, as the page was
    // built: another printer's e-mail address, storage box or login must not
    // reach this one's settings.
    blockWidgetSignals(true);
    // The blockers release when the method returns, after the page's widget signals are unblocked.
    const QSignalBlocker modeBlocker(accountModeCombo);
    const QSignalBlocker idBlocker(accountIdCombo);
    const QSignalBlocker nameBlocker(jobNameCombo);
    const QSignalBlocker overwriteBlocker(overwriteCombo);
    for (ZelCheckBoxButton *section : {storageButton, accountingButton, emailButton, userLoginButton})
        section->setChecked(false);
    for (QLineEdit *edit : {accessCodeEdit, boxNumberEdit, boxPasswordEdit, accountIdEdit, jobNameEdit, emailEdit,
                            loginNameEdit, loginPasswordEdit})
        edit->clear();
    // The storage list is emptied entirely, not just moved to its first item.
    storageCombo->clear();
    for (QComboBox *combo : std::initializer_list<QComboBox *>{accountModeCombo, jobNameCombo, overwriteCombo})
        combo->setCurrentIndex(0);
    accountIdCombo->clear();
    // The dialog's own edited copy is cleared too, so the list does not come back at the next OK.
    accountIds.clear();
    accountListDialog->clearEditedIds();
    hideErrorLabels();
    blockWidgetSignals(false);
}

void JobTab::loadJobSettings()
{
    // E-mail notice: an address stored, or else a marked choice that names one.
    QString address;
    if (kOption *email = optionFor(QStringLiteral("cEmail"))) {
        const bool storedOn = storedSetting(QStringLiteral("cEmail")) == trueName;
        // The store's choice follows the stored flag, True only when exactly "True" was stored.
        currentOptionStore->selectChoice(QStringLiteral("cEmail"), storedOn ? trueName : falseName);
        if (const kChoice *marked = email->markedChoice()) {
            const QString stored = storedSetting(QStringLiteral("EMailNotification"));
            const QString name = marked->name();
            const QString off = QStringLiteral("off");
            if (!stored.isEmpty() && stored != falseName && stored != off)
                address = stored;
            else if (stored.isEmpty() && name != off && name != falseName)
                address = name.startsWith(customPrefix) ? customValue(name) : name;
        }
    }
    // address stays a null QString unless one is found, and that is what turns the section off.
    emailButton->setChecked(!address.isNull());
    emailEdit->setEnabled(!address.isNull());
    emailEdit->setText(address);
    verifyJobEmail();

    // Job name.
    const QString custom = storedSetting(QStringLiteral("CustomJobName"));
    const QString date = storedSetting(QStringLiteral("JobDate"));
    kOption *jobName = optionFor(QStringLiteral("JobName"));
    // A stored custom name wins; otherwise a default JobName other than "off" is used when no
    // JobDate is stored; otherwise the application's name is used.
    if (!custom.isEmpty()) {
        selectItem(jobNameCombo, tr("Custom"));
        jobNameEdit->setText(custom);
        jobNameEdit->setEnabled(true);
    } else if (jobName && jobName->defaultName() != QLatin1String("off") && date.isEmpty()) {
        // A default choice names the job as "Custom.<name>", whatever its
        // first characters are.
        selectItem(jobNameCombo, tr("Custom"));
        jobNameEdit->setText(customValue(jobName->defaultName()));
        jobNameEdit->setEnabled(true);
    } else {
        selectItem(jobNameCombo, tr("Application defined"));
        jobNameEdit->clear();
        jobNameEdit->setEnabled(false);
    }

    // Job date.
    bool replace = date == QLatin1String("false");
    if (date.isEmpty()) {
        kOption *jobDate = optionFor(QStringLiteral("JobDate"));
        replace = jobDate && jobDate->defaultName() == QLatin1String("false");
    }
    selectItem(overwriteCombo, replace ? tr("Replace existing file") : tr("Use job name + date and time"));

    // Storage. The fields start empty, or another printer's or profile's
    // code would show here and be saved with this one.
    accessCodeEdit->clear();
    boxNumberEdit->clear();
    boxPasswordEdit->clear();
    updateStorageChoices();
    const kChoice *jobStorage = nullptr;
    if (kOption *collate = optionFor(QStringLiteral("ZVCollate1"))) {
        // The default choice's name is looked up as an item text, and is used only when no
        // ZVCollate1 value is stored.
        const int item = itemOf(storageCombo, collate->defaultName());
        if (item >= 0 && storedSetting(QStringLiteral("ZVCollate1")).isEmpty()) {
            storageCombo->setCurrentIndex(item);
            storageButton->setChecked(true);
        }
        jobStorage = collate->choiceByName(QStringLiteral("JobStorage"));
    }
    if (!storedSetting(QStringLiteral("JobStorage")).isEmpty())
        storageCombo->setCurrentIndex(choiceItem(storageCombo, jobStorage));
    if (!storedSetting(QStringLiteral("PrivatePrint")).isEmpty())
        selectItem(storageCombo, tr("Private print"));
    const QString accessCode = storedSetting(QStringLiteral("AccessCode"));
    if (!accessCode.isEmpty())
        accessCodeEdit->setText(accessCode);
    const QString box = storedSetting(QStringLiteral("CustomBox"));
    // A stored box is restored only when the combo lists "Custom box", that is, when
    // updateStorageChoices offered it.
    if (!box.isEmpty() && itemOf(storageCombo, tr("Custom box")) >= 0) {
        selectItem(storageCombo, tr("Custom box"));
        boxNumberEdit->setText(box);
    }
    const QString boxPassword = storedSetting(QStringLiteral("CustomBoxPassword"));
    if (!boxPassword.isEmpty())
        boxPasswordEdit->setText(boxPassword);
    // Runs last, so it sees the combo's final item after all the stored values above.
    loadStorageSelection(storageCombo->currentText());
}

void JobTab::loadUserLogin()
{
    // Without the option the whole section is disabled and emptied.
    if (!optionFor(QStringLiteral("cUserLogin"))) {
        userLoginButton->setEnabled(false);
        userLoginButton->setChecked(false);
        for (QWidget *widget : std::initializer_list<QWidget *>{userLoginLabel, loginNameLabel, loginPasswordLabel})
            widget->setEnabled(false);
        for (QLineEdit *edit : {loginNameEdit, loginPasswordEdit}) {
            edit->setEnabled(false);
            edit->clear();
        }
        return;
    }
    userLoginButton->setEnabled(true);
    userLoginButton->setChecked(false);
    userLoginLabel->setEnabled(true);
    for (QLineEdit *edit : {loginNameEdit, loginPasswordEdit}) {
        edit->setEnabled(true);
        edit->clear();
    }

    // A value that does not decrypt leaves its field empty.
    const QString name = storedSetting(QStringLiteral("UserLoginName"));
    // A stored name turns the section on; without one, the button and the name field stay off.
    if (!name.isEmpty()) {
        userLoginButton->setChecked(true);
        loginNameEdit->setText(decodeStoredSecret(name));
    } else {
        userLoginButton->setChecked(false);
        loginNameEdit->setEnabled(false);
        loginNameEdit->clear();
        loginNameLabel->setEnabled(false);
    }
    // A missing password disables only its own field and caption.
    const QString password = storedSetting(QStringLiteral("UserLoginPass"));
    if (!password.isEmpty()) {
        loginPasswordEdit->setText(decodeStoredSecret(password));
    } else {
        loginPasswordEdit->clear();
        loginPasswordEdit->setEnabled(false);
        loginPasswordLabel->setEnabled(false);
    }
}

QHash<QString, QString> JobTab::getOptions()
{
    // Cleared first, so a store-less page returns an empty hash rather than values left from the
    // last call.
    options.clear();
    if (!currentOptionStore)
        return options;
    collectBoundOptions();
    // Stored jobs, private print and custom boxes go by the page's own keys.
    const QString shown = storageCombo->currentText();
    // For these three choices getExtraOptions writes ZVCollate1 itself, so the value from
    // collectBoundOptions is dropped.
    if (showsJobStorage(shown) || sameText(shown, tr("Private print")) || sameText(shown, tr("Custom box")))
        options.remove(QStringLiteral("ZVCollate1"));
    // "Replace existing file" gives JobDate "false"; the other item gives "true".
    options.insert(QStringLiteral("JobDate"),
                   overwriteCombo->currentText() == tr("Replace existing file") ? QStringLiteral("false")
                                                                                : QStringLiteral("true"));
    // An unchecked section stands for its option's first choice.
    const QList<OffDependent> off = offDependents();
    for (const OffDependent &dependent : off) {
        if (dependent.option->choiceCount() > 0)
            options.insert(dependent.keyword, dependent.option->choices().first()->name());
    }
    // With the section off the value is "off", the same value getExtraOptions writes for
    // EMailNotification.
    options.insert(QStringLiteral("Email"), emailButton->isChecked() ? emailEdit->text() : QStringLiteral("off"));
    if (jobNameCombo->currentText() != tr("Custom"))
        options.insert(QStringLiteral("JobName"), QStringLiteral("off"));
    return options;
}

QHash<QString, QString> JobTab::getExtraOptions()
{
    // A multi-hash, so every stored account ID can go in under the same CustomAccountIDStore key.
    QMultiHash<QString, QString> extra;
    extra.insert(QStringLiteral("EMailNotification"),
                 emailButton->isChecked() ? emailEdit->text() : QStringLiteral("off"));
    if (jobNameCombo->currentText() == tr("Custom"))
        extra.insert(QStringLiteral("CustomJobName"), jobNameEdit->text());
    if (overwriteCombo->currentText() == tr("Replace existing file")) {
        extra.insert(QStringLiteral("ReplaceJob"), QStringLiteral("true"));
        extra.insert(QStringLiteral("JobDate"), QStringLiteral("false"));
    }

    if (storageButton->isChecked()) {
        // Each storage choice writes its flag and a ZVCollate1 value; the access code is optional
        // for a stored job but always written for private print.
        const QString shown = storageCombo->currentText();
        const QString storage = QStringLiteral("ZVCollate1");
        if (showsJobStorage(shown)) {
            extra.insert(QStringLiteral("JobStorage"), trueName);
            extra.insert(storage, QStringLiteral("JobStorage"));
            if (!accessCodeEdit->text().isEmpty())
                extra.insert(QStringLiteral("AccessCode"), accessCodeEdit->text());
        } else if (sameText(shown, tr("Private print"))) {
            extra.insert(QStringLiteral("PrivatePrint"), trueName);
            extra.insert(storage, QStringLiteral("Custom1"));
            extra.insert(QStringLiteral("AccessCode"), accessCodeEdit->text());
        } else if (sameText(shown, tr("Custom box"))) {
            QString box = boxNumberEdit->text();
            // The number is padded to four digits and written back to the field, so the screen
            // matches what is saved: "7" becomes "0007".
            while (box.size() < 4)
                box.prepend(QLatin1Char('0'));
            boxNumberEdit->setText(box);
            extra.insert(QStringLiteral("CustomBox"), box);
            extra.insert(QStringLiteral("CustomBoxPassword"), boxPasswordEdit->text());
            extra.insert(storage, QStringLiteral("Custom2"));
        }
    }

    if (optionFor(QStringLiteral("ZqManagment"))) {
        QString id;
        // Accounting that is disabled, or switched off, is saved as "Default" with no ID.
        if (!accountingButton->isEnabledTo(this) || !accountingButton->isChecked())
            extra.insert(QStringLiteral("ZqManagment"), QStringLiteral("Default"));
        else if (accountModeCombo->currentIndex() == 0)
            id = accountIdEdit->text();
        else if (accountModeCombo->currentIndex() == 1)
            id = accountIdCombo->currentText();
        // The ID goes under both keys; an empty ID adds neither, so mode 0 with an empty field
        // writes no ZqManagment value.
        if (!id.isEmpty()) {
            extra.insert(QStringLiteral("CustomAccountID"), id);
            extra.insert(QStringLiteral("ZqManagment"), id);
        }
    }
    // The list is kept even for a printer without accounting.
    for (auto it = accountIds.constBegin(); it != accountIds.constEnd(); ++it)
        extra.insert(QStringLiteral("CustomAccountIDStore"), it.key() + QLatin1Char('=') + it.value());

    if (userLoginButton->isChecked()) {
        extra.insert(QStringLiteral("UserLogin"), trueName);
        // Both values are encoded before saving; an empty result is left out.
        const QString name = encodeStoredSecret(loginNameEdit->text());
        if (!name.isEmpty())
            extra.insert(QStringLiteral("UserLoginName"), name);
        const QString password = encodeStoredSecret(loginPasswordEdit->text());
        if (!password.isEmpty())
            extra.insert(QStringLiteral("UserLoginPass"), password);
    } else {
        extra.insert(QStringLiteral("UserLogin"), falseName);
    }
    return extra;
}

// ---- account IDs -------------------------------------------------------------------

void JobTab::selectJobAccount()
{
    // Mode 0 shows only the typed field; list mode hides it and empties it, so a typed ID is not
    // saved alongside a picked one.
    if (accountModeCombo->currentIndex() == 0) {
        accountIdEdit->show();
        accountIdCombo->hide();
        accountListButton->hide();
        return;
    }
    accountIdEdit->hide();
    accountIdEdit->clear();
    accountIdCombo->show();
    accountListButton->show();
}

void JobTab::fillAccountIdCombo()
{
    // Rebuilt in sortedIds order, and the first ID becomes current whenever the list is not empty.
    accountIdCombo->clear();
    const QStringList ids = AccountIdListDialog::sortedIds(accountIds);
    for (const QString &id : ids)
        accountIdCombo->addItem(id);
    if (!ids.isEmpty())
        accountIdCombo->setCurrentIndex(0);
}

void JobTab::loadAccountSettings()
{
    const QString stored = storedSetting(QStringLiteral("ZqManagment"));
    kOption *management = optionFor(QStringLiteral("ZqManagment"));
    // Without the option the ID list is emptied and nothing else is loaded.
    if (!management) {
        accountIdCombo->clear();
        return;
    }
    QString name = QStringLiteral("Default");
    if (stored.isEmpty() && management->defaultChoice())
        name = management->defaultChoice()->name();
    // Any stored value other than "Default", an empty one included, checks the button; the last
    // branch below unchecks it again when no ID turns up.
    if (stored != QLatin1String("Default"))
        accountingButton->setChecked(true);

    accountIds.clear();
    accountIdEdit->clear();
    const QStringList entries = readSettingValues(QString(), QStringLiteral("CustomAccountIDStore"));
    for (const QString &entry : entries) {
        // "1234=Sales" gives the key "1234" with the value "Sales"; an entry with no "=" becomes a
        // key with an empty value.
        const int equals = entry.indexOf(QLatin1Char('='));
        if (equals < 0)
            accountIds.insert(entry, QString());
        else
            accountIds.insert(entry.left(equals), entry.mid(equals + 1));
    }
    fillAccountIdCombo();

    const QString chosen = storedSetting(QStringLiteral("CustomAccountID"));
    // A stored ID found in the list selects list mode; any other non-empty stored ID goes into the
    // typed field.
    if (accountIds.contains(chosen)) {
        accountModeCombo->setCurrentIndex(1);
        selectItem(accountIdCombo, chosen);
    } else if (!chosen.isEmpty()) {
        // Taken as typed, even when the validator would not have let it in.
        accountIdEdit->setText(chosen);
        accountModeCombo->setCurrentIndex(0);
    } else if (name != QLatin1String("Default")) {
        // Every "MG" is removed before the prefix is dropped: a default of "Custom.MG1234" gives
        // "1234".
        name.remove(QStringLiteral("MG"));
        accountIdEdit->setText(name.startsWith(customPrefix) ? customValue(name) : name);
        accountModeCombo->setCurrentIndex(0);
    } else {
        accountingButton->setChecked(false);
        accountModeCombo->setCurrentIndex(1);
    }
    selectJobAccount();
}

void JobTab::showCustomAccountIDDialog()
{
    // The dialog works on its own copy; accountIds changes only when OK runs saveTempAccountIDs.
    accountListDialog->editIds(accountIds);
}

void JobTab::saveTempAccountIDs()
{
    // The edited IDs replace the page's list, and the combo is rebuilt from them.
    accountIds = accountListDialog->editedIds();
    accountListDialog->hide();
    fillAccountIdCombo();
}

QList<Tab::DetailRow> JobTab::detailRows()
{
    // Each row pairs a saved key with the caption it is listed under, in the page's section order.
    return {
        {QStringLiteral("ZVCollate1"), tr("Job settings")},
        {QStringLiteral("ZqManagment"), tr("Job accounting")},
        {QStringLiteral("CustomJobName"), tr("Job name")},
        {QStringLiteral("EMailNotification"), tr("Job e-mail notification")},
        {QStringLiteral("UserLogin"), tr("User login")},
    };
}
