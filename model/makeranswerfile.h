#pragma once

#include <QHash>
#include <QString>

#include <ctime>

// The maker test's verdict on a queue, with the config change time and the
// model of the queue it was made for: a PPD replaced within the second of
// the queue's last change shows by its model.
struct MakerAnswer
{
    MakerAnswer() = default;
    MakerAnswer(time_t configChangeTime, const QString &makeAndModel, bool maker)
        : configChangeTime(configChangeTime)
        , makeAndModel(makeAndModel)
        , maker(maker)
    {
    }

    time_t configChangeTime = 0;
    QString makeAndModel;
    bool maker = false;
    // A class's PPD is its first member's, which a new PPD of the member
    // changes without moving the class's time or model: so a class's verdict
    // holds that member's name, time and model too. Empty for a queue.
    QString member;
    time_t memberChangeTime = 0;
    QString memberModel;
};

// Per server (CupsServer::key), per queue.
using MakerAnswers = QHash<QString, QHash<QString, MakerAnswer>>;

// The maker test's verdicts kept across starts in the user's cache folder,
// so a later start asks no PPD of a queue nobody changed. A file the panel
// may lose or find damaged: it then has no answers and asks again. It is
// written whole through the atomic writer and ends with a digest of what it
// holds, so a file cut short, or changed by hand, is read as none at all.
class MakerAnswerFile
{
public:
    // <cache folder>/maker-answers; empty where there is no cache folder
    // (no HOME).
    static QString path();
    // Nothing on any fault.
    static MakerAnswers read(const QString &path);
    // False when it could not be written; the old file then stays whole.
    static bool write(const QString &path, const MakerAnswers &answers);

    // Larger than this it is not read (thousands of queues take a few
    // hundred KB).
    static constexpr qint64 readCap = qint64(16) << 20;
};
