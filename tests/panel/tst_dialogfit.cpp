// Every dialog the panel opens, on a private X server at 150 % scaling (see
// CMakeLists.txt: X screens of 1920x1080, 1024x600 and 1366x768, for the
// windows 1280x720, 683x400 and 911x512, and 1024x600 again with a desktop
// panel along its bottom edge, 683x360 left), in English and German: each
// opens inside the screen's available area with its buttons whole on it;
// where the screen has room, at the size it is designed for and without a
// scroll bar; where it has not, each of its controls that Tab reaches shows
// whole once it has the focus.
#include "aboutdialog.h"
#include "accountidlistdialog.h"
#include "adjustmentdialog.h"
#include "fixturestore.h"
#include "licensedialog.h"
#include "localecatalogue.h"
#include "monodialog.h"
#include "panel/modalhelper.h"
#include "passwordprompt.h"
#include "processrunner.h"
#include "profiledialog.h"
#include "profileeditdialog.h"
#include "profiles/profilefixture.h"
#include "profilesavedialog.h"
#include "screenrects.h"
#include "sessionstate.h"
#include "telemetrydialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

using profilefixture::Folders;
using profilefixture::Pages;
using screenrects::onScreen;
using screenrects::shownOnScreen;
using screenrects::text;

namespace {
const int largeScreen = 0;
// The X screen with a panel 60 pixels high along its bottom edge.
const int panelScreen = 3;
const QRect panelWorkArea(0, 0, 1024, 540);

// The buttons that answer the dialog: those of its button boxes, or, where
// it has none, its push buttons outside any scroll area.
QList<QAbstractButton *> answerButtons(QWidget *dialog)
{
    QList<QAbstractButton *> buttons;
    for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
        if (box->window() == dialog)
            buttons << box->buttons();
    }
    if (buttons.isEmpty()) {
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            bool scrolled = false;
            for (QWidget *up = button->parentWidget(); up && up != dialog; up = up->parentWidget())
                scrolled = scrolled || qobject_cast<QScrollArea *>(up);
            if (button->window() == dialog && !scrolled && button->isVisibleTo(dialog))
                buttons << button;
        }
    }
    return buttons;
}
}

class DialogFitTest : public QObject
{
    Q_OBJECT

    Folders folders;
    std::unique_ptr<Pages> pages;
    QTranslator german;

    // A window of the panel on the screen, for the dialogs it opens.
    static std::unique_ptr<QWidget> hostOn(QScreen *screen)
    {
        std::unique_ptr<QWidget> host(new QWidget);
        host->resize(300, 200);
        host->winId();
        host->windowHandle()->setScreen(screen);
        host->show();
        if (!QTest::qWaitForWindowExposed(host.get()))
            return nullptr;
        return host;
    }

    // The dialog put on the screen of its parent's window before it shows
    // (moved there from another X screen once shown, Qt would make it anew),
    // then shown as the panel shows it.
    static bool open(QWidget *dialog, QScreen *screen, const std::function<void()> &show)
    {
        dialog->winId();
        dialog->windowHandle()->setScreen(screen);
        if (show)
            show();
        else
            dialog->show();
        return settled(dialog);
    }

    static bool settled(QWidget *dialog)
    {
        if (!QTest::qWaitForWindowExposed(dialog))
            return false;
        QApplication::setActiveWindow(dialog);
        // Widgets whose size follows their texts settle once their requests
        // are handled.
        QTest::qWait(20);
        return true;
    }

    // The dialog inside the available area, its buttons whole on it; as
    // designed on the large screen, each control Tab reaches scrolled into
    // view on the others.
    static void checkFits(QWidget *shown, QScreen *on, int screen, const QString &dialog, const QSize &designed)
    {
        QCOMPARE(shown->windowHandle()->screen(), on);
        const QRect available = on->availableGeometry();
        const QString where = dialog + QLatin1Char(' ') + text(shown->frameGeometry()) + QStringLiteral(" in ")
            + text(available);
        QVERIFY2(available.contains(shown->frameGeometry()), qPrintable(where));

        const QList<QAbstractButton *> buttons = answerButtons(shown);
        QVERIFY2(!buttons.isEmpty(), qPrintable(where));
        for (const QAbstractButton *button : buttons) {
            QVERIFY2(button->isVisible() && shownOnScreen(button) == onScreen(button)
                         && available.contains(onScreen(button)),
                     qPrintable(where + QStringLiteral(": ") + button->text() + QLatin1Char(' ')
                                + text(onScreen(button)) + QStringLiteral(" shows ") + text(shownOnScreen(button))));
        }

        if (screen == largeScreen) {
            // As designed: its own size, nothing scrolled.
            if (designed.isValid())
                QCOMPARE(shown->size(), designed);
            for (const QScrollArea *area : shown->findChildren<QScrollArea *>(QStringLiteral("dialogBody"))) {
                QVERIFY2(!area->verticalScrollBar()->isVisible() && !area->horizontalScrollBar()->isVisible(),
                         qPrintable(where));
            }
            return;
        }

        QWidget *first = QApplication::focusWidget();
        QVERIFY2(first && first->window() == shown, qPrintable(where));
        QStringList reached;
        QWidget *control = first;
        do {
            reached << QString::fromLatin1(control->metaObject()->className()) + QLatin1Char(' ')
                    + text(shownOnScreen(control));
            QVERIFY2(shownOnScreen(control) == onScreen(control),
                     qPrintable(where + QStringLiteral(": ") + reached.join(QStringLiteral(", "))));
            QTest::keyClick(control, Qt::Key_Tab);
            control = QApplication::focusWidget();
        } while (control && control != first && control->window() == shown && reached.size() < 60);
        QVERIFY2(control == first, qPrintable(where + QStringLiteral(": ") + reached.join(QStringLiteral(", "))));
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 4);
        QCOMPARE(QGuiApplication::screens().at(1)->availableGeometry().size(), QSize(683, 400));
        // The panel's screen: its work area set on the X server, as a
        // desktop's panel does.
        const ProcessResult set = screenrects::setWorkArea(panelScreen, panelWorkArea);
        QVERIFY2(set.succeeded(), set.standardError.constData());
        QTRY_COMPARE(QGuiApplication::screens().at(panelScreen)->availableGeometry().size(), QSize(683, 360));
        QVERIFY(german.load(catalogueForLocaleName(QStringLiteral("de_DE.UTF-8"))));
        pages.reset(new Pages);
        folders.writeProfile(QStringLiteral("Report"), QStringLiteral("two sided"), {"Duplex=DuplexNoTumble"});
        optionsConsistent = true;
    }

    void cleanupTestCase() { QCoreApplication::removeTranslator(&german); }

    void fitsTheScreen_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("inGerman");
        // The size it is designed for, where it fixes one.
        QTest::addColumn<QSize>("designed");
        const QList<QPair<QString, QSize>> dialogs = {
            {QStringLiteral("first-run data collection"), QSize(650, 450)},
            {QStringLiteral("data collection"), QSize(650, 450)},
            {QStringLiteral("about"), QSize()},
            {QStringLiteral("legal notices"), QSize(650, 500)},
            {QStringLiteral("profiles"), QSize()},
            {QStringLiteral("profile save"), QSize()},
            {QStringLiteral("profile edit"), QSize()},
            {QStringLiteral("account-ID list"), QSize(400, 200)},
            {QStringLiteral("account-ID entry"), QSize(300, 165)},
            {QStringLiteral("colour adjustment"), QSize()},
            {QStringLiteral("mono adjustment"), QSize()},
            {QStringLiteral("password prompt"), QSize()},
        };
        const QStringList screens = {QStringLiteral("1920x1080"), QStringLiteral("1024x600"), QStringLiteral("1366x768"),
                                     QStringLiteral("1024x600 with a panel")};
        for (const bool inGerman : {false, true}) {
            for (const auto &dialog : dialogs) {
                for (int screen = 0; screen < screens.size(); ++screen)
                    QTest::newRow(qPrintable(dialog.first + QLatin1Char(' ') + screens.at(screen)
                                             + (inGerman ? QStringLiteral(" German") : QString())))
                        << dialog.first << screen << inGerman << dialog.second;
            }
        }
    }

    void fitsTheScreen()
    {
        QFETCH(QString, dialog);
        QFETCH(int, screen);
        QFETCH(bool, inGerman);
        QFETCH(QSize, designed);
        if (inGerman)
            QCoreApplication::installTranslator(&german);
        else
            QCoreApplication::removeTranslator(&german);
        QScreen *on = QGuiApplication::screens().at(screen);
        std::unique_ptr<QWidget> host = hostOn(on);
        QVERIFY(host);

        std::unique_ptr<QWidget> owner;
        QWidget *shown = nullptr;
        std::function<void()> show;
        // The adjustment dialogs run their own loop, on the Imaging page's store.
        std::function<int()> run;
        fixturestore::CurrentStore store;
        if (dialog == QLatin1String("first-run data collection")) {
            owner.reset(new TelemetryDialog);
        } else if (dialog == QLatin1String("data collection")) {
            owner.reset(new TelemetryDialog(host.get()));
        } else if (dialog == QLatin1String("about")) {
            owner.reset(new AboutDialog(host.get()));
        } else if (dialog == QLatin1String("legal notices")) {
            owner.reset(new LicenseDialog(host.get()));
        } else if (dialog == QLatin1String("profiles")) {
            auto *list = new ProfileDialog(host.get(), &pages->collector);
            owner.reset(list);
            show = [list]() {
                list->fillProfileTable();
                list->show();
            };
        } else if (dialog == QLatin1String("profile save")) {
            owner.reset(new ProfileSaveDialog(host.get(), &pages->collector));
        } else if (dialog == QLatin1String("profile edit")) {
            auto *edit = new ProfileEditDialog(host.get());
            owner.reset(edit);
            edit->setProfile(QStringLiteral("Report"), QStringLiteral("two sided"));
        } else if (dialog == QLatin1String("account-ID list") || dialog == QLatin1String("account-ID entry")) {
            auto *list = new AccountIdListDialog(host.get());
            owner.reset(list);
            if (dialog == QLatin1String("account-ID list")) {
                show = [list]() { list->editIds({{QStringLiteral("1234"), QStringLiteral("Sales")}}); };
            } else {
                // From the list, as the user opens it.
                list->editIds({});
                QVERIFY(QTest::qWaitForWindowExposed(list));
                shown = list->accountEditDialog;
                show = [list]() { list->showNewCustomAccountIDDialog(); };
            }
        } else if (dialog == QLatin1String("colour adjustment") || dialog == QLatin1String("mono adjustment")) {
            // Custom colour in its taller form, the hue list filled.
            store.reset(fixturestore::importFixture(fixturestore::fixturePath(QStringLiteral("imaging-page.ppd")),
                                                    QStringLiteral("ImagingQueue")));
            store->selectChoice(QStringLiteral("Cadj"), QStringLiteral("True"));
            store->selectChoice(QStringLiteral("CaColorSpace"), QStringLiteral("0"));
            if (dialog == QLatin1String("colour adjustment")) {
                auto *colour = new adjustmentDialog(host.get());
                owner.reset(colour);
                run = [colour]() { return colour->exec(); };
            } else {
                auto *mono = new monoDialog(host.get());
                owner.reset(mono);
                run = [mono]() { return mono->exec(); };
            }
        } else if (dialog == QLatin1String("password prompt")) {
            owner.reset(new PasswordPrompt(nullptr, {QStringLiteral("Option1=True")}));
        }
        QVERIFY2(owner, qPrintable(dialog));
        if (!shown)
            shown = owner.get();

        if (!run) {
            QVERIFY(open(shown, on, show));
            checkFits(shown, on, screen, dialog, designed);
            return;
        }
        shown->winId();
        shown->windowHandle()->setScreen(on);
        bool checked = false;
        onNextModal([&](QWidget *modal) {
            if (settled(modal)) {
                checkFits(modal, on, screen, dialog, designed);
                checked = true;
            }
            static_cast<QDialog *>(modal)->reject();
        });
        run();
        QVERIFY(checked);
    }
};

QTEST_MAIN(DialogFitTest)
#include "tst_dialogfit.moc"
