/*
 * Checks the puzzle sheet in two ways: by clicking the start button in both square-grid windows,
 * and by calling PrintPuzzleSheet directly on pages of chosen sizes. The recorded lines are
 * compared with six start points and one shared fourteen-edge outline, so the order of drawing
 * matters as well as the shape. Piece counts at sizes one unit apart then pin down where a row or
 * column stops fitting.
 */
#include "pages/grids/PuzzleSheet.h"
#include "support/grid_window_fixture.h"
#include "ui/grids/frmSquares.h"
#include "ui/grids/frmSquares2.h"

#include <QPushButton>

using namespace gp;
using namespace gridtest;

namespace {

class PuzzleSheet : public GridWindow {
protected:
    void TearDown() override {
        Instance<frmSquares>().Unload();
        Instance<frmSquares2>().Unload();
        GridWindow::TearDown();
    }
};

struct Corner {
    Single x, y;
};

} // namespace

TEST_F(PuzzleSheet, BothWindowsPrintTheSameSixPiecesOnALetterPage) {
    Instance<frmSquares>().cmdStart->click();
    // Taken before reset(), so the second window's calls can be compared with it; the checks
    // further down read the second window's page.
    const auto fromSquares = page.calls();
    reset();
    Instance<frmSquares2>().cmdStart->click();
    const auto fromCentred = page.calls();
    ASSERT_EQ(fromSquares.size(), fromCentred.size());
    for (size_t i = 0; i < fromSquares.size(); ++i) {
        EXPECT_EQ(fromSquares[i].kind, fromCentred[i].kind) << i;
        EXPECT_EQ(fromSquares[i].x1, fromCentred[i].x1) << i;
        EXPECT_EQ(fromSquares[i].y2, fromCentred[i].y2) << i;
    }

    ASSERT_EQ(page.pagesSent(), 1);
    const auto lines = page.of(Kind::Line);
    ASSERT_EQ(lines.size(), 6u * 14);
    // Columns outside, rows inside.
    const Corner starts[] = {{800, 800}, {800, 5264}, {800, 9728}, {5984, 800}, {5984, 5264}, {5984, 9728}};
    // The outline's corners relative to the start, after each of the fourteen edges.
    const Corner outline[] = {{0, 4320},    {1440, 4320}, {1440, 3600}, {720, 3600}, {720, 2160},
                              {1440, 2160}, {1440, 1440}, {4320, 1440}, {4320, 2160}, {5040, 2160},
                              {5040, 720},  {1440, 720},  {1440, 0},    {0, 0}};
    for (int p = 0; p < 6; ++p) {
        Corner from = starts[p];
        for (int e = 0; e < 14; ++e) {
            const auto& l = lines[p * 14 + e];
            EXPECT_EQ(l.x1, from.x) << "piece " << p << " edge " << e;
            EXPECT_EQ(l.y1, from.y) << "piece " << p << " edge " << e;
            EXPECT_TRUE(l.x1 == l.x2 || l.y1 == l.y2) << "every edge is horizontal or vertical";
            EXPECT_EQ(l.x2, starts[p].x + outline[e].x) << "piece " << p << " edge " << e;
            EXPECT_EQ(l.y2, starts[p].y + outline[e].y) << "piece " << p << " edge " << e;
            // The next edge must begin where this one ended, and the last returns to the start, so
            // the outline is closed.
            from = {l.x2, l.y2};
        }
    }
}

TEST_F(PuzzleSheet, ColumnsNeedTheirStartAnInchBeforeTheRightEdge) {
    const struct { Single width, height; int pieces; } cases[] = {
        {2239, 15120, 0},  // no column starts: a blank page is still sent
        {2240, 15120, 3},  // 800 + 1440 exactly: one column
        {11520, 2239, 0},
        {11520, 6704, 4},  // rows at 800 and 5264 = 6704 - 1440
        {11520, 6703, 2},
    };
    // With 11520 across, columns start at 800 and 5984; a third at 11168 would need 12608. Height
    // 6704 allows two rows, hence 4 pieces, and 6703 only one, hence 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        reset();
        page.SetArea(c.width, c.height);
        PrintPuzzleSheet(page);
        EXPECT_EQ(page.count(Kind::Line), c.pieces * 14) << c.width << " x " << c.height;
        EXPECT_EQ(page.pagesSent(), 1) << c.width << " x " << c.height;
        EXPECT_TRUE(boxes.isEmpty());
    }
}
