// The stick curve figures on a recording canvas: the window's client area
// (13875 x 9495) or a printer page (11520 x 15120).
#include "pages/stringart/StickCurves.h"

#include "pages/core/dialogs.h"
#include "pages/core/random.h"
#include "pages/core/recording_canvas.h"
#include "pages/core/runtime_error.h"
#include "support/scoped.h"
#include "ui/forms/event_boundary.h"
#include "ui/printing/printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <QRegularExpression>
#include <set>

using namespace gp;
using Kind = RecordingCanvas::Kind;
using Call = RecordingCanvas::Call;

namespace {

// Radians in one degree. The angle helpers divide atan2's result by it, so angles compare directly
// with the typed text that the tests read through Val.
constexpr double kDeg = 3.14159265358979 / 180;

struct Pt {
    double x, y;
};
Pt from(const Call& c) { return {c.x1, c.y1}; }
Pt to(const Call& c) { return {c.x2, c.y2}; }
double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Distance from p to the segment of c.
double distToSegment(Pt p, const Call& c) {
    // Projects p onto the line through c and clamps the foot to the segment, so beyond an end the
    // distance is to that end. For (0,0)-(10,0) and p = (13,4), t = 130 / 100 is clamped to 1 and
    // the distance is 5. A line whose two ends coincide has len2 = 0; t is then set to 0, which
    // avoids the division and measures to that one point.
    const double vx = c.x2 - c.x1, vy = c.y2 - c.y1, len2 = vx * vx + vy * vy;
    double t = len2 == 0 ? 0 : ((p.x - c.x1) * vx + (p.y - c.y1) * vy) / len2;
    t = std::clamp(t, 0.0, 1.0);
    return dist(p, {c.x1 + t * vx, c.y1 + t * vy});
}
// Distance from p to the whole line through c.
double distToLine(Pt p, const Call& c) {
    // The cross product of the line's direction with the offset of p, divided by the line's
    // length. Points past either end still count as on the line, unlike in distToSegment. The line
    // must have some length, as that is the divisor.
    const double vx = c.x2 - c.x1, vy = c.y2 - c.y1;
    return std::abs((p.x - c.x1) * vy - (p.y - c.y1) * vx) / std::hypot(vx, vy);
}
// Solves for the parameter t along a at which the two whole lines meet. t is not limited to 0..1,
// so the crossing may lie outside both segments. For a = (0,0)-(10,0) and b = (4,-2)-(4,2), den =
// 40 and t = 16 / 40 = 0.4, which gives (4,0). Parallel lines have den near 0 and yield no point.
std::optional<Pt> crossing(const Call& a, const Call& b) {
    const double ax = a.x2 - a.x1, ay = a.y2 - a.y1, bx = b.x2 - b.x1, by = b.y2 - b.y1;
    const double den = ax * by - ay * bx;
    if (std::abs(den) < 1e-9) return std::nullopt;
    const double t = ((b.x1 - a.x1) * by - (b.y1 - a.y1) * bx) / den;
    return Pt{a.x1 + t * ax, a.y1 + t * ay};
}
// The direction of a segment in degrees, counter-clockwise on screen (y down).
double screenAngle(Pt a, Pt b) { return std::atan2(-(b.y - a.y), b.x - a.x) / kDeg; }
double screenAngle(const Call& c) { return screenAngle(from(c), to(c)); }

// Arms and strings are drawn in colour 0, and that is the only thing that tells them from the fill
// here. A random fill colour whose three parts all came out 0 would be counted among the strings.
// The drawing order is kept, and the tests index into it.
std::vector<Call> blackLines(const RecordingCanvas& c) {
    std::vector<Call> out;
    for (const Call& l : c.of(Kind::Line))
        if (l.color == 0) out.push_back(l);
    return out;
}
// The complement of blackLines: together the two lists hold all recorded lines, each in drawing
// order, so front() belongs to the first fill drawn and back() to the last.
std::vector<Call> hatchLines(const RecordingCanvas& c) {
    std::vector<Call> out;
    for (const Call& l : c.of(Kind::Line))
        if (l.color != 0) out.push_back(l);
    return out;
}

// The first Rnd values after a seed, to compare the draws against.
std::vector<Single> sequence(double seed, int n) {
    // Reseeds the shared generator and then uses up n values of it. A test must therefore call
    // Randomize with the same seed again before it draws, or the drawing would start after the
    // listed values instead of at the first.
    Randomize(seed);
    std::vector<Single> out;
    for (int i = 0; i < n; ++i) out.push_back(Rnd());
    return out;
}
// A fill takes four values in a row: the three read here, scaled to 0..255 and rounded by CInt,
// and a fourth that settles which cells are filled. `first` is thus 0 for the first fill and 4 for
// a second one with a colour of its own.
Color colourFrom(const std::vector<Single>& r, int first) {
    return RGB(CInt(r[first] * 255.0).value(), CInt(r[first + 1] * 255.0).value(), CInt(r[first + 2] * 255.0).value());
}
// How many values of the sequence were used since the seed.
int drawsUsed(const std::vector<Single>& seq) {
    // Takes one more value and looks up its place in the sequence: after four draws the next value
    // is seq[4], so the answer is 4. The sequence must be longer than the number of draws
    // expected, or the value is not found and the result is -1. The call itself moves the
    // generator on by one.
    const Single next = Rnd();
    for (size_t i = 0; i < seq.size(); ++i)
        if (seq[i] == next) return int(i);
    return -1;
}

// Whether each segment of `b` is `a`'s segment turned through 180 degrees
// about the centre (c1 + c2) / 2, in the same order, within tol twips.
bool halfTurned(const std::vector<Call>& a, const std::vector<Call>& b, Pt c1, Pt c2, double tol) {
    // An empty list counts as a failure, so a drawing that produced no lines cannot pass as
    // symmetrical.
    if (a.size() != b.size() || a.empty()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // A half turn about the midpoint of c1 and c2 takes p to c1 + c2 - p, so the midpoint need
        // not be worked out. With c1 = (2400,8995) and c2 = (13832,3170), the point c1 itself
        // lands on c2. Start is compared with start and end with end, so the direction of drawing
        // must match too.
        const Pt p{c1.x + c2.x - a[i].x1, c1.y + c2.y - a[i].y1}, q{c1.x + c2.x - a[i].x2, c1.y + c2.y - a[i].y2};
        if (dist(p, from(b[i])) > tol || dist(q, to(b[i])) > tol) return false;
    }
    return true;
}

// Common ground of the figure tests: a test fills StickInputs through in(), draws on `screen` or
// `page`, and reads back the recorded calls, the message boxes and `vars`. `vars` lives as long as
// the test and links its drawings: it holds the vertex last used, and prints find the window's
// colours through it. Recordings and boxes pile up until cleared, so tests clear them before each
// case they count.
class StickFigure : public ::testing::Test {
protected:
    void SetUp() override {
        // Message boxes go into `boxes` and are answered with OK, so no dialog waits for a user
        // and a test can count and read them. The hook captures `this`, which is why TearDown has
        // to remove it before the fixture is destroyed.
        SetMsgBoxHook([this](const QString& p, int b, const QString& t) {
            boxes.push_back({p, b, t});
            return int(kOk);
        });
    }
    void TearDown() override { SetMsgBoxHook(nullptr); }
    StickInputs in(const char* angle, const char* tics, FillMode fill = FillMode::None, bool doubled = false) {
        StickInputs i;
        i.angle = angle;
        i.tics = tics;
        i.fill = fill;
        i.doubled = doubled;
        return i;
    }
    struct Box {
        QString prompt;
        int buttons;
        QString title;
    };
    // Both sizes are in twips, 1440 to the inch: the page is 11520 / 1440 = 8 in by 15120 / 1440 =
    // 10.5 in.
    RecordingCanvas screen{13875, 9495};
    RecordingCanvas page{11520, 15120};
    StickVars vars;
    std::vector<Box> boxes;
};

} // namespace

TEST_F(StickFigure, OneSideOnTheWindowPlacesVertexAndTicsAsWorkedOut) {
    // How the rows come about: the vertex sits 500 above the bottom, at 9495 - 500 = 8995, and
    // 11475 twips remain to the right of x = 2400. At 54 degrees the height limits the arm: 8995 /
    // sin 54 = 11118, and 11118 / 720 gives 15 tics. At 120 degrees both arms share the width:
    // 11475 / (1 + cos 60) = 7650, so 10 tics, and the vertex moves to 2400 + 7650 * cos 60 =
    // 6225.
    const struct { const char* angle; const char* tics; int T, N, vertexX; } cases[] = {
        {"54", ".5", 720, 15, 2400},     // 16 tics would rise to 9320 > 8995
        {"90", ".5", 720, 12, 2400},
        {"120", ".5", 720, 10, 6225},    // the vertex moves right by the slanted arm's reach
        {"170", ".5", 720, 8, 8093},
        {"54", ".3333", 479, 23, 2400},  // 479.95 twips truncated
    };
    // The checks of a row stand in a lambda because a failed ASSERT returns only from the function
    // it is in: the row ends there and the remaining rows still run. The other checkRow lambdas
    // serve the same end.
    const auto checkRow = [&](const auto& c) {
        screen.clear();
        DrawStickCurves(screen, in(c.angle, c.tics), vars);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(screen.calls().front().kind, Kind::Cls);
        EXPECT_EQ(vars.VertexX.value(), c.vertexX);
        EXPECT_EQ(vars.VertexY.value(), 8995);
        const auto lines = blackLines(screen);
        ASSERT_EQ(lines.size(), size_t(c.N + 1)) << "the horizontal arm and strings 0..N-1";
        EXPECT_TRUE(hatchLines(screen).empty());
        // The horizontal arm is as long as the area is high, whatever N is.
        EXPECT_EQ(lines[0].x1, c.vertexX);
        EXPECT_EQ(lines[0].y1, 8995);
        EXPECT_EQ(lines[0].x2, c.vertexX + 9495);
        EXPECT_EQ(lines[0].y2, 8995);
        const Pt vertex{double(c.vertexX), 8995};
        for (int i = 1; i <= c.N; ++i) {
            // String N - i: from tic N - i of the first arm to tic i of the slanted arm.
            const Call& s = lines[i];
            EXPECT_EQ(s.x1, c.vertexX + (c.N - i) * c.T) << i;
            EXPECT_EQ(s.y1, 8995) << i;
            EXPECT_NEAR(dist(vertex, to(s)), i * c.T, 0.05) << i;
            EXPECT_NEAR(screenAngle(vertex, to(s)), Val(c.angle), 1e-3) << i;
        }
        // Every string stays in the area.
        for (const Call& s : lines)
            for (const Pt p : {from(s), to(s)}) EXPECT_TRUE(p.x >= 2400 && p.y >= 0 && p.y <= 9495) << p.x << "," << p.y;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.angle) + " / " + c.tics);
        checkRow(c);
    }
    // At 90 degrees the last string, the slanted arm, is upright.
    screen.clear();
    DrawStickCurves(screen, in("90", ".5"), vars);
    const Call arm = blackLines(screen).back();
    EXPECT_NEAR(arm.x2, 2400, 0.01);
    EXPECT_NEAR(arm.y2, 8995 - 12 * 720, 0.01);
}

TEST_F(StickFigure, RhombusFitsTheAreaAndItsSecondHalfIsTheFirstTurnedAbout) {
    // The far corner in the first row: 7227 / 720 gives 10 tics, so an arm of 7200. Its slanted
    // end lies at 2400 + 7200 * cos 54 = 6632 and 8995 - 7200 * sin 54 = 3170; moved right by
    // another 7200 it becomes (13832, 3170).
    const struct { const char* angle; int N; int vx, vy, farX, farY; } cases[] = {
        {"54", 10, 2400, 8995, 13832, 3170},  // L = 11475 / (cos 54 + 1) = 7227
        {"120", 10, 6225, 8995, 9825, 2760},  // laid out as one side
        {"30", 8, 2400, 8995, 13148, 6115},
    };
    const auto checkRow = [&](const auto& c) {
        screen.clear();
        DrawStickCurves(screen, in(c.angle, ".5", FillMode::None, true), vars);
        // After a rhombus, vars holds the far corner, from which the second half was drawn, and no
        // longer the first vertex. The first vertex is therefore checked on the lines themselves.
        EXPECT_EQ(vars.VertexX.value(), c.farX);
        EXPECT_EQ(vars.VertexY.value(), c.farY);
        const auto lines = blackLines(screen);
        // Per half: the first arm, N tic steps of the slanted arm, strings 0..N.
        const size_t perHalf = 1 + c.N + c.N + 1;
        ASSERT_EQ(lines.size(), 2 * perHalf);
        const std::vector<Call> first(lines.begin(), lines.begin() + perHalf), second(lines.begin() + perHalf, lines.end());
        EXPECT_EQ(first[0].x1, c.vx);
        EXPECT_EQ(first[0].y1, c.vy);
        EXPECT_EQ(first[0].x2 - first[0].x1, c.N * 720) << "the first arm has its true length";
        // The far corner is the slanted arm's end moved right by N tics.
        const Call& lastStep = first[c.N];
        EXPECT_NEAR(lastStep.x2 + c.N * 720, c.farX, 0.5);
        EXPECT_NEAR(lastStep.y2, c.farY, 0.5);
        EXPECT_TRUE(halfTurned(first, second, {double(c.vx), double(c.vy)}, {double(c.farX), double(c.farY)}, 1.0));
        for (const Call& s : lines)
            for (const Pt p : {from(s), to(s)})
                EXPECT_TRUE(p.x >= 2400 - 0.5 && p.x <= 13875 + 0.5 && p.y >= -0.5 && p.y <= 8995 + 0.5)
                    << p.x << "," << p.y;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        checkRow(c);
    }
}

// Rebuilds the cells from the recorded strings alone and tests the middle of each for hatching, so
// the chequer is judged by what was drawn and not by the fill's own tables. Five tics give just
// six cells, (1,3) (1,4) (1,5) (2,4) (2,5) (3,5), large enough for their middles to lie well away
// from the strings.
TEST_F(StickFigure, FillColoursEveryOtherCellBetweenTheStrings) {
    // Few large cells (i, k), 1 <= i, i + 2 <= k <= N; at 90 degrees the
    // strings' inverse slope starts from 0 rather than from -1 / tan.
    const struct { const char* angle; const char* tics; int N; } cases[] = {{"54", "1.5", 5}, {"90", "1.2", 5}, {"120", "1", 5}};
    for (const auto& fig : cases) {
        std::set<int> paritiesSeen;
        for (int seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(::testing::Message() << fig.angle << " seed " << seed);
            screen.clear();
            Randomize(seed);
            DrawStickCurves(screen, in(fig.angle, fig.tics, FillMode::Random), vars);
            const auto lines = blackLines(screen);
            const auto hatch = hatchLines(screen);
            const int N = fig.N;
            ASSERT_EQ(lines.size(), size_t(N + 1));
            ASSERT_FALSE(hatch.empty());
            // Indexes the strings by the tic of the horizontal arm they start from, the reverse of
            // the drawing order: str[0] is the slanted arm and str[N] the horizontal one. The cell
            // numbers below rely on this.
            std::vector<Call> str(N + 1);  // string j
            str[N] = lines[0];
            for (int i = 1; i <= N; ++i) str[N - i] = lines[i];

            std::set<Color> colours;
            for (const Call& h : hatch) {
                colours.insert(h.color);
                EXPECT_EQ(h.width, 1);
                // Each hatch line joins two neighbouring strings.
                bool joins = false;
                // The start must lie on one string and the end on the next higher one, in that
                // order. Two twips of slack allow for coordinates floored to whole twips; whole
                // lines are used, so only the distance across the string counts.
                for (int a = 0; a < N && !joins; ++a)
                    joins = distToLine(from(h), str[a]) <= 2 && distToLine(to(h), str[a + 1]) <= 2;
                EXPECT_TRUE(joins) << h.x1 << "," << h.y1 << " - " << h.x2 << "," << h.y2;
            }
            EXPECT_EQ(colours.size(), 1u) << "one colour per side";

            // Hatch lines follow one another about a twip apart, so a point inside a filled cell
            // has one within 1.5 twips, while the middle of an empty cell is much further from its
            // neighbours' hatching.
            auto covered = [&](Pt p) {
                for (const Call& h : hatch)
                    if (distToSegment(p, h) <= 1.5) return true;
                return false;
            };
            // The crossing can be dereferenced unchecked: string j runs from tic j of one arm to
            // tic N - j of the other, so two different strings have different directions and do
            // meet.
            auto corner = [&](int p, int q) { return *crossing(str[p], str[q]); };
            int parity = -1;
            for (int i = 1; i <= N - 1; ++i)
                for (int k = i + 2; k <= N; ++k) {
                    // Cell (i, k) is the quadrilateral between strings i - 1 and i on one side and
                    // k - 1 and k on the other. The corners are taken in order round it, and their
                    // average lies inside.
                    const int a = i - 1, b = k - 1;
                    const Pt c[] = {corner(a, b), corner(a, k), corner(i, k), corner(i, b)};
                    const Pt mid{(c[0].x + c[1].x + c[2].x + c[3].x) / 4, (c[0].y + c[1].y + c[2].y + c[3].y) / 4};
                    const bool filled = covered(mid);
                    // The first cell, (1,3), fixes the parity expected of all the others: if it is
                    // filled, cells with an even i + k must be filled, otherwise those with an odd
                    // one. This leaves the starting colour open but not the alternation.
                    if (parity < 0) parity = filled ? (i + k) % 2 : 1 - (i + k) % 2;
                    EXPECT_EQ(filled, (i + k) % 2 == parity) << "cell " << i << "," << k;
                }
            // The thin triangles along the curve are never filled.
            for (int i = 1; i <= N - 1; ++i) {
                const Pt c[] = {corner(i - 1, i), corner(i - 1, i + 1), corner(i, i + 1)};
                EXPECT_FALSE(covered({(c[0].x + c[1].x + c[2].x) / 3, (c[0].y + c[1].y + c[2].y) / 3})) << i;
            }
            paritiesSeen.insert(parity);
        }
        // The parity is drawn at random, so one seed shows one kind only. Eight seeds are enough
        // for both to turn up at each angle, which proves that the start is not fixed.
        EXPECT_EQ(paritiesSeen, (std::set<int>{0, 1})) << fig.angle << ": the chequer starts either way";
    }
}

TEST_F(StickFigure, ColoursComeFromFourRandomDrawsPerFillAndNoColorDrawsNone) {
    // Four draws make one fill: three for the colour and one for the parity. A rhombus in Random
    // mode fills each half afresh and takes eight; in Same mode the second half reuses the first
    // four.
    const struct { bool doubled; FillMode mode; int draws; bool secondOwnColour; } cases[] = {
        {false, FillMode::Random, 4, false}, {false, FillMode::Same, 4, false}, {false, FillMode::None, 0, false},
        {true, FillMode::Random, 8, true},   {true, FillMode::Same, 4, false},  {true, FillMode::None, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.doubled << " " << int(c.mode));
        const auto checkRow = [&](double seed) {
            // Twelve values leave room beyond the eight a rhombus can use, so drawsUsed still
            // finds the value that comes after them.
            const auto seq = sequence(seed, 12);
            Randomize(seed);
            screen.clear();
            DrawStickCurves(screen, in("54", ".75", c.mode, c.doubled), vars);
            EXPECT_EQ(drawsUsed(seq), c.draws);
            const auto hatch = hatchLines(screen);
            if (c.mode == FillMode::None) {
                EXPECT_TRUE(hatch.empty());
                return;
            }
            ASSERT_FALSE(hatch.empty());
            EXPECT_EQ(hatch.front().color, colourFrom(seq, 0));
            if (c.doubled) {
                EXPECT_EQ(hatch.back().color, colourFrom(seq, c.secondOwnColour ? 4 : 0));
            }
        };
        for (double seed : {3.0, 41.5}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed);
            checkRow(seed);
        }
    }
}

// The fill colours of a drawing, in the order they were drawn.
std::vector<Color> fillColours(const RecordingCanvas& c) {
    // Notes a colour only where it changes, so a rhombus gives two entries when its halves differ
    // and one when they share a colour.
    std::vector<Color> out;
    for (const Call& h : hatchLines(c))
        if (out.empty() || out.back() != h.color) out.push_back(h.color);
    return out;
}

// Nothing is seeded here: equal colours can only come from colours being kept, and different ones
// from new draws. The steps must stay in this order, as each print is compared with what the
// window drew last.
TEST_F(StickFigure, ThePagePrintsInTheWindowsColoursUntilTheWindowDrawsAgain) {
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "rhombus" : "one side");
        const StickInputs figure = in("54", ".5", FillMode::Random, doubled);
        const auto printed = [&](const StickInputs& i) {
            page.clear();
            PrintStickCurves(page, i, vars);
            return fillColours(page);
        };
        screen.clear();
        DrawStickCurves(screen, figure, vars);
        const std::vector<Color> shown = fillColours(screen);
        ASSERT_EQ(shown.size(), doubled ? 2u : 1u);
        // A preview, then its print: both on the window's colours.
        EXPECT_EQ(printed(figure), shown);
        EXPECT_EQ(printed(figure), shown);

        screen.clear();
        DrawStickCurves(screen, figure, vars);
        const std::vector<Color> again = fillColours(screen);
        EXPECT_NE(again, shown) << "a new drawing, new colours";
        EXPECT_EQ(printed(figure), again);

        // A page the window does not show keeps colours of its own.
        const StickInputs other = in("60", ".5", FillMode::Random, doubled);
        const std::vector<Color> own = printed(other);
        EXPECT_NE(own, again);
        EXPECT_EQ(printed(other), own);
        EXPECT_EQ(printed(figure), again);
        // Once the window shows something else, the page gets new ones.
        DrawMultiAngles(screen, "54", ".5", vars);
        EXPECT_NE(printed(figure), again);
    }
}

TEST_F(StickFigure, BothSidesSameKeepsColourAndParityRandomDrawsItsOwn) {
    // Five tics per half; the second half's cells mirror the first's when
    // the parity is the same.
    for (int seed = 1; seed <= 6; ++seed) {
        const auto checkRow = [&](FillMode mode) {
            const auto seq = sequence(seed, 8);
            Randomize(seed);
            screen.clear();
            DrawStickCurves(screen, in("54", ".9", mode, true), vars);
            // The second half begins with the line from the far corner.
            std::vector<Call> first, second;
            bool inSecond = false;
            Pt v{}, far{double(vars.VertexX.value()), double(vars.VertexY.value())};
            bool haveV = false;
            for (const Call& l : screen.of(Kind::Line)) {
                if (!haveV) { v = from(l); haveV = true; }
                // The second half is recognised by its first black line, which starts exactly at
                // the far corner left in vars. The flag is set before hatch lines are sorted, and
                // since a half's strings come before its fill, each hatch line lands in the right
                // list.
                if (l.color == 0 && l.x1 == far.x && l.y1 == far.y) inSecond = true;
                if (l.color != 0) (inSecond ? second : first).push_back(l);
            }
            ASSERT_FALSE(first.empty());
            // Values 3 and 7 are the parity draws of the two halves: doubled and cut to 0 or 1,
            // they say which cells are filled. In Random mode the halves mirror each other only
            // when the two agree; in Same mode the second draw does not take place.
            const bool sameParity = Int(seq[3] * 2.0) == Int(seq[7] * 2.0);
            const bool expectMirror = mode == FillMode::Same || sameParity;
            // Floors of negative offsets differ by a twip from the mirrored ones.
            EXPECT_EQ(halfTurned(first, second, v, far, 2.5), expectMirror);
            if (mode == FillMode::Same) {
                EXPECT_EQ(first.front().color, second.front().color);
            }
        };
        for (FillMode mode : {FillMode::Same, FillMode::Random}) {
            SCOPED_TRACE(::testing::Message() << seed << " " << int(mode));
            checkRow(mode);
        }
    }
}

TEST_F(StickFigure, ACellWithNoHeightIsOneHatchLineFromCornerToCorner) {
    // Small tics at 10 degrees on a small area give cells whose corners on
    // string i - 1 lie within a twip of each other.
    RecordingCanvas small(4800, 3000);
    DrawStickCurves(small, in("10", "0.023", FillMode::Random), vars);
    ASSERT_TRUE(boxes.empty());
    const int N = int(blackLines(small).size()) - 1;
    ASSERT_GT(N, 3);
    // 100 is the most tics the window's fill can hold; above that the figure would have no
    // hatching and the case would prove nothing. The table built below has the same capacity.
    ASSERT_LE(N, 100);
    EXPECT_FALSE(hatchLines(small).empty());

    // The figure's geometry is worked out again by hand: pi is the Single value widened to Double,
    // and the distance is cut to whole twips, 0.023 * 1440 = 33.12 giving 33.
    const double A = 10 * double(3.1415926f) / 180;
    const Integer T = FloorI(0.023f * 1440.0);
    StickFill fill(100);
    fill.Build(N, T, CSng(T * std::cos(A)), -CSng(-T * std::sin(A)), A, false);
    int flat = 0;
    for (int i = 1; i <= N - 1; ++i)
        for (int k = i + 2; k <= N; ++k) {
            // The drop between the cell's two corners on string i - 1, in whole twips, sets its
            // number of hatch lines: drop + 1. With a drop of 0 there is no slope to derive, as
            // that divides by the drop, so one line must join the two corners instead.
            if (std::floor(double(fill.hc(i - 1, k - 1)) - fill.hc(i - 1, k)) != 0) continue;
            ++flat;
            const auto h = fill.CellHatches(i, k);
            ASSERT_EQ(h.size(), 1u) << i << "," << k;
            EXPECT_EQ(h[0].ya.value(), int(std::floor(fill.hc(i - 1, k - 1)))) << "the corner on string i - 1";
            EXPECT_EQ(h[0].yb.value(), int(std::floor(fill.hc(i, k - 1)))) << "the corner on string i";
        }
    EXPECT_GT(flat, 0) << "the case no longer has a flat cell";
}

TEST_F(StickFigure, DistancesWithoutTicsOrPastSixteenBitsAreRefusedBeforeDrawing) {
    const char* const noLength = "type a distance such as 0.5 or 1/2 (inches), 1 cm or 12 mm";
    // The window cuts a distance to whole twips and the page rounds it, hence the different lower
    // ends: 0.0006 in is 0.86 twips and nothing on the window, while on paper 0.0004 in is 0.58
    // and becomes one. At the top, 22.75 in is 32760 twips and 22.76 in is 32774, past 32767. For
    // centimetres, 0.0018 / 2.54 * 1440 = 1.02 twips just passes and 0.0017 gives 0.96.
    const struct { bool print; const char* tics; FillMode fill; const char* works = nullptr; } refused[] = {
        {false, "", FillMode::None, noLength},
        {false, "2 feet", FillMode::None, noLength},
        {false, "0", FillMode::Random},
        {false, "0.0006", FillMode::None},  // 0.86 twips truncated
        {false, "-1", FillMode::None},
        {false, "22.76", FillMode::None},   // past 32767 twips
        {false, "1e30", FillMode::Random},
        {false, "0,0017 cm", FillMode::None, "from 0.0018 to 57.79 cm"},
        {true, "", FillMode::Random, noLength},
        {true, "12abc", FillMode::Random, noLength},
        {true, "0.0003", FillMode::None},  // 0.43 twips rounded
        {true, "1e400", FillMode::Same},
        {true, "0.008 mm", FillMode::None, "from 0.0089 to 577.9 mm"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(::testing::Message() << c.print << " '" << c.tics << "'");
        const auto checkRow = [&](bool doubled) {
            boxes.clear();
            RecordingCanvas& target = c.print ? page : screen;
            target.clear();
            if (c.print) PrintStickCurves(page, in("54", c.tics, c.fill, doubled), vars);
            else DrawStickCurves(screen, in("54", c.tics, c.fill, doubled), vars);
            EXPECT_TRUE(target.calls().empty()) << "not even cleared or started";
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_TRUE(boxes[0].prompt.contains(*c.tics ? QStringLiteral("\"%1\"").arg(c.tics) : QStringLiteral("is empty")))
                << boxes[0].prompt.toStdString();
            // Rows without a text of their own expect the range in inches, whose lower end depends
            // on the target. Rows with a unit expect the range in that unit, and unreadable ones
            // expect examples of what can be typed.
            const char* works = c.works ? c.works : c.print ? "from 0.0004 to 22.75 inches" : "from 0.0007 to 22.75 inches";
            EXPECT_TRUE(boxes[0].prompt.contains(works)) << boxes[0].prompt.toStdString();
            EXPECT_EQ(boxes[0].title, "Distance");
            EXPECT_EQ(boxes[0].buttons, int(kCritical));
        };
        for (bool doubled : {false, true}) {
            SCOPED_TRACE(doubled ? "doubled" : "single");
            checkRow(doubled);
        }
    }
    // The ends of those ranges give a figure.
    const struct { bool print; const char* tics; FillMode fill; size_t strings; bool hatched; } drawn[] = {
        {false, ".05", FillMode::None, 155, false},
        {false, "0.0007", FillMode::None, 11119, false},  // one twip
        {false, "22.75", FillMode::None, 1, false},       // the arm alone: no tic fits
        {true, ".05", FillMode::Random, 195, true},       // 194 tics fit the page's tables
        {true, "0.0004", FillMode::None, 13993, false},   // 0.58 twips rounds to one
        {true, "22.75", FillMode::Random, 1, false},
    };
    for (const auto& c : drawn) {
        SCOPED_TRACE(::testing::Message() << c.print << " '" << c.tics << "'");
        boxes.clear();
        screen.clear();
        page.clear();
        if (c.print) PrintStickCurves(page, in("54", c.tics, c.fill), vars);
        else DrawStickCurves(screen, in("54", c.tics, c.fill), vars);
        const RecordingCanvas& target = c.print ? page : screen;
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(blackLines(target).size(), c.strings);
        EXPECT_EQ(hatchLines(target).empty(), !c.hatched);
        EXPECT_EQ(page.pagesSent(), c.print ? 1 : 0);
    }
}

TEST_F(StickFigure, TooManyTicsForTheFillDrawTheStringsAloneAndNameTheDistanceThatFills) {
    // The counts follow from the arm and the distance in whole twips: .04 in is 57 twips, and
    // 11118 / 57 gives 195 tics against the window's 100. On the page .03 in is 43 twips, and
    // 13992 / 43 gives 325 against 200.
    const struct { bool print; bool doubled; const char* angle; const char* tics; int capacity; } cases[] = {
        {false, false, "54", ".04", 100},  // 195 tics on the window
        {false, true, "54", ".04", 100},   // 126 per half
        {false, false, "120", ".02", 100},
        {true, false, "54", ".03", 200},   // 325 tics on the page
        {true, true, "54", ".03", 200},    // 217 per half
    };
    auto run = [&](const auto& c, const QString& tics, FillMode mode) {
        boxes.clear();
        screen.clear();
        page.clear();
        // A filled print leaves the pen two dots wide. The plain and the refused fill are compared
        // at width 1, so each run starts from there.
        page.SetDrawWidth(1);
        StickInputs i = in(c.angle, "", mode, c.doubled);
        i.tics = tics;
        if (c.print) PrintStickCurves(page, i, vars);
        else DrawStickCurves(screen, i, vars);
        // The calls are returned as a copy, which the comparison needs: the next run clears the
        // canvas they were recorded on.
        return c.print ? page.calls() : screen.calls();
    };
    const auto checkRow = [&](const auto& c) {
        const auto seq = sequence(5, 8);
        Randomize(5);
        const auto filledOut = run(c, c.tics, FillMode::Random);
        EXPECT_EQ(drawsUsed(seq), 0) << "no colour drawn";
        const auto plain = run(c, c.tics, FillMode::None);
        // run() empties the boxes first, so these belong to the plain drawing. The box that a
        // refused fill raises is examined on the Same run further down.
        ASSERT_TRUE(boxes.empty());
        // The arms and strings, exactly as without a colour, and the page still goes.
        ASSERT_EQ(filledOut.size(), plain.size());
        for (size_t k = 0; k < plain.size(); ++k) {
            EXPECT_EQ(filledOut[k].kind, plain[k].kind);
            EXPECT_EQ(filledOut[k].x1, plain[k].x1);
            EXPECT_EQ(filledOut[k].y2, plain[k].y2);
            EXPECT_EQ(filledOut[k].color, 0u);
            EXPECT_EQ(filledOut[k].width, 1) << "the pen is left as for no colour";
        }
        EXPECT_EQ(page.pagesSent(), c.print ? 1 : 0);

        run(c, c.tics, FillMode::Same);
        ASSERT_EQ(boxes.size(), 1u);
        const QString say = boxes[0].prompt;
        EXPECT_EQ(boxes[0].title, "Distance");
        EXPECT_TRUE(say.contains(QStringLiteral("\"%1\"").arg(c.tics))) << say.toStdString();
        EXPECT_TRUE(say.contains(QStringLiteral("at most %1 tics").arg(c.capacity))) << say.toStdString();
        // The distance it names fills; a ten-thousandth less does not.
        const QRegularExpressionMatch m = QRegularExpression("at least ([0-9.]+) inches").match(say);
        ASSERT_TRUE(m.hasMatch()) << say.toStdString();
        // In the first row the arm of 11118 twips holds 101 tics at 110 twips and 100 at 111, so
        // 111 is the least that fills. 0.0771 in is 111.02 twips and is cut to 111, whereas 0.0770
        // in is 110.88 and is cut to 110. Four decimals are thus enough to hit the limit from both
        // sides.
        const double least = m.captured(1).toDouble();
        run(c, QString::number(least, 'f', 4), FillMode::Same);
        EXPECT_TRUE(boxes.empty()) << least;
        EXPECT_FALSE(hatchLines(c.print ? page : screen).empty()) << least;
        run(c, QString::number(least - 0.0001, 'f', 4), FillMode::Same);
        EXPECT_EQ(boxes.size(), 1u) << least - 0.0001;
        EXPECT_TRUE(hatchLines(c.print ? page : screen).empty());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.print << c.doubled << " " << c.angle << " " << c.tics);
        checkRow(c);
    }
}

// Both canvases must stay untouched whichever is asked for, so a bad angle neither clears the
// window nor starts a page.
TEST_F(StickFigure, AnglesOutOfTenToHundredSeventyAreAskedForAgainBeforeDrawing) {
    for (const char* angle : {"", "0", "9.9", "170.5", "270", "-5"}) {
        const auto checkRow = [&](bool print) {
            boxes.clear();
            screen.clear();
            page.clear();
            if (print) PrintStickCurves(page, in(angle, ".5", FillMode::Random), vars);
            else DrawStickCurves(screen, in(angle, ".5", FillMode::Random), vars);
            EXPECT_TRUE(screen.calls().empty());
            EXPECT_TRUE(page.calls().empty());
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_TRUE(boxes[0].prompt.startsWith("You must enter an angle >10 and < 170"));
            EXPECT_TRUE(boxes[0].prompt.contains(*angle ? QStringLiteral("\"%1\"").arg(angle) : QStringLiteral("is empty")))
                << "says what was typed";
            EXPECT_EQ(boxes[0].title, "Angle Error");
        };
        for (bool print : {false, true}) {
            SCOPED_TRACE(::testing::Message() << angle << " " << print);
            checkRow(print);
        }
    }
    // The ends belong to the accepted range. The rhombus with a fill is used because it goes
    // through the most steps at these extreme angles.
    for (const char* angle : {"10", "170"}) {
        SCOPED_TRACE(angle);
        boxes.clear();
        DrawStickCurves(screen, in(angle, ".5", FillMode::Random, true), vars);
        PrintStickCurves(page, in(angle, ".5", FillMode::Random, true), vars);
        EXPECT_TRUE(boxes.empty()) << angle;
    }
}

TEST_F(StickFigure, MultiDrawingOverlaysEveryTenDegreesUpToTheTypedAngle) {
    // The last figure is the typed angle cut down to tens, so 59.9 ends at 50, and 9 gives no
    // figure at all though the window is still cleared. Here .3333 in, 479.95 twips, is rounded to
    // 480, unlike the single figure on the window.
    const struct { const char* angle; const char* tics; int last, T; } cases[] = {
        {"54", ".5", 50, 720}, {"170", ".5", 170, 720}, {"9", ".5", 0, 720}, {"59.9", ".3333", 50, 480},
    };
    const auto checkRow = [&](const auto& c) {
        screen.clear();
        DrawMultiAngles(screen, c.angle, c.tics, vars);
        ASSERT_FALSE(screen.calls().empty());
        EXPECT_EQ(screen.calls().front().kind, Kind::Cls);
        EXPECT_EQ(screen.count(Kind::Cls), 1);
        // Each figure starts with its horizontal arm, 9500 long from (4000, 9500).
        const auto lines = screen.of(Kind::Line);
        std::vector<size_t> starts;
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].x1 == 4000 && lines[i].y1 == 9500 && lines[i].x2 == 13500 && lines[i].y2 == 9500) starts.push_back(i);
        ASSERT_EQ(starts.size(), size_t(c.last / 10));
        // The end of the list closes the last figure, so figure f covers the lines from starts[f]
        // up to, but not including, starts[f + 1].
        starts.push_back(lines.size());
        for (size_t f = 0; f + 1 < starts.size(); ++f) {
            const int d = 10 * int(f + 1);
            SCOPED_TRACE(d);
            size_t at = starts[f] + 1;
            // The slanted arm, tic by tic from the vertex, while the next tic stays in the area.
            const Call firstStep = lines[at];
            EXPECT_EQ(from(firstStep).x, 4000);
            EXPECT_EQ(from(firstStep).y, 9500);
            EXPECT_NEAR(screenAngle(firstStep), d, 1e-3);
            EXPECT_NEAR(dist(from(firstStep), to(firstStep)), c.T, 0.01);
            const double sx = firstStep.x2 - firstStep.x1, sy = firstStep.y2 - firstStep.y1;
            int steps = 1;
            Pt end = to(firstStep);
            // Counts the steps of the slanted arm: each begins where the one before ended and has
            // the same width. The first line that does not is a string, which sets out from the
            // horizontal arm again.
            while (at + steps < lines.size() && lines[at + steps].x1 == Single(end.x) && lines[at + steps].y1 == Single(end.y) &&
                   std::abs(lines[at + steps].x2 - lines[at + steps].x1 - sx) < 0.01) {
                end = to(lines[at + steps]);
                ++steps;
            }
            // Begins at 2 because the first step is drawn without testing whether it stays in the
            // area; the limits hold from the second tic on.
            for (int j = 2; j <= steps; ++j) {
                const Pt tic{4000 + j * sx, 9500 + j * sy};
                EXPECT_TRUE(tic.x < 13875 - 100 && tic.x > 0 && tic.y > 200) << j;
            }
            const Pt beyond{4000 + (steps + 1) * sx, 9500 + (steps + 1) * sy};
            EXPECT_FALSE(beyond.x < 13875 - 100 && beyond.x > 0 && beyond.y > 200) << "stops at the first tic outside";
            // Strings from the first arm's tics back to the slanted arm's.
            const int N = steps + 1 <= 9500 / c.T ? steps + 1 : 9500 / c.T;
            const size_t strings = starts[f + 1] - (at + steps);
            ASSERT_EQ(strings, size_t(N));
            for (int i = 1; i <= N; ++i) {
                const Call& s = lines[at + steps + i - 1];
                EXPECT_EQ(s.x1, 4000 + (N - i) * c.T);
                EXPECT_EQ(s.y1, 9500);
                EXPECT_NEAR(s.x2, 4000 + i * sx, 0.01);
                EXPECT_NEAR(s.y2, 9500 + i * sy, 0.01);
            }
        }
        EXPECT_TRUE(hatchLines(screen).empty());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        checkRow(c);
    }
    EXPECT_EQ(vars.VertexX.value(), 4000);
    EXPECT_EQ(vars.VertexY.value(), 9500);
    // A tic distance of nothing would never leave the vertex: refused, window untouched.
    screen.clear();
    DrawMultiAngles(screen, "54", "0", vars);
    EXPECT_TRUE(screen.calls().empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Distance");
}

namespace {

// The page angle of a segment from the downward direction towards the right.
double pageAngle(Pt v, Pt p) { return std::atan2(p.x - v.x, p.y - v.y) / kDeg; }

// Half a twip of slack on all sides absorbs rounding; a line is on the page when both its ends
// are.
bool onPage(const Call& l, double w, double h) {
    return l.x1 >= -0.5 && l.x2 >= -0.5 && l.y1 >= -0.5 && l.y2 >= -0.5 && l.x1 <= w + 0.5 && l.x2 <= w + 0.5 &&
           l.y1 <= h + 0.5 && l.y2 <= h + 0.5;
}

} // namespace

TEST_F(StickFigure, PrintedSideRunsDownThePageAtTrueSizeAndKeepsThePen) {
    // The vertex lies 200 in from the left and normally 200 from the top, which leaves 14920 down
    // and 11320 across. At 120 degrees the slanted arm points back up, so the two arms share the
    // height: 14920 / 1.5 = 9947 gives 13 tics, and the vertex moves down to 200 + 9947 * cos 60 =
    // 5173.
    const struct { const char* angle; const char* tics; int T, q, vertexY; } cases[] = {
        {"54", ".5", 720, 19, 200},      // L = min(14920, 11320 / sin 54) = 13992
        {"54", ".3333", 480, 29, 200},   // 479.95 twips rounded on paper
        {"120", ".5", 720, 13, 5173},    // the slanted arm rises up the page from a lower vertex
        {"170", ".5", 720, 10, 7602},     // L = 14920 / (1 - cos 170) = 7517
    };
    const auto checkRow = [&](const auto& c) {
        page.clear();
        // An unusual width shows that a print without a fill uses the pen it is given and leaves
        // it as it was; a width of 1 could not tell this from a pen reset by the print.
        page.SetDrawWidth(3);
        const auto seq = sequence(9, 4);
        Randomize(9);
        PrintStickCurves(page, in(c.angle, c.tics), vars);
        EXPECT_EQ(drawsUsed(seq), 0) << "no colour, no random numbers";
        EXPECT_EQ(page.DrawWidth(), 3);
        EXPECT_EQ(page.pagesSent(), 1);
        EXPECT_EQ(page.calls().back().kind, Kind::EndDoc);
        EXPECT_EQ(vars.VertexX.value(), 200);
        EXPECT_EQ(vars.VertexY.value(), c.vertexY);
        const auto lines = page.of(Kind::Line);
        ASSERT_EQ(lines.size(), size_t(c.q + 1));
        const Pt v{200, double(c.vertexY)};
        for (int i = 0; i <= c.q; ++i) {
            const Call& l = lines[i];
            EXPECT_EQ(l.width, 3);
            EXPECT_EQ(l.x1, 200) << i;
            EXPECT_EQ(l.y1, c.vertexY + (c.q - i) * c.T) << i;
            if (i > 0) {
                EXPECT_NEAR(dist(v, to(l)), i * c.T, 0.05) << i;
                EXPECT_NEAR(pageAngle(v, to(l)), Val(c.angle), 1e-3) << i;
            }
            EXPECT_TRUE(onPage(l, 11520, 15120)) << i;
        }
        if (std::string(c.angle) == "54" && c.T == 720) {
            EXPECT_EQ(lines[0].x2, 200);
            EXPECT_EQ(lines[0].y2, 200);
            EXPECT_NEAR(lines.back().x2, 11267, 1);
            EXPECT_NEAR(lines.back().y2, 8241, 1);
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.angle) + " / " + c.tics);
        checkRow(c);
    }
}

TEST_F(StickFigure, PrintedRhombusFitsThePageAndTheFillWidensTheSecondHalf) {
    for (const char* angle : {"54", "120"}) {
        const auto checkRow = [&](FillMode mode) {
            page.clear();
            page.SetDrawWidth(1);
            PrintStickCurves(page, in(angle, ".75", mode, true), vars);
            ASSERT_EQ(page.pagesSent(), 1);
            const Pt far{double(vars.VertexX.value()), double(vars.VertexY.value())};
            std::vector<Call> first, second, hatch1, hatch2;
            bool inSecond = false;
            for (const Call& l : page.of(Kind::Line)) {
                // Only x is compared, because a printed half opens with its arm drawn towards the
                // vertex: its first line starts some tics away from the far corner, at the same x
                // but another y.
                if (l.color == 0 && l.x1 == far.x) inSecond = true;
                auto& into = l.color == 0 ? (inSecond ? second : first) : (inSecond ? hatch2 : hatch1);
                into.push_back(l);
                EXPECT_TRUE(onPage(l, 11520, 15120)) << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
            }
            ASSERT_FALSE(first.empty());
            const Pt v = to(first.front());  // string 0 ends at the vertex
            EXPECT_TRUE(halfTurned(first, second, v, far, 1.0));
            for (const Call& l : first) EXPECT_EQ(l.width, 1);
            const int filledWidth = mode == FillMode::None ? 1 : 2;
            // Within a half the strings are drawn before the fill. The first half's strings are
            // therefore still one dot wide, while the second half's come after a fill has set the
            // pen to 2.
            for (const Call& l : second) EXPECT_EQ(l.width, filledWidth) << "the fill left the pen at 2";
            for (const Call& l : hatch1) EXPECT_EQ(l.width, 2);
            for (const auto& [hatch, strings] : {std::pair{&hatch1, &first}, std::pair{&hatch2, &second}})
                for (const Call& h : *hatch) {
                    bool joins = false;
                    // The page's hatch lines run from the later drawn string to the earlier one,
                    // so the indices are m + 1 for the start and m for the end.
                    for (size_t m = 0; m + 1 < strings->size() && !joins; ++m)
                        joins = distToLine(from(h), (*strings)[m + 1]) <= 2 && distToLine(to(h), (*strings)[m]) <= 2;
                    ASSERT_TRUE(joins) << "a hatch line between neighbouring strings: " << h.x1 << "," << h.y1;
                }
            EXPECT_EQ(hatch1.empty(), mode == FillMode::None);
            EXPECT_EQ(hatch2.empty(), mode == FillMode::None);
            if (mode == FillMode::Same) {
                EXPECT_EQ(hatch1.front().color, hatch2.front().color);
                EXPECT_TRUE(halfTurned(hatch1, hatch2, v, far, 2.5)) << "the same chequer parity";
            }
            if (mode == FillMode::Random) {
                EXPECT_NE(hatch1.front().color, hatch2.front().color);
            }
        };
        for (FillMode mode : {FillMode::Same, FillMode::Random, FillMode::None}) {
            SCOPED_TRACE(::testing::Message() << angle << " " << int(mode));
            checkRow(mode);
        }
    }
}

TEST_F(StickFigure, AnOverflowPartWayThroughAPrintDiscardsThePage) {
    // On a page this tall the rhombus's far corner lies past 32767 twips:
    // the first half is drawn before its position overflows.
    page.SetArea(20000, 40000);
    {
        // The print goes through Printer(), which stands for `page` while this object lives, and
        // inside RunHandler, so the overflow ends as a message box and an aborted job instead of
        // leaving the test as an exception.
        support::ScopedPrinter printer(page);
        RunHandler([&] { PrintStickCurves(Printer(), in("54", ".5", FillMode::None, true), vars); });
    }
    EXPECT_FALSE(page.of(Kind::Line).empty());
    EXPECT_EQ(page.pagesSent(), 0);
    EXPECT_EQ(page.calls().back().kind, Kind::Abort);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].prompt.contains("Overflow")) << boxes[0].prompt.toStdString();
}

namespace {

// Keeps where each fill cell's run of lines begins and ends.
class CellCanvas : public RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;
    void BeginCell() override {
        EXPECT_FALSE(open_) << "cells do not nest";
        open_ = true;
        // The count of lines so far is the index the cell's first line will get. Only Line calls
        // are counted, so the indices fit the list that of(Kind::Line) returns later.
        start_ = of(Kind::Line).size();
    }
    void EndCell() override {
        EXPECT_TRUE(open_);
        open_ = false;
        // The end index is one past the cell's last line, so a cell without lines would show up as
        // two equal numbers.
        runs.push_back({start_, of(Kind::Line).size()});
    }
    std::vector<std::pair<size_t, size_t>> runs;  // [first, last) line indices

private:
    bool open_ = false;
    size_t start_ = 0;
};

} // namespace

TEST_F(StickFigure, EachFillCellIsOneMarkedRunOfItsHatchLines) {
    for (bool print : {false, true}) {
        const auto checkRow = [&](bool doubled) {
            CellCanvas c = print ? CellCanvas(11520, 15120) : CellCanvas(13875, 9495);
            Randomize(2);
            if (print) PrintStickCurves(c, in("54", ".75", FillMode::Random, doubled), vars);
            else DrawStickCurves(c, in("54", ".75", FillMode::Random, doubled), vars);
            const auto lines = c.of(Kind::Line);
            ASSERT_FALSE(c.runs.empty());
            std::vector<bool> inRun(lines.size(), false);
            for (const auto& [first, last] : c.runs) {
                EXPECT_LT(first, last) << "no empty cell";
                const Color colour = lines[first].color;
                for (size_t k = first; k < last; ++k) {
                    inRun[k] = true;
                    EXPECT_EQ(lines[k].color, colour) << "one colour per cell";
                }
            }
            // Checks both directions at once: a coloured line outside all cells fails, and so does
            // an arm or string drawn between BeginCell and EndCell.
            for (size_t k = 0; k < lines.size(); ++k)
                EXPECT_EQ(inRun[k], lines[k].color != 0) << "hatch lines, and only they, lie in a cell: " << k;
        };
        for (bool doubled : {false, true}) {
            SCOPED_TRACE(::testing::Message() << print << doubled);
            checkRow(doubled);
        }
    }
    // A figure without a fill marks nothing.
    CellCanvas plain(13875, 9495);
    DrawStickCurves(plain, in("54", ".75", FillMode::None), vars);
    EXPECT_TRUE(plain.runs.empty());
}

TEST_F(StickFigure, HatchLinesTakeTheProductOfTheRatioInDoublePrecision) {
    // The window's design figure: 15 tics of 720 twips at 54 degrees.
    const auto checkRow = [&](int seed) {
        CellCanvas c(13875, 9495);
        Randomize(seed);
        DrawStickCurves(c, in("54", ".5", FillMode::Random), vars);
        const auto lines = c.of(Kind::Line);
        const double A = 54 * double(3.1415926f) / 180;
        const Integer T = 720;
        StickFill f(100);
        // The steps are rounded to Single here because the comparison below is exact: a corner
        // height that differs slightly could push a floor to the next twip.
        f.Build(15, T, CSng(T * std::cos(A)), -CSng(-T * std::sin(A)), A, false);
        // The fourth value of the seed's sequence is the parity draw. Calling sequence() reseeds
        // the generator, which does no harm as the figure has already been drawn.
        const int parity = Int(sequence(seed, 4)[3] * 2.0);
        std::vector<std::pair<int, int>> cells;
        // The cells are listed by i and then k, the order in which they are drawn, since run r is
        // matched with cells[r]. Fifteen tics make 91 cells, of which 49 have an even i + k and 42
        // an odd one.
        for (int i = 1; i <= 14; ++i)
            for (int k = i + 2; k <= 15; ++k)
                if ((i + k) % 2 == parity) cells.push_back({i, k});
        ASSERT_EQ(c.runs.size(), cells.size());
        int differing = 0;
        for (size_t r = 0; r < cells.size(); ++r) {
            const auto [i, k] = cells[r];
            const int a = i - 1, b = k - 1;
            const double span = std::floor(double(f.hc(a, b)) - f.hc(a, k));
            ASSERT_EQ(c.runs[r].second - c.runs[r].first, size_t(span) + 1);
            // The drop along string i for each twip of drop along string i - 1, kept as a Single.
            // At y = span the product brings yb from the corner at hc(i, b) down to the one at
            // hc(i, k).
            const Single ratio = CSng((double(f.hc(i, k)) - f.hc(i, b)) / double(CSng(-span)));
            for (int y = 0; y <= span; ++y) {
                const double yb = std::floor(f.hc(i, b) - double(Single(y)) * ratio);
                // The same height with the product rounded to Single before the subtraction. Near
                // a whole twip the two floors can differ by one; the count of such lines shows
                // that the figure can still tell the two ways of multiplying apart.
                const double ybSingle = std::floor(f.hc(i, b) - double(Single(y) * ratio));
                differing += yb != ybSingle;
                // Placed upright: screen y = vertex y - height.
                ASSERT_EQ(lines[c.runs[r].first + y].y2, 8995 - yb) << i << "," << k << " y " << y;
            }
        }
        EXPECT_GT(differing, 0) << "the figure no longer tells the two products apart";
    };
    for (int seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        checkRow(seed);
    }
}

TEST_F(StickFigure, EachPrintIsTitledAfterItsAngleAndDistance) {
    // The title is made from the numbers read and not from the text typed: \".25\" becomes 0.25
    // and the blank before 54.5 is dropped. A rhombus gets the same form of title as a single
    // side.
    const struct { const char* angle; const char* tics; bool doubled; const char* title; } cases[] = {
        {"45", ".25", false, "Stick curves, 45 degrees, 0.25 in"},
        {"120", "0.3333", true, "Stick curves, 120 degrees, 0.3333 in"},
        {" 54.5", "1", false, "Stick curves, 54.5 degrees, 1 in"},
    };
    const auto checkRow = [&](const auto& c) {
        page.clear();
        PrintStickCurves(page, in(c.angle, c.tics, FillMode::Random, c.doubled), vars);
        const auto sent = page.of(Kind::EndDoc);
        ASSERT_EQ(sent.size(), 1u) << c.title;
        EXPECT_EQ(sent[0].text, c.title);
        EXPECT_EQ(page.JobTitle(), Canvas::DefaultJobTitle()) << "the next page starts untitled";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        checkRow(c);
    }
}
