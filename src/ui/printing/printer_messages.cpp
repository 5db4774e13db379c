#include "ui/printing/printer_messages.h"

namespace gp {

QString ChooseAnotherPrinter() {
    return QStringLiteral("or choose another printer under \"Printer\" on the main menu");
}

QString ServiceDown(ServiceAnswer answer) {
    const QString remote = RemotePrintServer();
    if (!remote.isEmpty())
        return QStringLiteral("The print server \"%1\" does not answer, so the page cannot be printed. "
                              "Check that it is on and can be reached, and try again.")
            .arg(remote);
    if (answer == ServiceAnswer::NoAnswer)
        return QStringLiteral(
            "The page cannot be printed: the print service (CUPS) is not answering (it took the request and gave "
            "no reply). To print, restart it, for example with \"sudo systemctl restart cups\".");
    if (!PrintServiceInstalled())
        return QStringLiteral(
            "This computer has no print service (CUPS is not installed), so the page cannot be printed. "
            "To print, install it, for example with \"sudo apt-get install cups\", and set up the printer.");
    return QStringLiteral(
        "The print service (CUPS) is not running, so the page cannot be printed. To print, start it, for "
        "example with \"sudo systemctl start cups\".");
}

bool ServiceGone(const ServiceReply& r) {
    return r.answer == ServiceAnswer::NotRunning || r.answer == ServiceAnswer::NoAnswer;
}

} // namespace gp
