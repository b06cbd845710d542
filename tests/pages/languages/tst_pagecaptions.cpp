// The pages' captions as a user meets them, in each of the six languages, on
// the private cupsd's sample queues and a queue of the test's own, each
// queue picked by a click right after every other one: a caption whose
// option the queue has shows the queue's own PPD text; one whose option it
// lacks is greyed and shows the page's own text, without a value or a text
// of the queue before, and a greyed group no button checked; a section
// caption greys with its section. No caption the PPD names reads the same
// as another caption of its page, and the Imaging page's trapping caption
// stands over its box as the page's other captions stand over theirs. Each
// language runs in a child process.
#include "dialogsession.h"
#include "errormark.h"
#include "languagechild.h"
#include "localecatalogue.h"
#include "localelanguage.h"
#include "lpadmin.h"
#include "pagewidgets.h"
#include "paneldriver.h"
#include "processrunner.h"

#include "finishingtab.h"
#include "generaltab.h"
#include "imagingtab.h"
#include "zeldialog.h"
#include "zeltabwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTranslator>
#include <QtTest>

namespace {
const char *const languageVariable = "HALVANE_CAPTIONS_LANGUAGE";

// A media type named unlike the Basic page's caption in every language,
// job separation, and no other option of the Basic and Finishing pages.
const QString ownQueue = QStringLiteral("Quorvan_Paper");
const QString ownQueuePpd = QStringLiteral("paper-separation.ppd");

// Between them they enable every page, and each lacks options others have.
const QStringList queues = {"Quorvan_Office",     "Quorvan_Color", "Quorvan_Finisher", "Quorvan_Watermark",
                            "Quorvan_Accounting", "Quorvan_Job",   ownQueue};

template <typename T> T *named(QWidget *page, const QString &accessibleName)
{
    for (T *widget : page->findChildren<T *>()) {
        if (widget->accessibleName() == accessibleName)
            return widget;
    }
    return nullptr;
}

// What a caption reads: a group's line without the error mark, a label's
// text or a check box's.
QString shownText(const QWidget *caption)
{
    if (auto *group = qobject_cast<const ZelButtonGroup *>(caption))
        return ErrorMark::removedFrom(group->captionLabel()->text());
    if (auto *label = qobject_cast<const QLabel *>(caption))
        return ErrorMark::removedFrom(label->text());
    if (auto *checkBox = qobject_cast<const QCheckBox *>(caption))
        return checkBox->text();
    return QString();
}

// Two captions read alike when their words do, whatever the colon and case.
QString words(QString text)
{
    text = ErrorMark::removedFrom(text).trimmed();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0x00a0)) || text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text.toCaseFolded();
}
} // namespace

// Run in the child, with LANG of one language.
class PageCaptionChecks : public QObject
{
    Q_OBJECT

    DialogSession m_session{QStringLiteral("tst-captions"), DialogSession::PrivateCups};
    QTranslator m_catalogue;
    QString m_language;
    QStringList m_faults;

    struct Caption
    {
        Tab *page;
        QString keyword;
        QWidget *widget;
        QString ownText; // as the page was built, before any queue
        bool pagesWords; // shown whatever the PPD calls the option
    };

    // Every caption a page registers for an option, with its own text.
    static QList<Caption> captionsOf(const ZelDialog &dialog)
    {
        QList<Caption> captions;
        for (Tab *page : dialog.tabs) {
            // The printer page builds its captions from each queue's PPD.
            if (page == dialog.printerTab)
                continue;
            for (auto it = page->labelWidgets.constBegin(); it != page->labelWidgets.constEnd(); ++it) {
                QWidget *widget = it.value();
                QString own;
                if (auto *group = qobject_cast<ZelButtonGroup *>(widget))
                    own = group->caption();
                else if (qobject_cast<QLabel *>(widget) || qobject_cast<QCheckBox *>(widget))
                    own = shownText(widget);
                else
                    continue; // a switch or a list is its own caption and shows no text of this kind
                // The Basic page names these in its own words.
                const bool pagesWords = page == dialog.generalTab
                    && QStringList({"PageSize", "InputSlot", "OutputBin"}).contains(it.key());
                captions.append({page, it.key(), widget, own, pagesWords});
            }
        }
        return captions;
    }

    static bool pageShown(const ZelDialog &dialog, Tab *page)
    {
        return dialog.tabWidget->isTabEnabled(dialog.tabWidget->pageIndex(page)) && page->isEnabled();
    }

    void fault(const QString &road, const Caption &caption, const QString &why)
    {
        const QString line = QStringLiteral("%1 | %2 | %3 | %4 | \"%5\" | %6")
                                 .arg(m_language, road, caption.page->tabName(), caption.keyword,
                                      shownText(caption.widget), why);
        if (!m_faults.contains(line))
            m_faults << line;
    }

    void checkCaption(const QString &road, const Caption &caption)
    {
        const kOption *option = currentOptionStore->option(caption.keyword);
        QWidget *widget = caption.widget;
        if (option) {
            if (caption.pagesWords)
                return;
            if (qobject_cast<QLabel *>(widget) && shownText(widget) != withColon(option->text()))
                fault(road, caption, QStringLiteral("not the queue's text \"%1\"").arg(withColon(option->text())));
            else if (qobject_cast<QCheckBox *>(widget) && shownText(widget) != option->text())
                fault(road, caption, QStringLiteral("not the queue's text \"%1\"").arg(option->text()));
            return;
        }
        // A printer without colour shows "Black & white" in the caption's
        // own colour: a fact of the printer, not a greyed choice.
        if (caption.keyword == QLatin1String("ColorModel"))
            return;
        // The adjustment caption stands for the monochrome adjustment too.
        const bool standsForAnother = caption.keyword == QLatin1String("Cadj")
            && currentOptionStore->option(QStringLiteral("Madj"));
        if (!standsForAnother && widget->isEnabled())
            fault(road, caption, QStringLiteral("not greyed, the queue has no such option"));
        if (shownText(widget) != caption.ownText)
            fault(road, caption, QStringLiteral("not the page's own text \"%1\"").arg(caption.ownText));
        // The Imaging and Finishing pages show toner saving, rotation and
        // separation off where the queue has none, whatever the queue before.
        const bool showsOff = QStringList({"Thft", "Rotate", "Sep"}).contains(caption.keyword);
        auto *group = qobject_cast<ZelButtonGroup *>(widget);
        if (group && group->checkedIndex() >= 0 && !showsOff)
            fault(road, caption, QStringLiteral("\"%1\" checked, a choice of another queue").arg(group->checkedName()));
    }

    bool pick(ZelDialog &dialog, const QString &queue)
    {
        if (!paneldriver::clickPrinter(dialog, queue)) {
            m_faults << queue + QStringLiteral(" is not listed");
            return false;
        }
        if (!currentOptionStore || currentOptionStore->printerName() != queue) {
            m_faults << QStringLiteral("a click on %1 left %2").arg(queue, paneldriver::pickedPrinter(dialog));
            return false;
        }
        return true;
    }

    void reportFaults(const QString &what)
    {
        // One line each: a failure message would be cut short.
        for (const QString &line : qAsConst(m_faults))
            qInfo().noquote() << line;
        QVERIFY2(m_faults.isEmpty(), qPrintable(QStringLiteral("%1 %2").arg(m_faults.size()).arg(what)));
    }

public:
    explicit PageCaptionChecks(const QString &language) : m_language(language) {}

private slots:
    void initTestCase()
    {
        QVERIFY2(m_session.start(), m_session.whyNot());
        QCOMPARE(localeLanguage(QLocale::system().name()), m_language);
        QVERIFY(m_catalogue.load(catalogueForLocaleName(QLocale::system().name())));
        QCoreApplication::installTranslator(&m_catalogue);
        QVERIFY2(m_session.freshUser(), m_session.whyNot());
        QVERIFY2(lpadmin::run({QStringLiteral("-p") + ownQueue, QStringLiteral("-E"), QStringLiteral("-v"),
                          QStringLiteral("file:/dev/null"), QStringLiteral("-P"),
                          QStringLiteral(HALVANE_FIXTURES "/") + ownQueuePpd}),
                 "lpadmin could not add the test's queue");
    }

    void init() { m_faults.clear(); }
    void cleanup() { DialogSession::forgetState(); }

    void cleanupTestCase()
    {
        QCoreApplication::removeTranslator(&m_catalogue);
        QVERIFY2(lpadmin::run({QStringLiteral("-x") + ownQueue}), "lpadmin could not remove the test's queue");
    }

    void eachCaptionShowsItsOwnQueuesText()
    {
        ZelDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<Caption> captions = captionsOf(dialog);
        QVERIFY(captions.size() > 20);
        QWidget *punchCaption = named<QLabel>(dialog.finishingTab, QStringLiteral("lblHolePunch"));
        QVERIFY(punchCaption);

        int checked = 0;
        for (const QString &queue : queues) {
            for (const QString &before : queues) {
                if (before == queue)
                    continue;
                if (!pick(dialog, before) || !pick(dialog, queue))
                    continue;
                const QString road = before + QStringLiteral(" → ") + queue;
                for (const Caption &caption : captions) {
                    if (!pageShown(dialog, caption.page))
                        continue;
                    checkCaption(road, caption);
                    ++checked;
                }
                // The punch section's caption, which names no option, greys
                // with the section as the staple section's does.
                if (pageShown(dialog, dialog.finishingTab)) {
                    const bool punches = currentOptionStore->option(QStringLiteral("Pnch"));
                    if (punchCaption->isEnabled() != punches)
                        m_faults << QStringLiteral("%1 | %2 | %3 | \"%4\" | %5")
                                        .arg(m_language, road, dialog.finishingTab->tabName(), shownText(punchCaption),
                                             punches ? QStringLiteral("greyed, the queue punches")
                                                     : QStringLiteral("not greyed, the queue does not punch"));
                }
            }
        }
        QVERIFY2(checked > 500, qPrintable(QString::number(checked)));
        reportFaults(QStringLiteral("captions do not show their queue's text"));
    }

    void noCaptionOfAQueuesTextReadsTwice()
    {
        ZelDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<Caption> captions = captionsOf(dialog);
        for (const QString &queue : queues) {
            if (!pick(dialog, queue))
                continue;
            for (Tab *page : qAsConst(dialog.tabs)) {
                if (page == dialog.printerTab || !pageShown(dialog, page))
                    continue;
                dialog.tabWidget->setCurrentIndex(dialog.tabWidget->pageIndex(page));
                // What the page's captions read: a group's caption without
                // its value, every other label and check box as it is.
                QList<QPair<QWidget *, QString>> shown;
                for (ZelButtonGroup *group : page->findChildren<ZelButtonGroup *>()) {
                    if (group->isVisible())
                        shown.append({group, words(group->caption())});
                }
                for (QLabel *label : page->findChildren<QLabel *>()) {
                    const bool groupCaption = qobject_cast<ZelButtonGroup *>(label->parent());
                    if (label->isVisible() && !label->text().isEmpty() && !groupCaption)
                        shown.append({label, words(label->text())});
                }
                for (QCheckBox *checkBox : page->findChildren<QCheckBox *>()) {
                    if (checkBox->isVisible() && !checkBox->text().isEmpty())
                        shown.append({checkBox, words(checkBox->text())});
                }
                for (const Caption &caption : captions) {
                    if (caption.page != page || !currentOptionStore->option(caption.keyword))
                        continue;
                    if (!qobject_cast<QLabel *>(caption.widget) && !qobject_cast<QCheckBox *>(caption.widget))
                        continue;
                    for (const auto &other : qAsConst(shown)) {
                        if (other.first != caption.widget && other.second == words(shownText(caption.widget)))
                            fault(queue, caption,
                                  QStringLiteral("reads the same as %1").arg(other.first->accessibleName()));
                    }
                }
            }
        }
        reportFaults(QStringLiteral("captions read twice"));
    }

    void trappingCaptionStandsOverItsBox()
    {
        ZelDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(pick(dialog, QStringLiteral("Quorvan_Office")));
        QVERIFY(pick(dialog, QStringLiteral("Quorvan_Color")));
        Tab *page = dialog.imagingTab;
        dialog.tabWidget->setCurrentIndex(dialog.tabWidget->pageIndex(page));
        QTest::qWait(0);
        // From the caption's foot to the box's top, on the page.
        const auto gap = [page](const QString &caption, const QString &box) {
            QWidget *label = named<QLabel>(page, caption);
            QWidget *combo = named<QComboBox>(page, box);
            if (!label || !combo || !label->isVisible() || !combo->isVisible())
                return -1000;
            return combo->mapTo(page, QPoint(0, 0)).y() - label->mapTo(page, QPoint(0, label->height())).y();
        };
        const int trapping = gap(QStringLiteral("lblTrap"), QStringLiteral("cmbBxTrap"));
        int widest = 0;
        for (const char *keyword : {"CIE", "ZVSCREENMODE", "Resolution", "Crep", "RCM"}) {
            const int other = gap(QStringLiteral("lbl") + keyword, QStringLiteral("cmbBx") + keyword);
            QVERIFY2(other >= 0, keyword);
            widest = qMax(widest, other);
        }
        QVERIFY2(trapping >= 0 && trapping <= widest,
                 qPrintable(QStringLiteral("the trapping caption's foot stands %1 px over its box, the others' "
                                           "at most %2 px")
                                .arg(trapping).arg(widest)));
    }
};

int main(int argc, char **argv)
{
    return languagechild::main<PageCaptionChecks>(argc, argv, languageVariable);
}

#include "tst_pagecaptions.moc"
