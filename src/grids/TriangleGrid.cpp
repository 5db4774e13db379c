/*
 * Prints rows of triangles from a typed base length, base angle and line thickness. The fields are
 * read one after another, each refusing bad input with its own message, and then the page is
 * measured with the routine that later prints it. If the page does not work, further trials find
 * lengths or angles that do, and the message names them. Only a page that passes gets its title,
 * pen width and lines.
 */
#include "TriangleGrid.h"

#include "PageBounds.h"
#include "platform/dialogs.h"
#include "platform/lengths.h"

#include <cmath>

namespace gp {

namespace {

// The row height, which may be past 16 bits.
double rowHeight(Integer L, int degrees) {
    const double pi = 3.141592653;
    // A base of 1440 at 60 degrees gives 720 * tan 60 = 1247.07, so 1247 twips. A base of 100 at 1
    // degree gives 0, which callers have to catch.
    return Int((L / 2.0) * std::tan(degrees * pi / 180));
}

// Rows of triangles of base L and base angle `degrees` over the page.
void drawTriangles(Canvas& page, Integer L, int degrees) {
    const Integer h = FloorI(rowHeight(L, degrees));
    const Integer W = CInt(page.ScaleWidth());
    const Integer H = CInt(page.ScaleHeight());
    const double half = L / 2.0;
    // Without height the rows would not advance.
    if (h <= 0) return;

    Integer r = 0;
    // Only rows that fit whole are drawn, so a row higher than the page leaves it blank.
    for (Integer y = 0; y <= H - h; y = y + h, r = r + 1) {
        // Even rows start half a base in, so the feet of their triangles meet the corners of the
        // row below.
        Integer x = (r.value() % 2 == 0) ? CInt(half) : Integer(0);
        // A triangle starts while a third of its base still fits, so the last may run past the
        // right edge. With W 11520 and L 1440 the limit is 11040, and the triangle at 10800
        // reaches 12240.
        while (x <= W - L / 3.0) {
            page.Line(kStartGiven, x, y, CSng(x + L), y);
            page.Line(kStartGiven, x, y, CSng(x + half), CSng(y + h));
            page.Line(kStartGiven, x, y, CSng(x - half), CSng(y + h));
            // With no start given, the line goes on from the foot of the left leg, along the
            // bottom to x + half. The next one climbs to (x + L, y), where the following
            // triangle's left leg also runs.
            page.Line(kStep, 0, 0, L, 0);
            if (x > 0) page.Line(kStep, 0, 0, CSng(half), -h);
            x = x + L;
        }
    }
}

QString degreesText(int d) { return d == 1 ? QStringLiteral("1 degree") : QStringLiteral("%1 degrees").arg(d); }

} // namespace

void PrintTriangleGrid(Canvas& page, const QString& length, const QString& angle, const QString& thickness) {
    // Everything is checked before the printer hears of the page: a page
    // that would overflow, come out blank or take too many lines is refused
    // with the values that work.
    int thick = 0;
    if (!ReadThickness(thickness, 1, QStringLiteral("Thickness"), thick)) return;
    const std::optional<Length> typed = ReadLengthField(length, QStringLiteral("length"), QStringLiteral("Length"));
    if (!typed) return;
    const Unit unit = typed->unit;
    const double raw = typed->twips();
    if (!(raw >= 1)) {
        MsgBox(QStringLiteral("The length must be more than 0 %1 (at least %2), not %3.")
                   .arg(UnitWord(unit), LengthWords(1, true, unit), Typed(length)),
               kCritical, QStringLiteral("Length"));
        return;
    }
    const double degreesValue = Int(ReadNumber(angle).value_or(NAN));
    // Text that is no number arrives as NaN, which fails every comparison. The negated range
    // refuses it, where a test for below 1 or above 89 would let it through.
    if (!(degreesValue >= 1 && degreesValue <= 89)) {
        MsgBox(QStringLiteral("The angle must be a whole number of degrees from 1 to 89, not %1.").arg(Typed(angle)),
               kCritical, QStringLiteral("Angle"));
        return;
    }
    const int degrees = int(degreesValue);
    const PageArea area = AreaOf(page);
    auto measure = [&](int L, int deg) {
        // Rows without height never end the page.
        if (rowHeight(L, deg) <= 0) return PageMeasure::Endless();
        return MeasurePage(area, kPrintLineBudget, 0, [&](Canvas& c) { drawTriangles(c, L, deg); });
    };
    auto good = [](const PageMeasure& m) { return m.fits(kPrintLineBudget); };
    // The angle is held fixed while lengths are tried.
    const LengthFit fit =
        FitLength(raw, [&](int L) { return measure(L, degrees); }, good);
    if (!fit.fits) {
        const QString typedLength = Typed(length);
        QString text;
        if (fit.tooSmall) {
            text = fit.least > 0
                       ? QStringLiteral("A length of %1 at %2 takes too many lines for one page. The smallest "
                                        "length that works at this angle is %3.")
                             .arg(typedLength, degreesText(degrees))
                             .arg(LengthWords(fit.least, true, unit))
                       : QStringLiteral("No length gives a page at %1.").arg(degreesText(degrees));
        } else {
            // Too high a row or too long a side: say which angles work for
            // this length, else which lengths work for this angle.
            int most = 0;
            // Steeper angles give higher rows, so the search goes down from the typed angle. With
            // a base of 14400, rows are 16171 high at 66 degrees and 15440 at 65, so a page 15840
            // high has room for a row only from 65 down.
            if (raw <= 32767)
                for (int d = degrees - 1; d >= 1 && most == 0; --d)
                    if (good(measure(int(raw), d))) most = d;
            if (most > 0) {
                // Stops at the first angle that fails, so each angle in the range offered has been
                // tried.
                int least = most;
                while (least > 1 && good(measure(int(raw), least - 1))) --least;
                text = QStringLiteral("The angle must be from %1 to %2 degrees for a length of %3, not %4.")
                           .arg(least)
                           .arg(most)
                           .arg(LengthWords(int(raw), false, unit), Typed(angle));
            } else if (fit.most > 0) {
                text = QStringLiteral("A length of %1 does not fit this paper at %2. The largest length "
                                      "that works at this angle is %3.")
                           .arg(typedLength, degreesText(degrees))
                           .arg(LengthWords(fit.most, false, unit));
            } else {
                text = QStringLiteral("No length gives a page at %1 on this paper.").arg(degreesText(degrees));
            }
        }
        // The caption depends on the wording: "A length" at the start marks the message that
        // blames the length, so rewording it would change the caption.
        MsgBox(text, kCritical, fit.tooSmall || text.startsWith(QLatin1String("A length")) ? QStringLiteral("Length")
                                                                                          : QStringLiteral("Angle"));
        return;
    }

    const Integer L = FloorI(raw);
    page.SetJobTitle(QStringLiteral("Triangle grid, %1, %2 degrees").arg(LengthName(L.value(), unit)).arg(degrees));
    page.SetDrawWidth(thick);
    drawTriangles(page, L, degrees);
    page.EndDoc();
}

} // namespace gp
