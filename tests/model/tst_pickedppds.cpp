// The PPDs a window keeps of the queues picked in it: bounded by count and
// by bytes, the latest kept first, and only what can be asked with a stamp.
#include "pickedppds.h"

#include <QtTest>

namespace {

KeptPpd kept(const QString &queue, int bytes, time_t since = 1700000000)
{
    PpdStamp stamp;
    stamp.since = since;
    stamp.bytes = bytes;
    return {queue, stamp, QByteArray(bytes, 'x')};
}

} // namespace

class PickedPpdsTest : public QObject
{
    Q_OBJECT

private slots:
    void lastPickedWithinTheBounds()
    {
        PickedPpds picked;
        for (int i = 0; i <= PickedPpds::maxQueues; ++i)
            picked.keep(QStringLiteral("Q%1").arg(i), kept(QStringLiteral("Q%1").arg(i), 1000));
        QCOMPARE(picked.count(), PickedPpds::maxQueues);
        QVERIFY(!picked.find(QStringLiteral("Q0")).isValid());
        // Picked again: the latest, so the oldest other goes next.
        picked.keep(QStringLiteral("Q1"), kept(QStringLiteral("Q1"), 1000));
        picked.keep(QStringLiteral("New"), kept(QStringLiteral("New"), 1000));
        QVERIFY(picked.find(QStringLiteral("Q1")).isValid());
        QVERIFY(!picked.find(QStringLiteral("Q2")).isValid());

        // Large ones: only the latest that fit together stay.
        const int large = int(PickedPpds::maxBytes / 3);
        for (const QString &queue : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")})
            picked.keep(queue, kept(queue, large));
        QCOMPARE(picked.count(), 3);
        QVERIFY(!picked.find(QStringLiteral("A")).isValid());
        QCOMPARE(picked.find(QStringLiteral("D")).bytes.size(), large);
    }

    void onlyWhatCanBeAskedWithAStamp()
    {
        PickedPpds picked;
        picked.keep(QStringLiteral("Q"), kept(QStringLiteral("Q"), 1000));
        // A copy without a stamp (no date from the server) replaces the
        // kept one, which no longer holds the queue's PPD.
        picked.keep(QStringLiteral("Q"), kept(QStringLiteral("Q"), 1000, 0));
        QVERIFY(!picked.find(QStringLiteral("Q")).isValid());
        picked.keep(QStringLiteral("Big"), kept(QStringLiteral("Big"), int(PickedPpds::maxBytes) + 1));
        QCOMPARE(picked.count(), 0);

        picked.keep(QStringLiteral("Q"), kept(QStringLiteral("Q"), 1000));
        picked.keep(QStringLiteral("Gone"), kept(QStringLiteral("Gone"), 1000));
        picked.keepOnly({QStringLiteral("Q")});
        QVERIFY(picked.find(QStringLiteral("Q")).isValid());
        QVERIFY(!picked.find(QStringLiteral("Gone")).isValid());
    }
};

QTEST_MAIN(PickedPpdsTest)
#include "tst_pickedppds.moc"
