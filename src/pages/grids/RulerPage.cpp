/*
 * Draws a one-page check sheet in twips: a title, an inch ruler, a centimetre ruler, two nested
 * squares and four lines of instructions. The squares come from a function of their own, and the
 * text position and the least page size are both worked out from their rectangle. The printer's
 * settings are saved first and put back on both the refusal and the normal path. The size check
 * comes before any drawing, so a refused page leaves nothing on the canvas.
 */
#include "pages/grids/RulerPage.h"

#include "pages/core/dialogs.h"
#include "pages/core/messages.h"

#include <cmath>

namespace gp {

namespace {

constexpr double kInch = 1440;
// About 566.93 twips, kept as a double so that 19 cm does not gather rounding errors.
constexpr double kCm = 1440 / 2.54;
constexpr double kRulerTop = 600, kCmRulerTop = 1700, kSquaresTop = 2800;
// The lines a teacher measures from keep clear of the printable area's
// edges: a line drawn on an edge is cut in half there, and a printer whose
// real margin is wider drops it.
constexpr double kEdge = 180;

// A ruler along y = top from x = 0: `count` units of `unit` twips, each cut
// into `parts`, the ticks hanging down, the units numbered under them.
void Ruler(Canvas& page, double top, double unit, int count, int parts, const QString& name) {
    page.Line(kStartGiven, CSng(kEdge), CSng(top), CSng(kEdge + unit * count), CSng(top));
    for (int i = 0; i <= count * parts; ++i) {
        // Each tick is worked out from the ruler's start, not from the tick before, so rounding to
        // Single never adds up along the ruler.
        const double x = kEdge + unit * i / parts;
        const int p = i % parts;
        double length = 120;
        // Tick lengths by position in the unit: with 8 parts, p = 0 gives 360, 4 gives 250, 2 and
        // 6 give 180, odd ones 120. With 10 parts only 0 and 5 stand out.
        if (p == 0) length = 360;
        else if (parts % 2 == 0 && p == parts / 2) length = 250;
        else if (parts == 8 && p % 2 == 0) length = 180;
        page.Line(kStartGiven, CSng(x), CSng(top), CSng(x), CSng(top + length));
    }
    page.SetFontSize(8);
    for (int i = 0; i <= count; ++i) {
        page.SetCurrentX(CSng(kEdge + unit * i + 30));
        page.SetCurrentY(CSng(top + 380));
        page.Print(i == count ? QString::number(i) + QLatin1Char(' ') + name : QString::number(i));
    }
}

void Square(Canvas& page, const QRectF& r) {
    page.Line(kStartGiven, CSng(r.left()), CSng(r.top()), CSng(r.right()), CSng(r.top()));
    // Without kStartGiven a line goes on from where the last one ended, so these sides must stay
    // in order.
    page.Line(kNoFlags, 0, 0, CSng(r.right()), CSng(r.bottom()));
    page.Line(kNoFlags, 0, 0, CSng(r.left()), CSng(r.bottom()));
    page.Line(kNoFlags, 0, 0, CSng(r.left()), CSng(r.top()));
}

void Text(Canvas& page, double x, double y, const QString& s) {
    page.SetCurrentX(CSng(x));
    page.SetCurrentY(CSng(y));
    page.Print(s);
}

} // namespace

RulerSquares RulerPageSquares() {
    const QRectF outer(kEdge, kSquaresTop, 5 * kInch, 5 * kInch);
    // (7200 - 5669.3) / 2 is about 765 twips on each side, which centres the 10 cm square in the 5
    // in one.
    const double inset = (outer.width() - 10 * kCm) / 2;
    return {outer, outer.adjusted(inset, inset, -inset, -inset)};
}

void PrintRulerPage(Canvas& page) {
    const Canvas::Settings before = page.CurrentSettings();
    page.SetOrientation(1);
    // Read after the orientation is set, since turning the paper changes both sizes.
    const double w = page.ScaleWidth(), h = page.ScaleHeight();
    const RulerSquares squares = RulerPageSquares();
    const double textTop = squares.inches5.bottom() + 300;
    // 7200 + 360 = 7560 twips (5.25 in) wide and 10300 + 1300 = 11600 (about 8.06 in) high.
    const double needW = squares.inches5.width() + 2 * kEdge, needH = textTop + 1300;
    if (w < needW || h < needH) {
        page.Restore(before);
        MsgBox(Messages::tr("The printer's printable area, %1 x %2 in, is too small for the ruler page, which "
                              "needs %3 x %4 in.")
                   .arg(w / kInch, 0, 'g', 3)
                   .arg(h / kInch, 0, 'g', 3)
                   .arg(needW / kInch, 0, 'g', 3)
                   .arg(needH / kInch, 0, 'g', 3),
               kOkOnly, Messages::tr("Ruler Page"));
        return;
    }
    page.SetJobTitle(Messages::tr("Ruler page"));
    page.SetDrawWidth(2);
    page.SetDrawStyle(0);
    page.SetForeColor(0);
    page.SetFontName(QStringLiteral("Arial"));
    page.SetFontSize(14);
    Text(page, kEdge, 0, Messages::tr("Grid Pages: does this printer print at true size?"));

    // As long as the printable width takes, up to 7 in and 19 cm.
    const double room = w - 2 * kEdge;
    // Only whole units are drawn: a printable width of 11520 leaves 11160, so 7 in and 19 cm. The
    // width check above guarantees at least 5 in and 12 cm.
    Ruler(page, kRulerTop, kInch, std::min(7, int(std::floor(room / kInch))), 8, Messages::tr("in"));
    Ruler(page, kCmRulerTop, kCm, std::min(19, int(std::floor(room / kCm))), 10, Messages::tr("cm"));

    Square(page, squares.inches5);
    Square(page, squares.centimetres10);
    page.SetFontSize(10);
    Text(page, squares.inches5.left() + 100, squares.inches5.top() + 100, Messages::tr("5 in"));
    Text(page, squares.centimetres10.left() + 100, squares.centimetres10.top() + 100, Messages::tr("10 cm"));

    const QString lines[] = {
        Messages::tr("Measure the rulers and the squares with a ruler of your own: the large square is 5 in"),
        Messages::tr("(12.7 cm) on each side, the small one 10 cm (3.94 in). If they are off, the printer or its"),
        Messages::tr("driver scales the pages: turn off \"fit to page\" or \"scale to fit\" in its settings, and print"),
        Messages::tr("this page again."),
    };
    // Set once: each Print moves down a line, while x is set again for every line.
    page.SetCurrentY(CSng(textTop));
    for (const QString& l : lines) {
        page.SetCurrentX(CSng(kEdge));
        page.Print(l);
    }
    page.EndDoc();
    page.Restore(before);
}

} // namespace gp
