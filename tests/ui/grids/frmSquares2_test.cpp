/*
 * Drives the window that prints whole cells centred on the page, and checks the lines the page
 * recorded. A test fills the three fields through print, which also presses the button, and then
 * reads either the recorded lines or the refusal. Both tests loop over a table of rows, so reset
 * runs before each row and print rewrites all three fields, leaving no input from the row before.
 */
#include "support/grid_window_fixture.h"
#include "ui/grids/frmSquares2.h"

#include <QLineEdit>
#include <QPushButton>

using namespace gp;
using namespace gridtest;

namespace {

class CenteredSquares : public GridWindow {
protected:
    void TearDown() override {
        Instance<frmSquares2>().Unload();
        GridWindow::TearDown();
    }
    void print(const char* width, const char* height, const char* thick) {
        frmSquares2& w = Instance<frmSquares2>();
        w.txtWidth->setText(width);
        w.txtHigh->setText(height);
        w.txtThick->setText(thick);
        w.cmdPrintIt->click();
    }
};

} // namespace

TEST_F(CenteredSquares, WholeCellsAreCentredWithTheOddTwipToTheRightAndBottom) {
    const struct {
        Single SW, SH;
        const char* w;
        int nx, ny;
        Single x0, y0;
    } cases[] = {
        {11520, 15120, ".5", 16, 21, 0, 0},
        {11601, 15121, ".5", 16, 21, 40, 0},   // 81 \ 2 and 1 \ 2
        {11601.5f, 15120, ".5", 16, 21, 41, 0},  // W = 11602, 81.5 rounds to 82 before halving
        {11520, 15120, "1.1", 7, 9, 216, 432},  // cells of 1584: 432 \ 2 across, 864 \ 2 down
        {11520, 15120, "9", 0, 1, 5760, 1080},  // wider than the page: one line halfway across
    };
    // A failed ASSERT leaves this lambda and not the whole test, so the remaining rows still run.
    const auto checkRow = [&](const auto& c) {
        reset();
        page.SetArea(c.SW, c.SH);
        // The same text serves as width and height, so the cells are square and the single cw
        // below holds in both directions.
        print(c.w, c.w, "3");
        const std::string what = std::to_string(c.SW) + " " + c.w;
        SCOPED_TRACE(what);
        ASSERT_EQ(page.pagesSent(), 1) << what;
        const Single cw = Int(Val(c.w) * 1440);
        // Lines end one twip past the last cell: 16 cells of 720 from x0 = 40 reach 11560, so XR
        // is 11561.
        const Single XR = c.nx * cw + c.x0 + 1, YB = c.ny * cw + c.y0 + 1;
        std::vector<Call> vertical, horizontal;
        for (const auto& l : page.of(Kind::Line)) {
            EXPECT_EQ(l.width, 3);
            (l.x1 == l.x2 && l.y1 != l.y2 ? vertical : horizontal).push_back(l);
        }
        ASSERT_EQ(vertical.size(), size_t(c.nx + 1)) << what;
        ASSERT_EQ(horizontal.size(), size_t(c.ny + 1)) << what;
        for (size_t i = 0; i < vertical.size(); ++i) {
            EXPECT_EQ(vertical[i].x1, c.x0 + i * cw) << what;
            EXPECT_EQ(vertical[i].y1, c.y0) << what;
            EXPECT_EQ(vertical[i].y2, YB) << what;
        }
        for (size_t i = 0; i < horizontal.size(); ++i) {
            EXPECT_EQ(horizontal[i].y1, c.y0 + i * cw) << what;
            EXPECT_EQ(horizontal[i].x1, c.x0) << what;
            EXPECT_EQ(horizontal[i].x2, XR) << what;
        }
    };
    for (const auto& c : cases) checkRow(c);
}

TEST_F(CenteredSquares, InputWithoutAGridIsRefusedBeforeThePrinterIsTouched) {
    // In each row the other two fields hold usable values, so the refusal can come from the named
    // field alone.
    const struct { const char* w; const char* h; const char* thick; const char* mentions; } cases[] = {
        {"0", ".5", "2", "width"},     {"x", ".5", "2", "width"},       {"-2", ".5", "2", "width"},
        {".5", "", "2", "height"},     {".5", "-1", "2", "height"},     {".5", ".5", "0", "thickness"},
        {".5", ".5", "-3", "thickness"},
    };
    for (const auto& c : cases) {
        reset();
        print(c.w, c.h, c.thick);
        expectRefused(c.mentions, std::string(c.w) + "/" + c.h + "/" + c.thick);
    }
}

