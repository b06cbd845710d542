/*
 * Asks the data-collection question in a fixed-size dialog: an introduction, a privacy policy
 * picked by the system locale's language and read into a read-only view, and a Yes and a No
 * choice. exec() preselects the choice from the answer stored in the user's Settings file each
 * time the dialog is shown. accept() writes the chosen answer's line over the start of that file.
 */
#include "telemetrydialog.h"

#include "atomicfile.h"
#include "localelanguage.h"
#include "screenfit.h"
#include "sessionstate.h"
#include "telemetryswitch.h"
#include "userdatadir.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

TelemetryDialog::TelemetryDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Data Collection"));
    setFixedSize(650, 450);

    introLabel = new QLabel(tr("We ask you to help improve our application and/or products by providing usage information."), this);
    introLabel->setWordWrap(true);
    noticeLabel = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("The application DOES NOT collect any personal data.")), this);
    noticeLabel->setTextFormat(Qt::RichText);
    auto *spacer = new QSpacerItem(25, 25, QSizePolicy::Expanding, QSizePolicy::Fixed);
    policyLabel = new QLabel(tr("Regarding data collection, please read the PRIVACY POLICY as follows."), this);
    policyLabel->setWordWrap(true);

    policyView = new QTextEdit(this);
    policyView->setReadOnly(true);
    policyView->setAutoFormatting(QTextEdit::AutoNone);
    policyView->setPlainText(loadPolicy());

    yesButton = new QRadioButton(tr("Yes, I want to help improve your products"), this);
    noButton = new QRadioButton(tr("No, I do not wish to take part in this feature"), this);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *layout = new QVBoxLayout;
    layout->addWidget(introLabel);
    layout->addWidget(noticeLabel);
    layout->addItem(spacer);
    layout->addWidget(policyLabel);
    layout->addWidget(policyView);
    layout->addWidget(yesButton);
    layout->addWidget(noButton);
    // On a small screen the question scrolls above its buttons.
    ScreenFit::layOut(this, layout, buttonBox);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &TelemetryDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &TelemetryDialog::reject);
}

// Only the five listed languages have their own policy resource. For example, "de" gives
// ":/strings/policy_de", while any other language, such as "nl", gives ":/strings/policy".
QString TelemetryDialog::policyResourceForLocaleName(const QString &localeName)
{
    const QString language = localeLanguage(localeName);
    static const char *const translated[] = {"fr", "de", "it", "pt", "es"};
    for (const char *code : translated) {
        if (language == QLatin1String(code))
            return QStringLiteral(":/strings/policy_") + language;
    }
    return QStringLiteral(":/strings/policy");
}

QString TelemetryDialog::loadPolicy() const
{
    QFile file(policyResourceForLocaleName(QLocale::system().name()));
    // A policy that cannot be opened leaves the view empty, but the question is still asked.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    return stream.readAll();
}

QString TelemetryDialog::settingsPath() const
{
    return userDataDir + QStringLiteral("Settings");
}

bool TelemetryDialog::isTelemetryEnabled() const
{
    createLastPathComponent(userDataDir);
    QFile file;
    // A Settings file that is missing or unreadable counts as Yes, so a first run shows Yes
    // preselected.
    if (!openUserFileForReading(file, settingsPath()))
        return true;
    QByteArray content = file.readAll();
    // Whatever follows the first NUL byte is ignored, and the answer may stand anywhere before it.
    const int nul = content.indexOf('\0');
    if (nul >= 0)
        content.truncate(nul);
    return QString::fromUtf8(content).contains(QLatin1String("Telemetry=True"));
}

int TelemetryDialog::exec()
{
    // Exactly one choice is always checked, so accept() never meets an unanswered question.
    if (isTelemetryEnabled())
        yesButton->setChecked(true);
    else
        noButton->setChecked(true);
    return QDialog::exec();
}

void TelemetryDialog::accept()
{
    const QByteArray line = telemetryLine(yesButton->isChecked());
    createLastPathComponent(userDataDir);

    // The answer goes over the start of the old content without shortening
    // it; the file is still replaced as a whole so a failed write keeps it.
    QByteArray content;
    QFile old;
    if (openUserFileForReading(old, settingsPath()))
        content = old.readAll();
    old.close();
    // For example, a 20-byte line over 100 bytes of old content replaces bytes 0 to 19 and keeps
    // the file at 100 bytes. Over 8 bytes it replaces all 8, so the file becomes the 20-byte line;
    // with no old file the content is just the line.
    content.replace(0, qMin(content.size(), line.size()), line);
    writeFileAtomically(settingsPath(), content);

    QDialog::accept();
}
