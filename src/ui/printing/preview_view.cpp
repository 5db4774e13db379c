/*
 * Finds the preview module on first use and makes views through its factory function, whose
 * address is kept for later previews.
 */
#include "ui/printing/preview_view.h"

#include "pages/core/runtime_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace gp {

namespace {

// Beside the program (the build tree), else where the install puts it.
MakePreviewViewFn loadModule() {
    static MakePreviewViewFn make = nullptr;
    static QString why;
    // Only success is remembered; after a failure the next preview searches again.
    if (make) return make;
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& dir : {here.path(), here.filePath(QStringLiteral(GRIDPAGES_MODULE_DIR))}) {
        QLibrary lib(QDir(dir).filePath(QStringLiteral("gridpages-preview")));
        if (lib.load()) {
            make = reinterpret_cast<MakePreviewViewFn>(lib.resolve("gridpages_make_preview_view"));
            if (make) return make;
        }
        // Also reached when the library loads but lacks the function. The second place overwrites
        // the first one's reason, so the message tells of the last place tried.
        why = lib.errorString();
    }
    throw RuntimeError(QStringLiteral("The page preview cannot be shown: its module could not be loaded (") + why +
                       QStringLiteral(")."));
}

} // namespace

std::unique_ptr<PreviewView> MakePreviewView(QWidget* parent, const QPageLayout& layout, int dpi, const QString& title,
                                             PreviewPaint paint) {
    // The factory returns a bare pointer that the caller owns; it is wrapped at once.
    return std::unique_ptr<PreviewView>(loadModule()(parent, layout, dpi, title, paint));
}

} // namespace gp
