// Lengths typed as people type them, in every kind of length field: each
// draws exactly what its inch value draws, or is refused with that field's
// message; none gives a page of another size.
#include "pages/core/dialogs.h"
#include "pages/core/recording_canvas.h"
#include "pages/grids/HexagonGrids.h"
#include "pages/grids/SquareGrids.h"
#include "pages/grids/TriangleGrid.h"
#include "pages/stringart/StickCurves.h"
#include "support/grid_window_fixture.h"
#include "ui/nets/frmHalfCube.h"
#include "ui/printing/printer.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace gp;
using Kind = RecordingCanvas::Kind;

namespace {

// Each entry puts a typed text into one length input and lets the canvas hear the result. Since
// only text goes in and only calls come out, print functions, input structs and a whole window fit
// the same table.
struct Field {
    const char* name;
    // Left empty for the field that refuses without a message box; the test checks that one by
    // other rules.
    const char* title;  // of its refusal
    std::function<void(RecordingCanvas&, const QString&)> draw;
};

// The angle stays at the default of StickInputs, which shows up as 54 degrees in the titles below.
// With no fill, two drawings can be compared without seeding the random numbers before each.
StickInputs sticks(const QString& tics, bool doubled) {
    StickInputs in;
    in.tics = tics;
    in.doubled = doubled;
    in.fill = FillMode::None;
    return in;
}

// The half cube window's preview or page of a side, on `c`.
void halfCube(RecordingCanvas& c, const QString& side, bool preview) {
    // One window serves all the cases, so it still holds the side of the case before until the
    // text is set here.
    frmHalfCube& w = Instance<frmHalfCube>();
    // With signals blocked, the new text sets off no change handler, and what `c` hears comes from
    // the activation or the click below alone.
    w.txtLeng->blockSignals(true);
    w.txtLeng->setText(side);
    w.txtLeng->blockSignals(false);
    if (preview) {
        // The canvas is a local of the test and the window outlives it, so the pointer is taken
        // back before returning.
        w.SetScreen(&c);
        w.Form_Activate();
        w.SetScreen(nullptr);
    } else {
        // The printer is set for the whole program, so it too must be taken back before the
        // caller's canvas goes away.
        SetPrinter(&c);
        w.cmdPrintIt->click();
        SetPrinter(nullptr);
    }
}

// Every input but the one under test has a fixed good value, so a refusal can only come from the
// typed text.
const std::vector<Field>& fields() {
    static const std::vector<Field> all = {
        {"triangle length", "Length", [](RecordingCanvas& c, const QString& t) { PrintTriangleGrid(c, t, "60", "2"); }},
        {"square width", "Width", [](RecordingCanvas& c, const QString& t) { PrintSquareGrid(c, t, ".5", "2", false); }},
        {"table height", "Height", [](RecordingCanvas& c, const QString& t) { PrintSquareGrid(c, "1", t, "2", true); }},
        {"centred width", "Width", [](RecordingCanvas& c, const QString& t) { PrintCenteredSquares(c, t, ".5", "2"); }},
        {"honeycomb side", "Length", [](RecordingCanvas& c, const QString& t) { PrintHoneycomb(c, t, "4"); }},
        {"target side", "Length", [](RecordingCanvas& c, const QString& t) { PrintTarget(c, t, "4", "0.5"); }},
        {"inscribed side", "Length", [](RecordingCanvas& c, const QString& t) { PrintInscribed(c, t, "4", "0.5"); }},
        {"net side, printed", "Side Length", [](RecordingCanvas& c, const QString& t) { halfCube(c, t, false); }},
        {"net side, preview", "", [](RecordingCanvas& c, const QString& t) { halfCube(c, t, true); }},
        {"tic distance, window", "Distance",
         [](RecordingCanvas& c, const QString& t) {
             // New variables for each drawing, so that nothing kept from the typed text's drawing
             // can reach that of its inch value.
             StickVars v;
             DrawStickCurves(c, sticks(t, false), v);
         }},
        {"tic distance, page", "Distance",
         [](RecordingCanvas& c, const QString& t) {
             StickVars v;
             PrintStickCurves(c, sticks(t, true), v);
         }},
    };
    return all;
}

// Whether two surfaces heard the same calls, the job title left out: it
// names the length in the unit typed.
bool sameDrawing(const RecordingCanvas& a, const RecordingCanvas& b) {
    // Coordinates must be equal to the twip, with no tolerance: "2.54 cm" has to end at the same
    // numbers as "1". Text counts for every kind of call except EndDoc, which carries the title.
    const auto same = [](const RecordingCanvas::Call& p, const RecordingCanvas::Call& q) {
        return p.kind == q.kind && p.x1 == q.x1 && p.y1 == q.y1 && p.x2 == q.x2 && p.y2 == q.y2 &&
               p.color == q.color && p.width == q.width && p.style == q.style && p.orientation == q.orientation &&
               (p.kind == Kind::EndDoc || p.text == q.text);
    };
    // Given both ends of both lists, std::equal also fails when one is longer, so a missing or
    // extra call is a difference.
    return std::equal(a.calls().begin(), a.calls().end(), b.calls().begin(), b.calls().end(), same);
}

class TypedLengths : public gridtest::GridWindow {
protected:
    // The half cube window is unloaded here, before the base class takes down what it set up, so
    // no typed side is left for a later test.
    void TearDown() override {
        Instance<frmHalfCube>().Unload();
        GridWindow::TearDown();
    }
};

} // namespace

// Runs 18 texts through each of the 11 fields. An accepted text is drawn next to its inch value
// and the two recordings are compared; a refused one must leave the canvas without a line.
TEST_F(TypedLengths, DrawWhatTheirInchValueDrawsOrAreRefused) {
  for (const Field& f : fields()) {
    // The text, and the inch value it stands for (nullptr: refused).
    const struct {
        // A lone comma is a decimal sign, so "1,5" is 1.5, but "1,000.5" with both signs is
        // refused. Units may be in capitals and follow without a space: "2,54CM" is 1 inch.
        const char* typed;
        const char* inches;
    } cases[] = {
        {"1", "1"},         {"1 in", "1"},     {"1\"", "1"},       {"2.54 cm", "1"},   {"25.4mm", "1"},
        {"2,54CM", "1"},    {"1,5", "1.5"},    {" 1.5 ", "1.5"},   {"1/2", "0.5"},     {"1 1/2", "1.5"},
        {"3/4 in", ".75"},  {"38.1 mm", "1.5"}, {"2 feet", nullptr}, {"12abc", nullptr}, {"1,000.5", nullptr},
        {"-1 cm", nullptr}, {"1.5.2", nullptr}, {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << f.name << " '" << c.typed << "'");
        // The page in twips, 1440 to the inch: 8 by 10.5 inches.
        RecordingCanvas typed(11520, 15120), inches(11520, 15120);
        // The fixture collects messages over the whole test, so they are emptied before each
        // drawing for the counts below to be this case's own.
        boxes.clear();
        titles.clear();
        f.draw(typed, QString::fromUtf8(c.typed));
        if (!c.inches) {
            if (!*f.title) {
                // The preview says why in its own area instead of a box.
                EXPECT_TRUE(boxes.isEmpty());
                // Only lines are ruled out here, as the preview may make other calls, such as
                // those that write its reason.
                EXPECT_EQ(typed.count(Kind::Line), 0);
                continue;
            }
            EXPECT_TRUE(typed.calls().empty()) << "nothing drawn or started";
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_EQ(titles[0], QString::fromLatin1(f.title));
            // The message quotes the text without the spaces around it, as in "12abc". An empty
            // text has nothing to quote, so its message must say "empty" instead.
            const QString quoted = QStringLiteral("\"%1\"").arg(QString::fromUtf8(c.typed).trimmed());
            EXPECT_TRUE(boxes[0].contains(quoted) || (!*c.typed && boxes[0].contains("empty")))
                << boxes[0].toStdString();
            continue;
        }
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
        f.draw(inches, QString::fromLatin1(c.inches));
        // Two empty recordings would compare equal, so the inch value must have drawn something
        // first.
        ASSERT_GT(inches.count(Kind::Line), 0);
        EXPECT_TRUE(sameDrawing(typed, inches));
    }
  }
}

// A title keeps the unit typed: two lengths in one unit name it once, as in "1 x 1 cm", while
// mixed ones each name their own, as in "5 mm x 0.5 in". Fractions and decimal commas come out as
// decimals with a point.
TEST_F(TypedLengths, TitlesNameTheLengthInTheUnitTyped) {
    const struct {
        std::function<void(RecordingCanvas&)> draw;
        const char* title;
    } cases[] = {
        {[](RecordingCanvas& c) { PrintTriangleGrid(c, "2.5 cm", "60", "2"); }, "Triangle grid, 2.5 cm, 60 degrees"},
        {[](RecordingCanvas& c) { PrintTriangleGrid(c, "1,5", "60", "2"); }, "Triangle grid, 1.5 in, 60 degrees"},
        {[](RecordingCanvas& c) { PrintSquareGrid(c, "1 cm", "1cm", "2", false); }, "Square grid, 1 x 1 cm"},
        {[](RecordingCanvas& c) { PrintCenteredSquares(c, "5 mm", "1/2", "2"); }, "Centred squares, 5 mm x 0.5 in"},
        {[](RecordingCanvas& c) { PrintHoneycomb(c, "3 cm", "4"); }, "Hexagon grid, 3 cm"},
        {[](RecordingCanvas& c) { halfCube(c, "4 cm", false); }, "Half cube template, 4 cm"},
        {[](RecordingCanvas& c) {
             StickVars v;
             PrintStickCurves(c, sticks("1.27 cm", false), v);
         },
         "Stick curves, 54 degrees, 1.27 cm"},
    };
    for (const auto& c : cases) {
        RecordingCanvas page(11520, 15120);
        c.draw(page);
        // The title is read from EndDoc, and there must be exactly one, so each call prints a
        // single job.
        const auto ends = page.of(Kind::EndDoc);
        ASSERT_EQ(ends.size(), 1u) << c.title;
        EXPECT_EQ(ends[0].text, QString::fromLatin1(c.title));
    }
    // Nothing empties the list inside the loop, so this one check covers all the cases.
    EXPECT_TRUE(boxes.isEmpty());
}

// Val's other numbers, "&H" and "&O" and exponents after E or D, in number
// and length fields alike: each draws the page its plain number draws.
TEST_F(TypedLengths, HexadecimalOctalAndExponentsDrawWhatTheirPlainNumberDraws) {
    const struct {
        std::function<void(RecordingCanvas&, const QString&)> draw;
        // &H3C is 3 x 16 + 12 = 60, &O17 is 8 + 7 = 15, and 1.5E-1 is 0.15. A unit may follow a
        // hexadecimal number too, as in "&H1 cm".
        const char* typed;
        const char* plain;
        const char* title;
    } cases[] = {
        {[](RecordingCanvas& c, const QString& t) { PrintTriangleGrid(c, "1", t, "2"); }, "&H3C", "60",
         "Triangle grid, 1 in, 60 degrees"},
        {[](RecordingCanvas& c, const QString& t) { PrintTriangleGrid(c, "1", "60", t); }, "&O2", "2",
         "Triangle grid, 1 in, 60 degrees"},
        {[](RecordingCanvas& c, const QString& t) { PrintTriangleGrid(c, t, "60", "2"); }, "4.2D+00", "4.2",
         "Triangle grid, 4.2 in, 60 degrees"},
        {[](RecordingCanvas& c, const QString& t) { PrintHoneycomb(c, t, "4"); }, "4.200000D+00", "4.2",
         "Hexagon grid, 4 in"},  // cut to half the page, as 4.2 is
        {[](RecordingCanvas& c, const QString& t) { PrintSquareGrid(c, t, "1.5E-1", "2", false); }, "&H1 cm",
         "1 cm", "Square grid, 1 cm x 0.15 in"},
        {[](RecordingCanvas& c, const QString& t) {
             StickInputs in = sticks(".5", false);
             // The angle is the field under test here, so it replaces the default that sticks()
             // leaves.
             in.angle = t;
             StickVars v;
             PrintStickCurves(c, in, v);
         },
         "&O17", "15", "Stick curves, 15 degrees, 0.5 in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RecordingCanvas typed(11520, 15120), plain(11520, 15120);
        c.draw(typed, QString::fromLatin1(c.typed));
        c.draw(plain, QString::fromLatin1(c.plain));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
        ASSERT_GT(plain.count(Kind::Line), 0);
        EXPECT_TRUE(sameDrawing(typed, plain));
        // sameDrawing passes over the title, so it is checked on its own: it must show the plain
        // number, not the text typed.
        const auto ends = typed.of(Kind::EndDoc);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].text, QString::fromLatin1(c.title));
    }
    // Text after them is refused as after any number.
    PrintTriangleGrid(*std::make_unique<RecordingCanvas>(11520, 15120), "1", "&H3C degrees", "2");
    // The loop left no message behind, so the one counted here is the refusal of "&H3C degrees".
    EXPECT_EQ(boxes.size(), 1);
}
