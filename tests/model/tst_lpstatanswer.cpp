#include <QtTest>

#include "lpstatanswer.h"
#include "queuestate.h"

// lpstat's answers read without a cupsd: hand-written answers split by
// queue, and the state word found in them.
class TestLpstatAnswer : public QObject
{
    Q_OBJECT

private slots:
    void stateText_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("expected");

        QTest::newRow("English idle") << "printer Office is idle.  enabled since Mon 01 Jan" << "Idle";
        QTest::newRow("German idle") << "Drucker Office ist im Leerlauf." << "Idle";
        QTest::newRow("Spanish idle") << "la impresora Office est\xc3\xa1 inactiva." << "Idle";
        QTest::newRow("Italian waiting") << "la stampante Office \xc3\xa8 in attesa." << "Idle";
        QTest::newRow("capital Idle matches nothing") << "printer Office Idle" << "printer Office Idle";
        QTest::newRow("disabled with Paused reason")
            << "printer Office disabled since Mon 01 Jan -\tPaused" << "Paused";
        QTest::newRow("French disabled")
            << QString::fromUtf8("l'imprimante Office est d\xc3\xa9sactiv\xc3\xa9" "e depuis") << "Paused";
        QTest::newRow("German disabled") << "Drucker Office deaktiviert seit" << "Paused";
        // Stopped with a reason of its own, as English, Spanish and
        // Brazilian lpstat say it (French uses the English line).
        QTest::newRow("English disabled with a reason")
            << "printer Office disabled since Mon 01 Jan -\tOut of paper" << "Paused";
        QTest::newRow("Spanish disabled")
            << QString::fromUtf8("la impresora Office est\xc3\xa1 deshabilitada desde lun -\tOut of paper") << "Paused";
        QTest::newRow("Portuguese disabled") << "impressora Office desabilitada desde seg -\tOut of paper" << "Paused";
        QTest::newRow("lower-case paused matches nothing") << "paused" << "paused";
        QTest::newRow("English printing")
            << "printer Office now printing Office-12.  enabled since Mon" << "Printing";
        QTest::newRow("Spanish printing") << "la impresora Office est\xc3\xa1 imprimiendo Office-3." << "Printing";
        QTest::newRow("printing word at the end needs its blank") << "Office imprimiendo" << "Office imprimiendo";
        QTest::newRow("idle wins over printing") << "printing ... idle" << "Idle";
        QTest::newRow("paused wins over printing") << "printing Paused" << "Paused";
        QTest::newRow("empty output") << "" << "";
        QTest::newRow("unexpected output kept") << "something else" << "something else";
    }

    void stateText()
    {
        QFETCH(QString, output);
        QFETCH(QString, expected);
        QCOMPARE(printerStateText(output), expected);
    }

    void outputHandling()
    {
        QCOMPARE(lpstatOutputText("printer A is\nidle.\n"), QString("printer A isidle."));
        // Cut to 1022 bytes once the line feeds are gone.
        const QByteArray longOutput = QByteArray(1000, 'a') + "\n" + QByteArray(30, 'b') + "\n" + " idle";
        QCOMPARE(lpstatOutputText(longOutput), QString(QByteArray(1000, 'a') + QByteArray(22, 'b')));
        QCOMPARE(printerStateText(lpstatOutputText(longOutput)), QString(QByteArray(1000, 'a') + QByteArray(22, 'b')));
        QCOMPARE(lpstatOutputText(QByteArray()), QString());
    }

    void splitByQueue_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QByteArray>>("parts");
        // No part for any of n names: the answer fits no queue-by-queue layout.
        const auto none = [](int n) {
            QList<QByteArray> parts;
            for (int i = 0; i < n; ++i)
                parts << QByteArray();
            return parts;
        };
        QTest::newRow("in the order asked, with a state message")
            << QByteArray("printer B is idle.\nprinter A disabled since Mon -\n\tToner low\n") << QStringList{"A", "B"}
            << QList<QByteArray>{"printer A disabled since Mon -\n\tToner low\n", "printer B is idle.\n"};
        QTest::newRow("a name inside another")
            << QByteArray("printer A_B is idle.\nprinter A is idle.\n") << QStringList{"A", "A_B"}
            << QList<QByteArray>{"printer A is idle.\n", "printer A_B is idle.\n"};
        QTest::newRow("two names in one line")
            << QByteArray("printer A is idle.\n") << QStringList{"A", "is"} << none(2);
        QTest::newRow("a name without lines") << QByteArray("printer A is idle.\n") << QStringList{"A", "B"} << none(2);
        QTest::newRow("a name twice")
            << QByteArray("printer A is idle.\nprinter A is idle.\n") << QStringList{"A"} << none(1);
        QTest::newRow("a message before any queue")
            << QByteArray("\tPaused\nprinter A is idle.\n") << QStringList{"A"} << none(1);
        QTest::newRow("a line of no queue")
            << QByteArray("printer A is idle.\nsomething else\n") << QStringList{"A"} << none(1);
        QTest::newRow("another case") << QByteArray("printer a is idle.\n") << QStringList{"A"} << none(1);

        // Names that are words of lpstat's own sentence, in every line or
        // in some: a line that holds one name not placed elsewhere is that
        // queue's.
        QTest::newRow("a queue named printer")
            << QByteArray("printer A is idle.  enabled since Mon\nprinter printer is idle.  enabled since Mon\n")
            << QStringList{"printer", "A"}
            << QList<QByteArray>{"printer printer is idle.  enabled since Mon\n",
                                 "printer A is idle.  enabled since Mon\n"};
        QTest::newRow("a queue named Drucker")
            << QByteArray("Drucker B ist deaktiviert seit Fr -\n\tPaused\n"
                          "Drucker Drucker ist im Leerlauf.  Aktiviert seit Fr\n")
            << QStringList{"Drucker", "B"}
            << QList<QByteArray>{"Drucker Drucker ist im Leerlauf.  Aktiviert seit Fr\n",
                                 "Drucker B ist deaktiviert seit Fr -\n\tPaused\n"};
        QTest::newRow("a queue named la")
            << QString::fromUtf8("la impresora A est\xc3\xa1 inactiva.\n"
                                 "la impresora la est\xc3\xa1 inactiva.\n").toUtf8()
            << QStringList{"la", "A"}
            << QList<QByteArray>{QString::fromUtf8("la impresora la est\xc3\xa1 inactiva.\n").toUtf8(),
                                 QString::fromUtf8("la impresora A est\xc3\xa1 inactiva.\n").toUtf8()};
        QTest::newRow("a queue named after the weekday")
            << QByteArray("printer A is idle.  enabled since Fri 11 Dec\n"
                          "printer Fri is idle.  enabled since Fri 11 Dec\n")
            << QStringList{"A", "Fri"}
            << QList<QByteArray>{"printer A is idle.  enabled since Fri 11 Dec\n",
                                 "printer Fri is idle.  enabled since Fri 11 Dec\n"};
        // A state message's later lines begin with no tab.
        QTest::newRow("a reason over several lines")
            << QByteArray("printer A disabled since Mon -\n\tOut of paper\nLoad tray 2\n\nprinter B is idle.\n")
            << QStringList{"A", "B"}
            << QList<QByteArray>{"printer A disabled since Mon -\n\tOut of paper\nLoad tray 2\n\n",
                                 "printer B is idle.\n"};
        // Read as a header it would make the next line one too, and there is
        // one name left for both.
        QTest::newRow("a reason line naming a listed queue")
            << QByteArray("printer A disabled since Mon -\n\tOut of paper\nprinter door open\n"
                          "printer printer is idle.  enabled since Mon\n")
            << QStringList{"A", "printer"}
            << QList<QByteArray>{"printer A disabled since Mon -\n\tOut of paper\nprinter door open\n",
                                 "printer printer is idle.  enabled since Mon\n"};
        QTest::newRow("a name asked twice")
            << QByteArray("printer A is idle.\nprinter B is idle.\n") << QStringList{"A", "B", "A"}
            << QList<QByteArray>{"printer A is idle.\n", "printer B is idle.\n", "printer A is idle.\n"};

        // Queues the list names by more than one of its items, or a name
        // with a comma by its pieces: their lines are no asked queue's.
        const QByteArray paused = "disabled since Mon -\n\tPaused\n";
        QTest::newRow("a queue named by two items")
            << QByteArray("printer Q2 " + paused + "printer Q2,x is idle.\nprinter x " + paused)
            << QStringList{"Q2", "x"} << QList<QByteArray>{"printer Q2 " + paused, "printer x " + paused};
        QTest::newRow("in another case, among three")
            << QByteArray("printer A is idle.\nprinter Q2 " + paused + "printer q2,X is idle.\nprinter x " + paused)
            << QStringList{"A", "Q2", "x"}
            << QList<QByteArray>{"printer A is idle.\n", "printer Q2 " + paused, "printer x " + paused};
        QTest::newRow("a name with a comma asked alone")
            << QByteArray("printer Q2 " + paused + "printer Q2,x is idle.\nprinter x " + paused)
            << QStringList{"Q2,x"} << QList<QByteArray>{"printer Q2,x is idle.\n"};
        QTest::newRow("all, asked as all,all")
            << QByteArray("printer all " + paused + "printer all,all is idle.\n") << QStringList{"all"}
            << QList<QByteArray>{"printer all " + paused};
        // The user's own instances of a queue have lines of their own, which
        // the queue's own run leaves out.
        QTest::newRow("an instance after its queue")
            << QByteArray("printer A " + paused + "printer A/draft " + paused + "printer B is idle.\n")
            << QStringList{"A", "B"} << QList<QByteArray>{"printer A " + paused, "printer B is idle.\n"};
        QTest::newRow("an instance of the last queue")
            << QByteArray("printer A is idle.\nprinter B is idle.\nprinter B/x is idle.\n") << QStringList{"A", "B"}
            << QList<QByteArray>{"printer A is idle.\n", "printer B is idle.\n"};
        // Followed by a line that cannot be a header, it cannot be one.
        QTest::newRow("a reason line naming such a queue")
            << QByteArray("printer Q2 disabled since Mon -\n\tOut of paper\nsee Q2,x\nthen tray 2\nprinter x is idle.\n")
            << QStringList{"Q2", "x"}
            << QList<QByteArray>{"printer Q2 disabled since Mon -\n\tOut of paper\nsee Q2,x\nthen tray 2\n",
                                 "printer x is idle.\n"};

        // Lines that more than one reading allows get no part; the others
        // keep theirs.
        QTest::newRow("two names in every line")
            << QByteArray("printer A is idle.  enabled since Fri\nprinter Fri is idle.  enabled since Fri\n"
                          "printer printer is idle.  enabled since Fri\n")
            << QStringList{"A", "Fri", "printer"}
            << QList<QByteArray>{"printer A is idle.  enabled since Fri\n", "", ""};
        QTest::newRow("a reason that reads like another queue's lines")
            << QByteArray("printer C is idle.\nprinter A disabled since Mon -\n\tx\nprinter B disabled since Mon -\n"
                          "\tPaused\nprinter B disabled since Mon -\n\tPaused\n")
            << QStringList{"A", "B", "C"} << QList<QByteArray>{"", "", "printer C is idle.\n"};
    }

    void splitByQueue()
    {
        QFETCH(QByteArray, output);
        QFETCH(QStringList, names);
        QFETCH(QList<QByteArray>, parts);
        QCOMPARE(lpstatOutputByQueue(output, names), parts);
    }

    // The state word stands in lpstat's sentence about the queue, after its
    // name: a name or a state message holding another state's word leaves
    // it as it is, in each language lpstat speaks (the lines as lpstat
    // writes them on a queue's own run).
    void stateFromTheQueuesSentence_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const QByteArray since = "since Sat 12 Dec 2026 02:09:06 PM UTC";
        QTest::newRow("paused, named idle")
            << QByteArray("printer idle disabled " + since + " -\n\tPaused\n") << "idle" << "Paused";
        QTest::newRow("paused, named with idle inside")
            << QByteArray("printer Lab_idle disabled " + since + " -\n\tPaused\n") << "Lab_idle" << "Paused";
        QTest::newRow("German, paused, named with Leerlauf")
            << QByteArray("Drucker Leerlauf2 ist deaktiviert seit Sa 12 Dez 2026 14:09:06 UTC -\n\tPaused\n")
            << "Leerlauf2" << "Paused";
        QTest::newRow("Spanish, paused, named ociosa")
            << QString::fromUtf8("la impresora ociosa est\xc3\xa1 deshabilitada desde s\xc3\xa1" "b 12 dic 2026 -\n"
                                 "\tPaused\n").toUtf8()
            << "ociosa" << "Paused";
        QTest::newRow("paused with a reason holding an idle word")
            << QByteArray("printer Plain disabled " + since + " -\n\tinactive until the toner comes\n") << "Plain"
            << "Paused";
        QTest::newRow("Italian, paused with such a reason")
            << QString::fromUtf8("la stampante Plain \xc3\xa8 stata disabilitata da sab 12 dic 2026, 14:09:06\n"
                                 "\tinactive until the toner comes\n").toUtf8()
            << "Plain" << "Paused";
        QTest::newRow("printing, named disabled")
            << QByteArray("printer disabled now printing disabled-1.  enabled " + since + "\n") << "disabled"
            << "Printing";
        // Its job bears its name too.
        QTest::newRow("Italian, printing, named with idle inside")
            << QString::fromUtf8("la stampante Lab_idle sta stampando Lab_idle-4. \xc3\xa8 stata abilitata da sab\n")
                   .toUtf8()
            << "Lab_idle" << "Printing";
        QTest::newRow("Brazilian, printing, named inativa")
            << QString::fromUtf8("impressora inativa est\xc3\xa1 imprimindo inativa-7; habilitada desde s\xc3\xa1" "b\n")
                   .toUtf8()
            << "inativa" << "Printing";
        QTest::newRow("printing with a message holding an idle word")
            << QByteArray("printer Office now printing Office-3.  enabled " + since + "\n\tWarming up, idle soon\n")
            << "Office" << "Printing";
        QTest::newRow("a name with a comma")
            << QByteArray("printer Lab,idle disabled " + since + " -\n\tPaused\n") << "Lab,idle" << "Paused";
        // CUPS takes a name in any ASCII case; lpstat prints it as it was made.
        QTest::newRow("asked in another case")
            << QByteArray("printer Lab_idle disabled " + since + " -\n\tPaused\n") << "lab_idle" << "Paused";
        // A sentence without a state word shows lpstat's lines, not the
        // state its name would suggest.
        QTest::newRow("no state word but in the name")
            << QByteArray("printer idle is holding new jobs.  enabled " + since + "\n") << "idle"
            << QString("printer idle is holding new jobs.  enabled " + since);
        // Where the name stands in no word of the first line, that line is
        // the sentence: still no state message.
        QTest::newRow("name not a word of the line")
            << QByteArray("printer \"Plain\" disabled " + since + " -\n\tinactive\n") << "Plain" << "Paused";
    }

    void stateFromTheQueuesSentence()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(printerStateFromLines(lines, name), expected);
    }
};

QTEST_GUILESS_MAIN(TestLpstatAnswer)
#include "tst_lpstatanswer.moc"
