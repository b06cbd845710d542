#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The Job page's account-ID list: the IDs and their descriptions in a table,
// each entry added or changed in a dialog of its own, or deleted. It works
// on a copy of the page's list, which the page takes over on the list's OK
// (accountListButtons).
class AccountIdListDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AccountIdListDialog(QWidget *page);

    // The IDs in the order the list shows them.
    static QStringList sortedIds(const QHash<QString, QString> &ids);

    // Shows the list on a copy of ids.
    void editIds(const QHash<QString, QString> &ids);
    // The copy as edited so far.
    QHash<QString, QString> editedIds() const { return accountIdsEditing; }
    void clearEditedIds() { accountIdsEditing.clear(); }
    void retranslateUi();

    QTableWidget *accountTable = nullptr;
    QPushButton *newAccountButton = nullptr;
    QPushButton *editAccountButton = nullptr;
    QPushButton *deleteAccountButton = nullptr;
    QDialogButtonBox *accountListButtons = nullptr;
    // The dialog for one entry.
    QDialog *accountEditDialog = nullptr;
    QLabel *accountEditIdLabel = nullptr;
    QLineEdit *accountEditIdEdit = nullptr;
    QLabel *accountEditDescriptionLabel = nullptr;
    QLineEdit *accountEditDescriptionEdit = nullptr;
    QDialogButtonBox *accountEditButtons = nullptr;

signals:
    // An entry left the copy.
    void idDeleted();

public slots:
    void loadCustomIDTable();
    void customAccountIDDoubleClicked(int row, int column);
    void checkCustomIDButtonStates();
    void createNewCustomAccountID();
    void deleteCustomAccountID();
    void editCustomAccountID();
    void showNewCustomAccountIDDialog();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void layOut();
    // The ID column at its designed width where the description's header
    // keeps room for its whole text, narrower (never below its own
    // header's and eight digits') where it does not.
    void fitColumns();
    void connectButtons();
    // The account ID of the table's current row; false when there is none.
    bool currentAccountRow(QString *id, QString *description) const;
    void showAccountIdError(const QString &message);

    // Account ID to description, as the list edits it.
    QHash<QString, QString> accountIdsEditing;
    bool addingNewId = false;
    QString editedId;
};
