// Choices that show one text, or none, in Portuguese (choice-twins.ppd): each
// list item, group button and installable option stands for its own choice,
// on the pages and through the main dialog on the private cupsd with the
// real lpoptions and root road. Run in Portuguese, where the texts repeat,
// and in English, where they are unique and the same steps give the same
// names.
#include "boxrecorder.h"
#include "dialogsession.h"
#include "fixturestore.h"
#include "localecatalogue.h"
#include "localelanguage.h"
#include "panel/commandstandin.h"
#include "panel/modalhelper.h"
#include "paneldriver.h"
#include "storedsettings.h"

#include "generaltab.h"
#include "jobtab.h"
#include "optionstore.h"
#include "passwordprompt.h"
#include "printertab.h"
#include "processrunner.h"
#include "sessionstate.h"
#include "zelbuttongroup.h"
#include "zeldialog.h"
#include "zeltabwidget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {
const QString fixture = QStringLiteral("choice-twins.ppd");
const QString passwordFile = QStringLiteral("/etc/halvane-test/password");
const QString writerRecord = QStringLiteral("/var/tmp/halvane-zelPPDWrite_F.record");

QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Down (or up) the list by keys, as a user does, from the focused list;
// false when the list cannot take the focus.
bool stepBy(QComboBox *combo, int steps)
{
    combo->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != combo)
        return false;
    for (int i = 0; i < qAbs(steps); ++i)
        QTest::keyClick(QApplication::focusWidget(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    return true;
}
}

class ChoiceTwinsTest : public QObject
{
    Q_OBJECT

    DialogSession m_session{QStringLiteral("tst-twins"), DialogSession::PrivateCups};
    QTranslator m_catalogue;
    QTemporaryDir m_dir;
    const QString m_queue = QStringLiteral("Quorvan_Twins");
    bool m_portuguese = false;

    // What the fixture shows in the language under test.
    QStringList pageSizes() const
    {
        return m_portuguese ? QStringList{"A4", "Carta", "", "", ""}
                            : QStringList{"A4", "Letter", "Folio", "Quarto", "Statement"};
    }
    QStringList mediaTypes() const
    {
        return m_portuguese ? QStringList{"Normal", "Grosso", "Grosso"} : QStringList{"Plain", "Thick", "Heavy"};
    }

    // The fixture's store current without the dialog, its settings file
    // holding stored (none when empty).
    void useFixtureStore(const QStringList &stored = {})
    {
        delete currentOptionStore;
        currentOptionStore = fixturestore::importFixture(fixturestore::fixturePath(fixture), QStringLiteral("PageQueue"));
        userDataDir = m_dir.path() + QLatin1Char('/');
        activeSettingsPath = m_dir.filePath(QStringLiteral("PageQueue.cfg"));
        QFile::remove(activeSettingsPath);
        if (!stored.isEmpty())
            fixturestore::writeSettings(stored);
    }

    // A dialog on screen and active, with the queue picked by a click on its
    // row after a click on another queue's.
    bool openOnQueue(ZelDialog &dialog)
    {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return false;
        BoxRecorder firstSelections; // a queue's first selection applies its defaults at once
        if (!paneldriver::clickPrinter(dialog, QStringLiteral("Quorvan_Office"))
            || !paneldriver::clickPrinter(dialog, m_queue))
            return false;
        if (!firstSelections.boxes.isEmpty() || !currentOptionStore || currentOptionStore->printerName() != m_queue)
            return false;
        QApplication::setActiveWindow(&dialog);
        return QTest::qWaitForWindowActive(&dialog);
    }

    QString appliedBox() const
    {
        return m_portuguese ? QStringLiteral("Sucesso|Definições aplicadas.") : QStringLiteral("Success|Settings applied.");
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_session.start(), m_session.whyNot());
        QVERIFY(m_dir.isValid());
        const QString language = localeLanguage(QLocale::system().name());
        QVERIFY2(language == QLatin1String("pt") || language == QLatin1String("en"),
                 "run with LANG=pt_PT.UTF-8 or LANG=en_US.UTF-8 (CTest does)");
        m_portuguese = language == QLatin1String("pt");
        QVERIFY(m_catalogue.load(catalogueForLocaleName(QLocale::system().name())));
        QCoreApplication::installTranslator(&m_catalogue);
        const ProcessResult added = ProcessRunner::run(QStringLiteral("/usr/sbin/lpadmin"),
            {"-p", m_queue, "-E", "-v", "file:/dev/null", "-P", fixturestore::fixturePath(fixture)});
        QVERIFY2(added.succeeded(), added.standardError.constData());
    }

    void cleanup() { DialogSession::forgetState(); }

    void cleanupTestCase()
    {
        ProcessRunner::run(QStringLiteral("/usr/sbin/lpadmin"), {"-x", m_queue});
        QCoreApplication::removeTranslator(&m_catalogue);
    }

    // ---- the pages on the fixture's store --------------------------------

    void basicListsGoByName()
    {
        useFixtureStore();
        GeneralTab page;
        page.reload();
        QCOMPARE(items(page.pageSizeBox), pageSizes());
        QCOMPARE(items(page.mediaTypeBox), mediaTypes());
        page.pageSizeBox->setCurrentIndex(4);
        page.mediaTypeBox->setCurrentIndex(2);
        QHash<QString, QString> options = page.getOptions();
        QCOMPARE(options.value("PageSize"), QString("Statement"));
        QCOMPARE(options.value("PageRegion"), QString("Statement"));
        QCOMPARE(options.value("MediaType"), QString("Heavy"));

        // Stored twins load on their own items; manual feed blocks heavy
        // media, which greys the heavy item and leaves its twin alone.
        useFixtureStore({"PageSize=Quarto", "MediaType=Thick", "InputSlot=Manual"});
        page.reload();
        QCOMPARE(page.pageSizeBox->currentIndex(), 3);
        QCOMPARE(page.mediaTypeBox->currentIndex(), 1);
        const auto enabled = [&page](int row) {
            return bool(page.mediaTypeBox->model()->flags(page.mediaTypeBox->model()->index(row, 0)) & Qt::ItemIsEnabled);
        };
        QVERIFY(enabled(1));
        QVERIFY(!enabled(2));
        options = page.getOptions();
        QCOMPARE(options.value("PageSize"), QString("Quarto"));
        QCOMPARE(options.value("MediaType"), QString("Thick"));
    }

    // A stored long-edge mode keeps its name through the button of its text.
    // In English the flipped mode has a text of its own, which no button
    // shows: the plain long edge stands in there.
    void duplexButtonKeepsTheStoredChoice()
    {
        const QString stored = m_portuguese ? QStringLiteral("LongFlip") : QStringLiteral("DuplexNoTumble");
        useFixtureStore({"Duplex=" + stored});
        GeneralTab page;
        page.reload();
        QCOMPARE(page.duplexGroup->checkedIndex(), 1);
        QCOMPARE(page.getOptions().value("Duplex"), stored);
        QCOMPARE(fixturestore::markedName("Duplex"), stored);
    }

    // The page's own "Job storage" is the choice of that name, not a choice
    // that shows the same text.
    void storageTwinIsNotJobStorage()
    {
        useFixtureStore();
        JobTab page;
        page.reload();
        const QStringList storage = m_portuguese
            ? QStringList{QString::fromUtf8("Prova e reten\xc3\xa7\xc3\xa3o"), "Armazenamento", "Armazenamento"}
            : QStringList{"Proof and hold", "Job storage", "Retained job"};
        QCOMPARE(items(page.storageCombo), storage);
        page.storageButton->setChecked(true);

        page.storageCombo->setCurrentIndex(2);
        QCOMPARE(page.getOptions().value("ZVCollate1"), QString("Retained"));
        QHash<QString, QString> extra = page.getExtraOptions();
        QVERIFY(!extra.contains("JobStorage"));
        QVERIFY(!extra.contains("ZVCollate1"));
        QVERIFY(page.accessCodeEdit->isHidden());

        page.storageCombo->setCurrentIndex(1);
        QVERIFY(!page.getOptions().contains("ZVCollate1"));
        extra = page.getExtraOptions();
        QCOMPARE(extra.value("JobStorage"), QString("True"));
        QCOMPARE(extra.value("ZVCollate1"), QString("JobStorage"));
        QVERIFY(!page.accessCodeEdit->isHidden());

        useFixtureStore({"ZVCollate1=Retained"});
        page.reload();
        QVERIFY(page.storageButton->isChecked());
        QCOMPARE(page.storageCombo->currentIndex(), 2);
        QVERIFY(page.accessCodeEdit->isHidden());
        QCOMPARE(page.getOptions().value("ZVCollate1"), QString("Retained"));
    }

    // ---- through the main dialog ------------------------------------------

    // The third empty page size and the second thick medium, picked by keys
    // and applied, reach the settings file and lpoptions by name, and show
    // on their own items at the next start.
    void keyedPicksAppliedAndShownAgain()
    {
        QVERIFY2(m_session.freshUser(), m_session.whyNot());
        {
            ZelDialog dialog;
            QVERIFY(openOnQueue(dialog));
            GeneralTab *page = dialog.generalTab;
            dialog.tabWidget->setCurrentIndex(dialog.tabWidget->pageIndex(page));
            QCOMPARE(items(page->pageSizeBox), pageSizes());
            QVERIFY(stepBy(page->pageSizeBox, 4));
            QVERIFY(stepBy(page->mediaTypeBox, 2));
            QCOMPARE(page->pageSizeBox->currentIndex(), 4);
            QCOMPARE(page->mediaTypeBox->currentIndex(), 2);

            BoxRecorder boxes;
            QTest::mouseClick(dialog.buttonBox->button(QDialogButtonBox::Apply), Qt::LeftButton);
            QCOMPARE(boxes.boxes, QStringList{appliedBox()});
        }
        const QHash<QString, QString> stored = storedsettings::read(m_session.settingsPath(m_queue));
        const QHash<QString, QString> defaults = paneldriver::queueDefaults(m_queue);
        for (const auto &picked : {qMakePair(QString("PageSize"), QString("Statement")),
                                   qMakePair(QString("MediaType"), QString("Heavy"))}) {
            QCOMPARE(stored.value(picked.first), picked.second);
            QCOMPARE(defaults.value(picked.first), picked.second);
        }

        ZelDialog again;
        QVERIFY(openOnQueue(again));
        QCOMPARE(again.generalTab->pageSizeBox->currentIndex(), 4);
        QCOMPARE(again.generalTab->mediaTypeBox->currentIndex(), 2);
    }

    // Two tray sets of one text: the other one is a change, which takes the
    // root road with its own name; stepping back is none.
    void installedTwinTakesTheRootRoadByName()
    {
        QFile passwordSource(passwordFile);
        QVERIFY2(passwordSource.open(QIODevice::ReadOnly), "no test password: run scripts/prepare-test-user.sh as root");
        const QString password = QString::fromUtf8(passwordSource.readAll());
        QVERIFY2(m_session.freshUser(), m_session.whyNot());
        ZelDialog dialog;
        QVERIFY(openOnQueue(dialog));
        PrinterTab *page = dialog.printerTab;
        dialog.tabWidget->setCurrentIndex(dialog.tabWidget->pageIndex(page));
        auto *trays = qobject_cast<QComboBox *>(page->optionWidgets.value("Option8"));
        QVERIFY(trays);
        QTRY_VERIFY(trays->isVisible()); // shown from the event loop
        QLabel *warning = nullptr;
        for (QLabel *label : page->findChildren<QLabel *>()) {
            if (label->accessibleName() == QLatin1String("lblRootWarning"))
                warning = label;
        }
        QVERIFY(warning);
        const QStringList shown = m_portuguese
            ? QStringList{"Uma gaveta", "Duas gavetas", "Duas gavetas", "Quatro gavetas"}
            : QStringList{"One Tray", "Two Trays", "Two Large Trays", "Four Trays"};
        QCOMPARE(items(trays), shown);
        QCOMPARE(trays->currentIndex(), 1);

        QVERIFY(stepBy(trays, 1));
        QVERIFY(page->installedOptionsChanged());
        QVERIFY(!warning->isHidden());
        QVERIFY(stepBy(trays, -1));
        QVERIFY(!page->installedOptionsChanged());
        QVERIFY(warning->isHidden());
        QVERIFY(stepBy(trays, 1));
        QCOMPARE(page->getOptions().value("Option8"), QString("TwoLarge"));

        BoxRecorder boxes;
        QString prompted;
        onNextModal([&](QWidget *modal) {
            auto *prompt = qobject_cast<PasswordPrompt *>(modal);
            if (!prompt)
                return; // a message box instead: the recorder closes it
            prompted = prompt->windowTitle();
            prompt->passwordEdit->setText(password);
            QTest::mouseClick(prompt->okButton, Qt::LeftButton);
        });
        QTest::mouseClick(dialog.buttonBox->button(QDialogButtonBox::Apply), Qt::LeftButton);
        QTRY_VERIFY2(!boxes.boxes.isEmpty(), "Apply showed no box");
        QVERIFY2(!prompted.isEmpty(), qPrintable(boxes.boxes.join(QLatin1Char(' '))));
        QCOMPARE(boxes.boxes, QStringList{appliedBox()});
        QCOMPARE(readRecord(writerRecord, 1), QStringList({m_queue, "Option8=TwoLarge"}));
    }
};

QTEST_MAIN(ChoiceTwinsTest)
#include "tst_choicetwins.moc"
