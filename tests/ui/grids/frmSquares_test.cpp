/*
 * Checks a grid window in its two modes: plain squares on a portrait page, and a multiplication
 * table on a landscape one. The tests fill the fields and the check box through print, then sort
 * what the page recorded into vertical lines, horizontal lines and cell texts. The page keeps its
 * orientation, pen and font between prints, so several tests also look at what is left on it after
 * a page or a refusal.
 */
#include "support/grid_window_fixture.h"
#include "ui/grids/frmSquares.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <map>

using namespace gp;
using namespace gridtest;

namespace {

class SquaresPage : public GridWindow {
protected:
    void TearDown() override {
        Instance<frmSquares>().Unload();
        GridWindow::TearDown();
    }
    // Sets the check box on each call as well, so a plain print after a table does not inherit the
    // table mode.
    void print(const char* width, const char* height, const char* thick, bool table) {
        frmSquares& w = Instance<frmSquares>();
        w.txtWidth->setText(width);
        w.txtHigh->setText(height);
        w.txtThick->setText(thick);
        w.chkMult->setChecked(table);
        w.cmdPrintIt->click();
    }
    // The y test matters for a grid with no columns. With a width of 9 the horizontal lines run
    // from x = 1 to x = 1, so x1 == x2 holds for them too, and equal y values are what mark them
    // as horizontal.
    std::vector<Call> lines(bool vertical) const {
        std::vector<Call> out;
        for (const auto& l : page.of(Kind::Line))
            if ((l.x1 == l.x2 && l.y1 != l.y2) == vertical) out.push_back(l);
        return out;
    }
    // The cell texts by row top, left to right (the title excluded).
    std::map<Single, std::vector<Call>> cellTexts() const {
        // The map orders the rows by y, so begin() is the top row. Cells are told from the title
        // by font size, 14 against 20, so a change of either size in the window must be made here
        // too.
        std::map<Single, std::vector<Call>> rows;
        for (const auto& t : page.of(Kind::Text))
            if (t.fontSize == 14) rows[t.y1].push_back(t);
        for (auto& [y, row] : rows)
            std::sort(row.begin(), row.end(), [](const Call& a, const Call& b) { return a.x1 < b.x1; });
        return rows;
    }
};

} // namespace

TEST_F(SquaresPage, GridSpansWholeCellsBelowAnOpenTopBand) {
    const struct { const char* w; const char* h; int cols, rows; Single GW, GH; } cases[] = {
        {".5", ".5", 16, 20, 11521, 15121},  // Int(W / 720) columns, Int(H / 720) - 1 rows
        {"1", ".75", 8, 13, 11521, 15121},   // ch = 1080: GH = 14 x 1080 + 1
        {"9", ".5", 0, 20, 1, 15121},        // wider than the page: one line at x = 1
    };
    const auto checkRow = [&](const auto& c) {
        reset();
        print(c.w, c.h, "2", false);
        const std::string what = std::string(c.w) + " x " + c.h;
        SCOPED_TRACE(what);
        ASSERT_EQ(page.pagesSent(), 1) << what;
        EXPECT_TRUE(boxes.isEmpty()) << what;
        const Single cw = Int(Val(c.w) * 1440), ch = Int(Val(c.h) * 1440);
        const auto v = lines(true), h = lines(false);
        // Zero columns still need one vertical line, hence the + 1 here and for the rows.
        ASSERT_EQ(v.size(), size_t(c.cols + 1)) << what;
        ASSERT_EQ(h.size(), size_t(c.rows + 1)) << what;
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].x1, 1 + i * cw) << what;
            // The first row of the page stays empty: with ch = 720 the lines start at 721, and 20
            // rows below that end at 15121.
            EXPECT_EQ(v[i].y1, ch + 1) << what;
            EXPECT_EQ(v[i].y2, c.GH) << what;
        }
        for (size_t i = 0; i < h.size(); ++i) {
            EXPECT_EQ(h[i].y1, ch + 1 + i * ch) << what;
            EXPECT_EQ(h[i].x1, 1) << what;
            EXPECT_EQ(h[i].x2, c.GW) << what;
        }
        for (const auto& l : page.of(Kind::Line)) {
            EXPECT_EQ(l.width, 2);
            EXPECT_EQ(l.orientation, 1) << "without the table the orientation is left alone";
        }
        EXPECT_EQ(page.count(Kind::Text), 0);
    };
    for (const auto& c : cases) checkRow(c);
}

TEST_F(SquaresPage, TableIsALandscapeChartOfProductsAndPortraitReturnsAfterIt) {
    print(".5", ".5", "2", true);
    ASSERT_EQ(page.pagesSent(), 1);
    // Landscape has to be set before the first call is recorded, or that call would still carry
    // orientation 1.
    for (const auto& c : page.calls()) EXPECT_EQ(c.orientation, 2);
    EXPECT_EQ(page.Orientation(), 1) << "portrait again once the page is sent";

    // Landscape 15120 x 11520: 21 columns, 15 rows of 720.
    EXPECT_EQ(lines(true).size(), 22u);
    EXPECT_EQ(lines(true).back().y2, 11521);
    EXPECT_EQ(lines(false).back().x2, 15121);

    const auto texts = page.of(Kind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "Name this chart: ");
    EXPECT_EQ(texts[0].fontName, "Georgia");
    EXPECT_EQ(texts[0].fontSize, 20);
    EXPECT_EQ(texts[0].x1, 500);
    EXPECT_EQ(texts[0].y1, 100);

    const auto rows = cellTexts();
    ASSERT_EQ(rows.size(), 15u);
    std::vector<QString> firstRow;
    for (const auto& t : rows.begin()->second) firstRow.push_back(t.text);
    ASSERT_EQ(firstRow.size(), 21u);
    for (size_t i = 0; i < firstRow.size(); ++i) EXPECT_EQ(firstRow[i], QString::number(i + 1));

    // Column 3, row 4 holds 12, centred on x = 360 + 1 + 2 x 720 and in the fourth band.
    page.SetFontName("Georgia");
    // The expected positions below are measured on the page itself, so it must hold the font of
    // the cells first.
    page.SetFontSize(14);
    // Iterator 3 is the fourth row and index 2 the third column, hence 3 x 4 = 12.
    const auto row4 = std::next(rows.begin(), 3)->second;
    const Call& twelve = row4[2];
    EXPECT_EQ(twelve.text, "12");
    EXPECT_EQ(twelve.fontName, "Georgia");
    EXPECT_EQ(twelve.x1, CInt(1801 - page.TextWidth("12") / 2).value());
    // The first row is centred on y = 721 + 360 = 1081 and rounded once; whole rows of 720 are
    // added after the rounding, so all rows share the same rounded offset.
    const Single top = CInt(CSng(721 + 360) - page.TextHeight("3") / 2).value() + 3 * 720;
    EXPECT_EQ(twelve.y1, top);
    EXPECT_EQ(rows.rbegin()->second.back().text, "315") << "21 x 15 in the last cell";

    // The next page without the table is portrait.
    reset();
    // Width and height are swapped back as well: the last vertical line ends at 15121 again, not
    // at 11521.
    print(".5", ".5", "2", false);
    for (const auto& c : page.calls()) EXPECT_EQ(c.orientation, 1);
    EXPECT_EQ(lines(true).back().y2, 15121);
}

TEST_F(SquaresPage, InputWithoutAGridIsRefusedBeforeThePrinterIsTouched) {
    const struct { const char* w; const char* h; const char* thick; const char* mentions; } cases[] = {
        {"0", ".5", "2", "width"},  {"", ".5", "2", "width"},   {"-1", ".5", "2", "width"},
        {"abc", ".5", "2", "width"}, {".5", "0", "2", "height"}, {".5", "-.5", "2", "height"},
        {".5", ".5", "0", "thickness"}, {".5", ".5", "0.9", "thickness"}, {".5", ".5", "", "thickness"},
    };
    // Runs the same refusals in table mode, where the orientation check shows that a refused table
    // has not turned the page.
    for (bool table : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.w) + "/" + c.h + "/" + c.thick + (table ? " table" : ""));
            reset();
            // A width unlike the thicknesses typed below, so that a pen set before the refusal
            // would show.
            page.SetDrawWidth(3);
            print(c.w, c.h, c.thick, table);
            expectRefused(c.mentions, std::string(c.w) + "/" + c.h + "/" + c.thick);
            EXPECT_EQ(page.Orientation(), 1);
            EXPECT_EQ(page.DrawWidth(), 3) << "a refused page sets nothing";
        }
    }
}

TEST_F(SquaresPage, TableWhoseProductsPassSixteenBitsIsRefusedWithTheSmallestWidthThatWorks) {
    // Cells of 14 twips: 1080 columns, 821 rows; column 40 would reach 40 x 820 = 32800.
    print(".01", ".01", "1", true);
    expectRefused("smallest width", "tiny cells");
    EXPECT_EQ(titles[0], "Width");
    EXPECT_EQ(page.Orientation(), 1);
    // The width it names, with the same height, gives the table.
    const QRegularExpressionMatch m = QRegularExpression("is ([0-9.]+) inch\\.$").match(boxes[0]);
    ASSERT_TRUE(m.hasMatch()) << boxes[0].toStdString();
    // The number is fed back just as the message prints it, so its rounding to a few decimals is
    // tested along with the limit.
    const QString least = m.captured(1);
    reset();
    print(least.toLatin1().constData(), ".01", "1", true);
    EXPECT_TRUE(boxes.isEmpty()) << least.toStdString();
    ASSERT_EQ(page.pagesSent(), 1);
    int largest = 0;
    // The title is no number and toInt gives 0 for it, so it cannot affect the maximum.
    for (const auto& c : page.of(Kind::Text)) largest = std::max(largest, c.text.toInt());
    // With 821 rows, 39 columns give 39 x 821 = 32019, while 40 would give 32840 and pass 32767. A
    // named width that is larger than necessary loses columns: at 36 the largest product is 29556
    // and this check fails.
    EXPECT_GT(largest, 30000) << "a table near the limit";
    EXPECT_LE(largest, 32767);
}
