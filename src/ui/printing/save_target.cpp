/*
 * Sorts a path the user picked into one SaveTarget and turns the unusable ones into a message.
 * ChooseSaveFile drives the loop: it passes the path from the box to CheckSaveTarget, returns it
 * when it is new or the user agrees to a replacement, and otherwise asks again. The checks hold
 * nothing open, so the answer describes the moment of the call and the later write can still fail.
 */
#include "ui/printing/save_target.h"

#include "pages/core/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace gp {

namespace {

SaveTarget checkFolder(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat st {};
    // stat follows links, so a link to a folder passes as a folder. A folder that cannot be looked
    // up, for whatever reason, also counts as NoFolder.
    if (::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return SaveTarget::NoFolder;
    // Making an entry in a folder takes both write and search permission, so W_OK alone would not
    // do.
    return ::access(name.constData(), W_OK | X_OK) == 0 ? SaveTarget::NewFile : SaveTarget::ReadOnlyFolder;
}

} // namespace

SaveTarget CheckSaveTarget(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return checkFolder(folder);
        if (errno == ENAMETOOLONG) return SaveTarget::NameTooLong;
        return SaveTarget::Other;
    }
    if (S_ISDIR(st.st_mode)) return SaveTarget::Folder;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return SaveTarget::Device;
    if (S_ISFIFO(st.st_mode)) return SaveTarget::Pipe;
    if (S_ISSOCK(st.st_mode)) return SaveTarget::Socket;
    if (!S_ISREG(st.st_mode)) return SaveTarget::Other;
    // access lets the administrator write a file of mode 0444, so the mode is tested too: 0444 &
    // 0222 is 0, which makes it read-only.
    if (::access(name.constData(), W_OK) != 0 || (st.st_mode & 0222) == 0) return SaveTarget::ReadOnlyFile;
    // The new file is made beside the old one and then takes its name.
    return checkFolder(folder) == SaveTarget::NewFile ? SaveTarget::File : SaveTarget::ReadOnlyFolder;
}

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(gp::SaveTarget)
};
} // namespace

QString RefusalFor(const QString& path, SaveTarget target) {
    const QString quoted = QDir::toNativeSeparators(path);
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    switch (target) {
    case SaveTarget::NewFile:
    case SaveTarget::File: return {};
    case SaveTarget::ReadOnlyFile: return Texts::tr("\"%1\" is read-only: it cannot be replaced. Choose another name.").arg(quoted);
    case SaveTarget::Folder: return Texts::tr("\"%1\" is a folder, not a file. Choose a file name.").arg(quoted);
    case SaveTarget::Device: return Texts::tr("\"%1\" is a device, not a file. Choose another name.").arg(quoted);
    case SaveTarget::Pipe: return Texts::tr("\"%1\" is a pipe (FIFO), not a file. Choose another name.").arg(quoted);
    case SaveTarget::Socket: return Texts::tr("\"%1\" is a socket, not a file. Choose another name.").arg(quoted);
    case SaveTarget::Other: return Texts::tr("\"%1\" is not a plain file. Choose another name.").arg(quoted);
    case SaveTarget::NameTooLong:
        return Texts::tr("\"%1\" is a longer name than the file system takes. Choose a shorter name.").arg(quoted);
    case SaveTarget::NoFolder: return Texts::tr("The folder \"%1\" does not exist. Choose another place.").arg(folder);
    case SaveTarget::ReadOnlyFolder:
        return Texts::tr("The folder \"%1\" is read-only: nothing can be saved there. Choose another place.").arg(folder);
    }
    return {};
}

QString ChooseSaveFile(const QString& title, const QString& suggested, const QString& suffix) {
    QString start = suggested;
    for (;;) {
        const QString path = SaveFileBox(title, start, suffix);
        if (path.isEmpty()) return {};
        start = path;
        const SaveTarget target = CheckSaveTarget(path);
        if (target == SaveTarget::NewFile) return path;
        if (target == SaveTarget::File) {
            if (MsgBox(QCoreApplication::translate("gp::SaveTarget", "\"%1\" already exists. Do you want to replace it?")
                           .arg(QDir::toNativeSeparators(path)),
                       kYesNo, title) == kYes)
                return path;
            continue;
        }
        // The two targets with an empty refusal text have been dealt with above, so there is a
        // message to show here.
        MsgBox(RefusalFor(path, target), kCritical, title);
    }
}

} // namespace gp
