// Setting the printer up for a page: the print service's word on the chosen
// queue, and its paper.
#include "ui/printing/printer.h"

#include "pages/core/runtime_error.h"
#include "ui/printing/print_service.h"
#include "ui/printing/printer_choice.h"
#include "ui/printing/printer_messages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>

namespace gp {

namespace {

// Paper for a page with no printer behind it: the locale's usual size, with
// the quarter-inch margins most printers keep.
QPageSize localPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                              : QPageSize(QPageSize::A4);
}

} // namespace

QPageLayout SystemPrinter::layout(int orientation) {
    const Setup& s = setUp();
    const auto o = orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(s.pageSize, o, s.margins, QPageLayout::Point);
}

// Once per page: the print service's word on the chosen queue and its
// paper.
const SystemPrinter::Setup& SystemPrinter::setUp() {
    if (setup_) return *setup_;
    const bool toFolder = !PdfFolder().isEmpty();
    const PrinterChoice choice = ChosenPrinter();
    const QueueState q = AskQueue(choice.printer);
    Setup s;
    s.copies = choice.copies;
    // A page to be looked at first, or saved, needs only the printer's paper.
    const bool faultsCount = !toFolder && !holding_;
    const QString missing = QStringLiteral("The printer \"%1\" chosen under \"Printer\" on the main menu is not "
                                           "set up on this computer any more. Choose another printer there, and "
                                           "try again.")
                                .arg(q.name);
    if (q.stopped)
        s.trouble = QStringLiteral("The printer \"%1\" is stopped. Resume it in the system's printer settings "
                                   "(%2), and try again.")
                        .arg(q.name, ChooseAnotherPrinter());
    else if (q.rejecting)
        s.trouble = QStringLiteral("The printer \"%1\" is not accepting jobs. Let it accept jobs in the system's "
                                   "printer settings (%2), and try again.")
                        .arg(q.name, ChooseAnotherPrinter());
    ServiceReply gone = q;  // the service, when it does not answer
    if (faultsCount) {
        if (q.answer == ServiceAnswer::Failed)
            throw PrinterFault(QStringLiteral("The print service (CUPS) could not say which printer to use (%1). "
                                              "Check the printers in the system's printer settings, and try again.")
                                   .arg(q.error));
        if (q.missing) throw PrinterFault(missing);
        if (!s.trouble.isEmpty()) throw PrinterFault(s.trouble);
    }
    if (q.answer == ServiceAnswer::Answered && !q.missing && !q.name.isEmpty()) {
        // The queue's own default paper and margins.
        const QueuePaper paper = AskQueuePaper(q.name);
        if (paper.answer == ServiceAnswer::Answered) {
            s.printerName = q.name;
            s.pageSize = paper.size.isValid() ? paper.size : QPageSize(QPageSize::A4);
            s.resolution = paper.resolution > 0 ? paper.resolution : 600;
            if (paper.hasMargins) s.margins = paper.margins;
        } else if (ServiceGone(paper)) {
            gone = paper;
        } else if (faultsCount) {
            throw PrinterFault(QStringLiteral("The printer \"%1\" cannot be used (%2). Check it in the system's "
                                              "printer settings (%3), and try again.")
                                   .arg(q.name, paper.error, ChooseAnotherPrinter()));
        }
    }
    if (s.printerName.isEmpty()) {
        s.pageSize = localPaper();
        s.resolution = 600;
        s.noPrinter = ServiceGone(gone) ? ServiceDown(gone.answer)
                      : q.missing       ? missing
                                        : QStringLiteral("There is no default printer set up. Set one up in the "
                                                         "system's printer settings to print.");
    }
    s.target = toFolder ? Target::PdfFolder : s.printerName.isEmpty() ? Target::OfferPdf : Target::Printer;
    setup_ = s;
    // Sizes read by a handler that then draws nothing must not stand for a
    // later page: the set-up lasts until the event loop runs again. The
    // call goes with the printer if the printer goes first.
    if (QCoreApplication::instance()) {
        if (!lifetime_) lifetime_ = std::make_unique<QObject>();
        QTimer::singleShot(0, lifetime_.get(), [this] {
            if (!started_) setup_.reset();
        });
    }
    return *setup_;
}

} // namespace gp
