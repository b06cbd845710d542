// The data-collection dialog, the About box and the legal notices, and the
// choice of catalogue and privacy notice by locale name.
#include "aboutdialog.h"
#include "licensedialog.h"
#include "localecatalogue.h"
#include "localelanguage.h"
#include "modalhelper.h"
#include "sessionstate.h"
#include "telemetrydialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Marker for "no file": putSettings deletes the file and writes nothing when given it, and
// settings() returns it when the file cannot be opened, so a missing file compares equal across
// both helpers; a real file holding exactly these bytes would look the same as no file.
const QByteArray absent = QByteArrayLiteral("<absent>");

// Returns the first radio button anywhere under the dialog whose label begins with start, or
// nullptr when none does; prefix matching lets a label carry more text after "Yes" or "No".
// Callers use the result without checking it.
QRadioButton *radioStartingWith(QWidget *dialog, const QString &start)
{
    for (QRadioButton *button : dialog->findChildren<QRadioButton *>()) {
        if (button->text().startsWith(start))
            return button;
    }
    return nullptr;
}

// Finds a button box under the dialog and returns its standard button of the given kind, or
// nullptr when there is no box or the box lacks that button.
QPushButton *standardButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    auto *box = dialog->findChild<QDialogButtonBox *>();
    return box ? box->button(which) : nullptr;
}

// Same prefix search as radioStartingWith, over push buttons; used for the About box's "Legal
// notices", "Data collection" and "Close" buttons.
QPushButton *pushButtonStartingWith(QWidget *dialog, const QString &start)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text().startsWith(start))
            return button;
    }
    return nullptr;
}
}

class SmallDialogsTest : public QObject
{
    Q_OBJECT

private:
    // Holds the user data directory for the whole run; as a member it lives as long as the test
    // object, so every test function shares it.
    QTemporaryDir home;

    // userDataDir is set with a trailing slash in initTestCase, so plain concatenation gives
    // ".../user/Settings".
    QString settingsPath() const { return userDataDir + QStringLiteral("Settings"); }

    void putSettings(const QByteArray &content)
    {
        // Removing first gives each row a known start even if an earlier row left a file; with
        // absent nothing more happens and no file remains.
        QFile::remove(settingsPath());
        if (content == absent)
            return;
        QFile file(settingsPath());
        // Needs the user directory to exist already, so callers run mkpath before this.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray settings() const
    {
        QFile file(settingsPath());
        // Any file that cannot be opened for reading, a missing one included, reads back as
        // absent.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : absent;
    }

    // Runs the dialog; while it is open, records which answer is preselected,
    // picks one (or none) and leaves through OK or Cancel.
    QString runTelemetryDialog(TelemetryDialog &dialog, const QString &pick, bool ok)
    {
        QString preselected;
        // exec below blocks until the dialog closes, so the handler must be registered before it;
        // it then answers the dialog from inside the modal loop.
        onNextModal([&](QWidget *modal) {
            QRadioButton *yes = radioStartingWith(modal, QStringLiteral("Yes"));
            QRadioButton *no = radioStartingWith(modal, QStringLiteral("No"));
            // Recorded before any click, so it reflects only what the dialog chose from the stored
            // file; "none" means neither button was checked.
            preselected = yes->isChecked() ? QStringLiteral("yes") : no->isChecked() ? QStringLiteral("no") : QStringLiteral("none");
            // An empty or unrecognised pick clicks nothing and leaves the preselected answer in
            // place.
            if (pick == QLatin1String("yes"))
                yes->click();
            else if (pick == QLatin1String("no"))
                no->click();
            // Clicking OK or Cancel closes the dialog, which ends the modal loop so exec returns.
            standardButton(modal, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        dialog.exec();
        // preselected is filled in by the handler while exec runs, so it is only meaningful after
        // exec has returned.
        return preselected;
    }

private slots:
    void initTestCase()
    {
        // Every test relies on this directory; an invalid one stops the run here.
        QVERIFY(home.isValid());
        // Shared with the dialog under test, which reads and writes its settings file below this
        // path.
        userDataDir = home.path() + QStringLiteral("/user/");
    }

    // The rows expect yes when there is no file, and otherwise yes only when "Telemetry=True"
    // appears with this exact case before any NUL byte; an empty file gives no.
    void preselectsTheStoredAnswer_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("preselected");
        QTest::newRow("no file") << absent << "yes";
        QTest::newRow("False") << QByteArray("Telemetry=False\n") << "no";
        QTest::newRow("True") << QByteArray("Telemetry=True\n") << "yes";
        QTest::newRow("True inside other text") << QByteArray("xx Telemetry=True yy") << "yes";
        QTest::newRow("empty file") << QByteArray("") << "no";
        // The explicit length keeps the NUL byte and the text after it, which a plain C-string
        // constructor would drop.
        QTest::newRow("True after a NUL byte") << QByteArray("Telemetry=False\n\0Telemetry=True\n", 33) << "no";
        QTest::newRow("other capitalisation") << QByteArray("telemetry=true\n") << "no";
    }

    void preselectsTheStoredAnswer()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, preselected);
        // The directory may have been removed by createsTheMissingUserDirectory, so it is
        // recreated before writing.
        QDir().mkpath(userDataDir);
        putSettings(stored);
        TelemetryDialog dialog;
        QCOMPARE(runTelemetryDialog(dialog, QString(), false), preselected);
        // Comparing bytes, absent included, shows Cancel neither creates, changes nor removes the
        // file.
        QCOMPARE(settings(), stored); // Cancel writes nothing
    }

    // The answer is written over the start of the file without shortening it.
    void writesOverTheStart_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("No over True") << QByteArray("Telemetry=True\n") << "no" << QByteArray("Telemetry=False\n");
        // "Telemetry=True\n" is one byte shorter than "Telemetry=False\n", so the old file's last
        // byte, a newline, survives after the new line.
        QTest::newRow("Yes over False keeps a newline") << QByteArray("Telemetry=False\n") << "yes" << QByteArray("Telemetry=True\n\n");
        QTest::newRow("Yes with no file") << absent << "yes" << QByteArray("Telemetry=True\n");
        QTest::newRow("No with no file") << absent << "no" << QByteArray("Telemetry=False\n");
        // The 15 written bytes cover all but the final newline of the 16-byte first line, so the
        // result is the new line, that newline, then "# kept\n" untouched.
        QTest::newRow("longer old content stays behind")
            << QByteArray("Telemetry=False\n# kept\n") << "yes" << QByteArray("Telemetry=True\n\n# kept\n");
    }

    void writesOverTheStart()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, pick);
        QFETCH(QByteArray, after);
        QDir().mkpath(userDataDir);
        putSettings(before);
        TelemetryDialog dialog;
        runTelemetryDialog(dialog, pick, true);
        QCOMPARE(settings(), after);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // After OK the dialog reports Accepted and its enabled flag matches the pick, here true
        // only for "yes".
        QCOMPARE(dialog.isTelemetryEnabled(), pick == QLatin1String("yes"));
    }

    void createsTheMissingUserDirectory()
    {
        // Removes the user directory and any settings file in it, so the dialog must create the
        // path itself before it can write.
        QDir(userDataDir).removeRecursively();
        TelemetryDialog dialog;
        runTelemetryDialog(dialog, QStringLiteral("no"), true);
        QCOMPARE(settings(), QByteArray("Telemetry=False\n"));
    }

    void cancelKeepsTheStoredAnswer()
    {
        QDir().mkpath(userDataDir);
        putSettings("Telemetry=False\n");
        TelemetryDialog dialog;
        // The Yes click is thrown away by Cancel; the stored False still shows as no.
        QCOMPARE(runTelemetryDialog(dialog, QStringLiteral("yes"), false), QStringLiteral("no"));
        QCOMPARE(settings(), QByteArray("Telemetry=False\n"));
        // The next run reads the file again instead of keeping the click.
        QCOMPARE(runTelemetryDialog(dialog, QString(), false), QStringLiteral("no"));
    }

    void unwritableSettingsStillAccepts()
    {
        // A directory where the file should be: no write, even for root.
        QFile::remove(settingsPath());
        // mkpath makes a directory called Settings, so opening that path as a file for writing
        // cannot succeed.
        QVERIFY(QDir().mkpath(settingsPath()));
        TelemetryDialog dialog;
        runTelemetryDialog(dialog, QStringLiteral("no"), true);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The dialog still accepts and leaves the directory in place.
        QVERIFY(QFileInfo(settingsPath()).isDir());
        // Removed so later tests can use the path as a file again.
        QDir(settingsPath()).removeRecursively();
    }

    // A link or a FIFO that stands as "Settings" is not read (a FIFO would
    // hang the dialog) and not written through; the answer replaces it.
    void plantedSettingsIsReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file") << "link";
        QTest::newRow("FIFO") << "fifo";
    }

    void plantedSettingsIsReplaced()
    {
        QFETCH(QString, kind);
        QDir().mkpath(userDataDir);
        // Clears the path so the link or FIFO can be created there.
        putSettings(absent);
        // Lies in the temporary root, outside the user directory, so the link points at a file the
        // dialog has no reason to touch.
        const QString victim = home.filePath(QStringLiteral("victim"));
        const QByteArray victimText = "Telemetry=False\nmy own notes\n";
        if (kind == QLatin1String("link")) {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(victimText);
            file.close();
            QVERIFY(QFile::link(victim, settingsPath()));
        } else {
            // Creates a named pipe at the settings path; opening it for reading would wait for a
            // writer.
            QCOMPARE(::mkfifo(QFile::encodeName(settingsPath()).constData(), 0644), 0);
        }
        // A read that blocks ends the test here instead of hanging it.
        ::alarm(20);
        TelemetryDialog dialog;
        const QString preselected = runTelemetryDialog(dialog, QStringLiteral("no"), true);
        struct stat info;
        // lstat does not follow links, so a link or FIFO still at the path gives false; only a
        // plain file counts.
        const bool regular = ::lstat(QFile::encodeName(settingsPath()).constData(), &info) == 0 && S_ISREG(info.st_mode);
        // Reads only a plain file, so a FIFO left in place cannot block here.
        const QByteArray written = regular ? settings() : absent;
        ::alarm(0);
        // As the planted entry is not read, the dialog behaves as with no file and preselects yes.
        QCOMPARE(preselected, QStringLiteral("yes"));
        QVERIFY(regular);
        QCOMPARE(written, QByteArray("Telemetry=False\n"));
        if (kind == QLatin1String("link")) {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The link target keeps its own content, showing the answer was not written through
            // the link.
            QCOMPARE(file.readAll(), victimText);
        }
        // Removes the new file so later tests start with no settings.
        putSettings(absent);
    }

    void choosesCatalogueByLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("catalogue");
        // Only the text before the first underscore chooses, compared case-sensitively; languages
        // without a catalogue, "C" included, fall back to English.
        QTest::newRow("pt_BR") << "pt_BR" << ":/strings/portuguese";
        QTest::newRow("de_AT") << "de_AT" << ":/strings/german";
        QTest::newRow("fr_CA") << "fr_CA" << ":/strings/french";
        QTest::newRow("it_IT") << "it_IT" << ":/strings/italian";
        QTest::newRow("es without country") << "es" << ":/strings/spanish";
        QTest::newRow("en_GB") << "en_GB" << ":/strings/english";
        QTest::newRow("C") << "C" << ":/strings/english";
        QTest::newRow("ja_JP") << "ja_JP" << ":/strings/english";
        QTest::newRow("capitals are another language") << "DE_de" << ":/strings/english";
        QTest::newRow("only the part before the first _") << "fr_FR_euro" << ":/strings/french";
    }

    void choosesCatalogueByLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, catalogue);
        QCOMPARE(catalogueForLocaleName(locale), catalogue);
    }

    // Where a PPD's translated texts may show: every language but English,
    // with a catalogue of the panel's own or without.
    void englishLocales_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("english");
        QTest::newRow("en_US") << "en_US" << true;
        QTest::newRow("en_GB") << "en_GB" << true;
        QTest::newRow("C") << "C" << true;
        QTest::newRow("POSIX") << "POSIX" << true;
        // Encoded variants of "C" still count as English.
        QTest::newRow("C.UTF-8") << "C.UTF-8" << true;
        QTest::newRow("de_DE") << "de_DE" << false;
        QTest::newRow("pt_BR") << "pt_BR" << false;
        // Uses the English catalogue but is not an English locale, so translated texts may show
        // there.
        QTest::newRow("ja_JP, English catalogue") << "ja_JP" << false;
        QTest::newRow("nl without country") << "nl" << false;
    }

    void englishLocales()
    {
        QFETCH(QString, locale);
        QFETCH(bool, english);
        QCOMPARE(isEnglishLocale(locale), english);
    }

    // Each catalogue is compiled in and translates the dialog's texts.
    void cataloguesAreCompiledIn_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("root");
        QTest::newRow("english") << ":/strings/english" << "Please do not run %1 as root.";
        QTest::newRow("french") << ":/strings/french" << "Veuillez ne pas exécuter %1 en tant que root.";
        QTest::newRow("german") << ":/strings/german" << "Bitte führen Sie %1 nicht als root aus.";
        QTest::newRow("italian") << ":/strings/italian" << "Non eseguire %1 come root.";
        QTest::newRow("portuguese") << ":/strings/portuguese" << "Não execute o %1 como root.";
        QTest::newRow("spanish") << ":/strings/spanish" << "No ejecute %1 como root.";
    }

    void cataloguesAreCompiledIn()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, root);
        QTranslator translator;
        // On failure the message names the catalogue that did not load from resources.
        QVERIFY2(translator.load(catalogue), qPrintable(catalogue));
        // The %1 placeholder is kept in each translation; argument substitution happens elsewhere.
        QCOMPARE(translator.translate("ZelDialog", "Please do not run %1 as root."), root);
        // Each catalogue must also translate a text of the telemetry dialog, not only the root
        // warning.
        QVERIFY(!translator.translate("TelemetryDialog", "Data Collection").isEmpty());
    }

    void choosesPrivacyNoticeByLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("notice");
        // Chosen by language, as with catalogues; languages without their own notice, Dutch
        // included, get the plain policy resource.
        QTest::newRow("de_CH") << "de_CH" << ":/strings/policy_de";
        QTest::newRow("pt_BR") << "pt_BR" << ":/strings/policy_pt";
        QTest::newRow("fr_BE") << "fr_BE" << ":/strings/policy_fr";
        QTest::newRow("it_CH") << "it_CH" << ":/strings/policy_it";
        QTest::newRow("es_MX") << "es_MX" << ":/strings/policy_es";
        QTest::newRow("en_US") << "en_US" << ":/strings/policy";
        QTest::newRow("nl_NL") << "nl_NL" << ":/strings/policy";
        QTest::newRow("C") << "C" << ":/strings/policy";
    }

    void choosesPrivacyNoticeByLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, notice);
        QCOMPARE(TelemetryDialog::policyResourceForLocaleName(locale), notice);
        QFile file(notice);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(notice));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.contains(QLatin1String("https://")));
    }

    void legalNoticesNameTheLinkedComponents()
    {
        const QString text = LicenseDialog::loadLicense();
        // Each listed name must appear in the loaded text; a failing check prints the missing
        // name.
        for (const char *component : {"Qt 5", "libcups", "OpenSSL", "5.0.0"})
            QVERIFY2(text.contains(QLatin1String(component)), component);
        LicenseDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Legal Notices"));
        // The dialog shows the same text loadLicense returns, unchanged.
        QCOMPARE(dialog.findChild<QTextEdit *>()->toPlainText(), text);
    }

    void aboutBoxOpensItsDialogsAndStaysOpen()
    {
        AboutDialog about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        // Equal minimum and maximum sizes mean the box cannot be resized.
        QVERIFY(about.minimumSize() == about.maximumSize());
        QVERIFY(about.width() >= 480 && about.height() > 300);
        // The box's own label, not one of the dialogs it opens.
        QLabel *picture = nullptr;
        for (QLabel *label : about.findChildren<QLabel *>()) {
            if (label->window() == &about)
                picture = label;
        }
        QVERIFY(picture);
        // The picture must be exactly 483 by 310 pixels.
        QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(483, 310));

        QDir().mkpath(userDataDir);
        // With False stored, the data-collection dialog opened from About is expected to preselect
        // no.
        putSettings("Telemetry=False\n");
        QStringList seen;
        // Each inner handler is registered before the click that opens its dialog, because the
        // click does not return until that dialog closes.
        onNextModal([&](QWidget *aboutBox) {
            // Each click runs the inner dialog's own loop until it is closed.
            onNextModal([&](QWidget *notices) {
                seen << notices->windowTitle();
                standardButton(notices, QDialogButtonBox::Ok)->click();
            }, aboutBox);
            pushButtonStartingWith(aboutBox, QStringLiteral("Legal notices"))->click();
            onNextModal([&](QWidget *collection) {
                seen << collection->windowTitle();
                QRadioButton *no = radioStartingWith(collection, QStringLiteral("No"));
                seen << (no->isChecked() ? QStringLiteral("no preselected") : QStringLiteral("yes preselected"));
                standardButton(collection, QDialogButtonBox::Cancel)->click();
            }, aboutBox);
            pushButtonStartingWith(aboutBox, QStringLiteral("Data collection"))->click();
            // Checked after both inner dialogs have closed, showing they did not close About with
            // them.
            seen << (aboutBox->isVisible() ? QStringLiteral("about open") : QStringLiteral("about gone"));
            // Closing About ends its exec below.
            pushButtonStartingWith(aboutBox, QStringLiteral("Close"))->click();
        });
        about.exec();
        // The order of entries shows the legal notices opened first, the collection dialog second
        // with no preselected, and About still open afterwards.
        QCOMPARE(seen, (QStringList{"Legal Notices", "Data Collection", "no preselected", "about open"}));
        QVERIFY(!about.isVisible());
    }
};

// Creates the application and runs the private slots in order of declaration, which matters
// because createsTheMissingUserDirectory removes the directory later tests recreate.
QTEST_MAIN(SmallDialogsTest)
#include "tst_smalldialogs.moc"
