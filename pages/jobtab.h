#pragma once

#include "tab.h"

#include <QHash>
#include <QString>

class AccountIdListDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// The Job page: job storage with an access code or a custom box, job
// accounting with a typed ID or one from the queue's account-ID list, a
// custom job name, an e-mail notice and a user login stored encrypted.
class JobTab : public Tab
{
    Q_OBJECT

public:
    explicit JobTab(QWidget *dialog = nullptr);
    ~JobTab() override;

    void setTabName() override;
    void buildUi() override;
    QIcon icon() override;
    QIcon constraintIcon() override;
    bool isSupported() override;
    QList<DetailRow> detailRows() override;
    void reload() override;
    void resetUnsupported() override;
    QHash<QString, QString> getOptions() override;
    QHash<QString, QString> getExtraOptions() override;
    void clearConflictMarks() override;
    void updateDependentControls() override;
    bool hasConflict() override;
    void retranslateUi() override;
    void markCustomConstraints() override;

    void hideErrorLabels();
    void enableSectionsByOptions();
    void updateStorageChoices();
    void loadStorageSelection(const QString &shownChoice);
    bool customJobNameMissing() const;
    bool storageInputMissing() const;
    bool accountIdMissing() const;
    void loadJobSettings();
    void loadUserLogin();
    void loadAccountSettings();
    void fillAccountIdCombo();

    // The text of the "JobStorage" choice of the storage option, empty when
    // the printer has neither.
    QString jobStorageText() const;
    // Whether the storage list, showing that text, shows the "JobStorage"
    // choice: an item of the printer's says so by the name it carries, so a
    // choice of the same text is not taken for it; otherwise the text decides.
    bool showsJobStorage(const QString &shown) const;

    // Account ID to description: the list the page writes, which the list
    // dialog edits a copy of.
    QHash<QString, QString> accountIds;

    // Job storage.
    QLabel *jobSettingsLabel = nullptr;
    ZelCheckBoxButton *storageButton = nullptr;
    ComboBoxEx *storageCombo = nullptr;
    QLabel *accessCodeLabel = nullptr;
    QLineEdit *accessCodeEdit = nullptr;
    QLabel *boxNumberLabel = nullptr;
    QLineEdit *boxNumberEdit = nullptr;
    QLabel *boxPasswordLabel = nullptr;
    QLineEdit *boxPasswordEdit = nullptr;
    // Job accounting.
    QLabel *accountingLabel = nullptr;
    ZelCheckBoxButton *accountingButton = nullptr;
    ComboBoxEx *accountModeCombo = nullptr;
    QLineEdit *accountIdEdit = nullptr;
    ComboBoxEx *accountIdCombo = nullptr;
    QPushButton *accountListButton = nullptr;
    AccountIdListDialog *accountListDialog = nullptr;
    // Job name.
    QLabel *jobNameLabel = nullptr;
    QLabel *jobNameIcon = nullptr;
    ComboBoxEx *jobNameCombo = nullptr;
    QLineEdit *jobNameEdit = nullptr;
    QLabel *overwriteLabel = nullptr;
    ComboBoxEx *overwriteCombo = nullptr;
    // E-mail notice.
    QLabel *emailLabel = nullptr;
    ZelCheckBoxButton *emailButton = nullptr;
    QLineEdit *emailEdit = nullptr;
    QLabel *emailErrorLabel = nullptr;
    // User login.
    QLabel *userLoginLabel = nullptr;
    ZelCheckBoxButton *userLoginButton = nullptr;
    QLabel *loginNameLabel = nullptr;
    QLineEdit *loginNameEdit = nullptr;
    QLabel *loginPasswordLabel = nullptr;
    QLineEdit *loginPasswordEdit = nullptr;

public slots:
    void verifyJobEmail();
    void verifyjobName();
    void verifyJobStorage();
    void verifySpecificJobAccountID();
    void verifyUserLogin();
    void enableCustomJobNameSettings(int choice);
    void toggleJobSettingsInput(const QString &choice);
    void toggleJobSettingsCheckBox(bool toggled);
    void toggleUserLogin();
    void jobEMailNotificationToggle(bool checked);
    void showCustomAccountIDDialog();
    void saveTempAccountIDs();
    void selectJobAccount();
    void verifyJobStoragePasswordLineEdit();

private:
    void buildStorageSection();
    void buildAccountingSection();
    void buildJobNameSection();
    void buildEmailSection();
    void buildUserLoginSection();
    void registerWidgets();
    void layoutPage();
    void connectPage();
    void setStorageFieldsShown(bool accessCode, bool box);

    QString redStyle;
};
