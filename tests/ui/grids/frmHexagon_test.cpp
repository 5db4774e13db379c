#include "pages/core/lengths.h"
#include "support/grid_window_fixture.h"
#include "ui/grids/frmHexagon.h"

#include <QLineEdit>
#include <QPushButton>

using namespace gp;
using namespace gridtest;

namespace {

struct Hex {
    Single x, y, L, k;
    bool operator==(const Hex&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Hex& h) {
    return os << "(" << h.x << ", " << h.y << ", " << h.L << ", " << h.k << ")";
}

class HexagonPage : public GridWindow {
protected:
    void TearDown() override {
        Instance<frmHexagon>().Unload();
        GridWindow::TearDown();
    }
    frmHexagon& fill(const char* length, const char* thick, const char* scale) {
        frmHexagon& w = Instance<frmHexagon>();
        w.txtLeng->setText(length);
        w.txtThick->setText(thick);
        w.txtScale->setText(scale);
        return w;
    }
    // The page's hexagons, each checked to be a closed flat-topped path of six edges.
    std::vector<Hex> hexagons() const {
        const auto lines = page.of(Kind::Line);
        EXPECT_EQ(lines.size() % 6, 0u);
        std::vector<Hex> out;
        for (size_t i = 0; i + 5 < lines.size(); i += 6) {
            const Call* e = &lines[i];
            const Hex h{e[0].x1, e[0].y1, e[0].x2 - e[0].x1, e[1].y2 - e[1].y1};
            EXPECT_EQ(e[0].y2, h.y);
            const Single corners[6][2] = {{h.x + h.L, h.y},         {h.x + 1.5f * h.L, h.y + h.k},
                                          {h.x + h.L, h.y + 2 * h.k}, {h.x, h.y + 2 * h.k},
                                          {h.x - h.L / 2, h.y + h.k},  {h.x, h.y}};
            for (int j = 0; j < 6; ++j) {
                EXPECT_FLOAT_EQ(e[j].x2, corners[j][0]) << "hexagon " << i / 6 << " edge " << j;
                EXPECT_FLOAT_EQ(e[j].y2, corners[j][1]) << "hexagon " << i / 6 << " edge " << j;
            }
            out.push_back(h);
        }
        return out;
    }
};

} // namespace

TEST_F(HexagonPage, HoneycombTilesThePageInShiftedColumns) {
    fill("1", "4", "0.5").cmdPrintIt->click();
    ASSERT_EQ(page.pagesSent(), 1);
    for (const auto& l : page.of(Kind::Line)) EXPECT_EQ(l.width, 4);
    const auto hexes = hexagons();
    // Columns at 720 + 2160 c while x < 11520 - 1.4 x 1440; rows 2 x 1247 apart while y < 15120 - 1247.
    std::vector<Hex> expected;
    for (int c = 0; c < 5; ++c)
        for (int y = (c % 2) * 1247; y < 15120 - 1247; y += 2494) expected.push_back({720.0f + 2160 * c, Single(y), 1440, 1247});
    EXPECT_EQ(hexes, expected);

    // Above four inches the side stays four inches.
    reset();
    fill("5", "1", "0.5").cmdPrintIt->click();
    ASSERT_FALSE(hexagons().empty());
    EXPECT_EQ(hexagons()[0], (Hex{2880, 0, 5760, 4988}));
}

TEST_F(HexagonPage, TargetShrinksAroundOneCentre) {
    fill("1", "4", "0.5").cmdTarget->click();
    ASSERT_EQ(page.pagesSent(), 1);
    EXPECT_EQ(hexagons(), (std::vector<Hex>{
                              {720, 0, 1440, 1247}, {1080, 624, 720, 623}, {1260, 936, 360, 311},
                              {1350, 1092, 180, 155}, {1395, 1170, 90, 77}}));
    EXPECT_EQ(Instance<frmHexagon>().txtLeng->text(), "1") << "a side that fits is not written back";
}

TEST_F(HexagonPage, InscribedSharesTheTopLeftCorner) {
    fill("1", "4", "0.5").cmdHexInscribed->click();
    ASSERT_EQ(page.pagesSent(), 1);
    std::vector<Single> sides;
    for (const Hex& h : hexagons()) {
        EXPECT_EQ(h.x, 720);
        EXPECT_EQ(h.y, 0);
        EXPECT_EQ(h.k, Int(h.L * std::sin(3.141592653 / 3)));
        sides.push_back(h.L);
    }
    EXPECT_EQ(sides, (std::vector<Single>{1440, 720, 360, 180, 90, 45}));
}

TEST_F(HexagonPage, ScaleFactorsNearOrAboveOneEndTheLoops) {
    const struct {
        const char* scale;
        bool target;
        QString fieldAfter;
        size_t count;     // 0: not checked
        Single lastSide;  // 0: not checked
    } cases[] = {
        {"1", true, "0.99", 0, 0},  // rewritten, then 0.99 is used
        {"2.5", true, "0.99", 0, 0},
        {"0.995", true, "0.995", 0, 100},  // 100 x 0.995 rounds back to 100: stop there
        {"1", false, "1", 1, 1440},        // a factor of 1 draws the first hexagon once
        {"1.5", false, "1.5", 4, 4860},    // 1440, 2160, 3240, 4860, then past half the page
        {"1.01", false, "1.01", 0, 0},     // grows until past 5760
        {"1,5", false, "1,5", 4, 4860},    // a decimal comma
        {"3/2", true, "0.99", 0, 0},
    };
    const auto checkRow = [&](const auto& c) {
        reset();
        frmHexagon& w = fill("1", "1", c.scale);
        (c.target ? w.cmdTarget : w.cmdHexInscribed)->click();
        const std::string what = std::string(c.scale) + (c.target ? " target" : " inscribed");
        SCOPED_TRACE(what);
        ASSERT_EQ(page.pagesSent(), 1) << what;
        EXPECT_EQ(w.txtScale->text(), c.fieldAfter) << what;
        const auto hexes = hexagons();
        ASSERT_FALSE(hexes.empty()) << what;
        if (c.count) {
            EXPECT_EQ(hexes.size(), c.count) << what;
        }
        if (c.lastSide) {
            EXPECT_EQ(hexes.back().L, c.lastSide) << what;
        }
        const double s = *ReadNumber(c.fieldAfter);
        if (hexes.size() > 1) {
            EXPECT_EQ(hexes[1].L, CInt(1440 * s).value()) << what;
        }
        for (size_t i = 1; i < hexes.size(); ++i) EXPECT_NE(hexes[i].L, hexes[i - 1].L) << what;
        // It stopped for a reason: too small, past half the page, or the side no longer changes.
        const double next = CInt(hexes.back().L * s);
        EXPECT_TRUE(next < (c.target ? 72 : 36) || next > 5760 || next == hexes.back().L) << what << " " << next;
    };
    for (const auto& c : cases) checkRow(c);
}

TEST_F(HexagonPage, SideCutToHalfThePageIsShownInTheLengthField) {
    const struct { Single width; const char* length; bool target; const char* shown; Single first; } cases[] = {
        {2000, "1", true, " .69", 1000},  // Str of Int(1000 / 1440 x 100) / 100
        {2000, "1", false, " .69", 1000},
        {2000, "2.54 cm", true, " 1.76 cm", 1000},  // in the unit typed
        {2000, "25.4mm", false, " 17.63 mm", 1000},
        {11520, "5", true, "5", 5760},      // four inches fits half of 8: nothing to write back
        {11520, "5", false, " 4", 5760},    // no four-inch limit here, but half the page is 5760
        {15120, "5", false, "5", 7200},     // on a wider page the full five inches
    };
    const auto checkRow = [&](const auto& c) {
        reset();
        page.SetArea(c.width, 15120);
        frmHexagon& w = fill(c.length, "2", "0.5");
        (c.target ? w.cmdTarget : w.cmdHexInscribed)->click();
        const std::string what = std::to_string(c.width) + " " + c.length;
        SCOPED_TRACE(what);
        EXPECT_EQ(w.txtLeng->text().toStdString(), c.shown) << what;
        ASSERT_FALSE(hexagons().empty()) << what;
        EXPECT_EQ(hexagons()[0].L, c.first) << what;
        EXPECT_EQ(hexagons()[0].x, c.first / 2) << what;
    };
    for (const auto& c : cases) checkRow(c);
}

TEST_F(HexagonPage, InputWithoutHexagonsIsRefusedAndSoIsAStrayScale) {
    const struct { const char* length; const char* thick; const char* mentions; } cases[] = {
        {"0", "4", "length"}, {"", "4", "length"}, {"-1", "4", "length"}, {"1", "0", "thickness"},
        {"1", "0.5", "thickness"}, {"1", "x", "thickness"},
        {"0.0007", "4", "length"},  // one twip: a honeycomb of height 0, a target and fan with nothing to draw
    };
    for (const auto& c : cases) {
        for (int button = 0; button < 3; ++button) {
            reset();
            frmHexagon& w = fill(c.length, c.thick, "0.5");
            (button == 0 ? w.cmdPrintIt : button == 1 ? w.cmdTarget : w.cmdHexInscribed)->click();
            expectRefused(c.mentions, std::string(c.length) + "/" + c.thick + " button " + std::to_string(button));
        }
    }
    // Too small for the target (72 twips) and the fan (36), though a honeycomb can still be drawn.
    const struct { const char* length; int button; bool refused; } small[] = {
        {"0.04", 1, true}, {"0.04", 2, false}, {"0.02", 2, true},
        // A honeycomb this fine would take too many lines; a little coarser it prints.
        {"0.02", 0, true}, {"0.1", 0, false},
    };
    for (const auto& c : small) {
        SCOPED_TRACE(c.length);
        reset();
        frmHexagon& w = fill(c.length, "1", "0.5");
        (c.button == 0 ? w.cmdPrintIt : c.button == 1 ? w.cmdTarget : w.cmdHexInscribed)->click();
        if (c.refused) {
            expectRefused("length", c.length);
        } else {
            EXPECT_EQ(page.pagesSent(), 1) << c.length << " " << c.button;
        }
    }

    reset();
    fill("1", "4", "half").cmdTarget->click();
    expectRefused("scaling factor", "scale 'half'");
}

