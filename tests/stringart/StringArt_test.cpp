// The string art drawing apart from its window, on a canvas of another
// height: where its lines go and the colours it takes from its source.
#include "platform/recording_canvas.h"
#include "stringart/StringArt.h"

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
    for (bool colored : {true, false}) {
        SCOPED_TRACE(colored);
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
    }
    EXPECT_EQ(next, 9) << "the black drawing asks nothing of the source";
}

} // namespace
