// Start-up to the painted main menu: the program's own start (its main, with
// a hook that ends it after the first paint) against a plain Qt Widgets
// program showing the same fourteen buttons, each a fresh process, in turns.
#include "bench_support.h"

#include <QProcess>

namespace {

double Run(const char* program) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double ms = bench::Millis([&] {
        p.start(QString::fromLocal8Bit(program), {});
        p.waitForFinished(30000);
    });
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? ms : -1;
}

void StartUpToPaintedMenu(benchmark::State& state) {
    bench::Times t;
    // Once each before timing, for the file cache.
    Run(MENU_STARTUP);
    Run(PLAIN_MENU);
    bool failed = false;
    for (auto _ : state) {
        t.ours.push_back(Run(MENU_STARTUP));
        t.peer.push_back(Run(PLAIN_MENU));
        failed = failed || t.ours.back() < 0 || t.peer.back() < 0;
        state.SetIterationTime(t.ours.back() / 1000);
    }
    if (failed) state.SkipWithError("a child did not paint and end");
    t.Report(state, 1.1);
}

} // namespace

BENCHMARK(StartUpToPaintedMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);
