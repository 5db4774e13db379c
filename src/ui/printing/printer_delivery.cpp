// A finished page sent where it goes: the printer, as one job of its
// copies, or the PDF folder.
#include "ui/printing/printer.h"

#include "pages/core/runtime_error.h"
#include "ui/printing/copies_question.h"
#include "ui/printing/page_titles.h"
#include "ui/printing/print_service.h"
#include "ui/printing/printer_choice.h"
#include "ui/printing/printer_messages.h"
#include "ui/printing/sent_notice.h"
#include "ui/printing/service_wait.h"
#include "ui/printing/whole_file.h"

#include <QCoreApplication>
#include <QDir>

namespace gp {

ServiceReply SystemPrinter::sendToPrinter() {
    const QString name = setup_->printerName;
    // More than one copy is asked about first; a page not to go goes nowhere.
    const int copies = CopiesToPrint(JobTitle(), name, setup_->copies);
    if (copies == 0) return {};
    JobReply r;
    try {
        r = SendPdfJob(name, JobTitle(), renderPage(true), pageLayout_, copies);
    } catch (const WindowLeft& left) {
        // Said where the user went: the main menu.
        if (left.underWay) ShowSentNotice(JobOnItsWay(name));
        throw;
    }
    // Never "try again" for a page that may be queued: that would print it twice.
    if (r.notKnown) throw PrinterFault(JobNotKnown(name));
    if (ServiceGone(r)) return r;
    if (r.answer == ServiceAnswer::LoginNeeded) throw PrinterFault(PrinterNeedsLogin(name));
    if (r.answer != ServiceAnswer::Answered) throw PrinterFault(JobNotSent(name, r.error));
    ++jobsSent_;
    ShowSentNotice(setup_->calibration.InUse()
                       ? QCoreApplication::translate("gp::Printer", "Sent to the printer \"%1\", %2, calibrated.")
                             .arg(name, CopiesText(copies))
                       : QCoreApplication::translate("gp::Printer", "Sent to the printer \"%1\", %2.")
                             .arg(name, CopiesText(copies)));
    return r;
}

void SystemPrinter::deliver() {
    switch (setup_->target) {
    case Target::Printer:
        // The service gone between the set-up and the job: the page need not be lost.
        if (const ServiceReply r = sendToPrinter(); ServiceGone(r)) offerPdf(ServiceDown(r.answer));
        break;
    case Target::PdfFolder: {
        const QString folder = PdfFolder();
        if (!QDir(folder).exists())
            throw RuntimeError(QCoreApplication::translate("gp::Printer", "The page could not be saved: the folder \"%1\" does not exist.")
                                   .arg(QDir::toNativeSeparators(folder)));
        QString why;
        const QString path =
            WriteNewNumberedFile(folder, FileNameFromTitle(JobTitle()), QStringLiteral(".pdf"), renderPage(), &why);
        if (path.isEmpty())
            throw RuntimeError(QCoreApplication::translate("gp::Printer", "The page could not be saved in the folder \"%1\" (%2). Nothing was written there.")
                                   .arg(QDir::toNativeSeparators(folder), why));
        ShowSentNotice(QCoreApplication::translate("gp::Printer", "Saved as \"%1\".").arg(QDir::toNativeSeparators(path)));
        break;
    }
    case Target::OfferPdf: offerPdf(setup_->noPrinter); break;
    }
}

} // namespace gp
