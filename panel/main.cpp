#include "localecatalogue.h"
#include "singleinstance.h"
#include "telemetryswitch.h"
#include "zeldialog.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include <unistd.h>

int main(int argc, char **argv)
{
    handleTelemetryOption(argc, argv);

    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/appicon_rb")));

    // Installed before the dialog exists: it translates its texts while it is built.
    QTranslator translator;
    translator.load(catalogueForLocaleName(QLocale::system().name()));
    QApplication::installTranslator(&translator);

    // A second start on the same display brings the open panel to the front
    // and ends, before it asks the first-run question or CUPS anything. Root
    // takes no lock: the dialog refuses it.
    SingleInstance instance;
    if (::geteuid() != 0 && instance.claim() == SingleInstance::Claim::Taken)
        return 0;

    ZelDialog dialog;
    instance.setWindow(&dialog);
    dialog.show();
    return app.exec();
}
