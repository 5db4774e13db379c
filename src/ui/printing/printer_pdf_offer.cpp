// A page with no printer to take it offered as a PDF file, and saved where
// the user says.
#include "ui/printing/printer.h"

#include "pages/core/dialogs.h"
#include "pages/core/runtime_error.h"
#include "ui/printing/page_titles.h"
#include "ui/printing/pdf_folder.h"
#include "ui/printing/save_target.h"
#include "ui/printing/sent_notice.h"
#include "ui/printing/whole_file.h"

#include <QCoreApplication>
#include <QDir>

namespace gp {

void SystemPrinter::offerPdf(const QString& why) {
    if (MsgBox(QCoreApplication::translate("gp::Printer", "%1 Save the page as a PDF file instead?").arg(why), kYesNo,
               PrinterTitle()) != kYes)
        return;
    saveAsPdf();
}

bool SystemPrinter::saveAsPdf() {
    // The page's title as the name, in the folder of the last PDF saved.
    const QString suggested = QDir(PdfStartFolder()).filePath(FileNameFromTitle(JobTitle()) + QStringLiteral(".pdf"));
    const QString path = ChooseSaveFile(QCoreApplication::translate("gp::Printer", "Save the Page as PDF"), suggested, QStringLiteral("pdf"));
    if (path.isEmpty()) return false;
    const QString shown = QDir::toNativeSeparators(path);
    if (const QString why = ReplaceFileWhole(path, renderPage()); !why.isEmpty())
        throw RuntimeError(QCoreApplication::translate("gp::Printer", "The page could not be saved as \"%1\" (%2). Nothing there was changed.")
                               .arg(shown, why));
    RememberPdfFolder(path);
    ShowSentNotice(QCoreApplication::translate("gp::Printer", "Saved as \"%1\".").arg(shown));
    return true;
}

} // namespace gp
