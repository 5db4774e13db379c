/*
 * Builds a stitching card from a string drawing and prints it: holes to prick, with equal numbers
 * where a thread joins two of them. The two print functions check their inputs, build a StitchPlan
 * in a frame of its own, have it laid out for the page, and draw it only when it fits. When no
 * font size leaves room for the numbers, they search for a spacing or tic count that does, name it
 * in a note at the foot and lay the card out again. Measuring and drawing share the page's font,
 * so the order of font settings matters.
 */
#include "pages/stringart/StitchCard.h"

#include "pages/core/dialogs.h"
#include "pages/core/lengths.h"
#include "pages/core/messages.h"
#include "pages/core/page_bounds.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <unordered_map>

namespace gp {

namespace {

constexpr double kMargin = 200;     // from the printable area's edges
constexpr double kFootGap = 240;    // between the figure and the lines at the foot
constexpr double kFootFont = 10;
constexpr int kCircleSides = 16;    // a 16-gon is within a quarter dot of the circle at 600 dpi

double Dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
double Norm(QPointF a) { return std::hypot(a.x(), a.y()); }
QPointF Direction(QPointF a) {
    const double n = Norm(a);
    // Points that coincide have no direction; they get (0, -1), so the result is still a unit
    // vector.
    return n > 0 ? a / n : QPointF(0, -1);
}

// The normal of the line from p through direction d on the side away from `inside`.
QPointF AwayFrom(QPointF p, QPointF d, QPointF inside) {
    // (-dy, dx) is one of the two normals; a positive dot product means it points inward and is
    // flipped. With d = (1, 0) and inside - p = (0, 5), the normal (0, 1) gives 5 and becomes (0,
    // -1).
    QPointF n = Direction(QPointF(-d.y(), d.x()));
    if (Dot(n, inside - p) > 0) n = -n;
    return n;
}

double DistanceToBox(QPointF p, const QRectF& r) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// Items in square cells, to find those near a point without walking them all.
class Cells {
public:
    explicit Cells(double size) : size_(size) {}
    void Add(const QRectF& r, int item) {
        // An item goes into every cell its rectangle touches, so Near visits only the cells of the
        // area asked about. Repeated reports do no harm, since the callers' tests can only turn ok
        // off.
        for (long long x = cell(r.left()); x <= cell(r.right()); ++x)
            for (long long y = cell(r.top()); y <= cell(r.bottom()); ++y) cells_[key(x, y)].push_back(item);
    }
    // Every item whose cells meet r, perhaps more than once.
    template <class F>
    void Near(const QRectF& r, F f) const {
        for (long long x = cell(r.left()); x <= cell(r.right()); ++x)
            for (long long y = cell(r.top()); y <= cell(r.bottom()); ++y)
                if (const auto it = cells_.find(key(x, y)); it != cells_.end())
                    for (int i : it->second) f(i);
    }

private:
    // Coordinates can be negative, so the floor is needed: with cells of 400, -10 belongs to cell
    // -1, while a bare cast would give 0.
    long long cell(double v) const { return static_cast<long long>(std::floor(v / size_)); }
    // Packs both cell numbers into one key. Adding 2^20 lifts negative ones above zero, and y has
    // 2^22 values before it runs into x, so keys stay distinct for y from -2^20 to 3 * 2^20 - 1.
    static long long key(long long x, long long y) { return (x + (1 << 20)) * (1LL << 22) + (y + (1 << 20)); }
    double size_;
    std::unordered_map<long long, std::vector<int>> cells_;
};

QString NumbersText(const std::vector<int>& numbers) {
    QStringList parts;
    for (int n : numbers) parts << QString::number(n);
    return parts.join(QLatin1Char(','));
}

// The numbers at one size: each beside its hole, on its outward side (or
// the other, where the hole allows it); empty when one does not find room.
std::vector<StitchLabel> PlaceNumbers(Canvas& page, const StitchPlan& plan, double size) {
    page.SetFontSize(size);
    const double r = kStitchHoleRadius;
    const double cell = 400;
    Cells holes(cell);
    for (int i = 0; i < int(plan.holes.size()); ++i) {
        const QPointF p = plan.holes[i].at;
        holes.Add(QRectF(p, p), i);
    }
    Cells placed(cell);
    std::vector<StitchLabel> labels;
    for (int i = 0; i < int(plan.holes.size()); ++i) {
        const StitchPlan::Hole& h = plan.holes[i];
        if (h.numbers.empty()) continue;
        const QString text = NumbersText(h.numbers);
        const double w = page.TextWidth(text), ht = page.TextHeight(text);
        // Clear of circles by a fifth of the text's height, of other numbers by a
        // point at least, so that each reads as a number of its own.
        const double toCircle = std::max(24.0, 0.2 * ht), toNumber = std::max(20.0, 0.15 * ht);
        bool done = false;
        for (int side = 0; side < (h.eitherSide ? 2 : 1) && !done; ++side) {
            const QPointF n = side == 0 ? h.outward : -h.outward;
            // How far the box extends from its centre along n. For a text of 200 by 200 and n =
            // (1, 0), toCircle is 40 and reach 100, so the centre lies 170 from the hole and the
            // near edge 70, which is 40 past the circle's radius of 30.
            const double reach = w / 2 * std::abs(n.x()) + ht / 2 * std::abs(n.y());
            const QPointF c = h.at + n * (r + toCircle + reach);
            const QRectF box(c.x() - w / 2, c.y() - ht / 2, w, ht);
            // The label's distance from its own hole; another hole as near or nearer rules the
            // place out. It is at least r + toCircle, so a search widened by it serves both tests.
            const double own = Norm(c - h.at);
            bool ok = true;
            holes.Near(box.adjusted(-own, -own, own, own), [&](int j) {
                if (j == i || !ok) return;
                const QPointF q = plan.holes[j].at;
                if (DistanceToBox(q, box) < r + toCircle || Norm(c - q) <= own) ok = false;
            });
            const QRectF apart = box.adjusted(-toNumber, -toNumber, toNumber, toNumber);
            placed.Near(apart, [&](int j) {
                if (ok && labels[j].box.intersects(apart)) ok = false;
            });
            if (!ok) continue;
            // The index stored is the one the label gets from push_back on the next line, so this
            // must come first. Placed labels are not moved again: an early one can take the room
            // of a later one.
            placed.Add(apart, int(labels.size()));
            labels.push_back({i, text, box});
            done = true;
        }
        // One number without room gives up the whole size, so a partly numbered card is never
        // returned.
        if (!done) return {};
    }
    return labels;
}

QRectF Bounds(const StitchPlan& plan, const std::vector<StitchLabel>& labels) {
    QRectF b;
    bool any = false;
    auto take = [&](const QRectF& r) {
        b = any ? b.united(r) : r;
        any = true;
    };
    const double r = kStitchHoleRadius;
    for (const StitchPlan::Hole& h : plan.holes) take(QRectF(h.at.x() - r, h.at.y() - r, 2 * r, 2 * r));
    for (const StitchLabel& l : labels) take(l.box);
    for (const QLineF& l : plan.lines) take(QRectF(l.p1(), l.p2()).normalized());
    return b;
}

// The note's lines (a line break between them), then the instruction.
QStringList FootLines(const QString& note) {
    QStringList lines = note.isEmpty() ? QStringList() : note.split(QLatin1Char('\n'));
    lines << StitchInstruction();
    return lines;
}

QString Inches(double twips) { return QString::number(twips / 1440, 'f', 2); }

} // namespace

int StitchPlan::AddHole(QPointF at, QPointF outward, bool eitherSide) {
    // Two results for one hole can round to different twips, as 100.499 and 100.501 go to 100 and
    // 101, so the neighbouring twips are searched too before the exact test.
    const long long cx = std::llround(at.x()), cy = std::llround(at.y());
    auto key = [](long long x, long long y) { return (x + (1 << 20)) * (1LL << 22) + (y + (1 << 20)); };
    for (long long x = cx - 1; x <= cx + 1; ++x)
        for (long long y = cy - 1; y <= cy + 1; ++y)
            if (const auto it = index_.find(key(x, y)); it != index_.end())
                for (int i : it->second)
                    if (std::abs(holes[i].at.x() - at.x()) < 0.01 && std::abs(holes[i].at.y() - at.y()) < 0.01) return i;
    // A point met again returns above and keeps the first call's outward and eitherSide, so the
    // order of calls decides where a shared hole's number goes. Appending keeps the indices
    // already handed out valid.
    holes.push_back({at, outward, eitherSide, {}});
    index_[key(cx, cy)].push_back(int(holes.size()) - 1);
    return int(holes.size()) - 1;
}

void StitchPlan::Thread(int a, int b, int number) {
    for (int i : {a, b}) {
        std::vector<int>& n = holes[i].numbers;
        // Keeps the list sorted and without repeats: 3 put into 1, 4 gives 1, 3, 4, and a second 3
        // changes nothing.
        if (std::find(n.begin(), n.end(), number) == n.end()) n.insert(std::upper_bound(n.begin(), n.end(), number), number);
    }
}

QString StitchInstruction() {
    return Messages::tr("Prick each hole. Stitch 1 to 1, 2 to 2, ... The curve appears where the threads cross.");
}

StitchLayout LayOutStitchCard(Canvas& page, const StitchPlan& plan, const QString& note) {
    StitchLayout out;
    const double W = page.ScaleWidth(), H = page.ScaleHeight();
    out.area = QSizeF(W, H);
    // A hole counts as its 16 polygon sides, so 300 holes and 4 lines make 4804. Over the budget
    // nothing is measured and needed stays unset.
    const long lines = long(plan.holes.size()) * kCircleSides + long(plan.lines.size());
    if (lines > kPrintLineBudget) {
        out.tooManyLines = true;
        return out;
    }
    page.SetFontName(QStringLiteral("Arial"));
    for (double size : kStitchFontSizes) {
        out.labels = PlaceNumbers(page, plan, size);
        if (!out.labels.empty()) {
            out.fontSize = size;
            break;
        }
    }
    // PlaceNumbers leaves the last size it tried on the page, so the foot's own size must be set
    // before its lines are measured.
    page.SetFontSize(kFootFont);
    double footW = 0, footH = 0;
    for (const QString& l : FootLines(note)) {
        footW = std::max<double>(footW, page.TextWidth(l));
        footH += page.TextHeight(l);
    }
    const QRectF b = Bounds(plan, out.labels);
    out.needed = QSizeF(std::max(b.width(), footW) + 2 * kMargin, b.height() + kFootGap + footH + 2 * kMargin);
    out.fits = out.needed.width() <= W && out.needed.height() <= H;
    // Centred across the area, at its top.
    out.offset = QPointF((W - b.width()) / 2 - b.left(), kMargin - b.top());
    // Only the labels are moved into page coordinates. The plan keeps its own, so DrawCard adds
    // the offset to holes and lines but not to labels.
    for (StitchLabel& l : out.labels) l.box.translate(out.offset);
    return out;
}

namespace {

// Draws a card that fits and sends it.
void DrawCard(Canvas& page, const StitchPlan& plan, const StitchLayout& lay, const QString& note,
              const QString& title) {
    page.SetDrawWidth(1);
    page.SetDrawStyle(0);
    page.SetForeColor(0);
    page.SetFontName(QStringLiteral("Arial"));
    const QPointF o = lay.offset;
    for (const QLineF& l : plan.lines)
        page.Line(kStartGiven, CSng(l.x1() + o.x()), CSng(l.y1() + o.y()), CSng(l.x2() + o.x()), CSng(l.y2() + o.y()));
    const double r = kStitchHoleRadius;
    for (const StitchPlan::Hole& h : plan.holes) {
        const QPointF c = h.at + o;
        auto at = [&](int k) {
            const double a = 2 * std::numbers::pi * k / kCircleSides;
            return QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        };
        page.Line(kStartGiven, CSng(at(0).x()), CSng(at(0).y()), CSng(at(1).x()), CSng(at(1).y()));
        // Later sides go on from the page's current point, so the zeros are no start and nothing
        // may move that point in between. k = 16 comes back to the first corner and closes the
        // outline.
        for (int k = 2; k <= kCircleSides; ++k) page.Line(kNoFlags, 0, 0, CSng(at(k).x()), CSng(at(k).y()));
    }
    if (lay.fontSize > 0) {
        page.SetFontSize(lay.fontSize);
        for (const StitchLabel& l : lay.labels) {
            page.SetCurrentX(CSng(l.box.left()));
            page.SetCurrentY(CSng(l.box.top()));
            page.Print(l.text);
        }
    }
    page.SetFontSize(kFootFont);
    const double H = page.ScaleHeight();
    double footH = 0;
    const QStringList foot = FootLines(note);
    for (const QString& l : foot) footH += page.TextHeight(l);
    page.SetCurrentY(CSng(H - kMargin - footH));
    for (const QString& l : foot) {
        page.SetCurrentX(CSng(kMargin));
        page.Print(l);
    }
    page.SetJobTitle(title);
    page.EndDoc();
}

// Puts back the page's pen, font and current point when the card is done,
// printed or refused: measuring the numbers sets the font too.
struct KeepSettings {
    Canvas& page;
    // Reads page, which must therefore be declared before it; KeepSettings{page} takes the
    // snapshot at once.
    Canvas::Settings kept = page.CurrentSettings();
    ~KeepSettings() { page.Restore(kept); }
};

// A short number for a job title: 0.25, 54, 0.3333.
QString Short(double v) { return QString::number(v, 'g', 6); }

QString SizeWords(QSizeF s) { return Messages::tr("%1 x %2 in").arg(Inches(s.width()), Inches(s.height())); }

} // namespace

StitchPlan StickStitchPlan(bool doubled, double deg, double A, Integer t, double spacing, Single windowW,
                           Single windowH) {
    // The window's spacing t decides how many tics there are, and spacing only where they lie, so
    // the paper has the window's strings even where the two differ by a fraction of a twip.
    const int n = WindowTicCount(doubled, deg, A, t, windowW, windowH).value();
    // (u along the first arm, h across it) is printed at (h, u): the first arm down the page.
    auto at = [](double u, double h) { return QPointF(h, u); };
    const double c = std::cos(A), s = std::sin(A), L = n * spacing;
    const QPointF V = at(0, 0), HN = at(L, 0), SN = at(L * c, L * s);
    auto H = [&](int j) { return at(j * spacing, 0); };
    auto S = [&](int i) { return at(i * spacing * c, i * spacing * s); };
    StitchPlan p;
    if (n < 1) return p;
    const QPointF inside = doubled ? (V + at(L * (1 + c), L * s)) / 2 : (H(1) + S(1)) / 2;
    const QPointF alongH = HN - V, alongS = SN - V;
    // The holes are the ends of the window's strings: on one side the first
    // arm's last tic is none (the window draws that arm to its edge instead).
    const int last = doubled ? n : n - 1;
    std::vector<int> arm1(n + 1), arm2(n + 1);
    for (int j = 0; j <= last; ++j)
        arm1[j] = p.AddHole(H(j), j == 0 ? Direction(V - inside) : AwayFrom(V, alongH, inside));
    // S(0) is the vertex, already added by the first arm, so this returns that hole and the vertex
    // keeps its direction away from inside.
    for (int i = 0; i <= n; ++i) arm2[i] = p.AddHole(S(i), AwayFrom(V, alongS, inside));
    p.lines = {{V, H(last)}, {V, SN}};
    // The two tics of a string add up to n: with n = 4, number 1 joins tic 3 of the first arm to
    // tic 1 of the slanted one. arm1[n], unset on one side, is not used.
    for (int i = 1; i <= n - 1; ++i) p.Thread(arm1[n - i], arm2[i], i);
    if (doubled) {
        // The second half, turned through 180 degrees about the rhombus centre.
        const QPointF V2 = at(L * (1 + c), L * s);
        std::vector<int> side1(n + 1), side2(n + 1);
        for (int i = 0; i <= n; ++i) {
            // i = 0 lands on SN here, and i = n on HN in the next line, so those corners reuse the
            // holes of the first half.
            side1[i] = p.AddHole(V2 - at((n - i) * spacing, 0), AwayFrom(V2, -alongH, inside));
            side2[i] = p.AddHole(V2 - at(i * spacing * c, i * spacing * s), AwayFrom(V2, -alongS, inside));
        }
        p.lines.push_back({V2, SN});
        p.lines.push_back({V2, HN});
        // Numbers go on where the first half stopped: with n = 4 it used 1 to 3, and these are 4
        // to 6.
        for (int i = 1; i <= n - 1; ++i) p.Thread(side1[i], side2[i], n - 1 + i);
    }
    return p;
}

void PrintStickStitchCard(Canvas& page, const StickInputs& in, Single windowW, Single windowH, StickVars& v) {
    const KeepSettings keep{page};
    // Fills AngleRad and TicInches in v; the dereferences below rely on it having accepted both
    // texts.
    if (!ReadAngleAndDistance(in, v)) return;
    const double deg = *ReadNumber(in.angle);
    const double A = v.AngleRad;
    const Length typed = *ReadLength(in.tics);
    const double spacing = typed.inches * 1440;
    const Unit unit = typed.unit;
    const QString title = Messages::tr("Distance");
    const QString what = Quoted(in.tics);
    // The negated comparison also refuses a spacing that is not a number, and 1e-9 lets through a
    // length that misses 90 twips by rounding alone.
    if (!(spacing >= kLeastHoleSpacing - 1e-9)) {
        MsgBox(Messages::tr("A stitch card needs holes at least %1 apart, so %2 is too small a distance between tics.")
                   .arg(LengthWords(int(kLeastHoleSpacing), true, unit), what),
               kCritical, title);
        return;
    }
    // Draw It truncates the distance to whole twips.
    const double raw = std::floor(static_cast<double>(v.TicInches) * 1440);
    // The holes on the first arm: one more than its tics on a rhombus, one
    // fewer on one side, where its last tic is no string's end.
    auto holes = [&](int t) {
        // Matches the holes StickStitchPlan makes: with 4 tics a rhombus has 0 to 4 on the first
        // arm, five holes, and one side has 0 to 3, four holes.
        return WindowTicCount(in.doubled, deg, A, Integer(t), windowW, windowH).value() + (in.doubled ? 1 : 0);
    };
    // The range is tested first, so holes gets no value beyond 32767. A typed 0.3333 in has a
    // spacing of 479.952 but a raw of 479.
    if (raw > 32767 || holes(int(raw)) < 3) {
        int most = int(std::min(raw, 32767.0));
        while (most >= int(kLeastHoleSpacing) && holes(most) < 3) --most;
        MsgBox(Messages::tr("At a distance between tics of %1 the arms hold fewer than 3 holes each; a stitch card needs "
                            "3 or more: type a distance of at most %2.")
                   .arg(what, LengthWords(most, false, unit)),
               kCritical, title);
        return;
    }
    const StitchPlan plan = StickStitchPlan(in.doubled, deg, A, Integer(int(raw)), spacing, windowW, windowH);
    StitchLayout lay = LayOutStitchCard(page, plan, QString());
    QString note;
    if (lay.fontSize == 0) {
        // The least distance from the typed one on whose holes take numbers.
        int least = 0;
        // Widens the distance a twip at a time, by an inch at most, testing the smallest font size
        // only. The tic count can change with the distance, so the plan is built anew each time.
        for (int k = 1; k <= 1440 && !least; ++k) {
            const int t = int(raw) + k;
            if (t > 32767 || holes(t) < 3) break;
            const StitchPlan wider = StickStitchPlan(in.doubled, deg, A, Integer(t), t, windowW, windowH);
            if (!PlaceNumbers(page, wider, kStitchFontSizes[std::size(kStitchFontSizes) - 1]).empty()) least = t;
        }
        note = least ? Messages::tr("The holes are too close together for numbers, so the card has none.\nNumbers need a "
                                    "distance between tics of at least %1.")
                           .arg(LengthWords(least, true, unit))
                     : Messages::tr("The holes are too close together for numbers, so the card has none.");
        // The note adds lines to the foot, so needed and fits have to be worked out again.
        lay = LayOutStitchCard(page, plan, note);
    }
    if (lay.tooManyLines || !lay.fits) {
        MsgBox(Messages::tr("At a distance between tics of %1 the stitch card is %2, larger than the printable area of "
                            "%3: type a smaller distance.")
                   .arg(what, SizeWords(lay.needed), SizeWords(lay.area)),
               kCritical, title);
        return;
    }
    DrawCard(page, plan, lay, note,
             Messages::tr("Stitch card, %1 degrees, %2 %3")
                 .arg(Short(deg), Short(v.TicInches * UnitsPerInch(unit)), UnitName(unit)));
}

StitchPlan ArtStitchPlan(const StringArt& art, Integer tics) {
    StitchPlan p;
    const int n = art.NumPts.value(), T = tics.value();
    // A stored point (x, y) is printed at (y, x), as Print It prints it.
    auto P = [&](int k) { return QPointF(art.PtY[k].value(), art.PtX[k].value()); };
    for (int k = 2; k <= n; ++k) p.lines.push_back({P(k - 1), P(k)});
    // The points go in before the tics, so a tic that falls on a corner finds the hole already
    // there.
    for (int k = 1; k <= n; ++k) p.AddHole(P(k), QPointF(0, -1), true);
    // Has to come before the loop, which divides by T.
    if (T < 1) return p;
    for (int k = 3; k <= n; ++k) {
        const QPointF A = P(k - 2), B = P(k - 1), C = P(k);
        const QPointF ab = B - A, bc = C - B;
        const double cross = ab.x() * bc.y() - ab.y() * bc.x();
        // Strings of a straight run lie on its line: they cross nothing.
        const bool crossing = std::abs(cross) > 1e-9 * Norm(ab) * Norm(bc) && Norm(ab) > 0 && Norm(bc) > 0;
        // A middle side is walked twice, as BC and in the next round as AB. The second walk finds
        // the same holes, which keep the outward of the first; eitherSide lets a number cross over
        // when that side has no room.
        const QPointF outAB = AwayFrom(A, ab, C), outBC = AwayFrom(B, bc, A);
        for (int i = 1; i <= T; ++i) {
            const int a = p.AddHole(A + ab * (double(i) / T), outAB, true);
            const int b = p.AddHole(B + bc * (double(i) / T), outBC, true);
            // At i = T both ends are corners and the string would be the side BC itself, so it
            // gets no number.
            if (crossing && i < T) p.Thread(a, b, i);
        }
    }
    return p;
}

void PrintArtStitchCard(Canvas& page, const StringArt& art, Integer tics) {
    const KeepSettings keep{page};
    const QString title = Messages::tr("Number of tics");
    const int n = art.NumPts.value(), T = tics.value();
    if (n < 3) {
        MsgBox(Messages::tr("You may not print a shape with less than three points"), kOkOnly,
               Messages::tr("Need More Points"));
        return;
    }
    if (T < 2) {
        MsgBox(Messages::tr("A stitch card needs 3 or more holes on each side, so the number of tics on each line must "
                            "be 2 or more."),
               kCritical, title);
        return;
    }
    // The shortest side strung decides how many tics leave holes apart.
    double shortest = -1;
    for (int k = 2; k <= n; ++k) {
        const double len = std::hypot(double(art.PtX[k] - art.PtX[k - 1]), double(art.PtY[k] - art.PtY[k - 1]));
        if (len > 0 && (shortest < 0 || len < shortest)) shortest = len;
    }
    if (shortest < 0 || shortest / T < kLeastHoleSpacing - 1e-9) {
        // The most tics that keep holes 90 twips apart: a shortest side of 500 allows floor(5.56)
        // = 5, so 6 tics, 83.3 apart, are refused. The 1e-9 keeps rounding from costing a tic.
        const int most = shortest < 0 ? 0 : int(std::floor(shortest / kLeastHoleSpacing + 1e-9));
        MsgBox(most >= 2 ? Messages::tr("With %1 tics on each line the holes of the drawing's shortest side are less than "
                                        "%2 apart, too close to prick: type at most %3 tics for a stitch card.")
                               .arg(T)
                               .arg(LengthWords(int(kLeastHoleSpacing), true, Unit::Inch))
                               .arg(most)
                         : Messages::tr("The drawing has a side too short for 3 holes %1 apart, so it gives no stitch "
                                        "card.")
                               .arg(LengthWords(int(kLeastHoleSpacing), true, Unit::Inch)),
               kCritical, title);
        return;
    }
    const StitchPlan plan = ArtStitchPlan(art, tics);
    StitchLayout lay = LayOutStitchCard(page, plan, QString());
    QString note;
    if (lay.fontSize == 0) {
        int fewer = 0;
        // Counting down from T - 1, the first count whose numbers find room is the largest below T
        // that does.
        for (int t = T - 1; t >= 2 && !fewer; --t)
            if (!PlaceNumbers(page, ArtStitchPlan(art, Integer(t)), kStitchFontSizes[std::size(kStitchFontSizes) - 1])
                     .empty())
                fewer = t;
        note = fewer ? Messages::tr("The holes are too close together for numbers, so the card has none.\nNumbers need "
                                    "%1 tics on each line or fewer.")
                           .arg(fewer)
                     : Messages::tr("The holes are too close together for numbers, so the card has none.");
        lay = LayOutStitchCard(page, plan, note);
    }
    if (lay.tooManyLines || !lay.fits) {
        // The line count is asked about first, because the layout then has no needed size to
        // quote.
        MsgBox(lay.tooManyLines
                   ? Messages::tr("With %1 tics on each line the stitch card has too many holes for one page: type "
                                  "fewer tics.")
                         .arg(T)
                   : Messages::tr("The stitch card of this drawing is %1, larger than the printable area of %2.")
                         .arg(SizeWords(lay.needed), SizeWords(lay.area)),
               kCritical, title);
        return;
    }
    DrawCard(page, plan, lay, note, Messages::tr("Stitch card, %1 tics").arg(T));
}

} // namespace gp
