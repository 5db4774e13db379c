#include "pages/stringart/StickCurves.h"

#include "pages/core/dialogs.h"
#include "pages/core/lengths.h"
#include "pages/core/messages.h"
#include "pages/core/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gp {

namespace {

// The single-precision pi these figures were always drawn with.
const double kPi = static_cast<double>(3.1415926f);

Single S(int i) { return static_cast<Single>(i); }

// The unit the distance was typed in (inches when it is no length).
Unit TypedUnit(const QString& tics) {
    const std::optional<Length> l = ReadLength(tics);
    return l ? l->unit : Unit::Inch;
}

// The least distance, to four places of the unit, that gives tics one twip
// apart: truncated on the window, rounded on paper (half a twip is enough).
QString LeastDistance(Unit u, bool onPaper) { return LengthNumber(1, true, u, onPaper ? 2880 : 1440, 4); }

// The distances the figures take: at least one twip between tics, and few
// enough twips to count in 16 bits.
QString DistanceRange(Unit u, bool onPaper) {
    return Messages::tr("from %1 to %2").arg(LeastDistance(u, onPaper), MostLengthWords(u));
}

// A typed value that can not be used: what the field is, what was typed and
// what works.
QString Refusal(const QString& field, const QString& typed, const QString& works) {
    if (typed.trimmed().isEmpty()) return Messages::tr("The %1 is empty: %2.").arg(field, works);
    return Messages::tr("\"%1\" can not be used for the %2: %3.").arg(typed.trimmed(), field, works);
}

// What the distance takes, for text that is no distance.
QString DistanceKind() { return Messages::tr("type a distance such as 0.5 or 1/2 (inches), 1 cm or 12 mm"); }

// twips: the tic distance as the command converts it (truncated on the
// window, rounded on paper), still unrounded to 16 bits.
bool DistanceGivesTics(const QString& typed, double twips, bool onPaper) {
    if (twips >= 1 && twips <= 32767) return true;
    MsgBox(Refusal(Messages::tr("distance between tics"), typed,
                   Messages::tr("type a distance %1").arg(DistanceRange(TypedUnit(typed), onPaper))),
           kCritical, Messages::tr("Distance"));
    return false;
}

// The layout divides by the sine and the heights of the slanted tics: out of
// 10..170 degrees it gives an empty page, a figure off the area or an
// overflow, so the drawing commands ask for the angle again.
bool AngleFits(const QString& angle) {
    if (AngleAccepted(angle)) return true;
    SayAngleError(angle);
    return false;
}

} // namespace

// Drawing and printing start alike: the angle checked, then the angle and
// the distance as typed kept for the figure.
bool ReadAngleAndDistance(const StickInputs& in, StickVars& v) {
    if (!AngleFits(in.angle)) return false;
    const std::optional<Length> tics = ReadLength(in.tics);
    if (!tics) {
        MsgBox(Refusal(Messages::tr("distance between tics"), in.tics, DistanceKind()), kCritical,
               Messages::tr("Distance"));
        return false;
    }
    v.AngleRad = *ReadNumber(in.angle) * kPi / 180;
    v.TicInches = CSng(tics->inches);
    return true;
}

namespace {

// The smallest distance, to four decimals of the unit, whose tics convert
// to at least `twips` and so fit the fill tables.
QString SmallestDistance(int twips, bool onPaper, Unit u) {
    for (long k = long(std::ceil((twips - (onPaper ? 0.5 : 0.0)) / 1440.0 * UnitsPerInch(u) * 10000));; ++k) {
        const QString d = QString::number(k / 10000.0, 'f', 4);
        const double t = static_cast<double>(CSng(ReadLength(d + UnitSuffix(u))->inches)) * 1440;
        if ((onPaper ? std::nearbyint(t) : std::floor(t)) >= twips) return d;
    }
}

// The fill tables stop at a fixed tic count: past it the strings are drawn
// alone, and this says which distance brings the colour back.
void SayFillNeedsLargerDistance(const QString& typed, Integer n, int capacity, int smallestTwips, bool onPaper) {
    const Unit u = TypedUnit(typed);
    MsgBox(Messages::tr("The fill-in colour needs a distance of at least %1 %2 (at most %3 tics); "
                          "\"%4\" gives %5 tics, so the strings are drawn without the colour.")
               .arg(LocalNumber(SmallestDistance(smallestTwips, onPaper, u)), UnitWord(u))
               .arg(capacity)
               .arg(typed.trimmed())
               .arg(n.value()),
           kOkOnly, Messages::tr("Distance"));
}

// The smallest tic spacing from t on whose tic count fits the tables.
template <class Count>
int SmallestFittingSpacing(Integer t, int capacity, Count count) {
    int s = t.value();
    while (s < 32767 && count(Integer(s)).value() > capacity) ++s;
    return s;
}

// A short number for a job title: 0.25, 54, 0.3333.
QString Short(double v) { return QString::number(v, 'g', 6); }

// Draws the chosen cells of a fill; place turns (along, across) offsets into
// a point on the canvas.
template <class Place>
void DrawFill(Canvas& c, const StickFill& f, FillColour colour, Place place) {
    const int n = f.N.value();
    for (int i = 1; i <= n - 1; ++i)
        for (int k = i + 2; k <= n; ++k) {
            if ((i + k) % 2 != colour.parity) continue;
            const std::vector<StickFill::Hatch> hatches = f.CellHatches(i, k);
            // One cell's run of overlapping lines: a back end may send it as one shape.
            c.BeginCell();
            for (const StickFill::Hatch& h : hatches) {
                const auto [x1, y1] = place(h.xa, h.ya);
                const auto [x2, y2] = place(h.xb, h.yb);
                c.Line(kStartGiven | kColorGiven, x1, y1, x2, y2, colour.color);
            }
            c.EndCell();
        }
}

// L for an obtuse angle: the slanted arm reaches back over the vertex, so
// the width left is shared with its backward reach; capped by the height.
Single ObtuseLength(double room, double height, double a) {
    Single l = CSng(Div(room, 1 - std::cos(a)));
    const Single cap = CSng(Div(height, std::sin(a)));
    if (cap < l) l = cap;
    return l;
}

Single CappedLength(Single l, double height, double a) {
    const Single cap = CSng(Div(height, std::sin(a)));
    return cap < l ? cap : l;
}

} // namespace

StickFill::StickFill(int capacity)
    : HX(capacity + 1), Px(capacity + 1), Ph(capacity + 1), M(capacity + 1),
      Xc((capacity + 1) * (capacity + 1)), Hc((capacity + 1) * (capacity + 1)), stride_(capacity + 1) {}

void StickFill::Build(Integer n, Integer t, Single along, Single across, double angleRad, bool rightAngle) {
    N = n;
    const int cnt = n.value();
    M[0] = rightAngle ? 0.0f : CSng(Div(-1, std::tan(angleRad)));
    for (int j = 0; j <= cnt; ++j) {
        HX[j] = t * j;
        Px[j] = CSng(static_cast<double>(S(j)) * along);
        Ph[j] = CSng(static_cast<double>(across) * S(j));
    }
    for (int i = 1; i <= cnt - 1; ++i) M[i] = CSng(Div(HX[i] - Px[cnt - i], Ph[cnt - i]));
    for (int j = 0; j <= cnt; ++j) {
        xc(j, cnt) = CSng(HX[j]);
        hc(j, cnt) = 0;
        xc(0, j) = Px[cnt - j];
        hc(0, j) = Ph[cnt - j];
    }
    for (int i = 1; i <= cnt - 2; ++i)
        for (int k = i + 1; k <= cnt - 1; ++k) {
            const Integer v = CInt(Div(static_cast<double>(xc(k, cnt)) - xc(i, cnt), static_cast<double>(M[i]) - M[k]));
            const Integer x = CInt(static_cast<double>(CSng(v)) * M[i] + xc(i, cnt));
            xc(i, k) = CSng(x);
            hc(i, k) = CSng(-v);
        }
}

std::vector<StickFill::Hatch> StickFill::CellHatches(Integer iI, Integer kI) const {
    const int i = iI.value(), k = kI.value(), a = i - 1, b = k - 1, n = N.value();
    const Integer span = FloorI(static_cast<double>(hc(a, b)) - hc(a, k));
    // A cell with no height between its corners on string a is one hatch
    // line from corner to corner; the ratio would divide by zero.
    const Single ratio =
        span == 0 ? 0.0f : CSng(Div(static_cast<double>(hc(i, k)) - hc(i, b), static_cast<double>(CSng(-span))));
    std::vector<Hatch> out;
    for (int y = 0; y <= span.value(); ++y) {
        const Integer ya = FloorI(hc(a, b) - static_cast<double>(y));
        const Integer yb = FloorI(hc(i, b) - static_cast<double>(S(y)) * ratio);
        const Integer xa = FloorI(xc(a, n) - M[a] * ya);
        const Integer xb = FloorI(xc(i, n) - M[i] * yb);
        out.push_back({xa, ya, xb, yb});
    }
    return out;
}

FillColour DrawFillColour() {
    const Integer r = CInt(Rnd() * 255.0);
    const Integer g = CInt(Rnd() * 255.0);
    const Integer b = CInt(Rnd() * 255.0);
    const Integer parity = FloorI(Rnd() * 2.0);
    return {RGB(r.value(), g.value(), b.value()), parity.value()};
}

namespace {

void DrawRhombus(Canvas& s, StickVars& v, Integer N, Integer T, Single dx, Single dy, double A, const StickFill* fill,
                 const ChosenColours& colours);

// New colours for a drawing of these inputs, drawn as the fills take them:
// the first side's, then the second's where it has colours of its own.
ChosenColours PickColours(const StickInputs& in) {
    ChosenColours c;
    c.chosen = true;
    c.drawing = in;
    c.first = DrawFillColour();
    c.second = in.doubled && in.fill == FillMode::Random ? DrawFillColour() : c.first;
    return c;
}

} // namespace

Integer WindowTicCount(bool doubled, double deg, double A, Integer t, Single SW, Single SH) {
    const double room = static_cast<double>(SW) - 2400, height = static_cast<double>(SH) - 500;
    if (deg > 90) return FloorI(Div(ObtuseLength(room, height, A), t));
    if (!doubled) {
        const Integer vertexY = CInt(height);
        Integer n = CInt(Div(room, t));
        if ((t * n) * std::sin(A) > vertexY) n = CInt(Div(vertexY, t * std::sin(A)));
        return n;
    }
    return FloorI(Div(CappedLength(CSng(Div(room, std::cos(A) + 1)), height, A), t));
}

void DrawStickCurves(Canvas& s, const StickInputs& in, StickVars& v) {
    const Single SW = s.ScaleWidth(), SH = s.ScaleHeight();
    if (!ReadAngleAndDistance(in, v)) return;
    const double deg = *ReadNumber(in.angle);
    const double A = v.AngleRad;
    const double tTwips = Int(static_cast<double>(v.TicInches) * 1440);  // truncated, unlike the page
    if (!DistanceGivesTics(in.tics, tTwips, false)) return;
    const Integer T = FloorI(tTwips);
    const Single dy = CSng(-T * std::sin(A));
    const Single dx = CSng(T * std::cos(A));
    v.VertexX = 2400;
    v.VertexY = CInt(static_cast<double>(SH) - 500);
    const double room = static_cast<double>(SW) - 2400, height = static_cast<double>(SH) - 500;

    auto ticCount = [&](Integer t) { return WindowTicCount(in.doubled, deg, A, t, SW, SH); };
    const Integer N = ticCount(T);
    if (deg > 90) v.VertexX = CInt(Int(ObtuseLength(room, height, A) * std::cos(A - kPi)) + 2400);
    const bool filled = in.fill != FillMode::None && N <= 100;

    s.Cls();
    const int n = N.value();
    auto string = [&](int i, int sign) {
        s.Line(kStartGiven, v.VertexX + sign * ((N - i) * T), v.VertexY,
               CSng(v.VertexX + sign * static_cast<double>(S(i)) * dx),
               CSng(v.VertexY + sign * static_cast<double>(S(i)) * dy));
    };
    StickFill fill(100);
    if (filled) fill.Build(N, T, dx, -dy, A, deg == 90);
    // A new drawing: new colours, which its page keeps.
    v.window = filled ? PickColours(in) : ChosenColours{};

    if (!in.doubled) {
        s.Line(kStartGiven | kStep, v.VertexX, v.VertexY, SH, 0);
        s.SetDrawWidth(1);
        for (int i = 1; i <= n; ++i) string(i, 1);
        if (filled) {
            s.SetDrawWidth(1);
            const Integer vx = v.VertexX, vy = v.VertexY;
            DrawFill(s, fill, v.window.first, [&](Integer x, Integer h) { return std::pair{vx + x, vy - h}; });
        }
    } else {
        const ChosenColours colours = v.window;
        DrawRhombus(s, v, N, T, dx, dy, A, filled ? &fill : nullptr, colours);
    }
    // Said once the strings are on the window, so the figure shows behind it.
    if (in.fill != FillMode::None && !filled)
        SayFillNeedsLargerDistance(in.tics, N, 100, SmallestFittingSpacing(T, 100, ticCount), false);
}

namespace {

// The rhombus on the window: one half, then the same turned through 180
// degrees about the far corner.
void DrawRhombus(Canvas& s, StickVars& v, Integer N, Integer T, Single dx, Single dy, double A, const StickFill* fill,
                 const ChosenColours& colours) {
    const int n = N.value();
    auto string = [&](int i, int sign) {
        s.Line(kStartGiven, v.VertexX + sign * ((N - i) * T), v.VertexY,
               CSng(v.VertexX + sign * static_cast<double>(S(i)) * dx),
               CSng(v.VertexY + sign * static_cast<double>(S(i)) * dy));
    };
    const bool filled = fill != nullptr;
    const Integer TN = T * N;
    auto half = [&](int sign) {
        s.Line(kStartGiven | kStep, v.VertexX, v.VertexY, sign * TN, 0);
        if (n >= 1) s.Line(kStartGiven | kStep, v.VertexX, v.VertexY, sign * dx, sign * dy);
        for (int j = 2; j <= n; ++j) s.Line(kStep, 0, 0, sign * dx, sign * dy);
        for (int i = 0; i <= n; ++i) string(i, sign);
    };
    half(1);
    if (filled) {
        s.SetDrawWidth(1);
        const Integer vx = v.VertexX, vy = v.VertexY;
        DrawFill(s, *fill, colours.first, [&](Integer x, Integer h) { return std::pair{vx + x, vy - h}; });
    }
    v.VertexX = CInt((std::cos(A) + 1) * TN + v.VertexX);
    v.VertexY = CInt(v.VertexY - TN * std::sin(A));
    half(-1);
    if (filled) {
        s.SetDrawWidth(1);
        const Integer vx = v.VertexX, vy = v.VertexY;
        DrawFill(s, *fill, colours.second, [&](Integer x, Integer h) { return std::pair{vx - x, vy + h}; });
    }
}

} // namespace

void PrintStickCurves(Canvas& page, const StickInputs& in, StickVars& v) {
    const Single PW = page.ScaleWidth(), PH = page.ScaleHeight();
    if (!ReadAngleAndDistance(in, v)) return;
    const double deg = *ReadNumber(in.angle);
    const double A = v.AngleRad;
    const double tTwips = static_cast<double>(v.TicInches) * 1440;  // rounded on paper
    if (!DistanceGivesTics(in.tics, std::nearbyint(tTwips), true)) return;
    const Integer T = CInt(tTwips);
    const Single a = CSng(T * std::sin(A));  // across the page
    const Single c = CSng(T * std::cos(A));  // down the page
    v.VertexX = 200;
    v.VertexY = 200;
    const double across = static_cast<double>(PW) - 200;

    // The tic count q for a spacing t, and the arm's length.
    auto length = [&]() -> Single {
        if (!in.doubled)
            return deg > 90 ? ObtuseLength(static_cast<double>(PH) - 200, across, A)
                            : CappedLength(CSng(static_cast<double>(PH) - 200), across, A);
        return deg > 90 ? ObtuseLength(static_cast<double>(PH) - 300, across, A)
                        : CappedLength(CSng(Div(static_cast<double>(PH) - 300, std::cos(A) + 1)), across, A);
    };
    const Single L = length();
    auto ticCount = [&](Integer t) { return CInt(Int(Div(L, t))); };
    const double q = Int(Div(L, T));
    if (deg > 90) v.VertexY = in.doubled ? FloorI(L * std::cos(A - kPi)) : CInt(Int(L * std::cos(A - kPi)) + 200);
    const Integer N = CInt(q);
    const int n = N.value();
    const bool filled = in.fill != FillMode::None && N <= 200;
    const Unit unit = TypedUnit(in.tics);
    page.SetJobTitle(Messages::tr("Stick curves, %1 degrees, %2 %3")
                         .arg(LocalNumber(Short(deg)), LocalNumber(Short(v.TicInches * UnitsPerInch(unit))), UnitName(unit)));

    for (int i = 0; i <= n; ++i)
        page.Line(kStartGiven, v.VertexX, CSng((q - i) * T + v.VertexY), CSng(static_cast<double>(S(i)) * a + v.VertexX),
                  CSng(static_cast<double>(S(i)) * c + v.VertexY));
    StickFill fill(200);
    ChosenColours colours;
    if (filled) {
        fill.Build(N, T, c, a, A, deg == 90);
        page.SetDrawWidth(2);
        // The colours the window shows for this drawing, so that what a
        // preview shows is what prints; new ones only for a page of its own.
        if (v.window.isFor(in)) {
            colours = v.window;
        } else if (v.page.isFor(in)) {
            colours = v.page;
        } else {
            Randomize(Timer());
            colours = v.page = PickColours(in);
        }
        const Integer vx = v.VertexX, vy = v.VertexY;
        DrawFill(page, fill, colours.first, [&](Integer u, Integer h) { return std::pair{vx + h, vy + u}; });
    }
    if (in.doubled) {
        v.VertexY = CInt(T * q * (std::cos(A) + 1) + v.VertexY);
        v.VertexX = CInt(T * q * std::sin(A) + v.VertexX);
        for (int i = 0; i <= n; ++i)
            page.Line(kStartGiven, v.VertexX, CSng(v.VertexY - (q - i) * T),
                      CSng(v.VertexX - static_cast<double>(S(i)) * a), CSng(v.VertexY - static_cast<double>(S(i)) * c));
        if (filled) {
            const Integer vx = v.VertexX, vy = v.VertexY;
            DrawFill(page, fill, colours.second, [&](Integer u, Integer h) { return std::pair{vx - h, vy - u}; });
        }
    }
    page.EndDoc();
    if (in.fill != FillMode::None && !filled)
        SayFillNeedsLargerDistance(in.tics, N, 200, SmallestFittingSpacing(T, 200, ticCount), true);
}

void DrawMultiAngles(Canvas& s, const QString& angle, const QString& tics, StickVars& v) {
    const std::optional<double> typedAngle = ReadNumber(angle);
    if (!typedAngle) {
        SayAngleError(angle);
        return;
    }
    const double deg = *typedAngle;
    // The series stops at the last angle the window takes; below 10 it is
    // empty and the window is only cleared.
    if (deg > 170) {
        MsgBox(Refusal(Messages::tr("angle"), angle,
                       Messages::tr("MultiDrawing1 draws the angles 10, 20, ... up to the typed angle, which can be "
                                      "at most 170 degrees")),
               kCritical, Messages::tr("Angle Error"));
        return;
    }
    // Checked once here: the text does not change between the angles. Past
    // half the arm's reach the tic count times the spacing leaves 16 bits.
    const std::optional<Length> distance = ReadLength(tics);
    if (!distance) {
        MsgBox(Refusal(Messages::tr("distance between tics"), tics, DistanceKind()), kCritical,
               Messages::tr("Distance"));
        return;
    }
    const double tTwips = distance ? std::nearbyint(static_cast<double>(CSng(distance->inches)) * 1440) : 0;
    if (!(tTwips >= 1 && tTwips <= 16383)) {
        const Unit u = TypedUnit(tics);
        MsgBox(Refusal(Messages::tr("distance between tics"), tics,
                       Messages::tr("MultiDrawing1 takes a distance from %1 to %2")
                           .arg(LeastDistance(u, true), LengthWords(16383, false, u, 1440, 2))),
               kCritical, Messages::tr("Distance"));
        return;
    }
    s.Cls();
    v.window = {};  // the window's drawing is gone
    v.AngleRad = deg;
    const Integer last = FloorI(std::max(deg, 0.0));
    for (Integer d = 10; d <= last; d = d + 10) {
        v.AngleRad = CSng(static_cast<double>(CSng(d)) * kPi / 180);
        const double A = v.AngleRad;
        v.TicInches = CSng(distance->inches);
        const Integer T = CInt(static_cast<double>(v.TicInches) * 1440);
        const Single dy = CSng(-T * std::sin(A));
        const Single dx = CSng(T * std::cos(A));
        v.VertexX = 4000;
        v.VertexY = 9500;
        s.Line(kStartGiven | kStep, 4000, 9500, 9500, 0);
        s.Line(kStartGiven | kStep, v.VertexX, v.VertexY, dx, dy);
        Integer j = 2;
        for (;;) {
            const Single sw = s.ScaleWidth();
            const Single xj = CSng(static_cast<double>(S(j.value())) * dx + v.VertexX);
            const Single yj = CSng(static_cast<double>(S(j.value())) * dy + v.VertexY);
            if (!(sw - 100.0 > xj && xj > 0 && yj > 200)) break;
            s.Line(kStep, 0, 0, dx, dy);
            j = j + 1;
        }
        Integer N = j;
        if (T * N > 9500) N = FloorI(Div(9500, T));
        for (int i = 1; i <= N.value(); ++i)
            s.Line(kStartGiven, v.VertexX + (N - i) * T, v.VertexY, CSng(static_cast<double>(S(i)) * dx + v.VertexX),
                   CSng(static_cast<double>(S(i)) * dy + v.VertexY));
    }
}

QString SteppedAngle(const QString& angleText, int button) {
    // Clamped first so any typed number steps without overflowing; every
    // value past these bounds ends at the same limit anyway.
    // Text that is no number steps from 0, as an empty box does.
    Integer a = CInt(std::clamp(ReadNumber(angleText).value_or(0), -100.0, 300.0));
    if (button == 1) a = a + 5;
    else if (button == 2) a = a - 5;
    if (a > 170) a = 170;
    if (a < 10) a = 10;
    return Str(a);
}

bool AngleAccepted(const QString& angleText) {
    const std::optional<double> v = ReadNumber(angleText);
    return v && !(*v < 10 || *v > 170);
}

namespace {

// Translated where it is used: the catalogue is not loaded yet when this is made.
const char* const kAngleError = QT_TRANSLATE_NOOP("Messages", "You must enter an angle >10 and < 170");

// Text that is no number is told so, not given the range it may be inside.
bool SaidNotAnAngle(const QString& typed) {
    if (typed.trimmed().isEmpty() || ReadNumber(typed)) return false;
    MsgBox(MustBe(Messages::tr("angle"), Messages::tr("a number of degrees such as 54"), typed), kCritical,
           Messages::tr("Angle Error"));
    return true;
}

} // namespace

void SayAngleError(const QString& typed) {
    if (SaidNotAnAngle(typed)) return;
    if (typed.trimmed().isEmpty()) {
        MsgBox(Messages::tr("%1; the angle box is empty.").arg(Messages::tr(kAngleError)), kCritical, Messages::tr("Angle Error"));
        return;
    }
    MsgBox(Messages::tr("%1; \"%2\" is not such an angle.").arg(Messages::tr(kAngleError), typed.trimmed()), kCritical,
           Messages::tr("Angle Error"));
}

void SayAngleLeft(const QString& typed) {
    if (SaidNotAnAngle(typed)) return;
    MsgBox(Messages::tr(kAngleError), kCritical, Messages::tr("Angle Error"));
}

} // namespace gp
