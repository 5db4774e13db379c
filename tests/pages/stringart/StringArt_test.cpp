// The string art drawing apart from its window, on a canvas of another
// height: where its lines go and the colours it takes from its source.
#include "pages/core/recording_canvas.h"
#include "pages/core/runtime_error.h"
#include "pages/stringart/StringArt.h"

#include <gtest/gtest.h>

using namespace gp;
using Kind = RecordingCanvas::Kind;

namespace {

TEST(StringArt, RedrawTakesEachColourRedGreenBlueFromItsSource) {
    StringArt art;
    art.AreaH = 1000;
    const int pts[][2] = {{0, 0}, {300, 600}, {600, 0}};
    for (int i = 1; i <= 3; ++i) {
        art.PtX[i] = pts[i - 1][0];
        art.PtY[i] = pts[i - 1][1];
    }
    art.NumPts = 3;
    int next = 0;
    const StringArt::ColorSource counting = [&next] { return Integer(++next); };
    const auto checkRow = [&](bool colored) {
        RecordingCanvas screen(5000, 1000);
        art.Redraw(screen, 3, colored ? counting : StringArt::ColorSource());
        const auto lines = screen.of(Kind::Line);
        ASSERT_EQ(lines.size(), 2u + 3);
        // Data y counts up from the area's bottom edge, x from the separator.
        const struct {
            float x1, y1, x2, y2;
            Color color;
        } expected[] = {
            {1560, 1000, 1860, 400, RGB(1, 2, 3)},  {1860, 400, 2160, 1000, RGB(4, 5, 6)},
            {1660, 800, 1960, 600, RGB(7, 8, 9)},   {1760, 600, 2060, 800, RGB(7, 8, 9)},
            {1860, 400, 2160, 1000, RGB(7, 8, 9)},
        };
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].x1, expected[i].x1) << i;
            EXPECT_EQ(lines[i].y1, expected[i].y1) << i;
            EXPECT_EQ(lines[i].x2, expected[i].x2) << i;
            EXPECT_EQ(lines[i].y2, expected[i].y2) << i;
            EXPECT_EQ(lines[i].color, colored ? expected[i].color : 0u) << i;
        }
        EXPECT_EQ(art.ColB.value(), colored ? 9 : 0);
        EXPECT_EQ(art.NextPt.value(), 4);
    };
    for (bool colored : {true, false}) {
        SCOPED_TRACE(colored);
        checkRow(colored);
    }
    EXPECT_EQ(next, 9) << "the black drawing asks nothing of the source";
}

} // namespace

// A point fits the window when both of its window coordinates stay 16-bit;
// the first three points always count, as a drawing always reads them.
TEST(StringArt, CheckFitsWindowRefusesWhatDrawingWouldOverflow) {
    StringArt art;
    art.AreaH = 8985;
    const struct { const char* what; int index, x, y, count; bool fits; } cases[] = {
        {"inside", 5, 100, 100, 5, true},
        {"x at the edge of 16 bits", 5, 32767 - StringArt::kLeft, 0, 5, true},
        {"x past it", 5, 32767 - StringArt::kLeft + 1, 0, 5, false},
        {"y at the top of 16 bits", 5, 0, 8985 - 32767, 5, true},
        {"y past it", 5, 0, 8985 - 32767 - 1, 5, false},
        {"past the count", 6, 32000, 0, 5, true},
        {"third point, count 2", 3, 32000, 0, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StringArt::Points xs{}, ys{};
        xs[c.index] = c.x;
        ys[c.index] = c.y;
        if (c.fits) {
            EXPECT_NO_THROW(art.CheckFitsWindow(xs, ys, c.count));
        } else {
            EXPECT_THROW(art.CheckFitsWindow(xs, ys, c.count), RuntimeError);
        }
    }
}
