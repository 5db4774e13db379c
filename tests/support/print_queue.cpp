/*
 * Runs a print scheduler in a temporary folder and turns what is printed there into Job records. A
 * run notes the job files present, starts print_probe with an environment naming the scheduler's
 * socket and a queue, waits until nothing is pending and takes the new files. Each PDF is read
 * through pdfinfo, pdftotext and qpdf, whose expanded page contents are parsed into stroked
 * segments; the scheduler is then asked for the job's attributes. The file list must be taken
 * before printing starts, or the new jobs would pass for old ones.
 */
#include "support/print_queue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <cups/cups.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

const QString kScripts = QStringLiteral(CUPS_SCRIPTS_DIR);

// Runs a program to its end and gives its standard output and error as one text. Where rc is given
// it gets the exit code, or -1 after a crash; a program that cannot be started throws.
QString run(const QString& program, const QStringList& args, const QStringList& extraEnv = {}, int* rc = nullptr) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Split at the first equals sign, so a value may hold more of them: A=b=c sets A to b=c. Of
    // two entries with one name the later wins, which runProbe builds on.
    for (const QString& kv : extraEnv) env.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000)) throw std::runtime_error(("cannot start " + program).toStdString());
    p.waitForFinished(120000);
    if (rc) *rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAll());
}

} // namespace

double Segment::length() const { return std::hypot(x2 - x1, y2 - y1); }

namespace {
// A message of several lines yields its first line alone, since the mark stands only before that
// one.
QStringList linesAfter(const QString& output, const QString& mark) {
    QStringList out;
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (line.startsWith(mark)) out << line.mid(mark.size());
    return out;
}
} // namespace

// The two marks do not overlap: a title line has a space after MSGBOX where this mark has a colon.
QStringList ProbeRun::messages() const { return linesAfter(output, QStringLiteral("MSGBOX: ")); }
QStringList ProbeRun::titles() const { return linesAfter(output, QStringLiteral("MSGBOX TITLE: ")); }

// The scheduler starts on the first call and is stopped when the process's statics are destroyed.
// If the start throws, the next call tries again.
PrintQueue& PrintQueue::Shared() {
    static std::unique_ptr<PrintQueue> q(new PrintQueue());
    return *q;
}

PrintQueue::PrintQueue() {
    // A short path: the scheduler's socket path must stay under 108 bytes.
    char tmpl[] = "/tmp/gp-cups-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the template is a writable array and is read
    // back afterwards.
    if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
    dir_ = QString::fromLocal8Bit(tmpl);
    int rc = 0;
    const QString out = run(kScripts + QStringLiteral("/private-cups"), {QStringLiteral("start"), dir_}, {}, &rc);
    if (rc != 0) throw std::runtime_error(("private print scheduler did not start: " + out).toStdString());
}

// Stopped first, since the scheduler's socket, pid file and output folders are in the folder that
// goes.
PrintQueue::~PrintQueue() {
    run(kScripts + QStringLiteral("/private-cups"), {QStringLiteral("stop"), dir_});
    QDir(dir_).removeRecursively();
}

void PrintQueue::UseInThisProcess(const QString& queue) {
    qputenv("CUPS_SERVER", socket().toLocal8Bit());
    qputenv("PRINTER", queue.toLocal8Bit());
    // The library may have read CUPS_SERVER before it was changed, so it is told directly too; the
    // variables serve children and later reads.
    cupsSetServer(socket().toLocal8Bit().constData());
}

void PrintQueue::Admin(const QString& command, const QString& queue) {
    int rc = 0;
    const QString out = run(QStringLiteral("/usr/sbin/") + command, {queue}, {QStringLiteral("CUPS_SERVER=") + socket()}, &rc);
    if (rc != 0) throw std::runtime_error((command + " failed: " + out).toStdString());
}

void PrintQueue::Lpadmin(const QStringList& args) {
    int rc = 0;
    const QString out = run(QStringLiteral("/usr/sbin/lpadmin"), args, {QStringLiteral("CUPS_SERVER=") + socket()}, &rc);
    if (rc != 0) throw std::runtime_error(("lpadmin failed: " + out).toStdString());
}

// Each queue writes to a folder out-NAME. A queue missing from this list would have its jobs
// overlooked by jobFiles and so by every run.
const QStringList kQueues = {QStringLiteral("letter"), QStringLiteral("a4"), QStringLiteral("fitting"),
                             QStringLiteral("shrinking")};

std::vector<QString> PrintQueue::jobFiles() const {
    std::vector<QString> files;
    for (const QString& queue : kQueues) {
        const QDir d(dir_ + QStringLiteral("/out-") + queue);
        for (const QString& f : d.entryList({QStringLiteral("job-*.pdf")}, QDir::Files)) files.push_back(d.filePath(f));
    }
    return files;
}

// Asks lpstat every 100 ms for up to 30 seconds. Since run mixes in the error output, a complaint
// from lpstat counts as pending work too, and a scheduler that stays unreachable ends in the
// exception.
void PrintQueue::waitIdle() const {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30000) {
        const QString pending = run(QStringLiteral("lpstat"), {QStringLiteral("-o")}, {QStringLiteral("CUPS_SERVER=") + socket()});
        if (pending.trimmed().isEmpty()) return;
        QThread::msleep(100);
    }
    throw std::runtime_error("print queue did not finish its jobs");
}

std::vector<Job> PrintQueue::newJobs(const std::vector<QString>& before) const {
    // Waiting comes before listing, or a job still being worked on could be missed or read half
    // written.
    waitIdle();
    const std::set<QString> seen(before.begin(), before.end());
    std::vector<QString> fresh;
    for (const QString& f : jobFiles())
        if (!seen.count(f)) fresh.push_back(f);
    // In the order the jobs came, whatever their queue: job-9 before job-10.
    auto number = [](const QString& path) {
        const QString name = QFileInfo(path).fileName();
        // Cuts off the 4 characters before the number and the 4 of the suffix: job-12.pdf has 10,
        // so 2 are taken from position 4, giving 12.
        return name.mid(4, name.size() - 8).toInt();
    };
    std::sort(fresh.begin(), fresh.end(), [&](const QString& a, const QString& b) { return number(a) < number(b); });
    // A long run's jobs are read a few at a time, each by programs of its own.
    std::vector<Job> jobs(fresh.size());
    // Hands each reader the next index. No lock is needed for the results: jobs has its full size
    // already, and each index goes to one reader, which writes that slot alone.
    std::atomic<size_t> next{0};
    auto reader = [&] {
        for (size_t i; (i = next++) < fresh.size();) jobs[i] = ReadJob(fresh[i]);
    };
    std::vector<std::thread> readers;
    // This thread reads as well, so at most three are added: 10 files make 3 extra readers, 2
    // files make 1, and a single file or none makes no thread.
    for (size_t t = 1; t < std::min<size_t>(4, fresh.size()); ++t) readers.emplace_back(reader);
    reader();
    for (std::thread& t : readers) t.join();
    for (size_t i = 0; i < jobs.size(); ++i) {
        // The folder out-letter gives the queue letter. This and the attributes wait for the join,
        // because ReadJob's result replaces the whole record.
        jobs[i].queue = QFileInfo(fresh[i]).dir().dirName().mid(4);
        readAttributes(jobs[i]);
    }
    return jobs;
}

// The job's number is in its file's name; its attributes come from the queue.
void PrintQueue::readAttributes(Job& job) const {
    static const QRegularExpression number(QStringLiteral("job-(\\d+)\\.pdf$"));
    const QRegularExpressionMatch m = number.match(job.pdfPath);
    if (!m.hasMatch()) return;
    job.id = m.captured(1).toInt();
    // The socket's path stands in for a host name, and connecting is given 10 seconds. Without a
    // connection the job keeps its id and the defaults of the other attributes.
    http_t* http = httpConnect2(socket().toLocal8Bit().constData(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1,
                                10000, nullptr);
    if (!http) return;
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = QStringLiteral("ipp://localhost/jobs/%1").arg(job.id).toLatin1();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char* const wanted[] = {"copies", "print-scaling", "media"};
    // The 3 is the length of wanted and has to grow with it.
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    // cupsDoRequest frees the request itself, so the response is all that is left to delete.
    ipp_t* response = cupsDoRequest(http, request, "/");
    // A job that asks for no copies is one copy.
    if (response && ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE) job.copies = 1;
    if (ipp_attribute_t* a = ippFindAttribute(response, "copies", IPP_TAG_INTEGER)) job.copies = ippGetInteger(a, 0);
    if (ipp_attribute_t* a = ippFindAttribute(response, "print-scaling", IPP_TAG_KEYWORD))
        job.printScaling = QString::fromUtf8(ippGetString(a, 0, nullptr));
    // Looked up with no fixed type, because IPP allows a medium to be given as a keyword or as a
    // name.
    if (ipp_attribute_t* a = ippFindAttribute(response, "media", IPP_TAG_ZERO))
        if (const char* v = ippGetString(a, 0, nullptr)) job.media = QString::fromUtf8(v);
    ippDelete(response);
    httpClose(http);
}

// The home folder does not exist, so the user's own printer options cannot change what a test
// prints.
const QStringList kProbeEnv{QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("HOME=/nonexistent-gridpages-home")};
// No settings of the user's own, unless the test gives some: a folder that
// cannot be made, by the administrator either, so none are kept.
const QStringList kProbeSettings{QStringLiteral("XDG_CONFIG_HOME=/dev/null/gridpages-settings")};

ProbeRun PrintQueue::runProbe(const QStringList& env, const QStringList& args) {
    ProbeRun r;
    // The order decides, as later entries win: a caller's XDG_CONFIG_HOME replaces the one in
    // kProbeSettings, while nothing a caller passes can replace the platform or home in kProbeEnv.
    r.output = run(QStringLiteral(PRINT_PROBE), args, kProbeSettings + env + kProbeEnv, &r.exitCode);
    return r;
}

QStringList PrintQueue::probeEnv(const QString& queue) const {
    // PRINTER names this process's default printer; "" leaves none at all.
    return {QStringLiteral("CUPS_SERVER=") + socket(), QStringLiteral("PRINTER=") + queue,
            QStringLiteral("LPDEST=") + queue};
}

// Gives -1 when the file cannot be opened and 0 when it holds no number; RunStalled refuses both.
qint64 PrintQueue::pid() const {
    QFile f(dir_ + QStringLiteral("/cupsd.pid"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : -1;
}

std::vector<ProbeRun> PrintQueue::RunAtOnce(const QString& queue, const std::vector<QStringList>& probeArgs) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : kProbeSettings + probeEnv(queue) + kProbeEnv)
        env.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    std::vector<std::unique_ptr<QProcess>> running;
    // All probes are started before any is waited for, so that they print at the same time. The
    // results keep the order of probeArgs, and their jobs stay empty.
    for (const QStringList& args : probeArgs) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QStringLiteral(PRINT_PROBE), args);
        if (!p->waitForStarted(10000)) throw std::runtime_error("cannot start print_probe");
        running.push_back(std::move(p));
    }
    std::vector<ProbeRun> runs;
    for (auto& p : running) {
        p->waitForFinished(300000);
        ProbeRun r;
        r.exitCode = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
        r.output = QString::fromLocal8Bit(p->readAll());
        runs.push_back(std::move(r));
    }
    waitIdle();
    return runs;
}

ProbeRun PrintQueue::RunStalled(const QString& queue, const QStringList& probeArgs, bool stallFirst,
                               const QString& config) {
    // Stopped only once it has answered and holds no job: never in the
    // middle of work an earlier run left it.
    waitIdle();
    const std::vector<QString> before = jobFiles();
    const pid_t scheduler = pid_t(pid());
    // A pid of 0 or -1 must not reach kill, which would signal the process group or every process
    // it may. Without stallFirst the scheduler is left running here.
    if (scheduler <= 0 || (stallFirst && ::kill(scheduler, SIGSTOP) != 0))
        throw std::runtime_error("cannot stop the print scheduler");
    // Wakes the scheduler in its destructor, so that it goes on even when the probe cannot be
    // started and runProbe throws.
    struct GoOn {
        pid_t p;
        ~GoOn() { ::kill(p, SIGCONT); }
    };
    ProbeRun r;
    {
        // The block ends before newJobs is called: that waits on lpstat, which a stopped scheduler
        // would not answer.
        const GoOn goOn{scheduler};
        QStringList env = probeEnv(queue);
        if (!config.isEmpty()) env << QStringLiteral("XDG_CONFIG_HOME=") + config;
        r = runProbe(env, probeArgs);
    }
    r.jobs = newJobs(before);
    return r;
}

ProbeRun PrintQueue::Run(const QString& queue, const QStringList& probeArgs, const QString& config,
                         const QStringList& extraEnv) {
    const std::vector<QString> before = jobFiles();
    QStringList env = probeEnv(queue);
    if (!config.isEmpty()) env << QStringLiteral("XDG_CONFIG_HOME=") + config;
    // Added last, so a test's own entries can override the queue and the settings folder set
    // above.
    env << extraEnv;
    ProbeRun r = runProbe(env, probeArgs);
    r.jobs = newJobs(before);
    return r;
}

Job PrintQueue::PrintFile(const QString& queue, const QString& path) {
    const std::vector<QString> before = jobFiles();
    int rc = 0;
    const QString out = run(QStringLiteral("lp"), {QStringLiteral("-d"), queue, path},
                            {QStringLiteral("CUPS_SERVER=") + socket()}, &rc);
    if (rc != 0) throw std::runtime_error(("lp failed: " + out).toStdString());
    std::vector<Job> jobs = newJobs(before);
    // Exactly one new file is expected; a job printed by someone else in the meantime would make
    // the answer ambiguous.
    if (jobs.size() != 1) throw std::runtime_error("lp made no single job");
    return jobs.front();
}

ProbeRun PrintQueue::RunWithoutScheduler(const QStringList& probeArgs) {
    return runProbe({QStringLiteral("CUPS_SERVER=/nonexistent-gridpages/cups.sock"), QStringLiteral("PRINTER=letter")},
                    probeArgs);
}

namespace {

// The stroked segments of an uncompressed page's content stream, mapped by
// the transformations in force (cm concatenates; q and Q save and restore).
std::vector<Segment> readSegments(const QByteArray& content, double paperHeight) {
    std::vector<Segment> out;
    // The matrix in force in PDF's order: x' = a x + c y + e and y' = b x + d y + f. It starts as
    // the identity for each content stream.
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    std::vector<std::array<double, 6>> saved;
    double width = 1;
    bool dashed = false;
    QColor color(Qt::black);
    std::vector<std::pair<double, double>> path;  // current subpath points
    std::vector<std::vector<std::pair<double, double>>> subpaths;
    std::vector<double> nums;
    QByteArray dashArray;
    const QList<QByteArray> tokens = [&] {
        QList<QByteArray> t;
        QByteArray cur;
        bool inArray = false;
        for (char ch : content) {
            if (ch == '[') { inArray = true; cur.clear(); cur += ch; continue; }
            // An array stays one token, spaces included, so that its numbers are not taken for
            // operands: "[3 2] 0 d" gives "[3 2]", "0" and "d".
            if (inArray) { cur += ch; if (ch == ']') { t << cur; cur.clear(); inArray = false; } continue; }
            if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') {
                if (!cur.isEmpty()) t << cur;
                cur.clear();
            } else {
                cur += ch;
            }
        }
        if (!cur.isEmpty()) t << cur;
        return t;
    }();
    auto map = [&](double x, double y) {
        const double X = a * x + c * y + e, Y = b * x + d * y + f;
        // PDF measures y up from the bottom edge, a Segment down from the top: y 700 on a page 792
        // points high becomes 92.
        return std::make_pair(X, paperHeight - Y);
    };
    for (const QByteArray& tok : tokens) {
        bool ok = false;
        const double v = tok.toDouble(&ok);
        // Operands come before their operator, so numbers are gathered until one appears, which
        // then takes its values from the end.
        if (ok) { nums.push_back(v); continue; }
        if (tok.startsWith('[')) { dashArray = tok; continue; }
        if (tok == "cm" && nums.size() >= 6) {
            const size_t n = nums.size();
            const double na = nums[n - 6], nb = nums[n - 5], nc = nums[n - 4], nd = nums[n - 3], ne = nums[n - 2],
                         nf = nums[n - 1];
            // The new matrix applies first, then the one in force.
            const double ra = na * a + nb * c, rb = na * b + nb * d, rc = nc * a + nd * c, rd = nc * b + nd * d;
            // With a scale of 0.5 in force, "1 0 0 1 10 20 cm" gives e = 5 and f = 10, so the
            // point (2, 4) lands on (6, 12) before the flip.
            const double re = ne * a + nf * c + e, rf = ne * b + nf * d + f;
            a = ra; b = rb; c = rc; d = rd; e = re; f = rf;
        } else if (tok == "q") {
            saved.push_back({a, b, c, d, e, f});
        } else if (tok == "Q" && !saved.empty()) {
            const auto& m = saved.back();
            a = m[0]; b = m[1]; c = m[2]; d = m[3]; e = m[4]; f = m[5];
            saved.pop_back();
        } else if (tok == "w" && !nums.empty()) {
            // Scaled by the size of a alone, which fits even scaling without rotation: width 10
            // under a scale of 0.1 is 1 point.
            width = nums.back() * std::abs(a);
        } else if ((tok == "SCN" || tok == "SC" || tok == "RG") && nums.size() >= 3) {
            const size_t n = nums.size();
            color = QColor::fromRgbF(float(nums[n - 3]), float(nums[n - 2]), float(nums[n - 1]));
        } else if (tok == "G" && !nums.empty()) {
            color = QColor::fromRgbF(float(nums.back()), float(nums.back()), float(nums.back()));
        } else if (tok == "d") {
            // An empty array means a solid line: "[]" has just its 2 brackets, "[3 2]" has more.
            dashed = dashArray.size() > 2 && dashArray != "[]";
        } else if (tok == "m" && nums.size() >= 2) {
            // A move begins a new subpath; the one before is kept, as a single S strokes them all.
            if (!path.empty()) subpaths.push_back(path);
            path.assign(1, map(nums[nums.size() - 2], nums.back()));
        } else if (tok == "l" && nums.size() >= 2) {
            path.push_back(map(nums[nums.size() - 2], nums.back()));
        } else if (tok == "S") {
            if (!path.empty()) subpaths.push_back(path);
            // Neighbouring points make the segments, so 4 points give 3 and a move with no line
            // after it gives none.
            for (const auto& sp : subpaths)
                for (size_t i = 1; i < sp.size(); ++i)
                    out.push_back(Segment{sp[i - 1].first, sp[i - 1].second, sp[i].first, sp[i].second, width, dashed, color});
            subpaths.clear();
            path.clear();
        } else if (tok == "n" || tok == "f" || tok == "f*" || tok == "B" || tok == "B*") {
            // Paths ended in these ways add no segments, and dropping them keeps their points out
            // of the next stroke.
            subpaths.clear();
            path.clear();
        }
        // Done after unknown operators as well, or their operands would count towards the next
        // one's.
        nums.clear();
    }
    return out;
}

} // namespace

// What a tool fails to report leaves its field at the default. The paper size has to be read
// before the segments, which need its height to turn y over.
Job ReadJob(const QString& pdfPath) {
    Job j;
    j.pdfPath = pdfPath;
    const QString info = run(QStringLiteral("pdfinfo"), {pdfPath});
    const QRegularExpression pagesRe(QStringLiteral("Pages:\\s+(\\d+)"));
    const QRegularExpression sizeRe(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    if (auto m = pagesRe.match(info); m.hasMatch()) j.pages = m.captured(1).toInt();
    if (auto m = sizeRe.match(info); m.hasMatch()) j.paperPoints = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    j.text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    QFile title(QString(pdfPath).replace(QRegularExpression(QStringLiteral("\\.pdf$")), QStringLiteral(".title")));
    if (title.open(QIODevice::ReadOnly)) j.title = QString::fromUtf8(title.readAll());

    const QString qdf = pdfPath + QStringLiteral(".qdf");
    // The QDF form has uncompressed streams and the marks searched for below. Its file stays
    // beside the job as job-12.pdf.qdf, a name that the pattern in jobFiles does not match.
    run(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), pdfPath, qdf});
    QFile file(qdf);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray all = file.readAll();
        // Every page's content stream follows its "Contents for page N" mark.
        qsizetype at = 0;
        while ((at = all.indexOf("%% Contents for page", at)) >= 0) {
            const qsizetype s = all.indexOf("stream\n", at);
            const qsizetype e = all.indexOf("endstream", s);
            if (s < 0 || e < 0) break;
            // The 7 is the length of "stream" and its line break: with s at 100 and e at 150, the
            // 43 bytes from 107 on are taken.
            j.content += all.mid(s + 7, e - s - 7);
            const auto segs = readSegments(all.mid(s + 7, e - s - 7), j.paperPoints.height());
            j.segments.insert(j.segments.end(), segs.begin(), segs.end());
            // Going on from the end of this stream keeps the loop from finding the same mark
            // again.
            at = e;
        }
    }
    return j;
}

// Draws the first page without smoothing, so that the edges of lines stay sharp for counting dots.
// If pdftoppm fails there is no file to load and the image is null.
QImage RenderPage(const QString& pdfPath, int dpi, Render mode) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("page"));
    // With -singlefile the output has no page number in its name, so the file is exactly page.pgm
    // in grey or page.ppm in colour.
    QStringList args{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"), QStringLiteral("no"),
                     QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-singlefile"), pdfPath, out};
    if (mode == Render::Grey) args.prepend(QStringLiteral("-gray"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), args);
    p.waitForFinished(60000);
    // The limit is in megabytes and holds for the whole process from here on.
    QImageReader::setAllocationLimit(512);  // a 600 dpi page is larger than Qt's default
    if (mode == Render::Grey)
        return QImage(out + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
    return QImage(out + QStringLiteral(".ppm"));
}

} // namespace e2e
