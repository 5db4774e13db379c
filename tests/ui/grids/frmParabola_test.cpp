#include "pages/core/lengths.h"
#include "support/grid_window_fixture.h"
#include "ui/grids/frmParabola.h"

#include <QLineEdit>
#include <QPushButton>
#include <set>

using namespace gp;
using namespace gridtest;

namespace {

class ParabolaPage : public GridWindow {
protected:
    void TearDown() override {
        Instance<frmParabola>().Unload();
        GridWindow::TearDown();
    }
    frmParabola& graph(const char* a, const char* thick) {
        frmParabola& w = Instance<frmParabola>();
        w.txtWid->setText(a);
        w.txtThick->setText(thick);
        w.cmdGraph->click();
        return w;
    }
};

const Single kH = 15120 - 1441, kXc = 5760;

} // namespace

TEST_F(ParabolaPage, AxesTicksCurveAndEquationOnALetterPage) {
    page.SetDrawWidth(5);  // left by an earlier page
    graph("1", "3");
    ASSERT_EQ(page.pagesSent(), 1);
    const auto lines = page.of(Kind::Line);
    ASSERT_EQ(lines.size(), 2u + 8 + 12);
    // The axes come first, in the width the printer held.
    EXPECT_EQ(lines[0].x1, kXc);
    EXPECT_EQ(lines[0].y1, kH + 1440);
    EXPECT_EQ(lines[0].y2, 0);
    EXPECT_EQ(lines[1].y1, kH);
    EXPECT_EQ(lines[1].x2, 11520);
    EXPECT_EQ(lines[0].width, 5);
    EXPECT_EQ(lines[1].width, 5);
    // Ticks an inch apart, 140 long and centred on their axis.
    std::set<Single> xTicks, yTicks;
    for (size_t i = 2; i < 10; ++i) {
        EXPECT_EQ(lines[i].y1, kH - 70);
        EXPECT_EQ(lines[i].y2, kH + 70);
        xTicks.insert(lines[i].x1 - kXc);
    }
    for (size_t i = 10; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].x1, kXc - 70);
        EXPECT_EQ(lines[i].x2, kXc + 70);
        yTicks.insert(kH - lines[i].y1);
    }
    EXPECT_EQ(xTicks, (std::set<Single>{-5760, -4320, -2880, -1440, 1440, 2880, 4320, 5760}));
    EXPECT_EQ(yTicks.size(), 12u);
    EXPECT_EQ(*yTicks.begin(), -1440);
    EXPECT_EQ(*yTicks.rbegin(), 14400);

    // The curve: a dot each side per twip of x while it stays on the page, none at the vertex.
    const auto dots = page.of(Kind::Dot);
    std::set<std::pair<Single, Single>> seen;
    for (const auto& d : dots) {
        const Single x = std::abs(d.x1 - kXc);
        ASSERT_GE(x, 1);
        EXPECT_EQ(d.y1, CInt(kH - CSng(x) * CSng(x) / 1440.0f).value()) << x;
        EXPECT_GE(d.y1, 0);
        seen.insert({d.x1, d.y1});
    }
    EXPECT_TRUE(seen.count({kXc + 1, kH}) && seen.count({kXc - 1, kH}));
    // y reaches the top edge where x^2 / 1440 = H: x = 4438.
    EXPECT_EQ(dots.size(), 2u * 4438);

    const auto texts = page.of(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "y = 1x^2");
    EXPECT_EQ(texts[0].x1, 700);
    EXPECT_EQ(texts[0].y1, 100);
}

TEST_F(ParabolaPage, TicksAreOneDotThinnerThanTheCurveAndThinThicknessesBecomeTwo) {
    const struct { const char* thick; const char* field; int ticks, curve; } cases[] = {
        {"3", "3", 2, 3}, {"1.5", "2", 1, 2}, {"0", "2", 1, 2}, {"", "2", 1, 2},
        {"thin", "2", 1, 2}, {"10", "10", 9, 10}, {"2.5", "2.5", 1, 2},
    };
    const auto checkRow = [&](const auto& c) {
        reset();
        frmParabola& w = graph("1", c.thick);
        ASSERT_EQ(page.pagesSent(), 1) << c.thick;
        EXPECT_TRUE(boxes.isEmpty()) << c.thick;
        EXPECT_EQ(w.txtThick->text().toStdString(), c.field);
        const auto lines = page.of(Kind::Line);
        for (size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].width, c.ticks) << c.thick;
        for (const auto& d : page.of(Kind::Dot)) ASSERT_EQ(d.width, c.curve) << c.thick;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "thickness " << c.thick);
        checkRow(c);
    }
}

TEST_F(ParabolaPage, CoefficientShapesTheCurveAndIsWrittenAsTyped) {
    const struct { const char* a; const char* equation; size_t dots; } cases[] = {
        {"0.5", "y = 0.5x^2", 2u * 5760},  // reaches the side edges before the top
        {" 0.5", "y =  0.5x^2", 2u * 5760},
        {"0", "y = 0x^2", 2u * 5760},       // along the axis, a one-twip gap at Xc
        {"-1", "y = -1x^2", 2u * 5242},     // downwards, no check at the bottom; past 32767 skipped
        {"3", "y = 3x^2", 2u * 2562},       // far ends past 16 bits are skipped, not an overflow
        {"-3", "y = -3x^2", 2u * 3026},
        {"0,5", "y = 0,5x^2", 2u * 5760},   // a decimal comma: written as typed, drawn as 0.5
        {"1/2", "y = 1/2x^2", 2u * 5760},
    };
    const auto checkRow = [&](const auto& c) {
        reset();
        graph(c.a, "3");
        ASSERT_EQ(page.pagesSent(), 1) << c.a;
        EXPECT_TRUE(boxes.isEmpty()) << c.a;
        ASSERT_EQ(page.count(Kind::Text), 1);
        EXPECT_EQ(page.of(Kind::Text)[0].text.toStdString(), c.equation);
        const auto dots = page.of(Kind::Dot);
        EXPECT_EQ(dots.size(), c.dots) << c.a;
        for (const auto& d : dots) {
            EXPECT_NE(d.x1, kXc);
            EXPECT_GE(d.y1, 0);
            EXPECT_LE(d.y1, 32767);
            if (*ReadNumber(c.a) == 0) {
                EXPECT_EQ(d.y1, kH);
            }
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "a = " << c.a);
        checkRow(c);
    }
    // The same curve however the half is written.
    reset();
    graph("0.5", "3");
    const auto half = page.of(Kind::Dot);
    for (const char* a : {"0,5", "1/2"}) {
        reset();
        graph(a, "3");
        const auto dots = page.of(Kind::Dot);
        ASSERT_EQ(dots.size(), half.size()) << a;
        for (size_t i = 0; i < dots.size(); ++i) EXPECT_TRUE(dots[i].x1 == half[i].x1 && dots[i].y1 == half[i].y1) << a;
    }
    // Text after the number is no coefficient: refused, nothing printed.
    for (const char* a : {"2x", "1,000.5", "a half"}) {
        reset();
        graph(a, "3");
        EXPECT_TRUE(page.calls().empty()) << a;
        ASSERT_EQ(boxes.size(), 1) << a;
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("\"%1\"").arg(a))) << boxes[0].toStdString();
    }
}

