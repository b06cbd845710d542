/*
 * Shows a dialog with a read-only text view of the license text, read from a compiled-in resource,
 * and an OK button that accepts the dialog.
 */
#include "licensedialog.h"

#include "screenfit.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

LicenseDialog::LicenseDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Legal Notices"));
    auto *layout = new QVBoxLayout;
    textView = new QTextEdit(this);
    textView->setReadOnly(true);
    setFixedSize(650, 500);
    // When the resource cannot be opened, loadLicense returns a null string and the view stays
    // empty.
    textView->setText(loadLicense());

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    layout->addWidget(textView);
    // The text shrinks (it scrolls itself) on a small screen, its OK stays in view.
    ScreenFit::layOut(this, layout, buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &LicenseDialog::accept);
}

QString LicenseDialog::loadLicense()
{
    QFile file(QStringLiteral(":/strings/license"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    // The text is decoded as UTF-8 whatever the system's codec is.
    stream.setCodec("UTF-8");
    const QString text = stream.readAll();
    file.close();
    return text;
}
