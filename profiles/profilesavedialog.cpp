/*
 * Collects the name and description for a new profile and writes the collector's current settings
 * under that name. exec() and show() first refuse when 25 profiles already exist, then empty both
 * fields, reload the queue names and rerun the name rules. OK goes to saveProfile, which checks
 * the name and writes the file, and calls accept() only once the file is written.
 */
#include "profilesavedialog.h"

#include "optioncollector.h"
#include "optionstore.h"
#include "pagewidgets.h"
#include "profilefiles.h"
#include "settingsfile.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace {
// At this count or above, opening is refused. The refusal message spells out 25 itself, so the two
// must change together.
const int maxProfiles = 25;
}

ProfileSaveDialog::ProfileSaveDialog(QWidget *parent, OptionCollector *collector)
    : ProfileNameDialog(parent)
    , optionCollector(collector)
{
    nameLabel->setText(tr("Name:"));
    descriptionLabel->setText(withColon(tr("Description")));
    setWindowTitle(tr("Save Profile"));
    // saveProfile shows a message and returns on any error, leaving the dialog open with its
    // input.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ProfileSaveDialog::saveProfile);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &ProfileSaveDialog::close);
    // Every keystroke in either field reruns the name rules.
    connect(nameEdit, &QLineEdit::textChanged, this, &ProfileSaveDialog::checkProfileNameAndDescription);
    connect(descriptionEdit, &QTextEdit::textChanged, this, &ProfileSaveDialog::checkProfileNameAndDescription);
}

void ProfileSaveDialog::checkProfileNameAndDescription()
{
    applyNameRules();
}

bool ProfileSaveDialog::roomForAnotherProfile()
{
    if (ProfileFiles::profileCount() < maxProfiles)
        return true;
    showMessage(tr("Save Profile"),
                tr("The profile could not be added. A maximum profile count of 25 has been reached."));
    return false;
}

void ProfileSaveDialog::clearFields()
{
    nameEdit->setText(QString());
    descriptionEdit->setPlainText(QString());
    reloadQueueNames();
    applyNameRules();
}

void ProfileSaveDialog::show()
{
    // When refused, the message is shown and the dialog stays hidden.
    if (!roomForAnotherProfile())
        return;
    clearFields();
    QDialog::show();
}

int ProfileSaveDialog::exec()
{
    if (!roomForAnotherProfile())
        return QDialog::Rejected;
    clearFields();
    return QDialog::exec();
}

void ProfileSaveDialog::saveProfile()
{
    const QString name = nameEdit->text();
    // A name equal to the current queue's printer name is refused before any other check.
    if (currentOptionStore && name == currentOptionStore->printerName()) {
        showMessage(tr("Save Profile"), tr("This name is reserved"));
        return;
    }
    if (name.isEmpty()) {
        showMessage(tr("Save Profile"), tr("You must enter a profile name"));
        return;
    }
    // OK is disabled then; nothing else may write under such a name.
    if (!nameIsValid())
        return;
    // Never over a queue's own settings file or anything else that is no profile.
    if (ProfileFiles::isTakenByOtherFile(name)) {
        showMessage(tr("Save Profile"), tr("This name is reserved"));
        return;
    }
    // Without a collector, or when collecting gives no snapshot, nothing is written and the
    // save-failure message is shown.
    const SettingsSnapshot *snapshot = optionCollector ? optionCollector->collect() : nullptr;
    if (!snapshot
        || !writeProfileFileWithDescription(ProfileFiles::profilePath(name), *snapshot, false, encodedDescription())) {
        showMessage(tr("Save Profile"), tr("The profile could not be saved."));
        return;
    }
    accept();
}
