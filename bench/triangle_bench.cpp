// Cost of the triangle page at the design size and at a tiny length, on the
// recording canvas and rendered into a real PDF.
#include "pages/core/paint_ops.h"
#include "pages/core/recording_canvas.h"
#include "ui/grids/frmTriangle.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Replays a recorded page into a PDF, as the printer does when it sends one.
void renderPdf(const gp::RecordingCanvas& rec, const QString& path) {
    QPdfWriter pdf(path);
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    QPainter p(&pdf);
    const double k = 600.0 / 1440;
    for (const auto& c : rec.calls())
        if (c.kind == gp::RecordingCanvas::Kind::Line)
            gp::PaintSegment(p, k, QPointF(c.x1, c.y1), QPointF(c.x2, c.y2), c.color, gp::PenState{c.width, c.style});
}

void TrianglePage(benchmark::State& state, const char* length, bool pdf) {
    QTemporaryDir dir;
    size_t lines = 0;
    for (auto _ : state) {
        gp::RecordingCanvas page(11520, 15120);
        gp::PrintTriangleGrid(page, length, "60", "2");
        lines = page.of(gp::RecordingCanvas::Kind::Line).size();
        if (pdf) renderPdf(page, dir.filePath("page.pdf"));
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = double(lines);
}

} // namespace

BENCHMARK_CAPTURE(TrianglePage, design_recording, "1", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrianglePage, tenth_inch_recording, "0.1", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrianglePage, design_pdf, "1", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrianglePage, tenth_inch_pdf, "0.1", true)->Unit(benchmark::kMillisecond);
