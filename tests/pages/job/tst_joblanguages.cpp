// The Job page in each of the six languages: it finds the printer's storage
// choices by their translated texts, so the fixture PPD's translations and
// the catalogues must agree. libcups picks the PPD's language once per
// process, so every language runs in a child process of its own.
#include "jobfixture.h"

#include "accountidlistdialog.h"
#include "languagechild.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTranslator>

using namespace jobfixture;

namespace {
// Checks that the Job page's captions, list items, tooltips and account-ID dialog come from the
// installed catalogue. Each slot compares a widget's text with QCoreApplication::translate of the
// English source in the same context, and outside English it also requires the two to differ.
// JobLanguageChecks gets its language code from its constructor and installs that catalogue in
// initTestCase, before init builds each page, so both construction and retranslateUi read it. The
// last slot checks that the account-ID table's header texts still fit at the dialog's fixed size.
// The environment variable name below is passed to languagechild::main along with the test class.
const char *const languageVariable = "HALVANE_JOB_LANGUAGE";

// Looks the text up in the "JobTab" context of whatever catalogue is installed, so expected
// strings follow the language under test. Where the catalogue has no entry, translate returns the
// source unchanged; for example "None" stays "None" in English.
QString translated(const char *text)
{
    return QCoreApplication::translate("JobTab", text);
}
}

// Run in the child, with LANG and the catalogue of one language.
class JobLanguageChecks : public JobPageTest
{
    Q_OBJECT

public:
    // Only stores the code; the catalogue is loaded later, in initTestCase.
    explicit JobLanguageChecks(const QString &language)
        : m_language(language)
    {
    }

private:
    // A key of the catalogue table in initTestCase, such as "fr". Any other value fails the run in
    // initTestCase.
    QString m_language;
    // Kept as a member so it outlives every slot. QCoreApplication::installTranslator keeps a
    // pointer to it and does not take ownership.
    QTranslator m_translator;

    // In every language but English the texts must differ from the source.
    void verifyTranslated(const QString &text, const char *source, const char *context = "JobTab")
    {
        // Equality shows that the widget text was looked up in this context and this catalogue,
        // rather than fixed in the page.
        QCOMPARE(text, QCoreApplication::translate(context, source));
        // English is left out because its catalogue may map a source text to itself. In any other
        // language, equality with the source means the text was never translated.
        if (m_language != QLatin1String("en"))
            QVERIFY2(text != QLatin1String(source), source);
    }

private slots:
    void initTestCase()
    {
        // Maps each language code to a catalogue base name under ":/strings/"; for example "de"
        // loads ":/strings/german".
        const QHash<QString, QString> catalogues = {{"en", "english"}, {"fr", "french"},     {"de", "german"},
                                                    {"it", "italian"}, {"pt", "portuguese"}, {"es", "spanish"}};
        // Rejects an unknown code here, so the failure names the language rather than a missing
        // resource.
        QVERIFY(catalogues.contains(m_language));
        // load returns false when the resource is missing, and the run stops before any page is
        // built with untranslated texts.
        QVERIFY(m_translator.load(QStringLiteral(":/strings/") + catalogues.value(m_language)));
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
        // The fixture's directory must be usable before any slot loads a page.
        QVERIFY(m_dir.isValid());
    }

    // Each slot starts from a new page, so no choice or mark carries over from the slot before.
    void init() { newPage(); }

    void storageChoicesByText()
    {
        load();
        verifyTranslated(m_page->tabName(), "Job");
        // Off stands for the printer's "None", which the list leaves out.
        QVERIFY(!items(m_page->storageCombo).contains(translated("None")));
        // Storage is still off here, yet the combo already shows its first item, while the PPD's
        // marked choice stays "None".
        verifyTranslated(m_page->storageCombo->currentText(), "Proof and hold");
        QCOMPARE(pagefixture::markedName("ZVCollate1"), QStringLiteral("None"));
        verifyTranslated(m_page->jobStorageText(), "Job storage");
        // The items come in the PPD's order and are matched by their translated labels, not by
        // choice keywords.
        QCOMPARE(items(m_page->storageCombo),
                 QStringList({translated("Proof and hold"), translated("Job storage"), translated("Private print"),
                              translated("Custom box")}));

        // The click turns storage on. QVERIFY fails the slot when pick finds no item with the
        // translated text.
        click(m_page->storageButton);
        QVERIFY(pick(m_page->storageCombo, translated("Job storage")));
        // Job storage asks for an access code, so the field becomes visible inside the page.
        QVERIFY(m_page->accessCodeEdit->isVisibleTo(m_page));
        type(m_page->accessCodeEdit, QStringLiteral("1234"));
        // Four digits satisfy the access-code check, so the pass reports no conflict.
        QVERIFY(m_pass->consistent);
        // The snapshot holds PPD keywords and choice names, which are the same in every language.
        QMultiHash<QString, QString> snapshot = snapshotOf(*m_page);
        QCOMPARE(snapshot.values("ZVCollate1"), QStringList{"JobStorage"});
        QCOMPARE(snapshot.values("JobStorage"), QStringList{"True"});
        QCOMPARE(snapshot.values("AccessCode"), QStringList{"1234"});

        // The label is translated, but the stored choice is "Custom1" whatever the language.
        QVERIFY(pick(m_page->storageCombo, translated("Private print")));
        snapshot = snapshotOf(*m_page);
        QCOMPARE(snapshot.values("ZVCollate1"), QStringList{"Custom1"});

        // The second click turns storage off again. The marked choice returns to "None", and the
        // snapshot writes "None" rather than dropping the key.
        click(m_page->storageButton);
        QCOMPARE(pagefixture::markedName("ZVCollate1"), QStringLiteral("None"));
        QCOMPARE(snapshotOf(*m_page).values("ZVCollate1"), QStringList{"None"});
    }

    void nameDateAndBoxRoundTrip()
    {
        load();
        // The "Custom" item is what enables the job name field.
        QVERIFY(pick(m_page->jobNameCombo, translated("Custom")));
        QVERIFY(m_page->jobNameEdit->isEnabled());
        type(m_page->jobNameEdit, QStringLiteral("Rapport"));
        // The translated "Replace existing file" item is written as ReplaceJob=true.
        QVERIFY(pick(m_page->overwriteCombo, translated("Replace existing file")));
        click(m_page->storageButton);
        QVERIFY(pick(m_page->storageCombo, translated("Custom box")));
        // The box number typed as "12" is written as four digits, "0012".
        type(m_page->boxNumberEdit, QStringLiteral("12"));
        QVERIFY(m_pass->consistent);
        const QMultiHash<QString, QString> snapshot = snapshotOf(*m_page);
        QCOMPARE(snapshot.values("CustomJobName"), QStringList{"Rapport"});
        QCOMPARE(snapshot.values("ReplaceJob"), QStringList{"true"});
        QCOMPARE(snapshot.values("CustomBox"), QStringList{"0012"});

        // The page is read back from its own snapshot, and each combo must then show the same
        // translated item.
        reloadFromSnapshot();
        QCOMPARE(m_page->jobNameCombo->currentText(), translated("Custom"));
        QCOMPARE(m_page->jobNameEdit->text(), QStringLiteral("Rapport"));
        QCOMPARE(m_page->overwriteCombo->currentText(), translated("Replace existing file"));
        QCOMPARE(m_page->storageCombo->currentText(), translated("Custom box"));
        QCOMPARE(m_page->boxNumberEdit->text(), QStringLiteral("0012"));
    }

    void messagesTranslated()
    {
        load();
        // Turning login on with no name sets the translated message as the caption's tooltip and
        // makes the pass report a conflict.
        click(m_page->userLoginButton);
        verifyTranslated(m_page->userLoginLabel->toolTip(), "User name must be at least one character long.");
        QVERIFY(!m_pass->consistent);
        // Login and accounting exclude each other.
        click(m_page->userLoginButton);
        click(m_page->accountingButton);
        // Index 0 is the typed-ID mode. With no ID typed, the accounting caption gets its own
        // message.
        m_page->accountModeCombo->setCurrentIndex(0);
        verifyTranslated(m_page->accountingLabel->toolTip(), "Account ID must be 1 to 8 numbers in length");
        QVERIFY(!m_pass->consistent);
    }

    // The account-ID list and its entry dialog speak the page's language, as
    // built and after a new translation pass.
    void accountListTranslated()
    {
        // The dialog exists from the page's construction, so this slot needs no load.
        const AccountIdListDialog *list = m_page->accountListDialog;
        // The first pass checks the texts as built. The second checks them after retranslateUi has
        // set them again.
        for (int pass = 0; pass < 2; ++pass) {
            const char *const context = "AccountIdListDialog";
            verifyTranslated(list->windowTitle(), "Account ID", context);
            verifyTranslated(list->newAccountButton->text(), "New", context);
            verifyTranslated(list->editAccountButton->text(), "Edit", context);
            verifyTranslated(list->deleteAccountButton->text(), "Delete", context);
            verifyTranslated(list->accountEditIdLabel->text(), "Account ID:", context);
            verifyTranslated(list->accountEditDescriptionLabel->text(), "Description:", context);
            m_page->retranslateUi();
        }
    }

    // The list in its fixed 400x200 shows both headers' texts whole and no
    // scroll bar across: empty and long enough to scroll down, sorted by
    // either column (a header's sort mark takes room from its text).
    void accountListColumnsFit()
    {
        // Nine IDs of seven digits each; for example id 3 gives "3333333=Sales 3333333", which has
        // room to scroll down.
        Lines stored;
        for (int id = 1; id <= 9; ++id)
            stored << Lines::value_type(QStringLiteral("CustomAccountIDStore"),
                                        QStringLiteral("%1=Sales %1").arg(id * 1111111));
        // The same checks run once on an empty list and once on the nine entries.
        for (const Lines &lines : {Lines(), stored}) {
            load(lines);
            click(m_page->accountingButton);
            // Index 1 is the list mode, which shows the button that opens the dialog.
            m_page->accountModeCombo->setCurrentIndex(1);
            AccountIdListDialog *list = m_page->accountListDialog;
            QTableWidget *table = list->accountTable;
            QHeaderView *header = table->horizontalHeader();
            m_page->accountListButton->click();
            // Waits until the dialog is exposed, so its size and header geometry are final before
            // anything is measured.
            QVERIFY(QTest::qWaitForWindowExposed(list));
            QCOMPARE(table->rowCount(), lines.size());
            QCOMPARE(list->size(), QSize(400, 200));
            // Sorts by column 0, then column 1, then column 0 again. A header is clicked only when
            // its section is not already the sorted one, because clicking the current section
            // again only reverses its order.
            for (const int sortedBy : {0, 1, 0}) {
                if (header->sortIndicatorSection() != sortedBy)
                    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                                      QPoint(header->sectionViewportPosition(sortedBy) + 5, header->height() / 2));
                QCOMPARE(header->sortIndicatorSection(), sortedBy);
                const QString where = QStringLiteral("%1 entries, sorted by %2").arg(lines.size()).arg(sortedBy);
                QVERIFY2(!table->horizontalScrollBar()->isVisible(), qPrintable(where));
                // The right edge of the second column must lie inside the viewport, so no part of
                // the header is hidden past the edge.
                QVERIFY2(header->sectionViewportPosition(1) + header->sectionSize(1) <= table->viewport()->width(),
                         qPrintable(where));
                for (int column = 0; column < 2; ++column) {
                    // Builds the option the header paints with, so that the style's label
                    // rectangle leaves room for the sort mark only on the sorted column.
                    QStyleOptionHeader option;
                    option.initFrom(header);
                    option.state |= QStyle::State_Horizontal;
                    option.rect = QRect(0, 0, header->sectionSize(column), header->height());
                    option.sortIndicator = column == sortedBy ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
                    const int label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
                    const QString text = table->horizontalHeaderItem(column)->text();
                    // The label rectangle must be at least as wide as the text's full advance in
                    // the header font, otherwise the text is cut.
                    QVERIFY2(label >= header->fontMetrics().horizontalAdvance(text),
                             qPrintable(where + QStringLiteral(": \"%1\" cut").arg(text)));
                }
            }
            // Cancel closes the dialog before the next run opens it again on the new list.
            list->accountListButtons->button(QDialogButtonBox::Cancel)->click();
        }
    }
};

int main(int argc, char **argv)
{
    // Hands the test class and the name of the language variable to languagechild::main.
    return languagechild::main<JobLanguageChecks>(argc, argv, languageVariable);
}

#include "tst_joblanguages.moc"
