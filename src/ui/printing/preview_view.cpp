#include "ui/printing/preview_view.h"

#include "pages/core/runtime_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <cups/cups.h>

namespace gp {

namespace {

// Beside the program (the build tree), else where the install puts it.
MakePreviewViewFn loadModule() {
    static MakePreviewViewFn make = nullptr;
    static QString why;
    if (make) return make;
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& dir : {here.path(), here.filePath(QStringLiteral(GRIDPAGES_MODULE_DIR))}) {
        QLibrary lib(QDir(dir).filePath(QStringLiteral("gridpages-preview")));
        if (lib.load()) {
            make = reinterpret_cast<MakePreviewViewFn>(lib.resolve("gridpages_make_preview_view"));
            if (make) return make;
        }
        why = lib.errorString();
    }
    throw RuntimeError(
        QCoreApplication::translate("gp::Printer", "The page preview cannot be shown: its module could not be loaded (%1).")
            .arg(why));
}

// Qt's printer, which the view draws on, asks the print system for its
// printers when it is made, over libcups's shared connection, which waits
// a minute for each answer of a silent service. The view prints to PDF and
// needs none of them: on this thread the print system is out of reach
// while it is made.
class PrintSystemAside {
public:
    PrintSystemAside() {
        const QByteArray server = cupsServer();
        saved_ = server.startsWith('/') ? server : server + ':' + QByteArray::number(ippPort());
        cupsSetServer("/nonexistent/gridpages-preview.sock");
    }
    ~PrintSystemAside() { cupsSetServer(saved_.constData()); }
    PrintSystemAside(const PrintSystemAside&) = delete;
    PrintSystemAside& operator=(const PrintSystemAside&) = delete;

private:
    QByteArray saved_;
};

} // namespace

std::unique_ptr<PreviewView> MakePreviewView(QWidget* parent, const QPageLayout& layout, int dpi, const QString& title,
                                             PreviewPaint paint) {
    const MakePreviewViewFn make = loadModule();
    const PrintSystemAside aside;
    return std::unique_ptr<PreviewView>(make(parent, layout, dpi, title, paint));
}

} // namespace gp
