/*
 * Builds the settings page for the server-backed accounting feature: a toggle, server, port, user
 * and password fields, a conflict-notification choice and a Verify button. Stored settings fill
 * the fields and also a "verified" copy of them. Each login sent through the client object is kept
 * in loginsOnTheirWay under the id it returns. A reply counts only if the fields still match what
 * was sent; its JSON "Policies" then set three option-store choices. checkForChanges compares the
 * fields with the verified copy, and markCustomConstraints turns that comparison and the last
 * reply into the error mark and the conflict flag. reload must run with widget signals blocked:
 * load, send the automatic login, then apply policies.
 */
#include "tpxtab.h"

#include "kcurl.h"
#include "optionstore.h"
#include "pagewidgets.h"
#include "settingsfile.h"
#include "zelbuttongroup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExp>
#include <QRegExpValidator>

#include <initializer_list>

namespace {
// The product name and the texts around it stay as they are in every language.
const QString productName = QStringLiteral("Ondrix");
// Used as a sentinel: showVerifyResult shows a box on an automatic login only when the message has
// been replaced by something other than this text.
const QString unspecifiedError = QStringLiteral("An unspecified error occured.");
// Filled into an empty port field whenever the toggle is on.
const QString defaultPort = QStringLiteral("9094");
const QString toggleKeyword = QStringLiteral("TPXToggle");
const QString onName = QStringLiteral("On");
const QString offName = QStringLiteral("Off");
// ON/OFF are the values in the settings file, while On/Off above are the option store's choice
// names.
const QString onValue = QStringLiteral("ON");
const QString offValue = QStringLiteral("OFF");
// The options the server's policies drive; every reset sets all three to Off.
const char *const policyKeywords[] = {"TPXColorMode", "TPXThriftink", "TPXDuplex"};

QString baseUrl(const QString &server, const QString &port)
{
    return QStringLiteral("https://") + server + QLatin1Char(':') + port;
}

// The validator is parented to the page, so the page owns it along with the field.
QLineEdit *newField(QWidget *page, const QString &pattern, const QString &accessibleName)
{
    auto *field = new QLineEdit(page);
    // Patterns such as "{,260}" are of this syntax, not QRegularExpression's.
    field->setValidator(new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), page));
    field->setAccessibleName(accessibleName);
    return field;
}

// exec() runs a nested event loop, so client replies can be handled while the box is open.
void showMessage(const QString &text)
{
    QMessageBox box;
    box.setWindowTitle(productName);
    box.setText(text);
    box.exec();
}
}

// The widgets must exist before connectSignals wires them, and layOut places them last.
TPXTab::TPXTab(QWidget *dialog)
    : Tab(nullptr)
{
    // Parented by the main dialog's tab widget when it takes the page.
    this->dialog = dialog;
    buildUi();
    connectSignals();
    pageTitle = productName;
    layOut();
}

// The client is created with new and no parent, so the page deletes it itself.
TPXTab::~TPXTab()
{
    delete client;
}

void TPXTab::setTabName()
{
    pageTitle = productName;
}

void TPXTab::buildUi()
{
    toggleGroup = new ZelButtonGroup(this, withColon(productName));
    pageTitle = productName;
    // The buttons' names must equal the texts of TPXToggle's choices, which
    // the import translates in the context "QObject".
    toggleGroup->addButton(QCoreApplication::translate("QObject", "Off"), QStringLiteral(":/icons/tpx-off"));
    toggleGroup->addButton(QCoreApplication::translate("QObject", "On"), QStringLiteral(":/icons/tpx-on"));
    // Index 0 is Off, the first button added; isOn treats index 1 as On.
    toggleGroup->setButton(0);

    serverLabel = newCaption(this, withColon(tr("Server")), QStringLiteral("lblTPXServer"));
    serverEdit = newField(this, QStringLiteral("\\S{,260}"), QStringLiteral("lnEditTPXServer"));
    portLabel = newCaption(this, withColon(tr("Port")), QStringLiteral("lblTPXPort"));
    portEdit = newField(this, QStringLiteral("[0-9]{,16}"), QStringLiteral("lnEditTPXPort"));
    userLabel = newCaption(this, withColon(tr("Login user name")), QStringLiteral("lblTPXUser"));
    userEdit = newField(this, QStringLiteral("^[\\w][\\w ]{63}$"), QStringLiteral("lnEditTPXUser"));
    passwordLabel = newCaption(this, withColon(tr("Password")), QStringLiteral("lblTPXPassword"));
    passwordEdit = newField(this, QStringLiteral(".{,64}"), QStringLiteral("lnEditTPXPassword"));
    passwordEdit->setEchoMode(QLineEdit::Password);

    notificationBox = new QCheckBox(withColon(tr("No notifications for policy conflicts")), this);
    continueButton = new QRadioButton(tr("Continue printing"), this);
    cancelButton = new QRadioButton(tr("Cancel printing"), this);
    verifyButton = new QPushButton(tr("Verify"), this);

    // Only the toggle is registered under an option keyword; the text fields reach the settings
    // through getOptions alone.
    optionWidgets.insert(toggleKeyword, toggleGroup);

    client = new kcurl;

    toggleGroup->setAccessibleName(QStringLiteral("butGroupTPX"));
    notificationBox->setAccessibleName(QStringLiteral("chkBxTPXConflict"));
    continueButton->setAccessibleName(QStringLiteral("rdButTPXContinue"));
    cancelButton->setAccessibleName(QStringLiteral("rdButTPXCancel"));
    verifyButton->setAccessibleName(QStringLiteral("butTPXVerify"));

    // With no reply yet (replyReceived false), markCustomConstraints reports that the server could
    // not be reached until a login is answered.
    pendingChange = false;
    conflict = false;
    verified = true;
    replyReceived = false;
    for (const char *keyword : policyKeywords)
        policies.insert(QLatin1String(keyword), offName);
}

void TPXTab::layOut()
{
    auto *grid = new QGridLayout;
    grid->addWidget(toggleGroup, 0, 0, 1, 4);
    grid->addWidget(serverLabel, 1, 0, 1, 6);
    grid->addWidget(serverEdit, 2, 0, 1, 6);
    grid->addWidget(portLabel, 1, 7, 1, 3);
    grid->addWidget(portEdit, 2, 7, 1, 3);
    grid->addWidget(userLabel, 3, 0, 1, 10);
    grid->addWidget(userEdit, 4, 0, 1, 10);
    grid->addWidget(passwordLabel, 5, 0, 1, 10);
    grid->addWidget(passwordEdit, 6, 0, 1, 10);
    grid->addWidget(notificationBox, 7, 0, 1, 5);
    grid->addWidget(continueButton, 8, 1, 1, 3);
    grid->addWidget(cancelButton, 9, 1, 1, 3);
    grid->addWidget(verifyButton, 10, 0, 1, 2);
    // Column 10 and row 15 take up all spare space, which keeps the controls packed at the top
    // left.
    grid->setColumnStretch(10, 1);
    grid->setRowStretch(15, 1);
    // The page's own contents margins frame it, as on every page.
    grid->setContentsMargins(0, 0, 0, 0);
    setLayout(grid);
}

void TPXTab::connectSignals()
{
    connect(toggleGroup, SIGNAL(buttonClicked(int)), this, SLOT(toggleTPX()));
    // The page's own reaction first, then the marking and the pass.
    connectWidgets();
    connect(verifyButton, SIGNAL(clicked(bool)), this, SLOT(verify()));
    connect(notificationBox, SIGNAL(clicked(bool)), this, SLOT(toggleNotifications()));
    // A reply is taken in before the pass that follows it.
    connect(client, SIGNAL(messageReady(QString,int)), this, SLOT(verifySuccess(QString,int)), Qt::UniqueConnection);
    connectToDialog(client, SIGNAL(messageReady(QString,int)));
    connect(client, SIGNAL(errorReady(QString,int)), this, SLOT(verifyFailure(QString,int)), Qt::UniqueConnection);
    connectToDialog(client, SIGNAL(errorReady(QString,int)));
    // Typing starts a pass; loading the fields does not.
    for (QLineEdit *field : {serverEdit, portEdit, userEdit, passwordEdit})
        connectToDialog(field, SIGNAL(textEdited(QString)));
    // The colour signal is wired only if the dialog actually has this slot; otherwise colorchanged
    // reaches nothing.
    if (dialog && dialog->metaObject()->indexOfSlot("toggleColorMode()") >= 0)
        connect(this, SIGNAL(colorchanged()), dialog, SLOT(toggleColorMode()), Qt::UniqueConnection);
}

QIcon TPXTab::icon()
{
    return QIcon(QStringLiteral(":/icons/tab-tpx"));
}

QIcon TPXTab::constraintIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-tpx-constraint"));
}

// Shown for any printer that has an option store, whatever its options are.
bool TPXTab::isSupported()
{
    return currentOptionStore != nullptr;
}

bool TPXTab::hasConflict()
{
    return conflict;
}

bool TPXTab::isOn() const
{
    return toggleGroup->checkedIndex() == 1;
}

// replyReceived is cleared before the automatic login so an earlier printer's reply cannot count.
// autoVerify resets the policies to Off, so the applyPolicies that follows sets all three Off
// until a reply arrives.
void TPXTab::reload()
{
    if (!currentOptionStore)
        return;
    Tab::reload();
    blockWidgetSignals(true);
    loadSettings();
    replyReceived = false;
    autoVerify();
    applyPolicies();
    blockWidgetSignals(false);
}

// Every control except the toggle group itself follows the toggle.
void TPXTab::setControlsEnabled(bool enabled)
{
    for (QWidget *control : std::initializer_list<QWidget *>{
             serverLabel, serverEdit, portLabel, portEdit, userLabel, userEdit, passwordLabel,
             passwordEdit, notificationBox, continueButton, cancelButton, verifyButton})
        control->setEnabled(enabled);
}

void TPXTab::setPolicyOptionsOff()
{
    if (!currentOptionStore)
        return;
    for (const char *keyword : policyKeywords)
        currentOptionStore->selectChoice(QLatin1String(keyword), offName);
}

// Loaded values also become the verified copy, so a freshly loaded page has no pending change
// until something differs from it.
void TPXTab::loadSettings()
{
    const QString enabled = storedSetting(QStringLiteral("TPX_enabled"));
    const QString notify = storedSetting(QStringLiteral("TPX_notify"));
    const QString server = storedSetting(QStringLiteral("TPX_server"));
    const QString blocking = storedSetting(QStringLiteral("TPX_blocking"));
    const QString port = storedSetting(QStringLiteral("TPX_port"));
    const QString user = storedSetting(QStringLiteral("TPX_username"));
    const QString password = storedSetting(QStringLiteral("TPX_password"));

    // Only the exact value "ON" turns the feature on; an empty or missing setting means off.
    const bool on = enabled == onValue;
    toggleGroup->setButton(on ? 1 : 0);
    verifiedToggleOn = on;

    serverEdit->setText(server);
    portEdit->setText(port);
    userEdit->setText(user);
    passwordEdit->setText(password);
    verifiedServer = server;
    verifiedPort = port;
    verifiedUser = user;
    verifiedPassword = password;

    notificationBox->setChecked(notify == onValue);
    // Checking one radio button unchecks the other; any other value keeps
    // the selection as it was.
    continueButton->setChecked(blocking == offValue);
    cancelButton->setChecked(blocking == onValue);

    // The option store's toggle choice is set to match the loaded state. While the feature is off,
    // the policy options are forced Off.
    setControlsEnabled(on);
    if (currentOptionStore)
        currentOptionStore->selectChoice(toggleKeyword, on ? onName : offName);
    if (on) {
        if (portEdit->text().isEmpty())
            portEdit->setText(defaultPort);
    } else {
        setPolicyOptionsOff();
    }
    // Run last so the radio buttons' enabled state follows both the loaded checkbox and the
    // toggle.
    toggleNotifications();
}

// The client's login returns an id that its later messageReady or errorReady carries. verified
// stays false from here until a reply parses.
void TPXTab::sendLogin(const QString &server, const QString &port, const QString &user,
                       const QString &password, bool fromVerify)
{
    SentLogin sent;
    sent.server = server;
    sent.port = port;
    sent.user = user;
    sent.password = password;
    sent.userInitiated = fromVerify;
    verified = false;
    loginsOnTheirWay.insert(client->login(baseUrl(server, port), user, password), sent);
}

void TPXTab::autoVerify()
{
    // A login is sent only when the stored setting is "ON", but the policies are reset to Off in
    // every case.
    const QString enabled = storedSetting(QStringLiteral("TPX_enabled"));
    if (enabled == onValue) {
        // The stored values, not the fields: the port field may show the
        // default in place of an empty stored port.
        sendLogin(storedSetting(QStringLiteral("TPX_server")), storedSetting(QStringLiteral("TPX_port")), storedSetting(QStringLiteral("TPX_username")),
                  storedSetting(QStringLiteral("TPX_password")), false);
    }
    for (const char *keyword : policyKeywords)
        policies.insert(QLatin1String(keyword), offName);
}

// Each policy's stored choice goes to the option store. colorchanged is emitted only when the
// colour policy is On.
void TPXTab::applyPolicies()
{
    if (!currentOptionStore)
        return;
    // With accounting off the server's policies force nothing.
    if (!isOn()) {
        setPolicyOptionsOff();
        return;
    }
    for (const char *keyword : policyKeywords) {
        const QString choice = policies.value(QLatin1String(keyword));
        currentOptionStore->selectChoice(QLatin1String(keyword), choice);
        if (choice == onName && QLatin1String(keyword) == QLatin1String("TPXColorMode"))
            emit colorchanged();
    }
}

// A click resets the notification choice to checked with Continue selected. On switching on,
// policies are applied only when the fields still equal the verified copy and the last reply was
// accepted.
void TPXTab::toggleTPX()
{
    const bool on = isOn();
    setControlsEnabled(on);
    if (currentOptionStore)
        currentOptionStore->selectChoice(toggleKeyword, on ? onName : offName);
    notificationBox->setChecked(true);
    continueButton->setChecked(true);
    if (on) {
        if (portEdit->text().isEmpty())
            portEdit->setText(defaultPort);
        // Back on with the values the server accepted: its policies hold again.
        checkForChanges();
        if (!pendingChange && replyReceived && verified)
            applyPolicies();
    } else {
        setPolicyOptionsOff();
    }
    toggleNotifications();
}

// The radio buttons can be chosen only while notifications are checked and the feature is on;
// otherwise Continue is forced.
void TPXTab::toggleNotifications()
{
    const bool choosable = notificationBox->isChecked() && isOn();
    continueButton->setEnabled(choosable);
    cancelButton->setEnabled(choosable);
    if (!choosable)
        continueButton->setChecked(true);
}

// Unlike the automatic login, this sends the field contents and marks the login as user-initiated,
// so showVerifyResult always shows a box.
void TPXTab::verify()
{
    sendLogin(serverEdit->text(), portEdit->text(), userEdit->text(), passwordEdit->text(), true);
}

// A known id is removed from the map whether or not it still counts. It returns false for an
// unknown id, when the feature is off, or when any field changed after sending; callers then
// ignore the reply.
bool TPXTab::takeCurrentLogin(int login, SentLogin *sent)
{
    if (!loginsOnTheirWay.contains(login))
        return false;
    *sent = loginsOnTheirWay.take(login);
    if (!isOn())
        return false;
    return sent->server == serverEdit->text() && sent->port == portEdit->text()
        && sent->user == userEdit->text() && sent->password == passwordEdit->text();
}

// The reply may begin with a tag built from the URL and user; stripping it leaves the JSON text.
// Policies are applied even when parsing fails, because parsePolicies has then set all three to
// Off.
void TPXTab::verifySuccess(const QString &message, int login)
{
    SentLogin sent;
    if (!takeCurrentLogin(login, &sent))
        return;
    QString text = message;
    const QString tag = kcurl::replyTag(baseUrl(sent.server, sent.port), sent.user);
    if (text.startsWith(tag))
        text.remove(0, tag.size());

    verified = parsePolicies(text);
    replyReceived = true;
    applyPolicies();
    if (verified) {
        pendingChange = false;
        verifiedToggleOn = isOn();
        verifiedServer = sent.server;
        verifiedPort = sent.port;
        verifiedUser = sent.user;
        verifiedPassword = sent.password;
    }
    // Last: other replies may be taken in while the box is open.
    showVerifyResult(text, sent.userInitiated);
}

// With replyReceived false and verified left false by sendLogin, markCustomConstraints shows
// "Unable to connect".
void TPXTab::verifyFailure(const QString &message, int login)
{
    Q_UNUSED(message)
    SentLogin sent;
    if (!takeCurrentLogin(login, &sent))
        return;
    replyReceived = false;
    applyPolicies();
    showMessage(tr("Unable to connect to the server."));
}

// Invalid JSON yields an empty object, so it takes the no-"Policies" branch. A member missing from
// "Policies" leaves that keyword's earlier value in place.
bool TPXTab::parsePolicies(const QString &text)
{
    const QJsonObject reply = QJsonDocument::fromJson(text.toUtf8()).object();
    if (!reply.contains(QLatin1String("Policies"))) {
        for (const char *keyword : policyKeywords)
            policies.insert(QLatin1String(keyword), offName);
        return false;
    }
    const QJsonObject given = reply.value(QLatin1String("Policies")).toObject();
    const struct
    {
        const char *member;
        const char *onText;
        const char *keyword;
    } table[] = {
        {"JE.FullColorPrint", "ON", "TPXColorMode"},
        {"DR.ThriftinkRestriction", "PV.On", "TPXThriftink"},
        {"DR.DuplexRestriction", "PV.On", "TPXDuplex"},
    };
    for (const auto &entry : table) {
        if (!given.contains(QLatin1String(entry.member)))
            continue;
        const QJsonValue value = given.value(QLatin1String(entry.member));
        // The value must be a string exactly equal to the entry's text: "PV.On" sets TPXDuplex On,
        // while "ON" under the duplex member sets it Off.
        const bool on = value.isString() && value.toString() == QLatin1String(entry.onText);
        policies.insert(QLatin1String(entry.keyword), on ? onName : offName);
    }
    return true;
}

// Each later match replaces the earlier message, so the print-permission text wins over the
// login-failure text. A user-initiated reply that did not verify and matches neither shows the
// unspecified error.
void TPXTab::showVerifyResult(const QString &text, bool fromVerify)
{
    QString message = unspecifiedError;
    if (verified && fromVerify) {
        message = tr("Server and user credentials have been authenticated and policies have been applied.")
            + QStringLiteral("\n\n") + tr("Credentials and policies will be checked again during printing.")
            + QLatin1Char('\n');
    }
    if (text.contains(QLatin1String("INVALID_USER_NAME_OR_PASSWORD")))
        message = tr("Login failed. The user name or password you entered is incorrect.");
    if (text.contains(QLatin1String("\"JE.MonoPrint\":\"ON\"")))
        message = tr("You do not have permission to print.");
    if (message != unspecifiedError || fromVerify)
        showMessage(message);
}

// Any difference in toggle state or in one of the four fields from the last accepted values counts
// as a pending change.
void TPXTab::checkForChanges()
{
    pendingChange = isOn() != verifiedToggleOn || serverEdit->text() != verifiedServer
        || portEdit->text() != verifiedPort || userEdit->text() != verifiedUser
        || passwordEdit->text() != verifiedPassword;
}

void TPXTab::setErrorMarkText(const QString &text)
{
    setErrorMark(toggleGroup, text, true);
}

// conflict starts true and is cleared only when the feature is off or the verified reply still
// matches the fields. Verify stays disabled while any of the four fields is empty.
void TPXTab::markCustomConstraints()
{
    checkForChanges();
    conflict = true;
    if (!isOn()) {
        setErrorMark(toggleGroup, QString(), false);
        conflict = false;
        return;
    }
    verifyButton->setEnabled(false);
    if (serverEdit->text().isEmpty() || portEdit->text().isEmpty() || userEdit->text().isEmpty()
        || passwordEdit->text().isEmpty()) {
        setErrorMarkText(tr("Server, Port, and Login user information must be filled out."));
        return;
    }
    verifyButton->setEnabled(true);
    if (pendingChange) {
        setErrorMarkText(tr("You must click Verify after making changes."));
    } else if (replyReceived && verified) {
        setErrorMark(toggleGroup, QString(), false);
        conflict = false;
    } else if (replyReceived) {
        setErrorMarkText(tr("Login failed. The user name or password you entered is incorrect."));
    } else {
        setErrorMarkText(tr("Unable to connect to the server."));
    }
}

// blocking is "ON" only with notifications checked and Cancel chosen, so a disabled radio pair
// always saves "OFF".
QHash<QString, QString> TPXTab::getOptions()
{
    options.clear();
    options.insert(QStringLiteral("TPX_enabled"), isOn() ? onValue : offValue);
    options.insert(QStringLiteral("TPX_notify"), notificationBox->isChecked() ? onValue : offValue);
    options.insert(QStringLiteral("TPX_server"), serverEdit->text());
    options.insert(QStringLiteral("TPX_blocking"),
                   notificationBox->isChecked() && cancelButton->isChecked() ? onValue : offValue);
    options.insert(QStringLiteral("TPX_port"), portEdit->text());
    options.insert(QStringLiteral("TPX_username"), userEdit->text());
    // Plain text: the driver reads it so.
    options.insert(QStringLiteral("TPX_password"), passwordEdit->text());
    return options;
}

// Lets code outside the class raise the same signal that applyPolicies emits.
void TPXTab::emit_colorchanged()
{
    emit colorchanged();
}
