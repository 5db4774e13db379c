#pragma once
// What the printer says when the print service or a queue cannot take a
// page, each in the program's own words, naming the printer and what to do.
#include "ui/printing/print_service.h"

#include <QString>

namespace gp {

// Closes the advice of a printer fault.
QString ChooseAnotherPrinter();

// Why no page can be printed with the print service not answering, and
// what to do, for the offer of a PDF file instead.
QString ServiceDown(ServiceAnswer answer);

// Whether the print service is gone (not running or not answering), so
// that the page can still go to a PDF file.
bool ServiceGone(const ServiceReply& r);

// A queue as the print service has it.
QString PrinterStopped(const QString& name);
QString PrinterRejecting(const QString& name);
QString PrinterGone(const QString& name);  // or an instance nobody set up
QString PrinterNeedsLogin(const QString& name);
QString PrinterUnusable(const QString& name, const QString& why);
// The service could not name the default printer.
QString NoPrinterToUse(const QString& why);
// No default printer; queuesSetUp: there are printers to choose from.
QString NoDefaultPrinter(bool queuesSetUp);

// A job sent.
QString JobNotSent(const QString& name, const QString& why);
QString JobNotKnown(const QString& name);
QString JobOnItsWay(const QString& name);

} // namespace gp
