// The stick curves window itself: its controls, the angle box's check and
// stepping, and its buttons.
#include "ui/stringart/frmStickCurves.h"

#include "pages/core/dialogs.h"
#include "pages/core/recording_canvas.h"
#include "pages/core/twips.h"
#include "ui/menu/frmGrids.h"
#include "ui/printing/printer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace gp;
using Kind = RecordingCanvas::Kind;

namespace {

// Shared set-up for the tests below, which drive the one shared stick curves window. Message boxes
// are answered by a hook and recorded, so a warning can be checked without stopping the run. The
// three lists grow in step, one entry per box, until a test clears one of them. A test that prints
// sets its own recording canvas as the printer, and TearDown takes it away again.
class StickWindow : public ::testing::Test {
protected:
    void SetUp() override {
        SetMsgBoxHook([this](const QString& p, int b, const QString& t) {
            boxes << p;
            titles << t;
            buttons << b;
            // Every box is answered at once as if OK had been pressed.
            return int(kOk);
        });
    }
    void TearDown() override {
        // The hook holds this fixture's address and the printer may point at a canvas local to the
        // test body, so neither may outlive the test.
        SetMsgBoxHook(nullptr);
        SetPrinter(nullptr);
        // The window is shared between tests; unloading it makes the next one start from the
        // design values instead of the text and options left here.
        Instance<frmStickCurves>().Unload();
        QApplication::processEvents();
    }
    // Looked up at each use instead of being kept, since a test may unload the window halfway and
    // go on with it.
    frmStickCurves& w() { return Instance<frmStickCurves>(); }
    // Focus changes need an active window. A failed wait ends only this helper, not the test that
    // called it.
    void showActive() {
        w().show();
        QApplication::setActiveWindow(&w());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    }
    QStringList boxes, titles;
    QList<int> buttons;
};

// Position and size are each converted by themselves, so rounding applies to the width and height
// and not to the right and bottom edges.
QRect twips(int l, int t, int wd, int h) { return {TwipsToPixels(l), TwipsToPixels(t), TwipsToPixels(wd), TwipsToPixels(h)}; }

} // namespace

TEST_F(StickWindow, OpensFromTheMenuWithItsDesignValues) {
    frmGrids& menu = Instance<frmGrids>();
    menu.show();
    menu.ActivityButton("cmdStickCurves")->click();
    // Caption, size and background are in the window table.
    ASSERT_TRUE(w().isVisible());
    // Positions are relative to each control's parent, so the random colour option at 120, 360 is
    // measured inside the colour frame.
    const struct { QWidget* control; QString text; QRect at; } controls[] = {
        {w().lblAngle, "Angle =", twips(0, 240, 1215, 375)},
        {w().txtAngle, "54", twips(1320, 240, 855, 375)},
        {w().lblTics, "Distance=", twips(0, 720, 1215, 375)},
        {w().txtTics, ".5", twips(1320, 720, 855, 375)},
        {w().cmdDrawIt, "Draw It", twips(120, 1440, 1935, 855)},
        {w().cmdExit, "Exit", twips(120, 5520, 1815, 855)},
        {w().cmdAnimate, "MultiDrawing1", twips(120, 2520, 1815, 975)},
        {w().cmdPrintIt, "Print It", twips(120, 3720, 1815, 855)},
        {w().chkDouble, "Double side it", twips(240, 4800, 1695, 495)},
        {w().frmColor, "Fill-in Color", twips(120, 6600, 1815, 1815)},
        {w().optRandColor, "Random Color", twips(120, 360, 1575, 375)},
        {w().optSame, "Both Sides = ", twips(120, 840, 1575, 375)},
        {w().optNoColor, "No Color", twips(120, 1320, 1575, 375)},
    };
    for (const auto& c : controls) {
        // Push buttons, check boxes and radio buttons all go through the QAbstractButton branch. A
        // control of a kind not handled here leaves the text empty and fails its row, since no
        // expected text is empty.
        QString text;
        if (auto* l = qobject_cast<QLabel*>(c.control)) text = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(c.control)) text = e->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c.control)) text = b->text().remove('\n');
        else if (auto* g = qobject_cast<QGroupBox*>(c.control)) text = g->title();
        // Spaces and line breaks are left out of the comparison, so a caption may be wrapped over
        // two lines.
        EXPECT_EQ(text.remove(' '), QString(c.text).remove(' ')) << c.text.toStdString();
        EXPECT_EQ(c.control->geometry(), c.at) << c.text.toStdString();
        // Mapped to the client area so that options inside the frame are measured on the same
        // scale as the rest. The widest reach is the text boxes' 1320 + 855 = 2175 twips.
        EXPECT_LE(c.control->mapTo(w().client(), QPoint(c.control->width(), 0)).x(), TwipsToPixels(2400))
            << c.text.toStdString() << ": controls stay left of the figures";
    }
    // Checked again exactly, because the table's comparison would not notice a lost trailing
    // space.
    EXPECT_EQ(w().optSame->text(), "Both Sides = ");
    EXPECT_TRUE(w().optRandColor->isChecked());
    EXPECT_FALSE(w().chkDouble->isChecked());
    EXPECT_EQ(w().optRandColor->parentWidget(), w().frmColor);

    // Exit hides it with its values; the close box unloads it.
    w().txtAngle->setText("77");
    w().cmdExit->click();
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    menu.ActivityButton("cmdStickCurves")->click();
    EXPECT_EQ(w().txtAngle->text(), "77");
    w().Unload();
    QApplication::processEvents();
    EXPECT_EQ(w().txtAngle->text(), "54");
    w().Hide();
    // TearDown unloads only the stick curves window, so the menu is put away here.
    menu.hide();
}

TEST_F(StickWindow, ClicksOnTheAngleLabelStepByFiveWithinTenToHundredSeventy) {
    // The stepped value is held to 10 to 170 afterwards: 12 - 5 = 7 gives 10, and 200 - 5 = 195
    // gives 170. An empty box counts as 0, so 0 + 5 also ends at 10. The middle button takes no
    // step but still rewrites the text, with the leading space of a positive number.
    const struct { const char* before; Qt::MouseButton button; const char* after; } cases[] = {
        {"54", Qt::LeftButton, " 59"},   {"54", Qt::RightButton, " 49"}, {"10", Qt::RightButton, " 10"},
        {"12", Qt::RightButton, " 10"},  {"200", Qt::LeftButton, " 170"}, {"200", Qt::RightButton, " 170"},
        {"168", Qt::LeftButton, " 170"}, {"", Qt::LeftButton, " 10"},     {"54", Qt::MiddleButton, " 54"},
        {"54.5", Qt::LeftButton, " 59"},  // rounds to 54, halves to even
        {"99999", Qt::RightButton, " 170"}, {"-99999", Qt::LeftButton, " 10"},  // past 16 bits: no overflow
    };
    showActive();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.before << " " << int(c.button));
        w().txtAngle->setText(c.before);
        QTest::mousePress(w().lblAngle, c.button, {}, QPoint(3, 3));
        QTest::mouseRelease(w().lblAngle, c.button, {}, QPoint(3, 3));
        EXPECT_EQ(w().txtAngle->text(), c.after) << c.before << " " << int(c.button);
    }
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(StickWindow, LeavingTheAngleBoxOutsideTenToHundredSeventyWarnsAndKeepsTheFocus) {
    const QString range = QStringLiteral("You must enter an angle >10 and < 170");
    // Both limits pass without a box. 9.9 and 170.5 must warn, which shows the value is not
    // rounded to a whole number before the check.
    const struct { const char* text; bool warns; QString says; } cases[] = {
        {"10", false, {}},   {"170", false, {}},  {"54", false, {}}, {"9.9", true, range}, {"170.5", true, range},
        {"", true, range},
        // Text that is no angle is told what to type, not a range it is inside.
        {"abc", true, "The angle must be a number of degrees such as 54, not \"abc\"."},
        {"85.23 deg", true, "The angle must be a number of degrees such as 54, not \"85.23 deg\"."},
    };
    showActive();
    // A failed ASSERT returns from the lambda only, so the remaining rows still run.
    const auto checkRow = [&](const auto& c) {
        boxes.clear();
        w().txtAngle->setText(c.text);
        // The angle box must hold the focus first, or moving to the distance box would not count
        // as leaving it.
        w().txtAngle->setFocus(Qt::TabFocusReason);
        w().txtTics->setFocus(Qt::TabFocusReason);
        // Lets queued events run before the boxes and the focus are looked at.
        QApplication::processEvents();
        ASSERT_EQ(boxes.size(), c.warns ? 1 : 0) << c.text;
        EXPECT_EQ(w().txtAngle->text(), c.text) << "left as typed";
        if (c.warns) {
            EXPECT_EQ(boxes[0], c.says);
            // Only the prompts are cleared for each row; titles and buttons keep piling up, so the
            // last entry is this row's.
            EXPECT_EQ(titles.last(), "Angle Error");
            EXPECT_EQ(buttons.last(), int(kCritical));
            EXPECT_TRUE(w().txtAngle->hasFocus()) << c.text << ": the focus goes back to the angle";
        } else {
            EXPECT_TRUE(w().txtTics->hasFocus()) << c.text;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        checkRow(c);
    }
}

TEST_F(StickWindow, ButtonsDrawOnTheWindowAndPrintTheChosenFill) {
    showActive();
    const QImage& img = w().canvas().image();
    // Counts the pixels that are not white from column fromX to the right edge.
    auto inked = [&](int fromX) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = fromX; x < img.width(); ++x) n += img.pixelColor(x, y) != QColor(255, 255, 255);
        return n;
    };
    const int figureX = TwipsToPixels(2400) - 1;
    w().cmdDrawIt->click();
    const int drawn = inked(0);
    EXPECT_GT(drawn, 0);
    // Equal counts for the whole width and for the part from figureX on mean that no pixel left of
    // figureX is inked.
    EXPECT_EQ(inked(0), inked(figureX)) << "nothing drawn over the controls' strip";
    w().optNoColor->setChecked(true);
    w().cmdDrawIt->click();
    EXPECT_LT(inked(0), drawn / 2) << "cleared first; strings alone ink far less than the fill";
    w().cmdAnimate->click();
    EXPECT_GT(inked(0), 0);
    EXPECT_EQ(w().vars.VertexX.value(), 4000);

    // Print It uses the check box and the options as they are now.
    RecordingCanvas page;
    SetPrinter(&page);
    const struct { QRadioButton* option; bool doubled; bool hatched, sameColour; } cases[] = {
        {w().optNoColor, false, false, false},
        {w().optSame, true, true, true},
        {w().optRandColor, true, true, false},
    };
    const auto checkRow = [&](const auto& c) {
        // Empties the record so that the page count and the lines below belong to this row's print
        // alone.
        page.clear();
        c.option->setChecked(true);
        w().chkDouble->setChecked(c.doubled);
        w().cmdPrintIt->click();
        ASSERT_EQ(page.pagesSent(), 1);
        std::vector<Color> colours;
        // Lists the colour changes among the lines, leaving out colour 0. A run of one colour
        // counts once: A, A, B gives two entries, but A, B, A would give three. Two sides in one
        // colour therefore give 1, and two sides each with their own give 2.
        for (const auto& l : page.of(Kind::Line))
            if (l.color != 0 && (colours.empty() || colours.back() != l.color)) colours.push_back(l.color);
        EXPECT_EQ(!colours.empty(), c.hatched) << c.option->text().toStdString();
        if (c.hatched) {
            EXPECT_EQ(colours.size(), c.sameColour ? 1u : 2u) << c.option->text().toStdString();
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option->objectName().toStdString() + (c.doubled ? " doubled" : ""));
        checkRow(c);
    }
    EXPECT_TRUE(boxes.isEmpty());
}

// The Page menu's "Print a Stitch Card" prints the card of the fields and
// the check box as they are now, with its own preview and PDF entries.
TEST_F(StickWindow, PageMenuPrintsAStitchCardOfTheFieldsAsTheyAre) {
    auto* menu = w().findChild<QMenu*>(QStringLiteral("mnuPage"));
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    // Separators are skipped; the texts keep their "&" shortcut marks, which is why the first
    // expected entry contains one.
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) entries << a->text();
    EXPECT_TRUE(entries.contains(QStringLiteral("Print a Stitch &Card"))) << entries.join(", ").toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("Preview the Stitch Card..."))) << entries.join(", ").toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("Save the Stitch Card as PDF..."))) << entries.join(", ").toStdString();

    RecordingCanvas page;
    SetPrinter(&page);
    w().txtAngle->setText(QStringLiteral("40"));
    w().txtTics->setText(QStringLiteral(".45"));
    // Indexed by the check box state: 0 for single, 1 for doubled.
    int rings[2] = {};
    for (bool doubled : {false, true}) {
        page.clear();
        w().chkDouble->setChecked(doubled);
        w().mnuStitchCard->trigger();
        ASSERT_EQ(page.pagesSent(), 1) << boxes.join(' ').toStdString();
        // The title shows the fields as numbers, so ".45" comes out as 0.45.
        EXPECT_EQ(page.of(Kind::EndDoc).back().text, QStringLiteral("Stitch card, 40 degrees, 0.45 in"));
        // Each hole is a ring of 16 strokes; the arms or sides are the rest.
        rings[doubled] = int(page.of(Kind::Line).size()) / 16;
    }
    EXPECT_GT(rings[1], rings[0]) << "the rhombus has four sides of holes";
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(' ').toStdString();
}
