#include "String2File.h"

#include "platform/runtime_error.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace gp {

namespace {

QString AccessError(const QString& path) { return QStringLiteral("Path/File access error: ") + path; }

// A short name beside the target, not in use yet, for the file being
// written: short so that any name the user may save under still works.
QString WorkName(const QFileInfo& target) {
    const QString base = target.absolutePath() + QStringLiteral("/.string-art-");
    int n = 1;
    while (QFileInfo::exists(base + QString::number(n) + QStringLiteral(".saving"))) ++n;
    return base + QString::number(n) + QStringLiteral(".saving");
}

std::filesystem::path FsPath(const QString& p) { return std::filesystem::path(QFile::encodeName(p).toStdString()); }

} // namespace

void WriteDrawingFile(const QString& path, const DrawingFileContent& d) {
    if (path.isEmpty()) throw RuntimeError(QStringLiteral("Bad file name or number"));
    QFileInfo target(path);
    // Writing through a link replaces what it points to, not the link.
    if (target.isSymLink()) target = QFileInfo(target.symLinkTarget());
    if (target.isDir() || (target.exists() && !target.isWritable())) throw RuntimeError(AccessError(path));
    if (!target.absoluteDir().exists()) throw RuntimeError(AccessError(path));

    const QString work = WorkName(target);
    qint64 expected = 0;
    TextFile f;
    try {
        f.OpenOutput(work);
        auto put = [&](Integer v) {
            f.PrintNumber(v);
            expected += Str(v).size() + 3;  // trailing blank, CR, LF
        };
        put(d.nextPt);
        put(d.numPts);
        for (size_t i = 0; i < d.xs.size(); ++i) {
            put(d.xs[i]);
            put(d.ys[i]);
        }
        f.Close();
        // A full disk may only show when the buffers are flushed at close.
        if (QFileInfo(work).size() != expected) throw RuntimeError(QStringLiteral("Device I/O error: ") + path);
        if (target.exists()) QFile::setPermissions(work, QFile::permissions(target.absoluteFilePath()));
        std::error_code ec;
        std::filesystem::rename(FsPath(work), FsPath(target.absoluteFilePath()), ec);
        if (ec) throw RuntimeError(AccessError(path) + QStringLiteral(" (") + QString::fromStdString(ec.message()) + QStringLiteral(")"));
    } catch (...) {
        f.Close();
        QFile::remove(work);
        throw;
    }
}

DrawingFileContent ReadDrawingFile(const QString& path, int maxPoints) {
    TextFile f;
    f.OpenInput(path);
    DrawingFileContent d;
    d.nextPt = f.InputInteger();
    d.numPts = f.InputInteger();
    if (d.numPts > maxPoints) throw RuntimeError(QStringLiteral("Subscript out of range"));
    for (int i = 1; i <= d.numPts.value(); ++i) {
        d.xs.push_back(f.InputInteger());
        d.ys.push_back(f.InputInteger());
    }
    f.Close();
    return d;
}

} // namespace gp
