#include "ui/printing/pdf_folder.h"

#include "ui/printing/printer_choice.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace gp {

namespace {
const QString kFolderKey = QStringLiteral("pdf/folder");
// A settings file is a few lines; anything larger is not ours.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;
} // namespace

QString PdfFolderSettingsPath() {
    return QFileInfo(PrinterSettingsPath()).dir().filePath(QStringLiteral("saving.conf"));
}

QString PdfStartFolder() {
    const QFileInfo file(PdfFolderSettingsPath());
    if (file.isFile() && file.size() <= kMaxSettingsBytes) {
        const QSettings settings(file.filePath(), QSettings::IniFormat);
        const QVariant v = settings.value(kFolderKey);
        if (v.typeId() == QMetaType::QString) {
            const QString folder = v.toString();
            if (QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir()) return folder;
        }
    }
    return QDir::homePath();
}

void RememberPdfFolder(const QString& path) {
    const QFileInfo file(PdfFolderSettingsPath());
    // Not a file of ours there, or no folder for it: the folder is just not kept.
    if (file.exists() && !file.isFile()) return;
    if (!QDir().mkpath(file.absolutePath())) return;
    QSettings settings(file.filePath(), QSettings::IniFormat);
    settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
    settings.sync();
}

} // namespace gp
