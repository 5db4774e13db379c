#pragma once
// The questions the program puts to the print system (CUPS), each over a
// connection of its own that waits at most kServiceTimeoutMs for any one
// answer, and each asked off the window's thread (RunOffWindowThread).
#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

namespace gp {

inline constexpr int kServiceTimeoutMs = 4000;

// How a question to the print system went.
enum class ServiceAnswer {
    Answered,
    NotRunning,  // nothing takes the connection
    NoAnswer,    // it took the question and said nothing in time
    Failed,      // it answered with an error, given in words
};

struct ServiceReply {
    ServiceAnswer answer = ServiceAnswer::Answered;
    QString error;  // for Failed: the print system's own words
};

struct QueueState : ServiceReply {
    QString name;          // empty: no default printer
    bool missing = false;  // the queue asked for is not set up (any more)
    bool stopped = false, rejecting = false;
};

// A queue ("name" or "name/instance"; empty: the system's default) and
// whether it takes pages.
QueueState AskQueue(const QString& queue);

struct QueuePaper : ServiceReply {
    QPageSize size;           // invalid when the queue does not say
    QMarginsF margins;        // in points, when hasMargins
    bool hasMargins = false;
    int resolution = 0;       // the finest, dots per inch; 0 when the queue does not say
};

// The queue's default paper, its unprintable margins and finest resolution.
QueuePaper AskQueuePaper(const QString& queue);

// Sends one PDF document as one job of `copies` copies under the title, on
// the page layout's paper, at the size it is drawn: the job asks for no
// scaling, whatever the queue's defaults.
ServiceReply SendPdfJob(const QString& queue, const QString& title, const QByteArray& pdf, const QPageLayout& layout,
                        int copies);

// The print system's queues, for choosing a printer.
struct PrintQueues : ServiceReply {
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
