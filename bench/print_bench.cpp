// Each page from its window's command to the job in the private print
// queue, against a plain QPainter-to-QPrinter program sending the very same
// page (recorded through the window's command) to the same queue.
#include "bench_support.h"

#include "grids/frmHexagon.h"
#include "grids/frmParabola.h"
#include "grids/frmSquares.h"
#include "grids/frmSquares2.h"
#include "grids/frmTriangle.h"
#include "platform/printer.h"
#include "stringart/frmStickCurves.h"
#include "stringart/frmString2.h"
#include "templates/frmGreatDodeca.h"
#include "templates/frmHalfCube.h"
#include "templates/frmOneSixthCube.h"
#include "templates/frmRhombiCube.h"
#include "templates/frmRhombiDodec.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

struct Page {
    std::function<gp::Form&()> window;
    const char* button;
    std::map<QString, QString> fields;
    std::function<void(gp::Form&)> prepare;
};

template <class F>
std::function<gp::Form&()> win() {
    return [] () -> gp::Form& { return gp::Instance<F>(); };
}

void check(gp::Form& f, const char* name, bool on) {
    if (auto* b = f.findChild<QAbstractButton*>(QString::fromLatin1(name))) b->setChecked(on);
}

const std::map<QString, Page>& Pages() {
    static const std::map<QString, Page> pages{
        {"triangle", {win<gp::frmTriangle>(), "cmdPrintIt", {}, {}}},
        {"squares", {win<gp::frmSquares>(), "cmdPrintIt", {}, [](gp::Form& f) { check(f, "chkMult", false); }}},
        {"table", {win<gp::frmSquares>(), "cmdPrintIt", {}, [](gp::Form& f) { check(f, "chkMult", true); }}},
        {"puzzle", {win<gp::frmSquares2>(), "cmdStart", {}, {}}},
        {"centred", {win<gp::frmSquares2>(), "cmdPrintIt", {}, {}}},
        {"honeycomb", {win<gp::frmHexagon>(), "cmdPrintIt", {}, {}}},
        {"target", {win<gp::frmHexagon>(), "cmdTarget", {}, {}}},
        {"inscribed", {win<gp::frmHexagon>(), "cmdHexInscribed", {}, {}}},
        {"parabola", {win<gp::frmParabola>(), "cmdGraph", {}, {}}},
        {"halfcube", {win<gp::frmHalfCube>(), "cmdPrintIt", {}, {}}},
        {"pyramid", {win<gp::frmOneSixthCube>(), "cmdPrintIt", {}, {}}},
        {"rhombicube", {win<gp::frmRhombiCube>(), "cmdPrintIt", {}, {}}},
        {"rhombidodec", {win<gp::frmRhombiDodec>(), "cmdPrintIt", {}, {}}},
        {"greatdodeca", {win<gp::frmGreatDodeca>(), "cmdPrintIt", {}, {}}},
        {"stick", {win<gp::frmStickCurves>(), "cmdPrintIt", {{"txtTics", ".5"}}, [](gp::Form& f) {
                       check(f, "chkDouble", false);
                       check(f, "optRandColor", true);
                   }}},
        // The most tics the printed fill takes: 0.0325 in gives N = 198.
        {"stick_fill_200", {win<gp::frmStickCurves>(), "cmdPrintIt", {{"txtTics", ".0325"}}, [](gp::Form& f) {
                                check(f, "chkDouble", true);
                                check(f, "optRandColor", true);
                            }}},
        {"string2_triangle1", {win<gp::frmString2>(), "cmdPrintIt", {}, [](gp::Form& f) {
                                   static bool activated = false;
                                   if (!activated) f.Form_Activate();
                                   activated = true;
                                   if (auto* a = f.findChild<QAction*>(QStringLiteral("mnuTriangle1"))) a->trigger();
                               }}},
    };
    return pages;
}

QPushButton& Prepare(const Page& page) {
    gp::Form& f = page.window();
    if (page.prepare) page.prepare(f);
    for (const auto& [name, value] : page.fields)
        if (auto* e = f.findChild<QLineEdit*>(name)) e->setText(value);
    auto* b = f.findChild<QPushButton*>(QString::fromLatin1(page.button));
    if (!b) std::abort();
    return *b;
}

// The plain program: the default printer at its own resolution, a painter,
// the page's lines, and the end of the painter sends the job.
void PlainQtPage(const gp::RecordingCanvas& rec, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    const bool landscape = !rec.calls().empty() && rec.calls().front().orientation == 2;
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter p(&printer);
    bench::Replay(p, rec, printer.resolution() / 1440.0);
    p.end();
}

void PrintPage(benchmark::State& state, const char* name) {
    bench::UsePrivateQueue();
    const Page& page = Pages().at(QString::fromLatin1(name));
    QPushButton& button = Prepare(page);

    // The very same page, as the program draws it.
    gp::RecordingCanvas rec;
    gp::SetPrinter(&rec);
    button.click();
    gp::SetPrinter(nullptr);
    const int boxes = bench::BoxesShown();
    QString title = gp::Canvas::DefaultJobTitle();
    for (const auto& c : rec.calls())
        if (c.kind == gp::RecordingCanvas::Kind::EndDoc) title = c.text;

    // One page each before timing: the first print of a process loads the
    // print system's plug-in and fonts.
    int jobs = bench::CapturedJobs().size();
    button.click();
    bench::WaitForJobs(++jobs);
    PlainQtPage(rec, title);
    bench::WaitForJobs(++jobs);

    bench::Times t;
    qint64 ours = 0, peer = 0;
    for (auto _ : state) {
        t.ours.push_back(bench::Millis([&] { button.click(); }));
        state.SetIterationTime(t.ours.back() / 1000);
        ours = bench::WaitForJobs(++jobs);
        t.peer.push_back(bench::Millis([&] { PlainQtPage(rec, title); }));
        peer = bench::WaitForJobs(++jobs);
    }
    if (bench::BoxesShown() != boxes)
        state.SkipWithError(("a message box: " + bench::LastBox()).toStdString().c_str());
    if (rec.pagesSent() != 1) state.SkipWithError("the command does not send one page");
    t.Report(state, 1.1);
    state.counters["job_KB"] = ours / 1024.0;
    state.counters["peer_job_KB"] = peer / 1024.0;
    state.counters["segments"] = rec.count(gp::RecordingCanvas::Kind::Line);
    if (QByteArray(name) == "stick_fill_200") {
        state.counters["target_KB"] = 150;
        state.counters["target_ms"] = 300;
    }
}

} // namespace

#define PAGE(name) \
    BENCHMARK_CAPTURE(PrintPage, name, #name)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9)

PAGE(triangle);
PAGE(squares);
PAGE(table);
PAGE(puzzle);
PAGE(centred);
PAGE(honeycomb);
PAGE(target);
PAGE(inscribed);
PAGE(parabola);
PAGE(halfcube);
PAGE(pyramid);
PAGE(rhombicube);
PAGE(rhombidodec);
PAGE(greatdodeca);
PAGE(stick);
PAGE(string2_triangle1);
// The filled rhombus at the most tics the fill allows: at most 150 KB in 0.3 s.
BENCHMARK_CAPTURE(PrintPage, stick_fill_200, "stick_fill_200")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
