// Start-up to the painted main menu: the program's own start (its main, with
// a hook that ends it after the first paint) against a plain Qt Widgets
// program showing the same fourteen buttons, each a fresh process, in turns;
// and that program with the main menu's menu bar (Printer, About) too.
#include "bench_support.h"

#include <QProcess>

namespace {

double Run(const char* program, const QStringList& args = {}) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double ms = bench::Millis([&] {
        p.start(QString::fromLocal8Bit(program), args);
        p.waitForFinished(30000);
    });
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? ms : -1;
}

void StartUpToPaintedMenu(benchmark::State& state) {
    bench::Times t;
    std::vector<double> withBar;
    const QStringList bar{QStringLiteral("--menu-bar")};
    // Once each before timing, for the file cache.
    Run(MENU_STARTUP);
    Run(PLAIN_MENU);
    Run(PLAIN_MENU, bar);
    bool failed = false;
    for (auto _ : state) {
        t.ours.push_back(Run(MENU_STARTUP));
        t.peer.push_back(Run(PLAIN_MENU));
        withBar.push_back(Run(PLAIN_MENU, bar));
        failed = failed || t.ours.back() < 0 || t.peer.back() < 0 || withBar.back() < 0;
        state.SetIterationTime(t.ours.back() / 1000);
    }
    if (failed) state.SkipWithError("a child did not paint and end");
    t.Report(state, 1.1);
    state.counters["menu_bar_peer_ms"] = bench::Median(withBar);
    state.counters["ratio_to_menu_bar_peer"] = bench::Median(t.ours) / bench::Median(withBar);
}

} // namespace

BENCHMARK(StartUpToPaintedMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);
