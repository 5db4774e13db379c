// Start-up to the painted main menu: the program's own start (its main, with
// a hook that ends it after the first paint) against a plain Qt Widgets
// program showing the same buttons, each a fresh process, in turns;
// and that program with the main menu's menu bar (Printer, About) too.
#include "bench_support.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

double Run(const char* program, const QStringList& args = {}, const QString& shot = QString()) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!shot.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FIRST_PAINT_SHOT"), shot);
        p.setProcessEnvironment(env);
    }
    const double ms = bench::Millis([&] {
        p.start(QString::fromLocal8Bit(program), args);
        p.waitForFinished(30000);
    });
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? ms : -1;
}

// The peer, showing the table's buttons.
double Peer(const QStringList& args = {}, const QString& shot = QString()) {
    return Run(PLAIN_MENU, args + bench::MenuButtons(), shot);
}

// Pixels of the peer's window that differ from the program's, the program's
// menu bar above and print strip below left out (the peer is matched where
// it differs least); -1 when either picture is missing. Only the program's
// own focus mark on Exit should.
int PeerDifference() {
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.png")), peer = dir.filePath(QStringLiteral("peer.png"));
    if (Run(MENU_STARTUP, {}, ours) < 0 || Peer({}, peer) < 0) return -1;
    const QImage a = QImage(ours).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(peer).convertToFormat(QImage::Format_RGB32);
    if (a.isNull() || b.isNull() || a.width() != b.width() || a.height() < b.height()) return -1;
    int least = -1;
    for (int bar = 0; bar <= a.height() - b.height(); ++bar) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) n += a.pixel(x, y + bar) != b.pixel(x, y);
        if (least < 0 || n < least) least = n;
    }
    return least;
}

void StartUpToPaintedMenu(benchmark::State& state) {
    bench::Times t;
    std::vector<double> withBar;
    const QStringList bar{QStringLiteral("--menu-bar")};
    // Once each before timing, for the file cache.
    Run(MENU_STARTUP);
    Peer();
    Peer(bar);
    bool failed = false;
    for (auto _ : state) {
        t.ours.push_back(Run(MENU_STARTUP));
        t.peer.push_back(Peer());
        withBar.push_back(Peer(bar));
        failed = failed || t.ours.back() < 0 || t.peer.back() < 0 || withBar.back() < 0;
        state.SetIterationTime(t.ours.back() / 1000);
    }
    if (failed) state.SkipWithError("a child did not paint and end");
    t.Report(state, 1.1);
    state.counters["menu_bar_peer_ms"] = bench::Median(withBar);
    state.counters["ratio_to_menu_bar_peer"] = bench::Median(t.ours) / bench::Median(withBar);
    state.counters["peer_differing_pixels"] = PeerDifference();
}

} // namespace

BENCHMARK(StartUpToPaintedMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);
