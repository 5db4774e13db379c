#include "ui/printing/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gp {

namespace {

QString errnoText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// The most numbers tried before giving up on a folder.
constexpr int kMaxNumber = 1'000'000;

// A complete file in the folder under a hidden name of its own, not yet
// under the name it is meant for; removed unless it is given one.
class HiddenFile {
public:
    // The reason it could not be written, or "".
    QString write(const QString& folder, const QByteArray& bytes) {
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            const QByteArray path = QFile::encodeName(QDir(folder).filePath(
                QStringLiteral(".gridpages-%1.part").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))));
            // Mode 0666 as any new file, less what the user's mask takes away.
            fd_ = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd_ >= 0) path_ = path;
            else if (errno != EEXIST) return errnoText(errno);
        }
        if (fd_ < 0) return errnoText(EEXIST);
        for (qsizetype at = 0; at < bytes.size();) {
            const ssize_t n = ::write(fd_, bytes.constData() + at, size_t(bytes.size() - at));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return errnoText(n < 0 ? errno : ENOSPC);
            at += n;
        }
        // A disk that fills up may say so only here.
        if (::fsync(fd_) != 0) return errnoText(errno);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return errnoText(errno);
        return {};
    }

    enum Naming { Named, Taken, Failed };
    // Gives the file the name, unless something has it; link and rename
    // both refuse a name that is there, as much as a dangling link.
    Naming nameAs(const QByteArray& name, QString* why) {
        if (::link(path_.constData(), name.constData()) == 0) {
            ::unlink(path_.constData());
            path_.clear();
            return Named;
        }
        int err = errno;
        if (err != EEXIST) {
            // Folders without hard links (FAT) may still rename without replacing.
            if (::renameat2(AT_FDCWD, path_.constData(), AT_FDCWD, name.constData(), RENAME_NOREPLACE) == 0) {
                path_.clear();
                return Named;
            }
            err = errno == EINVAL || errno == ENOSYS ? err : errno;
        }
        if (err == EEXIST) return Taken;
        *why = errnoText(err);
        return Failed;
    }

    ~HiddenFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.isEmpty()) ::unlink(path_.constData());
    }

private:
    QByteArray path_;
    int fd_ = -1;
};

} // namespace

QString ReplaceFileWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Never written in place: a file cut short would be all that is left.
    file.setDirectWriteFallback(false);
    // Unbuffered: a write that fails must fail here, where the save file
    // sees it; failing in the flush at commit, it would still store the
    // shortened file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    // A write cut short says nothing; the next one says why.
    for (qsizetype at = 0; at < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + at, bytes.size() - at);
        if (n <= 0 || file.error() != QFileDevice::NoError) {
            const QString why = file.errorString();
            file.cancelWriting();
            return why;
        }
        at += n;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

QString WriteNewNumberedFile(const QString& folder, const QString& base, const QString& suffix,
                             const QByteArray& bytes, QString* why) {
    HiddenFile file;
    if (const QString failed = file.write(folder, bytes); !failed.isEmpty()) {
        *why = failed;
        return {};
    }
    const QDir dir(folder);
    struct stat st {};
    for (int n = 1; n <= kMaxNumber; ++n) {
        const QString path = dir.filePath(base + QLatin1Char(' ') + QString::number(n) + suffix);
        const QByteArray name = QFile::encodeName(path);
        // Whatever is there, a broken link too, keeps its name.
        if (::lstat(name.constData(), &st) == 0) continue;
        switch (file.nameAs(name, why)) {
        case HiddenFile::Named: return path;
        case HiddenFile::Taken: continue;
        case HiddenFile::Failed: return {};
        }
    }
    *why = QCoreApplication::translate("gp::Printer", "no free number up to %1").arg(kMaxNumber);
    return {};
}

} // namespace gp
