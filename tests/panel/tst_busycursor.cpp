// The wait cursor while the window waits for CUPS or an outside program on
// its own thread: seen from inside each wait (this program puts its own
// poll and ppoll in front of the C library's, which libcups and QProcess
// wait in; the event loop's, which glib makes, are no waits), never over a
// box that waits for the user, and none left after.
// A cupsd of the test's own, held with SIGSTOP for the wait that ends in an
// error box.
#include "boxrecorder.h"
#include "dialogsession.h"
#include "generaltab.h"
#include "owncups.h"
#include "paneldriver.h"
#include "passwordprompt.h"
#include "zeldialog.h"

#include <QAbstractEventDispatcher>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <dlfcn.h>
#include <poll.h>
#include <pthread.h>

namespace {

const QString colorQueue = QStringLiteral("Busy_Color");
const QString officeQueue = QStringLiteral("Busy_Office");

// What the GUI thread's waits saw while recording: a wait is a poll that
// may block, made by anything but the event loop.
struct Waits
{
    int busy = 0;
    int idle = 0;
};
pthread_t guiThread;
std::atomic<bool> recording{false};
Waits seen;

bool fromEventLoop(const void *caller)
{
    Dl_info info;
    return dladdr(caller, &info) && info.dli_fname && std::strstr(info.dli_fname, "/libglib-2.0.so");
}

void observeWait(bool mayBlock, const void *caller)
{
    if (!mayBlock || !recording.load() || !pthread_equal(pthread_self(), guiThread) || fromEventLoop(caller))
        return;
    const QCursor *cursor = QGuiApplication::overrideCursor();
    ++(cursor && cursor->shape() == Qt::WaitCursor ? seen.busy : seen.idle);
}

template<typename Function>
Function next(const char *name)
{
    auto *found = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
    if (!found) {
        std::fprintf(stderr, "tst_busycursor: no %s after this program's own\n", name);
        std::abort();
    }
    return found;
}

} // namespace

extern "C" int poll(struct pollfd *fds, nfds_t count, int timeout)
{
    using Real = int (*)(struct pollfd *, nfds_t, int);
    static const Real real = next<Real>("poll");
    observeWait(timeout != 0, __builtin_return_address(0));
    return real(fds, count, timeout);
}

extern "C" int ppoll(struct pollfd *fds, nfds_t count, const struct timespec *timeout, const sigset_t *mask)
{
    using Real = int (*)(struct pollfd *, nfds_t, const struct timespec *, const sigset_t *);
    static const Real real = next<Real>("ppoll");
    observeWait(!timeout || timeout->tv_sec != 0 || timeout->tv_nsec != 0, __builtin_return_address(0));
    return real(fds, count, timeout, mask);
}

class BusyCursorTest : public QObject
{
    Q_OBJECT

private:
    DialogSession session{QStringLiteral("tst-busy"), DialogSession::WithoutCups};
    OwnCups cups;

private slots:
    void initTestCase()
    {
        guiThread = pthread_self();
        // Its polls are told from waits by the library that makes them.
        QVERIFY2(QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib"),
                 "the event loop is not glib's (QT_NO_GLIB set?)");
        QVERIFY2(session.start(), session.whyNot());
        QVERIFY2(cups.start({colorQueue + QStringLiteral("=cups-color.ppd"),
                             officeQueue + QStringLiteral("=printer-installable.ppd")}),
                 cups.whyNot.constData());
        // Before any libcups call: libcups reads it once.
        qputenv("CUPS_SERVER", cups.server);
    }

    void cleanup()
    {
        recording = false;
        cups.putBack();
        DialogSession::forgetState();
    }

    void waitsShowIt_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("boxes");
        const QString unreachable = QStringLiteral(
            "Error|Error: The printing system (CUPS) cannot be reached. Select the printer again in a moment.");
        QTest::newRow("a first pick") << "pick" << QStringList();
        QTest::newRow("an option change") << "change" << QStringList();
        QTest::newRow("an Apply") << "apply" << QStringList{QStringLiteral("Success|Settings applied.")};
        QTest::newRow("a pick CUPS does not answer") << "silent pick" << QStringList{unreachable};
        QTest::newRow("the root road's program") << "root" << QStringList{QStringLiteral("Error|Could not authorize.")};
    }

    void waitsShowIt()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, boxes);
        QVERIFY2(session.freshUser(), session.whyNot());
        ZelDialog dialog;
        dialog.show();
        QVERIFY(paneldriver::waitForListing(*dialog.printerTab));
        if (action != QLatin1String("pick")) {
            QVERIFY(paneldriver::clickPrinter(dialog, colorQueue));
            QCOMPARE(paneldriver::pickedPrinter(dialog), paneldriver::pickedShowing(colorQueue));
        }
        QTRY_VERIFY(!QGuiApplication::overrideCursor());

        std::unique_ptr<PasswordPrompt> prompt;
        if (action == QLatin1String("root")) {
            // As the Apply road opens it: modal, waiting for the password.
            prompt = std::make_unique<PasswordPrompt>(&dialog, QStringList{QStringLiteral("Option17=True")});
            prompt->setWindowModality(Qt::ApplicationModal);
            prompt->show();
            prompt->passwordEdit->setText(QStringLiteral("not the password"));
        }
        if (action == QLatin1String("silent pick"))
            QVERIFY(cups.hold(true));

        BoxRecorder recorder;
        QStringList cursorsOverBoxes;
        recorder.whileShown = [&cursorsOverBoxes]() {
            const QCursor *cursor = QGuiApplication::overrideCursor();
            cursorsOverBoxes << (cursor ? QString::number(cursor->shape()) : QStringLiteral("none"));
        };
        seen = Waits();
        recording = true;
        if (action == QLatin1String("pick"))
            QVERIFY(paneldriver::clickPrinter(dialog, colorQueue));
        else if (action == QLatin1String("silent pick"))
            QVERIFY(paneldriver::clickPrinter(dialog, officeQueue));
        else if (action == QLatin1String("change"))
            paneldriver::clickChoice(dialog.generalTab->duplexGroup, QStringLiteral("Duplex"),
                                     QStringLiteral("DuplexTumble"));
        else if (action == QLatin1String("apply"))
            QTest::mouseClick(dialog.buttonBox->button(QDialogButtonBox::Apply), Qt::LeftButton);
        else if (action == QLatin1String("root"))
            QTest::mouseClick(prompt->okButton, Qt::LeftButton);
        recording = false;

        QCOMPARE(recorder.boxes, boxes);
        QVERIFY2(seen.busy > 0, "no wait of the GUI thread showed the wait cursor");
        QCOMPARE(seen.idle, 0);
        QStringList noneOverEach;
        for (int i = 0; i < boxes.size(); ++i)
            noneOverEach << QStringLiteral("none");
        QCOMPARE(cursorsOverBoxes, noneOverEach);
        // Back in the event loop, none is left.
        QTRY_VERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(BusyCursorTest)
#include "tst_busycursor.moc"
