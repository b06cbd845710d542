// The Job page inside the real main dialog on the private cupsd's sample
// queue Quorvan_Job, as the ordinary user the panel needs: settings applied
// to the settings file and through real lpoptions and read back, invalid
// input keeping OK, Apply and "Save As..." off, and the print-accounting
// switch blocking the job features.
#include "accountidlistdialog.h"
#include "boxrecorder.h"
#include "jobtab.h"
#include "kchoice.h"
#include "koption.h"
#include "optionstore.h"
#include "pages/dialogpagetest.h"
#include "paneldriver.h"
#include "sessionstate.h"
#include "storedsecret.h"
#include "storedsettings.h"
#include "zeldialog.h"
#include "zeltabwidget.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>

using paneldriver::queueDefaults;

namespace {
// The single message-box record expected after a successful Apply, in the form kind|text that
// BoxRecorder collects.
const QString applied = QStringLiteral("Success|Settings applied.");

// Clicks the button's icon part, which is what toggles a ZelCheckBoxButton in these tests.
void click(ZelCheckBoxButton *button)
{
    button->iconButton()->click();
}

// Clears the edit with select-all and Backspace, then types key by key, so the page reacts to each
// keystroke. A failed QVERIFY here returns from this helper only, and the caller carries on.
void type(QLineEdit *edit, const QString &text)
{
    QVERIFY(edit->isEnabled());
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Matches the whole text, case-sensitively. When it is missing the helper fails the test and
// returns without changing the combo.
void pick(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}
}

class JobDialogTest : public DialogPageTest
{
    Q_OBJECT

public:
    // The base class is given the two strings. The second names the sample queue the dialog is
    // opened on.
    JobDialogTest() : DialogPageTest(QStringLiteral("tst-jobdlg"), QStringLiteral("Quorvan_Job")) {}

private:
    JobTab *page() const { return dialog->jobTab; }
    // Lets DialogPageTest's shared helpers, such as verdict, work on the Job tab.
    Tab *pageUnderTest() const override { return page(); }

private slots:
    // A stored job with an access code and a custom job name, applied, then
    // found in the settings file, in lpoptions and on the page again.
    void storageAndJobNameApplied()
    {
        // A user with no stored settings. The recorder collects every message box from here on.
        useFreshUser();
        BoxRecorder recorder;
        QVERIFY(openOnQueue());
        QCOMPARE(verdict(), paneldriver::verdictShowing(true));

        click(page()->storageButton);
        pick(page()->storageCombo, QStringLiteral("Job storage"));
        type(page()->accessCodeEdit, QStringLiteral("4711"));
        pick(page()->jobNameCombo, QStringLiteral("Custom"));
        type(page()->jobNameEdit, QStringLiteral("Quarterly"));
        QCOMPARE(verdict(), paneldriver::verdictShowing(true));

        // Apply must raise exactly one box, the success message.
        dialog->slotButtonApply();
        QCOMPARE(recorder.boxes, QStringList{applied});
        const QHash<QString, QString> stored = storedsettings::read(cfgPath());
        QCOMPARE(stored.value("cJobStore"), QStringLiteral("True"));
        // values returns every entry stored under the key. Here there is exactly one, JobStorage.
        QCOMPARE(storedsettings::values(cfgPath(), "ZVCollate1"), QStringList{"JobStorage"});
        QCOMPARE(stored.value("JobStorage"), QStringLiteral("True"));
        QCOMPARE(stored.value("AccessCode"), QStringLiteral("4711"));
        QCOMPARE(stored.value("CustomJobName"), QStringLiteral("Quarterly"));
        // The login was never switched on, so it is stored as False. The custom name is kept under
        // CustomJobName, and no JobName key is written.
        QCOMPARE(stored.value("UserLogin"), QStringLiteral("False"));
        QVERIFY(!stored.contains("JobName"));
        const QHash<QString, QString> lpoptions = queueDefaults(queue);
        QCOMPARE(lpoptions.value("ZVCollate1"), QStringLiteral("JobStorage"));
        QCOMPARE(lpoptions.value("ZqManagment"), QStringLiteral("Default"));
        // Through lpoptions the JobDate value reads lowercase "true".
        QCOMPARE(lpoptions.value("JobDate"), QStringLiteral("true"));
        // Page keys are not printer options.
        QVERIFY(!lpoptions.contains("AccessCode"));
        QVERIFY(!lpoptions.contains("CustomJobName"));

        // The next start shows them again.
        dialog.reset();
        QVERIFY(openOnQueue());
        QVERIFY(page()->storageButton->isChecked());
        QCOMPARE(page()->storageCombo->currentText(), QStringLiteral("Job storage"));
        QCOMPARE(page()->accessCodeEdit->text(), QStringLiteral("4711"));
        // Checked against the page rather than the screen: the access code field is shown for job
        // storage.
        QVERIFY(page()->accessCodeEdit->isVisibleTo(page()));
        QCOMPARE(page()->jobNameCombo->currentText(), QStringLiteral("Custom"));
        QCOMPARE(page()->jobNameEdit->text(), QStringLiteral("Quarterly"));
        QCOMPARE(verdict(), paneldriver::verdictShowing(true));
    }

    // An ID from the queue's list and a login, through the list dialog over
    // the main dialog, applied.
    void listedAccountApplied()
    {
        useFreshUser();
        BoxRecorder recorder;
        QVERIFY(openOnQueue());
        click(page()->accountingButton);
        pick(page()->accountModeCombo, QStringLiteral("Select account ID"));
        // Choosing "Select account ID" with an empty list is invalid until an ID is added.
        QCOMPARE(verdict(), paneldriver::verdictShowing(false));
        QCOMPARE(page()->accountingLabel->toolTip(), QStringLiteral("You must add an account ID to the list."));

        page()->accountListButton->click();
        QVERIFY(page()->accountListDialog->isVisible());
        // Each ID is added through the list dialog's edit form, with a description "Team <id>",
        // and confirmed with OK.
        for (const QString &id : {QStringLiteral("9"), QStringLiteral("10")}) {
            page()->accountListDialog->newAccountButton->click();
            QTest::keyClicks(page()->accountListDialog->accountEditIdEdit, id);
            QTest::keyClicks(page()->accountListDialog->accountEditDescriptionEdit, "Team " + id);
            page()->accountListDialog->accountEditButtons->button(QDialogButtonBox::Ok)->click();
        }
        page()->accountListDialog->accountListButtons->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!page()->accountListDialog->isVisible());
        // The combo ends on the ID added last.
        QCOMPARE(page()->accountIdCombo->currentText(), QStringLiteral("10"));
        QCOMPARE(verdict(), paneldriver::verdictShowing(true));

        dialog->slotButtonApply();
        QCOMPARE(recorder.boxes, QStringList{applied});
        // Each stored entry reads ID=description.
        QCOMPARE(storedsettings::values(cfgPath(), "CustomAccountIDStore"), QStringList({"10=Team 10", "9=Team 9"}));
        QCOMPARE(storedsettings::values(cfgPath(), "CustomAccountID"), QStringList{"10"});
        // The queue's ZqManagment carries the chosen ID rather than "Default".
        QCOMPARE(queueDefaults(queue).value("ZqManagment"), QStringLiteral("10"));
    }

    // Each kind of invalid input keeps OK, Apply and "Save As..." off until
    // it is put right.
    void invalidInputBlocksApply_data()
    {
        // The row string picks the branch below that breaks the input.
        QTest::addColumn<QString>("breaking");
        QTest::newRow("e-mail notice without an address") << "email empty";
        QTest::newRow("e-mail address without @") << "email format";
        QTest::newRow("custom job name left empty") << "job name";
        QTest::newRow("private print with two digits") << "access code";
        QTest::newRow("custom box 0") << "box";
        QTest::newRow("user login without a name") << "login";
        QTest::newRow("typed account ID left empty") << "account";
    }

    void invalidInputBlocksApply()
    {
        QFETCH(QString, breaking);
        useFreshUser();
        BoxRecorder recorder;
        QVERIFY(openOnQueue());
        QCOMPARE(verdict(), paneldriver::verdictShowing(true));

        // Each branch breaks one input, notes the caption that must show the error, and keeps a
        // mend step that puts it right.
        JobTab *p = page();
        QLabel *caption = nullptr;
        std::function<void()> mend;
        if (breaking.startsWith("email")) {
            click(p->emailButton);
            // For "email empty", switching the notice on and leaving the address blank is enough.
            if (breaking == QLatin1String("email format"))
                type(p->emailEdit, QStringLiteral("ann.example.com"));
            caption = p->emailLabel;
            mend = [p]() { type(p->emailEdit, QStringLiteral("ann@example.com")); };
        } else if (breaking == QLatin1String("job name")) {
            pick(p->jobNameCombo, QStringLiteral("Custom"));
            caption = p->jobNameLabel;
            mend = [p]() { type(p->jobNameEdit, QStringLiteral("Report")); };
        } else if (breaking == QLatin1String("access code")) {
            click(p->storageButton);
            pick(p->storageCombo, QStringLiteral("Private print"));
            // Two digits is too short. The mend appends "34", making "1234".
            type(p->accessCodeEdit, QStringLiteral("12"));
            caption = p->jobSettingsLabel;
            mend = [p]() { QTest::keyClicks(p->accessCodeEdit, QStringLiteral("34")); };
        } else if (breaking == QLatin1String("box")) {
            click(p->storageButton);
            pick(p->storageCombo, QStringLiteral("Custom box"));
            // After the mend appends "1", the field reads "01".
            type(p->boxNumberEdit, QStringLiteral("0"));
            caption = p->jobSettingsLabel;
            mend = [p]() { QTest::keyClicks(p->boxNumberEdit, QStringLiteral("1")); };
        } else if (breaking == QLatin1String("login")) {
            click(p->userLoginButton);
            caption = p->userLoginLabel;
            mend = [p]() { type(p->loginNameEdit, QStringLiteral("ann")); };
        } else if (breaking == QLatin1String("account")) {
            click(p->accountingButton);
            pick(p->accountModeCombo, QStringLiteral("Use specific account ID"));
            caption = p->accountingLabel;
            mend = [p]() { type(p->accountIdEdit, QStringLiteral("4711")); };
        }
        // Fails if the row's string matched no branch.
        QVERIFY(caption);
        QCOMPARE(verdict(), paneldriver::verdictShowing(false));
        QVERIFY(p->hasConflict());
        // An invalid input puts the error icon into the caption's rich text and sets a tooltip.
        QVERIFY(caption->text().contains("<img src=':/icons/error'>"));
        QVERIFY(!caption->toolTip().isEmpty());

        mend();
        QCOMPARE(verdict(), paneldriver::verdictShowing(true));
        QVERIFY(!caption->text().contains("<img src=':/icons/error'>"));
        // No message box may appear at any point, neither while invalid nor after the mend.
        QCOMPARE(recorder.boxes, QStringList());
    }

    // The print-accounting switch marked On (as its page does) takes away
    // job storage, job accounting and the user login.
    void printAccountingBlocksTheJobFeatures_data()
    {
        QTest::addColumn<QStringList>("stored");
        // keptOn is the accessible name of the second button the row stores switched on.
        QTest::addColumn<QString>("keptOn"); // storage goes with either
        const QStringList storage = {"cJobStore=True", "ZVCollate1=ProofHold"};
        QTest::newRow("storage and user login")
            << storage + QStringList{"cUserLogin=True", "UserLogin=True", "UserLoginName=" + encodeStoredSecret("ann"),
                                     "UserLoginPass=" + encodeStoredSecret("pw")}
            << "chkButUserLogin";
        QTest::newRow("storage and job accounting")
            << storage + QStringList{"cJobAccount=True", "ZqManagment=42", "CustomAccountID=42"} << "chkButZqManagment";
    }

    void printAccountingBlocksTheJobFeatures()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, keptOn);
        useFreshUser(stored);
        BoxRecorder recorder;
        QVERIFY(openOnQueue());
        JobTab *p = page();
        const QList<ZelCheckBoxButton *> blocked = {p->storageButton, p->accountingButton, p->userLoginButton};
        QVERIFY(p->storageButton->isChecked());
        for (ZelCheckBoxButton *button : blocked)
            QCOMPARE(button->isChecked(), button == p->storageButton || button->accessibleName() == keptOn);
        QCOMPARE(verdict(), paneldriver::verdictShowing(true));

        // TPXToggle is marked On directly in the store, and setConstraints lets the page react to
        // it.
        currentOptionStore->selectChoice(QStringLiteral("TPXToggle"), QStringLiteral("On"));
        dialog->setConstraints();
        for (ZelCheckBoxButton *button : blocked) {
            QVERIFY2(!button->isChecked(), qPrintable(button->accessibleName()));
            QVERIFY2(!button->isEnabled(), qPrintable(button->accessibleName()));
        }
        // E-mail notice is not among the blocked features. The login name is cleared and disabled
        // along with its button.
        QVERIFY(p->emailButton->isEnabled());
        QVERIFY(!p->loginNameEdit->isEnabled());
        QVERIFY(p->loginNameEdit->text().isEmpty());
        // Storage is switched off, yet its combo keeps showing "Proof and hold".
        QCOMPARE(p->storageCombo->currentText(), QStringLiteral("Proof and hold"));
        QCOMPARE(verdict(), paneldriver::verdictShowing(true));

        dialog->slotButtonApply();
        QCOMPARE(recorder.boxes, QStringList{applied});
        const QHash<QString, QString> file = storedsettings::read(cfgPath());
        // Apply records every blocked feature as off. ZqManagment falls back to Default, no login
        // name is kept, and lpoptions gets ZVCollate1 None.
        QCOMPARE(file.value("cJobStore"), QStringLiteral("False"));
        QCOMPARE(file.value("cJobAccount"), QStringLiteral("False"));
        QCOMPARE(file.value("UserLogin"), QStringLiteral("False"));
        QCOMPARE(file.value("ZqManagment"), QStringLiteral("Default"));
        QVERIFY(!file.contains("UserLoginName"));
        QCOMPARE(queueDefaults(queue).value("ZVCollate1"), QStringLiteral("None"));

        // Switched off again, the features come back.
        currentOptionStore->selectChoice(QStringLiteral("TPXToggle"), QStringLiteral("Off"));
        dialog->setConstraints();
        QVERIFY(p->storageButton->isEnabled());
        QVERIFY(p->userLoginButton->isEnabled());
        QVERIFY(p->accountingButton->isEnabled());
    }
};

QTEST_MAIN(JobDialogTest)
#include "tst_jobdialog.moc"
