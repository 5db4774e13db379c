// The five nets and their tilings, drawn on a recording canvas the size of
// the window's client area or of a Letter page's printable area.
#include "pages/nets/GreatDodecaNet.h"
#include "pages/nets/HalfCubeNet.h"
#include "pages/nets/PyramidNet.h"
#include "pages/nets/RhombiCubeNet.h"
#include "pages/nets/RhombiDodecNet.h"
#include "support/net_calls.h"

#include <gtest/gtest.h>

using namespace gp;
using nets::Grid;
using nets::Lines;
using nets::Origins;
using nets::Pt;

namespace {

using Tiling = void (*)(Canvas&, Integer);

// One row of a tiling table: a net of side L twips is tiled over a canvas of w x h, and the
// origins of the resulting nets must equal the list, order included. An empty list says that the
// side is too big and nothing is drawn.
struct Sheet {
    const char* what;
    Tiling tile;
    Single w, h;
    int L;
    std::vector<Pt> nets;  // every net, in drawing order
};

// In twips. The page is 8 x 1440 by 10.5 x 1440. The window is previewed at a smaller scale, where
// the tables below take 800 twips for an inch of the net instead of 1440.
const Single kWinW = 9405, kWinH = 8400, kPageW = 11520, kPageH = 15120;

// Runs each row on a fresh canvas and cuts its lines into blocks of linesPerNet, one block for
// each net. The check sits in a lambda because a failed ASSERT returns from the enclosing
// function: this way it ends one row and the rows after it still run.
void ExpectSheets(const std::vector<Sheet>& sheets, size_t linesPerNet) {
    const auto checkRow = [&](const Sheet& s) {
        RecordingCanvas c(s.w, s.h);
        s.tile(c, Integer(s.L));
        // Origins relies on whole blocks, so a net with a line too many or too few is caught here
        // before the origins are read. A canvas with no lines passes, since 0 % n is 0.
        ASSERT_EQ(Lines(c).size() % linesPerNet, 0u) << s.what;
        EXPECT_EQ(Origins(c, linesPerNet), s.nets) << s.what;
    };
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.what);
        checkRow(s);
    }
}

// The styles of one net's lines, "s" solid and "d" dashed.
std::string Styles(const RecordingCanvas& c, size_t from, size_t n) {
    std::string out;
    const auto lines = Lines(c);
    // Stops at the last line recorded, so a net that is too short gives a shorter string and a
    // plain mismatch instead of a read past the end.
    for (size_t i = from; i < from + n && i < lines.size(); ++i) out += lines[i].style == 0 ? 's' : 'd';
    return out;
}

struct Seg {
    double x1, y1, x2, y2;
};
// With a tolerance of 0 this asks for equal coordinates, which suits nets built from whole twips;
// the nets with thirds and roots in their corners pass a small one.
void ExpectSegment(const RecordingCanvas::Call& l, const Seg& s, double tol, int i) {
    EXPECT_NEAR(l.x1, s.x1, tol) << "line " << i;
    EXPECT_NEAR(l.y1, s.y1, tol) << "line " << i;
    EXPECT_NEAR(l.x2, s.x2, tol) << "line " << i;
    EXPECT_NEAR(l.y2, s.y2, tol) << "line " << i;
}

} // namespace

// ---- half cube ------------------------------------------------------------

TEST(HalfCubeNet, SheetsOfTheWindowAndThePage) {
    std::vector<Pt> half;  // 0.5 inch previewed: six rows of five
    std::vector<Pt> halfPage;
    // The second net of a row starts L / 2 lower than the first, as in 565 + 400 = 965. Rows
    // follow at L (2 + sqrt 2) cut to whole twips: 800 x 3.414 gives 2731, so 565 is followed by
    // 3296. On the page 1440 x 3.414 gives 4916, from 1018 to 5934.
    ExpectSheets(
        {
            {"preview 1 in", HalfCubePreview, kWinW, kWinH, 800,
             {{3565, 565}, {5730, 965}, {3565, 3296}, {5730, 3696}, {3565, 6027}, {5730, 6427}}},
            {"preview 1.5 in", HalfCubePreview, kWinW, kWinH, 1200, {{3848, 848}, {3848, 4944}}},
            // The loops test after drawing: one net even though it runs off the window.
            {"preview 3 in", HalfCubePreview, kWinW, kWinH, 2400, {{4697, 1697}}},
            {"page 1 in", HalfCubePage, kPageW, kPageH, 1440,
             {{1018, 1018}, {4916, 1738}, {1018, 5934}, {4916, 6654}, {1018, 10850}, {4916, 11570}}},
            {"page 2.341 in", HalfCubePage, kPageW, kPageH, 3371, {{2383, 2383}}},
            {"page 2.342 in", HalfCubePage, kPageW, kPageH, 3372, {}},
            {"page 3 in", HalfCubePage, kPageW, kPageH, 4320, {}},
        },
        20);
}

TEST(HalfCubeNet, HalfInchRowsDropAlongTheRowAndRestartBelow) {
    const struct {
        Tiling tile;
        Single w, h;
        int L;
        std::vector<Pt> firstRow;
        std::vector<double> rowStarts;
    } cases[] = {
        {HalfCubePreview, kWinW, kWinH, 400,
         {{3282, 282}, {4364, 482}, {5446, 682}, {6528, 882}, {7610, 1082}}, {282, 1647}},
        {HalfCubePage, kPageW, kPageH, 720,
         {{509, 509}, {2458, 869}, {4407, 1229}, {6356, 1589}, {8305, 1949}},
         {509, 2967, 5425, 7883, 10341, 12799}},
    };
    // Thirty nets are six rows of five, so net 5 r opens row r. The first row is compared net by
    // net; for the rows below, the opening net must be back at the first x and at the listed y.
    const auto checkRow = [&](const auto& c) {
        RecordingCanvas canvas(c.w, c.h);
        c.tile(canvas, Integer(c.L));
        const auto nets = Origins(canvas, 20);
        // Has to stop the row on failure, because the slice of five and the index 5 r below rely
        // on the thirty being there.
        ASSERT_EQ(nets.size(), 30u) << c.L;
        EXPECT_EQ(std::vector<Pt>(nets.begin(), nets.begin() + 5), c.firstRow) << c.L;
        for (size_t r = 0; r < c.rowStarts.size(); ++r) {
            EXPECT_EQ(nets[5 * r].x, c.firstRow[0].x) << c.L << " row " << r;
            EXPECT_EQ(nets[5 * r].y, c.rowStarts[r]) << c.L << " row " << r;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "L " << c.L);
        checkRow(c);
    }
}

TEST(HalfCubeNet, ThreeSquaresRoundACornerWithSixTrianglesToTheCentre) {
    // L = 800, h = 565 at (1000, 1000): the outline as the squares A, B, C
    // and their triangles give it, then the folds along the squares' edges.
    RecordingCanvas c;
    // The arguments after the side are the triangle height and half the side: 565 is 800 x sqrt 2
    // / 2 cut to whole twips. The tip of A's left triangle is therefore at (1000 - 565, 1000 +
    // 400) = (435, 1400).
    DrawHalfCubeNet(c, 800, 565, 400, 1000, 1000);
    const Seg expected[] = {
        // left triangles of A and B
        {1000, 1000, 435, 1400}, {435, 1400, 1000, 1800}, {1000, 1800, 435, 2200}, {435, 2200, 1000, 2600},
        // bottom triangles of B and C
        {1000, 2600, 1400, 3165}, {1400, 3165, 1800, 2600}, {1800, 2600, 2200, 3165}, {2200, 3165, 2600, 2600},
        // right triangle of C, top edge of C, right edge of A, top triangle of A
        {2600, 2600, 3165, 2200}, {3165, 2200, 2600, 1800}, {2600, 1800, 1800, 1800}, {1800, 1800, 1800, 1000},
        {1800, 1000, 1400, 435}, {1400, 435, 1000, 1000},
        // folds
        {1000, 1000, 1800, 1000}, {1000, 1000, 1000, 2600}, {1000, 2600, 2600, 2600}, {2600, 2600, 2600, 1800},
        {1000, 1800, 1800, 1800}, {1800, 1800, 1800, 2600},
    };
    const auto lines = Lines(c);
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t i = 0; i < lines.size(); ++i) ExpectSegment(lines[i], expected[i], 0, int(i));
    // The fourteen outline lines come first and the six folds after them, so the styles form two
    // unbroken runs.
    EXPECT_EQ(Styles(c, 0, 20), std::string(14, 's') + std::string(6, 'd'));
    // The pen must be solid again after the folds, or the next net of a sheet would start its
    // outline dashed.
    EXPECT_EQ(c.DrawStyle(), 0);
}

TEST(HalfCubeNet, OutlineClosesForEvenSidesAndMissesByATwipForOdd) {
    const struct {
        int L;
        double gap;
    } cases[] = {{1440, 0}, {1441, 1}, {801, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << "L " << k.L);
        RecordingCanvas c;
        // An odd side cannot be halved in whole twips: for 1441 the half is 720, and two halves
        // cover 1440. The outline, which goes partly by sides and partly by halves, then ends one
        // twip short in x and in y.
        const Integer L = k.L;
        DrawHalfCubeNet(c, L, Int(L * std::sqrt(2.0) / 2), FloorI(L / 2.0), 2000, 2000);
        // Index 13 is the last of the fourteen outline lines, the one that should come back to the
        // starting corner.
        const auto last = Lines(c)[13];
        EXPECT_EQ(last.x2, 2000 - k.gap) << k.L;
        EXPECT_EQ(last.y2, 2000 - k.gap) << k.L;
    }
}

// ---- one-sixth-cube pyramid -------------------------------------------------

TEST(PyramidNet, CornerTablesForThePreviewAndThePageInch) {
    // The tables hold the corners relative to the net's origin, with y downwards. Corners 1 to 4
    // are the square and 5 is the apex below it: for 800 it lies at x = 400 and y = 800 + 800 x
    // sqrt 2 / 2 = 1365.7, kept as 1366.
    const struct {
        int L;
        std::array<int, 8> X, Y;
    } cases[] = {
        {800, {0, 0, 800, 800, 400, 1037, 356, -267}, {800, 0, 0, 800, 1366, 1638, 2057, 1554}},
        {1440, {0, 0, 1440, 1440, 720, 1867, 640, -480}, {1440, 0, 0, 1440, 2458, 2948, 3703, 2798}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "L " << c.L);
        const PyramidPoints p = PyramidCorners(c.L);
        // PyramidPoints counts its corners from 1 and the tables here from 0, hence the k - 1.
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(p.X[k].value(), c.X[k - 1]) << "L " << c.L << " X(" << k << ")";
            EXPECT_EQ(p.Y[k].value(), c.Y[k - 1]) << "L " << c.L << " Y(" << k << ")";
        }
    }
}

TEST(PyramidNet, SheetsOfTheWindowAndThePage) {
    // The spacing follows from the corner table. For 800 the net reaches from X(8) = -267 to X(6)
    // = 1037, a step of 1304, and down to Y(7) = 2057, the step between rows. The first origin is
    // moved right by 267 so that corner 8 lands on 3000; on the page it lands on 0.
    ExpectSheets(
        {
            {"preview 1 in", PyramidPreview, kWinW, kWinH, 800,
             Grid({3267, 4571, 5875, 7179, 8483}, {100, 2157, 4214, 6271})},
            {"page 1 in", PyramidPage, kPageW, kPageH, 1440,
             Grid({480, 2827, 5174, 7521, 9868}, {300, 4003, 7706, 11409})},
            {"preview 2 in", PyramidPreview, kWinW, kWinH, 1600, Grid({3533, 6140}, {100, 4214})},
            {"page 2 in", PyramidPage, kPageW, kPageH, 2880, Grid({960, 5653}, {300, 7705})},
            {"preview 3 in", PyramidPreview, kWinW, kWinH, 2400, {{3800, 100}}},
            {"page 3 in", PyramidPage, kPageW, kPageH, 4320, {{1440, 300}}},
            {"preview 4.9 in", PyramidPreview, kWinW, kWinH, 3920, {}},
            {"page 4.9 in", PyramidPage, kPageW, kPageH, 7056, {}},
        },
        13);
}

TEST(PyramidNet, SquareAndFourTrianglesFannedRoundTheApex) {
    RecordingCanvas c;
    const PyramidPoints p = PyramidCorners(1000);
    DrawPyramidNet(c, p, 500, 700);
    const auto lines = Lines(c);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(Styles(c, 0, 13), "sssssssssdddd");
    // Outline P2 P1 P2 P3 P4 P5 P6 P7 P8 P1, all with absolute points.
    const int order[] = {2, 1, 2, 3, 4, 5, 6, 7, 8, 1};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(lines[i].x1, 500 + p.X[order[i]]) << i;
        EXPECT_EQ(lines[i].y1, 700 + p.Y[order[i]]) << i;
        EXPECT_EQ(lines[i].x2, 500 + p.X[order[i + 1]]) << i;
        EXPECT_EQ(lines[i].y2, 700 + p.Y[order[i + 1]]) << i;
    }
    // Square sides and triangle bases are L, the sides from the apex L sqrt 3 / 2.
    const double side = 1000, slant = 1000 * std::sqrt(3.0) / 2;
    // In drawing order: four lines along the square, two from and to the apex (866 for a side of
    // 1000), three triangle bases, then the fold under the square and three from the apex. The
    // corners are whole twips, so a length may be off by up to one.
    const double lengths[] = {side, side, side, side, slant, slant, side, side, side, side, slant, slant, slant};
    for (size_t i = 0; i < 13; ++i) EXPECT_NEAR(nets::Length(lines[i]), lengths[i], 1.0) << "line " << i;
    // Folds: the square's bottom edge, then from the apex to P1, P8, P7.
    const Pt apex{500.0 + p.X[5], 700.0 + p.Y[5]};
    EXPECT_EQ((Pt{lines[9].x1, lines[9].y1}), (Pt{500, 1700}));
    EXPECT_EQ((Pt{lines[9].x2, lines[9].y2}), (Pt{1500, 1700}));
    for (int i = 10; i < 13; ++i) EXPECT_EQ((Pt{lines[i].x1, lines[i].y1}), apex) << i;
}

// ---- rhombi-cube ----------------------------------------------------------

TEST(RhombiCubeNet, SheetsOfTheWindowAndThePage) {
    // Nets stand 4 L apart, and a column is drawn while that width fits. From x = 3000 a side of
    // 1601 needs 3000 + 6404 = 9404 of the window's 9405, but 1602 needs 9408. On the page 2 in
    // takes exactly 4 x 2880 = 11520, and 2.1 in would take 12096.
    ExpectSheets(
        {
            {"preview 1 in", RhombiCubePreview, kWinW, kWinH, 800,
             Grid({3000, 6200}, {1040, 2548, 4056, 5564, 7072})},
            {"page 1 in", RhombiCubePage, kPageW, kPageH, 1440, Grid({0, 5760}, {1872, 4586, 7300, 10014, 12728})},
            {"preview L 1601", RhombiCubePreview, kWinW, kWinH, 1601, Grid({3000}, {2081, 5099})},
            {"preview L 1602", RhombiCubePreview, kWinW, kWinH, 1602, {}},
            {"preview 2.5 in", RhombiCubePreview, kWinW, kWinH, 2000, {}},
            {"page 2 in", RhombiCubePage, kPageW, kPageH, 2880, Grid({0}, {3744, 9174})},
            {"page 2.1 in", RhombiCubePage, kPageW, kPageH, 3024, {}},
        },
        19);
}

TEST(RhombiCubeNet, OutlineAndFoldsOfTheSixRhombi) {
    RecordingCanvas c;
    DrawRhombiCubeNet(c, 1000, 0, 2000);
    const auto lines = Lines(c);
    ASSERT_EQ(lines.size(), 19u);
    // Slanted sides step by L / 3 across and L x 2 sqrt 2 / 3 down, 333.3 and 942.8 here, which
    // together make a length of 1000. Thirteen points describe twelve lines, and the last point
    // repeats the first.
    const Pt outline[] = {{0, 2000},      {333.3, 1057.2}, {1333.3, 1057.2}, {1000, 2000},     {2555.6, 742.9},
                          {3555.6, 742.9}, {3888.9, 1685.7}, {3555.6, 2628.5}, {2555.6, 2628.5}, {2888.9, 1685.7},
                          {1333.3, 2942.8}, {333.3, 2942.8}, {0, 2000}};
    for (int i = 0; i < 12; ++i)
        ExpectSegment(lines[i], {outline[i].x, outline[i].y, outline[i + 1].x, outline[i + 1].y}, 0.06, i);
    // The folds among the seven lines that follow, in drawing order.
    const Seg folds[] = {{0, 2000, 1000, 2000},
                         {1000, 2000, 1333.3, 2942.8},
                         {2111.1, 2314.3, 1777.8, 1371.5},
                         {2555.6, 742.9, 2888.9, 1685.7},
                         {2888.9, 1685.7, 3888.9, 1685.7}};
    // The seven lines after the outline mix the styles: 14 and 16 are solid, the other five are
    // folds.
    EXPECT_EQ(Styles(c, 0, 19), "ssssssssssssddsdsdd");
    // Counts dashed lines separately from i, since the solid ones in between have no entry in the
    // table.
    int f = 0;
    for (int i = 12; i < 19; ++i)
        if (lines[i].style == 1) ExpectSegment(lines[i], folds[f++], 0.06, i);
    // Left dashed for the next net, which starts solid.
    EXPECT_EQ(c.DrawStyle(), 1);
}

TEST(RhombiCubeNet, EveryFaceIsARhombusOfSideL) {
    // All 19 segments are sides of length L: the two long strip sides are
    // 2 L in one line.
    RecordingCanvas c;
    DrawRhombiCubeNet(c, 1000, 500, 2000);
    const auto lines = Lines(c);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_NEAR(nets::Length(lines[i]), (i == 3 || i == 9) ? 2000 : 1000, 0.01) << "line " << i;
}

// ---- rhombic dodecahedron ---------------------------------------------------

TEST(RhombiDodecNet, SheetsOfTheWindowAndThePage) {
    // Height sets the limit here. A net is 4 sqrt 2 L = 5.657 L tall: 1480 gives 8372 and fits the
    // window's 8400, while 1488 gives 8417. The origin is set in by 10 L / 9 for the rhombi on the
    // left, so a side of 1440 starts at 1600, and rows of 720 are 4073 apart.
    ExpectSheets(
        {
            {"preview 1.45 in", RhombiDodecPreview, kWinW, kWinH, 1160, {{4289, 0}, {7253, 0}}},
            {"preview 1.85 in", RhombiDodecPreview, kWinW, kWinH, 1480, {{4644, 0}}},
            {"preview 1.86 in", RhombiDodecPreview, kWinW, kWinH, 1488, {}},
            {"page 1.45 in", RhombiDodecPage, kPageW, kPageH, 2088, {{2320, 0}, {7656, 0}}},
            {"page 1 in", RhombiDodecPage, kPageW, kPageH, 1440, {{1600, 0}, {5280, 0}, {8960, 0}}},
            {"page 0.5 in", RhombiDodecPage, kPageW, kPageH, 720,
             Grid({800, 2640, 4480, 6320, 8160, 10000}, {0, 4073, 8146})},
            {"page 1.8 in", RhombiDodecPage, kPageW, kPageH, 2592, {{2880, 0}}},
            {"page 1.9 in", RhombiDodecPage, kPageW, kPageH, 2736, {}},
        },
        38);
}

TEST(RhombiDodecNet, ColumnOfSixWithThreeRhombiOnEachSide) {
    RecordingCanvas c;
    DrawRhombiDodecNet(c, 1000, 1000, 0);
    const auto lines = Lines(c);
    ASSERT_EQ(lines.size(), 38u);
    // The outline's 27 lines all come before the 11 folds.
    EXPECT_EQ(Styles(c, 0, 38), std::string(27, 's') + std::string(11, 'd'));
    // The outline's points in order: index of the line that starts there.
    const struct {
        int line;
        Pt at;
    } points[] = {{0, {1000, 0}},        {1, {2000, 0}},          {2, {2777.8, 628.5}}, {3, {2444.4, 1571.3}},
                  {4, {1666.7, 942.8}},  {5, {2000, 1885.6}},     {13, {2000, 5656.9}}, {14, {1000, 5656.9}},
                  {15, {222.2, 6285.4}}, {16, {-111.1, 5342.6}}, {17, {666.7, 4714.0}}, {18, {1000, 3771.2}}};
    for (const auto& p : points) {
        EXPECT_NEAR(lines[p.line].x1, p.at.x, 0.06) << "line " << p.line;
        EXPECT_NEAR(lines[p.line].y1, p.at.y, 0.06) << "line " << p.line;
    }
    // The chain closes on the top edge and the folds start from its right end.
    EXPECT_NEAR(lines[26].x2, 2000, 0.01);
    EXPECT_NEAR(lines[26].y2, 0, 0.01);
    const Seg folds[] = {{2000, 0, 1666.7, 942.8}, {1666.7, 942.8, 666.7, 942.8}, {666.7, 942.8, 1000, 1885.6}};
    for (int i = 0; i < 3; ++i) ExpectSegment(lines[27 + i], folds[i], 0.06, 27 + i);
    // Unlike the rhombi-cube, this net has no line that covers two sides at once.
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_NEAR(nets::Length(lines[i]), 1000, 0.01) << "line " << i;
    EXPECT_EQ(c.DrawStyle(), 0);
}

// ---- great dodecahedron -----------------------------------------------------

TEST(GreatDodecaNet, WholeTwipConstantsOfOneAndAHalfInches) {
    // The constants are floored in steps, and the later ones start from the floored a. For 1200, a
    // is 741.6 cut to 741, and 741 x cos 36 = 599.5 gives 599; taking a uncut would give 600.
    // Reordering the rounding therefore breaks this table.
    const struct {
        int L;
        int a, Lc36, Lc72, Ls36, Ls72, ac36, ac72, as36, as72;
    } cases[] = {
        {1200, 741, 970, 370, 705, 1141, 599, 228, 435, 704},
        {2160, 1334, 1747, 667, 1269, 2054, 1079, 412, 784, 1268},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << "L " << k.L);
        const StarSizes s = StarSizesFor(k.L);
        const int got[] = {s.a.value(),    s.Lc36.value(), s.Lc72.value(), s.Ls36.value(), s.Ls72.value(),
                           s.ac36.value(), s.ac72.value(), s.as36.value(), s.as72.value()};
        const int want[] = {k.a, k.Lc36, k.Lc72, k.Ls36, k.Ls72, k.ac36, k.ac72, k.as36, k.as72};
        for (int i = 0; i < 9; ++i) EXPECT_EQ(got[i], want[i]) << "L " << k.L << " constant " << i;
    }
}

TEST(GreatDodecaNet, FiveArmsFromTheStarsPointsMeetInTheCentre) {
    RecordingCanvas c;
    const StarSizes s = StarSizesFor(1200);
    DrawGreatDodecaNet(c, s, 3000, 2549);
    const auto lines = Lines(c);
    ASSERT_EQ(lines.size(), 65u);
    // These follow from the constants for 1200. The first start lies 2 x 704 + 1141 = 2549 below
    // the top, which puts the upper two on y = 0. The second is 2 x 228 + 370 = 826 to the right
    // of the first, and the third 1200 + 2 x 741 = 2682 further on.
    const Pt starts[] = {{3000, 2549}, {3826, 0}, {6508, 0}, {7334, 2549}, {5166, 4124}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ((Pt{lines[13 * k].x1, lines[13 * k].y1}), starts[k]) << "arm " << k;
        // The arm's start is asked for on its own as well, so that the position function and the
        // drawing are held to the same table.
        const StarPoint p = StarArmStart(s, k, 3000, 2549);
        EXPECT_EQ((Pt{double(p.x), double(p.y)}), starts[k]) << "arm " << k;
        EXPECT_EQ(Styles(c, 13 * k, 13), "ssdssddssdsdd") << "arm " << k;
        // Edge 11 ends in the centre, off by at most about a twip for each
        // floored step on the way there.
        EXPECT_NEAR(lines[13 * k + 10].x2, 5172, 12) << "arm " << k;
        EXPECT_NEAR(lines[13 * k + 10].y2, 1840, 12) << "arm " << k;
        for (int i = 0; i < 13; ++i) {
            const bool longSide = i == 0 || i == 3 || i == 4 || i == 7 || i == 10;
            // The two lengths are L and a. Both ends of an edge are reached by floored steps
            // across and down, which shortens it slightly, hence 2.5 twips of slack.
            EXPECT_NEAR(nets::Length(lines[13 * k + i]), longSide ? 1200 : 741, 2.5) << "arm " << k << " edge " << i;
        }
    }
    // The first edge goes by Lc72 and Ls72: 3000 + 370 = 3370 and 2549 - 1141 = 1408.
    ExpectSegment(lines[0], {3000, 2549, 3370, 1408}, 0, 0);
    EXPECT_EQ((Pt{lines[10].x2, lines[10].y2}), (Pt{5172, 1840}));
    // Edge 3 of arm 0 goes back to the corner itself; a step would end at (2999, 2547).
    EXPECT_EQ((Pt{lines[2].x2, lines[2].y2}), (Pt{3000, 2549}));
    // Arm 1's edge 3 is an ordinary step, at 144 degrees.
    EXPECT_EQ((Pt{lines[15].x2 - lines[15].x1, lines[15].y2 - lines[15].y1}), (Pt{-599, -435}));
    EXPECT_EQ(c.DrawStyle(), 0);
}

TEST(GreatDodecaNet, SheetsOfTheWindowAndThePage) {
    // The first origin is 2 as72 + Ls72 below the top edge, so 2160 gives 2 x 1268 + 2054 = 4590
    // and 1440 gives 2 x 845 + 1369 = 3059.
    ExpectSheets(
        {
            {"preview 1.5 in", GreatDodecaPreview, kWinW, 8415, 1200, {{3000, 2549}, {3000, 6674}}},
            {"page 1.5 in", GreatDodecaPage, kPageW, kPageH, 2160, {{0, 4590}, {0, 12018}}},
            {"page 1 in", GreatDodecaPage, kPageW, kPageH, 1440, Grid({0, 4994}, {3059, 8009, 12959})},
            // 2 as72 + Ls72 = 2 x 2538 + 4108 puts the top points on y = 0.
            {"page 3 in", GreatDodecaPage, kPageW, kPageH, 4320, {{0, 9184}}},
        },
        65);
}

TEST(GreatDodecaNet, ExtentOfANet) {
    const struct {
        Tiling tile;
        int L;
        double left, right, top, bottom;
    } cases[] = {
        {GreatDodecaPreview, 1200, 3000, 7334, 0, -1},
        {GreatDodecaPage, 2160, 0, 7810, 0, 7427},
        {GreatDodecaPage, 4320, 0, 15622, 0, -1},  // wider than the page, drawn all the same
    };
    const auto checkRow = [&](const auto& k) {
        RecordingCanvas c(kWinW, 8415);
        // The canvas starts at window size and is enlarged for the page's tiling, as the tiling
        // goes by the area it is given.
        if (k.tile == GreatDodecaPage) c.SetArea(kPageW, kPageH);
        k.tile(c, Integer(k.L));
        const auto lines = Lines(c);
        ASSERT_GE(lines.size(), 65u);
        double l = 1e9, r = -1e9, t = 1e9, b = -1e9;
        // Measures the first net alone, its 65 lines, since a sheet may hold more of them.
        for (size_t i = 0; i < 65; ++i)
            for (const auto& [x, y] : {std::pair{lines[i].x1, lines[i].y1}, std::pair{lines[i].x2, lines[i].y2}}) {
                l = std::min<double>(l, x), r = std::max<double>(r, x);
                t = std::min<double>(t, y), b = std::max<double>(b, y);
            }
        EXPECT_EQ(l, k.left) << k.L;
        EXPECT_EQ(r, k.right) << k.L;
        EXPECT_EQ(t, k.top) << k.L;
        if (k.bottom >= 0) {
            EXPECT_EQ(b, k.bottom) << k.L;
        }
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << "L " << k.L);
        checkRow(k);
    }
}

// The page of each net stands on its own, with no window and no one told the
// side: it draws what its tiling draws at true size and sends it once under
// the net's own job title.
TEST(TemplatePage, PrintsEachNetOnABareCanvasUnderItsJobTitle) {
    const struct {
        const NetKind& kind;
        Tiling page;
        const char* title;
    } cases[] = {
        {kHalfCubeNet, HalfCubePage, "Half cube template, 1.5 in"},
        {kPyramidNet, PyramidPage, "One-sixth cube pyramid template, 1.5 in"},
        {kRhombiCubeNet, RhombiCubePage, "Rhombi-cube template, 1.5 in"},
        {kRhombiDodecNet, RhombiDodecPage, "Rhombic dodecahedron template, 1.5 in"},
        {kGreatDodecaNet, GreatDodecaPage, "Great dodecahedron template, 1.5 in"},
    };
    const auto checkRow = [&](const auto& k) {
        RecordingCanvas printed(kPageW, kPageH), tiled(kPageW, kPageH);
        // The side goes in as typed text: 1.5 in is 1.5 x 1440 = 2160 twips, the number the tiling
        // gets directly below.
        PrintNets(printed, QStringLiteral("1.5"), k.kind, k.page, {});
        tiled.SetDrawWidth(1);
        k.page(tiled, Integer(2160));
        ASSERT_EQ(printed.pagesSent(), 1);
        EXPECT_EQ(printed.calls().back().kind, RecordingCanvas::Kind::EndDoc);
        EXPECT_EQ(printed.calls().back().text.toStdString(), k.title);
        const auto got = Lines(printed), want = Lines(tiled);
        ASSERT_EQ(got.size(), want.size());
        ASSERT_FALSE(got.empty());
        for (size_t i = 0; i < got.size(); ++i) {
            const auto &g = got[i], &w = want[i];
            // Compared by hand and left at the first difference, because one shifted net would
            // otherwise report a failure for nearly each line that follows.
            if (g.x1 != w.x1 || g.y1 != w.y1 || g.x2 != w.x2 || g.y2 != w.y2 || g.style != w.style) {
                ADD_FAILURE() << "line " << i << " differs from the tiling's";
                break;
            }
        }
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.title);
        checkRow(k);
    }
}
