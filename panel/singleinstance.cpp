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
#include <unistd.h>

namespace {

// A folder of this user's that no one else may enter, and no link to one.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat info;
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 077) == 0;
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
    const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
    if (!given.isEmpty() && isPrivateFolder(given))
        return QFile::decodeName(given);
    // Without a session that made one. The temporary folder is sticky:
    // a folder of this name that someone else made stays theirs, and is
    // not used.
    const QByteArray own = QFile::encodeName(QDir::tempPath()) + "/halvane-runtime-" + QByteArray::number(::geteuid());
    if (::mkdir(own.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    return isPrivateFolder(own) ? QFile::decodeName(own) : QString();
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

SingleInstance::Claim SingleInstance::claim()
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty())
        return Claim::Unguarded;
    const QString stem = folder + QStringLiteral("/halvane-") + displayKey();
    lockPath = stem + QStringLiteral(".lock");
    socketPath = stem + QStringLiteral(".socket");
    lock = std::make_unique<QLockFile>(lockPath);
    // Only a holder that is gone leaves a stale lock: a panel may stay open
    // for days.
    lock->setStaleLockTime(0);

    for (int attempt = 0; attempt < knockTries; ++attempt) {
        if (lock->tryLock(0))
            return listen();
        if (lock->error() != QLockFile::LockFailedError)
            return Claim::Unguarded;
        if (knock())
            return Claim::Taken;
        QThread::msleep(knockPauseMs);
    }
    // Nothing listens: a holder that died where its lock cannot tell (the
    // machine has been renamed since). A live panel, even one that waits
    // for CUPS, answers: the system takes the connection for it.
    if (lock->removeStaleLockFile() && lock->tryLock(0))
        return listen();
    return Claim::Taken;
}

SingleInstance::Claim SingleInstance::listen()
{
    // A socket left by a panel that died is in the way.
    QLocalServer::removeServer(socketPath);
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::takeKnocks);
    server->listen(socketPath);
    return Claim::First;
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
