#include "pages/core/recording_canvas.h"
#include "pages/core/runtime_error.h"

#include <gtest/gtest.h>

using namespace gp;
using Kind = RecordingCanvas::Kind;

// The second call gives no start, so it begins at (100, 200), where the first one ended, and its
// step of (5, -5) leads to (105, 195). The fourth measures its offset from its own start: 1000 -
// 10 = 990 and 1000 + 20 = 1020.
TEST(Canvas, LineFlagsChooseStartEndAndColour) {
    RecordingCanvas c;
    c.SetCurrentX(10);
    c.SetCurrentY(20);
    c.Line(kNoFlags, 0, 0, 100, 200);                     // current point to an absolute point
    c.Line(kStep, 0, 0, 5, -5);                           // step from the current point
    c.Line(kStartGiven, 1, 2, 3, 4);                      // both points given
    c.Line(kStartGiven | kStep, 1000, 1000, -10, 20);     // start and an offset from it
    c.Line(kStartGiven | kColorGiven, 0, 0, 7, 7, RGB(255, 0, 0));
    const auto lines = c.of(Kind::Line);
    // An ASSERT, since the loop below indexes five entries and must not run on a shorter list.
    ASSERT_EQ(lines.size(), 5u);
    const struct { Single x1, y1, x2, y2; } expected[] = {
        {10, 20, 100, 200}, {100, 200, 105, 195}, {1, 2, 3, 4}, {1000, 1000, 990, 1020}, {0, 0, 7, 7},
    };
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[i].x1, expected[i].x1) << i;
        EXPECT_EQ(lines[i].y1, expected[i].y1) << i;
        EXPECT_EQ(lines[i].x2, expected[i].x2) << i;
        EXPECT_EQ(lines[i].y2, expected[i].y2) << i;
        EXPECT_EQ(lines[i].color, i == 4 ? RGB(255, 0, 0) : Color(0)) << i;
    }
    EXPECT_EQ(c.CurrentX(), 7);
    EXPECT_EQ(c.CurrentY(), 7);
}

// A dot has no start point, so PSet does not take kStartGiven, and neither
// call takes a bare number.
template <class F>
concept DotTakes = requires(Canvas& c, F f) { c.PSet(f, 0, 0); };
template <class F>
concept LineTakes = requires(Canvas& c, F f) { c.Line(f, 0, 0, 1, 1); };
static_assert(DotTakes<PointFlags> && !DotTakes<LineFlags> && !DotTakes<int>);
// Adding a colour to kStartGiven does not make it acceptable to PSet: the combined type is refused
// as well.
static_assert(!DotTakes<decltype(kStartGiven | kColorGiven)>);
static_assert(LineTakes<PointFlags> && LineTakes<LineFlags> && !LineTakes<int>);

TEST(Canvas, PenStateIsRecordedAndKeptUntilChanged) {
    RecordingCanvas c;
    c.SetDrawWidth(3);
    c.SetDrawStyle(1);
    c.PSet(kNoFlags, 5, 6);
    c.EndDoc();
    c.Line(kStartGiven, 0, 0, 1, 1);  // the next page keeps the width but starts solid
    const auto dot = c.of(Kind::Dot).at(0);
    EXPECT_EQ(dot.x1, 5);
    EXPECT_EQ(dot.width, 3);
    const auto line = c.of(Kind::Line).at(0);
    EXPECT_EQ(line.width, 3);
    EXPECT_EQ(line.style, 0);
    // An abandoned page leaves no dashes either.
    c.SetDrawStyle(1);
    c.Abort();
    EXPECT_EQ(c.DrawStyle(), 0);
    EXPECT_THROW(c.SetDrawWidth(0), RuntimeError);
    // Solid and dashed are the only styles.
    for (int style : {-1, 2, 6}) EXPECT_THROW(c.SetDrawStyle(style), RuntimeError) << style;
}

TEST(Canvas, PrintPutsTextAtTheCurrentPointThenStartsANewLine) {
    RecordingCanvas c;
    c.SetFontName("Georgia");
    c.SetFontSize(20);
    c.SetCurrentX(500);
    c.SetCurrentY(100);
    c.Print("Name this chart: ");
    const auto t = c.of(Kind::Text).at(0);
    EXPECT_EQ(t.x1, 500);
    EXPECT_EQ(t.y1, 100);
    EXPECT_EQ(t.text, "Name this chart: ");
    EXPECT_EQ(t.fontName, "Georgia");
    EXPECT_EQ(c.CurrentX(), 0);
    EXPECT_EQ(c.CurrentY(), 100 + c.TextHeight("x"));
    // A point is 20 twips, so 20 pt make 400; the factor 0.9 sets the bound at 360 to leave room
    // for differences between fonts.
    EXPECT_GT(c.TextHeight("x"), 20 * 20 * 0.9) << "a 20 pt line is at least about 400 twips";
    EXPECT_GT(c.TextWidth("WWW"), c.TextWidth("iii"));
}

TEST(Canvas, LandscapeSwapsTheRecordedArea) {
    RecordingCanvas c(11520, 15120);
    c.SetOrientation(2);
    EXPECT_EQ(c.ScaleWidth(), 15120);
    EXPECT_EQ(c.ScaleHeight(), 11520);
}
