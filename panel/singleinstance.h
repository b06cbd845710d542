#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;
class QWidget;

// One panel per user and display. Two would overwrite each other in
// silence: each Apply sends every option its panel holds, so a panel that
// still shows old values puts them back over what the other just applied.
// The first start holds a lock in the user's runtime folder, keyed by the
// display, and listens on a socket beside it; a later start on the same
// display connects there, which brings the open window to the front, and
// ends. A lock left by a panel that died, or whose holder does not answer,
// does not count: a start that cannot bring the open panel to the front
// runs as a panel of its own rather than show nothing.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        // This process holds the lock: it is the panel of the display.
        First,
        // Another panel of the user runs on this display (and was asked to
        // come to the front).
        Taken,
        // No folder only the user can enter, no socket to listen at, or a
        // holder that does not answer: the panel runs unguarded.
        Unguarded,
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    Claim claim();
    // The window brought to the front when another start knocks; a modal
    // window over it (a box, the first-run question) comes over it.
    void setWindow(QWidget *window);

    // XDG_RUNTIME_DIR when only the user can enter it, else a folder of the
    // user's own in the temporary folder, else in /tmp; one whose path has
    // room for the socket's; empty when none is so.
    static QString runtimeFolder();
    // The display this process shows on, as a part of a file name.
    static QString displayKey();

private:
    // The socket's name in the runtime folder.
    static QString socketName();
    Claim listen();
    void takeKnocks();
    bool knock() const;

    QString lockPath;
    QString socketPath;
    std::unique_ptr<QLockFile> lock;
    QLocalServer *server = nullptr;
    QPointer<QWidget> window;
};
