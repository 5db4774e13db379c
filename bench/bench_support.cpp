/*
 * Supplies the shared measuring helpers and the entry point of the benchmark program. main hands
 * over to a child mode when asked, and otherwise starts Qt, installs the automatic box answers and
 * runs the registered benchmarks. Printing has an order: UsePrivateQueue sets the job folder and
 * environment, and the functions that list, wait for or pick jobs then read that folder. The box
 * count and last prompt are kept for the whole process, so a caller compares the count before and
 * after its work. RunChild starts this same executable again and parses what it prints.
 */
#include "bench_support.h"

#include "pages/core/dialogs.h"
#include "support/print_queue.h"
#include "ui/forms/program_style.h"
#include "ui/menu/activities.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace bench {

// Flattens the table to seven arguments a button, in the order caption, left, top, width, height,
// font, size, so a reader must take them in sevens.
QStringList MenuButtons() {
    QStringList args;
    for (const gp::Activity& a : gp::Activities())
        args << QString::fromLatin1(a.caption) << QString::number(a.left) << QString::number(a.top)
             << QString::number(a.width) << QString::number(a.height) << QString::fromLatin1(a.font)
             << QString::number(a.fontSize);
    return args;
}

// Sorts its own copy, so the caller's order of samples survives. An even count averages the middle
// two: 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void Times::Report(benchmark::State& state, double targetRatio) const {
    const double o = Median(ours), p = Median(peer);
    state.counters["ms"] = o;
    if (!peer.empty()) {
        state.counters["peer_ms"] = p;
        // A peer median of 0 gives ratio 0 instead of a division by zero.
        state.counters["ratio"] = p > 0 ? o / p : 0;
    }
    if (targetRatio > 0) state.counters["target_ratio"] = targetRatio;
}

namespace {

Qt::PenStyle penStyle(int style) {
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    // Any number without a case, 0 and 6 included, is drawn solid.
    default: return Qt::SolidLine;
    }
}

} // namespace

void Replay(QPainter& p, const gp::RecordingCanvas& rec, double k) { Replay(p, rec.calls(), k); }

void Replay(QPainter& p, const std::vector<gp::RecordingCanvas::Call>& calls, double k) {
    using Kind = gp::RecordingCanvas::Kind;
    // No call is expected to carry width or style -1, so the first one that draws sets the pen
    // whatever the painter held before.
    gp::Color color = ~gp::Color(0);
    int width = -1, style = -1;
    const auto pen = [&](const gp::RecordingCanvas::Call& c) {
        if (c.color == color && c.width == width && c.style == style) return;
        color = c.color;
        width = c.width;
        style = c.style;
        // Only coordinates are multiplied by k; the width goes to the pen as recorded.
        QPen pen(gp::ToQColor(c.color), c.width, penStyle(c.style), Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
    };
    for (const auto& c : calls) {
        switch (c.kind) {
        case Kind::Line:
            pen(c);
            p.drawLine(QPointF(c.x1 * k, c.y1 * k), QPointF(c.x2 * k, c.y2 * k));
            break;
        case Kind::Dot:
            pen(c);
            p.drawPoint(QPointF(c.x1 * k, c.y1 * k));
            break;
        case Kind::Text: {
            pen(c);
            QFont f(c.fontName);
            f.setPointSizeF(c.fontSize);
            p.setFont(f);
            // drawText places the baseline, so the ascent is added to the recorded y to make that
            // the top of the text. It is measured on the painter's own device because font metrics
            // depend on its resolution.
            p.drawText(QPointF(c.x1 * k, c.y1 * k + QFontMetricsF(f, p.device()).ascent()), c.text);
            break;
        }
        case Kind::Cls:
            p.eraseRect(p.window());
            break;
        default:
            break;
        }
    }
}

namespace {
int boxes = 0;
QString lastBox;
} // namespace

void AnswerBoxes() {
    gp::SetMsgBoxHook([](const QString& prompt, int buttons, const QString&) {
        // The low three bits select the button set; masking keeps higher flag bits from hiding a
        // question.
        const int set = buttons & 7;
        if (set == gp::kYesNo || set == gp::kYesNoCancel) return int(gp::kNo);
        ++boxes;
        lastBox = prompt;
        return int(gp::kOk);
    });
    gp::SetInputBoxHook([](const QString&, const QString&, const QString& def, int, int) { return def; });
}

int BoxesShown() { return boxes; }
QString LastBox() { return lastBox; }

namespace {
QString jobFolder;
}

void UsePrivateQueue() {
    // A filled folder name marks the queue as set up, so later calls neither change the
    // environment nor print again.
    if (!jobFolder.isEmpty()) return;
    auto& q = e2e::PrintQueue::Shared();
    jobFolder = QFileInfo(q.socket()).path() + QStringLiteral("/out-letter");
    qputenv("CUPS_SERVER", q.socket().toLocal8Bit());
    qputenv("PRINTER", "letter");
    qputenv("LPDEST", "letter");
    // No lpoptions of the user's own may name another default.
    qputenv("HOME", QFileInfo(q.socket()).path().toLocal8Bit());
    // A fresh scheduler is slow with its first jobs; let it take a few
    // before anything is timed.
    for (int i = 1; i <= 3; ++i) {
        QPrinter printer(QPrinter::HighResolution);
        QPainter p(&printer);
        p.drawLine(0, 0, 600, 600);
        p.end();
        // Waiting for i captured files keeps each warm-up job from overlapping the next.
        WaitForJobs(i);
    }
}

QStringList CapturedJobs() {
    QStringList out;
    const QDir d(jobFolder);
    for (const QString& f : d.entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name)) out << d.filePath(f);
    return out;
}

QString NewestJob() {
    QString newest;
    int id = -1;
    for (const QString& j : CapturedJobs()) {
        // Numbers are compared because names sort as text: job-10 comes before job-9, yet 10 is
        // the newer id.
        const int n = QFileInfo(j).baseName().mid(4).toInt();
        if (n > id) { id = n; newest = j; }
    }
    return newest;
}

double GhostscriptMillis(const QString& pdf) {
    QProcess gs;
    const double ms = Millis([&] {
        gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                        QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pgmraw"),
                                        QStringLiteral("-r600"), QStringLiteral("-sOutputFile=/dev/null"), pdf});
        gs.waitForFinished(300000);
    });
    return gs.exitStatus() == QProcess::NormalExit && gs.exitCode() == 0 ? ms : -1;
}

qint64 WaitForJobs(int count) {
    // 5000 rounds with a 2 ms sleep allow at least ten seconds before giving up.
    for (int i = 0; i < 5000; ++i) {
        const QStringList jobs = CapturedJobs();
        if (jobs.size() >= count) {
            qint64 newest = 0;
            int id = -1;
            for (const QString& j : jobs) {
                const int n = QFileInfo(j).baseName().mid(4).toInt();
                if (n > id) { id = n; newest = QFileInfo(j).size(); }
            }
            return newest;
        }
        QThread::msleep(2);
    }
    return 0;
}

std::map<QString, double> RunChild(const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + args);
    p.waitForFinished(120000);
    std::map<QString, double> out;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        // Lines with no key before the equals sign are skipped, and a repeated key keeps its last
        // value.
        if (eq > 0) out[QString::fromLatin1(line.left(eq))] = line.mid(eq + 1).toDouble();
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) out[QStringLiteral("failed")] = 1;
    return out;
}

double PeakMegabytes() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

} // namespace bench

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform when constructed; a value already set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && QByteArray(argv[1]) == "--child") return bench::ChildMain(argc - 1, argv + 1);
    QApplication app(argc, argv);
    gp::UseProgramStyle();
    bench::AnswerBoxes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
