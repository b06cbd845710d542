#include <QtTest>

#include "childbrowses.h"
#include "cupsaction.h"
#include "cupsdestinations.h"
#include "lpstatanswer.h"
#include "processrunner.h"
#include "queuepause.h"
#include "queuestate.h"
#include "rotatelabel.h"

#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace {

// A name of every kind beside its state with "-Dash" paused: idle, paused,
// one a shell would change, unknown, empty, non-ASCII, unknown with a
// leading "-".
QList<QPair<QString, QString>> sampleStates()
{
    const QString error = QStringLiteral("Error: Printer does not exist or lpstat failed.");
    return {{"Quorvan_Office", "Idle"}, {"-Dash", "Paused"}, {"Cost$Center", "Idle"}, {"NoSuchQueue", error},
            {"", error}, {QString::fromUtf8("Quorvan_B\xc3\xbcro"), "Idle"}, {"-NoSuchQueue", error}};
}

// Asked as the panel asks them, each call an action of its own on the
// server CUPS_SERVER names.
QString stateAlone(const QString &queue)
{
    CupsAction cups;
    return printerState(cups, queue);
}

QStringList statesTogether(const QStringList &names)
{
    CupsAction cups;
    return printerStates(cups, names);
}

// Every queue and class of the server, as lpstat -p lists them.
QStringList everyQueue()
{
    CupsAction cups;
    const CupsDestinations destinations(cups);
    QStringList names;
    for (int i = 0; i < destinations.count(); ++i)
        names << destinations.name(i);
    return names;
}

} // namespace

// Queue state words from lpstat, run for real against the private cupsd, and
// the rotate caption by locale.
class TestQueueState : public QObject
{
    Q_OBJECT

private:
    QString m_server;
    QScopedPointer<QTemporaryDir> m_sentenceLocales; // made at first use

    // English and German made once for the tests that need only those.
    QString sentenceLocales()
    {
        if (!m_sentenceLocales) {
            m_sentenceLocales.reset(new QTemporaryDir);
            if (!m_sentenceLocales->isValid()
                || !makeLocales(m_sentenceLocales->path(), {"en_US.UTF-8", "de_DE.UTF-8"})) {
                m_sentenceLocales.reset();
                return QString();
            }
        }
        return m_sentenceLocales->path();
    }

    // Admin tools live in sbin, which an ordinary user's PATH may lack.
    static QString tool(const QString &name)
    {
        QStringList dirs = QString::fromLocal8Bit(qgetenv("PATH")).split(':', Qt::SkipEmptyParts);
        dirs << "/usr/sbin" << "/sbin" << "/usr/bin";
        return QStandardPaths::findExecutable(name, dirs);
    }

    static bool runTool(const QString &name, const QStringList &args, QByteArray *out = nullptr)
    {
        const QString path = tool(name);
        if (path.isEmpty()) {
            qWarning("%s is not installed", qPrintable(name));
            return false;
        }
        const ProcessResult result = ProcessRunner::run(path, args, 30000);
        if (out)
            *out = result.standardOutput;
        if (!result.succeeded())
            qWarning("%s %s failed: %s", qPrintable(name), qPrintable(args.join(' ')),
                     result.standardError.constData());
        return result.succeeded();
    }

    // A locale of our own, made with localedef, for lpstat to speak.
    static bool makeLocale(const QString &dir, const QString &name)
    {
        const QString localedef = tool("localedef");
        if (localedef.isEmpty()) {
            qWarning("localedef is not installed");
            return false;
        }
        const ProcessResult made = ProcessRunner::run(
            localedef, {"-i", name.section('.', 0, 0), "-f", "UTF-8", dir + '/' + name}, 120000);
        if (!made.succeeded())
            qWarning("localedef %s failed: %s", qPrintable(name), made.standardError.constData());
        return made.succeeded();
    }

    // Several locales made at once into dir.
    static bool makeLocales(const QString &dir, const QStringList &names)
    {
        const QString localedef = tool("localedef");
        if (localedef.isEmpty()) {
            qWarning("localedef is not installed");
            return false;
        }
        QList<QStringList> arguments;
        for (const QString &name : names)
            arguments.append({"-i", name.section('.', 0, 0), "-f", "UTF-8", dir + '/' + name});
        const QList<ProcessResult> made = ProcessRunner::runAll(localedef, arguments, 120000);
        for (int i = 0; i < made.size(); ++i) {
            if (!made.at(i).succeeded()) {
                qWarning("localedef %s failed: %s", qPrintable(names.at(i)), made.at(i).standardError.constData());
                return false;
            }
        }
        return true;
    }

    // The variables that have a child speak the locale made in dir.
    static QStringList localeEnvironment(const QString &dir, const QString &locale)
    {
        return {"LOCPATH=" + dir, "LANG=" + locale, "LC_ALL=" + locale, "LC_MESSAGES=" + locale, "LANGUAGE="};
    }

    // A stand-in lpstat in binDir that writes a line to $HALVANE_LPSTAT_LOG
    // for each run and then runs the real one.
    static bool writeCountingLpstat(const QString &binDir)
    {
        const QString lpstat = tool("lpstat");
        if (lpstat.isEmpty()) {
            qWarning("lpstat is not installed");
            return false;
        }
        QFile counting(binDir + "/lpstat");
        if (!QDir().mkpath(binDir) || !counting.open(QIODevice::WriteOnly))
            return false;
        counting.write("#!/bin/sh\necho run >>\"$HALVANE_LPSTAT_LOG\"\n");
        counting.write("exec '" + QFile::encodeName(lpstat) + "' \"$@\"\n");
        counting.close();
        return counting.setPermissions(counting.permissions() | QFileDevice::ExeOwner);
    }

    // A queue of the sample office PPD, which a test removes again.
    static bool addOfficeQueue(const QString &name)
    {
        return runTool("lpadmin", {"-p" + name, "-E", "-v", "file:/dev/null", "-P",
                                   QStringLiteral(HALVANE_FIXTURES "/cups-office.ppd")});
    }

    // A job that the stub filter holds while it prints (a title beginning
    // "hold-printing"), so that the queue shows as printing.
    static bool sendHeldJob(const QString &queue, const QString &title)
    {
        QTemporaryFile job;
        if (!job.open() || job.write("hello\n") < 0 || !job.flush()
            || !job.setPermissions(job.permissions() | QFileDevice::ReadOther | QFileDevice::ReadGroup))
            return false;
        return runTool("lp", {"-d", queue, "-t", title, job.fileName()});
    }

    // Waits until lpstat, in English, says the queue prints, for at most 20 s.
    static bool waitForPrinting(const QString &queue)
    {
        QElapsedTimer timer;
        timer.start();
        const QStringList command{"LC_ALL=C", "LANG=C", "LANGUAGE=", tool("lpstat"), "-p" + queue};
        while (!ProcessRunner::run("env", command).standardOutput.contains(" now printing ")) {
            if (timer.elapsed() > 20000) {
                qWarning("%s does not print", qPrintable(queue));
                return false;
            }
            QThread::msleep(200);
        }
        return true;
    }

    // Polls printerState until it answers want, for at most timeoutMs.
    static QString waitForState(const QString &queue, const QString &want, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        QString state = stateAlone(queue);
        while (state != want && timer.elapsed() < timeoutMs) {
            QThread::msleep(200);
            state = stateAlone(queue);
        }
        return state;
    }

    // Puts the queues a test paused or gave a job back as the other tests
    // expect them, however the test ends: resumed, idle, without jobs.
    struct QueueRestorer
    {
        QStringList paused;
        QStringList printing;
        QStringList added; // removed again
        ~QueueRestorer()
        {
            QString error;
            for (const QString &queue : qAsConst(paused)) {
                if (!queuepause::setPaused(queue, false, &error))
                    qWarning("%s stays paused: %s", qPrintable(queue), qPrintable(error));
            }
            for (const QString &queue : qAsConst(printing)) {
                runTool("cancel", {"-a", queue});
                if (waitForState(queue, "Idle", 20000) != "Idle")
                    qWarning("%s is not idle again", qPrintable(queue));
            }
            for (const QString &queue : qAsConst(added))
                runTool("lpadmin", {"-x" + queue});
        }
    };

private slots:
    void initTestCase()
    {
        m_server = QString::fromLocal8Bit(qgetenv("CUPS_SERVER"));
        QVERIFY2(!m_server.isEmpty(), "CUPS_SERVER is not set: the private cupsd is not running");
        const QStringList queues = QString::fromLocal8Bit(qgetenv("HALVANE_CUPS_QUEUES")).split(' ');
        QVERIFY2(queues.contains("Quorvan_Office") && queues.contains("Cost$Center") && queues.contains("-Dash"),
                 "the private cupsd lacks the sample queues");
    }

    void rotateCaption_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("caption");
        const QString rotate = QString::fromUtf8("Rotate 180\xc2\xb0");
        QTest::newRow("en_US") << "en_US" << rotate;
        QTest::newRow("fr_FR") << "fr_FR" << QString::fromUtf8("Tourner 180\xc2\xb0");
        QTest::newRow("de_AT") << "de_AT" << QString::fromUtf8("Rotiert 180\xc2\xb0");
        QTest::newRow("it_IT") << "it_IT" << QString::fromUtf8("Ruotato 180\xc2\xb0");
        QTest::newRow("pt_BR") << "pt_BR" << QString::fromUtf8("Girar 180\xc2\xb0");
        QTest::newRow("pt_PT") << "pt_PT" << QString::fromUtf8("Girar 180\xc2\xb0");
        QTest::newRow("es_MX") << "es_MX" << QString::fromUtf8("Girado 180\xc2\xb0");
        QTest::newRow("language alone") << "de" << QString::fromUtf8("Rotiert 180\xc2\xb0");
        QTest::newRow("C") << "C" << rotate;
        QTest::newRow("ja_JP") << "ja_JP" << rotate;
        QTest::newRow("upper-case code") << "EN_US" << rotate;
        QTest::newRow("upper-case German") << "DE_DE" << rotate;
        QTest::newRow("empty") << "" << rotate;
    }

    void rotateCaption()
    {
        QFETCH(QString, locale);
        QFETCH(QString, caption);
        QCOMPARE(rotate180LabelFor(locale), caption);
    }

    void rotateCaptionFollowsSystemLocale_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("caption");
        QTest::newRow("German") << "de_DE.UTF-8" << QString::fromUtf8("Rotiert 180\xc2\xb0");
        QTest::newRow("Brazilian") << "pt_BR.UTF-8" << QString::fromUtf8("Girar 180\xc2\xb0");
        QTest::newRow("C") << "C" << QString::fromUtf8("Rotate 180\xc2\xb0");
    }

    void rotateCaptionFollowsSystemLocale()
    {
        // The system locale is read once per process: ask a child.
        QFETCH(QString, lang);
        QFETCH(QString, caption);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("LC_MESSAGES");
        env.insert("LC_ALL", lang);
        env.insert("LANG", lang);
        env.insert("HALVANE_ROTATE_PROBE", "1");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), caption);
    }

    void idleQueue()
    {
        QCOMPARE(stateAlone("Quorvan_Office"), QString("Idle"));
    }

    void nameWithDollar()
    {
        // Through a shell "$Center" would vanish and lpstat ask for "Cost".
        QCOMPARE(stateAlone("Cost$Center"), QString("Idle"));
    }

    void disabledQueue()
    {
        QVERIFY(runTool("cupsdisable", {"Cost$Center"}));
        const QString paused = stateAlone("Cost$Center");
        QVERIFY(runTool("cupsenable", {"Cost$Center"}));
        QCOMPARE(paused, QString("Paused"));
        QCOMPARE(stateAlone("Cost$Center"), QString("Idle"));
    }

    // A name that begins with "-" is a queue name, not options: alone after
    // "-p", lpstat listed every queue and the first one's state was shown.
    void nameWithLeadingDash()
    {
        QCOMPARE(stateAlone("-Dash"), QString("Idle"));
        QString error;
        QVERIFY2(queuepause::setPaused("-Dash", true, &error), qPrintable(error));
        const QString paused = stateAlone("-Dash");
        QVERIFY2(queuepause::setPaused("-Dash", false, &error), qPrintable(error));
        QCOMPARE(paused, QString("Paused"));
        QCOMPARE(stateAlone("-Dash"), QString("Idle"));
    }

    // lpstat takes the list "all" for every queue, whose first state word
    // then stood for the queue of that name: paused with a reason, it read
    // as the idle queue listed first, alone and in a list that asks it on
    // its own.
    void queueNamedAll_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        const QString error = QStringLiteral("Error: Printer does not exist or lpstat failed.");
        QTest::newRow("one name") << QStringList{"all"} << QStringList{"Paused"};
        QTest::newRow("beside an idle queue") << QStringList{"-Dash", "all"} << QStringList{"Idle", "Paused"};
        QTest::newRow("first, beside an idle queue") << QStringList{"all", "-Dash"} << QStringList{"Paused", "Idle"};
        QTest::newRow("twice") << QStringList{"all", "all"} << QStringList{"Paused", "Paused"};
        // The failed list leaves each name to a run of its own.
        QTest::newRow("beside an unknown queue")
            << QStringList{"all", "NoSuchQueue"} << QStringList{"Paused", error};
    }

    void queueNamedAll()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        QueueRestorer restorer;
        restorer.added << "all";
        QVERIFY(addOfficeQueue("all"));
        QString error;
        QVERIFY2(queuepause::setPaused("all", true, &error, "Out of paper"), qPrintable(error));
        // "-Dash" is listed before "all", and is idle.
        QCOMPARE(stateAlone("-Dash"), QString("Idle"));
        QCOMPARE(statesTogether(names), expected);
        QStringList oneByOne;
        for (const QString &name : names)
            oneByOne << stateAlone(name);
        QCOMPARE(oneByOne, expected);
    }

    // lpstat lists a queue whose name joins consecutive names of the list by
    // their commas ("-pQ2,x" also lists "Q2,x", ignoring ASCII case; "-pall,all"
    // also "all,all"), and a name with a comma brings its pieces: each state
    // comes from the queue's own lines, in a list and asked alone.
    void commaNamesReadTheirOwnLines_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("paused");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        const QStringList pieces{"Q2", "x", "Q2,x"};
        QTest::newRow("its pieces, idle between them")
            << pieces << QStringList{"Q2", "x"} << QStringList{"Q2", "x"} << QStringList{"Paused", "Paused"};
        QTest::newRow("its pieces the other way")
            << pieces << QStringList{"Q2", "x"} << QStringList{"x", "Q2"} << QStringList{"Paused", "Paused"};
        QTest::newRow("a piece twice around it")
            << pieces << QStringList{"Q2", "x"} << QStringList{"x", "Q2", "x"}
            << QStringList{"Paused", "Paused", "Paused"};
        QTest::newRow("alone, its pieces idle")
            << pieces << QStringList{"Q2,x"} << QStringList{"Q2,x"} << QStringList{"Paused"};
        QTest::newRow("beside its pieces")
            << pieces << QStringList{"Q2"} << QStringList{"Q2", "Q2,x", "x"} << QStringList{"Paused", "Idle", "Idle"};
        QTest::newRow("no queue, its pieces are")
            << QStringList{"Q2", "x"} << QStringList{"Q2"} << QStringList{"Q2,x", "x"}
            << QStringList{"Error: Printer does not exist or lpstat failed.", "Idle"};
        QTest::newRow("another case")
            << QStringList{"Q2", "x", "q2,X"} << QStringList{"Q2", "x"} << QStringList{"Q2", "x"}
            << QStringList{"Paused", "Paused"};
        const QStringList alls{"all", "all,all"};
        QTest::newRow("all beside all,all") << alls << QStringList{"all"} << QStringList{"all"} << QStringList{"Paused"};
        QTest::newRow("all,all alone")
            << alls << QStringList{"all,all"} << QStringList{"all,all"} << QStringList{"Paused"};
    }

    void commaNamesReadTheirOwnLines()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, paused);
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        QueueRestorer restorer;
        for (const QString &name : added) {
            restorer.added << name;
            QVERIFY(addOfficeQueue(name));
        }
        QString error;
        for (const QString &name : paused)
            QVERIFY2(queuepause::setPaused(name, true, &error), qPrintable(error));
        QStringList oneByOne;
        for (const QString &name : names)
            oneByOne << stateAlone(name);
        QCOMPARE(oneByOne, expected);
        QCOMPARE(statesTogether(names), expected);
    }

    // Beside a queue whose name joins two others' by a comma, or instances
    // of queues that the user's lpoptions file names (lpstat gives each a
    // line of its own), the sample queues and the two keep the one lpstat
    // run for every queue, each part what the queue's own run prints. A
    // stand-in first on the child's PATH counts the runs.
    void everyQueueKeepsTheOneRun_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QByteArray>("lpoptions");
        QTest::newRow("a name joining two by a comma") << QStringList{"Q2", "x", "Q2,x"} << QByteArray();
        QTest::newRow("such a name in another case") << QStringList{"Q2", "x", "q2,X"} << QByteArray();
        QTest::newRow("instances in the user's lpoptions")
            << QStringList{"Q2", "x"} << QByteArray("Dest Q2/draft Duplex=None\nDest x/y\n");
    }

    void everyQueueKeepsTheOneRun()
    {
        QFETCH(QStringList, added);
        QFETCH(QByteArray, lpoptions);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeCountingLpstat(dir.path() + "/bin"));
        QVERIFY(QDir().mkpath(dir.path() + "/home/.cups"));
        QFile options(dir.path() + "/home/.cups/lpoptions");
        QVERIFY(options.open(QIODevice::WriteOnly) && options.write(lpoptions) == lpoptions.size());
        options.close();
        QueueRestorer restorer;
        for (const QString &name : added) {
            restorer.added << name;
            QVERIFY(addOfficeQueue(name));
        }
        QString error;
        QVERIFY2(queuepause::setPaused("Q2", true, &error), qPrintable(error));
        QVERIFY2(queuepause::setPaused("x", true, &error, "Out of paper"), qPrintable(error));

        const QStringList names =
            QString::fromLocal8Bit(qgetenv("HALVANE_CUPS_QUEUES")).split(' ', Qt::SkipEmptyParts) + QStringList{"Q2", "x"};
        const ProcessResult child = ProcessRunner::run(
            "env",
            {"PATH=" + dir.path() + "/bin:" + QString::fromLocal8Bit(qgetenv("PATH")), "HOME=" + dir.path() + "/home",
             "HALVANE_LPSTAT_LOG=" + dir.path() + "/runs", "HALVANE_QUERY_PROBE=" + names.join(' '),
             QCoreApplication::applicationFilePath()},
            60000);
        QVERIFY2(child.succeeded(), child.standardError.constData());
        QHash<QString, QStringList> report;
        for (const QString &line : QString::fromUtf8(child.standardOutput).split('\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split('\t');
            report.insert(fields.first(), fields.mid(1));
        }
        QCOMPARE(report.value("unresolved"), QStringList());
        QCOMPARE(report.value("runs"), QStringList{"1"});
        QCOMPARE(report.value("state Q2"), QStringList{"Paused"});
        QCOMPARE(report.value("state x"), QStringList{"Paused"});
    }

    // A list's states, with the runs together, are the states of the names
    // one by one, row by row; also past the runs that go at once.
    void statesOfAListAreThoseOneByOne_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        QStringList names, expected;
        for (const auto &sample : sampleStates()) {
            names << sample.first;
            expected << sample.second;
        }
        QTest::newRow("sample names") << names << expected;
        // Rotated each time, so every kind stands at many places.
        QStringList manyNames, manyExpected;
        for (int round = 0; round < 6; ++round) {
            for (int i = 0; i < names.size(); ++i) {
                manyNames << names.at((i + round) % names.size());
                manyExpected << expected.at((i + round) % names.size());
            }
        }
        QTest::newRow("42 names") << manyNames << manyExpected;
        QTest::newRow("no names") << QStringList() << QStringList();
    }

    void statesOfAListAreThoseOneByOne()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        QString error;
        QVERIFY2(queuepause::setPaused("-Dash", true, &error), qPrintable(error));
        const QStringList together = statesTogether(names);
        QStringList oneByOne;
        for (const QString &name : names)
            oneByOne << stateAlone(name);
        QVERIFY2(queuepause::setPaused("-Dash", false, &error), qPrintable(error));
        QCOMPARE(together, oneByOne);
        QCOMPARE(together, expected);
    }

    // The real answer for every queue of the private cupsd, one paused with
    // a state message of its own, split into exactly what each queue's own
    // lpstat run prints; in English, German and Japanese (a child each, as
    // the locale is read once per process).
    void listedAnswerSplitsIntoEachQueuesOwn_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "";
        QTest::newRow("German") << "de_DE.UTF-8";
        QTest::newRow("Japanese") << "ja_JP.UTF-8";
    }

    void listedAnswerSplitsIntoEachQueuesOwn()
    {
        QFETCH(QString, locale);
        QTemporaryDir locales;
        QVERIFY(locales.isValid());
        QStringList env{"HALVANE_SPLIT_PROBE=1"};
        if (!locale.isEmpty()) {
            QVERIFY(makeLocale(locales.path(), locale));
            env << localeEnvironment(locales.path(), locale);
        }
        QString error;
        QVERIFY2(queuepause::setPaused("-Dash", true, &error), qPrintable(error));
        QVERIFY2(queuepause::setPaused("Quorvan_Color", true, &error, "Toner low"), qPrintable(error));
        const ProcessResult child =
            ProcessRunner::run("env", env + QStringList{QCoreApplication::applicationFilePath()}, 60000);
        QVERIFY2(queuepause::setPaused("-Dash", false, &error), qPrintable(error));
        QVERIFY2(queuepause::setPaused("Quorvan_Color", false, &error), qPrintable(error));
        QVERIFY2(child.succeeded(), child.standardError.constData());
        QCOMPARE(QString::fromUtf8(child.standardOutput), QString("split as each queue's own\n"));
    }

    // Queues named like words of lpstat's own sentence ("printer" in
    // English, "Drucker" in German, a weekday, "la") and a queue stopped
    // with a reason over two lines keep the one lpstat of their list: each
    // queue's part is what its own run prints, byte for byte, and only two
    // names that each stand in the other's line ("printer" and "Fri" in
    // English on a Friday) get runs of their own. A stand-in first on the
    // child's PATH counts the runs and runs the real lpstat.
    void sentenceWordNamesKeepTheirQuery_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("sentenceWord");
        QTest::newRow("English") << "en_US.UTF-8" << "printer";
        QTest::newRow("German") << "de_DE.UTF-8" << "Drucker";
    }

    void sentenceWordNamesKeepTheirQuery()
    {
        QFETCH(QString, locale);
        QFETCH(QString, sentenceWord);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(makeLocale(dir.path(), locale));
        QVERIFY(writeCountingLpstat(dir.path() + "/bin"));

        const QStringList wordNames{"printer", "Drucker", "Fri", "la"};
        QueueRestorer restorer;
        for (const QString &name : wordNames) {
            restorer.added << name;
            QVERIFY(addOfficeQueue(name));
        }
        QString error;
        restorer.paused << "la";
        QVERIFY2(queuepause::setPaused("la", true, &error, "Out of paper\nLoad tray 2"), qPrintable(error));

        const QStringList names =
            QString::fromLocal8Bit(qgetenv("HALVANE_CUPS_QUEUES")).split(' ', Qt::SkipEmptyParts) + wordNames;
        const ProcessResult child = ProcessRunner::run(
            "env",
            localeEnvironment(dir.path(), locale)
                + QStringList{"PATH=" + dir.path() + "/bin:" + QString::fromLocal8Bit(qgetenv("PATH")),
                              "HALVANE_LPSTAT_LOG=" + dir.path() + "/runs", "HALVANE_QUERY_PROBE=" + names.join(' '),
                              QCoreApplication::applicationFilePath()},
            60000);
        QVERIFY2(child.succeeded(), child.standardError.constData());
        QHash<QString, QStringList> report;
        for (const QString &line : QString::fromUtf8(child.standardOutput).split('\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split('\t');
            report.insert(fields.first(), fields.mid(1));
        }
        const QStringList everywhere = report.value("everywhere");
        QVERIFY2(everywhere.contains(sentenceWord), qPrintable(everywhere.join(' ')));
        const QStringList unresolved = report.value("unresolved");
        QCOMPARE(unresolved, report.value("twins"));
        QCOMPARE(report.value("runs"), QStringList{QString::number(1 + unresolved.size())});
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(report.value("state " + names.at(i)), QStringList{names.at(i) == "la" ? "Paused" : "Idle"});
    }

    // lpstat in German: the list's states are still the names' own, word
    // for word. The locale is read once per process: a child asks.
    void statesOfAListUnderAnotherLocale()
    {
        QTemporaryDir locales;
        QVERIFY(locales.isValid());
        const QString german = QStringLiteral("de_DE.UTF-8");
        QVERIFY(makeLocale(locales.path(), german));
        const QStringList env = localeEnvironment(locales.path(), german);
        // Else the child would test English once more.
        const ProcessResult spoken = ProcessRunner::run("env", env + QStringList{tool("lpstat"), "-pQuorvan_Office"});
        QVERIFY2(spoken.standardOutput.contains("Leerlauf"), spoken.standardOutput.constData());

        QString error;
        QVERIFY2(queuepause::setPaused("-Dash", true, &error), qPrintable(error));
        const ProcessResult child = ProcessRunner::run(
            "env", env + QStringList{"HALVANE_STATES_PROBE=1", QCoreApplication::applicationFilePath()}, 60000);
        QVERIFY2(queuepause::setPaused("-Dash", false, &error), qPrintable(error));
        QVERIFY2(child.succeeded(), child.standardError.constData());

        const QStringList rows = QString::fromUtf8(child.standardOutput).split('\n', Qt::SkipEmptyParts);
        const QList<QPair<QString, QString>> samples = sampleStates();
        QCOMPARE(rows.size(), samples.size());
        for (int i = 0; i < samples.size(); ++i) {
            const QStringList states = rows.at(i).split('\t');
            QCOMPARE(states.size(), 2);
            QCOMPARE(states.at(0), states.at(1));
            QCOMPARE(states.at(0), samples.at(i).second);
        }
    }

    // lpstat ends with status 1 for a queue it does not know: that is the
    // error text, not an empty state.
    void unknownQueueAnswersTheErrorText_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::newRow("plain name") << "NoSuchQueue";
        QTest::newRow("leading dash") << "-NoSuchQueue";
        QTest::newRow("empty name") << "";
    }

    void unknownQueueAnswersTheErrorText()
    {
        QFETCH(QString, queue);
        QCOMPARE(stateAlone(queue), QString("Error: Printer does not exist or lpstat failed."));
    }

    void nameIsNeverRunByAShell()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const QString state = stateAlone("Q`touch${IFS}pwned`;touch${IFS}pwned2;$(touch${IFS}pwned3)");
        QDir::setCurrent(oldCwd);
        QCOMPARE(state, QString("Error: Printer does not exist or lpstat failed."));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // lpstat browses the network for printers wherever libcups hands it the
    // destination list ("-p" alone and a list of names; a name CUPS does not
    // know as well), up to a quarter of a second a run on a desktop, and
    // prints none of them: the Status words come from runs that browse
    // nothing. The counter preloaded into lpstat sees the browse of such a
    // run made as before.
    void lpstatRunsBrowseNothing()
    {
        ChildBrowses browses;
        QVERIFY2(browses.start(), qPrintable(browses.whyNot));
        int mark = browses.mark();
        QVERIFY(ProcessRunner::run(tool("lpstat"), {"-pQuorvan_Office,Cost$Center"}).succeeded());
        QCOMPARE(browses.browsersSince(mark), QStringList{"lpstat"});

        QString error;
        QVERIFY2(queuepause::setPaused("-Dash", true, &error), qPrintable(error));
        mark = browses.mark();
        QStringList names, expected;
        for (const auto &sample : sampleStates()) {
            names << sample.first;
            expected << sample.second;
        }
        const QStringList together = statesTogether(names);
        QStringList oneByOne;
        for (const QString &name : names)
            oneByOne << stateAlone(name);
        QVERIFY2(queuepause::setPaused("-Dash", false, &error), qPrintable(error));
        QCOMPARE(together, expected);
        QCOMPARE(oneByOne, expected);
        // The library was in those runs too.
        QVERIFY(browses.callersSince(mark).contains("lpstat"));
        QCOMPARE(browses.browsersSince(mark), QStringList());
    }

    void printingQueue()
    {
        QVERIFY(sendHeldJob("Quorvan_Office", "hold-printing-state"));
        const QString state = waitForState("Quorvan_Office", "Printing", 20000);
        QVERIFY(runTool("cancel", {"-a", "Quorvan_Office"}));
        QCOMPARE(state, QString("Printing"));
        QCOMPARE(waitForState("Quorvan_Office", "Idle", 20000), QString("Idle"));
    }

    // A queue stopped with a reason of its own, one stopped without, an idle
    // and a printing one read as the panel's words in each of its languages,
    // one by one and as a list, whatever lpstat says there: French and
    // European Portuguese lpstat speaks English, Brazilian Portuguese its
    // own words. A child per locale, with the language's catalogue.
    void stateWordsInEveryLanguage()
    {
        struct Language
        {
            QString locale;
            QString catalogue;
            QStringList words; // idle, paused, printing
        };
        const QList<Language> languages = {
            {"en_US.UTF-8", ":/strings/english", {"Idle", "Paused", "Printing"}},
            {"fr_FR.UTF-8", ":/strings/french", {"Inactive", "En pause", "Impression en cours"}},
            {"de_DE.UTF-8", ":/strings/german", {"Bereit", "Angehalten", "Druckt"}},
            {"it_IT.UTF-8", ":/strings/italian", {"Inattiva", "In pausa", "In stampa"}},
            {"pt_PT.UTF-8", ":/strings/portuguese", {"Inativa", "Em pausa", "A imprimir"}},
            {"pt_BR.UTF-8", ":/strings/portuguese", {"Inativa", "Em pausa", "A imprimir"}},
            {"es_ES.UTF-8", ":/strings/spanish", {"Inactiva", "En pausa", "Imprimiendo"}},
        };
        // Queue, then the index of its word.
        const QList<QPair<QString, int>> queues = {
            {"Quorvan_Office", 0}, {"Quorvan_Color", 1}, {"Cost$Center", 1}, {"Quorvan_Finisher", 2}};
        QTemporaryDir locales;
        QVERIFY(locales.isValid());
        QStringList localeNames;
        for (const Language &language : languages)
            localeNames << language.locale;
        QVERIFY(makeLocales(locales.path(), localeNames));

        QueueRestorer restorer;
        QString error;
        restorer.paused << "Quorvan_Color";
        QVERIFY2(queuepause::setPaused("Quorvan_Color", true, &error, "Out of paper"), qPrintable(error));
        restorer.paused << "Cost$Center";
        QVERIFY2(queuepause::setPaused("Cost$Center", true, &error), qPrintable(error));
        restorer.printing << "Quorvan_Finisher";
        QVERIFY(sendHeldJob("Quorvan_Finisher", "hold-printing-words"));
        QCOMPARE(waitForState("Quorvan_Finisher", "Printing", 20000), QString("Printing"));

        QStringList names, wrong;
        for (const auto &queue : queues)
            names << queue.first;
        for (const Language &language : languages) {
            const ProcessResult child = ProcessRunner::run(
                "env",
                localeEnvironment(locales.path(), language.locale)
                    + QStringList{"HALVANE_WORDS_PROBE=" + language.catalogue,
                                  "HALVANE_WORDS_QUEUES=" + names.join(' '), QCoreApplication::applicationFilePath()},
                60000);
            QVERIFY2(child.succeeded(), qPrintable(language.locale + ": " + child.standardError));
            const QStringList rows = QString::fromUtf8(child.standardOutput).split('\n', Qt::SkipEmptyParts);
            QCOMPARE(rows.size(), queues.size());
            for (int i = 0; i < queues.size(); ++i) {
                const QString want = language.words.at(queues.at(i).second);
                if (rows.at(i) != names.at(i) + '\t' + want + '\t' + want)
                    wrong << language.locale + ": " + rows.at(i) + " (want " + want + ")";
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // The Status word is read from lpstat's sentence about the queue, after
    // its name: a name holding another state's word, in one language or
    // another, and a state message holding one leave the word as it is,
    // asked alone and in a list, with lpstat and the panel in English and in
    // German. A name with a comma is asked alone and its list brings its
    // pieces, which a list of theirs asks together with it listed unasked.
    void stateWordFromTheQueuesSentence_data()
    {
        QTest::addColumn<QStringList>("added"); // asked in this order
        QTest::addColumn<QStringList>("paused");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("printing");
        QTest::addColumn<QStringList>("states");
        const QStringList none;
        const QStringList idleNames{"idle", "Lab_idle", "Leerlauf2", "inattiva", "ociosa"};
        QTest::newRow("paused, named after idle words")
            << idleNames << idleNames << QString() << none
            << QStringList{"Paused", "Paused", "Paused", "Paused", "Paused"};
        QTest::newRow("paused with a reason holding an idle word")
            << QStringList{"Toner_Wait"} << QStringList{"Toner_Wait"} << "inactive until the toner comes" << none
            << QStringList{"Paused"};
        const QStringList printingNames{"disabled", "deaktiviert", "Lab_idle"};
        QTest::newRow("printing, named after paused and idle words")
            << printingNames << none << QString() << printingNames << QStringList{"Printing", "Printing", "Printing"};
        const QStringList commaNames{"Lab", "idle", "Lab,idle"};
        QTest::newRow("a name with a comma, paused")
            << commaNames << QStringList{"Lab,idle"} << QString() << none << QStringList{"Idle", "Idle", "Paused"};
        QTest::newRow("the pieces of a name with a comma, one paused")
            << commaNames << QStringList{"idle"} << QString() << none << QStringList{"Idle", "Paused", "Idle"};
    }

    void stateWordFromTheQueuesSentence()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, paused);
        QFETCH(QString, reason);
        QFETCH(QStringList, printing);
        QFETCH(QStringList, states);
        const QString locales = sentenceLocales();
        QVERIFY(!locales.isEmpty());

        // Removed queues take their jobs with them.
        QueueRestorer restorer;
        for (const QString &name : added) {
            restorer.added << name;
            QVERIFY(addOfficeQueue(name));
        }
        QString error;
        for (const QString &name : paused)
            QVERIFY2(queuepause::setPaused(name, true, &error, reason), qPrintable(error));
        for (const QString &name : printing) {
            QVERIFY(sendHeldJob(name, "hold-printing-sentence"));
            QVERIFY(waitForPrinting(name));
        }

        const QHash<QString, QString> german{{"Idle", "Bereit"}, {"Paused", "Angehalten"}, {"Printing", "Druckt"}};
        const QList<QPair<QString, QString>> languages{{"en_US.UTF-8", ":/strings/english"},
                                                       {"de_DE.UTF-8", ":/strings/german"}};
        QStringList wrong;
        for (const auto &language : languages) {
            const ProcessResult child = ProcessRunner::run(
                "env",
                localeEnvironment(locales, language.first)
                    + QStringList{"HALVANE_WORDS_PROBE=" + language.second, "HALVANE_WORDS_QUEUES=" + added.join(' '),
                                  QCoreApplication::applicationFilePath()},
                60000);
            QVERIFY2(child.succeeded(), qPrintable(language.first + ": " + child.standardError));
            const QStringList rows = QString::fromUtf8(child.standardOutput).split('\n', Qt::SkipEmptyParts);
            QCOMPARE(rows.size(), added.size());
            for (int i = 0; i < added.size(); ++i) {
                const QString want = language.first.startsWith("de") ? german.value(states.at(i)) : states.at(i);
                if (rows.at(i) != added.at(i) + '\t' + want + '\t' + want)
                    wrong << language.first + ": " + rows.at(i) + " (want " + want + ")";
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    void lpstatMissingGivesErrorText()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(empty.path()));
        const QString state = stateAlone("Quorvan_Office");
        qputenv("PATH", oldPath);
        QCOMPARE(state, QString("Error: Printer does not exist or lpstat failed."));
    }
};

// Asks lpstat once for every queue of the private cupsd and once for each;
// prints which way the split went.
static int splitProbe()
{
    const QStringList queues = everyQueue();
    const ProcessResult listed = ProcessRunner::run("lpstat", {"-p"});
    if (!listed.succeeded()) {
        std::fprintf(stderr, "lpstat for all failed: %s\n", listed.standardError.constData());
        return 1;
    }
    const QList<QByteArray> parts = lpstatOutputByQueue(listed.standardOutput, queues);
    if (parts.size() != queues.size() || parts.contains(QByteArray())) {
        std::fprintf(stderr, "no clean split of:\n%s\n", listed.standardOutput.constData());
        return 1;
    }
    bool sawMessage = false;
    for (int i = 0; i < queues.size(); ++i) {
        const ProcessResult own = ProcessRunner::run("lpstat", {"-p" + queues.at(i)});
        if (!own.succeeded() || own.standardOutput != parts.at(i)) {
            std::fprintf(stderr, "%s: own run\n%s\nsplit\n%s\n", qPrintable(queues.at(i)), own.standardOutput.constData(),
                         parts.at(i).constData());
            return 1;
        }
        sawMessage = sawMessage || parts.at(i).contains("\tToner low");
    }
    std::fputs(sawMessage ? "split as each queue's own\n" : "no state message seen\n", stdout);
    return 0;
}

// Asks for the states of the names the variable lists, as the Status column
// does, and reports how many lpstat runs that took; then checks every part
// the split of the answer for every queue gives against the queue's own run.
static int queryProbe()
{
    const QStringList names = qEnvironmentVariable("HALVANE_QUERY_PROBE").split(' ', Qt::SkipEmptyParts);
    const QStringList together = statesTogether(names);
    QFile log(qEnvironmentVariable("HALVANE_LPSTAT_LOG"));
    const int runs = log.open(QIODevice::ReadOnly) ? log.readAll().count('\n') : 0;
    const ProcessResult listed = ProcessRunner::run("lpstat", {"-p"});
    if (!listed.succeeded()) {
        std::fprintf(stderr, "lpstat for all failed: %s\n", listed.standardError.constData());
        return 1;
    }
    const QStringList all = everyQueue();
    const QList<QByteArray> allParts = lpstatOutputByQueue(listed.standardOutput, all);
    QList<QByteArray> parts;
    for (const QString &name : names)
        parts << allParts.value(all.indexOf(name));
    QStringList unresolved;
    QList<QList<QByteArray>> ownWords;
    QString report;
    for (int i = 0; i < names.size(); ++i) {
        const ProcessResult own = ProcessRunner::run("lpstat", {"-p" + names.at(i)});
        const QByteArray part = parts.value(i);
        if (!own.succeeded() || (!part.isEmpty() && part != own.standardOutput)) {
            std::fprintf(stderr, "%s: own run\n%s\nsplit\n%s\n", qPrintable(names.at(i)),
                         own.standardOutput.constData(), part.constData());
            return 1;
        }
        if (part.isEmpty())
            unresolved << names.at(i);
        const QString state = stateAlone(names.at(i));
        if (together.at(i) != state) {
            std::fprintf(stderr, "%s: %s in the list, %s alone\n", qPrintable(names.at(i)), qPrintable(together.at(i)),
                         qPrintable(state));
            return 1;
        }
        report += "state " + names.at(i) + '\t' + state + '\n';
        ownWords << own.standardOutput.left(own.standardOutput.indexOf('\n')).split(' ');
    }
    // Names that stand in every queue's line; and names that stand in
    // another's line while that one stands in theirs, so that no word tells
    // the two lines apart ("printer" and "Fri" in English on a Friday).
    QStringList everywhere, twins;
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray name = names.at(i).toUtf8();
        if (std::all_of(ownWords.cbegin(), ownWords.cend(),
                        [&name](const QList<QByteArray> &words) { return words.contains(name); }))
            everywhere << names.at(i);
        for (int j = 0; j < names.size(); ++j) {
            if (j != i && ownWords.at(j).contains(name) && ownWords.at(i).contains(names.at(j).toUtf8())) {
                twins << names.at(i);
                break;
            }
        }
    }
    report += "runs\t" + QString::number(runs) + '\n';
    report += QStringList(QStringList{"unresolved"} + unresolved).join('\t') + '\n';
    report += QStringList(QStringList{"everywhere"} + everywhere).join('\t') + '\n';
    report += QStringList(QStringList{"twins"} + twins).join('\t') + '\n';
    std::fputs(report.toUtf8().constData(), stdout);
    return 0;
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("HALVANE_SPLIT_PROBE")) {
        QCoreApplication app(argc, argv);
        return splitProbe();
    }
    if (qEnvironmentVariableIsSet("HALVANE_QUERY_PROBE")) {
        QCoreApplication app(argc, argv);
        return queryProbe();
    }
    if (qEnvironmentVariableIsSet("HALVANE_STATES_PROBE")) {
        // One line per sample name: the list's state, a tab, the name's own.
        QCoreApplication app(argc, argv);
        QStringList names;
        for (const auto &sample : sampleStates())
            names << sample.first;
        const QStringList together = statesTogether(names);
        for (int i = 0; i < names.size(); ++i)
            std::fputs((together.at(i) + '\t' + stateAlone(names.at(i)) + '\n').toUtf8().constData(), stdout);
        return 0;
    }
    if (qEnvironmentVariableIsSet("HALVANE_WORDS_PROBE")) {
        // One line per queue: its name, its own state and its state in the
        // list, in the words of the catalogue the variable names.
        QCoreApplication app(argc, argv);
        QTranslator catalogue;
        if (!catalogue.load(qEnvironmentVariable("HALVANE_WORDS_PROBE"))) {
            std::fputs("cannot load the catalogue\n", stderr);
            return 1;
        }
        QCoreApplication::installTranslator(&catalogue);
        const QStringList names = qEnvironmentVariable("HALVANE_WORDS_QUEUES").split(' ', Qt::SkipEmptyParts);
        const QStringList together = statesTogether(names);
        for (int i = 0; i < names.size(); ++i) {
            const QString row = names.at(i) + '\t' + stateAlone(names.at(i)) + '\t' + together.at(i) + '\n';
            std::fputs(row.toUtf8().constData(), stdout);
        }
        return 0;
    }
    if (qEnvironmentVariableIsSet("HALVANE_ROTATE_PROBE")) {
        QCoreApplication app(argc, argv);
        std::fputs(rotate180Label().toUtf8().constData(), stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestQueueState test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_queuestate.moc"
