// Drawing on a window: the stick-curve rhombus fill at N = 100 (54 degrees,
// 0.05 in) and "Draw It" of the stick-curve window at its design values,
// each beside a plain QPainter loop drawing the very same segments into an
// image of the window's size.
#include "pages/core/dialogs.h"
#include "pages/core/random.h"
#include "pages/core/recording_canvas.h"
#include "pages/core/twips.h"
#include "pages/stringart/StickCurves.h"
#include "ui/forms/event_boundary.h"
#include "ui/forms/form.h"
#include "ui/stringart/frmStickCurves.h"

#include <QPainter>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

using Call = gp::RecordingCanvas::Call;
using Kind = gp::RecordingCanvas::Kind;

constexpr int kWidth = 13875, kHeight = 9495;  // the stick-curve window's client area

gp::StickInputs rhombus() {
    gp::StickInputs in;
    in.angle = "54";
    in.tics = "0.05";
    in.doubled = true;
    in.fill = gp::FillMode::Same;
    return in;
}

std::vector<Call> recorded(const gp::StickInputs& in) {
    gp::SetMsgBoxHook([](const QString&, int, const QString&) { return int(gp::kOk); });
    gp::Randomize(1);
    gp::RecordingCanvas rec(kWidth, kHeight);
    gp::StickVars vars;
    gp::DrawStickCurves(rec, in, vars);
    return rec.of(Kind::Line);
}

// The plain-Qt peer: one painter, the pen set when it changes.
void PlainQPainter(benchmark::State& state, gp::StickInputs in) {
    const std::vector<Call> lines = recorded(in);
    const double k = 1.0 / gp::TwipsPerPixel();
    QImage img(gp::TwipsToPixels(kWidth), gp::TwipsToPixels(kHeight), QImage::Format_RGB32);
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter p(&img);
        gp::Color pen = ~0u;
        for (const Call& c : lines) {
            if (c.color != pen) {
                p.setPen(QPen(gp::ToQColor(c.color), c.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                pen = c.color;
            }
            p.drawLine(QLineF(c.x1 * k, c.y1 * k, c.x2 * k, c.y2 * k));
        }
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["segments"] = double(lines.size());
}

// The same segments through the window canvas, in one handler.
void WindowCanvasReplay(benchmark::State& state, gp::StickInputs in) {
    const std::vector<Call> lines = recorded(in);
    gp::Form form("bench", kWidth, kHeight, gp::RGB(255, 255, 255));
    gp::WindowCanvas& w = form.canvas();
    for (auto _ : state) {
        gp::RunHandler([&] {
            w.Cls();
            for (const Call& c : lines) {
                w.SetDrawWidth(c.width);
                w.Line(gp::kStartGiven | gp::kColorGiven, c.x1, c.y1, c.x2, c.y2, c.color);
            }
        });
        benchmark::DoNotOptimize(w.image().constBits());
    }
    state.counters["segments"] = double(lines.size());
}

// The whole command: the figure computed and drawn on the window.
void StickCurvesOnWindow(benchmark::State& state, gp::StickInputs in) {
    gp::SetMsgBoxHook([](const QString&, int, const QString&) { return int(gp::kOk); });
    gp::Form form("bench", kWidth, kHeight, gp::RGB(255, 255, 255));
    gp::StickVars vars;
    for (auto _ : state) {
        gp::RunHandler([&] { gp::DrawStickCurves(form.canvas(), in, vars); });
        benchmark::DoNotOptimize(form.canvas().image().constBits());
    }
}

// "Draw It" pressed on the stick-curve window at its design values.
void DrawItAtDesignValues(benchmark::State& state) {
    gp::SetMsgBoxHook([](const QString&, int, const QString&) { return int(gp::kOk); });
    auto& f = gp::Instance<gp::frmStickCurves>();
    auto* drawIt = f.findChild<QPushButton*>("cmdDrawIt");
    for (auto _ : state) {
        drawIt->click();
        benchmark::DoNotOptimize(f.canvas().image().constBits());
    }
}

} // namespace

BENCHMARK_CAPTURE(PlainQPainter, rhombus_n100, rhombus())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowCanvasReplay, rhombus_n100, rhombus())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StickCurvesOnWindow, rhombus_n100, rhombus())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainQPainter, design_values, gp::StickInputs{})->Unit(benchmark::kMillisecond);
BENCHMARK(DrawItAtDesignValues)->Unit(benchmark::kMillisecond);
