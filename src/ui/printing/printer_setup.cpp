// Setting the printer up for a page: the print service's word on the chosen
// queue, and its paper.
#include "ui/printing/printer.h"

#include "pages/core/dialogs.h"
#include "pages/core/runtime_error.h"
#include "ui/forms/print_strip.h"
#include "ui/printing/print_service.h"
#include "ui/printing/printer_choice.h"
#include "ui/printing/printer_messages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTimer>

#include <optional>

namespace gp {

namespace {

// Where people print on Letter paper rather than A4, as the C library's
// paper settings for their locales have it.
bool letterTerritory(QLocale::Territory t) {
    switch (t) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::CostaRica:
    case QLocale::DominicanRepublic:
    case QLocale::ElSalvador:
    case QLocale::Guatemala:
    case QLocale::Honduras:
    case QLocale::Nicaragua:
    case QLocale::Panama:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::Venezuela:
    case QLocale::Belize:
        return true;
    default:
        return false;
    }
}

// Paper for a page with no printer behind it, or one that names none.
QPageSize localePaper() {
    // The locale that sets the paper, as the C library picks it: whether or
    // not that locale is installed here.
    QString name;
    for (const char* var : {"LC_ALL", "LC_PAPER", "LANG"})
        if (name = qEnvironmentVariable(var); !name.isEmpty()) break;
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const bool letter = !name.isEmpty() && name != QLatin1String("C") && name != QLatin1String("POSIX") &&
                        letterTerritory(QLocale(name).territory());
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

// The printer the ruler page of a calibration goes to, while it is printed.
std::optional<QString> uncalibratedTo;

} // namespace

SystemPrinter::UncalibratedTo::UncalibratedTo(const QString& printer) {
    uncalibratedTo = printer;
    TheSystemPrinter().DoAbort();
}

SystemPrinter::UncalibratedTo::~UncalibratedTo() {
    uncalibratedTo.reset();
    TheSystemPrinter().DoAbort();
}

QPageLayout SystemPrinter::layout(int orientation) {
    const Setup& s = setUp();
    const auto o = orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(s.pageSize, o, s.margins, QPageLayout::Point);
}

// Once per page: the print service's word on the chosen queue and its
// paper. A page for a file asks only what gives its paper, and a page for
// the PDF folder does not wait long for it.
const SystemPrinter::Setup& SystemPrinter::setUp() {
    if (setup_) return *setup_;
    const bool toFolder = !PdfFolder().isEmpty();
    const bool paperOnly = toFolder || (holding_ && holdToSave_);
    const PrinterChoice choice = uncalibratedTo ? PrinterChoice{*uncalibratedTo, 1} : ChosenPrinter();
    if (const QString note = TakeUnreadableChoiceNote(); !note.isEmpty()) MsgBox(note, kOkOnly, PrinterTitle());
    const QueueState q = AskQueue(choice.printer, toFolder ? kQuickServiceTimeoutMs : kServiceTimeoutMs);
    Setup s;
    s.copies = choice.copies;
    bool refreshStrips = false;
    // A page to be looked at first, or saved, needs only the printer's paper.
    const bool faultsCount = !toFolder && !holding_;
    const QString name = q.name.isEmpty() ? choice.printer : q.name;
    if (q.answer == ServiceAnswer::Answered && !q.missing && !q.name.isEmpty()) {
        s.printerName = q.name;
        // The strips name a calibrated default printer as such once its name is known.
        if (choice.printer.isEmpty() && NoteSystemDefault(q.name)) refreshStrips = true;
        // A queue that names no paper, nor do its printers: the locale's.
        s.pageSize = q.paper.size.isValid() ? q.paper.size : localePaper();
        s.resolution = q.paper.resolution > 0 ? q.paper.resolution : 600;
        if (q.paper.hasMargins) s.margins = q.paper.margins;
        // Only a page that goes to the printer as a job is scaled, never
        // one to be saved.
        if (!toFolder && !(holding_ && holdToSave_) && !uncalibratedTo) s.calibration = CalibrationOf(q.name);
        if (q.stopped) s.trouble = PrinterStopped(q.name);
        else if (q.rejecting) s.trouble = PrinterRejecting(q.name);
    }
    QString why;  // why there is no printer to send the page to
    if (ServiceGone(q)) why = ServiceDown(q.answer);
    else if (q.answer == ServiceAnswer::LoginNeeded) why = PrinterNeedsLogin(name);
    else if (q.answer == ServiceAnswer::Failed)
        why = name.isEmpty() ? NoPrinterToUse(q.error) : PrinterUnusable(name, q.error);
    else if (q.missing) why = PrinterGone(name);
    if (faultsCount && !ServiceGone(q)) {
        if (!why.isEmpty()) throw PrinterFault(why);
        if (!s.trouble.isEmpty()) throw PrinterFault(s.trouble);
    }
    if (s.printerName.isEmpty()) {
        s.pageSize = localePaper();
        s.resolution = 600;
        if (why.isEmpty() && !paperOnly) {
            // No default printer: the main menu's choice helps when there are printers to choose from.
            const PrintQueues queues = ListPrintQueues();
            why = NoDefaultPrinter(queues.answer == ServiceAnswer::Answered && !queues.names.isEmpty());
        }
        s.noPrinter = why;
    }
    s.target = toFolder ? Target::PdfFolder : s.printerName.isEmpty() ? Target::OfferPdf : Target::Printer;
    setup_ = s;
    if (refreshStrips) RefreshPrintStrips();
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
