#pragma once
// What the benchmarks share: the interleaved timing of a command against
// its plain-Qt peer, the replay of recorded drawing through a bare
// QPainter, the private print queue and the child processes that measure
// peak memory.
//
//   build/gridpages_bench [--benchmark_filter=REGEX]
// Medians go in the counters ms and peer_ms, their quotient in ratio;
// sizes in *_KB, memory in *_MB. GRIDPAGES_BENCH_SHOTS=DIR saves the screen
// fill's window and its peer's image there.
#include "pages/core/recording_canvas.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <vector>

class QPainter;

namespace bench {

// Milliseconds that fn takes.
template <class Fn>
double Millis(Fn&& fn) {
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double Median(std::vector<double> v);

// Times of one benchmark: ours and, interleaved with it, the peer's.
struct Times {
    std::vector<double> ours, peer;
    // Counters ms, peer_ms, ratio (medians), and target when given.
    void Report(benchmark::State& state, double targetRatio = 0) const;
};

// Draws every recorded call with a bare QPainter, k device pixels per
// twip, setting the pen only when it changes, as a plain Qt program would.
void Replay(QPainter& p, const gp::RecordingCanvas& rec, double k);
void Replay(QPainter& p, const std::vector<gp::RecordingCanvas::Call>& calls, double k);

// The message boxes of the program answered without showing them: OK, and
// No to a question. Counts the messages (boxes that are not questions).
void AnswerBoxes();
int BoxesShown();
QString LastBox();

// The private print queue "letter" made this process's default printer,
// started on first use (CUPS_SERVER, PRINTER and LPDEST point at it).
void UsePrivateQueue();
// The captured jobs so far.
QStringList CapturedJobs();
// Waits until the queue has captured `count` jobs; the last one's size in
// bytes (0 when none came within the time allowed).
qint64 WaitForJobs(int count);
// The path of the newest captured job.
QString NewestJob();
// Milliseconds ghostscript takes to rasterise a PDF file at 600 dpi, as a
// printer's own filter does; -1 when it fails.
double GhostscriptMillis(const QString& pdf);

// Runs this program as a child in one of its measuring modes and returns
// what it reports as key=value lines.
std::map<QString, double> RunChild(const QStringList& args);
// The child modes; returns the exit code, or -1 for no such mode.
int ChildMain(int argc, char** argv);
// The main menu's activity buttons as the fourteen-button peer
// (plain_menu) takes them on its command line, from the table.
QStringList MenuButtons();

// VmHWM of this process in megabytes.
double PeakMegabytes();

} // namespace bench
