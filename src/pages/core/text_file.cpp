#include "pages/core/text_file.h"

#include "pages/core/messages.h"
#include "pages/core/runtime_error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gp {

namespace {

RuntimeError AccessError(const QString& path, const QString& why) {
    return RuntimeError(Messages::tr("Path/File access error: %1 (%2)").arg(path, why), why);
}

QString ErrnoText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// Translated where it is used: the catalogue is not loaded yet when this is made.
const char* const kNotRegular = QT_TRANSLATE_NOOP("Messages", "not a regular file");

RuntimeError TooLarge(const QString& path, qint64 maxBytes) {
    return AccessError(path, Messages::tr("larger than %1 bytes").arg(maxBytes));
}

bool writeAllAt(int fd, const QByteArray& bytes, off_t at) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), at + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

// Writes over a file that cannot be replaced, never losing what it held:
// the new content goes after the old first, so that a full disk or a size
// limit stops it before anything old is touched; only then does it go to
// the start, and the file is cut to its length. A failure on the way puts
// the old content back.
void WriteInPlace(const QString& path, const QByteArray& bytes) {
    // Non-blocking: a pipe put under the name meanwhile opens at once and
    // is refused below, instead of waiting for a reader.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw AccessError(path, ErrnoText(errno));
    const Descriptor closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw AccessError(path, ErrnoText(errno));
    if (!S_ISREG(st.st_mode)) throw AccessError(path, Messages::tr(kNotRegular));
    const off_t old = st.st_size;
    QByteArray head(qsizetype(std::min<off_t>(old, bytes.size())), Qt::Uninitialized);
    if (::pread(fd, head.data(), size_t(head.size()), 0) != head.size()) throw AccessError(path, ErrnoText(errno));
    // What went wrong, and whether the old content could be put back.
    const auto failed = [&](int err, bool restored) {
        QString why = ErrnoText(err);
        if (!restored) why += Messages::tr("; its old content could not be put back (%1)").arg(ErrnoText(errno));
        return AccessError(path, why);
    };
    if (!writeAllAt(fd, bytes, old) || ::fsync(fd) != 0) {
        const int err = errno;
        throw failed(err, ::ftruncate(fd, old) == 0);
    }
    if (!writeAllAt(fd, bytes, 0) || ::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0) {
        const int err = errno;
        throw failed(err, writeAllAt(fd, head, 0) && ::ftruncate(fd, old) == 0);
    }
}

} // namespace

TextFile::TextFile() = default;
TextFile::~TextFile() { Abandon(); }

void TextFile::Abandon() {
    if (out_) out_->cancelWriting();
    out_.reset();
    inPlace_ = false;
    inPlaceBytes_.clear();
    in_.clear();
    pos_ = 0;
    reading_ = false;
}

void TextFile::OpenOutput(const QString& path) {
    Abandon();
    if (path.isEmpty()) throw RuntimeError(Messages::tr("Bad file name or number"));
    const QByteArray name = QFile::encodeName(path);
    struct stat old {};
    const bool existed = ::stat(name.constData(), &old) == 0;
    // Replacing a device or a pipe by a plain file would destroy it.
    if (existed && !S_ISREG(old.st_mode)) throw AccessError(path, Messages::tr(kNotRegular));

    auto out = std::make_unique<QSaveFile>(path);
    // Unbuffered: a write that fails must fail where the save file sees it,
    // not in a flush at commit, which would store the shortened file.
    if (!out->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // A file that may be written in a folder that may not: in place.
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        if (!existed || ::access(folder.constData(), W_OK | X_OK) == 0) throw AccessError(path, out->errorString());
        inPlace_ = true;
        path_ = path;
        return;
    }
    if (existed) {
        struct stat now {};
        if (::fstat(out->handle(), &now) != 0) {
            const int err = errno;
            out->cancelWriting();
            throw AccessError(path, ErrnoText(err));
        }
        if (now.st_dev != old.st_dev || now.st_ino != old.st_ino) {
            // A new file that will take the old one's place: give it the old
            // one's owner (where allowed: only root may give a file away,
            // so a refusal leaves it the user's) and mode. Owner first, as
            // a change of owner clears the set-id bits.
            if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
                ::fchown(out->handle(), old.st_uid, old.st_gid) != 0 && errno != EPERM) {
                const int err = errno;
                out->cancelWriting();
                throw AccessError(path, ErrnoText(err));
            }
            if (::fchmod(out->handle(), old.st_mode & 07777) != 0) {
                const int err = errno;
                out->cancelWriting();
                throw AccessError(path, ErrnoText(err));
            }
        }
    }
    out_ = std::move(out);
    path_ = path;
}

void TextFile::OpenInput(const QString& path, qint64 maxBytes) {
    Abandon();
    if (path.isEmpty()) throw RuntimeError(Messages::tr("Bad file name or number"));
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) throw RuntimeError(Messages::tr("File not found: %1").arg(path));
        throw AccessError(path, ErrnoText(err));
    }
    // Checked before opening: opening a pipe waits for a writer, and a
    // device may never end.
    if (!S_ISREG(st.st_mode)) throw AccessError(path, Messages::tr(kNotRegular));
    if (st.st_size > maxBytes) throw TooLarge(path, maxBytes);

    // Checked again on what was opened, in case the name changed in between;
    // without O_NONBLOCK a pipe put there would block the open itself.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw AccessError(path, ErrnoText(errno));
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw AccessError(path, file.errorString());
    }
    if (::fstat(fd, &st) != 0) throw AccessError(path, ErrnoText(errno));
    if (!S_ISREG(st.st_mode)) throw AccessError(path, Messages::tr(kNotRegular));
    // One byte more than allowed tells a file that grew since.
    QByteArray data = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) throw AccessError(path, file.errorString());
    if (data.size() > maxBytes) throw TooLarge(path, maxBytes);

    in_ = std::move(data);
    pos_ = 0;
    reading_ = true;
    path_ = path;
}

bool TextFile::IsOpen() const { return out_ != nullptr || inPlace_ || reading_; }

void TextFile::Close() {
    if (inPlace_) {
        const QByteArray bytes = std::move(inPlaceBytes_);
        Abandon();
        WriteInPlace(path_, bytes);
        return;
    }
    if (!out_) {
        Abandon();
        return;
    }
    std::unique_ptr<QSaveFile> out = std::move(out_);
    // The name may have been given to something else while we wrote.
    struct stat st {};
    if (::stat(QFile::encodeName(path_).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        out->cancelWriting();
        throw AccessError(path_, Messages::tr(kNotRegular));
    }
    if (!out->commit())
        throw RuntimeError(Messages::tr("Device I/O error: %1 (%2)").arg(path_, out->errorString()), out->errorString());
}

void TextFile::PrintNumber(double v) {
    if (!out_ && !inPlace_) throw RuntimeError(Messages::tr("Bad file mode"));
    const QByteArray line = (Str(v) + QStringLiteral(" \r\n")).toLatin1();
    if (inPlace_) {
        inPlaceBytes_ += line;
        return;
    }
    if (out_->write(line) != line.size())
        throw RuntimeError(Messages::tr("Device I/O error: %1").arg(out_->errorString()), out_->errorString());
}

QString TextFile::InputField() {
    if (!reading_) throw RuntimeError(Messages::tr("Bad file mode"));
    const qsizetype n = in_.size();
    // Skip blanks and the ends of empty lines before the field.
    while (pos_ < n && (in_[pos_] == ' ' || in_[pos_] == '\t' || in_[pos_] == '\r' || in_[pos_] == '\n')) ++pos_;
    if (pos_ == n) throw RuntimeError(Messages::tr("Input past end of file"));
    const qsizetype start = pos_;
    while (pos_ < n && in_[pos_] != ',' && in_[pos_] != '\r' && in_[pos_] != '\n') ++pos_;
    const QByteArray field = in_.mid(start, pos_ - start);
    if (pos_ < n) {
        // A CR LF pair ends one line, not two.
        if (in_[pos_] == '\r' && pos_ + 1 < n && in_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
    }
    return QString::fromLatin1(field).trimmed();
}

Integer TextFile::InputInteger() {
    const QString f = InputField();
    const double v = StrictVal(f);
    return CInt(v);
}

} // namespace gp
