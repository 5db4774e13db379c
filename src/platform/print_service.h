#pragma once
// The questions the program puts to the print system (CUPS), each over a
// connection of its own that waits at most kServiceTimeoutMs for any one
// answer, and each asked off the window's thread (RunOffWindowThread).
#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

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
    QString name;  // empty: no default printer
    bool stopped = false, rejecting = false;
};

// The default queue and whether it takes pages.
QueueState AskDefaultQueue();

struct QueuePaper : ServiceReply {
    QPageSize size;           // invalid when the queue does not say
    QMarginsF margins;        // in points, when hasMargins
    bool hasMargins = false;
    int resolution = 0;       // the finest, dots per inch; 0 when the queue does not say
};

// The queue's default paper, its unprintable margins and finest resolution.
QueuePaper AskQueuePaper(const QString& queue);

// Sends one PDF document as a job under the title, on the page layout's
// paper.
ServiceReply SendPdfJob(const QString& queue, const QString& title, const QByteArray& pdf, const QPageLayout& layout);

} // namespace gp
