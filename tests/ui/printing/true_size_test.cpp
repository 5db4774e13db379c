// A printed inch is an inch, even on a queue set to fit every page to its
// printable area, measured on renderings of what the queue's filters made.
#include "support/page_ink.h"
#include "support/print_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using e2e::GapsNear;
using e2e::InkPerLine;
using e2e::LineCentres;
using e2e::LineInk;

constexpr int kDpi = 600;

// Each net's squares stand in three rows down the page: a column through
// their upright edges has over an inch of ink.
std::vector<double> SquareSides(const QString& pdf) {
    const QImage img = e2e::RenderPage(pdf, kDpi);
    EXPECT_EQ(img.size(), QSize(5100, 6600));
    return GapsNear(LineCentres(InkPerLine(img, true), [](const LineInk& l) { return l.dots >= kDpi; }), kDpi);
}

} // namespace

TEST(TrueSize, OnAQueueThatFitsPagesToTheirAreaTheHalfCubesSquaresMeasureAnInch) {
    auto& q = e2e::PrintQueue::Shared();
    const e2e::ProbeRun r = q.Run("fitting", {"halfcube", "txtLeng=1"});
    ASSERT_EQ(r.jobs.size(), 1u) << r.output.toStdString();
    EXPECT_EQ(r.jobs[0].printScaling, "none") << "the job says so itself";
    const std::vector<double> sides = SquareSides(r.jobs[0].pdfPath);
    ASSERT_GE(sides.size(), 4u);
    for (double s : sides) EXPECT_NEAR(s / kDpi, 1.0, 0.004) << s << " dots";

    // The queue really does fit pages that ask for nothing: the same page
    // sent with lp alone comes out shrunk.
    const e2e::ProbeRun plain = q.Run("letter", {"halfcube", "txtLeng=1"});
    ASSERT_EQ(plain.jobs.size(), 1u);
    const e2e::Job fitted = q.PrintFile("fitting", plain.jobs[0].pdfPath);
    const std::vector<double> shrunk = SquareSides(fitted.pdfPath);
    ASSERT_GE(shrunk.size(), 4u);
    for (double s : shrunk) EXPECT_NEAR(s / kDpi, 0.941, 0.004) << s << " dots";
}

// The ruler page's squares, through the same queue: 5 in and 10 cm a side,
// both across and down.
TEST(TrueSize, TheRulerPagesSquaresMeasureFiveInchesAndTenCentimetres) {
    auto& q = e2e::PrintQueue::Shared();
    const e2e::ProbeRun r = q.Run("fitting", {"ruler"});
    ASSERT_EQ(r.jobs.size(), 1u) << r.output.toStdString();
    EXPECT_EQ(r.jobs[0].title, "Ruler page");
    EXPECT_TRUE(r.jobs[0].text.contains("Measure the rulers and the squares")) << r.jobs[0].text.toStdString();
    const QImage img = e2e::RenderPage(r.jobs[0].pdfPath, kDpi);
    for (const bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "across" : "down");
        // Only the squares' edges are unbroken lines 2 to 6 in long: the
        // rulers are longer, the text is broken.
        const std::vector<double> edges = LineCentres(InkPerLine(img, vertical), [](const LineInk& l) {
            return l.longest >= 2 * kDpi && l.longest <= 6 * kDpi;
        });
        ASSERT_EQ(edges.size(), 4u);
        EXPECT_NEAR((edges[3] - edges[0]) / kDpi, 5.0, 0.004);
        EXPECT_NEAR((edges[2] - edges[1]) / kDpi * 2.54, 10.0, 0.01);
    }
}

namespace {

// The widths, in dots, of the lines crossing a band of the rendering: along
// each row of the band (vertical lines) or each column (horizontal lines),
// the runs of columns or rows that are dark all across the band.
std::vector<int> WidthsAcross(const QImage& img, QRect band, bool vertical) {
    std::vector<int> widths;
    const int n = vertical ? band.width() : band.height();
    int run = 0;
    for (int i = 0; i <= n; ++i) {
        bool dark = i < n;
        for (int j = 0; dark && j < (vertical ? band.height() : band.width()); ++j) {
            const int x = vertical ? band.left() + i : band.left() + j;
            const int y = vertical ? band.top() + j : band.top() + i;
            dark = img.constScanLine(y)[x] < 128;
        }
        if (dark) ++run;
        else if (run > 0) {
            widths.push_back(run);
            run = 0;
        }
    }
    return widths;
}

} // namespace

// Every line of the ruler page lies wholly within the printable area: the
// rulers' 0 ticks and the squares' left sides come out as wide as the lines
// away from the edges.
TEST(TrueSize, TheRulerPagesLinesAreAsWideOnTheEdgesAsInTheMiddle) {
    auto& q = e2e::PrintQueue::Shared();
    const e2e::ProbeRun r = q.Run("letter", {"ruler"});
    ASSERT_EQ(r.jobs.size(), 1u) << r.output.toStdString();
    const QImage img = e2e::RenderPage(r.jobs[0].pdfPath, kDpi);
    ASSERT_EQ(img.size(), QSize(5100, 6600));
    // From twips on the printable area, which starts a quarter inch in.
    const auto dot = [](double twips) { return int(std::lround(150 + twips * kDpi / 1440.0)); };
    struct Band {
        const char* what;
        QRect rect;  // in dots
        bool vertical;
        size_t lines;
    } bands[] = {
        // Down the middle of the inch ruler's long ticks: 0 to 7 in.
        {"inch ticks", QRect(0, dot(600 + 260), 5100, dot(600 + 350) - dot(600 + 260)), true, 8},
        // The centimetre ruler's long ticks: 0 to 19 cm.
        {"centimetre ticks", QRect(0, dot(1700 + 260), 5100, dot(1700 + 350) - dot(1700 + 260)), true, 20},
        // Halfway down the squares: their left and right sides.
        {"squares' upright sides", QRect(0, dot(6400), 5100, 20), true, 4},
        // Halfway across: their tops and bottoms.
        {"squares' level sides", QRect(dot(3800), dot(2000), 20, dot(10400) - dot(2000)), false, 4},
    };
    for (const Band& b : bands) {
        SCOPED_TRACE(b.what);
        const std::vector<int> widths = WidthsAcross(img, b.rect, b.vertical);
        ASSERT_EQ(widths.size(), b.lines);
        for (size_t i = 0; i < widths.size(); ++i) EXPECT_EQ(widths[i], 2) << "line " << i << " of " << widths.size();
    }
}
