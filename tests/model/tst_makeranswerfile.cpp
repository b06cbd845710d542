// The maker answers' cache file: what is written is read back whole, names
// and models with any bytes included; a file cut short, changed by hand,
// too large or of another kind is read as no answers at all.
#include "makeranswerfile.h"
#include "temporaryhome.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

MakerAnswers sample()
{
    MakerAnswers answers;
    answers[QStringLiteral("127.0.0.1:631")].insert(QStringLiteral("Office"), {1700000000, QStringLiteral("Quorvan Office 4020"), true});
    // A tab, a line end and a percent sign in a model, a name CUPS takes.
    answers[QStringLiteral("127.0.0.1:631")].insert(QStringLiteral("Bü$;&|()*ro"),
                                                    {1700000001, QStringLiteral("Acme\tLaser\n100 %41"), false});
    answers[QStringLiteral("/run/cups/cups.sock:0")].insert(QStringLiteral("Office"), {1700000002, QString(), true});
    // A class, with its first member's name, time and model.
    MakerAnswer ofClass(1700000003, QStringLiteral("Local Printer Class"), true);
    ofClass.member = QStringLiteral("Bü$;&|()*ro");
    // A class answer also carries its first member's name, change time and model, and the round
    // trip must keep all three.
    ofClass.memberChangeTime = 1700000004;
    ofClass.memberModel = QStringLiteral("Quorvan\tOffice 4020");
    answers[QStringLiteral("127.0.0.1:631")].insert(QStringLiteral("Klasse"), ofClass);
    return answers;
}

// QHash iteration order is unspecified, so sorting the keys makes two hashes with the same keys
// give equal lists.
template <typename Hash>
QStringList sortedKeys(const Hash &hash)
{
    QStringList keys = hash.keys();
    keys.sort();
    return keys;
}

// Compares the server keys, then the queue keys of each server, then every field of each answer.
// Because the keys must match first, the value() calls below never fall back to a
// default-constructed entry.
bool same(const MakerAnswers &one, const MakerAnswers &other)
{
    if (sortedKeys(one) != sortedKeys(other))
        return false;
    for (auto server = one.constBegin(); server != one.constEnd(); ++server) {
        const QHash<QString, MakerAnswer> theirs = other.value(server.key());
        if (sortedKeys(*server) != sortedKeys(theirs))
            return false;
        for (auto queue = server->constBegin(); queue != server->constEnd(); ++queue) {
            const MakerAnswer answer = theirs.value(queue.key());
            if (answer.configChangeTime != queue->configChangeTime || answer.makeAndModel != queue->makeAndModel
                || answer.maker != queue->maker || answer.member != queue->member
                || answer.memberChangeTime != queue->memberChangeTime || answer.memberModel != queue->memberModel)
                return false;
        }
    }
    return true;
}

} // namespace

class MakerAnswerFileTest : public QObject
{
    Q_OBJECT

private:
    // Constructed with the test object, before any slot runs; underTheCacheFolder expects path()
    // to lie below home.path().
    TemporaryHome home;

private slots:
    // In the cache folder under HOME, not in the per-user settings folder.
    void underTheCacheFolder()
    {
        QCOMPARE(MakerAnswerFile::path(), home.path() + QStringLiteral("/.cache/")
                                              + QCoreApplication::applicationName() + QStringLiteral("/maker-answers"));
    }

    void readBackWhole()
    {
        const QString path = MakerAnswerFile::path();
        QVERIFY(MakerAnswerFile::write(path, sample()));
        QVERIFY(same(MakerAnswerFile::read(path), sample()));
        // An empty set of answers must still write and read back, as empty rather than as damage.
        QVERIFY(MakerAnswerFile::write(path, MakerAnswers()));
        QVERIFY(MakerAnswerFile::read(path).isEmpty());
    }

    void damagedIsNone_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty") << "empty";
        QTest::newRow("cut within a line") << "cut";
        QTest::newRow("without its digest line") << "no digest";
        QTest::newRow("a verdict changed") << "verdict";
        QTest::newRow("a line added, digest made anew") << "extra field";
        QTest::newRow("another version") << "version";
        QTest::newRow("larger than read") << "huge";
    }
    void damagedIsNone()
    {
        QFETCH(QString, damage);
        const QString path = MakerAnswerFile::path();
        QVERIFY(MakerAnswerFile::write(path, sample()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        // The search starts at size - 2, which skips the file's closing newline, so it finds the
        // newline that ends the body. Adding one gives the start of the digest line. For example,
        // with "a\nsha256 x\n" (11 bytes) the search from index 9 finds index 1, so digestAt is 2.
        const int digestAt = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
        QByteArray body = bytes.left(digestAt);
        // Writes a fresh "sha256 <hex>" line over the given text, so those cases pass the digest
        // check and must be refused for their content.
        const auto sealed = [](const QByteArray &text) {
            return text + "sha256 " + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex() + '\n';
        };
        // "missing" clears the bytes only to match "empty"; the file is removed below and not
        // written again.
        if (damage == QLatin1String("missing"))
            bytes.clear();
        else if (damage == QLatin1String("empty"))
            bytes = QByteArray();
        else if (damage == QLatin1String("cut"))
            bytes = bytes.left(digestAt - 5);
        else if (damage == QLatin1String("no digest"))
            bytes = body;
        else if (damage == QLatin1String("verdict"))
            bytes.replace("\t1\n", "\t0\n");
        else if (damage == QLatin1String("extra field"))
            bytes = sealed(body + "127.0.0.1%3A631\tNew\t1700000003\tModel\t1\tmore\n");
        else if (damage == QLatin1String("version"))
            bytes = sealed(body.replace("answers 2\n", "answers 3\n"));
        else if (damage == QLatin1String("huge"))
            bytes = sealed(body + QByteArray(int(MakerAnswerFile::readCap), '#') + '\n');
        // The file is removed and written again, so it holds exactly the damaged bytes; for
        // "missing" it stays absent.
        QVERIFY(QFile::remove(path));
        if (damage != QLatin1String("missing")) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
            file.close();
        }
        // Every kind of damage must read as no answers at all, not as a partial set.
        QVERIFY(MakerAnswerFile::read(path).isEmpty());
        // And it is written whole again.
        QVERIFY(MakerAnswerFile::write(path, sample()));
        QVERIFY(same(MakerAnswerFile::read(path), sample()));
    }

};

QTEST_MAIN(MakerAnswerFileTest)
#include "tst_makeranswerfile.moc"
