/*
 * Asks the print service about its queues and papers and sends it PDF jobs over IPP. A question
 * goes through askService, which opens a fresh Connection off the window's thread, runs the
 * question there and returns the reply; failures are put into its ServiceReply part, mostly by
 * Connection::fault. A question that succeeds leaves the answer at its default. As libcups keeps
 * its last error per thread, cupsLastError and fault belong inside the question, before another
 * library call can change what they report.
 */
#include "ui/printing/print_service.h"

#include "ui/printing/page_titles.h"
#include "ui/printing/service_wait.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSizeF>

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace gp {

namespace {

// IPP numbers its success codes lowest, so a job accepted with some attributes ignored or
// substituted still counts as a success.
bool ok(ipp_status_t status) { return status <= IPP_STATUS_OK_EVENTS_COMPLETE; }

// One connection for one question. libcups's own shared connection waits
// a minute for each answer and cannot be told otherwise.
class Connection {
public:
    // The same limit covers connecting and, below, waiting for answers: httpConnect2 takes it in
    // milliseconds, httpSetTimeout in seconds, hence the division.
    Connection()
        : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kServiceTimeoutMs,
                             nullptr)) {
        // No callback: a wait that runs out ends the question.
        if (http_) httpSetTimeout(http_, kServiceTimeoutMs / 1000.0, nullptr, nullptr);
    }
    ~Connection() {
        if (http_) httpClose(http_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* get() const { return http_; }

    // What went wrong with the last question asked over it.
    ServiceReply fault() const {
        if (!http_) return {ServiceAnswer::NotRunning, {}};
        const int err = httpError(http_);
        // Tested before the library's status, so that a wait that ran out is reported as no answer
        // whatever status it left behind.
        if (err == ETIMEDOUT) return {ServiceAnswer::NoAnswer, {}};
        const ipp_status_t status = cupsLastError();
        // Both halves are needed: the status alone can also come from a running service that is
        // refusing work, while these socket errors show that nobody took the connection or that it
        // broke off.
        if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE &&
            (err == ECONNREFUSED || err == ENOENT || err == ECONNRESET || err == EPIPE))
            return {ServiceAnswer::NotRunning, {}};
        QString why;
        // The reason is looked for in three steps: the library's text if its status is an error,
        // then the system's text for the socket error, then a fixed phrase, so a failure has some
        // text to show.
        if (!ok(status)) why = QString::fromUtf8(cupsLastErrorString());
        if (why.isEmpty() && err) why = QString::fromLocal8Bit(std::strerror(err));
        if (why.isEmpty()) why = QStringLiteral("no reply");
        return {ServiceAnswer::Failed, why};
    }

private:
    http_t* http_;
};

// For "Office/Draft" the part before the slash is used, giving the path /printers/Office. An
// instance is a set of saved options on the user's side, and the service knows the queue alone.
// Port 0 leaves the port out of the address.
QByteArray printerUri(const QString& queue) {
    char uri[HTTP_MAX_URI];
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toLocal8Bit();  // without an instance
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     name.constData());
    return QByteArray(uri);
}

// A length in hundredths of a millimetre, in points.
double points(int hundredthsMm) { return hundredthsMm * 72.0 / 2540.0; }

// Runs ask(connection, reply) off the window's thread; a service that
// takes no connection is not running.
template <class Reply, class Ask>
Reply askService(Ask ask) {
    // The reply lives on this stack frame and is filled in by reference from the other thread, so
    // the run must be over before it is returned.
    Reply reply;
    RunOffWindowThread([&] {
        const Connection c;
        if (c.get()) ask(c, reply);
        else reply.answer = ServiceAnswer::NotRunning;
    });
    return reply;
}

// A request about one queue.
ipp_t* queueRequest(ipp_op_t op, const QByteArray& uri) {
    // The printer's address goes in here, ahead of what the callers add, so they need only append
    // their own attributes. The request is the caller's to send and free.
    ipp_t* request = ippNewRequest(op);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    return request;
}

} // namespace

// Looks up one queue, or the default one for an empty name, and reports whether it exists, is
// stopped or refuses jobs. A queue that is not found is told apart from a failing service by a
// second question.
QueueState AskQueue(const QString& queue) {
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = queue.section(QLatin1Char('/'), 1).toLocal8Bit();
    return askService<QueueState>([&](const Connection& c, QueueState& q) {
        cups_dest_t* d = cupsGetNamedDest(c.get(), queue.isEmpty() ? nullptr : name.constData(),
                                          instance.isEmpty() ? nullptr : instance.constData());
        if (!d) {
            // After a wait that ran out, the full list is not asked for: that would only make the
            // user wait a second time.
            if (httpError(c.get()) == ETIMEDOUT) {
                q.answer = ServiceAnswer::NoAnswer;
                return;
            }
            // None: either none is set up or the service fails; the full
            // list tells them apart.
            cups_dest_t* dests = nullptr;
            const int n = cupsGetDests2(c.get(), &dests);
            const ipp_status_t status = cupsLastError();
            cupsFreeDests(n, dests);
            // "Not found" is how the service says that no printer is set up, so it is not a
            // failure. With an empty queue name nothing is set then, and the empty q.name tells
            // the caller that there is no default.
            if (n == 0 && !ok(status) && status != IPP_STATUS_ERROR_NOT_FOUND)
                static_cast<ServiceReply&>(q) = c.fault();
            else if (!queue.isEmpty()) {
                q.name = queue;
                q.missing = true;
            }
            return;
        }
        q.name = QString::fromLocal8Bit(d->name);
        const char* state = cupsGetOption("printer-state", d->num_options, d->options);
        const char* accepting = cupsGetOption("printer-is-accepting-jobs", d->num_options, d->options);
        // Options come as text, and a printer-state of "5" is IPP's stopped. A missing option
        // gives null and counts as neither stopped nor rejecting.
        q.stopped = state && std::strcmp(state, "5") == 0;
        q.rejecting = accepting && std::strcmp(accepting, "false") == 0;
        cupsFreeDests(1, d);
    });
}

QueuePaper AskQueuePaper(const QString& queue) {
    const QByteArray uri = printerUri(queue);
    // These three are filled in by the question and read after askService has returned; they stay
    // empty or zero when it fails, and then no size is set below.
    QString media;
    int width = 0, height = 0;
    QueuePaper out = askService<QueuePaper>([&](const Connection& c, QueuePaper& reply) {
        ipp_t* request = queueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, uri);
        static const char* const wanted[] = {"media-default", "media-col-default", "printer-resolution-supported"};
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
        // cupsDoRequest takes the request over, so just the response is deleted here, on the
        // failure path as well as at the end.
        ipp_t* response = cupsDoRequest(c.get(), request, "/");
        if (!response || !ok(cupsLastError())) {
            static_cast<ServiceReply&>(reply) = c.fault();
            ippDelete(response);
            return;
        }
        if (ipp_attribute_t* a = ippFindAttribute(response, "media-default", IPP_TAG_ZERO))
            if (const char* v = ippGetString(a, 0, nullptr)) media = QString::fromUtf8(v);
        if (ipp_attribute_t* a = ippFindAttribute(response, "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
            ipp_t* col = ippGetCollection(a, 0);
            if (ipp_attribute_t* s = ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
                ipp_t* size = ippGetCollection(s, 0);
                if (ipp_attribute_t* x = ippFindAttribute(size, "x-dimension", IPP_TAG_INTEGER)) width = ippGetInteger(x, 0);
                if (ipp_attribute_t* y = ippFindAttribute(size, "y-dimension", IPP_TAG_INTEGER)) height = ippGetInteger(y, 0);
            }
            // In the order QMarginsF takes them: left, top, right, bottom.
            const char* sides[] = {"media-left-margin", "media-top-margin", "media-right-margin", "media-bottom-margin"};
            int m[4] = {0, 0, 0, 0};
            int found = 0;
            for (int i = 0; i < 4; ++i)
                if (ipp_attribute_t* v = ippFindAttribute(col, sides[i], IPP_TAG_INTEGER)) {
                    m[i] = ippGetInteger(v, 0);
                    ++found;
                }
            // All four or none: a missing side would otherwise pass for a margin of zero. A zero
            // that the printer itself reports is kept.
            if (found == 4) {
                reply.margins = QMarginsF(points(m[0]), points(m[1]), points(m[2]), points(m[3]));
                reply.hasMargins = true;
            }
        }
        if (ipp_attribute_t* a = ippFindAttribute(response, "printer-resolution-supported", IPP_TAG_RESOLUTION))
            for (int i = 0; i < ippGetCount(a); ++i) {
                int y = 0;
                ipp_res_t units = IPP_RES_PER_INCH;
                const int x = ippGetResolution(a, i, &y, &units);
                // The highest resolution offered wins. One given per centimetre is converted
                // first: 236 becomes 599 per inch.
                reply.resolution = std::max(reply.resolution, units == IPP_RES_PER_INCH ? x : qRound(x * 2.54));
            }
        ippDelete(response);
    });
    // A paper's self-describing name ends in its size, as in
    // "na_letter_8.5x11in"; else the default's own dimensions.
    static const QRegularExpression named(QStringLiteral("_(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(in|mm)$"));
    // "na_letter_8.5x11in" gives 8.5, 11 and "in". The pattern is tied to the end of the name, so
    // digits earlier in it, as in "iso_a4_210x297mm", do not disturb it.
    const QRegularExpressionMatch m = named.match(media);
    if (m.hasMatch())
        out.size = QPageSize(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             m.captured(3) == QLatin1String("in") ? QPageSize::Inch : QPageSize::Millimeter, QString(),
                             QPageSize::FuzzyMatch);
    else if (width > 0 && height > 0)
        out.size = QPageSize(QSizeF(width / 100.0, height / 100.0), QPageSize::Millimeter, QString(),
                             QPageSize::FuzzyMatch);
    return out;
}

ServiceReply SendPdfJob(const QString& queue, const QString& title, const QByteArray& pdf, const QPageLayout& layout,
                        int copies) {
    const QByteArray uri = printerUri(queue);
    const QByteArray jobName = CleanTitle(title).toUtf8();
    const QByteArray media = layout.pageSize().key().toUtf8();
    // The page itself is laid out across: the paper is not to be turned again.
    const bool across = layout.orientation() == QPageLayout::Landscape;
    return askService<ServiceReply>([&](const Connection& c, ServiceReply& out) {
        // One request with the document in it: a job that cannot be sent
        // whole is no job at all.
        ipp_t* request = queueRequest(IPP_OP_PRINT_JOB, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, jobName.constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
        cups_option_t* options = nullptr;
        // Each call returns the new number of options, which the next one needs; the array may
        // move, so its address is passed.
        int n = cupsAddOption("media", media.constData(), 0, &options);
        n = cupsAddOption("sides", "one-sided", n, &options);
        // All copies in one job: the print system makes them.
        if (copies > 1) n = cupsAddIntegerOption("copies", copies, n, &options);
        // The job's own word against a queue set to fit pages to the paper
        // (fit-to-page alone does not win over its print-scaling).
        n = cupsAddOption("print-scaling", "none", n, &options);
        if (across) n = cupsAddOption("landscape", "false", n, &options);
        // Encoded twice because a call takes just the options that belong to its group, and IPP
        // wants the operation group before the job group.
        cupsEncodeOptions2(request, n, options, IPP_TAG_OPERATION);
        cupsEncodeOptions2(request, n, options, IPP_TAG_JOB);
        cupsFreeOptions(n, options);

        // The length announced covers the request and the document together, so nothing may be
        // added to the request after this.
        http_status_t sent = cupsSendRequest(c.get(), request, "/", ippLength(request) + size_t(pdf.size()));
        constexpr qsizetype kChunk = 64 * 1024;
        // 150000 bytes go out as 65536, 65536 and 18928. The loop goes on while the service says
        // to continue; another status ends it, and no response is then read.
        for (qsizetype at = 0; sent == HTTP_STATUS_CONTINUE && at < pdf.size(); at += kChunk)
            sent = cupsWriteRequestData(c.get(), pdf.constData() + at, size_t(std::min(kChunk, pdf.size() - at)));
        ipp_t* response = sent == HTTP_STATUS_CONTINUE ? cupsGetResponse(c.get(), "/") : nullptr;
        if (!response || !ok(cupsLastError())) out = c.fault();
        ippDelete(response);
        // Unlike cupsDoRequest, cupsSendRequest leaves the request with its caller.
        ippDelete(request);
    });
}

namespace {
// Where PrintServiceInstalled looks for the scheduler; SetSchedulerPlaces replaces the whole list.
QStringList schedulerPlaces = {QStringLiteral("/usr/sbin/cupsd"), QStringLiteral("/usr/local/sbin/cupsd"),
                               QStringLiteral("/sbin/cupsd")};

// Gives "Office" or, with an instance, "Office/Draft", the form that AskQueue splits again at the
// slash.
QString destName(const cups_dest_t& d) {
    QString name = QString::fromLocal8Bit(d.name);
    if (d.instance) name += QLatin1Char('/') + QString::fromLocal8Bit(d.instance);
    return name;
}
} // namespace

PrintQueues ListPrintQueues() {
    PrintQueues q = askService<PrintQueues>([](const Connection& c, PrintQueues& reply) {
        cups_dest_t* dests = nullptr;
        const int n = cupsGetDests2(c.get(), &dests);
        const ipp_status_t status = cupsLastError();
        // As in AskQueue, an empty list with "not found" means no printers and not a failure.
        if (n == 0 && !ok(status) && status != IPP_STATUS_ERROR_NOT_FOUND)
            static_cast<ServiceReply&>(reply) = c.fault();
        for (int i = 0; i < n; ++i) {
            reply.names << destName(dests[i]);
            if (dests[i].is_default) reply.systemDefault = destName(dests[i]);
        }
        cupsFreeDests(n, dests);
    });
    // Sorted without regard to case, so "office" does not end up behind "Zebra".
    std::sort(q.names.begin(), q.names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return q;
}

// Empty both when there is no default printer and when the service did not answer; a caller that
// must tell these apart asks AskQueue.
QString SystemDefaultPrinter() {
    const QueueState q = AskQueue(QString());
    return q.answer == ServiceAnswer::Answered ? q.name : QString();
}

QString RemotePrintServer() {
    const QString server = QString::fromLocal8Bit(cupsServer());
    const QString host = server.section(QLatin1Char(':'), 0, 0);
    // A leading slash is a local socket. "localhost:631" is cut at the colon before comparing, but
    // the IPv6 loopback has colons of its own and is compared whole.
    const bool local = server.startsWith(QLatin1Char('/')) || host == QLatin1String("localhost") ||
                       host.startsWith(QLatin1String("127.")) || server == QLatin1String("::1");
    return local ? QString() : server;
}

bool PrintServiceInstalled() {
    // A print server elsewhere serves this computer without a scheduler here.
    if (!RemotePrintServer().isEmpty()) return true;
    // Tells that a scheduler could run here, not that one is running; no connection is tried.
    return std::any_of(schedulerPlaces.begin(), schedulerPlaces.end(),
                       [](const QString& p) { return QFileInfo(p).isExecutable(); });
}

void SetSchedulerPlaces(const QStringList& programs) { schedulerPlaces = programs; }

} // namespace gp
