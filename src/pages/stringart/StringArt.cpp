/*
 * Draws string art over a list of points, on the window or on a printed page. Redraw and
 * PrintDrawing both draw the first two segments, then step NextPt from 3 to NumPts; the filling
 * methods read NextPt to find their three points, so it must be set before they are called. Window
 * colours and coloured printing pull from the colour source through NextColor, which makes the
 * order and number of pulls part of the picture. PrintDrawing scales PtX and PtY in place and puts
 * them back on leaving.
 */
#include "pages/stringart/StringArt.h"
#include "pages/core/messages.h"

#include <algorithm>

namespace gp {

namespace {

// Runs f when leaving the scope, also when a run-time error passes through.
template <class F>
struct Finally {
    F f;
    // A destructor is noexcept by default, so an f that throws would end the program.
    ~Finally() { f(); }
};
template <class F>
Finally(F) -> Finally<F>;

} // namespace

// ---- drawing on the window ------------------------------------------------

Color StringArt::NextColor(const ColorSource& colors) {
    // Separate statements fix the order red, green, blue; calls made as arguments of RGB could run
    // in any order.
    if (colors) {
        ColR = colors();
        ColG = colors();
        ColB = colors();
    } else {
        ColR = ColG = ColB = 0;
    }
    return RGB(ColR.value(), ColG.value(), ColB.value());
}

void StringArt::Lin(Canvas& screen, Integer x1, Integer y1, Integer x2, Integer y2, const ColorSource& colors) {
    const Color c = NextColor(colors);
    screen.Line(kStartGiven | kColorGiven, x1 + kLeft, AreaH - y1, x2 + kLeft, AreaH - y2, c);
}

void StringArt::ConnectEm(Canvas& screen, Integer T, const ColorSource& colors) {
    // The colour is taken before the tic count is tested, so a pair without strings still uses one
    // up, as Colorize counts on.
    const Color c = NextColor(colors);
    const int k = NextPt.value();
    const Integer ax0 = PtX[k - 2] + kLeft, ay0 = AreaH - PtY[k - 2];
    const Integer bx0 = PtX[k - 1] + kLeft, by0 = AreaH - PtY[k - 1];
    const Integer cx0 = PtX[k] + kLeft, cy0 = AreaH - PtY[k];
    if (T < 1) return;
    const double Ax = ax0, Ay = ay0, Bx = bx0, By = by0, Cx = cx0, Cy = cy0;
    const Single ax = CSng(Div(Bx - Ax, T)), ay = CSng(Div(By - Ay, T));
    const Single cx = CSng(Div(Cx - Bx, T)), cy = CSng(Div(Cy - By, T));
    // String i joins the i-th tic of the first segment to the i-th tic of the second. With ends
    // (0,0), (1000,0), (1000,1000) and 4 tics, string 1 runs from (250,0) to (1000,250) and string
    // 4 is the second segment itself. String 0 would be the first segment, which is already drawn.
    for (int i = 1; i <= T.value(); ++i) {
        const double si = CSng(i);
        screen.Line(kStartGiven | kColorGiven, CSng(Int(Ax + si * ax)), CSng(Int(Ay + si * ay)),
                    CSng(Int(Bx + si * cx)), CSng(Int(By + si * cy)), c);
    }
}

void StringArt::Redraw(Canvas& screen, Integer tics, const ColorSource& colors) {
    NextPt = 3;
    Lin(screen, PtX[1], PtY[1], PtX[2], PtY[2], colors);
    Lin(screen, PtX[2], PtY[2], PtX[3], PtY[3], colors);
    for (NextPt = 3; NextPt <= NumPts; NextPt = NextPt + 1) ConnectEm(screen, tics, colors);
}

void StringArt::Colorize(Canvas& screen, Integer tics, const ColorSource& random) {
    // Two segments and one colour for each pair: 5 points take 2 + 3 = 5 colours a round, so 70
    // are dropped before the drawing.
    const int coloursPerRound = 2 + std::max(NumPts.value() - 2, 0);
    for (int round = 1; round < 15; ++round)
        for (int c = 0; c < coloursPerRound; ++c) NextColor(random);
    Redraw(screen, tics, random);
}

// ---- printing -------------------------------------------------------------

void StringArt::PrintLin(Canvas& page, Integer a, Integer b, Integer c, Integer d) {
    page.Line(kStartGiven, b, a, d, c);
}

void StringArt::PrintStrings(Canvas& page, Integer T, const ColorSource* colors) {
    const Color color = colors ? NextColor(*colors) : 0;
    const int k = NextPt.value();
    const double Px = PtX[k - 2], Py = PtY[k - 2], Qx = PtX[k - 1], Qy = PtY[k - 1], Cx = PtX[k], Cy = PtY[k];
    const Single dx1 = CSng(Div(Qx - Px, T)), dy1 = CSng(Div(Qy - Py, T));
    const Single dx2 = CSng(Div(Cx - Qx, T)), dy2 = CSng(Div(Cy - Qy, T));
    const LineFlags flags = colors ? (kStartGiven | kColorGiven) : kStartGiven;
    // Starting at 0 includes the first segment, so a coloured pair also retraces the segments
    // PrintDrawing drew in the fore colour.
    for (int i = 0; i <= T.value(); ++i) {
        const double si = CSng(i);
        page.Line(flags, CSng(Int(Py + si * dy1)), CSng(Int(Px + si * dx1)), CSng(Int(Qy + si * dy2)),
                  CSng(Int(Qx + si * dx2)), color);
    }
}

void StringArt::PrintConnectEm(Canvas& page, Integer tics) { PrintStrings(page, tics, nullptr); }
void StringArt::PrintEmColor(Canvas& page, Integer tics, const ColorSource& random) {
    PrintStrings(page, tics, &random);
}

StringArt::Paper StringArt::PaperOf(Canvas& page) {
    const Integer h = CInt(page.ScaleHeight());
    const Integer w = CInt(page.ScaleWidth());
    return {w, h};
}

namespace {

struct Bounds {
    Integer minX, maxX, minY, maxY;
};

template <class Points>
Bounds BoundsOf(const Points& xs, const Points& ys, int n) {
    // Starting from point 1 makes the bounds equal for a count below 2, so CanScale then answers
    // false.
    Bounds b{xs[1], xs[1], ys[1], ys[1]};
    for (int i = 2; i <= n; ++i) {
        if (xs[i] > b.maxX) b.maxX = xs[i];
        if (xs[i] < b.minX) b.minX = xs[i];
        if (ys[i] > b.maxY) b.maxY = ys[i];
        if (ys[i] < b.minY) b.minY = ys[i];
    }
    return b;
}

} // namespace

bool StringArt::CanScale() const {
    const Bounds b = BoundsOf(PtX, PtY, NumPts.value());
    return b.maxX != b.minX && b.maxY != b.minY;
}

void StringArt::PrintDrawing(Canvas& page, Paper paper, Integer tics, bool scaled, const ColorSource& colors) {
    std::array<Integer, kLastIndex + 1> keptX{}, keptY{};
    int kept = 0;
    // Declared before anything that can raise an error, so the points come back however the print
    // ends.
    const Finally restore{[&] {
        for (int i = 1; i <= kept; ++i) {
            PtX[i] = keptX[i];
            PtY[i] = keptY[i];
        }
        NextPt = NumPts + 1;
    }};
    if (scaled) {
        const Bounds b = BoundsOf(PtX, PtY, NumPts.value());
        const Integer Wp = paper.width, Hp = paper.height;
        // Data height is set against paper width because the print is turned. On paper 12200 by
        // 15800, a drawing 7800 wide and 4000 high gives 3 and 2; the smaller, 2, fits both ways.
        // The offsets become 100 down and 2100 across. CanScale must hold, or a divisor here is
        // zero.
        const Single s1 = CSng(Div(Wp - 200, b.maxY - b.minY));
        const Single s2 = CSng(Div(Hp - 200, b.maxX - b.minX));
        const Single s = s1 <= s2 ? s1 : s2;
        const Integer offX = Integer(CLng(CSng(CSng(b.minX - b.maxX) * s) + CSng(Hp)) / 2);
        const Integer offY = Integer(CLng(CSng(CSng(b.minY - b.maxY) * s) + CSng(Wp)) / 2);
        for (int i = 1; i <= NumPts.value(); ++i) {
            keptX[i] = PtX[i];
            keptY[i] = PtY[i];
            // Counted before the point is changed, so an overflow in either coordinate still
            // restores this point.
            kept = i;
            PtX[i] = FloorI(CSng(CSng(PtX[i] - b.minX) * s) + CSng(offX));
            PtY[i] = FloorI(CSng(CSng(PtY[i] - b.minY) * s) + CSng(offY));
        }
    }
    page.SetJobTitle(Messages::tr("String art, %1 tics").arg(tics.value()));
    NextPt = 3;
    PrintLin(page, PtX[1], PtY[1], PtX[2], PtY[2]);
    PrintLin(page, PtX[2], PtY[2], PtX[3], PtY[3]);
    for (NextPt = 3; NextPt <= NumPts; NextPt = NextPt + 1)
        colors ? PrintEmColor(page, tics, colors) : PrintConnectEm(page, tics);
    page.EndDoc();
}

void StringArt::CheckFitsWindow(const Points& xs, const Points& ys, int count) const {
    // The sums are worked out only for the overflow they raise: the largest x that passes is 32767
    // - 1560 = 31207.
    for (int i = 1; i <= std::max(count, 3); ++i) {
        (void)(xs[i] + kLeft);
        (void)(AreaH - ys[i]);
    }
}

} // namespace gp
