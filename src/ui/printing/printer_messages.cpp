/*
 * Builds the sentences shown when a page cannot be printed or its fate is unknown, and tells which
 * service answers still leave a PDF file as a way out. Each text is made afresh from its
 * arguments, and nothing is kept between calls. The set-up and the delivery of a page pick the
 * text, then throw it as a fault, show it as a notice or put it before the offer of a PDF file.
 */
#include "ui/printing/printer_messages.h"

#include <QCoreApplication>

namespace gp {

namespace {
// Gives tr() the context "gp::Printer", the one the delivery code passes to translate(). Under
// another name the translations of these texts would not be found.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(gp::Printer)
};
} // namespace

// A clause without capital or full stop, because the callers below set it in brackets inside their
// own sentence.
QString ChooseAnotherPrinter() {
    return Texts::tr("or choose another printer under \"Printer\" on the main menu");
}

// The cases run from the most telling down. A remote server comes first, as advice on the local
// service would not help there; then a service that took the request but gave no reply; then one
// not installed. What remains is installed but not running. Full sentences, since offerPdf adds
// its question after them.
QString ServiceDown(ServiceAnswer answer) {
    const QString remote = RemotePrintServer();
    if (!remote.isEmpty())
        return Texts::tr("The print server \"%1\" does not answer, so the page cannot be printed. "
                              "Check that it is on and can be reached, and try again.")
            .arg(remote);
    if (answer == ServiceAnswer::NoAnswer)
        return Texts::tr(
            "The page cannot be printed: the print service (CUPS) is not answering (it took the request and gave "
            "no reply). To print, restart it, for example with \"sudo systemctl restart cups\".");
    if (!PrintServiceInstalled())
        return Texts::tr(
            "This computer has no print service (CUPS is not installed), so the page cannot be printed. "
            "To print, install it, for example with \"sudo apt-get install cups\", and set up the printer.");
    return Texts::tr(
        "The print service (CUPS) is not running, so the page cannot be printed. To print, start it, for "
        "example with \"sudo systemctl start cups\".");
}

// A login request or a failed request does not count: the service is there, so the caller reports
// a fault instead of offering a PDF file.
bool ServiceGone(const ServiceReply& r) {
    return r.answer == ServiceAnswer::NotRunning || r.answer == ServiceAnswer::NoAnswer;
}

// For a queue both stopped and rejecting, setUp gives this text and not the next.
QString PrinterStopped(const QString& name) {
    return Texts::tr("The printer \"%1\" is stopped. Resume it in the system's printer settings (%2), and try "
                          "again.")
        .arg(name, ChooseAnotherPrinter());
}

QString PrinterRejecting(const QString& name) {
    return Texts::tr("The printer \"%1\" is not accepting jobs. Let it accept jobs in the system's printer "
                          "settings (%2), and try again.")
        .arg(name, ChooseAnotherPrinter());
}

QString PrinterGone(const QString& name) {
    return Texts::tr("The printer \"%1\" chosen under \"Printer\" on the main menu is not set up on this "
                          "computer any more. Choose another printer there, and try again.")
        .arg(name);
}

QString PrinterNeedsLogin(const QString& name) {
    return Texts::tr("The printer \"%1\" asks for a user name and password, which this program cannot give: "
                          "print to another printer or ask whoever runs it.")
        .arg(name);
}

// `why` is the service's own error text. Name and reason go in with one arg call, so a percent
// sign in either is left as it is.
QString PrinterUnusable(const QString& name, const QString& why) {
    return Texts::tr("The printer \"%1\" cannot be used (%2). Check it in the system's printer settings (%3), "
                          "and try again.")
        .arg(name, why, ChooseAnotherPrinter());
}

// For a failed request when neither the reply nor the choice has a printer name to show.
QString NoPrinterToUse(const QString& why) {
    return Texts::tr("The print service (CUPS) could not say which printer to use (%1). Check the printers in "
                          "the system's printer settings, and try again.")
        .arg(why);
}

// With queues to choose from, the program's own menu solves it; without, only the system's
// settings can.
QString NoDefaultPrinter(bool queuesSetUp) {
    if (queuesSetUp)
        return Texts::tr("There is no default printer set up. To print, choose a printer under \"Printer\" > "
                              "\"Printer and Copies...\" on the main menu.");
    return Texts::tr("There is no default printer set up. Set one up in the system's printer settings to "
                          "print.");
}

QString JobNotSent(const QString& name, const QString& why) {
    return Texts::tr("The page could not be sent to the printer \"%1\" (%2). Check the printer in the "
                          "system's printer settings (%3), and try again.")
        .arg(name, why, ChooseAnotherPrinter());
}

// Claims neither success nor failure. sendToPrinter checks for this case before it looks at the
// answer, so JobNotSent with its "try again" cannot take its place.
QString JobNotKnown(const QString& name) {
    return Texts::tr("It is not known whether the page reached the printer \"%1\": look at the printer before "
                          "printing again.")
        .arg(name);
}

// Shown as a notice, not thrown: the window is already closed and the page can no longer be called
// back.
QString JobOnItsWay(const QString& name) {
    return Texts::tr("The page was already on its way to the printer \"%1\" when its window was closed: it "
                          "may still print.")
        .arg(name);
}

} // namespace gp
