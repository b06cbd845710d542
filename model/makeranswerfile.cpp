#include "makeranswerfile.h"

#include "atomicfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

namespace {

const QByteArray header = QByteArrayLiteral("halvane maker answers 1\n");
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
    const QByteArray all = file.read(readCap + 1);
    if (all.size() > readCap || !all.endsWith('\n'))
        return {};
    const int last = all.lastIndexOf('\n', all.size() - 2) + 1;
    const QByteArray body = all.left(last);
    if (!body.startsWith(header) || all.mid(last) != digestTag + digestOf(body) + '\n')
        return {};

    MakerAnswers answers;
    const QList<QByteArray> lines = body.mid(header.size()).split('\n');
    // The body ends with a line end: the last piece is empty.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).split('\t');
        bool timeRead = false;
        const qlonglong time = fields.size() == 5 ? fields.at(2).toLongLong(&timeRead) : 0;
        if (!timeRead || time <= 0 || (fields.at(4) != "0" && fields.at(4) != "1") || fields.at(0).isEmpty()
            || fields.at(1).isEmpty())
            return {};
        answers[text(fields.at(0))].insert(text(fields.at(1)),
                                           {time_t(time), text(fields.at(3)), fields.at(4) == "1"});
    }
    return answers;
}

bool MakerAnswerFile::write(const QString &path, const MakerAnswers &answers)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QByteArray body = header;
    for (auto server = answers.constBegin(); server != answers.constEnd(); ++server) {
        for (auto queue = server->constBegin(); queue != server->constEnd(); ++queue) {
            body += field(server.key()) + '\t' + field(queue.key()) + '\t'
                + QByteArray::number(qlonglong(queue->configChangeTime)) + '\t' + field(queue->makeAndModel) + '\t'
                + (queue->maker ? '1' : '0') + '\n';
        }
    }
    return writeFileAtomically(path, body + digestTag + digestOf(body) + '\n');
}
