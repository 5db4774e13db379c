// What each page is called in the print queue, and the bound on its size.
#include "grid_page_fixture.h"
#include "grids/PageBounds.h"
#include "grids/PuzzleSheet.h"
#include "grids/SquareGrids.h"
#include "grids/frmHexagon.h"
#include "grids/frmParabola.h"
#include "grids/frmTriangle.h"
#include "templates/frmGreatDodeca.h"
#include "templates/frmHalfCube.h"
#include "templates/frmOneSixthCube.h"
#include "templates/frmRhombiCube.h"
#include "templates/frmRhombiDodec.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>

using namespace gp;
using namespace gridtest;

namespace {

// Prints a net the way a user does, by typing the length and clicking the button. The window
// chooses its own printer, which is why the table rows that call this ignore their Canvas
// argument; the checks still read `page`, so the fixture has to stand behind that printer.
template <class F>
void PrintNet(const char* length) {
    auto& w = Instance<F>();
    w.txtLeng->setText(QString::fromLatin1(length));
    w.cmdPrintIt->click();
    w.Unload();
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class PageBounds : public GridPage {};

} // namespace

TEST_F(PageBounds, EachJobIsTitledAfterItsPageAndMainValue) {
    // The title carries the value that was drawn, not the one typed: an angle of 45.7 gives "45
    // degrees", a hexagon length of 6 gives "4 in" and a target scale of 3 gives "0.99". A typed
    // ".5" is written out as "0.5".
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
    // Starts from a reset page and message list, so the single EndDoc found below belongs to this
    // row.
    const auto checkRow = [&](const auto& c) {
        reset();
        c.print(page);
        EXPECT_TRUE(boxes.isEmpty());
        const auto ends = page.of(Kind::EndDoc);
        ASSERT_EQ(ends.size(), 1u);
        // The title is read from the recorded EndDoc call, because by now the canvas is back to
        // its default title, as the next check requires.
        EXPECT_EQ(ends[0].text.toStdString(), c.title);
        EXPECT_EQ(page.JobTitle(), Canvas::DefaultJobTitle()) << "the next page starts untitled";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        checkRow(c);
    }
    // A refused page leaves no title behind for the next.
    reset();
    // The first row of the table prints with the same length and thickness at 60 degrees, so it is
    // the angle of 90 that gets this page refused.
    PrintTriangleGrid(page, "1", "90", "2");
    EXPECT_EQ(page.JobTitle(), Canvas::DefaultJobTitle());
}

// Lengths so small that the page would take more lines than it can print
// at once are refused before anything is drawn; the smallest length the
// message names prints within the bound.
TEST_F(PageBounds, TooFineAPageIsRefusedWithTheSmallestLengthThatWorks) {
    // The print function takes the length as an argument because a row is printed three times:
    // with `tooSmall`, with the length the message names, and with a thousandth of an inch less.
    // `says` is the message text that stands right before that length.
    const struct {
        const char* page;
        std::function<void(Canvas&, const QString&)> print;
        const char* tooSmall;
        const char* says;
    } cases[] = {
        {"triangle", [](Canvas& p, const QString& l) { PrintTriangleGrid(p, l, "60", "2"); }, "0.002",
         "smallest length that works at this angle is "},
        {"triangle at 1 degree", [](Canvas& p, const QString& l) { PrintTriangleGrid(p, l, "1", "2"); }, "0.1",
         "smallest length that works at this angle is "},
        {"honeycomb", [](Canvas& p, const QString& l) { PrintHoneycomb(p, l, "4"); }, "0.0014",
         "smallest length that works is "},
        {"table", [](Canvas& p, const QString& l) { PrintSquareGrid(p, l, ".25", "1", true); }, "0.01",
         "smallest width that works with a height of 0.25 inch is "},
        {"half cube", [](Canvas&, const QString& l) { PrintNet<frmHalfCube>(l.toLatin1().constData()); }, "0.001",
         "smallest side length that works is "},
        {"pyramid", [](Canvas&, const QString& l) { PrintNet<frmOneSixthCube>(l.toLatin1().constData()); },
         "0.01", "smallest side length that works is "},
        {"rhombi-cube", [](Canvas&, const QString& l) { PrintNet<frmRhombiCube>(l.toLatin1().constData()); },
         "0.01", "smallest side length that works is "},
        {"rhombic dodecahedron",
         [](Canvas&, const QString& l) { PrintNet<frmRhombiDodec>(l.toLatin1().constData()); }, "0.01",
         "smallest side length that works is "},
        {"great dodecahedron",
         [](Canvas&, const QString& l) { PrintNet<frmGreatDodeca>(l.toLatin1().constData()); }, "0.01",
         "smallest side length that works is "},
    };
    // The steps depend on each other: the length to print next is read out of the first refusal,
    // so a missing message ends the row with an ASSERT. Being a lambda, it ends just that row.
    const auto checkRow = [&](const auto& c) {
        reset();
        c.print(page, QString::fromLatin1(c.tooSmall));
        EXPECT_TRUE(page.calls().empty()) << "refused before anything is drawn";
        ASSERT_EQ(boxes.size(), 1);
        // `says` is escaped because it may hold a point, as in "0.25 inch", which would otherwise
        // match any character. From a message ending in "works is 0.012 inch." the group captures
        // "0.012"; the `$` makes sure that nothing follows.
        const QRegularExpressionMatch m =
            QRegularExpression(QRegularExpression::escape(QString::fromLatin1(c.says)) + "([0-9.]+) inch\\.$")
                .match(boxes[0]);
        ASSERT_TRUE(m.hasMatch()) << boxes[0].toStdString();
        const QString least = m.captured(1);

        reset();
        // Passed back exactly as the message wrote it, so a length that was rounded down too far
        // for display would be refused here and fail.
        c.print(page, least);
        EXPECT_TRUE(boxes.isEmpty()) << least.toStdString() << ": " << (boxes.isEmpty() ? "" : boxes[0].toStdString());
        ASSERT_EQ(page.pagesSent(), 1) << least.toStdString();
        // The recorded calls include the closing EndDoc, which is no line, so one is taken off.
        const long drawn = long(page.calls().size()) - 1;
        // Both limits are checked, so the test holds whichever of the two constants is the
        // smaller.
        EXPECT_LE(drawn, kPrintLineBudget);
        EXPECT_LE(drawn, kMaxPageLines);
        // Near the bound: the smallest length is not far above what it
        // refuses (a table is bound by its largest product instead).
        if (QString::fromLatin1(c.page) != "table") {
            // Guards against a message that names a needlessly large length. With a budget of
            // 8000, for example, a page of 1000 lines would fail and one of 1001 would pass.
            EXPECT_GT(drawn, kPrintLineBudget / 8) << least.toStdString();
        }

        // A thousandth of an inch less is refused again.
        reset();
        // Written with three decimals so that the remainder of the binary subtraction does not
        // reach the text: "0.012" becomes "0.011".
        const QString below = QString::number(least.toDouble() - 0.001, 'f', 3);
        c.print(page, below);
        // One message and no page sent: together with the print above, this pins the named length
        // as the smallest to a thousandth of an inch.
        EXPECT_EQ(page.pagesSent(), 0) << below.toStdString();
        EXPECT_EQ(boxes.size(), 1) << below.toStdString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        checkRow(c);
    }
}
