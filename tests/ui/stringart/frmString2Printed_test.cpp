// The string art drawing printed through the private print queue and read
// back from the captured job at true size (1 inch = 72 pt, 20 twips a point).
#include "support/print_queue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using e2e::Job;
using e2e::Segment;

constexpr double kMargin = 18;  // the letter queue's printable area starts a quarter inch in

Job onlyJob(const e2e::ProbeRun& r) {
    EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
    EXPECT_TRUE(r.messages().isEmpty()) << r.output.toStdString();
    EXPECT_EQ(r.jobs.size(), 1u);
    if (r.jobs.empty()) throw std::runtime_error("no job");
    return r.jobs[0];
}

// A twips position of the printable area as points on the paper.
double At(double twips) { return kMargin + twips / 20; }

bool Joins(const Segment& s, double x1, double y1, double x2, double y2) {
    auto near = [](double a, double b) { return std::abs(a - b) < 0.06; };
    return (near(s.x1, x1) && near(s.y1, y1) && near(s.x2, x2) && near(s.y2, y2)) ||
           (near(s.x1, x2) && near(s.y1, y2) && near(s.x2, x1) && near(s.y2, y1));
}

TEST(String2Printed, Triangle1ComesOutTurnedAQuarterAtItsOwnSize) {
    const Job j = onlyJob(e2e::PrintQueue::Shared().Run("letter", {"string2", "shape=mnuTriangle1", "answers=7,7", "strokes=apart"}));
    EXPECT_EQ(j.pages, 1);
    EXPECT_NEAR(j.paperPoints.width(), 612, 0.5);
    ASSERT_EQ(j.segments.size(), 2u + 3 * 16);
    // (1000,100) at (100,1000), (11000,100) at (100,11000), (6000,8760) at (8760,6000).
    EXPECT_TRUE(Joins(j.segments[0], At(100), At(1000), At(100), At(11000)));
    EXPECT_TRUE(Joins(j.segments[1], At(100), At(11000), At(8760), At(6000)));
    // The triangle points to the right: its tip is the rightmost point.
    double maxX = 0;
    for (const Segment& s : j.segments) maxX = std::max({maxX, s.x1, s.x2});
    EXPECT_NEAR(maxX, At(8760), 0.06);
    for (const Segment& s : j.segments) {
        EXPECT_NEAR(s.width, 72.0 / 600, 1e-6) << "the printer's own line width";
        EXPECT_FALSE(s.dashed);
    }
}

TEST(String2Printed, ScaledDrawingFillsThePrintableWidth) {
    const Job j = onlyJob(e2e::PrintQueue::Shared().Run("letter", {"string2", "answers=6,6", "txtTics=25"}));
    EXPECT_EQ(j.pages, 1);
    ASSERT_EQ(j.segments.size(), 2u + 12 * 26) << "the default drawing, 26 strings a pair";
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const Segment& s : j.segments) {
        minX = std::min({minX, s.x1, s.x2});
        maxX = std::max({maxX, s.x1, s.x2});
        minY = std::min({minY, s.y1, s.y2});
        maxY = std::max({maxY, s.y1, s.y2});
    }
    // The drawing is 7500 twips high and 3750 wide: its height goes across
    // the 11520 twips of the page, 100 twips from either side.
    EXPECT_NEAR(minX, At(100), 0.1);
    EXPECT_NEAR(maxX, At(11420), 0.1);
    EXPECT_NEAR(minY - kMargin, 792 - kMargin - maxY, 0.15) << "centred down the page";
    EXPECT_NEAR((maxY - minY) / (maxX - minX), 3750.0 / 7500, 1e-3);
}

} // namespace
