#include "support/probe.h"

#include "pages/core/recording_canvas.h"
#include "ui/printing/page_preview.h"
#include "ui/stringart/frmStickCurves.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// The window with its fields typed and its check box and colour option set
// from double=1 and fill=random|same|none.
gp::frmStickCurves& Prepared(const probe::Fields& f) {
    auto& w = gp::Instance<gp::frmStickCurves>();
    probe::Fill(w, f);
    const auto value = [&](const char* key) {
        const auto it = f.find(QString::fromLatin1(key));
        return it == f.end() ? QString() : it->second;
    };
    w.chkDouble->setChecked(value("double") == QLatin1String("1"));
    const QString fill = value("fill");
    (fill == QLatin1String("none") ? w.optNoColor : fill == QLatin1String("same") ? w.optSame : w.optRandColor)
        ->setChecked(true);
    return w;
}

// stick [txtAngle=..] [txtTics=..] [double=1] [fill=random|same|none]
probe::Register stick("stick", [](const probe::Fields& f) { probe::Press(Prepared(f), "cmdPrintIt"); });

// stitchcard [txtAngle=..] [txtTics=..] [double=1] [drawn=1]: the stitch
// card; with drawn=1 Draw It runs first and the window's strings are written
// as "STRING x1 y1 x2 y2" in window twips, with "SPACING t" its tic spacing.
probe::Register stitchcard("stitchcard", [](const probe::Fields& f) {
    auto& w = Prepared(f);
    if (f.count(QStringLiteral("drawn"))) {
        gp::RecordingCanvas screen(w.Screen().ScaleWidth(), w.Screen().ScaleHeight());
        w.SetScreen(&screen);
        w.cmdDrawIt->click();
        w.SetScreen(nullptr);
        std::printf("SPACING %.6f\n", std::floor(static_cast<double>(w.vars.TicInches) * 1440));
        for (const auto& c : screen.of(gp::RecordingCanvas::Kind::Line))
            std::printf("STRING %.3f %.3f %.3f %.3f\n", c.x1, c.y1, c.x2, c.y2);
    }
    probe::Press(w, "mnuStitchCard");
});

} // namespace

namespace {

// stick-colours pdf=PREFIX [txtAngle=..] [txtTics=..] [double=1]: in Random
// Color, twice over: Draw It, the window's fill colours written as
// "WINDOW N: #rrggbb ...", the preview's page written to PREFIX-N.pdf, then
// Print It.
probe::Register stickColours("stick-colours", [](const probe::Fields& f) {
    auto& w = gp::Instance<gp::frmStickCurves>();
    probe::Fill(w, f);
    const auto it = f.find(QStringLiteral("double"));
    w.chkDouble->setChecked(it != f.end() && it->second == QLatin1String("1"));
    w.optRandColor->setChecked(true);
    const QString pdf = f.count(QStringLiteral("pdf")) ? f.at(QStringLiteral("pdf")) : QString();
    for (int round = 1; round <= 2; ++round) {
        w.cmdDrawIt->click();
        const QImage& img = w.canvas().image();
        std::map<QRgb, long> dots;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y) & 0xffffff;
                if (c != 0xffffff && c != 0) ++dots[c];
            }
        std::printf("WINDOW %d:", round);
        for (const auto& [c, n] : dots)
            if (n >= 100) std::printf(" #%06x", c);
        std::printf("\n");
        gp::SetPreviewHook([&](gp::PagePreview& box) {
            box.view()->updatePreview();
            box.view()->printToPdf(QStringLiteral("%1-%2.pdf").arg(pdf).arg(round));
            box.cmdClose->click();
        });
        w.findChild<QAction*>(QStringLiteral("mnuPreviewPrintIt"))->trigger();
        gp::SetPreviewHook(nullptr);
        w.cmdPrintIt->click();
    }
});

} // namespace
