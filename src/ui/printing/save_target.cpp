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
    if (::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return SaveTarget::NoFolder;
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
    if (::access(name.constData(), W_OK) != 0 || (st.st_mode & 0222) == 0) return SaveTarget::ReadOnlyFile;
    // The new file is made beside the old one and then takes its name.
    return checkFolder(folder) == SaveTarget::NewFile ? SaveTarget::File : SaveTarget::ReadOnlyFolder;
}

QString RefusalFor(const QString& path, SaveTarget target) {
    const QString quoted = QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
    const QString folder = QLatin1Char('"') + QDir::toNativeSeparators(QFileInfo(path).absolutePath()) + QLatin1Char('"');
    switch (target) {
    case SaveTarget::NewFile:
    case SaveTarget::File: return {};
    case SaveTarget::ReadOnlyFile: return quoted + QStringLiteral(" is read-only: it cannot be replaced. Choose another name.");
    case SaveTarget::Folder: return quoted + QStringLiteral(" is a folder, not a file. Choose a file name.");
    case SaveTarget::Device: return quoted + QStringLiteral(" is a device, not a file. Choose another name.");
    case SaveTarget::Pipe: return quoted + QStringLiteral(" is a pipe (FIFO), not a file. Choose another name.");
    case SaveTarget::Socket: return quoted + QStringLiteral(" is a socket, not a file. Choose another name.");
    case SaveTarget::Other: return quoted + QStringLiteral(" is not a plain file. Choose another name.");
    case SaveTarget::NameTooLong:
        return quoted + QCoreApplication::translate("gp::SaveTarget",
                                                    " is a longer name than the file system takes. Choose a "
                                                    "shorter name.");
    case SaveTarget::NoFolder: return QStringLiteral("The folder ") + folder + QStringLiteral(" does not exist. Choose another place.");
    case SaveTarget::ReadOnlyFolder:
        return QStringLiteral("The folder ") + folder + QStringLiteral(" is read-only: nothing can be saved there. Choose another place.");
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
            if (MsgBox(QLatin1Char('"') + QDir::toNativeSeparators(path) +
                           QStringLiteral("\" already exists. Do you want to replace it?"),
                       kYesNo, title) == kYes)
                return path;
            continue;
        }
        MsgBox(RefusalFor(path, target), kCritical, title);
    }
}

} // namespace gp
