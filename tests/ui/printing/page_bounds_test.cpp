// What each page is called in the print queue, and the bound on its size.
#include "pages/core/page_bounds.h"
#include "pages/grids/PuzzleSheet.h"
#include "pages/grids/SquareGrids.h"
#include "support/grid_window_fixture.h"
#include "ui/grids/frmHexagon.h"
#include "ui/grids/frmParabola.h"
#include "ui/grids/frmTriangle.h"
#include "ui/nets/frmGreatDodeca.h"
#include "ui/nets/frmHalfCube.h"
#include "ui/nets/frmOneSixthCube.h"
#include "ui/nets/frmRhombiCube.h"
#include "ui/nets/frmRhombiDodec.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <map>

using namespace gp;
using namespace gridtest;

namespace {

// The nets print through their forms: the length goes into the form's field and the button is
// clicked, as a teacher would do it. No Canvas is passed in, which is why the callers leave theirs
// unnamed, yet the tests read the outcome from the fixture's page and boxes like that of any grid.
template <class F>
void PrintNet(const char* length) {
    auto& w = Instance<F>();
    w.txtLeng->setText(QString::fromLatin1(length));
    // click() runs the connected handler before it returns, so the page is already printed or
    // refused when the form is unloaded.
    w.cmdPrintIt->click();
    w.Unload();
}

// Adds nothing to GridWindow; it gives these tests a suite name of their own.
class PageBounds : public GridWindow {};

} // namespace

// Each row prints one page and compares the text recorded with its EndDoc call. Titles carry the
// values as drawn, not as typed: an angle of 45.7 is titled 45 degrees, a hexagon of 6 is titled 4
// in, a target scale of 3 becomes 0.99, and ".5" reads 0.5.
TEST_F(PageBounds, EachJobIsTitledAfterItsPageAndMainValue) {
    const struct {
        const char* title;
        std::function<void(Canvas&)> print;
    } cases[] = {
        {"Triangle grid, 1 in, 60 degrees", [](Canvas& p) { PrintTriangleGrid(p, "1", "60", "2"); }},
        {"Triangle grid, 1.5 in, 45 degrees", [](Canvas& p) { PrintTriangleGrid(p, "1.5", "45.7", "2"); }},
        {"Square grid, 0.5 x 0.25 in", [](Canvas& p) { PrintSquareGrid(p, ".5", ".25", "2", false); }},
        {"Multiplication table, 1 x 1 in", [](Canvas& p) { PrintSquareGrid(p, "1", "1", "2", true); }},
        {"Centred squares, 0.5 x 0.5 in", [](Canvas& p) { PrintCenteredSquares(p, ".5", ".5", "2"); }},
        {"Puzzle pieces", [](Canvas& p) { PrintPuzzleSheet(p); }},
        {"Hexagon grid, 1 in", [](Canvas& p) { PrintHoneycomb(p, "1", "4"); }},
        {"Hexagon grid, 4 in", [](Canvas& p) { PrintHoneycomb(p, "6", "4"); }},  // as drawn
        {"Hexagon target, 1 in, scale 0.5", [](Canvas& p) { PrintTarget(p, "1", "4", "0.5"); }},
        {"Hexagon target, 1 in, scale 0.99", [](Canvas& p) { PrintTarget(p, "1", "4", "3"); }},
        {"Inscribed hexagons, 4 in, scale 0.5", [](Canvas& p) { PrintInscribed(p, "5", "4", "0.5"); }},
        {"Parabola, y = 0.5x^2", [](Canvas& p) { PrintParabola(p, "0.5", "3"); }},
        {"Half cube template, 1 in", [](Canvas&) { PrintNet<frmHalfCube>("1"); }},
        {"One-sixth cube pyramid template, 2 in", [](Canvas&) { PrintNet<frmOneSixthCube>("2"); }},
        {"Rhombi-cube template, 1 in", [](Canvas&) { PrintNet<frmRhombiCube>("1"); }},
        {"Rhombic dodecahedron template, 1.45 in", [](Canvas&) { PrintNet<frmRhombiDodec>("1.45"); }},
        {"Great dodecahedron template, 1.5 in", [](Canvas&) { PrintNet<frmGreatDodeca>("1.5"); }},
    };
    // A lambda rather than a loop body, because a failed ASSERT returns from the function it
    // stands in: here it ends one row and the remaining rows still run. The parameter is auto
    // since the row's struct has no name.
    const auto checkRow = [&](const auto& c) {
        // The counts below are for one row alone, so calls and boxes left by the row before must
        // go first.
        reset();
        c.print(page);
        EXPECT_TRUE(boxes.isEmpty());
        // Exactly one EndDoc means the page went out as one job; the size is asserted before
        // ends[0] is read.
        const auto ends = page.of(Kind::EndDoc);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].text.toStdString(), c.title);
        EXPECT_EQ(page.JobTitle(), Canvas::DefaultJobTitle()) << "the next page starts untitled";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        checkRow(c);
    }
    // A refused page leaves no title behind for the next.
    reset();
    // The arguments of the first row but for the angle, 90 in place of 60, which is what gets this
    // page refused.
    PrintTriangleGrid(page, "1", "90", "2");
    EXPECT_EQ(page.JobTitle(), Canvas::DefaultJobTitle());
}

// Every bound a refusal names is one: the page prints at it, and one step
// of the messages past it (a thousandth of an inch or a centimetre, a
// hundredth of a millimetre) is refused, naming the same bound whatever
// length was typed in that unit. Lines do not grow steadily as a
// length shrinks (a half cube of 40, 42 or 44 twips fits the line budget,
// one of 41, 43 or 45 does not), so the search must find the true edge.
TEST_F(PageBounds, EveryNamedBoundPrintsAndOneStepPastItIsRefused) {
    using Print = std::function<void(Canvas&, const QString&)>;
    // Each of these printers varies one length and holds the other arguments fixed, so a bound
    // found for a page depends on that length alone.
    const Print triangle = [](Canvas& p, const QString& l) { PrintTriangleGrid(p, l, "60", "2"); };
    const Print steep = [](Canvas& p, const QString& l) { PrintTriangleGrid(p, l, "1", "2"); };
    const Print honeycomb = [](Canvas& p, const QString& l) { PrintHoneycomb(p, l, "4"); };
    const Print target = [](Canvas& p, const QString& l) { PrintTarget(p, l, "4", "0.5"); };
    const Print inscribed = [](Canvas& p, const QString& l) { PrintInscribed(p, l, "4", "0.5"); };
    // The grid's width and height have separate bounds, each searched with the other side held at
    // half an inch.
    const Print gridWidth = [](Canvas& p, const QString& l) { PrintSquareGrid(p, l, ".5", "1", false); };
    const Print gridHeight = [](Canvas& p, const QString& l) { PrintSquareGrid(p, ".5", l, "1", false); };
    const Print table = [](Canvas& p, const QString& l) { PrintSquareGrid(p, l, ".25", "1", true); };
    const Print centred = [](Canvas& p, const QString& l) { PrintCenteredSquares(p, l, ".5", "1"); };
    // The temporary from toLatin1() lives until the whole call ends, so the pointer stays valid
    // while PrintNet uses it.
    const Print halfCube = [](Canvas&, const QString& l) { PrintNet<frmHalfCube>(l.toLatin1().constData()); };
    const Print pyramid = [](Canvas&, const QString& l) { PrintNet<frmOneSixthCube>(l.toLatin1().constData()); };
    const Print rhombiCube = [](Canvas&, const QString& l) { PrintNet<frmRhombiCube>(l.toLatin1().constData()); };
    const Print rhombiDodec = [](Canvas&, const QString& l) { PrintNet<frmRhombiDodec>(l.toLatin1().constData()); };
    const Print greatDodeca = [](Canvas&, const QString& l) { PrintNet<frmGreatDodeca>(l.toLatin1().constData()); };
    const char* const smallestSide = "smallest side length that works is ";
    const char* const largestSide = "largest side length that prints a whole net on it is ";
    const struct {
        const char* page;
        // Refers to one of the printers above, which several rows share; those must outlive the
        // table.
        const Print& print;
        const char* typed;
        // Also gives the direction of the step past the bound: down from a least one, up from a
        // greatest one.
        bool least;        // the bound below, else the one above
        // Must run right up to the number, since the digits are captured straight after it.
        const char* says;  // what comes just before the bound
        // With nullptr the value is not pinned, but the bound must still print, be refused one
        // step past, and agree with other rows of the same page, side and unit.
        const char* bound;  // the bound itself, where it is known
    } cases[] = {
        {"triangle", triangle, "0.002", true, "smallest length that works at this angle is ", "0.045"},
        {"triangle", triangle, "0.044", true, "smallest length that works at this angle is ", nullptr},
        {"triangle", triangle, "0", true, "must be at least ", nullptr},
        {"triangle", triangle, "0.002 cm", true, "smallest length that works at this angle is ", "0.113"},
        {"triangle", triangle, "80 cm", false, "largest length that works at this angle is ", nullptr},
        {"triangle", triangle, "1e30", false, "largest length that works at this angle is ", "9.6"},
        {"triangle at 1 degree", steep, "0.1", true, "smallest length that works at this angle is ", nullptr},
        {"honeycomb", honeycomb, "0.0014", true, "smallest length that works is ", nullptr},
        {"honeycomb", honeycomb, "-3", true, "must be at least ", nullptr},
        {"honeycomb", honeycomb, "30", false, "largest length that works is ", "22.755"},
        {"honeycomb", honeycomb, "0 mm", true, "must be at least ", "0.73"},
        {"target", target, "0.01", true, "must be from ", "0.05"},
        {"target", target, "30", false, " to ", "22.755"},
        {"target", target, "0,1 cm", true, "must be from ", "0.127"},
        {"target", target, "60 cm", false, " to ", "57.799"},
        {"inscribed", inscribed, "0.01", true, "must be from ", "0.025"},
        {"inscribed", inscribed, "30", false, " to ", "22.755"},
        {"square grid width", gridWidth, "30", false, "largest width that works with a height of 0.5 inch is ",
         "22.754"},
        {"square grid width", gridWidth, "0", true, "must be at least ", "0.001"},
        {"square grid width", gridWidth, "60 cm", false, "largest width that works with a height of 0.5 inch is ",
         "57.797"},
        {"square grid height", gridHeight, "1e9", false, "largest height that works with a width of 0.5 inch is ",
         nullptr},
        {"table", table, "0.01", true, "smallest width that works with a height of 0.25 inch is ", nullptr},
        {"table", table, "0", true, "must be at least ", nullptr},
        {"centred squares", centred, "20", false, "largest width that works with a height of 0.5 inch is ",
         "18.755"},
        {"half cube", halfCube, "0.001", true, smallestSide, "0.028"},
        {"half cube", halfCube, "0.027", true, smallestSide, "0.028"},
        {"half cube", halfCube, "0", true, "must be at least ", "0.028"},
        {"half cube", halfCube, "3", false, largestSide, "2.341"},
        {"half cube", halfCube, "0.01 cm", true, smallestSide, nullptr},
        {"half cube", halfCube, "20 cm", false, largestSide, "5.947"},
        {"half cube", halfCube, "0 mm", true, "must be at least ", nullptr},
        {"pyramid", pyramid, "0.01", true, smallestSide, nullptr},
        {"pyramid", pyramid, "0.031", true, smallestSide, nullptr},
        {"pyramid", pyramid, "5", false, largestSide, "4.002"},
        {"rhombi-cube", rhombiCube, "0.01", true, smallestSide, nullptr},
        {"rhombi-cube", rhombiCube, "3", false, largestSide, nullptr},
        {"rhombic dodecahedron", rhombiDodec, "0.01", true, smallestSide, nullptr},
        {"rhombic dodecahedron", rhombiDodec, "1.7", false, largestSide, nullptr},
        {"great dodecahedron", greatDodeca, "0.01", true, smallestSide, nullptr},
        {"great dodecahedron", greatDodeca, "0.043", true, smallestSide, nullptr},
        {"great dodecahedron", greatDodeca, "3", false, largestSide, nullptr},
    };
    // Typing 0.001, 0.027 or 0 for the half cube shares the key "half cube below", so all three
    // must name 0.028. Lengths typed in cm or mm get keys of their own, as their bounds are
    // rounded to other steps.
    std::map<std::string, QString> named;  // the bound each page named first, by page, side and unit
    const auto checkRow = [&](const auto& c) {
        // The text before the number is escaped because it can hold a dot, as in "a height of 0.5
        // inch". The capture must end in a digit, so a full stop closing the sentence stays out of
        // it.
        const QRegularExpression names(QRegularExpression::escape(QString::fromLatin1(c.says)) + "([0-9.]*[0-9])");
        // A bound is named in the unit the length was typed in, to that unit's step.
        const std::optional<Length> typed = ReadLength(QString::fromLatin1(c.typed));
        // A length that cannot be read counts as inches, which are typed back without a suffix.
        const Unit unit = typed ? typed->unit : Unit::Inch;
        const QString suffix = unit == Unit::Inch ? QString() : u' ' + UnitName(unit);
        const int places = unit == Unit::Millimetre ? 2 : 3;
        reset();
        c.print(page, QString::fromLatin1(c.typed));
        EXPECT_TRUE(page.calls().empty()) << "refused before anything is drawn";
        ASSERT_EQ(boxes.size(), 1);
        const QRegularExpressionMatch m = names.match(boxes[0]);
        ASSERT_TRUE(m.hasMatch()) << boxes[0].toStdString();
        const QString bound = m.captured(1);
        if (c.bound) {
            EXPECT_EQ(bound.toStdString(), c.bound);
        }
        const std::string key = std::string(c.page) + (c.least ? " below" : " above") + suffix.toStdString();
        // The first row with a key sets the bound and later ones are held to it, so the order of
        // the rows decides which message counts as the moved one.
        if (named.count(key)) {
            EXPECT_EQ(bound.toStdString(), named[key].toStdString()) << "the bound moved";
        } else {
            named[key] = bound;
        }

        // The second of three prints: the bound is typed back exactly as the message gave it, with
        // its unit, so what is tested is the rounded number a teacher would copy.
        reset();
        c.print(page, bound + suffix);
        EXPECT_TRUE(boxes.isEmpty()) << bound.toStdString() << ": " << (boxes.isEmpty() ? "" : boxes[0].toStdString());
        ASSERT_EQ(page.pagesSent(), 1) << bound.toStdString();
        // One call is taken off for the EndDoc that closes the job, as the budget is for what is
        // drawn.
        const long drawn = long(page.calls().size()) - 1;
        EXPECT_LE(drawn, kPrintLineBudget);

        reset();
        const double step = std::pow(10.0, -places);
        // For the half cube, 2.341 becomes 2.342 and 0.028 becomes 0.027; in millimetres 0.73
        // becomes 0.72. Fixed notation with the unit's own places rounds off the binary remainder
        // of the sum and never gives an exponent.
        const QString past = QString::number(bound.toDouble() + (c.least ? -step : step), 'f', places) + suffix;
        c.print(page, past);
        EXPECT_EQ(page.pagesSent(), 0) << past.toStdString();
        ASSERT_EQ(boxes.size(), 1) << past.toStdString();
        // Past the largest triangle the message may name the angles instead.
        const QRegularExpression again("[ \"]" + QRegularExpression::escape(bound) + " (inch|in |cm|mm|to)");
        // The bound has to stand as a whole number: a space or quote before it and a unit or "to"
        // after it keep 0.05 from matching inside 10.05 or 0.051. The length just typed differs
        // from the bound by a step, so its echo in the message cannot pass for it.
        if (!boxes[0].startsWith("The angle")) {
            EXPECT_TRUE(boxes[0].contains(again)) << boxes[0].toStdString();
        }
    };
    for (const auto& c : cases) {
        // Many rows share a page name, so the typed length is needed to tell which one failed.
        SCOPED_TRACE(std::string(c.page) + ", typed " + c.typed);
        checkRow(c);
    }
}
