#pragma once
#include <QString>
#include <QStringList>

namespace gp {

// The print system's queues, for choosing a printer.
struct PrintQueues {
    bool answered = false;  // false: the print service did not answer
    QStringList names;      // as the print system names them, sorted
    QString systemDefault;  // empty: none
};
PrintQueues ListPrintQueues();

// The name of the system's default printer, empty when there is none or the
// print service does not answer.
QString SystemDefaultPrinter();

// The print server this computer's pages go to when it is another computer;
// empty when it is this one.
QString RemotePrintServer();

// Whether the print service itself (the CUPS scheduler) is installed on this
// computer, or pages go to a print server elsewhere. Tests set where the
// scheduler's program is looked for.
bool PrintServiceInstalled();
void SetSchedulerPlaces(const QStringList& programs);

} // namespace gp
