// Files outside the user's settings folder written on a full disk: other
// programs' settings that Apply edits and the maker answers' cache keep
// their bytes when a write cannot take, and the caller hears so. Each case
// runs on a small tmpfs of its own, mounted in a mount namespace of this
// process only (so it needs root), which goes when the process ends.
#include "appprintsettings.h"
#include "atomicfile.h"
#include "makeranswerfile.h"
#include "temporaryhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr int pageBytes = 4096;
constexpr mode_t testUmask = 027;
constexpr mode_t oldMode = 0604;  // no umask gives it

enum Writer { Direct, PageSetup, Registry, AnswerCache };

// A tmpfs of 16 pages on a folder while this lives.
class SmallTmpfs
{
public:
    explicit SmallTmpfs(const QString &at)
        : m_at(QFile::encodeName(at))
    {
        m_mounted = ::mount("halvane-fulldisk", m_at.constData(), "tmpfs", 0, "size=64k,mode=0755") == 0;
        m_error = m_mounted ? 0 : errno;
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;
    ~SmallTmpfs()
    {
        if (m_mounted)
            ::umount2(m_at.constData(), MNT_DETACH);
    }

    bool isMounted() const { return m_mounted; }
    const char *error() const { return std::strerror(m_error); }

private:
    QByteArray m_at;
    bool m_mounted = false;
    int m_error = 0;
};

// Fills the file system at folder until exactly pages pages stay free.
bool fillLeaving(const QString &folder, int pages)
{
    const QByteArray filler = QFile::encodeName(folder + QStringLiteral("/filler"));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    static const char page[pageBytes] = {};
    off_t size = 0;
    while (::write(fd, page, pageBytes) == pageBytes)
        size += pageBytes;
    const bool full = errno == ENOSPC && size >= off_t(pages) * pageBytes
        && ::ftruncate(fd, size - off_t(pages) * pageBytes) == 0;
    ::close(fd);
    struct statvfs room;
    return full && ::statvfs(filler.constData(), &room) == 0 && room.f_bsize == pageBytes
        && room.f_bavail == fsblkcnt_t(pages);
}

bool put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
        && ::chmod(QFile::encodeName(path).constData(), oldMode) == 0;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<missing>");
}

mode_t modeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// What a link says, byte for byte; empty when path is no link.
QByteArray linkText(const QString &path)
{
    char text[PATH_MAX];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return length > 0 ? QByteArray(text, int(length)) : QByteArray();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Some lines of text, 1,080 bytes in all.
QByteArray settingsOf1080Bytes(const QByteArray &head)
{
    QByteArray bytes = head;
    while (bytes.size() < 1080)
        bytes += "# kept as the user wrote it\n";
    bytes.truncate(1079);
    return bytes + '\n';
}

const QByteArray a4PageSetup = AppPrintSettings::pageSetupTable().value(QStringLiteral("A4")).toUtf8();
const QByteArray collateLine = QByteArrayLiteral(
    "<item oor:path=\"/org.openoffice.Office.Common/Print/Option/Writer\"><prop oor:name=\"Collate\" "
    "oor:op=\"fuse\"><value>true</value></prop></item>\n");
const QByteArray registryBefore =
    settingsOf1080Bytes(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + collateLine);

MakerAnswers answers(time_t changed)
{
    MakerAnswers all;
    all[QStringLiteral("127.0.0.1:631")].insert(QStringLiteral("Office"), {changed, QStringLiteral("Quorvan M 4020"), true});
    return all;
}

QByteArray answerFileBytes(const MakerAnswers &all)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("maker-answers"));
    return scratch.isValid() && MakerAnswerFile::write(path, all) ? readBytes(path) : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Writer)

class FullDiskTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Mounts of this process's own, gone with it; made before any thread starts.
        QVERIFY2(::unshare(CLONE_NEWNS) == 0, qPrintable(QStringLiteral("a mount namespace of its own needs root: %1")
                                                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        QVERIFY2(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0, std::strerror(errno));
        ::umask(testUmask);
    }

    // A row per writer, plain and behind a link, on a full disk and with
    // room (one page free too where the new bytes take more than a page):
    // the new bytes when they fit, else the old ones and false; the old
    // permissions (a new file's from the umask), the link still a link, and
    // no temporary file left anywhere.
    void writeTakesWholeOrNotAtAll_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("before");  // null: no file there
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("freePages");

        struct Case
        {
            const char *name;
            Writer writer;
            QString file;
            QByteArray before;
            QByteArray after;
        };
        const QByteArray plainBefore = settingsOf1080Bytes("[Settings]\nsize=A4\n");
        const Case cases[] = {
            {"100 bytes", Direct, QStringLiteral(".config/tool/settings.ini"), plainBefore, QByteArray(100, 'n')},
            {"5,000 bytes", Direct, QStringLiteral(".config/tool/settings.ini"), plainBefore, QByteArray(5000, 'n')},
            {"a new file", Direct, QStringLiteral(".config/tool/settings.ini"), QByteArray(), QByteArray(100, 'n')},
            {"page setup", PageSetup, QStringLiteral(".config/gedit/gedit-page-setup"),
             settingsOf1080Bytes("[Page Setup]\nPPDName=Letter\n"), a4PageSetup},
            {"registry", Registry, QStringLiteral(".config/libreoffice/4/user/registrymodifications.xcu"),
             registryBefore, QByteArray(registryBefore).replace("true", "false")},
            {"maker answers", AnswerCache, QStringLiteral(".cache/halvane/maker-answers"),
             answerFileBytes(answers(1700000000)), answerFileBytes(answers(1700000001))},
        };
        for (const Case &one : cases) {
            QVERIFY(!one.after.isEmpty() && one.before != one.after);
            for (const bool linked : {false, true}) {
                for (const int freePages : {0, 1, 8}) {
                    // One free page is a case of its own only where the bytes outgrow it.
                    if (freePages == 1 && one.after.size() <= pageBytes)
                        continue;
                    const char *room = freePages == 0 ? "full" : freePages == 1 ? "one page free" : "room";
                    QTest::addRow("%s, %s%s", one.name, room, linked ? ", linked" : "")
                        << one.writer << one.file << one.before << one.after << linked << freePages;
                }
            }
        }
    }

    void writeTakesWholeOrNotAtAll()
    {
        QFETCH(Writer, writer);
        QFETCH(QString, file);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(bool, linked);
        QFETCH(int, freePages);

        TemporaryHome home;
        QVERIFY(home.isValid());
        const SmallTmpfs disk(home.path());
        QVERIFY2(disk.isMounted(), disk.error());
        const QString path = home.filePath(file);
        // A user's configuration kept elsewhere, linked by a relative name.
        const QString stored = linked ? home.filePath(QStringLiteral("dotfiles/") + QFileInfo(file).fileName()) : path;
        QVERIFY(QDir().mkpath(QFileInfo(path).path()) && QDir().mkpath(QFileInfo(stored).path()));
        if (!before.isNull())
            QVERIFY(put(stored, before));
        const QByteArray link = QFile::encodeName(QDir(QFileInfo(path).path()).relativeFilePath(stored));
        if (linked)
            QVERIFY(::symlink(link.constData(), QFile::encodeName(path).constData()) == 0);
        QVERIFY2(fillLeaving(home.path(), freePages), "the tmpfs could not be filled to the page");

        const bool fits = after.size() <= freePages * pageBytes;
        switch (writer) {
        case Direct:
            QCOMPARE(writeFileAtomically(path, after), fits);
            break;
        case AnswerCache:
            QCOMPARE(MakerAnswerFile::write(path, answers(1700000001)), fits);
            break;
        case PageSetup:
        case Registry: {
            // Apply's own steps; it tells the user nothing of these files.
            const SettingsSnapshot chosen{{QStringLiteral("PageSize"), QStringLiteral("A4")}};
            AppPrintSettings apply(&chosen);
            apply.scanHome();
            QCOMPARE(apply.foundFiles.values(), QStringList{path});
            apply.apply();
            break;
        }
        }

        if (before.isNull() && !fits) {
            QVERIFY(!QFileInfo::exists(stored));
        } else {
            QCOMPARE(readBytes(stored), fits ? after : before);
            QCOMPARE(modeOf(stored), before.isNull() ? 0666 & ~testUmask : oldMode);
        }
        QStringList beside;
        if (QFileInfo::exists(stored))
            beside << QFileInfo(stored).fileName();
        if (linked) {
            QCOMPARE(linkText(path), link);
            QCOMPARE(entries(QFileInfo(path).path()), QStringList{QFileInfo(path).fileName()});
        }
        QCOMPARE(entries(QFileInfo(stored).path()), beside);
    }
};

QTEST_GUILESS_MAIN(FullDiskTest)
#include "tst_fulldisk.moc"
