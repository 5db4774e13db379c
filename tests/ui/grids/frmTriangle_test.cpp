#include "pages/core/dialogs.h"
#include "pages/core/recording_canvas.h"
#include "support/print_queue.h"
#include "ui/grids/frmTriangle.h"
#include "ui/printing/printer.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <gtest/gtest.h>

#include <set>

using namespace gp;
using Kind = RecordingCanvas::Kind;

namespace {

class TrianglePage : public ::testing::Test {
protected:
    void SetUp() override {
        SetPrinter(&page);
        SetMsgBoxHook([this](const QString& p, int, const QString&) { boxes << p; return int(kOk); });
    }
    void TearDown() override {
        SetPrinter(nullptr);
        SetMsgBoxHook(nullptr);
        Instance<frmTriangle>().Unload();
    }
    void print(const char* length, const char* angle, const char* thick) {
        frmTriangle& w = Instance<frmTriangle>();
        w.txtLeng->setText(length);
        w.txtAngle->setText(angle);
        w.txtThick->setText(thick);
        w.cmdPrintIt->click();
    }
    RecordingCanvas page{11520, 15120};
    QStringList boxes;
};

// The apexes of each row: the starts of its top edges (segment 1 of each triangle).
std::map<Single, std::vector<Single>> apexesByRow(const RecordingCanvas& page) {
    std::map<Single, std::vector<Single>> rows;
    const auto lines = page.of(Kind::Line);
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].y1 == lines[i].y2 && (i == 0 || lines[i - 1].kind == Kind::Line) &&
            i + 1 < lines.size() && lines[i + 1].x1 == lines[i].x1 && lines[i + 1].y1 == lines[i].y1)
            rows[lines[i].y1].push_back(lines[i].x1);
    return rows;
}

} // namespace

TEST_F(TrianglePage, DesignValuesGiveInchTrianglesInRowsOf1247) {
    print("1", "60", "2");
    ASSERT_EQ(page.pagesSent(), 1);
    EXPECT_TRUE(boxes.isEmpty());
    const auto lines = page.of(Kind::Line);
    for (const auto& l : lines) EXPECT_EQ(l.width, 2);

    // First row: apex at 720, five segments in order.
    ASSERT_GE(lines.size(), 5u);
    const struct { Single x1, y1, x2, y2; } first[] = {
        {720, 0, 2160, 0}, {720, 0, 1440, 1247}, {720, 0, 0, 1247}, {0, 1247, 1440, 1247}, {1440, 1247, 2160, 0},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[i].x1, first[i].x1) << i;
        EXPECT_EQ(lines[i].y1, first[i].y1) << i;
        EXPECT_EQ(lines[i].x2, first[i].x2) << i;
        EXPECT_EQ(lines[i].y2, first[i].y2) << i;
    }
    const auto rows = apexesByRow(page);
    // Rows while y + h stays within 15120: y = 0 .. 11 x 1247 = 13717.
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.rbegin()->first, 13717);
    EXPECT_EQ(rows.at(0), (std::vector<Single>{720, 2160, 3600, 5040, 6480, 7920, 9360, 10800}));
    EXPECT_EQ(rows.at(1247), (std::vector<Single>{0, 1440, 2880, 4320, 5760, 7200, 8640, 10080}));
    // 6 even rows of 8 x 5 segments, 6 odd rows where the triangle at x = 0 lacks its fifth.
    EXPECT_EQ(lines.size(), 6u * 40 + 6u * 39);
    for (const auto& l : lines)
        EXPECT_FALSE(l.y1 == 1247 + 1247 && l.x1 == 720 && l.x2 == 1440 && l.y2 == 1247)
            << "no fifth segment from the triangle at x = 0";
}

TEST_F(TrianglePage, FieldsAreReadAsTheirWholeTwips) {
    const struct { const char* length; const char* angle; Single L, h; } cases[] = {
        {"1.5", "60", 2160, 1870},      // L = Int(1.5 x 1440)
        {"1", "60.9", 1440, 1247},      // the angle's whole part is taken first
        {"1in", "60,9", 1440, 1247},    // a unit after the length, a decimal comma
        {"3,81 cm", "60", 2160, 1870},  // 1.5 inches
        {"1 1/2", "60", 2160, 1870},
        // With pi written as 3.141592653, tan 45 is a hair below 1: Int(720 x tan) = 719.
        {"1", "45", 1440, 719},
    };
    const auto checkRow = [&](const auto& c) {
        page.clear();
        print(c.length, c.angle, "1");
        const auto lines = page.of(Kind::Line);
        ASSERT_GE(lines.size(), 2u) << c.length << " " << c.angle;
        EXPECT_EQ(lines[0].x2 - lines[0].x1, c.L) << c.length;
        EXPECT_EQ(lines[1].y2 - lines[1].y1, c.h) << c.angle;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << " " << c.angle);
        checkRow(c);
    }
}

TEST_F(TrianglePage, LastRowIsTheOneWhoseBottomStillFits) {
    // h = 1247: a page 2 x 1247 high holds rows at 0 and 1247; one twip less holds one row.
    for (const auto& [height, rows] : std::vector<std::pair<Single, size_t>>{{2494, 2}, {2493, 1}}) {
        page.clear();
        page.SetArea(11520, height);
        print("1", "60", "2");
        EXPECT_EQ(apexesByRow(page).size(), rows) << height;
        EXPECT_EQ(page.pagesSent(), 1);
    }
}

TEST_F(TrianglePage, InputWithoutAGridIsRefusedAndNothingPrinted) {
    const struct { const char* length; const char* angle; const char* thick; const char* mentions; } cases[] = {
        {"", "60", "2", "length"}, {"0", "60", "2", "length"}, {"-1", "60", "2", "length"},
        {"abc", "60", "2", "length"}, {"1", "0", "2", "angle"}, {"1", "", "2", "angle"},
        {"1", "120", "2", "angle"}, {"1", "180", "2", "angle"}, {"1", "60", "0", "thickness"},
        {"1", "60", "0.5", "thickness"}, {"1", "60", "", "thickness"},
    };
    const auto checkRow = [&](const auto& c) {
        page.clear();
        boxes.clear();
        print(c.length, c.angle, c.thick);
        EXPECT_TRUE(page.calls().empty() || page.calls().front().kind == Kind::Abort)
            << c.length << "/" << c.angle << "/" << c.thick;
        EXPECT_EQ(page.pagesSent(), 0);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(c.mentions, Qt::CaseInsensitive)) << boxes[0].toStdString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << "/" << c.angle << "/" << c.thick);
        checkRow(c);
    }
}

TEST_F(TrianglePage, PaperTooWideForSixteenBitsIsRefusedWithTheLargestLengthThatFits) {
    // On a page 32200 twips wide, x + L would reach 33120 at the end of an
    // inch row: a length that fits is named instead.
    page.SetArea(32200, 32000);
    print("1", "60", "2");
    EXPECT_TRUE(page.calls().empty());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_FALSE(boxes[0].contains("Overflow")) << boxes[0].toStdString();
    const QRegularExpressionMatch m = QRegularExpression("largest length that works at this angle is ([0-9.]+) inch(es)?")
                                          .match(boxes[0]);
    ASSERT_TRUE(m.hasMatch()) << boxes[0].toStdString();
    boxes.clear();
    print(m.captured(1).toLatin1().constData(), "60", "2");
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(page.pagesSent(), 1);
}

TEST(TrianglePrinted, TruePageOnTheDefaultPrinterOfLetterAndA4Queues) {
    auto& q = e2e::PrintQueue::Shared();
    const struct { const char* queue; double w, h; size_t lines; } cases[] = {
        // Letter: 8 x 10.5 in printable, as on the recording page.
        {"letter", 612, 792, 6u * 40 + 6u * 39},
        // A4 printable 559 x 806 pt = 11180 x 16120 twips: 12 rows, even ones of 7 triangles.
        {"a4", 595, 842, 6u * 35 + 6u * 39},
    };
    const auto checkRow = [&](const auto& c) {
        const e2e::ProbeRun r = q.Run(c.queue, {"triangle", "strokes=apart"});
        ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
        ASSERT_EQ(r.jobs.size(), 1u) << c.queue;
        const e2e::Job& j = r.jobs[0];
        EXPECT_EQ(j.pages, 1);
        EXPECT_NEAR(j.paperPoints.width(), c.w, 0.5) << c.queue;
        EXPECT_NEAR(j.paperPoints.height(), c.h, 0.5) << c.queue;
        EXPECT_EQ(j.segments.size(), c.lines) << c.queue;
        // True size: every top edge is exactly one inch, the first apex half an inch in
        // from the printable area's left edge (18 pt margin), the rows 1247 twips apart.
        int inchEdges = 0;
        for (const auto& s : j.segments)
            if (std::abs(s.y1 - s.y2) < 1e-6 && std::abs(s.length() - 72.0) < 1e-6) ++inchEdges;
        EXPECT_GT(inchEdges, 100);
        ASSERT_FALSE(j.segments.empty());
        EXPECT_NEAR(j.segments[0].x1, 18 + 36, 1e-6);
        EXPECT_NEAR(j.segments[0].y1, 18, 1e-6);
        EXPECT_NEAR(j.segments[1].y2 - j.segments[1].y1, 1247 / 20.0, 1e-6);
        EXPECT_NEAR(j.segments[0].width, 2 * 72.0 / 600, 1e-6) << "thickness 2 is two 600 dpi dots";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queue);
        checkRow(c);
    }
}
