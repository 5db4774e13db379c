// Stitch cards apart from their windows: what is refused and why, and the
// least distance that still takes numbers.
#include "pages/stringart/StitchCard.h"
#include "pages/stringart/String2Shapes.h"
#include "support/grid_page_fixture.h"

#include <QRegularExpression>

namespace {

using gridtest::GridPage;
using gridtest::Kind;

// The window's client area, as Draw It lays the figure out on it.
constexpr float kWindowW = 13875, kWindowH = 9495;

class StitchCard : public GridPage {
protected:
    void stick(const QString& angle, const QString& tics, bool doubled = false) {
        reset();
        gp::StickInputs in;
        in.angle = angle;
        in.tics = tics;
        in.doubled = doubled;
        gp::StickVars vars;
        gp::PrintStickStitchCard(page, in, kWindowW, kWindowH, vars);
    }
    void art(const std::vector<gp::ArtPoint>& points, int tics) {
        reset();
        gp::StringArt a;
        for (size_t i = 0; i < points.size(); ++i) {
            a.PtX[i + 1] = points[i].x;
            a.PtY[i + 1] = points[i].y;
        }
        a.NumPts = int(points.size());
        a.NextPt = a.NumPts + 1;
        gp::PrintArtStitchCard(page, a, tics);
    }
    // The numbers printed beside the holes (the lines at the foot are words).
    int numbers() const {
        int n = 0;
        for (const auto& c : page.of(Kind::Text))
            if (QRegularExpression(QStringLiteral("^[\\d,]+$")).match(c.text).hasMatch()) ++n;
        return n;
    }
    // The number a message gives after `before`, as typed text.
    QString numberAfter(const QString& before) const {
        const auto m = QRegularExpression(QRegularExpression::escape(before) + QStringLiteral(" ([\\d.]+)"))
                           .match(boxes.join(' ') + texts());
        return m.hasMatch() ? m.captured(1) : QString();
    }
    QString texts() const {
        QString all;
        for (const auto& c : page.of(Kind::Text)) all += c.text + QLatin1Char(' ');
        return all;
    }
};

TEST_F(StitchCard, StickCurvesRefusesWhatGivesNoCardNamingTheDistance) {
    const struct {
        const char *angle, *tics;
        bool doubled;
        const char* says;
    } cases[] = {
        {"54", "1abc", false, "distance between tics"},
        {"54", "", false, "empty"},
        {"54", "0.05", false, "at least 0.063 inch apart"},
        {"54", "-1", false, "at least 0.063 inch apart"},
        {"54", "0.1 cm", false, "at least 0.159 cm apart"},
        {"54", "8", false, "fewer than 3 holes"},
        {"54", "8", true, "fewer than 3 holes"},
        {"54", "30", false, "fewer than 3 holes"},
        {"5", ".5", false, "angle"},
    };
    for (const auto& c : cases) {
        stick(QString::fromLatin1(c.angle), QString::fromLatin1(c.tics), c.doubled);
        expectRefused(c.says, std::string(c.tics) + (c.doubled ? " doubled" : ""));
    }
    // A card larger than the printable area, on a small one.
    page.SetArea(5000, 5000);
    stick("54", ".5");
    expectRefused("larger than the printable area", "a 5000 twip area");
}

// The bounds a refusal names are the ones that work: the least distance
// gives a card, the most distance gives a card and a thousandth of an inch
// more does not.
TEST_F(StitchCard, TheBoundsARefusalNamesAreTheDistancesThatWork) {
    stick("54", "0.063");
    EXPECT_EQ(page.pagesSent(), 1) << boxes.join(' ').toStdString();
    for (bool doubled : {false, true}) {
        SCOPED_TRACE(doubled);
        stick("54", "8", doubled);
        const QString most = numberAfter(QStringLiteral("at most"));
        ASSERT_FALSE(most.isEmpty()) << boxes.join(' ').toStdString();
        stick("54", most, doubled);
        EXPECT_EQ(page.pagesSent(), 1) << most.toStdString() << ": " << boxes.join(' ').toStdString();
        stick("54", QString::number(most.toDouble() + 0.001, 'f', 3), doubled);
        EXPECT_EQ(page.pagesSent(), 0) << "a thousandth more than " << most.toStdString();
    }
}

// Close holes take smaller numbers: 10 pt half an inch apart, less at an
// eighth, where they still fit.
TEST_F(StitchCard, CloseHolesTakeASmallerFont) {
    const struct {
        const char* tics;
        double least, most;
    } cases[] = {{".5", 10, 10}, {".125", 5, 9}};
    for (const auto& c : cases) {
        stick("54", QString::fromLatin1(c.tics));
        ASSERT_GT(numbers(), 0) << c.tics;
        for (const auto& t : page.of(Kind::Text))
            if (QRegularExpression(QStringLiteral("^[\\d,]+$")).match(t.text).hasMatch()) {
                EXPECT_GE(t.fontSize, c.least) << c.tics;
                EXPECT_LE(t.fontSize, c.most) << c.tics;
            }
    }
}

// Below the least distance that takes numbers the card comes without them
// and says so, naming that distance; at it the holes are numbered.
TEST_F(StitchCard, HolesTooCloseForNumbersGiveACardWithoutThemThatSaysSo) {
    for (const char* angle : {"54", "20", "150"}) {
        SCOPED_TRACE(angle);
        stick(angle, "0.1");
        ASSERT_EQ(page.pagesSent(), 1) << boxes.join(' ').toStdString();
        EXPECT_EQ(numbers(), 0);
        EXPECT_TRUE(texts().contains("too close together for numbers")) << texts().toStdString();
        const QString least = numberAfter(QStringLiteral("at least"));
        ASSERT_FALSE(least.isEmpty()) << texts().toStdString();
        stick(angle, least);
        EXPECT_GT(numbers(), 0) << least.toStdString();
        EXPECT_FALSE(texts().contains("too close")) << least.toStdString();
        stick(angle, QString::number(least.toDouble() - 0.002, 'f', 3));
        EXPECT_EQ(numbers(), 0) << "below " << least.toStdString();
    }
}

TEST_F(StitchCard, StringArtRefusesTicCountsThatGiveNoCard) {
    const std::vector<gp::ArtPoint> triangle = gp::Triangle1Points();
    art(triangle, 1);
    expectRefused("2 or more", "1 tic");
    art(triangle, 200);
    expectRefused("at most 111 tics", "200 tics");
    art(triangle, 111);
    EXPECT_EQ(page.pagesSent(), 1) << boxes.join(' ').toStdString();
    art({triangle[0], triangle[1]}, 15);
    expectRefused("three points", "two points");
    // Too many tics for numbers: the card without them, naming the count that takes them.
    art(gp::CubePoints(), 15);
    ASSERT_EQ(page.pagesSent(), 1) << boxes.join(' ').toStdString();
    EXPECT_EQ(numbers(), 0);
    const QString fewer = QRegularExpression(QStringLiteral("need (\\d+) tics")).match(texts()).captured(1);
    ASSERT_FALSE(fewer.isEmpty()) << texts().toStdString();
    art(gp::CubePoints(), fewer.toInt());
    EXPECT_GT(numbers(), 0);
    art(gp::CubePoints(), fewer.toInt() + 1);
    EXPECT_EQ(numbers(), 0);
}

// The card leaves the page's pen and font as it found them.
TEST_F(StitchCard, LeavesThePagesPenAndFontAsItFoundThem) {
    page.SetDrawWidth(5);
    page.SetFontName(QStringLiteral("Georgia"));
    page.SetFontSize(14);
    stick("54", ".5");
    ASSERT_EQ(page.pagesSent(), 1);
    for (const auto& c : page.of(Kind::Line)) ASSERT_EQ(c.width, 1) << "the card's lines are thin";
    EXPECT_EQ(page.DrawWidth(), 5);
    EXPECT_EQ(page.FontName(), QStringLiteral("Georgia"));
    EXPECT_EQ(page.FontSize(), 14);
}

} // namespace
