// Peak memory, each measured in a fresh child process of this program:
// every window opened once against an empty Qt window, and the triangle page
// at the smallest length it accepts sent through the printer.
#include "bench_support.h"

#include "pages/grids/TriangleGrid.h"
#include "ui/forms/form.h"
#include "ui/menu/activities.h"
#include "ui/menu/frmGrids.h"
#include "ui/printing/printer.h"
#include "ui/forms/program_style.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <functional>

namespace {

// Handling one event can post others, such as a paint after a show, so the queue is run through
// several times.
void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

int EmptyProgram() {
    QWidget w;
    w.resize(640, 480);
    w.show();
    settle();
    std::printf("peak_MB=%f\n", bench::PeakMegabytes());
    return 0;
}

// Shows a window long enough to paint, then hides it, and returns the bytes of one image of its
// client area at 4 bytes a pixel: 800 by 600 gives 1,920,000. EveryWindow adds these up as the
// allowance for backing images.
double Open(gp::Form& f) {
    f.ShowModal();
    settle();
    // What a backing image of the whole client area takes, held or not.
    const double bytes = 4.0 * f.client()->width() * f.client()->height();
    f.Hide();
    settle();
    return bytes;
}

int EveryWindow() {
    // Comes first so that a message raised while a window opens is answered by the hook instead of
    // waiting for a user.
    bench::AnswerBoxes();
    double images = 0;
    images += Open(gp::Instance<gp::frmGrids>());
    for (const gp::Activity& a : gp::Activities()) images += Open(a.open());
    std::printf("peak_MB=%f\nimages_MB=%f\n", bench::PeakMegabytes(), images / (1024 * 1024));
    return 0;
}

// Counts a page's lines and keeps none; gives up past the bound a page may
// take.
class CountingCanvas : public gp::Canvas {
public:
    // Thrown out of the middle of the page's drawing code to stop it early; Accepted catches it.
    struct TooMany {};
    long lines = 0;
    // In twips, 1440 to the inch: a printable area of 8 by 10.5 inches.
    gp::Single ScaleWidth() override { return 11520; }
    gp::Single ScaleHeight() override { return 15120; }
    gp::Single TextWidth(const QString& s) override { return gp::Single(s.size() * 120); }
    gp::Single TextHeight(const QString&) override { return 240; }

protected:
    void DrawSegment(QPointF, QPointF, gp::Color) override {
        // The line that reaches the bound still passes; the next one throws.
        if (++lines > gp::kMaxPageLines) throw TooMany{};
    }
    void DrawDot(QPointF, gp::Color) override {}
    void DrawText(QPointF, const QString&) override {}
};

QString Inches(int thousandths) { return QString::number(thousandths / 1000.0, 'f', 3); }

// Whether the triangle page at this length is drawn (no message) within
// the bound on a page's lines.
bool Accepted(int thousandths, long* lines) {
    // A refused length shows itself as a message box, so the count is compared before and after.
    // When the bound is passed, *lines keeps its earlier value.
    const int before = bench::BoxesShown();
    CountingCanvas page;
    try {
        gp::PrintTriangleGrid(page, Inches(thousandths), QStringLiteral("60"), QStringLiteral("2"));
    } catch (const CountingCanvas::TooMany&) {
        return false;
    }
    *lines = page.lines;
    return bench::BoxesShown() == before && page.lines > 0;
}

int SmallestTriangle() {
    bench::AnswerBoxes();
    int lo = 1, hi = 1000;  // thousandths of an inch; 1 in is accepted
    long lines = 0;
    // Bisection, which relies on every length above an accepted one being accepted too. hi stays
    // an accepted length and everything below lo has been refused. The first probe is 500: if
    // accepted, hi becomes 500, otherwise lo becomes 501.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (Accepted(mid, &lines)) hi = mid;
        else lo = mid + 1;
    }
    // The last probe may have been a refused length, so the page is counted again at the length
    // found.
    Accepted(lo, &lines);
    // Taken after the search, whose refused probes raised boxes of their own; only those from the
    // real printing are reported.
    const int before = bench::BoxesShown();
    const double ms = bench::Millis(
        [&] { gp::PrintTriangleGrid(gp::Printer(), Inches(lo), QStringLiteral("60"), QStringLiteral("2")); });
    // RunChild splits these lines at the equals sign, and SmallestTrianglePrinted looks the values
    // up by the same keys.
    std::printf("length_in=%f\nlines=%ld\nms=%f\npeak_MB=%f\nboxes=%d\n", lo / 1000.0, lines, ms,
                bench::PeakMegabytes(), bench::BoxesShown() - before);
    return 0;
}

void PeakMemoryAfterEveryWindow(benchmark::State& state) {
    std::map<QString, double> ours, empty;
    for (auto _ : state) {
        ours = bench::RunChild({QStringLiteral("windows")});
        empty = bench::RunChild({QStringLiteral("empty")});
    }
    if (ours.count(QStringLiteral("failed")) || empty.count(QStringLiteral("failed")))
        state.SkipWithError("a child failed");
    const double peak = ours[QStringLiteral("peak_MB")], base = empty[QStringLiteral("peak_MB")];
    const double images = ours[QStringLiteral("images_MB")];
    // An empty program's peak plus one image per window, with a fifth on top: 50 MB and 30 MB
    // allow 96 MB, and a peak of 48 MB then gives a ratio_to_limit of 0.5.
    const double limit = (base + images) * 1.2;
    state.counters["peak_MB"] = peak;
    state.counters["empty_MB"] = base;
    state.counters["images_MB"] = images;
    state.counters["limit_MB"] = limit;
    state.counters["ratio_to_empty"] = base > 0 ? peak / base : 0;
    state.counters["ratio_to_limit"] = limit > 0 ? peak / limit : 0;
}

void SmallestTrianglePrinted(benchmark::State& state) {
    bench::UsePrivateQueue();
    std::map<QString, double> r;
    // Starts from the jobs already captured, including the warm-up ones, so with 3 in the folder
    // the first round waits for the fourth.
    int jobs = bench::CapturedJobs().size();
    qint64 size = 0;
    for (auto _ : state) {
        r = bench::RunChild({QStringLiteral("smallest-triangle")});
        // The child times the print call itself, so its start-up and its search for the length
        // stay out of the reported time, which is wanted in seconds.
        state.SetIterationTime(r[QStringLiteral("ms")] / 1000);
        size = bench::WaitForJobs(++jobs);
    }
    if (r.count(QStringLiteral("failed")) || r[QStringLiteral("boxes")] != 0) state.SkipWithError("the page was not printed");
    for (const char* key : {"length_in", "lines", "ms", "peak_MB"}) state.counters[key] = r[QString::fromLatin1(key)];
    state.counters["job_KB"] = size / 1024.0;
}

} // namespace

// Runs one measuring mode in a process of its own. An unknown mode returns -1, a non-zero exit
// code that RunChild turns into the failed key.
int bench::ChildMain(int argc, char** argv) {
    QApplication app(argc, argv);
    gp::UseProgramStyle();
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "empty") return EmptyProgram();
    if (mode == "windows") return EveryWindow();
    if (mode == "smallest-triangle") return SmallestTriangle();
    std::fprintf(stderr, "no such child mode: %s\n", mode.constData());
    return -1;
}

BENCHMARK(PeakMemoryAfterEveryWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SmallestTrianglePrinted)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
