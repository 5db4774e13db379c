// The plain Qt peer: a page's distinct lines drawn with QPainter on a
// QPdfWriter, Letter paper with quarter-inch margins, at 600 dpi.
//   qt_pdf_lines LINES OUT.pdf
// Prints ms (from the lines read to the file written) and peak_MB.
#include "qt_lines.h"

#include <QGuiApplication>
#include <chrono>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) return 2;
    const std::vector<peers::Line> lines = peers::ReadLines(argv[1]);
    if (lines.empty()) return 3;
    const auto t0 = std::chrono::steady_clock::now();
    {
        QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
        peers::SetUpLetter(pdf);
        QPainter p(&pdf);
        peers::DrawLines(p, lines);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("ms=%f\npeak_MB=%f\n", ms, peers::PeakMegabytes());
    return 0;
}
