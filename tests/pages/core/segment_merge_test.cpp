/*
 * Feeds short lists of strokes to gp::MergeStrokes and compares what comes back. A table of cases
 * covers solid strokes, matched whatever their order or direction; a second test uses dashed
 * strokes, where direction counts, and a third looks at the order of the result. Coordinates are
 * in twips, and half a twip is the distance at which strokes stop being one line.
 */
#include "pages/core/segment_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using gp::Stroke;

Stroke S(double x1, double y1, double x2, double y2, int width = 2, int style = 0) {
    return Stroke{{x1, y1}, {x2, y2}, {width, style}};
}

// Ends within a thousandth of a twip, either way round.
bool Same(const Stroke& a, const Stroke& b) {
    auto at = [](QPointF p, QPointF q) { return std::abs(p.x() - q.x()) < 1e-3 && std::abs(p.y() - q.y()) < 1e-3; };
    const bool ends = (at(a.a, b.a) && at(a.b, b.b)) || (at(a.a, b.b) && at(a.b, b.a));
    // The style is left out on purpose: a merge of styles 0 and 6 matches whichever of the two the
    // result carries.
    return ends && a.pen.width == b.pen.width;
}

} // namespace

TEST(MergeStrokes, LeavesWhatCoversTheSamePaper) {
    // The creeping case shows where the distance is measured from: the third stroke is 0.4 from
    // the second but 0.8 from the first, so it stays a line of its own.
    const struct {
        const char* what;
        std::vector<Stroke> in, out;
    } cases[] = {
        {"a repeat, drawn either way", {S(0, 0, 100, 50), S(100, 50, 0, 0), S(0, 0, 100, 50)}, {S(0, 0, 100, 50)}},
        {"overlapping and touching along one line", {S(0, 0, 60, 30), S(40, 20, 100, 50), S(100, 50, 140, 70)},
         {S(0, 0, 140, 70)}},
        {"one inside another", {S(0, 0, 0, 500), S(0, 100, 0, 200)}, {S(0, 0, 0, 500)}},
        {"a gap along the line", {S(0, 0, 100, 0), S(100.5, 0, 200, 0)}, {S(0, 0, 100, 0), S(100.5, 0, 200, 0)}},
        {"a gap under half a twip", {S(0, 0, 100, 0), S(100.4, 0, 200, 0)}, {S(0, 0, 200, 0)}},
        {"parallel, under half a twip apart: one line, first end to last", {S(0, 0, 100, 0), S(50, 0.45, 150, 0.45)},
         {S(0, 0, 150, 0.45)}},
        {"parallel, half a twip apart", {S(0, 0, 100, 0), S(50, 0.5, 150, 0.5)},
         {S(0, 0, 100, 0), S(50, 0.5, 150, 0.5)}},
        {"a slanted chain, every other piece 0.43 across", {S(0, 0, 33.5, 58), S(34, 58, 67.5, 116), S(67, 116, 100.5, 174)},
         {S(0, 0, 100.5, 174)}},
        {"no creeping: 0.4 then 0.8 across", {S(0, 0, 100, 0), S(100, 0.4, 200, 0.4), S(200, 0.8, 300, 0.8)},
         {S(0, 0, 200, 0.4), S(200, 0.8, 300, 0.8)}},
        {"meeting at an angle", {S(0, 0, 100, 0), S(100, 0, 200, 1)}, {S(0, 0, 100, 0), S(100, 0, 200, 1)}},
        {"two widths", {S(0, 0, 100, 0, 2), S(50, 0, 150, 0, 3)}, {S(0, 0, 100, 0, 2), S(50, 0, 150, 0, 3)}},
        {"both solid styles", {S(0, 0, 100, 0, 2, 0), S(100, 0, 150, 0, 2, 6)}, {S(0, 0, 150, 0)}},
        {"dots", {S(5, 5, 5, 5), S(5, 5, 5, 5), S(6, 5, 6, 5)}, {S(5, 5, 5, 5), S(6, 5, 6, 5)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Stroke> out = gp::MergeStrokes(c.in);
        // The loop below looks for each wanted stroke but would not notice an extra one, so the
        // counts must agree first.
        ASSERT_EQ(out.size(), c.out.size());
        for (const Stroke& want : c.out)
            EXPECT_TRUE(std::any_of(out.begin(), out.end(), [&](const Stroke& s) { return Same(s, want); }))
                << want.a.x() << "," << want.a.y() << " " << want.b.x() << "," << want.b.y();
    }
}

TEST(MergeStrokes, DashedStrokesKeepTheirOwnPattern) {
    // A dashed stroke starts its pattern at its first end: touching ones
    // are not joined, one drawn the other way round is another pattern,
    // and only a repeat drawn the same way goes.
    const std::vector<Stroke> in{S(0, 0, 300, 0, 1, 1), S(300, 0, 700, 0, 1, 1), S(700, 0, 300, 0, 1, 1),
                                 S(0, 0, 300, 0, 1, 1)};
    // Four go in and three come out: the last repeats the first in the same direction.
    const std::vector<Stroke> out = gp::MergeStrokes(in);
    ASSERT_EQ(out.size(), 3u);
    for (const Stroke& s : out) EXPECT_EQ(s.pen.style, 1);
    // Just the reversed stroke starts at 700, so finding it shows that it kept its direction.
    EXPECT_EQ(std::count_if(out.begin(), out.end(), [](const Stroke& s) { return s.a == QPointF(700, 0); }), 1);
}

TEST(MergeStrokes, KeepsTheFirstDrawnOrderWithinAPen) {
    // Neighbours on the page stay neighbours in the job.
    const std::vector<Stroke> in{S(0, 900, 10, 900), S(0, 0, 10, 0), S(0, 500, 10, 500)};
    // The heights 900, 0, 500 are in neither rising nor falling order, so a result sorted by
    // position would fail.
    const std::vector<Stroke> out = gp::MergeStrokes(in);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].a.y(), 900);
    EXPECT_EQ(out[1].a.y(), 0);
    EXPECT_EQ(out[2].a.y(), 500);
}
