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
// For a page that only goes to a file: its paper is all it asks, and the
// file is not to wait long on a silent service.
inline constexpr int kQuickServiceTimeoutMs = 500;

// How a question to the print system went.
enum class ServiceAnswer {
    Answered,
    NotRunning,   // nothing takes the connection
    NoAnswer,     // it took the question and said nothing in time
    Failed,       // it answered with an error, given in words
    LoginNeeded,  // the queue takes questions or jobs only from a user who logs in
};

struct ServiceReply {
    ServiceAnswer answer = ServiceAnswer::Answered;
    QString error;  // for Failed: what went wrong, in a few words
};

// A queue's paper, as far as it says.
struct QueuePaper {
    QPageSize size;           // invalid when the queue does not say
    QMarginsF margins;        // in points, when hasMargins
    bool hasMargins = false;
    int resolution = 0;       // the finest, dots per inch; 0 when the queue does not say
};

struct QueueState : ServiceReply {
    QString name;          // empty: no default printer
    bool missing = false;  // the queue (or instance) asked for is not set up (any more)
    bool stopped = false, rejecting = false;
    // The queue's default paper; for a class, or a queue that names none,
    // its first member's.
    QueuePaper paper;
};

// A queue ("name" or "name/instance"; empty: the system's default), whether
// it takes pages and its paper, all within limitMs for each answer.
QueueState AskQueue(const QString& queue, int limitMs = kServiceTimeoutMs);

struct JobReply : ServiceReply {
    // The whole job reached the service, but no reply that made sense came
    // back, and the queue could not say whether it took it: it may print.
    bool notKnown = false;
};

// Sends one PDF document as one job of `copies` copies under the title, on
// the page layout's paper, at the size it is drawn: the job asks for no
// scaling, whatever the queue's defaults. When the reply to a whole job is
// lost, the queue is asked whether it took the job.
JobReply SendPdfJob(const QString& queue, const QString& title, const QByteArray& pdf, const QPageLayout& layout,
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
