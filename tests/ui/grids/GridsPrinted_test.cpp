// One real page of each grid window through the private print queue, read
// back from the captured job at true size (1 inch = 72 pt).
#include "support/print_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using e2e::Job;
using e2e::Segment;

constexpr double kDot = 72.0 / 600;  // one printer dot at 600 dpi, in points

Job onlyJob(const e2e::ProbeRun& r, const char* page) {
    EXPECT_EQ(r.exitCode, 0) << page << ": " << r.output.toStdString();
    EXPECT_EQ(r.jobs.size(), 1u) << page;
    if (r.jobs.empty()) throw std::runtime_error("no job");
    return r.jobs[0];
}

bool vertical(const Segment& s) { return std::abs(s.x1 - s.x2) < 1e-6 && s.length() > 1e-6; }
bool horizontal(const Segment& s) { return std::abs(s.y1 - s.y2) < 1e-6 && s.length() > 1e-6; }

// The distinct x of the vertical lines (or y of the horizontal ones), in order.
std::vector<double> positions(const Job& j, bool ofVertical) {
    std::set<double> out;
    for (const auto& s : j.segments)
        if (ofVertical ? vertical(s) : horizontal(s)) out.insert(std::round((ofVertical ? s.x1 : s.y1) * 1000) / 1000);
    return {out.begin(), out.end()};
}

void expectPitch(const std::vector<double>& at, double pitch, const std::string& what) {
    ASSERT_GE(at.size(), 2u) << what;
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], pitch, 1e-3) << what << " line " << i;
}

} // namespace

TEST(GridsPrinted, SquareGridAndCentredSquaresHaveHalfInchCells) {
    auto& q = e2e::PrintQueue::Shared();
    {
        const Job j = onlyJob(q.Run("letter", {"squares"}), "squares");
        EXPECT_EQ(j.pages, 1);
        EXPECT_NEAR(j.paperPoints.width(), 612, 0.5);
        const auto xs = positions(j, true), ys = positions(j, false);
        EXPECT_EQ(xs.size(), 17u);
        EXPECT_EQ(ys.size(), 21u);
        expectPitch(xs, 36, "squares across");
        expectPitch(ys, 36, "squares down");
        EXPECT_NEAR(ys.front(), 18 + 721 / 20.0, 1e-3) << "half an inch open at the top";
        for (const auto& s : j.segments) EXPECT_NEAR(s.width, 2 * kDot, 1e-6);
    }
    // On A4 (printable 11180 x 16120 twips) the 15 x 22 cells sit 190 and 140 twips in.
    for (const char* queue : {"letter", "a4"}) {
        const Job j = onlyJob(q.Run(queue, {"centred", "txtThick=3"}), queue);
        EXPECT_EQ(j.pages, 1);
        const auto xs = positions(j, true), ys = positions(j, false);
        expectPitch(xs, 36, std::string(queue) + " across");
        expectPitch(ys, 36, std::string(queue) + " down");
        const double left = xs.front(), right = j.paperPoints.width() - xs.back();
        const double top = ys.front(), bottom = j.paperPoints.height() - ys.back();
        EXPECT_NEAR(left, right, 0.05 + 1e-6) << queue << ": centred within a twip";
        EXPECT_NEAR(top, bottom, 0.05 + 1e-6) << queue;
        if (std::string(queue) == "a4") {
            EXPECT_EQ(xs.size(), 16u);
            EXPECT_EQ(ys.size(), 23u);
            EXPECT_NEAR(left, 18 + 190 / 20.0, 1e-3);
            EXPECT_NEAR(top, 18 + 140 / 20.0, 1e-3);
        }
        for (const auto& s : j.segments) EXPECT_NEAR(s.width, 3 * kDot, 1e-6);
    }
}

TEST(GridsPrinted, TableIsLandscapeWithItsProductsAndThePuzzleSheetAfterItIsPortrait) {
    const e2e::ProbeRun r = e2e::PrintQueue::Shared().Run("letter", {"table-then-puzzle"});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    ASSERT_EQ(r.jobs.size(), 2u);
    const Job& table = r.jobs[0];
    EXPECT_EQ(table.pages, 1);
    EXPECT_NEAR(table.paperPoints.width(), 792, 0.5) << "landscape paper";
    EXPECT_NEAR(table.paperPoints.height(), 612, 0.5);
    expectPitch(positions(table, true), 36, "table across");

    // The text read back: the title, then row j holds j, 2j, ... 21j.
    QStringList lines = table.text.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.takeFirst().trimmed(), "Name this chart:");
    std::vector<std::vector<int>> rows;
    for (const QString& line : lines) {
        std::vector<int> row;
        for (const QString& n : line.simplified().split(' ', Qt::SkipEmptyParts)) row.push_back(n.toInt());
        if (!line.simplified().isEmpty()) rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 15u);
    for (size_t j = 0; j < rows.size(); ++j) {
        ASSERT_EQ(rows[j].size(), 21u) << "row " << j + 1;
        for (size_t i = 0; i < rows[j].size(); ++i) EXPECT_EQ(rows[j][i], int((i + 1) * (j + 1)));
    }
    EXPECT_EQ(rows[3][2], 12);

    const Job& puzzle = r.jobs[1];
    EXPECT_EQ(puzzle.pages, 1);
    EXPECT_NEAR(puzzle.paperPoints.width(), 612, 0.5) << "portrait again";
    ASSERT_EQ(puzzle.segments.size(), 6u * 14);
    // The first piece: 3.5 by 3 inches, from 800 twips in on both sides, in the table's line width.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (size_t i = 0; i < 14; ++i) {
        const auto& s = puzzle.segments[i];
        minX = std::min({minX, s.x1, s.x2});
        maxX = std::max({maxX, s.x1, s.x2});
        minY = std::min({minY, s.y1, s.y2});
        maxY = std::max({maxY, s.y1, s.y2});
    }
    EXPECT_NEAR(minX, 18 + 40, 1e-3);
    EXPECT_NEAR(minY, 18 + 40, 1e-3);
    EXPECT_NEAR(maxX - minX, 3.5 * 72, 1e-3);
    EXPECT_NEAR(maxY - minY, 3 * 72, 1e-3);
    for (const auto& s : puzzle.segments) EXPECT_NEAR(s.width, 2 * kDot, 1e-6);
}

TEST(GridsPrinted, HexagonPagesHaveInchSides) {
    auto& q = e2e::PrintQueue::Shared();
    const struct { const char* page; size_t hexagons; std::vector<double> sides; } cases[] = {
        {"honeycomb", 30, {72}},
        {"target", 5, {72, 36, 18, 9, 4.5}},
        {"inscribed", 6, {72, 36, 18, 9, 4.5, 2.25}},
    };
    const auto checkRow = [&](const auto& c) {
        const Job j = onlyJob(q.Run("letter", {c.page, "strokes=apart"}), c.page);
        EXPECT_EQ(j.pages, 1);
        ASSERT_EQ(j.segments.size(), 6 * c.hexagons) << c.page;
        std::set<double> sides;
        for (size_t h = 0; h < c.hexagons; ++h) {
            const Segment& top = j.segments[6 * h];
            EXPECT_TRUE(horizontal(top)) << c.page;
            sides.insert(std::round(top.length() * 100) / 100);
            // Every edge of a regular hexagon has the length of its top.
            for (int e = 1; e < 6; ++e) EXPECT_NEAR(j.segments[6 * h + e].length(), top.length(), 0.06) << c.page;
        }
        EXPECT_EQ(sides, std::set<double>(c.sides.begin(), c.sides.end())) << c.page;
        EXPECT_NEAR(j.segments[0].x1, 18 + 36, 1e-3) << c.page << ": first corner half an inch in";
        EXPECT_NEAR(j.segments[0].y1, 18, 1e-3) << c.page;
        for (const auto& s : j.segments) EXPECT_NEAR(s.width, 4 * kDot, 1e-6) << c.page;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        checkRow(c);
    }
}

TEST(GridsPrinted, ParabolaHasInchTicksTheCurveAndItsEquation) {
    const Job j = onlyJob(e2e::PrintQueue::Shared().Run("letter", {"parabola", "txtWid=0.5", "txtThick=3"}), "parabola");
    EXPECT_EQ(j.pages, 1);
    EXPECT_TRUE(j.text.contains("y = 0.5x^2")) << j.text.toStdString();
    std::vector<Segment> ticks, dots;
    // A dot comes out as a stroke a thousandth of a device pixel long.
    for (const auto& s : j.segments) (s.length() < 0.01 ? dots : ticks).push_back(s);
    ASSERT_EQ(ticks.size(), 2u + 8 + 12);
    for (size_t i = 2; i < ticks.size(); ++i) {
        EXPECT_NEAR(ticks[i].length(), 7, 1e-3) << "140 twips";
        EXPECT_NEAR(ticks[i].width, 2 * kDot, 1e-6);
    }
    // The horizontal axis 1441 twips above the printable bottom, ticks an inch apart on it.
    EXPECT_NEAR(ticks[1].y1, 18 + (15120 - 1441) / 20.0, 1e-3);
    // Four each side of the vertical axis at the page's centre, 306 pt from the paper's edge.
    std::set<double> xs, expected;
    for (size_t i = 2; i < 10; ++i) xs.insert(std::round(ticks[i].x1 * 1000) / 1000);
    for (int i = 1; i <= 4; ++i) expected.insert({306.0 - 72 * i, 306.0 + 72 * i});
    EXPECT_EQ(xs, expected);
    // a = 0.5 meets the side edges first: a dot per twip each side, drawn three dots wide.
    EXPECT_EQ(dots.size(), 2u * 5760);
    for (const auto& d : dots) ASSERT_NEAR(d.width, 3 * kDot, 1e-6);
}

TEST(GridsPrinted, RefusedInputAndRunTimeErrorsSendNoJob) {
    auto& q = e2e::PrintQueue::Shared();
    const struct { QStringList args; const char* says; } cases[] = {
        {{"squares", "txtWidth=0"}, "width"},
        {{"centred", "txtThick=0"}, "thickness"},
        {{"target", "txtLeng="}, "length"},
        {{"parabola", "txtThick=40000"}, "thickness"},
        {{"triangle", "txtLeng=0.002"}, "smallest length"},
    };
    const auto checkRow = [&](const auto& c) {
        // A good page follows in the same process: it must come out alone,
        // with nothing of what the refused or failed command began.
        const e2e::ProbeRun r = q.Run("letter", c.args + QStringList{"--", "triangle", "txtLeng=1", "strokes=apart"});
        ASSERT_EQ(r.jobs.size(), 1u) << r.output.toStdString();
        EXPECT_EQ(r.jobs[0].segments.size(), 6u * 40 + 6u * 39) << "the triangle page only";
        ASSERT_EQ(r.messages().size(), 1) << r.output.toStdString();
        EXPECT_TRUE(r.messages()[0].contains(c.says, Qt::CaseInsensitive)) << r.messages()[0].toStdString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        checkRow(c);
    }
}
