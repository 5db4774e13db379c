// The template pages printed for real, through the private print queue.
#include "pages/core/page_bounds.h"
#include "pages/core/recording_canvas.h"
#include "support/print_queue.h"
#include "ui/nets/frmHalfCube.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The printable area of the Letter queue starts a quarter inch in.
const double kMargin = 18;

bool Near(double a, double b) { return std::abs(a - b) < 1e-6; }

} // namespace

TEST(TemplatesPrinted, HalfCubeAtOneInchHasSquaresOfExactlyAnInch) {
    const e2e::ProbeRun r = e2e::PrintQueue::Shared().Run("letter", {"halfcube", "txtLeng=1", "strokes=apart"});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    ASSERT_EQ(r.jobs.size(), 1u);
    const e2e::Job& j = r.jobs[0];
    EXPECT_EQ(j.pages, 1);
    EXPECT_NEAR(j.paperPoints.width(), 612, 0.5);
    EXPECT_NEAR(j.paperPoints.height(), 792, 0.5);
    ASSERT_EQ(j.segments.size(), 6u * 20);
    // The first net's upper square has its top-left corner at (1018, 1018) twips.
    EXPECT_NEAR(j.segments[0].x1, kMargin + 1018 / 20.0, 1e-6);
    EXPECT_NEAR(j.segments[0].y1, kMargin + 1018 / 20.0, 1e-6);
    // Every square side is an inch: the axis-parallel segments are one or
    // two sides long, the folds dashed and the two cut sides solid.
    int solidSides = 0, dashedSides = 0;
    for (const auto& s : j.segments) {
        EXPECT_NEAR(s.width, 72.0 / 600, 1e-6) << "one 600 dpi dot";
        if (!Near(s.x1, s.x2) && !Near(s.y1, s.y2)) {
            EXPECT_FALSE(s.dashed) << "triangle sides are cut";
            EXPECT_NEAR(s.length(), std::hypot(1018, 720) / 20.0, 1e-3);
            continue;
        }
        EXPECT_TRUE(Near(s.length(), 72) || Near(s.length(), 144)) << s.length();
        (s.dashed ? dashedSides : solidSides)++;
    }
    EXPECT_EQ(solidSides, 6 * 2);
    EXPECT_EQ(dashedSides, 6 * 6);
}

TEST(TemplatesPrinted, EveryOtherNetPrintsOnePageOfCutsAndFolds) {
    const struct {
        const char* page;
        const char* length;
        size_t segments;  // nets x lines per net
        double firstX, firstY;  // the first net's position, twips
    } cases[] = {
        {"pyramid", "1", 20 * 13, 480, 300},
        {"rhombicube", "1", 10 * 19, 0, 1872},
        {"rhombidodec", "1.45", 2 * 38, 2320, 0},
        {"greatdodeca", "1.5", 2 * 65, 0, 4590},
    };
    const auto checkRow = [&](const auto& c) {
        const e2e::ProbeRun r =
            e2e::PrintQueue::Shared().Run("letter", {c.page, QStringLiteral("txtLeng=") + c.length, "strokes=apart"});
        ASSERT_EQ(r.exitCode, 0) << c.page << ": " << r.output.toStdString();
        ASSERT_EQ(r.jobs.size(), 1u) << c.page;
        const e2e::Job& j = r.jobs[0];
        EXPECT_EQ(j.pages, 1) << c.page;
        ASSERT_EQ(j.segments.size(), c.segments) << c.page;
        EXPECT_NEAR(j.segments[0].x1, kMargin + c.firstX / 20, 1e-6) << c.page;
        EXPECT_NEAR(j.segments[0].y1, kMargin + c.firstY / 20, 1e-6) << c.page;
        bool solid = false, dashed = false;
        for (const auto& s : j.segments) (s.dashed ? dashed : solid) = true;
        EXPECT_TRUE(solid && dashed) << c.page;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        checkRow(c);
    }
}

// The largest half cube the Letter queue takes prints a whole net on the
// paper; a thousandth of an inch more is refused and sends nothing.
TEST(TemplatesPrinted, LargestHalfCubeFillsThePageAndOneStepMoreIsRefused) {
    gp::RecordingCanvas letter(11520, 15120);
    const int most = gp::Instance<gp::frmHalfCube>().FitOnPage(letter, 40000).most;
    gp::Instance<gp::frmHalfCube>().Unload();
    const QString largest = gp::LengthNumber(most, false, gp::Unit::Inch);
    const e2e::ProbeRun r = e2e::PrintQueue::Shared().Run("letter", {"halfcube", "txtLeng=" + largest});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    ASSERT_EQ(r.jobs.size(), 1u);
    const e2e::Job& j = r.jobs[0];
    ASSERT_GE(j.segments.size(), 20u);
    for (size_t i = 0; i < 20; ++i)
        for (const auto& [x, y] : {std::pair{j.segments[i].x1, j.segments[i].y1}, {j.segments[i].x2, j.segments[i].y2}}) {
            EXPECT_TRUE(x >= kMargin - 0.1 && x <= kMargin + 576 + 0.1) << i << ": " << x;
            EXPECT_TRUE(y >= kMargin - 0.1 && y <= kMargin + 756 + 0.1) << i << ": " << y;
        }

    const QString above = QString::number(largest.toDouble() + 0.001, 'f', 3);
    const e2e::ProbeRun refused = e2e::PrintQueue::Shared().Run("letter", {"halfcube", "txtLeng=" + above});
    EXPECT_TRUE(refused.jobs.empty());
    ASSERT_EQ(refused.messages().size(), 1) << refused.output.toStdString();
    EXPECT_TRUE(refused.messages()[0].contains("is " + largest + " inches")) << refused.messages()[0].toStdString();
}
