// What one action shares between its threads, and the cancel that reaches
// them all: the sockets of their connections are shut from another thread,
// and a wait on them ends at once.
#include "cupsactionshared.h"

#include <QMutexLocker>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

void CupsAction::Shared::followSocket(const CupsAction *owner, int current)
{
    const QMutexLocker locked(&connectionsLock);
    Socket *socket = find(owner);
    if (!socket) {
        sockets.append({owner, -1});
        socket = &sockets.last();
    }
    if (socket->fd >= 0)
        ::close(socket->fd);
    socket->fd = current >= 0 ? ::fcntl(current, F_DUPFD_CLOEXEC, 0) : -1;
    // Cancelled while it connected: shut as the others were.
    if (cancelled && socket->fd >= 0)
        ::shutdown(socket->fd, SHUT_RDWR);
}

void CupsAction::Shared::forget(const CupsAction *owner)
{
    const QMutexLocker locked(&connectionsLock);
    for (int i = 0; i < sockets.size(); ++i) {
        if (sockets.at(i).owner == owner) {
            if (sockets.at(i).fd >= 0)
                ::close(sockets.at(i).fd);
            sockets.removeAt(i);
            return;
        }
    }
}

void CupsAction::Shared::shut(const CupsAction *owner)
{
    const QMutexLocker locked(&connectionsLock);
    const Socket *socket = find(owner);
    if (socket && socket->fd >= 0)
        ::shutdown(socket->fd, SHUT_RDWR);
}

void CupsAction::Shared::shutAll()
{
    const QMutexLocker locked(&connectionsLock);
    for (const Socket &socket : qAsConst(sockets)) {
        if (socket.fd >= 0)
            ::shutdown(socket.fd, SHUT_RDWR);
    }
}

CupsAction::Shared::Socket *CupsAction::Shared::find(const CupsAction *owner)
{
    for (Socket &socket : sockets) {
        if (socket.owner == owner)
            return &socket;
    }
    return nullptr;
}

void CupsAction::cancel(const std::shared_ptr<Shared> &shared)
{
    shared->cancelled = true;
    shared->connectCancelled = 1;
    shared->programs->stop();
    shared->shutAll();
}

void CupsAction::endWaits(const std::shared_ptr<Shared> &shared)
{
    if (!shared->unanswered && !shared->cancelled)
        return;
    shared->shutAll();
}
