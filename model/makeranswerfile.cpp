/*
 * Keeps the maker test's verdicts in a text file made of three parts: a header line, then one
 * tab-separated line per queue, then a SHA-256 hex digest of everything before it. Each queue line
 * holds the server, queue, change time, model and verdict, plus the first member's name, time and
 * model for a class. Names and models are percent-encoded so no tab or line end enters a field.
 * Read returns no answers at all on any flaw, and write goes whole through writeFileAtomically.
 */
#include "makeranswerfile.h"

#include "atomicfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

namespace {

const QByteArray header = QByteArrayLiteral("halvane maker answers 2\n");
// Its lines are those of a queue: a class's line of it holds no member, and
// matches no class.
const QByteArray olderHeader = QByteArrayLiteral("halvane maker answers 1\n");
const QByteArray digestTag = QByteArrayLiteral("sha256 ");

QByteArray digestOf(const QByteArray &body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
}

// Tabs and line ends in a name or a model cannot break a line.
QByteArray field(const QString &text)
{
    return text.toUtf8().toPercentEncoding();
}

QString text(const QByteArray &field)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(field));
}

} // namespace

QString MakerAnswerFile::path()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/maker-answers");
}

MakerAnswers MakerAnswerFile::read(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || file.size() > readCap || !file.open(QIODevice::ReadOnly))
        return {};
    // Reading one byte past the cap catches a file that grew after its size was checked.
    const QByteArray all = file.read(readCap + 1);
    if (all.size() > readCap || !all.endsWith('\n'))
        return {};
    // Searching from size-2 skips the final line end, so last is where the digest line starts: for
    // "H\nA\nsha256 X\n" the body is "H\nA\n".
    const int last = all.lastIndexOf('\n', all.size() - 2) + 1;
    const QByteArray body = all.left(last);
    const bool older = body.startsWith(olderHeader);
    // The digest covers the header and every line, so a file cut short or edited fails here.
    if ((!older && !body.startsWith(header)) || all.mid(last) != digestTag + digestOf(body) + '\n')
        return {};

    MakerAnswers answers;
    const QList<QByteArray> lines = body.mid(older ? olderHeader.size() : header.size()).split('\n');
    // The body ends with a line end: the last piece is empty.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).split('\t');
        // A queue's five fields; a class's three more, its first member's.
        const bool ofClass = !older && fields.size() == 8;
        if (fields.size() != 5 && !ofClass)
            return {};
        bool timeRead = false;
        const qlonglong time = fields.at(2).toLongLong(&timeRead);
        // One bad line, such as an unparsed or non-positive time, a verdict other than "0" or "1",
        // or an empty server or queue, voids the whole file.
        if (!timeRead || time <= 0 || (fields.at(4) != "0" && fields.at(4) != "1") || fields.at(0).isEmpty()
            || fields.at(1).isEmpty())
            return {};
        MakerAnswer answer{time_t(time), text(fields.at(3)), fields.at(4) == "1"};
        if (ofClass) {
            bool memberTimeRead = false;
            answer.member = text(fields.at(5));
            answer.memberChangeTime = time_t(fields.at(6).toLongLong(&memberTimeRead));
            answer.memberModel = text(fields.at(7));
            if (!memberTimeRead || answer.memberChangeTime <= 0 || answer.member.isEmpty())
                return {};
        }
        // A later line for the same server and queue replaces the earlier one.
        answers[text(fields.at(0))].insert(text(fields.at(1)), answer);
    }
    return answers;
}

bool MakerAnswerFile::write(const QString &path, const MakerAnswers &answers)
{
    // Creates the cache folder when missing, and gives false when it cannot.
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QByteArray body = header;
    for (auto server = answers.constBegin(); server != answers.constEnd(); ++server) {
        for (auto queue = server->constBegin(); queue != server->constEnd(); ++queue) {
            body += field(server.key()) + '\t' + field(queue.key()) + '\t'
                + QByteArray::number(qlonglong(queue->configChangeTime)) + '\t' + field(queue->makeAndModel) + '\t'
                + (queue->maker ? '1' : '0');
            // Only a class's verdict has a member, so only its line gets the three extra fields
            // that read takes as eight.
            if (!queue->member.isEmpty()) {
                body += '\t' + field(queue->member) + '\t' + QByteArray::number(qlonglong(queue->memberChangeTime))
                    + '\t' + field(queue->memberModel);
            }
            body += '\n';
        }
    }
    return writeFileAtomically(path, body + digestTag + digestOf(body) + '\n');
}
