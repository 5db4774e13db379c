#include "pages/grids/HexagonGrids.h"

#include "pages/core/dialogs.h"
#include "pages/core/lengths.h"
#include "pages/core/messages.h"
#include "pages/core/page_bounds.h"

#include <cmath>
#include <optional>

namespace gp {

namespace {

const double kPi = 3.141592653;
const double kSixty = kPi / 3;

// The hexagon with top-left corner (x, y), side L and half-height k,
// flat top and bottom.
void hexagon(Canvas& page, Single x, Single y, Integer L, Integer k) {
    const Single half = CSng(L / 2.0);
    page.Line(kStartGiven | kStep, x, y, L, 0);
    page.Line(kStep, 0, 0, half, k);
    page.Line(kStep, 0, 0, -half, k);
    page.Line(kStep, 0, 0, -L, 0);
    page.Line(kStep, 0, 0, -half, -k);
    page.Line(kStep, 0, 0, half, -k);
}

// The thickness and side of a page, or nothing when the user was told why
// they give none. `smallest` is the least side, in twips, that draws
// anything: below it the page would come out blank or never end.
struct Input {
    int thick;
    Integer L;
    Unit unit;
};
std::optional<Input> readInput(const QString& length, const QString& thickness, int smallest, const char* what) {
    int thick = 0;
    if (!ReadThickness(thickness, 1, Messages::tr("Thickness"), thick)) return std::nullopt;
    const std::optional<Length> typed = ReadLengthField(length, Messages::tr("length"), Messages::tr("Length"));
    if (!typed) return std::nullopt;
    const Unit unit = typed->unit;
    const double lengthValue = typed->twips();
    if (!(lengthValue >= smallest && lengthValue <= 32767)) {
        MsgBox(Messages::tr("The length must be %1 for %2, not %3.")
                   .arg(LengthRangeText(smallest, 32767, unit), Messages::tr(what), Quoted(length)),
               kCritical, Messages::tr("Length"));
        return std::nullopt;
    }
    return Input{thick, FloorI(lengthValue), unit};
}

// The side cut to half the page, shown back in the length field in the
// typed unit cut to two decimals (inches as a plain number).
void fitHalfPage(Integer& L, Integer W, Unit unit, QString& length) {
    if (W / 2.0 < L) {
        L = FloorI(W / 2.0);
        if (unit == Unit::Inch) length = Str(Int(L / 1440.0 * 100) / 100);
        else length = Str(Int(L / 1440.0 * (unit == Unit::Centimetre ? 254 : 2540)) / 100) + u' ' + UnitSuffix(unit);
    }
}

// The scaling factor, or nothing after the message saying it is none.
std::optional<double> readScale(const QString& scale) {
    const std::optional<double> s = ReadNumber(scale);
    if (!s) MsgBox(NotANumber(Messages::tr("scaling factor"), scale, QStringLiteral("0.5")), kCritical,
                   Messages::tr("Scaling Factor"));
    return s;
}

// The next side of a shrinking (or growing) series, or nothing once it
// leaves what the loop takes: beyond 16 bits it would end the loop anyway.
std::optional<Integer> nextSide(Integer L, double s) {
    const double next = L * s;
    if (!(next > -32768.5 && next < 32767.5)) return std::nullopt;
    return CInt(next);
}

void drawHoneycomb(Canvas& page, Integer L) {
    const Integer k = FloorI((L / 2.0) * std::tan(kSixty));
    const Integer W = CInt(page.ScaleWidth());
    const Integer H = CInt(page.ScaleHeight());
    Integer c = 0;
    for (Integer x = CInt(L / 2.0); x < W - 1.4 * L; x = CInt(x + 1.5 * L)) {
        for (Integer y = (c.value() % 2 != 0) ? k : Integer(0); y < H - k; y = y + 2 * k) hexagon(page, x, y, L, k);
        c = c + 1;
    }
}

} // namespace

void PrintHoneycomb(Canvas& page, const QString& length, const QString& thickness) {
    int thick = 0;
    if (!ReadThickness(thickness, 1, Messages::tr("Thickness"), thick)) return;
    const std::optional<Length> typed = ReadLengthField(length, Messages::tr("length"), Messages::tr("Length"));
    if (!typed) return;
    const double raw = typed->twips();
    const int most = 5760;
    const PageArea area = AreaOf(page);
    auto measure = [&](int L) {
        if (L > most) L = most;
        // Below two twips the half-height is 0 and the rows would not advance.
        if (Int((L / 2.0) * std::tan(kSixty)) <= 0) return PageMeasure::Endless();
        return MeasurePage(area, kPrintLineBudget, 0, [&](Canvas& c) { drawHoneycomb(c, L); });
    };
    const LengthFit fit = FitLength(raw, measure, [](const PageMeasure& m) { return m.fits(kPrintLineBudget); });
    if (!fit.fits) {
        RefusalWords words;
        words.noun = Messages::tr("length");
        words.unit = typed->unit;
        words.none = Messages::tr("No length gives a honeycomb on this paper.");
        MsgBox(LengthRefusal(words, length, raw, fit), kCritical, Messages::tr("Length"));
        return;
    }
    Integer L = FloorI(raw);
    if (L > most) L = most;
    page.SetJobTitle(Messages::tr("Hexagon grid, %1").arg(LengthName(L.value(), typed->unit)));
    page.SetDrawWidth(thick);
    drawHoneycomb(page, L);
    page.EndDoc();
}

HexagonFields PrintTarget(Canvas& page, const QString& length, const QString& thickness, const QString& scale) {
    HexagonFields shown{length, scale};
    const auto in = readInput(length, thickness, 72, QT_TRANSLATE_NOOP("Messages", "a target"));
    if (!in) return shown;
    const std::optional<double> factor = readScale(scale);
    if (!factor) return shown;
    if (*factor >= 1) shown.scale = QStringLiteral("0.99");
    Integer L = in->L;
    if (L > 5760) L = 5760;
    const Integer W = CInt(page.ScaleWidth());
    fitHalfPage(L, W, in->unit, shown.length);
    page.SetJobTitle(Messages::tr("Hexagon target, %1, scale %2")
                         .arg(LengthName(L.value(), in->unit), shown.scale.trimmed()));
    page.SetDrawWidth(in->thick);
    Integer x = CInt(L / 2.0);
    Integer y = 0;
    while (L <= W / 2.0 && L >= 72) {
        const Integer k = FloorI(L * std::sin(kSixty));
        hexagon(page, x, y, L, k);
        const double s = *factor >= 1 ? 0.99 : *factor;
        const std::optional<Integer> next = nextSide(L, s);
        // A factor this close to 1 rounds the side back to itself: the
        // target is complete. So is one whose next side ends the loop.
        if (!next || *next == L || *next < 72) break;
        x = CInt((1 - s) * L / 2 + x);
        y = CInt((1 - s) * L * std::sin(kSixty) + y);
        L = *next;
    }
    page.EndDoc();
    return shown;
}

QString PrintInscribed(Canvas& page, const QString& length, const QString& thickness, const QString& scale) {
    QString shown = length;
    const auto in = readInput(length, thickness, 36, QT_TRANSLATE_NOOP("Messages", "hexagons inscribed on an edge"));
    if (!in) return shown;
    const std::optional<double> factor = readScale(scale);
    if (!factor) return shown;
    Integer L = in->L;
    const Integer W = CInt(page.ScaleWidth());
    fitHalfPage(L, W, in->unit, shown);
    page.SetJobTitle(Messages::tr("Inscribed hexagons, %1, scale %2")
                         .arg(LengthName(L.value(), in->unit), scale.trimmed()));
    page.SetDrawWidth(in->thick);
    const Integer x = CInt(L / 2.0);
    while (L <= W / 2.0 && L >= 36) {
        const Integer k = FloorI(L * std::sin(kSixty));
        hexagon(page, x, 0, L, k);
        const std::optional<Integer> next = nextSide(L, *factor);
        // A factor of 1, or one that rounds the side back to itself, would
        // draw the same hexagon for ever.
        if (!next || *next == L) break;
        L = *next;
    }
    page.EndDoc();
    return shown;
}

} // namespace gp
