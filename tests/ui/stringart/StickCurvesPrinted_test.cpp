// Stick curves printed through the private print queue and read back from
// the captured job at true size (1 inch = 72 pt).
#include "support/print_queue.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include <algorithm>
#include <cmath>

namespace {

using e2e::Job;
using e2e::Segment;

constexpr double kDot = 72.0 / 600;  // one printer dot at 600 dpi, in points
constexpr double kMargin = 18;       // the printable area starts a quarter inch in

Job onlyJob(const e2e::ProbeRun& r) {
    EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
    EXPECT_EQ(r.jobs.size(), 1u);
    if (r.jobs.empty()) throw std::runtime_error("no job");
    return r.jobs[0];
}

// The dots of the page rendered at 72 dpi without smoothing that are
// neither white nor black, counted by colour.
std::map<QRgb, long> colouredPixels(const QString& pdf) {
    const QImage img = e2e::RenderPage(pdf, 72, e2e::Render::Colour);
    std::map<QRgb, long> n;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c != QColor(Qt::white) && c != QColor(Qt::black)) ++n[c.rgb()];
        }
    return n;
}
} // namespace

TEST(StickCurvesPrinted, DefaultFigureRunsDownTheLetterPageInHalfInchTicsInBlack) {
    const Job j = onlyJob(e2e::PrintQueue::Shared().Run("letter", {"stick", "fill=none", "strokes=apart"}));
    EXPECT_EQ(j.pages, 1);
    EXPECT_NEAR(j.paperPoints.width(), 612, 0.5);
    EXPECT_NEAR(j.paperPoints.height(), 792, 0.5);
    // 19 tics: the first arm, 17 strings and the slanted arm.
    ASSERT_EQ(j.segments.size(), 20u);
    const Segment& arm = j.segments[0];
    EXPECT_NEAR(arm.x1, kMargin + 10, 1e-3);
    EXPECT_NEAR(arm.x2, kMargin + 10, 1e-3);
    EXPECT_NEAR(std::min(arm.y1, arm.y2), kMargin + 10, 1e-3);
    EXPECT_NEAR(arm.length(), 19 * 36, 1e-3) << "9.5 inches";
    // The strings leave the first arm half an inch apart and reach the slanted arm at 54 degrees.
    for (size_t i = 1; i < j.segments.size(); ++i) {
        const Segment& s = j.segments[i];
        EXPECT_NEAR(s.y1 - j.segments[i - 1].y1, -36, 1e-2) << i;
        EXPECT_NEAR(std::hypot(s.x2 - arm.x2, s.y2 - std::min(arm.y1, arm.y2)), i * 36, 0.05) << i;
        EXPECT_NEAR(s.width, kDot, 1e-6);
        EXPECT_FALSE(s.dashed);
    }
    for (const Segment& s : j.segments) EXPECT_EQ(s.color, QColor(Qt::black)) << "no colour";
}

TEST(StickCurvesPrinted, FilledRhombusIsColouredWithTheFillTwoDotsWide) {
    const Job j = onlyJob(e2e::PrintQueue::Shared().Run("letter", {"stick", "txtTics=1", "double=1", "fill=same"}));
    EXPECT_EQ(j.pages, 1);
    // Strings 0..N of the first half come first: the first arm of an inch per tic.
    ASSERT_GT(j.segments.size(), 10u);
    const Segment& arm = j.segments[0];
    EXPECT_NEAR(arm.x1, kMargin + 10, 1e-3);
    // L = (15120 - 300) / (cos 54 + 1) = 9334 twips holds 6 tics of an inch.
    EXPECT_NEAR(arm.length(), 6 * 72, 1e-3);
    // Lines drawn as lines are one dot wide in black, or two wide in the
    // fill's colour (the fill's cells may reach the page as filled shapes).
    for (const auto& s : j.segments) {
        EXPECT_TRUE(std::abs(s.width - kDot) < 1e-6 || std::abs(s.width - 2 * kDot) < 1e-6) << s.width;
        if (s.color != QColor(Qt::black)) {
            EXPECT_NEAR(s.width, 2 * kDot, 1e-6);
        }
        EXPECT_TRUE(s.x1 >= kMargin - 0.05 && s.x1 <= 612 - kMargin + 0.05 && s.y1 >= kMargin - 0.05 &&
                    s.y1 <= 792 - kMargin + 0.05);
    }
    // On paper: "Both Sides =" gives one random colour for the whole rhombus
    // (black only by a chance of one in sixteen million), over a large part
    // of the page.
    const std::map<QRgb, long> colours = colouredPixels(j.pdfPath);
    ASSERT_FALSE(colours.empty()) << "no colour on the page";
    const auto most = std::max_element(colours.begin(), colours.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    long all = 0;
    for (const auto& [rgb, n] : colours) all += n;
    EXPECT_GT(most->second, 100L * 100L) << "at 72 dpi, more than a hundred thousand dots of fill";
    EXPECT_GT(double(most->second) / double(all), 0.95) << "one colour";
}

TEST(StickCurvesPrinted, RefusedDistanceSendsNoJob) {
    const e2e::ProbeRun r = e2e::PrintQueue::Shared().Run("letter", {"stick", "txtTics=0"});
    EXPECT_TRUE(r.jobs.empty());
    ASSERT_EQ(r.messages().size(), 1) << r.output.toStdString();
    EXPECT_TRUE(r.messages()[0].contains("distance", Qt::CaseInsensitive));
}

namespace {

// The colours that cover a fair part of the coloured dots of a page.
std::set<QRgb> fillColours(const QString& pdf) {
    const std::map<QRgb, long> n = colouredPixels(pdf);
    long all = 0;
    for (const auto& [rgb, count] : n) all += count;
    std::set<QRgb> out;
    for (const auto& [rgb, count] : n)
        if (count * 50 >= all) out.insert(rgb & 0xffffff);
    return out;
}

// The colours the probe saw on the window after its Draw It number `round`.
std::set<QRgb> windowColours(const QString& output, int round) {
    std::set<QRgb> out;
    const QString tag = QStringLiteral("WINDOW %1:").arg(round);
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (line.startsWith(tag))
            for (const QString& c : line.mid(tag.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                out.insert(c.mid(1).toUInt(nullptr, 16));
    return out;
}

} // namespace

// Random colours are chosen once for the drawing in the window: its preview
// and its print show the same ones, and the next Draw It picks new ones.
TEST(StickCurvesPrinted, ThePreviewAndThePrintHaveTheWindowsRandomColours) {
    const struct { const char* what; QStringList args; size_t colours; } cases[] = {
        {"design values", {}, 1},
        {"rhombus", {"double=1"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const e2e::ProbeRun r = e2e::PrintQueue::Shared().Run(
            "letter", QStringList{"stick-colours", "pdf=" + dir.filePath("preview")} + c.args);
        EXPECT_TRUE(r.messages().isEmpty()) << r.output.toStdString();
        ASSERT_EQ(r.jobs.size(), 2u) << r.output.toStdString();
        std::set<QRgb> shown[2];
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            shown[round - 1] = windowColours(r.output, round);
            EXPECT_EQ(shown[round - 1].size(), c.colours) << r.output.toStdString();
            EXPECT_EQ(fillColours(dir.filePath(QStringLiteral("preview-%1.pdf").arg(round))), shown[round - 1]);
            EXPECT_EQ(fillColours(r.jobs[round - 1].pdfPath), shown[round - 1]);
        }
        EXPECT_NE(shown[0], shown[1]) << "Draw It again picks new colours";
    }
}
