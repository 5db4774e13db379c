#pragma once
#include "pages/core/canvas.h"
#include "pages/core/lengths.h"
#include "pages/core/messages.h"

#include <QRectF>
#include <QString>
#include <functional>

namespace gp {

// Lines a printed grid page or net may take: well within the page bound, so
// that the biggest page we accept still prints in a fraction of a second.
inline constexpr long kPrintLineBudget = 250'000;
static_assert(kPrintLineBudget <= kMaxPageLines);
// The window draws line by line, slower than the printer.
inline constexpr long kPreviewLineBudget = 60'000;

// What a page would draw, found by drawing it on a surface that only counts,
// before the real surface hears of it.
struct PageMeasure {
    bool fault = false;    // a run-time error stopped it (an overflow, most often)
    QString faultText;
    long items = 0;        // lines, dots and texts; counting stops past the budget
    bool overBudget = false;
    QRectF first;          // what the first `firstCount` lines cover
    bool firstDrawn = false;
    // A page whose loops would never end.
    static PageMeasure Endless() {
        PageMeasure m;
        m.overBudget = true;
        return m;
    }
    bool fits(long budget) const { return !fault && !overBudget && items > 0 && items <= budget; }
};

// Thrown by drawing code being measured when its input is too fine for any
// page (it would never end, or its values grow past 16 bits as the length
// shrinks): counted as a page of too many lines.
struct PageTooLarge {};

// The surface a page is measured for: its size and orientation, read once
// (asking a printer takes time), and its text metrics.
struct PageArea {
    Canvas* real;
    Single width, height;
    int orientation;
};
PageArea AreaOf(Canvas& real);

// Draws `draw` on a counting stand-in for the area's surface. Past `budget`
// items the count stops early.
PageMeasure MeasurePage(const PageArea& area, long budget, int firstCount, const std::function<void(Canvas&)>& draw);

// A length, in twips, tried against a page: does it fit, and if not, the
// nearest lengths that do (-1 where none does).
struct LengthFit {
    bool fits = false;
    bool tooSmall = false;  // too many lines, or a length of nought or less; else too large for the paper
    int least = -1, most = -1;
};
// `raw` is the typed length in twips, perhaps under 1 or past 16 bits; `good`
// says whether a measured page is one to print. A page takes more lines as
// the length shrinks and stops fitting the paper as it grows, but not
// steadily: the least is the smallest length of all that gives a good page,
// the most the largest.
LengthFit FitLength(double raw, const std::function<PageMeasure(int)>& measure,
                    const std::function<bool(const PageMeasure&)>& good);

// The first value in [lo, hi] for which `ok` holds, when it fails below that
// value and holds from there on; hi + 1 when it never holds.
int FirstTrue(int lo, int hi, const std::function<bool(int)>& ok);

// How a page speaks of a length field when it refuses a length.
struct RefusalWords {
    QString noun;   // "length", "side length", "width"
    QString at;     // after the typed length: " at 60 degrees"
    QString under;  // what the bound holds for: " at this angle", " with a height of 0.5 inch"
    QString tooMany = Messages::tr("takes too many lines for one page");
    QString largest = Messages::tr("that works");
    QString none;  // when no length gives a page
    Unit unit = Unit::Inch;  // the bounds are named in the unit the length was typed in
};
// The message for a typed length (`raw` twips) that `fit` refuses, naming
// the least or the most length that works.
QString LengthRefusal(const RefusalWords& words, const QString& typed, double raw, const LengthFit& fit);

// What a thickness field takes, for a message about text that is no number.
QString ThicknessKind();
// The thickness of a grid page in printer dots, or nothing when the user was
// told why the text gives none. `least` is the smallest the page takes.
bool ReadThickness(const QString& text, int least, const QString& field, int& dots);

} // namespace gp
