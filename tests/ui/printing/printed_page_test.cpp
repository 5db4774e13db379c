// What the printer puts on paper, read from rendered pages of jobs captured
// by the private print queue.
#include "support/alike_within_a_dot.h"
#include "support/page_kinds.h"
#include "support/print_queue.h"

#include "ui/printing/printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <ostream>

#include <cmath>
#include <map>

using support::ExpectAlikeWithinADot;

namespace {

bool InkNear(const QImage& img, double x, double y) {
    const int cx = int(std::lround(x)), cy = int(std::lround(y));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = cx + dx, py = cy + dy;
            if (px >= 0 && py >= 0 && px < img.width() && py < img.height() && qGray(img.pixel(px, py)) < 128)
                return true;
        }
    return false;
}

// The printable area of the Letter queue, in points, less 0.3 mm.
const QRectF kLetterArea = QRectF(18, 18, 576, 756).adjusted(0.85, 0.85, -0.85, -0.85);

// The longest stretch of a segment within the printable area, in
// millimetres, with no ink on or next to it; the ends' last 0.3 mm are left out.
double LongestGapMm(const QImage& img, const e2e::Segment& s, int dpi) {
    const double mm = s.length() * 25.4 / 72, scale = dpi / 72.0;
    const double step = 0.05;
    double gap = 0, longest = 0;
    for (double at = 0.3; at <= mm - 0.3; at += step) {
        const double t = at / mm;
        const QPointF p(s.x1 + t * (s.x2 - s.x1), s.y1 + t * (s.y2 - s.y1));
        if (!kLetterArea.contains(p)) {
            gap = 0;
            continue;
        }
        if (InkNear(img, p.x() * scale, p.y() * scale)) {
            gap = 0;
        } else {
            gap += step;
            longest = std::max(longest, gap);
        }
    }
    return longest;
}

// Fold lines show gaps of half a millimetre or more; cut lines none.
void ExpectFoldsBrokenAndCutsWhole(const e2e::Job& j, const std::string& what) {
    const int dpi = 300;
    const QImage img = e2e::RenderPage(j.pdfPath, dpi);
    ASSERT_FALSE(img.isNull()) << what;
    int folds = 0;
    for (const auto& s : j.segments) {
        const double gap = LongestGapMm(img, s, dpi);
        if (s.dashed) {
            if (s.length() * 25.4 / 72 < 6) continue;
            ++folds;
            EXPECT_GE(gap, 0.5) << what << ": fold at (" << s.x1 << ", " << s.y1 << ")";
        } else {
            EXPECT_LT(gap, 0.2) << what << ": cut at (" << s.x1 << ", " << s.y1 << ")";
        }
    }
    (void)folds;
}

int Folds(const e2e::Job& j) {
    int n = 0;
    for (const auto& s : j.segments) n += s.dashed;
    return n;
}

} // namespace

TEST(PrintedPage, FoldLinesShowGapsAndCutLinesNone) {
    auto& q = e2e::PrintQueue::Shared();
    const struct { const char* page; const char* length; } nets[] = {
        {"halfcube", "1"}, {"pyramid", "1"}, {"rhombicube", "1"}, {"rhombidodec", "1.45"}, {"greatdodeca", "1.5"},
    };
    const auto checkRow = [&](const auto& n) {
        const e2e::ProbeRun r = q.Run("letter", {n.page, QStringLiteral("txtLeng=") + n.length});
        ASSERT_EQ(r.jobs.size(), 1u) << r.output.toStdString();
        EXPECT_GT(Folds(r.jobs[0]), 0);
        ExpectFoldsBrokenAndCutsWhole(r.jobs[0], n.page);
    };
    for (const auto& n : nets) {
        SCOPED_TRACE(n.page);
        checkRow(n);
    }
}

TEST(PrintedPage, ATrianglePageAfterTheRhombiCubeIsSolid) {
    const e2e::ProbeRun r = e2e::PrintQueue::Shared().Run("letter", {"rhombicube-then-triangle", "strokes=apart"});
    ASSERT_EQ(r.jobs.size(), 2u) << r.output.toStdString();
    EXPECT_GT(Folds(r.jobs[0]), 0) << "the rhombi-cube has its folds";
    const e2e::Job& triangles = r.jobs[1];
    ASSERT_EQ(triangles.segments.size(), 6u * 40 + 6u * 39);
    EXPECT_EQ(Folds(triangles), 0);
    ExpectFoldsBrokenAndCutsWhole(triangles, "triangles");
}

TEST(PrintedPage, NoInkOutsideThePrintableArea) {
    const e2e::ProbeRun r = e2e::PrintQueue::Shared().Run("letter", {"beyond"});
    ASSERT_EQ(r.jobs.size(), 1u) << r.output.toStdString();
    const int dpi = 100;
    const QImage img = e2e::RenderPage(r.jobs[0].pdfPath, dpi);
    ASSERT_EQ(img.width(), 850);
    ASSERT_EQ(img.height(), 1100);
    // Letter paper, a quarter inch of margin all round: 25 dots at 100 dpi.
    const QRect area(25, 25, 800, 1050);
    int outside = 0, edgeInk = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (qGray(img.pixel(x, y)) >= 128) continue;
            if (!area.adjusted(-1, -1, 1, 1).contains(x, y)) ++outside;
            else if (x <= 26 || y <= 26 || x >= 823 || y >= 1073) ++edgeInk;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(edgeInk, 0) << "the lines reach the edges of the area";
}

TEST(PrintedPage, FillCellsComeOutAsTheirHatchLinesDo) {
    auto& q = e2e::PrintQueue::Shared();
    const e2e::ProbeRun lines = q.Run("letter", {"cells", "marked=0"});
    const e2e::ProbeRun shapes = q.Run("letter", {"cells", "marked=1"});
    ASSERT_EQ(lines.jobs.size(), 1u) << lines.output.toStdString();
    ASSERT_EQ(shapes.jobs.size(), 1u) << shapes.output.toStdString();
    // Twelve clean cells go out as shapes; the mixed run stays lines.
    EXPECT_GT(lines.jobs[0].segments.size(), 12u * 1500);
    EXPECT_EQ(shapes.jobs[0].segments.size(), 301u);
    EXPECT_LT(QFileInfo(shapes.jobs[0].pdfPath).size() * 5, QFileInfo(lines.jobs[0].pdfPath).size());

    ExpectAlikeWithinADot(e2e::RenderPage(lines.jobs[0].pdfPath, 600), e2e::RenderPage(shapes.jobs[0].pdfPath, 600),
                          1000000);
}

namespace {

// A chequer of quadrilateral cells, each a run of one-twip hatch lines:
// with touching, cells of one colour meet corner to corner, as in a stick
// curve's fill; without, each is drawn a little smaller and meets none.
// With cells, each run is bracketed as a fill cell. The page goes to a PDF
// file in folder.
void DrawChequer(const QString& folder, bool touching, bool cells) {
    gp::SetPdfFolder(folder);
    gp::SystemPrinter p;
    p.SetDrawWidth(2);
    auto corner = [](int i, int j) { return QPointF(1000 + 300 * i + 60 * j, 1000 + 220 * j + 40 * i); };
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            if ((i + j) % 2) continue;
            QPointF c[4] = {corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)};
            if (!touching) {
                const QPointF centre = (c[0] + c[2]) / 2;
                for (QPointF& q : c) q += (centre - q) / QLineF(q, centre).length() * 5;
            }
            if (cells) p.BeginCell();
            for (int s = 0; s <= 220; ++s) {
                const QPointF a = c[0] + (c[3] - c[0]) * (s / 220.0), b = c[1] + (c[2] - c[1]) * (s / 220.0);
                p.Line(gp::kStartGiven | gp::kColorGiven, float(std::floor(a.x())), float(std::floor(a.y())),
                       float(std::floor(b.x())), float(std::floor(b.y())), gp::RGB(200, 30, 30));
            }
            if (cells) p.EndCell();
        }
    p.EndDoc();
    gp::SetPdfFolder(QString());
}

// How many filled and stroked paths the page's content holds.
int FilledPaths(const QString& pdf) {
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    QProcess::execute(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), pdf, plain});
    QFile f(plain);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return int(f.readAll().count("\nB\n"));
}

} // namespace

TEST(PrintedPage, CellsThatMeetAtCornersComeOutAsTheirHatchLinesDo) {
    // The PDF folder keeps the pages off the queue; the queue only answers.
    e2e::PrintQueue::Shared().UseInThisProcess(QStringLiteral("letter"));
    // 32 cells, in twos about a shared corner along either diagonal of the
    // chequer (whose diagonals hold odd counts of cells at most 8 times), or
    // each alone.
    const struct { bool touching; int paths; } cases[] = {
        {true, 20},
        {false, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.touching ? "touching" : "apart");
        QTemporaryDir lines, shapes;
        DrawChequer(lines.path(), c.touching, false);
        DrawChequer(shapes.path(), c.touching, true);
        const QString a = QDir(lines.path()).filePath(QStringLiteral("Grid Pages 1.pdf"));
        const QString b = QDir(shapes.path()).filePath(QStringLiteral("Grid Pages 1.pdf"));
        ASSERT_TRUE(QFileInfo::exists(a) && QFileInfo::exists(b));
        EXPECT_EQ(FilledPaths(a), 0);
        if (c.touching) EXPECT_LE(FilledPaths(b), c.paths);
        else EXPECT_EQ(FilledPaths(b), c.paths);
        ExpectAlikeWithinADot(e2e::RenderPage(a, 600), e2e::RenderPage(b, 600), 100000);
    }
}

TEST(PrintedPage, TheQueueShowsThePagesTitle) {
    const e2e::ProbeRun r = e2e::PrintQueue::Shared().Run("letter", {"titled", "title=Squares, 0.5 in"});
    ASSERT_EQ(r.jobs.size(), 1u) << r.output.toStdString();
    EXPECT_EQ(r.jobs[0].title, "Squares, 0.5 in");
}

TEST(PrintedPage, WithNoPrinterOrNoPrintServiceThePageCanBeSavedAsAPdfFile) {
    auto& q = e2e::PrintQueue::Shared();
    // The same page on A4 paper, the probe's locale's own, through a queue.
    const e2e::ProbeRun printed = q.Run("a4", {"triangle"});
    ASSERT_EQ(printed.jobs.size(), 1u);
    const QImage want = e2e::RenderPage(printed.jobs[0].pdfPath, 600);

    const struct { const char* name; bool down; const char* why; } cases[] = {
        {"no queue", false, "no default printer"},
        {"service stopped", true, "print service (CUPS) is not running"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.pdf"));
        const QStringList args{"shown", "--", "pdf-offer", "answer=yes", "path=" + path};
        const e2e::ProbeRun yes = c.down ? e2e::PrintQueue::RunWithoutScheduler(args) : q.Run("", args);
        ASSERT_EQ(yes.messages().size(), 1) << yes.output.toStdString();
        EXPECT_TRUE(yes.messages()[0].contains(c.why)) << yes.output.toStdString();
        // Where it went shows on the window, with no box to dismiss.
        EXPECT_TRUE(yes.output.contains("NOTICE: Saved as \"" + path + "\".")) << yes.output.toStdString();
        // The file box starts on a name taken from the page's title, and adds
        // ".pdf" to a name typed without it.
        const QRegularExpression suggested(QStringLiteral("FILEBOX: .+/[^/]+\\.pdf \\(pdf\\)\\n"));
        EXPECT_TRUE(suggested.match(yes.output).hasMatch()) << yes.output.toStdString();
        const e2e::Job saved = e2e::ReadJob(path);
        EXPECT_EQ(saved.pages, 1);
        EXPECT_EQ(saved.paperPoints, printed.jobs[0].paperPoints);
        EXPECT_TRUE(e2e::RenderPage(path, 600) == want) << "nothing of the page is lost";
    }

    // Declined: nothing saved, no file box, nothing more said.
    QTemporaryDir empty;
    const e2e::ProbeRun no = q.Run("", {"pdf-offer", "answer=no", "path=" + empty.filePath("page")});
    EXPECT_EQ(no.messages().size(), 1) << no.output.toStdString();
    EXPECT_FALSE(no.output.contains("FILEBOX")) << no.output.toStdString();
    EXPECT_TRUE(QDir(empty.path()).isEmpty());
}

TEST(PrintedPage, APdfFolderTakesEveryPageQuietlyUnderItsTitle) {
    auto& q = e2e::PrintQueue::Shared();
    const struct { const char* queue; bool down; double paperWidth; } cases[] = {
        {"letter", false, 612}, {"", false, 595}, {"letter", true, 595},
    };
    const auto checkRow = [&](const auto& c) {
        QTemporaryDir dir;
        const QStringList args{"pdf-folder", "folder=" + dir.path(), "pages=2"};
        const e2e::ProbeRun r = c.down ? e2e::PrintQueue::RunWithoutScheduler(args) : q.Run(c.queue, args);
        EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
        EXPECT_TRUE(r.messages().isEmpty()) << r.output.toStdString();
        EXPECT_TRUE(r.jobs.empty()) << "nothing went to the printer";
        const QStringList files = QDir(dir.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        ASSERT_EQ(files.size(), 2);
        const e2e::Job first = e2e::ReadJob(dir.filePath(files[0]));
        const QString base = files[0].chopped(6);
        EXPECT_EQ(files[0], base + " 1.pdf");
        EXPECT_EQ(files[1], base + " 2.pdf");
        EXPECT_FALSE(base.isEmpty());
        EXPECT_EQ(first.pages, 1);
        EXPECT_NEAR(first.paperPoints.width(), c.paperWidth, 0.5);
        EXPECT_EQ(first.segments.size(), e2e::ReadJob(dir.filePath(files[1])).segments.size());
        EXPECT_FALSE(first.segments.empty());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.queue) + (c.down ? " (service down)" : ""));
        checkRow(c);
    }
    // A folder that is not there is a message naming it.
    const e2e::ProbeRun missing = q.Run("letter", {"pdf-folder", "folder=/nonexistent-gridpages-folder"});
    ASSERT_EQ(missing.messages().size(), 1) << missing.output.toStdString();
    EXPECT_TRUE(missing.messages()[0].contains("/nonexistent-gridpages-folder"));
    EXPECT_TRUE(missing.jobs.empty());
}

TEST(PrintedPage, EachCommandAsksTheQueueAfresh) {
    // The size read by an earlier command does not stand for the queue's state.
    const e2e::ProbeRun r = e2e::PrintQueue::Shared().Run("letter", {"stopped-after-reading"});
    EXPECT_TRUE(r.output.contains("width 11520.0")) << r.output.toStdString();
    ASSERT_EQ(r.messages().size(), 1) << r.output.toStdString();
    EXPECT_TRUE(r.messages()[0].contains("is stopped")) << r.output.toStdString();
    EXPECT_TRUE(r.jobs.empty());
}

namespace {

// A page of the table of activities, its length field as the table gives
// it, and the probe's page and fields.
struct PageKind {
    std::string page;
    const char* field;  // nullptr: the row leaves it out
    QStringList args;
};

// The page's name, where the test's name is printed (ctest's list too).
void PrintTo(const PageKind& k, std::ostream* out) { *out << k.page; }

// Every page of the table of activities; with sized, only those a typed
// length sizes, and those whose row does not say.
std::vector<PageKind> EveryPageKind(bool sized) {
    std::vector<PageKind> all;
    // The fill of the stick curves takes its colours and chequer from the clock.
    for (const support::PageRun& r :
         support::EveryPage({{"stick", {"fill=none"}}, {"string2", {"shape=mnuTriangle1", "answers=7,7"}}})) {
        const char* field = support::FindPage(QString::fromStdString(r.name)).kind->lengthField;
        if (!sized || !field || *field) all.push_back({r.name, field, r.args});
    }
    return all;
}

// The page printed with its strokes merged and each as drawn, rendered at
// 600 dpi: the two are alike within one dot.
void ExpectMergedAlike(const QStringList& args) {
    auto& q = e2e::PrintQueue::Shared();
    const e2e::ProbeRun merged = q.Run("letter", args);
    const e2e::ProbeRun apart = q.Run("letter", args + QStringList{"strokes=apart"});
    ASSERT_EQ(merged.jobs.size(), 1u) << merged.output.toStdString();
    ASSERT_EQ(apart.jobs.size(), 1u) << apart.output.toStdString();
    ExpectAlikeWithinADot(e2e::RenderPage(merged.jobs[0].pdfPath, 600), e2e::RenderPage(apart.jobs[0].pdfPath, 600),
                          100);
}

class DesignStrokes : public ::testing::TestWithParam<PageKind> {};
class MergedStrokes : public ::testing::TestWithParam<PageKind> {};

std::string PageName(const ::testing::TestParamInfo<PageKind>& i) { return i.param.page; }

} // namespace

TEST_P(DesignStrokes, MergedAreAlikeOnPaper) { ExpectMergedAlike(GetParam().args); }

INSTANTIATE_TEST_SUITE_P(EveryPage, DesignStrokes, ::testing::ValuesIn(EveryPageKind(false)), PageName);

// Every page a length sizes, at the smallest length it takes.
TEST_P(MergedStrokes, TheSmallestPageIsAlikeOnPaper) {
    const PageKind& k = GetParam();
    ASSERT_NE(k.field, nullptr) << "the row of page \"" << k.page
                                << "\" in the table of activities names no length field: give the text box "
                                   "of the length that sizes the page, or kNoLength when none does";
    // The refusal of a size too small names the smallest that works; where
    // there is none, the tiny size itself prints.
    const QString field = QString::fromLatin1(k.field) + "=";
    const QString tiny = QStringLiteral("0.0001");
    const e2e::ProbeRun small = e2e::PrintQueue::Shared().Run("letter", k.args + QStringList{field + tiny});
    QString smallest = tiny;
    if (!small.messages().isEmpty()) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("(?:is|from|at least) (\\d*\\.?\\d+) (?:inch|to)")).match(small.messages()[0]);
        ASSERT_TRUE(m.hasMatch()) << small.messages()[0].toStdString();
        smallest = m.captured(1);
    }
    ExpectMergedAlike(k.args + QStringList{field + smallest});
}

INSTANTIATE_TEST_SUITE_P(EveryPage, MergedStrokes, ::testing::ValuesIn(EveryPageKind(true)), PageName);

TEST(PrintedPage, AStrokeOfAnotherColourStaysOnTopOfWhatItCovers) {
    // Black, then red, then black again along the first and across the
    // red: joining the two black strokes where the first was drawn would
    // put the red on top.
    e2e::PrintQueue::Shared().UseInThisProcess(QStringLiteral("letter"));
    QTemporaryDir dir;
    gp::SetPdfFolder(dir.path());
    {
        gp::SystemPrinter p;
        p.SetDrawWidth(20);
        p.Line(gp::kStartGiven, 1000, 1440, 2000, 1440);
        p.Line(gp::kStartGiven | gp::kColorGiven, 2880, 1000, 2880, 2000, gp::RGB(255, 0, 0));
        p.Line(gp::kStartGiven, 2000, 1440, 4000, 1440);
        p.EndDoc();
    }
    gp::SetPdfFolder(QString());
    const QImage img = e2e::RenderPage(QDir(dir.path()).filePath(QStringLiteral("Grid Pages 1.pdf")), 100, e2e::Render::Colour);
    ASSERT_FALSE(img.isNull());
    // 100 dpi, the quarter-inch margin: (2880, 1440) twips is dot (225, 125).
    EXPECT_EQ(QColor(img.pixel(225, 125)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(img.pixel(225, 105)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(img.pixel(175, 125)), QColor(0, 0, 0));
}
