// The page a window shows before printing, saves as PDF and sends, through
// the real program and a private print queue.
#include "support/files.h"
#include "support/page_kinds.h"
#include "support/print_queue.h"
#include "support/scoped.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using PageKind = support::PageRun;

// Every kind of page the windows print, with typed values that give a page.
const std::vector<PageKind> kPages = support::EveryPage({
    {"triangle", {"txtLeng=1.25", "txtAngle=60", "txtThick=2"}},
    {"squares", {"txtWidth=0.5", "txtHigh=0.75", "txtThick=2"}},
    {"table", {"txtWidth=0.75", "txtHigh=0.75", "txtThick=3"}},
    {"centred", {"txtWidth=0.5", "txtHigh=0.5", "txtThick=2"}},
    {"honeycomb", {"txtLeng=0.5", "txtThick=3"}},
    {"target", {"txtLeng=1", "txtThick=3", "txtScale=0.8"}},
    {"inscribed", {"txtLeng=1", "txtThick=3", "txtScale=0.85"}},
    {"parabola", {"txtWid=0.5", "txtThick=3"}},
    {"halfcube", {"txtLeng=1"}},
    {"pyramid", {"txtLeng=1"}},
    {"rhombicube", {"txtLeng=1"}},
    {"rhombidodec", {"txtLeng=1.45"}},
    {"greatdodeca", {"txtLeng=1.5"}},
    {"stick", {"txtAngle=60", "txtTics=0.25", "fill=none"}},
    {"string2", {"shape=mnuCube", "answers=7,7"}},
});

// A rendering at 600 dpi, as a printer of that resolution would print it.
QImage At600(const QString& pdf) { return e2e::RenderPage(pdf, 600); }

long DotsApart(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    long n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* ra = a.constScanLine(y);
        const uchar* rb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) n += ra[x] != rb[x];
    }
    return n;
}

class EveryPage : public ::testing::TestWithParam<PageKind> {};

} // namespace

// The preview's page, drawn by the preview itself on its own printer, is
// dot for dot the job its "Print" sends, and the job the window's own print
// button sends from a program just started.
TEST_P(EveryPage, ThePreviewIsThePagePrintSends) {
    const PageKind& kind = GetParam();
    auto& q = e2e::PrintQueue::Shared();
    QTemporaryDir dir;
    const e2e::ProbeRun r = q.Run("letter", QStringList{"preview", "answer=print", "pdf=" + dir.filePath("preview"), "--"} + kind.args);
    const e2e::ProbeRun pressed = q.Run("letter", kind.args);
    EXPECT_TRUE(r.messages().isEmpty()) << r.output.toStdString();
    ASSERT_EQ(r.jobs.size(), 1u) << r.output.toStdString();
    ASSERT_EQ(pressed.jobs.size(), 1u) << pressed.output.toStdString();
    EXPECT_TRUE(r.output.contains("PREVIEW: 1 page(s), \"Preview: " + r.jobs[0].title + "\""))
        << r.output.toStdString();
    EXPECT_TRUE(r.output.contains("\"Print\" sends it to the printer \"letter\", 1 copy. "))
        << r.output.toStdString();
    const bool across = r.jobs[0].paperPoints.width() > r.jobs[0].paperPoints.height();
    EXPECT_TRUE(r.output.contains(across ? " paper, 11 x 8.5 in; printable area 10.5 x 8 in."
                                         : " paper, 8.5 x 11 in; printable area 8 x 10.5 in."))
        << r.output.toStdString();
    EXPECT_EQ(r.jobs[0].title, pressed.jobs[0].title);

    const QString shown = dir.filePath("preview-1.pdf");
    ASSERT_TRUE(QFileInfo::exists(shown));
    const e2e::Job preview = e2e::ReadJob(shown);
    EXPECT_EQ(preview.pages, 1);
    EXPECT_EQ(preview.paperPoints, r.jobs[0].paperPoints);
    const QImage seen = At600(shown);
    ASSERT_FALSE(seen.isNull());
    EXPECT_EQ(seen.width() * seen.height(), 5100 * 6600) << "Letter at 600 dpi, either way round";
    EXPECT_EQ(DotsApart(seen, At600(r.jobs[0].pdfPath)), 0) << "the preview and the job its Print sent";
    EXPECT_EQ(DotsApart(seen, At600(pressed.jobs[0].pdfPath)), 0) << "the preview and the print button's job";
}

// Save as PDF from the Page menu writes the page the print button sends, on
// the printer's paper, under a name taken from the page's title.
TEST_P(EveryPage, SaveAsPdfWritesThePagePrintSends) {
    const PageKind& kind = GetParam();
    auto& q = e2e::PrintQueue::Shared();
    QTemporaryDir dir;
    const QString path = dir.filePath("saved.pdf");
    const e2e::ProbeRun r = q.Run("letter", QStringList{"savepdf", "path=" + path, "--"} + kind.args);
    const e2e::ProbeRun pressed = q.Run("letter", kind.args);
    EXPECT_TRUE(r.messages().isEmpty()) << r.output.toStdString();
    EXPECT_TRUE(r.jobs.empty()) << "nothing went to the printer";
    ASSERT_EQ(pressed.jobs.size(), 1u) << pressed.output.toStdString();
    EXPECT_TRUE(r.output.contains("FILEBOX: /nonexistent-gridpages-home/" + pressed.jobs[0].title + ".pdf (pdf)\n"))
        << r.output.toStdString();
    ASSERT_TRUE(QFileInfo::exists(path));
    const e2e::Job saved = e2e::ReadJob(path);
    EXPECT_EQ(saved.pages, 1);
    EXPECT_EQ(saved.paperPoints, pressed.jobs[0].paperPoints);
    EXPECT_EQ(DotsApart(At600(path), At600(pressed.jobs[0].pdfPath)), 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryPage, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageKind>& i) { return i.param.name; });

// Input a print command refuses is refused alike from the preview: the same
// message, and no preview and no page.
TEST(Preview, RefusedInputIsTheSameMessageAndNoPreview) {
    auto& q = e2e::PrintQueue::Shared();
    const QStringList refused[] = {
        {"triangle", "txtLeng=0"},
        {"halfcube", "txtLeng=100"},
        {"target", "txtScale=abc"},
        {"stick", "txtAngle=0"},
    };
    for (const QStringList& page : refused) {
        SCOPED_TRACE(page.join(' ').toStdString());
        const e2e::ProbeRun printed = q.Run("letter", page);
        const e2e::ProbeRun previewed = q.Run("letter", QStringList{"preview", "--"} + page);
        ASSERT_EQ(printed.messages().size(), 1) << printed.output.toStdString();
        EXPECT_EQ(previewed.messages(), printed.messages());
        EXPECT_FALSE(previewed.output.contains("PREVIEW:")) << previewed.output.toStdString();
        EXPECT_TRUE(printed.jobs.empty());
        EXPECT_TRUE(previewed.jobs.empty());
    }
}

// A page only looked at sends nothing and leaves the printer as it was: the
// puzzle sheet sets no line width of its own, and after the preview of a
// thick triangle grid it still comes out as after no page at all.
TEST(Preview, APageOnlyLookedAtChangesNothing) {
    auto& q = e2e::PrintQueue::Shared();
    const QStringList thick{"triangle", "txtThick=20"};
    const e2e::ProbeRun looked = q.Run("letter", QStringList{"preview", "answer=close", "--"} + thick +
                                                     QStringList{"--", "direct", "--", "puzzle"});
    const e2e::ProbeRun alone = q.Run("letter", {"puzzle"});
    EXPECT_TRUE(looked.output.contains("PREVIEW: 1 page(s)")) << looked.output.toStdString();
    ASSERT_EQ(looked.jobs.size(), 1u) << looked.output.toStdString();
    ASSERT_EQ(alone.jobs.size(), 1u);
    EXPECT_EQ(looked.jobs[0].title, "Puzzle pieces");
    EXPECT_EQ(DotsApart(At600(looked.jobs[0].pdfPath), At600(alone.jobs[0].pdfPath)), 0);

    // Printed from the preview, the grid leaves its width set, as its print
    // button does.
    const e2e::ProbeRun printed =
        q.Run("letter", QStringList{"preview", "--"} + thick + QStringList{"--", "direct", "--", "puzzle"});
    const e2e::ProbeRun pressed = q.Run("letter", thick + QStringList{"--", "puzzle"});
    ASSERT_EQ(printed.jobs.size(), 2u);
    ASSERT_EQ(pressed.jobs.size(), 2u);
    ASSERT_FALSE(pressed.jobs[1].segments.empty());
    EXPECT_GT(pressed.jobs[1].segments[0].width, alone.jobs[0].segments[0].width * 5);
    EXPECT_EQ(DotsApart(At600(printed.jobs[1].pdfPath), At600(pressed.jobs[1].pdfPath)), 0);
}

// Save as PDF from the Page menu writes only where a file may go: a file
// there is replaced only when the user says so, and whole; a read-only
// folder and a full disk are each a message, with nothing there changed.
TEST(SaveAsPdf, AsksBeforeReplacingAndChangesNothingOnAReadOnlyFolderOrAFullDisk) {
    auto& q = e2e::PrintQueue::Shared();
    const QByteArray old = "%PDF-1.4 an older page, to stay as it is\n%%EOF\n";
    QTemporaryDir dir;
    const QString sheet = dir.filePath("sheet.pdf");
    support::WriteFile(sheet, old);
    const auto save = [&](const QStringList& answers) {
        return q.Run("letter", QStringList{"shown", "--", "savepdf"} + answers + QStringList{"--", "triangle"});
    };

    const e2e::ProbeRun kept = save({"path=" + sheet, "replace=no"});
    ASSERT_EQ(kept.messages().size(), 1) << kept.output.toStdString();
    EXPECT_EQ(kept.messages()[0], "\"" + sheet + "\" already exists. Do you want to replace it?");
    EXPECT_EQ(support::BytesOf(sheet), old);
    EXPECT_FALSE(kept.output.contains("NOTICE")) << kept.output.toStdString();

    const e2e::ProbeRun full = save({"path=" + sheet, "replace=yes", "fsize=1000"});
    ASSERT_EQ(full.messages().size(), 2) << full.output.toStdString();
    EXPECT_EQ(full.messages()[1],
              "Run-time error: The page could not be saved as \"" + sheet + "\" (File too large). Nothing there was changed.");
    EXPECT_EQ(support::BytesOf(sheet), old);

    const e2e::ProbeRun replaced = save({"path=" + sheet, "replace=yes"});
    EXPECT_EQ(replaced.messages().size(), 1) << replaced.output.toStdString();
    EXPECT_TRUE(replaced.output.contains("NOTICE: Saved as \"" + sheet + "\".")) << replaced.output.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.pdf"}) << "nothing else left there";
    EXPECT_EQ(e2e::ReadJob(sheet).pages, 1);

    // A folder no one may write in: a read-only disk, or for anyone but the
    // administrator a folder without write permission.
    QTemporaryDir ro;
    const support::ScopedSmallDisk disk(ro.path(), 64, true);
    if (!disk.mounted()) {
        ASSERT_NE(geteuid(), 0u) << disk.why().toStdString();
        ASSERT_EQ(chmod(QFile::encodeName(ro.path()).constData(), 0555), 0);
    }
    const QString inside = ro.filePath("page.pdf");
    const e2e::ProbeRun refused = save({"path=" + inside});
    ASSERT_EQ(refused.messages().size(), 1) << refused.output.toStdString();
    EXPECT_EQ(refused.messages()[0],
              "The folder \"" + ro.path() + "\" is read-only: nothing can be saved there. Choose another place.");
    EXPECT_TRUE(QDir(ro.path()).isEmpty());
    if (!disk.mounted()) chmod(QFile::encodeName(ro.path()).constData(), 0755);
}

// The printable area's outline shows in the preview and nowhere else: with
// it on or off, the job "Print" sends and the PDF "Save as PDF..." writes
// are the same bytes (but for the moment the PDF says it was made), and
// the preview shows it. Saving leaves the preview open, to print as well.
TEST(Preview, ThePrintableAreaShowsInThePreviewOnlyAndSavingLeavesItOpen) {
    auto& q = e2e::PrintQueue::Shared();
    QTemporaryDir dir;
    const QStringList table{"table", "txtWidth=0.75", "txtHigh=0.75", "txtThick=2"};
    std::vector<e2e::ProbeRun> runs;
    for (const QString area : {"off", "on"})
        runs.push_back(q.Run("letter", QStringList{"savepdf", "path=" + dir.filePath(area + ".pdf"), "--", "preview",
                                                   "answer=pdf+print", "area=" + area, "grab=" + dir.filePath(area),
                                                   "--"} + table));
    for (const e2e::ProbeRun& r : runs) {
        EXPECT_TRUE(r.messages().isEmpty()) << r.output.toStdString();
        EXPECT_TRUE(r.output.contains("AFTER SAVE: open\n")) << r.output.toStdString();
        ASSERT_EQ(r.jobs.size(), 1u) << r.output.toStdString();
    }
    // The moment the writer stamps on each file is its only difference.
    const auto undated = support::Undated;
    const QByteArray jobOff = support::BytesOf(runs[0].jobs[0].pdfPath), jobOn = support::BytesOf(runs[1].jobs[0].pdfPath);
    ASSERT_FALSE(jobOff.isEmpty());
    EXPECT_EQ(undated(jobOn), undated(jobOff)) << "the job";
    const QByteArray savedOff = support::BytesOf(dir.filePath("off.pdf")), savedOn = support::BytesOf(dir.filePath("on.pdf"));
    ASSERT_FALSE(savedOff.isEmpty());
    EXPECT_EQ(undated(savedOn), undated(savedOff)) << "the saved PDF";
    EXPECT_EQ(runs[1].jobs[0].content, runs[0].jobs[0].content);

    // The outline, in its own blue, is in the preview with it on only.
    const auto outlinePixels = [](const QString& png) {
        const QImage im = QImage(png).convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) n += im.pixel(x, y) == qRgb(0, 120, 215);
        return n;
    };
    EXPECT_EQ(outlinePixels(dir.filePath("off-1.png")), 0);
    EXPECT_GT(outlinePixels(dir.filePath("on-1.png")), 200);
}
