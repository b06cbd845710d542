#include "singleinstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QThread>
#include <QWidget>

#include <cerrno>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A folder of this user's that no one else may enter, and no link to one.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat info;
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 077) == 0;
}

// The longest path a local socket can listen at.
constexpr int socketPathMax = sizeof(sockaddr_un::sun_path) - 1;

// Names that someone else took first in a shared temporary folder are passed
// over, this many at most.
constexpr int ownFolderTries = 16;

// A folder of this user's own in base, made when missing, whose path leaves
// room for a name of that many bytes; empty when base has none.
QByteArray ownFolderIn(const QByteArray &base, int room)
{
    const QByteArray stem = base + "/halvane-runtime-" + QByteArray::number(::geteuid());
    for (int n = 0; n < ownFolderTries; ++n) {
        const QByteArray folder = n == 0 ? stem : stem + '-' + QByteArray::number(n);
        if (folder.size() + 1 + room > socketPathMax)
            return QByteArray();
        if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            return QByteArray();
        if (isPrivateFolder(folder))
            return folder;
    }
    return QByteArray();
}

// A start that finds the lock taken tries this often, this far apart, to
// reach its holder: the holder listens right after it took the lock, and a
// holder that is closing gives the lock up.
constexpr int knockTries = 20;
constexpr unsigned long knockPauseMs = 100;
constexpr int knockWaitMs = 1000;

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::runtimeFolder()
{
    const int room = QFile::encodeName(socketName()).size();
    const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
    if (!given.isEmpty() && given.size() + 1 + room <= socketPathMax && isPrivateFolder(given))
        return QFile::decodeName(given);
    // Without a session that made one, a folder of the user's own in the
    // temporary folder, or in /tmp when that is too long a path for the
    // socket. Both are sticky: a folder that someone else made first stays
    // theirs, and the next name is tried. Never the home folder: a network
    // home is shared by hosts that each have a display :0.
    QByteArrayList bases{QFile::encodeName(QDir::tempPath())};
    if (bases.first() != "/tmp")
        bases << "/tmp";
    for (const QByteArray &base : qAsConst(bases)) {
        const QByteArray own = ownFolderIn(base, room);
        if (!own.isEmpty())
            return QFile::decodeName(own);
    }
    return QString();
}

QString SingleInstance::displayKey()
{
    const QString platform = QGuiApplication::platformName();
    QString display = QString::fromLocal8Bit(
        qgetenv(platform.startsWith(QLatin1String("wayland")) ? "WAYLAND_DISPLAY" : "DISPLAY"));
    // ":0" and ":0.1" are one display, its screens.
    display.replace(QRegularExpression(QStringLiteral("^(.*:\\d+)\\.\\d+$")), QStringLiteral("\\1"));
    QString key = platform + QLatin1Char('-') + display;
    key.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    // A socket's path has room for about a hundred bytes.
    if (key.size() > 40)
        key = QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
    return key;
}

QString SingleInstance::socketName()
{
    return QStringLiteral("halvane-") + displayKey() + QStringLiteral(".socket");
}

SingleInstance::Claim SingleInstance::claim()
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty()) {
        qWarning("No folder that only this user may enter can hold the one-panel lock: this panel runs unguarded.");
        return Claim::Unguarded;
    }
    const QString stem = folder + QStringLiteral("/halvane-") + displayKey();
    lockPath = stem + QStringLiteral(".lock");
    socketPath = folder + QLatin1Char('/') + socketName();
    lock = std::make_unique<QLockFile>(lockPath);
    // Only a holder that is gone leaves a stale lock: a panel may stay open
    // for days.
    lock->setStaleLockTime(0);

    for (int attempt = 0; attempt < knockTries; ++attempt) {
        if (lock->tryLock(0))
            return listen();
        if (lock->error() != QLockFile::LockFailedError) {
            qWarning("Cannot make %s: this panel runs unguarded.", qPrintable(lockPath));
            return Claim::Unguarded;
        }
        if (knock())
            return Claim::Taken;
        QThread::msleep(knockPauseMs);
    }
    // Nothing listens: a holder that died where its lock cannot tell (the
    // machine has been renamed since). A live panel, even one that waits
    // for CUPS, answers: the system takes the connection for it.
    lock->removeStaleLockFile();
    if (lock->tryLock(0))
        return listen();
    // A live holder that cannot be reached (its socket is gone) cannot be
    // brought to the front: rather a second panel than none at all.
    qWarning("The panel that holds %s does not answer: this one runs unguarded.", qPrintable(lockPath));
    return Claim::Unguarded;
}

SingleInstance::Claim SingleInstance::listen()
{
    // A socket left by a panel that died is in the way.
    QLocalServer::removeServer(socketPath);
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::takeKnocks);
    if (server->listen(socketPath))
        return Claim::First;
    // A lock that nobody can knock at would only hold later starts for a
    // while and then let them run beside this one: it goes.
    qWarning("Cannot listen at %s (%s): this panel runs unguarded.", qPrintable(socketPath),
             qPrintable(server->errorString()));
    delete server;
    server = nullptr;
    lock->unlock();
    return Claim::Unguarded;
}

void SingleInstance::setWindow(QWidget *shown)
{
    window = shown;
}

// A connection is the whole request: it carries nothing else.
void SingleInstance::takeKnocks()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        socket->abort();
        socket->deleteLater();
    }
    QWidget *modal = QApplication::activeModalWidget();
    for (QWidget *front : {window.data(), modal}) {
        if (!front)
            continue;
        front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
        front->show();
        front->raise();
        front->activateWindow();
    }
}

bool SingleInstance::knock() const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    const bool reached = socket.waitForConnected(knockWaitMs);
    socket.abort();
    return reached;
}
