// The program's side of the whole-process page benchmark: the program's
// own start (its application and style), then the triangle page command
// saving its PDF file into a folder, as `gridpages --pdf FOLDER` does.
//   triangle_pdf FOLDER LENGTH
// Prints ms (from the command to the file written), peak_MB and boxes (the
// message boxes the command showed, answered at once).
#include "pages/core/dialogs.h"
#include "pages/grids/TriangleGrid.h"
#include "ui/forms/program_style.h"
#include "ui/printing/printer.h"

#include <QApplication>
#include <QFile>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    gp::UseProgramStyle();
    if (argc < 3) return 2;
    int boxes = 0;
    gp::SetMsgBoxHook([&](const QString& text, int, const QString&) {
        ++boxes;
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return int(gp::kNo);
    });
    gp::SetPdfFolder(QString::fromLocal8Bit(argv[1]));
    const auto t0 = std::chrono::steady_clock::now();
    gp::PrintTriangleGrid(gp::Printer(), QString::fromLocal8Bit(argv[2]), QStringLiteral("60"), QStringLiteral("2"));
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    double peak = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:")) peak = line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    std::printf("ms=%f\npeak_MB=%f\nboxes=%d\n", ms, peak, boxes);
    return 0;
}
