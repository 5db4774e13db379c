// The on-screen commands at their windows' design values, each timed with
// the repaint that shows its result, on the real windows.
#include "bench_support.h"

#include "pages/core/random.h"
#include "pages/stringart/StickCurves.h"
#include "ui/explode/frmExplodeIt.h"
#include "ui/forms/event_boundary.h"
#include "ui/nets/frmGreatDodeca.h"
#include "ui/nets/frmHalfCube.h"
#include "ui/nets/frmOneSixthCube.h"
#include "ui/nets/frmRhombiCube.h"
#include "ui/nets/frmRhombiDodec.h"
#include "ui/stringart/frmStickCurves.h"
#include "ui/stringart/frmString2.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

template <class W>
W& find(QObject& form, const char* name) {
    W* w = form.findChild<W*>(QString::fromLatin1(name));
    if (!w) {
        std::fprintf(stderr, "no control %s\n", name);
        std::abort();
    }
    return *w;
}

// Counts the paints of the client areas, so that a command whose repaint
// never happened is not taken for a fast one.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};
PaintCounter& Paints() {
    static PaintCounter* counter = new PaintCounter;
    return *counter;
}

// The command and the repaint it asks for.
template <class Fn>
double Command(Fn&& fn) {
    return bench::Millis([&] {
        fn();
        QApplication::processEvents();
    });
}

// A window shown and painted once, as a user sees it before the command.
template <class F>
F& Shown() {
    F& f = gp::Instance<F>();
    if (!f.isVisible()) {
        f.client()->installEventFilter(&Paints());
        f.show();
        QApplication::processEvents();
    }
    Paints().paints = 0;
    return f;
}

void Finish(benchmark::State& state, const bench::Times& t, int boxesBefore) {
    if (bench::BoxesShown() != boxesBefore)
        state.SkipWithError(("a message box: " + bench::LastBox()).toStdString().c_str());
    if (Paints().paints == 0) state.SkipWithError("the window was never repainted");
    t.Report(state);
    state.counters["target_ms"] = 16;
}

template <class F>
void TemplatePreview(benchmark::State& state) {
    F& f = Shown<F>();
    bench::Times t;
    const int boxes = bench::BoxesShown();
    Paints().paints = 0;
    for (auto _ : state) {
        t.ours.push_back(Command([&] { f.Form_Activate(); }));
        state.SetIterationTime(t.ours.back() / 1000);
    }
    Finish(state, t, boxes);
}

// The stick curves window with the given distance and sides, the colour
// fill on; with a peer, the same segments drawn by a bare QPainter into an
// image of the window's size.
void StickDrawIt(benchmark::State& state, const char* name, const char* tics, bool doubled) {
    auto& f = Shown<gp::frmStickCurves>();
    find<QLineEdit>(f, "txtAngle").setText(QStringLiteral("54"));
    find<QLineEdit>(f, "txtTics").setText(QString::fromLatin1(tics));
    find<QCheckBox>(f, "chkDouble").setChecked(doubled);
    find<QRadioButton>(f, "optRandColor").setChecked(true);
    auto& draw = find<QPushButton>(f, "cmdDrawIt");

    gp::WindowCanvas& screen = f.canvas();
    gp::RecordingCanvas rec(screen.ScaleWidth(), screen.ScaleHeight());
    gp::StickInputs in;
    in.angle = QStringLiteral("54");
    in.tics = QString::fromLatin1(tics);
    in.doubled = doubled;
    in.fill = gp::FillMode::Random;
    gp::StickVars vars;
    // One seed for the recording and every command: the same colours and
    // chequer, so both sides draw exactly the same segments.
    constexpr double kSeed = 7;
    gp::Randomize(kSeed);
    rec.Cls();
    gp::DrawStickCurves(rec, in, vars);
    QImage image(f.client()->size(), QImage::Format_ARGB32_Premultiplied);
    const double k = image.width() / double(screen.ScaleWidth());

    bench::Times t;
    const int boxes = bench::BoxesShown();
    Paints().paints = 0;
    for (auto _ : state) {
        gp::Randomize(kSeed);
        t.ours.push_back(Command([&] { draw.click(); }));
        t.peer.push_back(bench::Millis([&] {
            image.fill(Qt::white);
            QPainter p(&image);
            p.setBackground(Qt::white);
            bench::Replay(p, rec, k);
        }));
        state.SetIterationTime(t.ours.back() / 1000);
    }
    Finish(state, t, boxes);
    state.counters["segments"] = rec.count(gp::RecordingCanvas::Kind::Line);
    // To compare by eye what the two drew.
    const QString shots = qEnvironmentVariable("GRIDPAGES_BENCH_SHOTS");
    if (!shots.isEmpty()) {
        f.client()->grab().save(shots + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("-window.png"));
        image.save(shots + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("-peer.png"));
    }
}

void StickDesign(benchmark::State& state) { StickDrawIt(state, "stick-design", ".5", false); }
// The rhombus at 54 degrees and 0.05 in: N = 100 tics, the most the
// window's fill takes. The window draws every hatch line, as the peer
// does, so it is held to the peer's time rather than to one frame.
void StickRhombusN100(benchmark::State& state) {
    StickDrawIt(state, "stick-rhombus-100", ".05", true);
    state.counters["target_ratio"] = 1.5;
    state.counters.erase("target_ms");
}

void StickMultiAngles(benchmark::State& state) {
    auto& f = Shown<gp::frmStickCurves>();
    find<QLineEdit>(f, "txtAngle").setText(QStringLiteral("54"));
    find<QLineEdit>(f, "txtTics").setText(QStringLiteral(".5"));
    auto& animate = find<QPushButton>(f, "cmdAnimate");
    bench::Times t;
    const int boxes = bench::BoxesShown();
    Paints().paints = 0;
    for (auto _ : state) {
        t.ours.push_back(Command([&] { animate.click(); }));
        state.SetIterationTime(t.ours.back() / 1000);
    }
    Finish(state, t, boxes);
}

// The peer of a heavy picture: the very same calls (recorded) drawn by a
// bare QPainter into an image like the window's. Reports whether the two
// pictures are the same to the pixel.
struct RawPeer {
    gp::RecordingCanvas rec;
    QImage image;
    RawPeer(gp::WindowCanvas& screen) : rec(screen.ScaleWidth(), screen.ScaleHeight()) {
        image = QImage(screen.image().size(), QImage::Format_RGB32);
    }
    void Draw(gp::Color back) {
        image.fill(gp::ToQColor(back));
        QPainter p(&image);
        bench::Replay(p, rec, image.width() / double(rec.ScaleWidth()));
    }
};

void HeavyFinish(benchmark::State& state, const bench::Times& t, int boxes, const RawPeer& peer, const QImage& ours) {
    Finish(state, t, boxes);
    state.counters.erase("target_ms");
    state.counters["target_ratio"] = 0.5;
    state.counters["identical"] = ours == peer.image;
    state.counters["segments"] = peer.rec.count(gp::RecordingCanvas::Kind::Line);
}

// The overlay of the angles 10 to 170 degrees at one twip between tics.
void StickOverlayOneTwip(benchmark::State& state) {
    auto& f = Shown<gp::frmStickCurves>();
    find<QLineEdit>(f, "txtAngle").setText(QStringLiteral("170"));
    find<QLineEdit>(f, "txtTics").setText(QStringLiteral("0.0004"));
    auto& animate = find<QPushButton>(f, "cmdAnimate");
    RawPeer peer(f.canvas());
    gp::StickVars vars;
    gp::DrawMultiAngles(peer.rec, QStringLiteral("170"), QStringLiteral("0.0004"), vars);
    bench::Times t;
    const int boxes = bench::BoxesShown();
    Paints().paints = 0;
    for (auto _ : state) {
        t.ours.push_back(Command([&] { animate.click(); }));
        t.peer.push_back(bench::Millis([&] { peer.Draw(f.canvas().BackColor()); }));
        state.SetIterationTime(t.ours.back() / 1000);
    }
    HeavyFinish(state, t, boxes, peer, f.canvas().image());
    find<QLineEdit>(f, "txtAngle").setText(QStringLiteral("54"));
    find<QLineEdit>(f, "txtTics").setText(QStringLiteral(".5"));
}

gp::frmString2& String2() {
    auto& f = Shown<gp::frmString2>();
    static bool activated = false;
    if (!activated) {
        f.Form_Activate();
        activated = true;
    }
    find<QLineEdit>(f, "txtTics").setText(QStringLiteral("15"));
    return f;
}

void String2Activate(benchmark::State& state) {
    auto& f = String2();
    // Opening greets with a box of instructions, answered at once here.
    bench::Times t;
    Paints().paints = 0;
    for (auto _ : state) {
        t.ours.push_back(Command([&] { f.Form_Activate(); }));
        state.SetIterationTime(t.ours.back() / 1000);
    }
    t.Report(state);
    state.counters["target_ms"] = 16;
}

void String2Preset(benchmark::State& state, const char* item) {
    auto& f = String2();
    auto& preset = find<QAction>(f, item);
    bench::Times t;
    const int boxes = bench::BoxesShown();
    Paints().paints = 0;
    for (auto _ : state) {
        t.ours.push_back(Command([&] { preset.trigger(); }));
        state.SetIterationTime(t.ours.back() / 1000);
    }
    Finish(state, t, boxes);
}

// Change Colors after the preset at 15 tics.
void String2ChangeColors(benchmark::State& state, const char* item) {
    auto& f = String2();
    find<QAction>(f, item).trigger();
    QApplication::processEvents();
    auto& cycle = find<QPushButton>(f, "cmdCycle");
    bench::Times t;
    const int boxes = bench::BoxesShown();
    Paints().paints = 0;
    for (auto _ : state) {
        t.ours.push_back(Command([&] { cycle.click(); }));
        state.SetIterationTime(t.ours.back() / 1000);
    }
    Finish(state, t, boxes);
}

void String2ClearIt(benchmark::State& state) {
    auto& f = String2();
    auto& preset = find<QAction>(f, "mnuOcta3");
    auto& clear = find<QPushButton>(f, "Command1");
    bench::Times t;
    const int boxes = bench::BoxesShown();
    Paints().paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        preset.trigger();
        QApplication::processEvents();
        state.ResumeTiming();
        t.ours.push_back(Command([&] { clear.click(); }));
        state.SetIterationTime(t.ours.back() / 1000);
    }
    Finish(state, t, boxes);
}

// The largest drawing a file holds, 200 points, at the most tics, in
// colour, redrawn as opening a file does.
void String2Drawing200(benchmark::State& state) {
    auto& f = String2();
    find<QLineEdit>(f, "txtTics").setText(QStringLiteral("1000"));
    f.chkColorIt->setChecked(true);
    auto& art = f.art;
    const gp::StringArt saved = art;
    for (int i = 1; i <= 200; ++i) {
        art.PtX[i] = 100 + (i * 7919) % (art.AreaW.value() - gp::StringArt::kLeft - 200);
        art.PtY[i] = 100 + (i * 104729) % (art.AreaH.value() - 200);
    }
    art.NumPts = 200;
    constexpr double kSeed = 3;
    RawPeer peer(f.canvas());
    gp::Randomize(kSeed);
    // The window's own colour source: Rnd() * 255, whole.
    f.art.Redraw(peer.rec, 1000, [] { return gp::FloorI(gp::Int(gp::Rnd() * 255.0)); });
    bench::Times t;
    const int boxes = bench::BoxesShown();
    Paints().paints = 0;
    for (auto _ : state) {
        gp::Randomize(kSeed);
        t.ours.push_back(Command([&] {
            gp::RunHandler([&] {
                f.Screen().Cls();
                f.Redraw();
            });
        }));
        t.peer.push_back(bench::Millis([&] { peer.Draw(f.canvas().BackColor()); }));
        state.SetIterationTime(t.ours.back() / 1000);
    }
    HeavyFinish(state, t, boxes, peer, f.canvas().image());
    art = saved;
    f.chkColorIt->setChecked(false);
    find<QLineEdit>(f, "txtTics").setText(QStringLiteral("15"));
}

// One tick of the animation of the runner, of the chosen kind.
void ExplodeStep(benchmark::State& state, const char* option) {
    auto& f = Shown<gp::frmExplodeIt>();
    f.Form_Activate();
    find<QRadioButton>(f, option).setChecked(true);
    find<QPushButton>(f, "cmdBegin").click();
    f.Timer1.SetEnabled(false);  // the ticks below are the timer's
    QApplication::processEvents();
    bench::Times t;
    const int boxes = bench::BoxesShown();
    Paints().paints = 0;
    for (auto _ : state) {
        t.ours.push_back(Command([&] { f.Timer1_Timer(); }));
        state.SetIterationTime(t.ours.back() / 1000);
    }
    Finish(state, t, boxes);
}

} // namespace

#define SCREEN(...) __VA_ARGS__->UseManualTime()->Unit(benchmark::kMillisecond)

SCREEN(BENCHMARK(TemplatePreview<gp::frmHalfCube>));
SCREEN(BENCHMARK(TemplatePreview<gp::frmOneSixthCube>));
SCREEN(BENCHMARK(TemplatePreview<gp::frmRhombiCube>));
SCREEN(BENCHMARK(TemplatePreview<gp::frmRhombiDodec>));
SCREEN(BENCHMARK(TemplatePreview<gp::frmGreatDodeca>));
SCREEN(BENCHMARK(StickDesign));
SCREEN(BENCHMARK(StickRhombusN100));
SCREEN(BENCHMARK(StickMultiAngles));
// The two heaviest pictures, against a bare QPainter drawing the same calls.
SCREEN(BENCHMARK(StickOverlayOneTwip))->Iterations(5);
SCREEN(BENCHMARK(String2Drawing200))->Iterations(5);
SCREEN(BENCHMARK(String2Activate));
SCREEN(BENCHMARK_CAPTURE(String2Preset, Octagon3, "mnuOcta3"));
SCREEN(BENCHMARK_CAPTURE(String2Preset, Triangle1, "mnuTriangle1"));
SCREEN(BENCHMARK_CAPTURE(String2ChangeColors, Octagon3, "mnuOcta3"));
SCREEN(BENCHMARK(String2ClearIt));
SCREEN(BENCHMARK_CAPTURE(ExplodeStep, Scalar, "optScalar"));
SCREEN(BENCHMARK_CAPTURE(ExplodeStep, Up, "optUp"));
SCREEN(BENCHMARK_CAPTURE(ExplodeStep, Right, "optRight"));
SCREEN(BENCHMARK_CAPTURE(ExplodeStep, Multiplier, "optMultiplier"));
