// Each page from its window's command to the job in the private print
// queue, against a plain QPainter-to-QPrinter program sending the very same
// page (recorded through the window's command) to the same queue.
#include "bench_support.h"

#include "support/page_kinds.h"
#include "ui/forms/form.h"
#include "ui/menu/activities.h"
#include "ui/printing/printer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <tuple>

namespace {

// A page of the table of activities, by its name there, with the fields
// and settings it is measured at (none: its window's design values).
struct Page {
    const char* name;
    support::Fields fields;
    std::function<void(gp::Form&)> prepare;
};

void check(gp::Form& f, const char* name, bool on) {
    if (auto* b = f.findChild<QAbstractButton*>(QString::fromLatin1(name))) b->setChecked(on);
}

// Every page the table names, in its order, and the filled rhombus at the
// most tics the printed fill takes.
const std::map<std::string, Page>& Pages() {
    static const std::map<std::string, Page> pages = [] {
        const std::map<std::string, Page> measuredAt{
            {"stick", {"stick", {{"txtTics", ".5"}}, [](gp::Form& f) {
                           check(f, "chkDouble", false);
                           check(f, "optRandColor", true);
                       }}},
            // 0.0325 in gives N = 198.
            {"stick_fill_200", {"stick", {{"txtTics", ".0325"}}, [](gp::Form& f) {
                                    check(f, "chkDouble", true);
                                    check(f, "optRandColor", true);
                                }}},
            // The first of the window's preset shapes.
            {"string2", {"string2", {}, [](gp::Form& f) {
                             static bool activated = false;
                             if (!activated) f.Form_Activate();
                             activated = true;
                             if (auto* a = f.findChild<QAction*>(QStringLiteral("mnuTriangle1"))) a->trigger();
                         }}},
            {"stitchcard2", {"stitchcard2", {}, [](gp::Form& f) {
                                 static bool activated = false;
                                 if (!activated) f.Form_Activate();
                                 activated = true;
                                 if (auto* a = f.findChild<QAction*>(QStringLiteral("mnuTriangle1"))) a->trigger();
                             }}},
        };
        std::map<std::string, Page> all = measuredAt;
        for (const gp::Activity& a : gp::Activities())
            for (const gp::PageKind& k : a.pages) all.emplace(k.name, Page{k.name, {}, {}});
        return all;
    }();
    return pages;
}

// What prints a page: its window's button, or its menu entry.
struct PrintCommand {
    gp::Form* form;
    QPushButton* button;
    QAction* entry;
    void click() { button ? button->click() : entry->trigger(); }
    gp::Form* window() const { return form; }
};

PrintCommand Prepare(const Page& page) {
    const QString name = QString::fromLatin1(page.name);
    gp::Form* f = support::PreparePage(name, page.fields);
    const QString command = QString::fromLatin1(support::FindPage(name).kind->button);
    auto* b = f ? f->findChild<QPushButton*>(command) : nullptr;
    auto* a = f && command.startsWith(QLatin1String("mnu")) ? f->findChild<QAction*>(command) : nullptr;
    if (!b && !a) {
        std::fprintf(stderr, "print_bench: no window or print button for the page %s\n", page.name);
        std::abort();
    }
    if (page.prepare) page.prepare(*f);
    return {f, b, a};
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

using Call = gp::RecordingCanvas::Call;
using Kind = gp::RecordingCanvas::Kind;

// The page as its distinct lines, as a plain program would draw it: within
// each run of calls of one colour (whose order cannot matter), the solid
// segments of one width along one straight line that touch or overlap
// become one line; a dashed segment keeps its own pattern, repeats dropped.
std::vector<Call> DistinctLines(const std::vector<Call>& calls) {
    std::vector<Call> out;
    size_t at = 0;
    while (at < calls.size()) {
        if (calls[at].kind != Kind::Line) {
            out.push_back(calls[at++]);
            continue;
        }
        size_t end = at;
        while (end < calls.size() && calls[end].kind == Kind::Line && calls[end].color == calls[at].color) ++end;
        // Solid: keyed by width and the line (its direction and distance
        // from the origin, to a billionth and a thousandth of a twip);
        // spans along it.
        using Key = std::tuple<int, long long, long long, long long>;
        struct Span {
            double s, e;
            QPointF from, to;  // the ends themselves, as drawn
        };
        std::map<Key, std::vector<Span>> lines;
        std::map<std::tuple<int, int, float, float, float, float>, bool> dashed;
        for (size_t i = at; i < end; ++i) {
            const Call& c = calls[i];
            const bool solid = c.style == 0 || c.style == 6;
            const double dx = c.x2 - c.x1, dy = c.y2 - c.y1;
            const double len = std::hypot(dx, dy);
            if (!solid || len == 0) {
                if (!dashed.emplace(std::make_tuple(c.width, c.style, c.x1, c.y1, c.x2, c.y2), true).second) continue;
                out.push_back(c);
                continue;
            }
            double ux = dx / len, uy = dy / len;
            if (ux < 0 || (ux == 0 && uy < 0)) { ux = -ux; uy = -uy; }
            const double off = ux * c.y1 - uy * c.x1;
            const Key key{c.width, std::llround(ux * 1e9), std::llround(uy * 1e9), std::llround(off * 1e3)};
            const QPointF p(c.x1, c.y1), q(c.x2, c.y2);
            const double t1 = ux * c.x1 + uy * c.y1, t2 = ux * c.x2 + uy * c.y2;
            lines[key].push_back(t1 <= t2 ? Span{t1, t2, p, q} : Span{t2, t1, q, p});
        }
        for (auto& [key, spans] : lines) {
            std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.s < b.s; });
            auto put = [&, w = std::get<0>(key)](QPointF from, QPointF to) {
                Call c = calls[at];
                c.width = w;
                c.style = 0;
                c.x1 = gp::Single(from.x());
                c.y1 = gp::Single(from.y());
                c.x2 = gp::Single(to.x());
                c.y2 = gp::Single(to.y());
                out.push_back(c);
            };
            Span run = spans[0];
            for (const Span& sp : spans) {
                if (sp.s > run.e + 1e-3) {
                    put(run.from, run.to);
                    run = sp;
                } else if (sp.e > run.e) {
                    run.e = sp.e;
                    run.to = sp.to;
                }
            }
            put(run.from, run.to);
        }
        at = end;
    }
    return out;
}

// The plain program drawing the page's distinct lines.
void DistinctLinesPage(const std::vector<Call>& lines, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    const bool landscape = !lines.empty() && lines.front().orientation == 2;
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter p(&printer);
    bench::Replay(p, lines, printer.resolution() / 1440.0);
    p.end();
}

// The very same page as the window's command draws it, recorded.
void Record(PrintCommand& button, gp::RecordingCanvas& rec) {
    gp::SetPrinter(&rec);
    button.click();
    gp::SetPrinter(nullptr);
}

QString TitleOf(const gp::RecordingCanvas& rec) {
    QString title = gp::Canvas::DefaultJobTitle();
    for (const auto& c : rec.calls())
        if (c.kind == Kind::EndDoc) title = c.text;
    return title;
}

void PrintPage(benchmark::State& state, const char* name) {
    bench::UsePrivateQueue();
    PrintCommand button = Prepare(Pages().at(name));

    gp::RecordingCanvas rec;
    Record(button, rec);
    const int boxes = bench::BoxesShown();
    const QString title = TitleOf(rec);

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
    // The same page as its distinct lines, for its size.
    DistinctLinesPage(DistinctLines(rec.calls()), title);
    const qint64 lines = bench::WaitForJobs(++jobs);
    state.counters["job_KB"] = ours / 1024.0;
    state.counters["peer_job_KB"] = peer / 1024.0;
    state.counters["lines_job_KB"] = lines / 1024.0;
    state.counters["job_to_lines"] = lines > 0 ? double(ours) / lines : 0;
    state.counters["segments"] = rec.count(gp::RecordingCanvas::Kind::Line);
    if (QByteArray(name) == "stick_fill_200") {
        state.counters["target_KB"] = 150;
        state.counters["target_ms"] = 300;
    }
}

// A page at the smallest length its window accepts, against the plain
// program drawing its distinct lines: the command to the queued job, the
// job's size and ghostscript's rasterisation of it at 600 dpi.
void SmallestPage(benchmark::State& state, const char* name, const char* length) {
    bench::UsePrivateQueue();
    const Page& page = Pages().at(name);
    PrintCommand button = Prepare(page);
    auto* field = button.window()->findChild<QLineEdit*>(
        QString::fromLatin1(support::FindPage(QString::fromLatin1(page.name)).kind->lengthField));
    if (!field) std::abort();
    const QString before = field->text();
    field->setText(QString::fromLatin1(length));

    gp::RecordingCanvas rec;
    Record(button, rec);
    const int boxes = bench::BoxesShown();
    const QString title = TitleOf(rec);
    const std::vector<Call> lines = DistinctLines(rec.calls());

    int jobs = bench::CapturedJobs().size();
    bench::Times t, gs;
    qint64 ours = 0, peer = 0;
    for (auto _ : state) {
        t.ours.push_back(bench::Millis([&] { button.click(); }));
        state.SetIterationTime(t.ours.back() / 1000);
        ours = bench::WaitForJobs(++jobs);
        gs.ours.push_back(bench::GhostscriptMillis(bench::NewestJob()));
        t.peer.push_back(bench::Millis([&] { DistinctLinesPage(lines, title); }));
        peer = bench::WaitForJobs(++jobs);
        gs.peer.push_back(bench::GhostscriptMillis(bench::NewestJob()));
    }
    field->setText(before);
    if (bench::BoxesShown() != boxes)
        state.SkipWithError(("a message box: " + bench::LastBox()).toStdString().c_str());
    if (rec.pagesSent() != 1) state.SkipWithError("the command does not send one page");
    t.Report(state);
    state.counters["job_KB"] = ours / 1024.0;
    state.counters["lines_job_KB"] = peer / 1024.0;
    state.counters["job_ratio"] = peer > 0 ? double(ours) / peer : 0;
    state.counters["job_target"] = 2;
    state.counters["gs_ms"] = bench::Median(gs.ours);
    state.counters["lines_gs_ms"] = bench::Median(gs.peer);
    state.counters["gs_ratio"] = bench::Median(gs.peer) > 0 ? bench::Median(gs.ours) / bench::Median(gs.peer) : 0;
    state.counters["gs_target"] = 1.5;
    state.counters["segments"] = rec.count(Kind::Line);
    state.counters["lines"] = double(std::count_if(lines.begin(), lines.end(), [](const Call& c) { return c.kind == Kind::Line; }));
}

// Each page of the table in its order, under its name there; then the
// filled rhombus at the most tics the fill allows: at most 150 KB in 0.3 s.
const bool registered = [] {
    std::vector<const char*> names;
    for (const gp::Activity& a : gp::Activities())
        for (const gp::PageKind& k : a.pages) names.push_back(k.name);
    names.push_back("stick_fill_200");
    for (const char* name : names)
        benchmark::RegisterBenchmark((std::string("PrintPage/") + name).c_str(), PrintPage, name)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(std::string(name) == "stick_fill_200" ? 3 : 9);
    return true;
}();

} // namespace

#define SMALLEST(name, length)                                                                  \
    BENCHMARK_CAPTURE(SmallestPage, name, #name, length)->UseManualTime()->Unit(benchmark::kMillisecond) \
        ->Iterations(5)
// The smallest lengths these pages accept on the Letter queue.
SMALLEST(triangle, "0.045");
SMALLEST(honeycomb, "0.029");
SMALLEST(greatdodeca, "0.044");
