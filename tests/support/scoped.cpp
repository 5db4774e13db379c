/*
 * Makes temporary changes to a print queue, the process's file size limit or a mounted folder, and
 * undoes them on destruction. Constructors keep what the undo needs: the opposite command, the old
 * limits and handler, or the mount's outcome.
 */
#include "support/scoped.h"

#include "support/print_queue.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace support {

ScopedQueueState::ScopedQueueState(e2e::PrintQueue& queue, const QString& command, const QString& queueName)
    : queue_(queue), name_(queueName) {
    // The undo is settled before Admin runs, so an unknown command throws with the queue
    // untouched.
    if (command == QLatin1String("cupsdisable")) undo_ = QStringLiteral("cupsenable");
    else if (command == QLatin1String("cupsreject")) undo_ = QStringLiteral("cupsaccept");
    else throw std::invalid_argument("not a queue state command: " + command.toStdString());
    queue_.Admin(command, name_);
}

ScopedQueueState::~ScopedQueueState() {
    try {
        queue_.Admin(undo_, name_);
    } catch (const std::exception& e) {
        // A destructor must not throw; the next test on this queue fails
        // with its own message instead.
        std::fprintf(stderr, "could not restore queue %s: %s\n", qPrintable(name_), e.what());
    }
}

ScopedFileSizeLimit::ScopedFileSizeLimit(long long bytes) {
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    oldSoft_ = (long long)old.rlim_cur;
    oldHard_ = (long long)old.rlim_max;
    // By default SIGXFSZ ends the process; ignored, it leaves the write to fail with an error.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // The soft limit only: the hard one could not be raised again.
    const rlimit now{rlim_t(bytes), old.rlim_max};
    if (::setrlimit(RLIMIT_FSIZE, &now) != 0) throw std::runtime_error("cannot limit the file size");
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
    // The limit goes back before the handler, so no write meets the small limit with the old
    // handler in place.
    const rlimit old{rlim_t(oldSoft_), rlim_t(oldHard_)};
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler_);
}

ScopedSmallDisk::ScopedSmallDisk(const QString& folder, int kilobytes, bool readOnly) : folder_(folder) {
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    // A failed mount does not throw: the text in why_ is what makes mounted() false.
    if (::mount("gridpages-test", QFile::encodeName(folder).constData(), "tmpfs",
                MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0), options.constData()) != 0)
        why_ = QStringLiteral("cannot mount a small tmpfs here (") + QString::fromLocal8Bit(std::strerror(errno)) +
               QStringLiteral("): needs the administrator's rights");
}

ScopedSmallDisk::~ScopedSmallDisk() {
    // MNT_DETACH lets the unmount succeed even while a file there is still open.
    if (mounted()) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

bool ScopedSmallDisk::fill(const QString& filler, long long spare) const {
    QFile f(filler);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray block(4096, 'x');
    // With spare 10000 and 12288 bytes free, one more block leaves 8192 and the loop ends.
    struct statvfs vfs {};
    while (::statvfs(QFile::encodeName(folder_).constData(), &vfs) == 0 &&
           (long long)(vfs.f_bavail * vfs.f_frsize) >= spare) {
        // Without the flush, a block could sit in QFile's buffer and not show in the next statvfs.
        if (f.write(block) != block.size() || !f.flush()) break;
    }
    // Measured again because a failed write also ends the loop, perhaps with too much still free.
    return ::statvfs(QFile::encodeName(folder_).constData(), &vfs) == 0 &&
           (long long)(vfs.f_bavail * vfs.f_frsize) < spare;
}

} // namespace support
