// What a page's lines cost against peers given only the page's distinct
// lines: the smallest triangle page from its command to a finished PDF file
// as whole processes (a plain QPdfWriter program and a cairo program), the
// job's bytes over the grid pages' lengths, the previews against Qt's own
// QPrintPreviewDialog, and the memory on X after every window opened once
// against the fourteen-button peer.
#include "bench_support.h"
#include "peers/qt_lines.h"

#include "pages/core/dialogs.h"
#include "pages/core/segment_merge.h"
#include "pages/grids/HexagonGrids.h"
#include "pages/grids/SquareGrids.h"
#include "pages/grids/TriangleGrid.h"
#include "ui/forms/form.h"
#include "ui/grids/frmHexagon.h"
#include "ui/grids/frmTriangle.h"
#include "ui/nets/frmGreatDodeca.h"
#include "ui/printing/page_preview.h"
#include "ui/printing/printer.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <functional>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <tuple>

extern char** environ;

namespace {

using Call = gp::RecordingCanvas::Call;
using Kind = gp::RecordingCanvas::Kind;

// The page's distinct lines as a plain program would find them, sorting:
// within each run of one colour, solid segments of one width whose
// directions agree and that lie within half a twip across of the first of
// them are one line, their spans along it joined where they touch (a gap
// under half a twip); a dashed segment keeps its own pattern, repeats
// dropped; dots once each.
std::vector<Call> DistinctLines(const std::vector<Call>& calls) {
    std::vector<Call> out;
    for (size_t at = 0; at < calls.size();) {
        if (calls[at].kind != Kind::Line) {
            out.push_back(calls[at++]);
            continue;
        }
        size_t end = at;
        while (end < calls.size() && calls[end].kind == Kind::Line && calls[end].color == calls[at].color) ++end;
        struct Seg {
            int width;
            double angle, off, s, e, ux, uy;
        };
        std::vector<Seg> solid;
        std::set<std::tuple<int, int, float, float, float, float>> seen;
        for (size_t i = at; i < end; ++i) {
            const Call& c = calls[i];
            double dx = c.x2 - c.x1, dy = c.y2 - c.y1;
            const double len = std::hypot(dx, dy);
            if ((c.style != 0 && c.style != 6) || len == 0) {
                if (seen.emplace(c.width, c.style, c.x1, c.y1, c.x2, c.y2).second) out.push_back(c);
                continue;
            }
            if (dx < 0 || (dx == 0 && dy < 0)) dx = -dx, dy = -dy;
            const double ux = dx / len, uy = dy / len;
            const double s = ux * c.x1 + uy * c.y1, e = ux * c.x2 + uy * c.y2;
            solid.push_back({c.width, std::atan2(uy, ux), ux * c.y1 - uy * c.x1, std::min(s, e), std::max(s, e), ux, uy});
        }
        auto put = [&](const Seg& line, double s, double e) {
            Call c = calls[at];
            c.width = line.width;
            c.style = 0;
            // s along the line's direction, off across it.
            c.x1 = gp::Single(s * line.ux - line.off * line.uy);
            c.y1 = gp::Single(s * line.uy + line.off * line.ux);
            c.x2 = gp::Single(e * line.ux - line.off * line.uy);
            c.y2 = gp::Single(e * line.uy + line.off * line.ux);
            out.push_back(c);
        };
        std::sort(solid.begin(), solid.end(),
                  [](const Seg& a, const Seg& b) { return std::tie(a.width, a.angle) < std::tie(b.width, b.angle); });
        for (size_t i = 0; i < solid.size();) {
            size_t j = i;
            while (j < solid.size() && solid[j].width == solid[i].width && solid[j].angle - solid[i].angle < 2e-4) ++j;
            std::sort(solid.begin() + long(i), solid.begin() + long(j), [](const Seg& a, const Seg& b) { return a.off < b.off; });
            for (size_t k = i; k < j;) {
                size_t m = k;
                while (m < j && solid[m].off - solid[k].off < 0.5) ++m;
                // Spans along the first one's line.
                const Seg& line = solid[k];
                std::vector<std::pair<double, double>> spans;
                for (size_t n = k; n < m; ++n) spans.emplace_back(solid[n].s, solid[n].e);
                std::sort(spans.begin(), spans.end());
                std::pair<double, double> run = spans[0];
                for (const auto& sp : spans) {
                    if (sp.first - run.second >= 0.5) {
                        put(line, run.first, run.second);
                        run = sp;
                    } else {
                        run.second = std::max(run.second, sp.second);
                    }
                }
                put(line, run.first, run.second);
                k = m;
            }
            i = j;
        }
        at = end;
    }
    return out;
}

std::vector<peers::Line> PeerLines(const std::vector<Call>& calls) {
    std::vector<peers::Line> out;
    for (const Call& c : calls) {
        if (c.kind == Kind::Line)
            out.push_back({c.x1, c.y1, c.x2, c.y2, c.color, std::int16_t(c.width), std::int16_t(c.style == 1 ? 1 : 0)});
        else if (c.kind == Kind::Dot)
            out.push_back({c.x1, c.y1, c.x1, c.y1, c.color, std::int16_t(c.width), 2});
    }
    return out;
}

int LineCount(const std::vector<Call>& calls) {
    return int(std::count_if(calls.begin(), calls.end(), [](const Call& c) { return c.kind == Kind::Line; }));
}

// Typed inches that give a length of so many twips.
QString InchesFor(int twips) { return QString::number((twips + 0.5) / 1440.0, 'f', 7); }

// A child process: its wall time (with the small peak_of's start), peak
// memory and what it printed as key=value.
struct ChildRun {
    double wallMs = -1, peakMB = 0;
    std::map<QString, double> said;
    double value(const char* key) const {
        const auto it = said.find(QString::fromLatin1(key));
        return it == said.end() ? 0 : it->second;
    }
};

ChildRun Spawn(const QString& program, const QStringList& args, const std::vector<std::string>& extraEnv = {}) {
    ChildRun r;
    QTemporaryDir dir;
    const QByteArray outPath = dir.filePath(QStringLiteral("out")).toLocal8Bit();
    // Started through peak_of, so that its peak is its own.
    std::vector<std::string> strings{PEAK_OF, program.toStdString()};
    for (const QString& a : args) strings.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);
    std::vector<std::string> envs(extraEnv);
    for (char** e = environ; *e; ++e) envs.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& s : envs) envp.push_back(s.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return r;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return r;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return r;
    r.wallMs = ms;
    QFile out(QString::fromLocal8Bit(outPath));
    if (out.open(QIODevice::ReadOnly))
        for (const QByteArray& line : out.readAll().split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (eq > 0) r.said[QString::fromLatin1(line.left(eq))] = line.mid(eq + 1).toDouble();
        }
    r.peakMB = r.value("child_peak_MB");
    return r;
}

// The triangle page recorded on Letter's printable area, 60 degrees, 2 dots.
std::vector<Call> RecordTriangle(int twips) {
    gp::RecordingCanvas rec;
    gp::PrintTriangleGrid(rec, InchesFor(twips), QStringLiteral("60"), QStringLiteral("2"));
    return rec.calls();
}

constexpr int kSmallestTriangle = 64;  // twips: 0.045 in, the smallest the page takes on Letter

// The command to the finished PDF file, each program a whole process of
// its own, interleaved: the program's page command against the plain Qt and
// cairo programs given the page's distinct lines.
void SmallestTriangleToPdf(benchmark::State& state) {
    bench::UsePrivateQueue();  // the program reads its paper from the queue
    QTemporaryDir dir;
    const std::vector<Call> lines = DistinctLines(RecordTriangle(kSmallestTriangle));
    const QString file = dir.filePath(QStringLiteral("lines"));
    if (!peers::WriteLines(file.toLocal8Bit().constData(), PeerLines(lines))) state.SkipWithError("no lines file");
    std::vector<double> ours, oursWall, oursMB, qt, qtWall, qtMB, cairo, cairoWall, cairoMB;
    for (auto _ : state) {
        const ChildRun o = Spawn(QStringLiteral(TRIANGLE_PDF), {dir.path(), InchesFor(kSmallestTriangle)});
        const ChildRun q = Spawn(QStringLiteral(QT_PDF_LINES), {file, dir.filePath(QStringLiteral("qt.pdf"))});
#ifdef CAIRO_PDF_LINES
        const ChildRun c = Spawn(QStringLiteral(CAIRO_PDF_LINES), {file, dir.filePath(QStringLiteral("cairo.pdf"))});
#else
        const ChildRun c;
#endif
        if (o.wallMs < 0 || q.wallMs < 0 || o.said.count(QStringLiteral("boxes")) == 0 || o.value("boxes") != 0) {
            state.SkipWithError("a child failed");
            break;
        }
        ours.push_back(o.value("ms"));
        oursWall.push_back(o.wallMs);
        oursMB.push_back(o.peakMB);
        qt.push_back(q.value("ms"));
        qtWall.push_back(q.wallMs);
        qtMB.push_back(q.peakMB);
        cairo.push_back(c.value("ms"));
        cairoWall.push_back(c.wallMs);
        cairoMB.push_back(c.peakMB);
        state.SetIterationTime(ours.back() / 1000);
    }
    using bench::Median;
    // ms: the command to the file written, in the process; wall_ms: the
    // whole process, start to exit. The target holds the command to the
    // plain Qt program's whole process (which has nothing else to do); the
    // other quotients stand beside it.
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    state.counters["ms"] = Median(ours);
    state.counters["qt_ms"] = Median(qt);
    state.counters["cairo_ms"] = Median(cairo);
    state.counters["wall_ms"] = Median(oursWall);
    state.counters["qt_wall_ms"] = Median(qtWall);
    state.counters["cairo_wall_ms"] = Median(cairoWall);
    state.counters["ratio_to_qt_process"] = ratio(Median(ours), Median(qtWall));
    state.counters["target_ratio"] = 2;
    state.counters["ratio_process"] = ratio(Median(oursWall), Median(qtWall));
    state.counters["ratio_drawing"] = ratio(Median(ours), Median(qt));
    state.counters["peak_MB"] = Median(oursMB);
    state.counters["qt_MB"] = Median(qtMB);
    state.counters["cairo_MB"] = Median(cairoMB);
    state.counters["ratio_MB"] = ratio(Median(oursMB), Median(qtMB));
    state.counters["target_MB"] = 1.5;
    state.counters["lines"] = LineCount(lines);
    QDir d(dir.path());
    const QStringList ourFiles = d.entryList({QStringLiteral("Triangle*.pdf")});
    state.counters["job_KB"] = ourFiles.isEmpty() ? 0 : QFileInfo(d.filePath(ourFiles.first())).size() / 1024.0;
    state.counters["qt_KB"] = QFileInfo(dir.filePath(QStringLiteral("qt.pdf"))).size() / 1024.0;
    state.counters["cairo_KB"] = QFileInfo(dir.filePath(QStringLiteral("cairo.pdf"))).size() / 1024.0;
}

// The grid pages whose lengths the bytes are measured over.
struct GridPage {
    const char* name;
    std::function<void(gp::Canvas&, const QString&)> draw;
};

const std::vector<GridPage>& GridPages() {
    static const std::vector<GridPage> pages{
        {"triangle", [](gp::Canvas& c, const QString& l) { gp::PrintTriangleGrid(c, l, QStringLiteral("60"), QStringLiteral("2")); }},
        {"honeycomb", [](gp::Canvas& c, const QString& l) { gp::PrintHoneycomb(c, l, QStringLiteral("2")); }},
        {"squares", [](gp::Canvas& c, const QString& l) { gp::PrintSquareGrid(c, l, l, QStringLiteral("2"), false); }},
    };
    return pages;
}

// Lengths in twips from the page's smallest to 2 in: every one from 0.045
// to 0.05 in and about 5 mm, and 200 spread over the rest, closer where
// cells are small.
std::vector<int> Sweep(const GridPage& page) {
    auto taken = [&](int twips) {
        const int before = bench::BoxesShown();
        gp::RecordingCanvas rec;
        page.draw(rec, InchesFor(twips));
        return bench::BoxesShown() == before && rec.count(Kind::Line) > 0;
    };
    int lo = 1, hi = 2880;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (taken(mid)) hi = mid;
        else lo = mid + 1;
    }
    std::set<int> all;
    for (int l = std::max(lo, 64); l <= 72; ++l) all.insert(l);
    for (int l = 275; l <= 292; ++l) all.insert(l);
    for (int i = 0; i < 200; ++i) all.insert(int(std::lround(lo * std::pow(2880.0 / lo, i / 199.0))));
    return {all.begin(), all.end()};
}

// The job's bytes at every length of the sweep against the plain Qt
// program's file of the same page's distinct lines: the worst quotient.
void JobBytesOverLengths(benchmark::State& state, int pageIndex) {
    bench::UsePrivateQueue();
    const GridPage& page = GridPages()[size_t(pageIndex)];
    QTemporaryDir dir;
    gp::SetPdfFolder(dir.path());
    const std::vector<int> lengths = Sweep(page);
    double worst = 0, at67 = 0, at283 = 0, ourMax = 0;
    int worstAt = 0, over = 0;
    const int boxes = bench::BoxesShown();
    for (auto _ : state) {
        for (int twips : lengths) {
            gp::RecordingCanvas rec;
            page.draw(rec, InchesFor(twips));
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            {
                QPdfWriter pdf(&buffer);
                peers::SetUpLetter(pdf);
                QPainter p(&pdf);
                peers::DrawLines(p, PeerLines(DistinctLines(rec.calls())));
            }
            page.draw(gp::Printer(), InchesFor(twips));
            QDir d(dir.path());
            const QStringList files = d.entryList({QStringLiteral("*.pdf")});
            if (files.size() != 1) {
                state.SkipWithError("the page was not saved");
                break;
            }
            const double ours = double(QFileInfo(d.filePath(files.first())).size());
            QFile::remove(d.filePath(files.first()));
            const double ratio = ours / double(buffer.data().size());
            if (ratio > worst) worst = ratio, worstAt = twips;
            over += ratio > 1.2;
            ourMax = std::max(ourMax, ours);
            if (twips == 67) at67 = ratio;
            if (twips == 283) at283 = ratio;
        }
    }
    gp::SetPdfFolder(QString());
    if (bench::BoxesShown() != boxes) state.SkipWithError(("a message box: " + bench::LastBox()).toStdString().c_str());
    state.counters["lengths"] = double(lengths.size());
    state.counters["from_twips"] = lengths.front();
    state.counters["worst_ratio"] = worst;
    state.counters["worst_at_twips"] = worstAt;
    state.counters["over_1.2"] = over;
    state.counters["ratio_67tw"] = at67;
    state.counters["ratio_283tw"] = at283;
    state.counters["largest_KB"] = ourMax / 1024;
    state.counters["target"] = 1.2;
}

// Counts the paints of a widget.
class Paints : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

// Shows the page until its view has painted after the page was drawn.
template <class Dialog>
void untilPainted(Dialog& box, const bool& drawn) {
    Paints paints;
    for (QGraphicsView* v : box.template findChildren<QGraphicsView*>()) v->viewport()->installEventFilter(&paints);
    for (int i = 0; i < 10000 && !(drawn && paints.count > 0); ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct PreviewCase {
    std::function<gp::Form&()> window;
    const char* length;
};

// A page's preview from its command to the view painted, against Qt's own
// QPrintPreviewDialog drawing the page's distinct lines with a plain handler.
void PreviewAgainstQt(benchmark::State& state, const PreviewCase& c) {
    bench::UsePrivateQueue();
    gp::Form& f = c.window();
    f.show();
    QApplication::processEvents();
    auto* field = f.findChild<QLineEdit*>(QStringLiteral("txtLeng"));
    auto* print = f.findChild<QPushButton*>(QStringLiteral("cmdPrintIt"));
    if (!field || !print) std::abort();
    const QString before = field->text();
    field->setText(QString::fromLatin1(c.length));
    gp::RecordingCanvas rec;
    gp::SetPrinter(&rec);
    print->click();
    gp::SetPrinter(nullptr);
    const std::vector<Call> lines = DistinctLines(rec.calls());

    bench::Times t;
    const int boxes = bench::BoxesShown();
    bool oursDrawn = false;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        double ms = -1;
        gp::SetPreviewHook([&](gp::PagePreview& box) {
            oursDrawn = true;  // the page is drawn as the view is made
            untilPainted(box, oursDrawn);
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            box.cmdClose->click();
        });
        gp::PreviewPage(&f, [&] { print->click(); });
        gp::SetPreviewHook(nullptr);
        t.ours.push_back(ms);
        state.SetIterationTime(ms / 1000);

        t.peer.push_back(bench::Millis([&] {
            QPrinter printer(QPrinter::HighResolution);
            QPrintPreviewDialog dialog(&printer, &f);
            bool drawn = false;
            QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter* p) {
                QPainter painter(p);
                bench::Replay(painter, lines, p->resolution() / 1440.0);
                drawn = true;
            });
            dialog.show();
            untilPainted(dialog, drawn);
            dialog.close();
        }));
    }
    field->setText(before);
    f.Hide();
    if (bench::BoxesShown() != boxes) state.SkipWithError(("a message box: " + bench::LastBox()).toStdString().c_str());
    t.Report(state, 1.2);
    state.counters["segments"] = rec.count(Kind::Line);
    state.counters["lines"] = LineCount(lines);
}

// Peak memory on X: the program's windows each opened once from the menu
// (window_memory's child), against the fourteen-button menu peer, shown and
// painted once.
void MemoryOnXAfterEveryWindow(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run");
        for (auto _ : state) {}
        return;
    }
    std::vector<double> ours, peer, exitOnly;
    const std::vector<std::string> x{"QT_QPA_PLATFORM=xcb"};
    for (auto _ : state) {
        const ChildRun o = Spawn(QStringLiteral(WINDOW_MEMORY), {QStringLiteral("--child"), QStringLiteral("once")}, x);
        const ChildRun p = Spawn(QStringLiteral(PLAIN_MENU), bench::MenuButtons(), x);
        // The peer as this benchmark first ran it, with its Exit button
        // alone: beside the figures measured against it before.
        const ChildRun e = Spawn(QStringLiteral(PLAIN_MENU), {}, x);
        if (o.wallMs < 0 || p.wallMs < 0 || e.wallMs < 0) {
            state.SkipWithError("a child failed");
            break;
        }
        ours.push_back(o.peakMB);
        peer.push_back(p.peakMB);
        exitOnly.push_back(e.peakMB);
        state.SetIterationTime(o.wallMs / 1000);
    }
    state.counters["peak_MB"] = bench::Median(ours);
    state.counters["menu_peer_MB"] = bench::Median(peer);
    state.counters["exit_only_peer_MB"] = bench::Median(exitOnly);
    state.counters["ratio"] = bench::Median(peer) > 0 ? bench::Median(ours) / bench::Median(peer) : 0;
    state.counters["target"] = 1.25;
}

// The merge alone: a page's segments into the merger and its distinct
// strokes out; the smallest triangle page (mostly repeats and pieces of
// few lines) and the smallest honeycomb (mostly lines of their own).
void MergeStrokesOf(benchmark::State& state, const std::vector<Call>& calls) {
    std::vector<gp::Stroke> strokes;
    for (const Call& c : calls)
        if (c.kind == Kind::Line) strokes.push_back(gp::Stroke{{c.x1, c.y1}, {c.x2, c.y2}, {c.width, c.style}});
    size_t lines = 0;
    for (auto _ : state) {
        lines = gp::MergeStrokes(strokes).size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["segments"] = double(strokes.size());
    state.counters["lines"] = double(lines);
    state.counters["segments_per_s"] = benchmark::Counter(double(strokes.size()), benchmark::Counter::kIsIterationInvariantRate);
}

void MergeSmallestTriangle(benchmark::State& state) { MergeStrokesOf(state, RecordTriangle(kSmallestTriangle)); }

void MergeSmallestHoneycomb(benchmark::State& state) {
    gp::RecordingCanvas rec;
    gp::PrintHoneycomb(rec, QStringLiteral("0.029"), QStringLiteral("2"));
    MergeStrokesOf(state, rec.calls());
}

} // namespace

BENCHMARK(MergeSmallestTriangle)->Unit(benchmark::kMillisecond);
BENCHMARK(MergeSmallestHoneycomb)->Unit(benchmark::kMillisecond);
BENCHMARK(SmallestTriangleToPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK_CAPTURE(JobBytesOverLengths, triangle, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(JobBytesOverLengths, honeycomb, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(JobBytesOverLengths, squares, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(PreviewAgainstQt, triangle_smallest,
                  PreviewCase{[]() -> gp::Form& { return gp::Instance<gp::frmTriangle>(); }, "0.045"})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK_CAPTURE(PreviewAgainstQt, honeycomb_smallest,
                  PreviewCase{[]() -> gp::Form& { return gp::Instance<gp::frmHexagon>(); }, "0.029"})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK_CAPTURE(PreviewAgainstQt, greatdodeca_smallest,
                  PreviewCase{[]() -> gp::Form& { return gp::Instance<gp::frmGreatDodeca>(); }, "0.044"})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(MemoryOnXAfterEveryWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
