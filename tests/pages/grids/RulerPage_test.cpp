// The ruler page on a recording canvas the size of a printable area.
#include "pages/core/dialogs.h"
#include "pages/core/recording_canvas.h"
#include "pages/grids/RulerPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace gp;
using Kind = RecordingCanvas::Kind;

namespace {

// The lines of one length, in twips.
std::vector<RecordingCanvas::Call> LinesOf(const RecordingCanvas& c, double length) {
    std::vector<RecordingCanvas::Call> out;
    // Length is taken from end to end, so direction and slope don't matter. The 0.01 allows for
    // lengths that are not whole twips, such as 10 cm at about 5669.29.
    for (const auto& l : c.of(Kind::Line))
        if (std::abs(std::hypot(l.x2 - l.x1, l.y2 - l.y1) - length) < 0.01) out.push_back(l);
    return out;
}

// The ticks hanging from a ruler at y = top, by x.
std::vector<float> TicksFrom(const RecordingCanvas& c, float top) {
    std::vector<float> xs;
    // The exact match on y1 works because callers pass the height recorded for the ruler's own
    // line. That line is level, so x1 == x2 leaves it out.
    for (const auto& l : c.of(Kind::Line))
        if (l.x1 == l.x2 && l.y1 == top && l.y2 > top) xs.push_back(l.x1);
    // Sorted so that index i is the i-th mark from 0, in whatever order the ticks were drawn.
    std::sort(xs.begin(), xs.end());
    return xs;
}

} // namespace

TEST(RulerPage, RulersAndSquaresAtTrueSizeAndThePrinterLeftAsItWas) {
    RecordingCanvas page;  // Letter's printable area, 8 x 10.5 in
    // These settings differ from the width 2 and portrait the page draws with, so one that is not
    // put back shows at the end.
    page.SetDrawWidth(9);
    page.SetFontName("Times New Roman");
    page.SetFontSize(20);
    page.SetOrientation(2);
    PrintRulerPage(page);
    // Stops here if nothing was sent, because the next line reads the first EndDoc call.
    ASSERT_EQ(page.pagesSent(), 1);
    EXPECT_EQ(page.of(Kind::EndDoc)[0].text, "Ruler page");
    for (const auto& l : page.of(Kind::Line)) {
        EXPECT_EQ(l.orientation, 1) << "portrait, so that the squares fit";
        EXPECT_EQ(l.width, 2);
        EXPECT_EQ(l.style, 0);
    }

    // A 5 in square and, inside it, a 10 cm one.
    const double cm = 1440 / 2.54;
    EXPECT_EQ(LinesOf(page, 7200).size(), 4u);
    EXPECT_EQ(LinesOf(page, 10 * cm).size(), 4u);
    const RulerSquares sq = RulerPageSquares();
    EXPECT_EQ(sq.inches5.size(), QSizeF(7200, 7200));
    EXPECT_NEAR(sq.centimetres10.width(), 10 * cm, 1e-9);
    EXPECT_TRUE(sq.inches5.contains(sq.centimetres10));
    EXPECT_LE(sq.inches5.right(), 11180) << "within A4's printable width too";

    // Eighths of an inch over 7 in, millimetres over 19 cm.
    const auto rulers = LinesOf(page, 7 * 1440);
    ASSERT_EQ(rulers.size(), 1u);
    const std::vector<float> inch = TicksFrom(page, rulers[0].y1);
    // One more than the 56 eighths, since both the 0 and the 7 in mark have a tick.
    ASSERT_EQ(inch.size(), 7u * 8 + 1);
    const float left = inch[0];
    EXPECT_GE(left, 12) << "clear of the printable area's edge by more than a wide pen's half";
    EXPECT_EQ(sq.inches5.left(), left) << "the square's side lines up with the rulers' 0";
    // An eighth is 1440 / 8 = 180 twips. Each tick is measured from the 0 mark, so spacing errors
    // that add up along the ruler fail too.
    for (size_t i = 0; i < inch.size(); ++i) EXPECT_NEAR(inch[i], left + i * 180.0, 0.01) << i;
    const auto cmRulers = LinesOf(page, 19 * cm);
    ASSERT_EQ(cmRulers.size(), 1u);
    const std::vector<float> mm = TicksFrom(page, cmRulers[0].y1);
    ASSERT_EQ(mm.size(), 19u * 10 + 1);
    // A millimetre is about 56.69 twips, so ticks rounded to whole twips would miss the 0.01.
    for (size_t i = 0; i < mm.size(); ++i) EXPECT_NEAR(mm[i], left + i * cm / 10, 0.01) << i;
    // 11520 is the 8 in width of the area, 8 x 1440.
    for (const auto& l : page.of(Kind::Line))
        EXPECT_TRUE(std::min(l.x1, l.x2) >= left && std::max(l.x1, l.x2) <= 11520 - left)
            << "every line as far from the right edge as from the left: " << l.x1 << " " << l.x2;

    QString text;
    // Joined with spaces, so a sentence broken between words over several calls can still be found
    // whole.
    for (const auto& t : page.of(Kind::Text)) text += t.text + ' ';
    EXPECT_TRUE(text.contains("7 in") && text.contains("19 cm") && text.contains("5 in") && text.contains("10 cm"));
    EXPECT_TRUE(text.contains("Measure the rulers and the squares")) << text.toStdString();
    EXPECT_TRUE(text.contains("the printer or its driver scales the pages")) << text.toStdString();

    EXPECT_EQ(page.DrawWidth(), 9);
    EXPECT_EQ(page.FontName(), "Times New Roman");
    EXPECT_EQ(page.FontSize(), 20);
    EXPECT_EQ(page.Orientation(), 2);
}

TEST(RulerPage, AnAreaTooSmallForTheSquaresIsAMessageAndNoPage) {
    QStringList boxes;
    // Stands in for the message box: it keeps the prompt and answers OK. It holds a reference to
    // boxes, so it is removed before the test ends.
    SetMsgBoxHook([&](const QString& prompt, int, const QString&) {
        boxes << prompt;
        return int(kOk);
    });
    // The width of 5.5 in would do for the 5.25 in needed; it is the height, 7 in against 8.06,
    // that falls short.
    RecordingCanvas page(5.5 * 1440, 7 * 1440);  // A5's, about
    page.SetDrawWidth(5);
    PrintRulerPage(page);
    SetMsgBoxHook(nullptr);
    EXPECT_EQ(page.pagesSent(), 0);
    // No calls at all, so the size is checked before anything is drawn.
    EXPECT_EQ(page.calls().size(), 0u);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].toStdString(),
              "The printer's printable area, 5.5 x 7 in, is too small for the ruler page, which needs 5.25 x 8.06 in.");
    EXPECT_EQ(page.DrawWidth(), 5);
}

TEST(RulerPage, OnANarrowAreaTheRulersStopAWholeUnitShortOfTheRightEdge) {
    // 7 in across: a 7 in ruler would end on the edge itself.
    RecordingCanvas page(7 * 1440, 10.5 * 1440);
    PrintRulerPage(page);
    ASSERT_EQ(page.pagesSent(), 1);
    const auto lines = page.of(Kind::Line);
    // The margin is read from the leftmost start of a line, not assumed, and the same margin is
    // then required on the right.
    const float left = std::min_element(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
                           return a.x1 < b.x1;
                       })->x1;
    EXPECT_GE(left, 12);
    for (const auto& l : lines) EXPECT_LE(std::max(l.x1, l.x2), 7 * 1440 - left) << l.x1 << " " << l.x2;
    // From a left margin of at least 12 twips, 7 in would run past the 10080 twip width, while 6
    // in ends at left + 8640.
    EXPECT_EQ(LinesOf(page, 6 * 1440).size(), 1u) << "the inch ruler is 6 in long";
    EXPECT_EQ(LinesOf(page, 7 * 1440).size(), 0u);
}
