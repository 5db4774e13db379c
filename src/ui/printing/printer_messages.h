#pragma once
// What the printer says when the print service or a queue cannot take a page.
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

} // namespace gp
