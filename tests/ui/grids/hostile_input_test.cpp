// Values a user may type into the grid and template windows that give no
// page: each is refused with a message naming its field, what was typed and
// what works, before the printer hears of the page; none ends in a bare
// run-time error.
#include "support/grid_window_fixture.h"
#include "support/page_kinds.h"
#include "ui/forms/form.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace gp;
using namespace gridtest;

namespace {

// One print of one window and its expected outcome. Rows that must be refused give a title and a
// message; rows that must print give nullptr and {}.
struct Row {
    const char* window;  // the page printed
    // Pairs of a line edit's object name and the text to type. Press writes just the fields listed
    // here, and the others keep what the window holds, so a row can lean on the ones above it.
    // Take care when moving or inserting rows.
    std::vector<std::pair<const char*, const char*>> fields;
    // Compared for refused rows alone: checkRow returns before it reads the title when a page is
    // expected, so nullptr is fine there.
    const char* title;
    QString message;  // exactly; empty: the page prints, and no box is shown
};

// Fills the fields of the window that prints the named page and presses
// its button.
void Press(const Row& r) {
    support::Fields fields;
    const support::PageOf page = support::FindPage(QString::fromLatin1(r.window));
    // ASSERT needs a void function and leaves only Press, so after a failure here checkRow goes on
    // and reports its own failures as well.
    ASSERT_NE(page.activity, nullptr) << r.window;
    for (const auto& [name, text] : r.fields) {
        // Looks the field up in the opened window first, so a misspelt name in the table fails
        // with that name before the page is printed.
        ASSERT_NE(page.activity->open().findChild<QLineEdit*>(QString::fromLatin1(name)), nullptr) << name;
        // The typed text is read as UTF-8, while the object names are plain Latin-1.
        fields[QString::fromLatin1(name)] = QString::fromUtf8(text);
    }
    // True is expected for refused rows too, so this result does not tell a refusal from a printed
    // page. checkRow decides that from the boxes and the recorded calls.
    ASSERT_TRUE(support::PrintPage(QString::fromLatin1(r.window), fields)) << r.window;
}

using HostileInput = GridWindow;

// Messages repeat the typed text between quotation marks. An empty field is described in words
// instead, so those rows pass "an empty field" without q.
const QString q = QStringLiteral("\"");

} // namespace

// All windows share one table and one recording page. The expected texts are complete sentences,
// so a change of wording in a window has to be repeated here.
TEST_F(HostileInput, EachRefusalNamesItsFieldWhatWasTypedAndWhatWorks) {
    // Used when the thickness is a number but out of range, such as 0, -1, 1e30 or &HFFFF, which
    // is 65535 and so above 32767.
    const QString thick = QStringLiteral("The thickness must be from 1 to 32767 (only its whole part counts), not %1.");
    // Used when the text is no plain number at all: a unit as in 2pt or 7in is refused here,
    // although lengths accept units.
    const QString points = QStringLiteral("The thickness must be a whole number of points such as 2, not %1.");
    // This range concerns the angle by itself. One inside it can still be too steep for the
    // length: at 88 degrees 0.734 inch is 1056 twips, and 528 x tan 88 gives a height of 15119,
    // just within a page of 15120. With 0.735 inch the height is 15148, so 0.734 is the bound
    // named in the table.
    const QString angle =
        QStringLiteral("The angle must be from 1 to 89 degrees (only its whole part counts), not %1.");
    // Parallel to the two thickness messages: "60 degrees" and an empty field are no numbers and
    // come here, while 90 and -5 are numbers and get the range.
    const QString degrees = QStringLiteral("The angle must be a number of degrees such as 60, not %1.");
    // The row for -1 cm expects 0.113 cm instead, which is the same bound in the typed unit: 0.045
    // inch and 0.113 cm both come to 64 whole twips, and a thousandth less of either gives 63.
    const QString length = QStringLiteral("The length must be at least 0.045 inch at this angle, not %1.");
    // The first place takes the name of the quantity and the second the typed text. Both are
    // passed in one arg call, which fills them in a single pass, so a percent sign in the typed
    // text could not be taken for a place.
    const QString none = QStringLiteral("The %1 must be a number of inches or a length with its unit, such as 1.5, "
                                        "1 1/2, 4 cm or 30 mm, not %2.");
    // Fixed to inches, for lengths typed without a unit. The 80 cm row writes its sentence out
    // because the answer follows the typed unit: 24.385 cm and 9.6 inches are both 13824 twips.
    // Lengths that would print at a flatter angle, such as 12 in at 41 degrees, get the message
    // with two bounds instead.
    const QString wide = QStringLiteral("A length of %1 does not fit this paper at 60 degrees. The largest length that "
                                        "works at this angle is 9.6 inches.");
    const Row rows[] = {
        // Triangles: the length and the angle limit each other on the paper,
        // and a refusal names both.
        {"triangle", {{"txtLeng", "1"}, {"txtAngle", "89"}, {"txtThick", "2"}}, "Length and Angle",
         "A 1 in side at 89 degrees does not fit on the page: make the length at most 0.366 in or the angle at most "
         "87 degrees."},
        {"triangle", {{"txtLeng", "1"}, {"txtAngle", "88"}}, "Length and Angle",
         "A 1 in side at 88 degrees does not fit on the page: make the length at most 0.734 in or the angle at most "
         "87 degrees."},
        {"triangle", {{"txtLeng", "2"}, {"txtAngle", "85"}}, "Length and Angle",
         "A 2 in side at 85 degrees does not fit on the page: make the length at most 1.837 in or the angle at most "
         "84 degrees."},
        {"triangle", {{"txtLeng", "30 cm"}, {"txtAngle", "60"}}, "Length and Angle",
         "A 30 cm side at 60 degrees does not fit on the page: make the length at most 24.385 cm or the angle at "
         "most 41 degrees."},
        // Each bound named is the true one.
        {"triangle", {{"txtLeng", "9.6 in"}, {"txtAngle", "60"}}, nullptr, {}},
        {"triangle", {{"txtLeng", "12 in"}, {"txtAngle", "41"}}, nullptr, {}},
        {"triangle", {{"txtLeng", "9.601 in"}, {"txtAngle", "60"}}, "Length and Angle",
         "A 9.601 in side at 60 degrees does not fit on the page: make the length at most 9.6 in or the angle at "
         "most 47 degrees."},
        {"triangle", {{"txtLeng", "9.601 in"}, {"txtAngle", "47"}}, nullptr, {}},
        {"triangle", {{"txtLeng", "12 in"}, {"txtAngle", "42"}}, "Length and Angle",
         "A 12 in side at 42 degrees does not fit on the page: make the length at most 11.663 in or the angle at "
         "most 41 degrees."},
        {"triangle", {{"txtLeng", "11.663 in"}, {"txtAngle", "42"}}, nullptr, {}},
        {"triangle", {{"txtLeng", "11.664 in"}, {"txtAngle", "42"}}, "Length and Angle",
         "An 11.664 in side at 42 degrees does not fit on the page: make the length at most 11.663 in or the angle at "
         "most 41 degrees."},
        {"triangle", {{"txtLeng", "1"}, {"txtAngle", "90"}}, "Angle", angle.arg(q + "90" + q)},
        {"triangle", {{"txtLeng", "1"}, {"txtAngle", "-5"}}, "Angle", angle.arg(q + "-5" + q)},
        {"triangle", {{"txtLeng", "1"}, {"txtAngle", "1e30"}}, "Angle", angle.arg(q + "1e30" + q)},
        {"triangle", {{"txtLeng", "1"}, {"txtAngle", ""}}, "Angle", degrees.arg("an empty field")},
        {"triangle", {{"txtLeng", "30"}, {"txtAngle", "60"}}, "Length", wide.arg(q + "30" + q)},
        {"triangle", {{"txtLeng", "1e30"}}, "Length", wide.arg(q + "1e30" + q)},
        {"triangle", {{"txtLeng", "&HFFFF"}}, "Length", wide.arg(q + "&HFFFF" + q)},  // 65535 inches
        {"triangle", {{"txtLeng", "abc"}}, "Length", none.arg("length", q + "abc" + q)},
        {"triangle", {{"txtLeng", "2 feet"}}, "Length", none.arg("length", q + "2 feet" + q)},
        {"triangle", {{"txtLeng", "1,000.5"}}, "Length", none.arg("length", q + "1,000.5" + q)},
        {"triangle", {{"txtLeng", ""}}, "Length", none.arg("length", "an empty field")},
        {"triangle", {{"txtLeng", "-1e30"}}, "Length", length.arg(q + "-1e30" + q)},
        {"triangle", {{"txtLeng", "-1 cm"}}, "Length",
         "The length must be at least 0.113 cm at this angle, not \"-1 cm\"."},
        {"triangle", {{"txtLeng", "80 cm"}}, "Length",
         "A length of \"80 cm\" does not fit this paper at 60 degrees. The largest length that works at this angle "
         "is 24.385 cm."},
        {"triangle", {{"txtLeng", "2 mm"}, {"txtAngle", "60 degrees"}}, "Angle", degrees.arg(q + "60 degrees" + q)},
        {"triangle", {{"txtAngle", "60"}, {"txtThick", "2pt"}}, "Thickness", points.arg(q + "2pt" + q)},
        {"triangle", {{"txtThick", ""}}, "Thickness", points.arg("an empty field")},
        {"triangle", {{"txtLeng", "1"}, {"txtThick", "1e30"}}, "Thickness", thick.arg(q + "1e30" + q)},
        {"triangle", {{"txtThick", "&HFFFF"}}, "Thickness", thick.arg(q + "&HFFFF" + q)},  // 65535
        {"triangle", {{"txtThick", "0"}}, "Thickness", thick.arg(q + "0" + q)},
        {"triangle", {{"txtThick", "2"}, {"txtLeng", "9.6"}}, nullptr, {}},
        // Hexagons.
        {"honeycomb", {{"txtLeng", "abc"}, {"txtThick", "4"}, {"txtScale", "0.5"}}, "Length",
         none.arg("length", q + "abc" + q)},
        {"honeycomb", {{"txtLeng", "0"}}, "Length", "The length must be at least 0.029 inch, not \"0\"."},
        {"honeycomb", {{"txtLeng", "0 mm"}}, "Length", "The length must be at least 0.73 mm, not \"0 mm\"."},
        {"honeycomb", {{"txtLeng", "30"}}, "Length",
         "A length of \"30\" does not fit this paper. The largest length that works is 22.755 inches."},
        {"honeycomb", {{"txtLeng", "22"}}, nullptr, {}},  // drawn four inches wide
        {"honeycomb", {{"txtLeng", "1"}, {"txtThick", "-1"}}, "Thickness", thick.arg(q + "-1" + q)},
        {"honeycomb", {{"txtThick", "7in"}}, "Thickness", points.arg(q + "7in" + q)},
        {"target", {{"txtLeng", "1"}, {"txtThick", "4"}, {"txtScale", "abc"}}, "Scaling Factor",
         "The scaling factor must be a number such as 0.5, not \"abc\"."},
        {"target", {{"txtScale", ""}}, "Scaling Factor",
         "The scaling factor must be a number such as 0.5, not an empty field."},
        {"target", {{"txtScale", "-1e30"}}, nullptr, {}},  // one hexagon: the next side ends it
        {"target", {{"txtScale", "1e30"}}, nullptr, {}},   // put back to 0.99
        {"target", {{"txtLeng", "&HFFFF"}, {"txtScale", "0.5"}}, "Length",
         "The length must be from 0.05 to 22.755 inches for a target, not \"&HFFFF\"."},
        {"target", {{"txtLeng", "0,1 cm"}}, "Length",
         "The length must be from 0.127 to 57.799 cm for a target, not \"0,1 cm\"."},
        {"target", {{"txtLeng", "1"}, {"txtScale", "0.5x"}}, "Scaling Factor",
         "The scaling factor must be a number such as 0.5, not \"0.5x\"."},
        {"inscribed", {{"txtScale", "1/2 of it"}}, "Scaling Factor",
         "The scaling factor must be a number such as 0.5, not \"1/2 of it\"."},
        {"inscribed", {{"txtScale", "1/2"}}, nullptr, {}},
        {"target", {{"txtLeng", "0.01"}}, "Length",
         "The length must be from 0.05 to 22.755 inches for a target, not \"0.01\"."},
        {"inscribed", {{"txtLeng", "1"}, {"txtScale", "1e30"}}, nullptr, {}},
        {"inscribed", {{"txtScale", "-1e30"}}, nullptr, {}},
        {"inscribed", {{"txtLeng", "1e30"}}, "Length",
         "The length must be from 0.025 to 22.755 inches for hexagons inscribed on an edge, not \"1e30\"."},
        // Square grids.
        {"squares", {{"txtWidth", "30"}, {"txtHigh", ".5"}, {"txtThick", "2"}}, "Width",
         "A width of \"30\" does not fit this paper. The largest width that works with a height of 0.5 inch is "
         "22.754 inches."},
        {"squares", {{"txtWidth", ".5"}, {"txtHigh", "abc"}}, "Height", none.arg("height", q + "abc" + q)},
        {"squares", {{"txtWidth", "60 cm"}, {"txtHigh", ".5"}}, "Width",
         "A width of \"60 cm\" does not fit this paper. The largest width that works with a height of 0.5 inch is "
         "57.797 cm."},
        {"squares", {{"txtWidth", ".5"}, {"txtHigh", "0"}}, "Height",
         "The height must be at least 0.001 inch with a width of 0.5 inch, not \"0\"."},
        {"squares", {{"txtWidth", "1 cm"}, {"txtHigh", "0 mm"}}, "Height",
         "The height must be at least 0.02 mm with a width of 1 cm, not \"0 mm\"."},
        // With neither size of a cell, the least width that makes one.
        {"squares", {{"txtWidth", "0"}, {"txtHigh", "0"}}, "Width", "The width must be at least 0.001 inch, not \"0\"."},
        {"squares", {{"txtWidth", "0 cm"}}, "Width", "The width must be at least 0.002 cm, not \"0 cm\"."},
        {"squares", {{"txtWidth", ".5"}, {"txtHigh", ".5"}, {"txtThick", "3pt"}}, "Line thick", points.arg(q + "3pt" + q)},
        {"squares", {{"txtHigh", ".5"}, {"txtThick", "1e30"}}, "Line thick", thick.arg(q + "1e30" + q)},
        {"squares", {{"txtThick", "2"}, {"txtWidth", "22.755"}}, "Width",
         "A width of \"22.755\" does not fit this paper. The largest width that works with a height of 0.5 inch is "
         "22.754 inches."},
        {"squares", {{"txtWidth", "22.754"}}, nullptr, {}},
        {"centred", {{"txtWidth", "20"}, {"txtHigh", ".5"}, {"txtThick", "2"}}, "Width",
         "A width of \"20\" does not fit this paper. The largest width that works with a height of 0.5 inch is "
         "18.755 inches."},
        {"centred", {{"txtWidth", "18.755"}}, nullptr, {}},
        {"centred", {{"txtWidth", ".5"}, {"txtHigh", "1e30"}}, "Height",
         "A height of \"1e30\" does not fit this paper. The largest height that works with a width of 0.5 inch is "
         "17.505 inches."},
        {"table", {{"txtWidth", ".5"}, {"txtHigh", ".5"}, {"txtThick", "2"}}, nullptr, {}},
        // Parabola: a thin line becomes 2, a wide one is refused before the axes.
        {"parabola", {{"txtWid", "1"}, {"txtThick", "40000"}}, "Thickness",
         "The thickness must be at most 32767 (only its whole part counts; under 2 it is drawn as 2), not "
         "\"40000\"."},
        {"parabola", {{"txtWid", "1e30"}, {"txtThick", "3"}}, nullptr, {}},
        {"parabola", {{"txtWid", "1,5"}, {"txtThick", "-1e30"}}, nullptr, {}},
        {"parabola", {{"txtWid", "&HFFFF"}}, nullptr, {}},  // 65535, as 1e30 is drawn
        {"parabola", {{"txtWid", "&HFFFFX"}}, "Width",
         "The coefficient a must be a number such as 1, 0.5, 1/2 or -2, not \"&HFFFFX\"."},
        {"parabola", {{"txtWid", "1/2"}, {"txtThick", "3 points"}}, "Thickness", points.arg(q + "3 points" + q)},
        {"parabola", {{"txtThick", "3pt"}}, "Thickness", points.arg(q + "3pt" + q)},
        {"parabola", {{"txtThick", ""}}, nullptr, {}},  // no number typed: drawn as 2
        {"parabola", {{"txtThick", "thin"}}, nullptr, {}},
        // A net.
        {"halfcube", {{"txtLeng", "abc"}}, "Side Length", none.arg("side length", q + "abc" + q)},
        {"halfcube", {{"txtLeng", "0 in"}}, "Side Length",
         "The side length must be at least 0.028 inch, not \"0 in\"."},
        {"halfcube", {{"txtLeng", "20 cm"}}, "Side Length",
         "A side length of \"20 cm\" does not fit this paper. The largest side length that prints a whole net on "
         "it is 5.947 cm."},
    };
    // A lambda, so that a failed ASSERT ends one row and the loop below carries on with the next.
    const auto checkRow = [&](const Row& r) {
        // The counts below are exact, so boxes and calls of the previous row must be gone before
        // the window is used again.
        reset();
        Press(r);
        // Holds for both outcomes: a refusal has to come before a page is begun, not by calling
        // off one already started.
        EXPECT_EQ(page.count(Kind::Abort), 0);
        // Checked apart from the full comparison below, so that an error box also fails clearly in
        // rows that expect a page.
        for (const QString& b : boxes) EXPECT_FALSE(b.startsWith("Run-time error")) << b.toStdString();
        // An empty message marks a row that must print. Its checks end with the return, because
        // boxes[0] and titles[0] do not exist then.
        if (r.message.isEmpty()) {
            EXPECT_TRUE(boxes.isEmpty()) << (boxes.isEmpty() ? "" : boxes[0].toStdString());
            EXPECT_EQ(page.pagesSent(), 1);
            // A page that was sent but left blank would pass the count of pages, so at least one
            // line or dot is required too.
            EXPECT_GT(page.count(Kind::Line) + page.count(Kind::Dot), 0);
            return;
        }
        EXPECT_TRUE(page.calls().empty()) << "nothing is drawn";
        // Has to be an ASSERT: without a box, the indexing below would read past the end of the
        // list.
        ASSERT_EQ(boxes.size(), 1);
        // Compared as std::string, so that a failure shows both sentences as readable text.
        EXPECT_EQ(boxes[0].toStdString(), r.message.toStdString());
        EXPECT_EQ(titles[0], r.title);
        // The unit used for drawing must not reach the user: sizes are named in the unit that was
        // typed, or in inches when none was.
        EXPECT_FALSE(boxes[0].contains("twip", Qt::CaseInsensitive));
    };
    for (const Row& r : rows) {
        // Builds a label such as "triangle txtLeng=1 txtAngle=88" from the row, since many rows
        // differ in a single field and a bare failure would not tell which one it was.
        std::string what = r.window;
        for (const auto& [n, t] : r.fields) what += std::string(" ") + n + "=" + t;
        SCOPED_TRACE(what);
        checkRow(r);
    }
}
