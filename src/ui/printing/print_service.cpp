#include "ui/printing/print_service.h"

#include "ui/printing/page_titles.h"
#include "ui/printing/service_wait.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSizeF>

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace gp {

namespace {

// IPP numbers its success codes lowest, so a job accepted with some attributes ignored or
// substituted still counts as a success.
bool ok(ipp_status_t status) { return status <= IPP_STATUS_OK_EVENTS_COMPLETE; }

// A queue that asks who prints is not asked back: no box pops up from
// inside a question, and nothing waits on a terminal.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// One connection for one question, every wait on it limited. Everything
// the program asks goes over such a connection: libcups's own shared one
// waits a minute for each answer and cannot be told otherwise, and so do
// its calls that look destinations up (cupsGetNamedDest, cupsGetDests2),
// which fall back on it.
class Connection {
public:
    explicit Connection(int limitMs)
        : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, limitMs, nullptr)) {
        cupsSetPasswordCB2(noPassword, nullptr);  // for this thread
        if (http_) httpSetTimeout(http_, limitMs / 1000.0, &Connection::giveUp, this);
    }
    ~Connection() {
        if (http_) httpClose(http_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* get() const { return http_; }
    bool timedOut() const { return timedOut_; }

    // What went wrong with the last question asked over it.
    ServiceReply fault() const {
        if (!http_) return {ServiceAnswer::NotRunning, {}};
        const int err = httpError(http_);
        if (timedOut_ || err == ETIMEDOUT) return {ServiceAnswer::NoAnswer, {}};
        const ipp_status_t status = cupsLastError();
        const http_status_t http = httpGetStatus(http_);
        if (status == IPP_STATUS_ERROR_NOT_AUTHORIZED || status == IPP_STATUS_ERROR_FORBIDDEN ||
            status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED || http == HTTP_STATUS_UNAUTHORIZED ||
            http == HTTP_STATUS_FORBIDDEN)
            return {ServiceAnswer::LoginNeeded, {}};
        if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE &&
            (err == ECONNREFUSED || err == ENOENT || err == ECONNRESET || err == EPIPE))
            return {ServiceAnswer::NotRunning, {}};
        // In the program's words where they say more than the library's.
        QString why;
        if (err == EPIPE || err == ECONNRESET) why = QCoreApplication::translate("gp::Printer", "the print service cut the connection off");
        else if (status == IPP_STATUS_ERROR_INTERNAL) why = QCoreApplication::translate("gp::Printer", "its reply could not be read");
        else if (!ok(status)) why = QString::fromUtf8(cupsLastErrorString());
        if (why.isEmpty() && err) why = QString::fromLocal8Bit(std::strerror(err));
        if (why.isEmpty()) why = QCoreApplication::translate("gp::Printer", "no reply");
        return {ServiceAnswer::Failed, why};
    }

private:
    // A wait that reaches the limit ends the question.
    static int giveUp(http_t*, void* self) {
        static_cast<Connection*>(self)->timedOut_ = true;
        return 0;
    }
    http_t* http_;
    bool timedOut_ = false;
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
// takes no connection is not running. The question owns what it asks
// with (ask is kept by value), for it may outlive a window left meanwhile.
template <class Reply, class Ask>
Reply askService(int limitMs, Ask ask) {
    auto reply = std::make_shared<Reply>();
    RunOffWindowThread([reply, ask, limitMs] {
        const Connection c(limitMs);
        if (c.get()) ask(c, *reply);
        else reply->answer = ServiceAnswer::NotRunning;
    });
    return *reply;
}

// A request about one queue.
ipp_t* queueRequest(ipp_op_t op, const QByteArray& uri) {
    // The printer's address goes in here, ahead of what the callers add, so they need only append
    // their own attributes. The request is the caller's to send and free.
    ipp_t* request = ippNewRequest(op);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    return request;
}

// Owns a reply.
struct IppReply {
    ipp_t* ipp;
    ~IppReply() { ippDelete(ipp); }
    QString text(const char* name) const {
        ipp_attribute_t* a = ippFindAttribute(ipp, name, IPP_TAG_ZERO);
        const char* v = a ? ippGetString(a, 0, nullptr) : nullptr;
        return v ? QString::fromUtf8(v) : QString();
    }
};

// What the user's and the system's printer options (lpoptions) say: the
// default destination they name and the instances they set up. The
// user's file comes after the system's and wins.
struct LocalOptions {
    QString defaultDest;
    QStringList instances;  // "name/instance"
};

LocalOptions readLocalOptions() {
    LocalOptions o;
    const QString serverRoot = qEnvironmentVariableIsEmpty("CUPS_SERVERROOT")
                                   ? QStringLiteral("/etc/cups")
                                   : qEnvironmentVariable("CUPS_SERVERROOT");
    QStringList files{serverRoot + QStringLiteral("/lpoptions")};
    if (!qEnvironmentVariableIsEmpty("HOME")) files << qEnvironmentVariable("HOME") + QStringLiteral("/.cups/lpoptions");
    for (const QString& path : files) {
        QFile f(path);
        // A plain file of a sensible size only: nothing here may wait.
        if (!QFileInfo(path).isFile() || QFileInfo(path).size() > 1024 * 1024 || !f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QStringList words = QString::fromLocal8Bit(raw).simplified().split(QLatin1Char(' '));
            if (words.size() < 2) continue;
            const QString kind = words[0].toLower();
            if (kind != QLatin1String("dest") && kind != QLatin1String("default")) continue;
            if (kind == QLatin1String("default")) o.defaultDest = words[1];
            if (words[1].contains(QLatin1Char('/')) && !o.instances.contains(words[1])) o.instances << words[1];
        }
    }
    return o;
}

// The destination that prints when none is named: the one the user's
// environment or options name, else the print service's.
QString defaultDestination(const Connection& c, ServiceReply& fault) {
    for (const char* var : {"LPDEST", "PRINTER"}) {
        const QString v = qEnvironmentVariable(var);
        if (!v.isEmpty() && !(std::strcmp(var, "PRINTER") == 0 && v == QLatin1String("lp"))) return v;
    }
    if (const QString d = readLocalOptions().defaultDest; !d.isEmpty()) return d;
    const IppReply r{cupsDoRequest(c.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/")};
    if (!r.ipp || !ok(cupsLastError())) {
        if (cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND || c.timedOut()) fault = c.fault();
        return {};
    }
    return r.text("printer-name");
}

// The paper attributes of a reply; false when it names no paper.
bool readPaper(ipp_t* response, QueuePaper& paper) {
    QString media;
    int width = 0, height = 0;
    if (ipp_attribute_t* a = ippFindAttribute(response, "media-default", IPP_TAG_ZERO))
        if (const char* v = ippGetString(a, 0, nullptr)) media = QString::fromUtf8(v);
    if (ipp_attribute_t* a = ippFindAttribute(response, "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
        ipp_t* col = ippGetCollection(a, 0);
        if (ipp_attribute_t* s = ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
            ipp_t* size = ippGetCollection(s, 0);
            if (ipp_attribute_t* x = ippFindAttribute(size, "x-dimension", IPP_TAG_INTEGER)) width = ippGetInteger(x, 0);
            if (ipp_attribute_t* y = ippFindAttribute(size, "y-dimension", IPP_TAG_INTEGER)) height = ippGetInteger(y, 0);
        }
        const char* sides[] = {"media-left-margin", "media-top-margin", "media-right-margin", "media-bottom-margin"};
        int m[4] = {0, 0, 0, 0};
        int found = 0;
        for (int i = 0; i < 4; ++i)
            if (ipp_attribute_t* v = ippFindAttribute(col, sides[i], IPP_TAG_INTEGER)) {
                m[i] = ippGetInteger(v, 0);
                ++found;
            }
        if (found == 4) {
            paper.margins = QMarginsF(points(m[0]), points(m[1]), points(m[2]), points(m[3]));
            paper.hasMargins = true;
        }
    }
    if (ipp_attribute_t* a = ippFindAttribute(response, "printer-resolution-supported", IPP_TAG_RESOLUTION))
        for (int i = 0; i < ippGetCount(a); ++i) {
            int y = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            const int x = ippGetResolution(a, i, &y, &units);
            paper.resolution = std::max(paper.resolution, units == IPP_RES_PER_INCH ? x : qRound(x * 2.54));
        }
    // A paper's self-describing name ends in its size, as in
    // "na_letter_8.5x11in"; else the default's own dimensions.
    static const QRegularExpression named(QStringLiteral("_(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(in|mm)$"));
    const QRegularExpressionMatch m = named.match(media);
    if (m.hasMatch())
        paper.size = QPageSize(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                               m.captured(3) == QLatin1String("in") ? QPageSize::Inch : QPageSize::Millimeter,
                               QString(), QPageSize::FuzzyMatch);
    else if (width > 0 && height > 0)
        paper.size = QPageSize(QSizeF(width / 100.0, height / 100.0), QPageSize::Millimeter, QString(),
                               QPageSize::FuzzyMatch);
    return paper.size.isValid();
}

// Asks for a queue's attributes; the reply, or null with the fault set.
ipp_t* queueAttributes(const Connection& c, const QString& queue, ServiceReply& fault) {
    ipp_t* request = queueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, printerUri(queue));
    static const char* const wanted[] = {"printer-name",       "printer-state",     "printer-is-accepting-jobs",
                                         "media-default",      "media-col-default", "printer-resolution-supported",
                                         "member-names"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(wanted)),
                  nullptr, wanted);
    ipp_t* response = cupsDoRequest(c.get(), request, "/");
    if (response && ok(cupsLastError())) return response;
    ippDelete(response);
    static_cast<ServiceReply&>(fault) = c.fault();
    return nullptr;
}

} // namespace

QueueState AskQueue(const QString& queue, int limitMs) {
    return askService<QueueState>(limitMs, [queue](const Connection& c, QueueState& q) {
        QString dest = queue;
        if (dest.isEmpty()) {
            dest = defaultDestination(c, q);
            if (dest.isEmpty()) return;  // none, or the fault
        }
        q.name = dest;
        const QString base = dest.section(QLatin1Char('/'), 0, 0);
        // An instance is the user's own set of options for a queue; one
        // nobody set up is no more there than a queue that is gone.
        if (dest.contains(QLatin1Char('/')) && !readLocalOptions().instances.contains(dest)) {
            q.missing = true;
            return;
        }
        ServiceReply fault;
        const IppReply r{queueAttributes(c, base, fault)};
        if (!r.ipp) {
            if (fault.answer == ServiceAnswer::Failed && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
                q.missing = true;
            else
                static_cast<ServiceReply&>(q) = fault;
            return;
        }
        if (ipp_attribute_t* a = ippFindAttribute(r.ipp, "printer-state", IPP_TAG_ENUM))
            q.stopped = ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
        if (ipp_attribute_t* a = ippFindAttribute(r.ipp, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
            q.rejecting = !ippGetBoolean(a, 0);
        if (readPaper(r.ipp, q.paper)) return;
        // A class names no paper of its own: its printers' is what it
        // prints on.
        ipp_attribute_t* members = ippFindAttribute(r.ipp, "member-names", IPP_TAG_ZERO);
        const char* first = members ? ippGetString(members, 0, nullptr) : nullptr;
        if (!first) return;
        ServiceReply ignored;
        const IppReply m{queueAttributes(c, QString::fromUtf8(first), ignored)};
        if (m.ipp) readPaper(m.ipp, q.paper);
    });
}

JobReply SendPdfJob(const QString& queue, const QString& title, const QByteArray& pdf, const QPageLayout& layout,
                    int copies) {
    const QByteArray uri = printerUri(queue);
    const QByteArray jobName = CleanTitle(title).toUtf8();
    const QByteArray media = layout.pageSize().key().toUtf8();
    // The page itself is laid out across: the paper is not to be turned again.
    const bool across = layout.orientation() == QPageLayout::Landscape;
    return askService<JobReply>(kServiceTimeoutMs, [=](const Connection& c, JobReply& out) {
        // One request with the document in it: a job that cannot be sent
        // whole is no job at all.
        ipp_t* request = queueRequest(IPP_OP_PRINT_JOB, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, jobName.constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
        cups_option_t* options = nullptr;
        int n = cupsAddOption("media", media.constData(), 0, &options);
        n = cupsAddOption("sides", "one-sided", n, &options);
        // All copies in one job: the print system makes them.
        if (copies > 1) n = cupsAddIntegerOption("copies", copies, n, &options);
        // The job's own word against a queue set to fit pages to the paper
        // (fit-to-page alone does not win over its print-scaling).
        n = cupsAddOption("print-scaling", "none", n, &options);
        if (across) n = cupsAddOption("landscape", "false", n, &options);
        cupsEncodeOptions2(request, n, options, IPP_TAG_OPERATION);
        cupsEncodeOptions2(request, n, options, IPP_TAG_JOB);
        cupsFreeOptions(n, options);

        // The window may have been left while the page was made ready.
        if (!CommitOffWindowThread()) {
            ippDelete(request);
            return;
        }
        // The service's clock in seconds, a little before the job can be made.
        const qint64 since = QDateTime::currentSecsSinceEpoch() - 2;
        http_status_t sent = cupsSendRequest(c.get(), request, "/", ippLength(request) + size_t(pdf.size()));
        constexpr qsizetype kChunk = 64 * 1024;
        qsizetype at = 0;
        for (; sent == HTTP_STATUS_CONTINUE && at < pdf.size(); at += kChunk)
            sent = cupsWriteRequestData(c.get(), pdf.constData() + at, size_t(std::min(kChunk, pdf.size() - at)));
        const bool whole = sent == HTTP_STATUS_CONTINUE && at >= pdf.size();
        ipp_t* response = sent == HTTP_STATUS_CONTINUE ? cupsGetResponse(c.get(), "/") : nullptr;
        const http_status_t status = httpGetStatus(c.get());
        if (response && ok(cupsLastError())) {
            ippDelete(response);
            ippDelete(request);
            return;
        }
        static_cast<ServiceReply&>(out) = c.fault();
        // A reply that says no is an answer; a whole job with no reply, or
        // none that can be read, may be queued all the same.
        const bool refused = response || status == HTTP_STATUS_UNAUTHORIZED || status == HTTP_STATUS_FORBIDDEN;
        ippDelete(response);
        ippDelete(request);
        if (!whole || refused) return;
        const Connection check(kServiceTimeoutMs);
        if (check.get()) {
            ipp_t* jobs = queueRequest(IPP_OP_GET_JOBS, uri);
            ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
            ippAddBoolean(jobs, IPP_TAG_OPERATION, "my-jobs", 1);
            ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
            static const char* const wanted[] = {"job-id", "job-name", "time-at-creation", "time-at-processing",
                                                 "time-at-completed"};
            ippAddStrings(jobs, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(wanted)),
                          nullptr, wanted);
            const IppReply r{cupsDoRequest(check.get(), jobs, "/")};
            if (r.ipp && ok(cupsLastError())) {
                // Job by job: its name where the service shows it to us,
                // and any time it gives, since the job was sent.
                QString name;
                qint64 latest = 0;
                bool named = false;
                auto judge = [&] {
                    if (latest >= since && (!named || name == QString::fromUtf8(jobName))) out = JobReply{};
                    name.clear();
                    latest = 0;
                    named = false;
                };
                bool inJob = false;
                for (ipp_attribute_t* a = ippFirstAttribute(r.ipp); a; a = ippNextAttribute(r.ipp)) {
                    const char* attr = ippGetName(a);
                    if (!attr) {
                        if (inJob) judge();
                        inJob = false;
                        continue;
                    }
                    if (ippGetGroupTag(a) != IPP_TAG_JOB) continue;
                    inJob = true;
                    if (std::strcmp(attr, "job-name") == 0) {
                        named = true;
                        name = QString::fromUtf8(ippGetString(a, 0, nullptr));
                    } else if (std::strncmp(attr, "time-at-", 8) == 0 && ippGetValueTag(a) == IPP_TAG_INTEGER) {
                        latest = std::max<qint64>(latest, ippGetInteger(a, 0));
                    }
                }
                if (inJob) judge();
                if (out.answer == ServiceAnswer::Answered) return;
            }
        }
        out.notKnown = true;
    });
}

namespace {
QStringList schedulerPlaces = {QStringLiteral("/usr/sbin/cupsd"), QStringLiteral("/usr/local/sbin/cupsd"),
                               QStringLiteral("/sbin/cupsd")};
} // namespace

PrintQueues ListPrintQueues() {
    PrintQueues q = askService<PrintQueues>(kServiceTimeoutMs, [](const Connection& c, PrintQueues& reply) {
        ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
        const IppReply r{cupsDoRequest(c.get(), request, "/")};
        if (!r.ipp || !ok(cupsLastError())) {
            // None set up is no fault.
            if (cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND || c.timedOut())
                static_cast<ServiceReply&>(reply) = c.fault();
            return;
        }
        for (ipp_attribute_t* a = ippFindAttribute(r.ipp, "printer-name", IPP_TAG_NAME); a;
             a = ippFindNextAttribute(r.ipp, "printer-name", IPP_TAG_NAME))
            reply.names << QString::fromUtf8(ippGetString(a, 0, nullptr));
        const LocalOptions local = readLocalOptions();
        for (const QString& instance : local.instances)
            if (reply.names.contains(instance.section(QLatin1Char('/'), 0, 0))) reply.names << instance;
        ServiceReply fault;
        reply.systemDefault = defaultDestination(c, fault);
    });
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
