#include "pages/grids/ParabolaGraph.h"

#include "pages/core/dialogs.h"
#include "pages/core/lengths.h"
#include "pages/core/messages.h"
#include "pages/core/page_bounds.h"

#include <QRegularExpression>

namespace gp {

QString PrintParabola(Canvas& page, const QString& coefficient, const QString& typedThickness) {
    QString thickness = typedThickness;
    // The coefficient is a plain number: the axes are marked in inches.
    const std::optional<double> coefficientValue = ReadNumber(coefficient);
    if (!coefficientValue) {
        MsgBox(NotANumber(Messages::tr("coefficient a"), coefficient, Messages::tr("1, 0.5, 1/2 or -2")),
               kCritical, Messages::tr("Width"));
        return thickness;
    }
    // A thin line, or text with no number in it, becomes 2 below; a number
    // with more after it ("3pt") is refused, as drawn as 2 it would not be
    // what was typed; so is a width past 16 bits, before the axes are drawn.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*[+-]?(\\d|[.,]\\d)"));
    if (!ReadNumber(thickness) && leadingNumber.match(thickness).hasMatch()) {
        MsgBox(MustBe(Messages::tr("thickness"), ThicknessKind(), thickness), kCritical, Messages::tr("Thickness"));
        return thickness;
    }
    const auto thick = [&] { return ReadNumber(thickness).value_or(0); };
    if (thick() >= 32768) {
        MsgBox(Messages::tr("The thickness must be at most 32767 (only its whole part counts; under 2 it is "
                              "drawn as 2), not %1.")
                   .arg(Quoted(thickness)),
               kCritical, Messages::tr("Thickness"));
        return thickness;
    }
    page.SetJobTitle(Messages::tr("Parabola, y = %1x^2").arg(coefficient.trimmed()));
    const Integer H = CInt(page.ScaleHeight() - 1441.0);
    const Integer W = CInt(page.ScaleWidth());
    const Integer Xc = CInt(W / 2.0);
    const Single a = CSng(*coefficientValue);

    // The axes take whatever width the printer was left with.
    page.Line(kStartGiven, Xc, CSng(H + 1440), Xc, 0);
    page.Line(kStartGiven, 0, H, W, H);

    if (thick() < 2) thickness = QStringLiteral("2");
    page.SetDrawWidth(FloorI(thick() - 1).value());
    const Integer inch = 1440;
    for (Integer i = 1; i <= 4; i = i + 1) {
        page.Line(kStartGiven | kStep, CSng(Xc - inch * i), CSng(H - 70), 0, 140);
        page.Line(kStartGiven | kStep, CSng(Xc + inch * i), CSng(H - 70), 0, 140);
    }
    for (Integer i = -1; i <= 10; i = i + 1) page.Line(kStartGiven | kStep, CSng(Xc - 70), CSng(H - inch * i), 140, 0);

    page.SetDrawWidth(FloorI(thick()).value());
    for (Integer x = 1; x <= 5760; x = x + 1) {
        const Single sx = CSng(x);
        const Single v = CSng(H) - sx * a * sx / 1440.0f;
        // A height past 16 bits lies far off the page: skip it like any
        // other point off the paper.
        if (!(v >= -32768.5f && v < 32767.5f)) continue;
        const Integer y = CInt(v);
        if (y >= 0 && Xc + x >= 0 && Xc + x <= W) page.PSet(kNoFlags, Xc + x, y);
        if (y >= 0 && Xc - x >= 0 && Xc - x <= W) page.PSet(kNoFlags, Xc - x, y);
    }

    page.SetCurrentX(700);
    page.SetCurrentY(100);
    page.Print(Messages::tr("y = %1x^2").arg(coefficient));
    page.EndDoc();
    return thickness;
}

} // namespace gp
