/*
 * Builds the About box: a picture with the version and the maker's notice painted onto it, above a
 * row of buttons that open the license and data-collection dialogs or close the box. The
 * constructor creates both child dialogs once, lays out the picture and the buttons, and then
 * fixes the box at its size hint. renderBackground supplies the picture a single time, during
 * construction.
 */
#include "aboutdialog.h"

#include "licensedialog.h"
#include "screenfit.h"
#include "telemetrydialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
// The maker's notice, the same in every language.
const char makerNotice[] = "\u00a9 2026 Quorvan Corp. / Quorvan Imaging";
}

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("About"));
    auto *layout = new QGridLayout;
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);

    // Created once here and reused on every press of their button, through the connections at the
    // end of the constructor.
    licenseDialog = new LicenseDialog(this);
    telemetryDialog = new TelemetryDialog(this);

    backgroundLabel = new QLabel(this);
    backgroundLabel->setMinimumSize(480, 300);
    // If the resource image cannot be loaded, renderBackground returns a null pixmap and the label
    // stays blank at its minimum size.
    backgroundLabel->setPixmap(renderBackground());

    closeButton = new QPushButton(tr("Close"), this);
    dataCollectionButton = new QPushButton(tr("Data collection") + QStringLiteral("..."), this);
    legalNoticesButton = new QPushButton(tr("Legal notices") + QStringLiteral("..."), this);

    buttonBox = new QDialogButtonBox(this);
    buttonBox->addButton(legalNoticesButton, QDialogButtonBox::HelpRole);
    buttonBox->addButton(dataCollectionButton, QDialogButtonBox::HelpRole);
    buttonBox->addButton(closeButton, QDialogButtonBox::RejectRole);

    layout->addWidget(backgroundLabel, 0, 0);
    // With a window manager's frame and a desktop panel the box is taller
    // than a small screen: the picture scrolls, its buttons stay in view.
    ScreenFit::layOut(this, layout, buttonBox);
    // Taken after ScreenFit::layOut has set up the layout, so the fixed size matches the final
    // arrangement and the user cannot resize the box.
    setFixedSize(sizeHint());

    connect(closeButton, &QPushButton::clicked, this, &AboutDialog::close);
    connect(legalNoticesButton, &QPushButton::clicked, licenseDialog, &LicenseDialog::exec);
    connect(dataCollectionButton, &QPushButton::clicked, telemetryDialog, &TelemetryDialog::exec);
}

QPixmap AboutDialog::renderBackground() const
{
    QImage image(QStringLiteral(":/icons/about-background-oem"));
    if (image.isNull())
        return QPixmap();
    // A palette image cannot be painted on.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setFont(QFont(QStringLiteral("Tahoma"), 10));
    // The version is painted into the image itself at fixed pixel positions, so it stays in place
    // on the picture whatever the layout does.
    painter.drawText(QPoint(125, 175), tr("Version") + QLatin1Char(' ') + versionText());
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Tahoma"), 9));
    painter.drawText(QPoint(125, 240), QString::fromUtf8(makerNotice));
    // Painting is finished before the image is turned into a pixmap.
    painter.end();
    return QPixmap::fromImage(image);
}
