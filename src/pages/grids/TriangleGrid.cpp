#include "pages/grids/TriangleGrid.h"

#include "pages/core/dialogs.h"
#include "pages/core/lengths.h"
#include "pages/core/messages.h"
#include "pages/core/page_bounds.h"
#include "pages/core/segment_merge.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gp {

namespace {

// The row height, which may be past 16 bits.
double rowHeight(Integer L, int degrees) {
    const double pi = 3.141592653;
    return Int((L / 2.0) * std::tan(degrees * pi / 180));
}

// The strokes along one line of the grid joined where they touch or
// overlap: each run from its first drawn end (at s along the line) to its
// last (at e), and when the first of its strokes was drawn.
struct Run {
    double s, e;
    QPointF a, b;
    long at;
};

void addRun(std::vector<Run>& runs, long& drawn, double s, double e, QPointF a, QPointF b) {
    const long at = drawn++;
    if (e < s) std::swap(s, e), std::swap(a, b);
    for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
        if (s - it->e < kOneLine && it->s - e < kOneLine) {
            if (s < it->s) it->s = s, it->a = a;
            if (e > it->e) it->e = e, it->b = b;
            return;
        }
    }
    runs.push_back({s, e, a, b, at});
}

// A line's runs that touch, joined.
void joinRuns(std::vector<Run>& runs, std::vector<Run>& out) {
    std::sort(runs.begin(), runs.end(), [](const Run& x, const Run& y) { return x.s < y.s; });
    for (size_t i = 0; i < runs.size();) {
        Run run = runs[i];
        for (++i; i < runs.size() && runs[i].s - run.e < kOneLine; ++i) {
            if (runs[i].e > run.e) run.e = runs[i].e, run.b = runs[i].b;
            run.at = std::min(run.at, runs[i].at);
        }
        out.push_back(run);
    }
}

// The same rows as their distinct lines: the horizontal lines by row, the
// slanted ones by where they cross the top (the halves of a side may fall
// half a twip apart, well within a key's step of L), each stroke joined
// into its line as the printer would join it.
void drawTriangleLines(Canvas& page, Integer L, Integer h, Integer W, Integer H) {
    const double half = L / 2.0;
    const double start = CInt(half).value();
    std::vector<std::vector<Run>> across, down, up;
    auto line = [](std::vector<std::vector<Run>>& lines, long key) -> std::vector<Run>& {
        key = std::max(key, 0L);  // never below: `left` lies left of every crossing
        if (size_t(key) >= lines.size()) lines.resize(size_t(key) + 1);
        return lines[size_t(key)];
    };
    // Keys along the top, from a whole number of sides left of every
    // line's crossing: the crossings of one line's strokes are then within
    // half a twip of a whole key.
    const double rows = std::floor(double(H.value()) / h.value()) + 1;
    const double left = (std::ceil(rows * half / L) + 1) * L;
    auto slantKey = [&](double topX) { return std::lround((topX - start + left) / L); };
    long drawn = 0;
    Integer r = 0;
    for (Integer y = 0; y <= H - h; y = y + h, r = r + 1) {
        Integer x = (r.value() % 2 == 0) ? CInt(half) : Integer(0);
        const double rowY = y.value(), nextY = CSng(y + h);
        const double shift = r.value() * half;
        while (x <= W - L / 3.0) {
            const double cx = x.value();
            const Single endX = CSng(x + L), leftX = CSng(x - half);
            addRun(line(across, r.value()), drawn, cx, endX, {cx, rowY}, {endX, rowY});
            addRun(line(down, slantKey(cx - shift)), drawn, rowY, nextY, {cx, rowY}, {CSng(x + half), nextY});
            addRun(line(up, slantKey(cx + shift)), drawn, rowY, nextY, {cx, rowY}, {leftX, nextY});
            const Single bottomEnd = leftX + CSng(L);
            addRun(line(across, r.value() + 1), drawn, leftX, bottomEnd, {leftX, nextY}, {bottomEnd, nextY});
            if (x > 0) {
                const Single topX = bottomEnd + CSng(half);
                addRun(line(up, slantKey(topX + shift)), drawn, rowY, nextY, {topX, rowY}, {bottomEnd, nextY});
            }
            x = x + L;
        }
    }
    // In the order first drawn, as the printer would keep them: neighbours
    // on the page stay neighbours in the job.
    std::vector<Run> out;
    for (auto* lines : {&across, &down, &up})
        for (std::vector<Run>& runs : *lines) joinRuns(runs, out);
    std::sort(out.begin(), out.end(), [](const Run& x, const Run& y) { return x.at < y.at; });
    for (const Run& run : out) page.Line(kStartGiven, CSng(run.a.x()), CSng(run.a.y()), CSng(run.b.x()), CSng(run.b.y()));
}

// Rows of triangles of base L and base angle `degrees` over the page.
void drawTriangles(Canvas& page, Integer L, int degrees) {
    const Integer h = FloorI(rowHeight(L, degrees));
    const Integer W = CInt(page.ScaleWidth());
    const Integer H = CInt(page.ScaleHeight());
    const double half = L / 2.0;
    // Without height the rows would not advance.
    if (h <= 0) return;
    if (page.TakesDistinctLines()) {
        drawTriangleLines(page, L, h, W, H);
        return;
    }

    Integer r = 0;
    for (Integer y = 0; y <= H - h; y = y + h, r = r + 1) {
        Integer x = (r.value() % 2 == 0) ? CInt(half) : Integer(0);
        while (x <= W - L / 3.0) {
            page.Line(kStartGiven, x, y, CSng(x + L), y);
            page.Line(kStartGiven, x, y, CSng(x + half), CSng(y + h));
            page.Line(kStartGiven, x, y, CSng(x - half), CSng(y + h));
            page.Line(kStep, 0, 0, L, 0);
            if (x > 0) page.Line(kStep, 0, 0, CSng(half), -h);
            x = x + L;
        }
    }
}

// Whether a length's number is said starting with a vowel (8, 11, 18, 80):
// "an 8 in side".
bool spokenWithVowel(const QString& length) {
    const QString whole = length.section(u' ', 0, 0).section(u'.', 0, 0);
    return whole.startsWith(u'8') || whole == u"11" || whole == u"18";
}

QString degreesText(int d) { return d == 1 ? Messages::tr("1 degree") : Messages::tr("%1 degrees").arg(d); }

} // namespace

void PrintTriangleGrid(Canvas& page, const QString& length, const QString& angle, const QString& thickness) {
    // Everything is checked before the printer hears of the page: a page
    // that would overflow, come out blank or take too many lines is refused
    // with the values that work.
    int thick = 0;
    if (!ReadThickness(thickness, 1, Messages::tr("Thickness"), thick)) return;
    const std::optional<double> angleNumber = ReadNumber(angle);
    if (!angleNumber) {
        MsgBox(MustBe(Messages::tr("angle"), Messages::tr("a number of degrees such as 60"), angle), kCritical,
               Messages::tr("Angle"));
        return;
    }
    const double degreesValue = Int(*angleNumber);
    if (!(degreesValue >= 1 && degreesValue <= 89)) {
        MsgBox(Messages::tr("The angle must be from 1 to 89 degrees (only its whole part counts), not %1.")
                   .arg(Quoted(angle)),
               kCritical, Messages::tr("Angle"));
        return;
    }
    const int degrees = int(degreesValue);
    const std::optional<Length> typed = ReadLengthField(length, Messages::tr("length"), Messages::tr("Length"));
    if (!typed) return;
    const Unit unit = typed->unit;
    const double raw = typed->twips();
    const PageArea area = AreaOf(page);
    auto measure = [&](int L, int deg) {
        // Rows without height never end the page.
        if (rowHeight(L, deg) <= 0) return PageMeasure::Endless();
        return MeasurePage(area, kPrintLineBudget, 0, [&](Canvas& c) { drawTriangles(c, L, deg); });
    };
    auto good = [](const PageMeasure& m) { return m.fits(kPrintLineBudget); };
    const LengthFit fit =
        FitLength(raw, [&](int L) { return measure(L, degrees); }, good);
    if (!fit.fits) {
        QString text, title = Messages::tr("Length");
        if (!fit.tooSmall && raw <= 32767) {
            // Too high a row: when the angles that work for this length are
            // one run below the typed one, name them, and with them the
            // length that works at the typed angle, if there is one.
            int least = 0, most = 0;
            bool run = true;
            for (int d = 1; d <= 89; ++d) {
                if (!good(measure(int(raw), d))) continue;
                if (least == 0) least = d;
                run = run && (most == 0 || most == d - 1);
                most = d;
            }
            if (most > 0 && most < degrees && run) {
                const QString angles = least == 1 ? Messages::tr("at most %1 degrees").arg(most)
                                                  : Messages::tr("from %1 to %2 degrees").arg(least).arg(most);
                if (fit.most > 0) {
                    const QString side = LengthName(int(raw), unit);
                    text = (spokenWithVowel(side)
                                ? Messages::tr("An %1 side at %2 does not fit on the page: make the length at most "
                                               "%3 %4 or the angle %5.")
                                : Messages::tr("A %1 side at %2 does not fit on the page: make the length at most "
                                               "%3 %4 or the angle %5."))
                               .arg(side, degreesText(degrees),
                                    LengthNumber(fit.most, false, unit), UnitName(unit), angles);
                    title = Messages::tr("Length and Angle");
                } else {
                    text = Messages::tr("The angle must be from %1 to %2 degrees for a length of %3, not %4.")
                               .arg(least)
                               .arg(most)
                               .arg(LengthWords(int(raw), false, unit), Quoted(angle));
                    title = Messages::tr("Angle");
                }
            }
        }
        if (text.isEmpty()) {
            RefusalWords words;
            words.noun = Messages::tr("length");
            words.unit = unit;
            words.at = Messages::tr(" at %1").arg(degreesText(degrees));
            words.under = Messages::tr(" at this angle");
            words.none = fit.tooSmall ? Messages::tr("No length gives a page at %1.").arg(degreesText(degrees))
                                      : Messages::tr("No length gives a page at %1 on this paper.")
                                            .arg(degreesText(degrees));
            text = LengthRefusal(words, length, raw, fit);
        }
        MsgBox(text, kCritical, title);
        return;
    }

    const Integer L = FloorI(raw);
    page.SetJobTitle(Messages::tr("Triangle grid, %1, %2 degrees").arg(LengthName(L.value(), unit)).arg(degrees));
    page.SetDrawWidth(thick);
    drawTriangles(page, L, degrees);
    page.EndDoc();
}

} // namespace gp
