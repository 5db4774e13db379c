// The string art commands at the largest inputs their windows accept, on the
// windows' own canvases: each must leave the window within two seconds.
#include "pages/core/dialogs.h"
#include "pages/core/recording_canvas.h"
#include "ui/stringart/frmStickCurves.h"
#include "ui/stringart/frmString2.h"

#include <QLineEdit>
#include <QCheckBox>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

// Answers each message box with OK at once, so that a box raised by a handler cannot hold up a
// timed loop waiting for a click. Both window helpers below call it before they touch their
// window.
void quiet() { gp::SetMsgBoxHook([](const QString&, int, const QString&) { return int(gp::kOk); }); }

// The window is the shared instance, so its drawing carries over from one benchmark to the next;
// only the tics are set afresh here.
gp::frmString2& art(const char* tics) {
    quiet();
    gp::frmString2& w = gp::Instance<gp::frmString2>();
    w.txtTics->setText(QString::fromLatin1(tics));
    return w;
}

void Octagon3(benchmark::State& state, const char* tics) {
    gp::frmString2& w = art(tics);
    // The handler is called directly and no events are processed, so the time leaves out any
    // repaint that waits for the event loop.
    for (auto _ : state) w.mnuOcta3_Click();
}

void ChangeColorsAfterOctagon3(benchmark::State& state, const char* tics) {
    gp::frmString2& w = art(tics);
    // Drawn once before the loop, so that there is a figure to recolour and only the recolouring
    // is timed.
    w.mnuOcta3_Click();
    for (auto _ : state) w.cmdCycle_Click();
}

// The largest drawing a file can hold, redrawn as Open and the presets do.
void Redraw200Points(benchmark::State& state, const char* tics) {
    gp::frmString2& w = art(tics);
    // Points count from 1. The multipliers scatter them the same way on every run: point 1 lands
    // at (8419, 1029), point 2 at (5338, 1758). x stays within 500 to 11499 and y within 300 to
    // 8299.
    for (int i = 1; i <= 200; ++i) {
        w.art.PtX[i] = 500 + (i * 7919) % 11000;
        w.art.PtY[i] = 300 + (i * 104729) % 8000;
    }
    w.art.NumPts = 200;
    for (auto _ : state) w.Redraw();
}

gp::frmStickCurves& stick(const char* angle, const char* tics, bool fill, bool doubled = false) {
    quiet();
    gp::frmStickCurves& w = gp::Instance<gp::frmStickCurves>();
    w.txtAngle->setText(QString::fromLatin1(angle));
    w.txtTics->setText(QString::fromLatin1(tics));
    (fill ? w.optRandColor : w.optNoColor)->setChecked(true);
    // Set on every call, even to false, because the shared window may still be doubled from an
    // earlier benchmark.
    w.chkDouble->setChecked(doubled);
    return w;
}

void MultiDrawing(benchmark::State& state, const char* angle, const char* tics) {
    gp::frmStickCurves& w = stick(angle, tics, false);
    for (auto _ : state) w.cmdAnimate_Click();
}

void DrawIt(benchmark::State& state, const char* angle, const char* tics, bool fill) {
    gp::frmStickCurves& w = stick(angle, tics, fill);
    for (auto _ : state) w.cmdDrawIt_Click();
}

// The filled rhombus at the most tics the page's fill takes, on a
// recording page (what the page code itself costs).
void PrintedFill(benchmark::State& state, const char* tics) {
    stick("54", tics, true, true);
    size_t lines = 0;
    for (auto _ : state) {
        // A new page for each pass, so the line count is that of one drawing and not a running
        // total. In twips, 1440 to the inch, it measures 8 by 10.5 inches.
        gp::RecordingCanvas page(11520, 15120);
        gp::StickVars v;
        gp::StickInputs in;
        in.angle = "54";
        in.tics = QString::fromLatin1(tics);
        in.doubled = true;
        gp::PrintStickCurves(page, in, v);
        lines = page.of(gp::RecordingCanvas::Kind::Line).size();
    }
    state.counters["lines"] = double(lines);
}

} // namespace

BENCHMARK_CAPTURE(Octagon3, tics_15, "15")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Octagon3, tics_1000, "1000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeColorsAfterOctagon3, tics_15, "15")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeColorsAfterOctagon3, tics_1000, "1000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw200Points, tics_1000, "1000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MultiDrawing, design, "54", ".5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MultiDrawing, one_twip_170, "170", "0.0004")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawIt, design, "54", ".5", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawIt, fill_100_tics, "54", ".08", true)->Unit(benchmark::kMillisecond);
// 0.0007 in is 1.008 twips (0.0007 * 1440), about one twip between tics; the colour fill is off.
BENCHMARK_CAPTURE(DrawIt, one_twip, "54", "0.0007", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintedFill, most_tics, ".0479")->Unit(benchmark::kMillisecond);
