// The PDF files the program writes instead of printing (the --pdf folder
// and the offer when there is no printer), against full disks, names that
// are no files, names taken meanwhile and typed text of any length.
#include "support/files.h"
#include "support/print_queue.h"
#include "support/scoped.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using support::BytesOf;
using support::LstatOf;
using support::WriteFile;

namespace {

const QString kTriangleTitle = QStringLiteral("Triangle grid, 1 in, 60 degrees");
const QByteArray kOldPage = "%PDF-1.4 an older page, to stay as it is\n%%EOF\n";

QStringList everything(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A whole one-page PDF file, as a reader sees it.
bool wholePdf(const QString& path) {
    const QByteArray b = BytesOf(path);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(30000);
    return b.startsWith("%PDF-") && b.endsWith("%%EOF\n") && info.exitCode() == 0 &&
           QRegularExpression(QStringLiteral("Pages:\\s+1\n")).match(QString::fromUtf8(info.readAll())).hasMatch();
}

QStringList filesBoxesShowed(const QString& output) {
    QStringList out;
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("FILEBOX: "))) out << line.mid(9);
    return out;
}

} // namespace

// With no printer, the page offered as a PDF file goes only where a file may
// be: a file there is replaced only when the user says so, and what is no
// file is refused, saying what it is, with the box shown again on it.
TEST(PdfFiles, TheOfferAsksBeforeReplacingAndRefusesWhatIsNoFile) {
    auto& q = e2e::PrintQueue::Shared();
    QTemporaryDir dir;
    const QString sheet = dir.filePath("sheet.pdf"), readOnly = dir.filePath("read-only.pdf"),
                  fifo = dir.filePath("fifo.pdf"), folder = dir.filePath("folder"),
                  longName = dir.filePath(QString(300, 'a') + ".pdf");
    WriteFile(sheet, kOldPage);
    WriteFile(readOnly, kOldPage);
    ASSERT_EQ(chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QStringList before = everything(dir.path());

    struct Case {
        QString path;
        const char* replace;
        QString says;  // the second message: the question or the refusal
        bool saved;
    };
    const Case cases[] = {
        {sheet, "no", "\"" + sheet + "\" already exists. Do you want to replace it?", false},
        {readOnly, "yes", "\"" + readOnly + "\" is read-only: it cannot be replaced. Choose another name.", false},
        {"/dev/null", "yes", "\"/dev/null\" is a device, not a file. Choose another name.", false},
        {fifo, "yes", "\"" + fifo + "\" is a pipe (FIFO), not a file. Choose another name.", false},
        {folder, "yes", "\"" + folder + "\" is a folder, not a file. Choose a file name.", false},
        {longName, "yes", "\"" + longName + "\" is a longer name than the file system takes. Choose a shorter name.",
         false},
        {sheet, "yes", "\"" + sheet + "\" already exists. Do you want to replace it?", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " replace=" + c.replace);
        const e2e::ProbeRun r =
            q.Run("", {"shown", "--", "pdf-offer", "answer=yes", "replace=" + QString(c.replace), "path=" + c.path});
        const QStringList said = r.messages();
        ASSERT_GE(said.size(), 2) << r.output.toStdString();
        EXPECT_EQ(said[1], c.says);
        if (c.saved) {
            // Where it went shows on the window, with no box to dismiss.
            EXPECT_EQ(said.size(), 2) << r.output.toStdString();
            EXPECT_TRUE(r.output.contains("NOTICE: Saved as \"" + c.path + "\".")) << r.output.toStdString();
            EXPECT_TRUE(wholePdf(c.path));
            EXPECT_EQ(everything(dir.path()), before);
            continue;
        }
        EXPECT_EQ(said.size(), 2) << r.output.toStdString();
        // The box comes back on the same name, and is cancelled.
        const QStringList boxes = filesBoxesShowed(r.output);
        ASSERT_EQ(boxes.size(), 2) << r.output.toStdString();
        EXPECT_TRUE(boxes[0].endsWith(".pdf (pdf)")) << boxes[0].toStdString();
        EXPECT_EQ(boxes[1], c.path + " (pdf)");
        EXPECT_EQ(BytesOf(sheet), kOldPage);
        EXPECT_EQ(BytesOf(readOnly), kOldPage);
        EXPECT_EQ(LstatOf(readOnly).st_mode & 07777, 0444u);
        EXPECT_TRUE(S_ISFIFO(LstatOf(fifo).st_mode));
        EXPECT_TRUE(S_ISCHR(LstatOf("/dev/null").st_mode));
        EXPECT_EQ(LstatOf("/dev/null").st_rdev, makedev(1, 3));
        EXPECT_FALSE(QFileInfo::exists("/dev/null.pdf"));
        EXPECT_EQ(everything(dir.path()), before);
        EXPECT_TRUE(QDir(folder).isEmpty());
    }
}

// A disk that cannot take the page: a message naming the file (or folder)
// and why, no part of the page anywhere, and the file of that name as it was.
TEST(PdfFiles, AFullDiskIsAMessageAndLeavesEveryFileAsItWas) {
    auto& q = e2e::PrintQueue::Shared();
    const struct { const char* what; bool tmpfs; const char* why; } disks[] = {
        {"a file size limit", false, "File too large"},
        {"a small disk filled up", true, "No space left on device"},
    };
    for (const auto& d : disks) {
        SCOPED_TRACE(d.what);
        QTemporaryDir dir;
        std::unique_ptr<support::ScopedSmallDisk> disk;
        QStringList limit;
        if (d.tmpfs) {
            disk = std::make_unique<support::ScopedSmallDisk>(dir.path(), 64);
            if (!disk->mounted()) {
                std::printf("not tried here: %s (%s)\n", d.what, qPrintable(disk->why()));
                continue;
            }
        } else {
            limit << "fsize=1000";  // the page takes about 2.7 KB
        }
        const QString numbered = dir.filePath(kTriangleTitle + " 1.pdf"), sheet = dir.filePath("sheet.pdf");
        WriteFile(numbered, kOldPage);
        WriteFile(sheet, kOldPage);
        if (disk) {
            ASSERT_TRUE(disk->fill(dir.filePath("filler"), 4096));
        }
        const QStringList before = everything(dir.path());

        const e2e::ProbeRun folder = q.Run("letter", QStringList{"pdf-folder", "folder=" + dir.path()} + limit);
        ASSERT_EQ(folder.messages().size(), 1) << folder.output.toStdString();
        EXPECT_EQ(folder.messages()[0], "Run-time error: The page could not be saved in the folder \"" + dir.path() +
                                            "\" (" + d.why + "). Nothing was written there.");

        const e2e::ProbeRun offer =
            q.Run("", QStringList{"pdf-offer", "answer=yes", "replace=yes", "path=" + sheet} + limit);
        ASSERT_EQ(offer.messages().size(), 3) << offer.output.toStdString();
        EXPECT_TRUE(offer.messages()[1].contains("already exists"));
        EXPECT_EQ(offer.messages()[2], "Run-time error: The page could not be saved as \"" + sheet + "\" (" + d.why +
                                           "). Nothing there was changed.");

        EXPECT_EQ(everything(dir.path()), before) << "no part of a page left anywhere";
        EXPECT_EQ(BytesOf(numbered), kOldPage);
        EXPECT_EQ(BytesOf(sheet), kOldPage);
    }
}

// Three programs printing 200 pages each into one folder at the same time:
// every page gets a number of its own.
TEST(PdfFiles, ProgramsSharingAFolderLoseNoPage) {
    QTemporaryDir dir;
    const QStringList args{"pdf-folder", "folder=" + dir.path(), "pages=200"};
    const std::vector<e2e::ProbeRun> runs = e2e::PrintQueue::Shared().RunAtOnce("letter", {args, args, args});
    for (const e2e::ProbeRun& r : runs) {
        EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
        EXPECT_TRUE(r.messages().isEmpty()) << r.output.toStdString();
    }
    QStringList expected;
    for (int n = 1; n <= 600; ++n) expected << kTriangleTitle + " " + QString::number(n) + ".pdf";
    expected.sort();
    EXPECT_EQ(everything(dir.path()), expected) << "600 pages and nothing else";
    const qint64 size = QFileInfo(dir.filePath(expected[0])).size();
    for (const QString& name : expected) {
        const QByteArray b = BytesOf(dir.filePath(name));
        ASSERT_TRUE(b.startsWith("%PDF-") && b.endsWith("%%EOF\n")) << name.toStdString();
        ASSERT_EQ(b.size(), size) << name.toStdString();
    }
    for (int n : {1, 300, 600}) EXPECT_TRUE(wholePdf(dir.filePath(kTriangleTitle + QStringLiteral(" %1.pdf").arg(n))));
}

// Whatever holds the next name, a link to nothing too, keeps it.
TEST(PdfFiles, ANameThatIsTakenIsPassedOverUntouched) {
    QTemporaryDir dir;
    const QString first = dir.filePath(kTriangleTitle + " 1.pdf"), second = dir.filePath(kTriangleTitle + " 2.pdf");
    WriteFile(first, kOldPage);
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), second));
    const e2e::ProbeRun r = e2e::PrintQueue::Shared().Run("letter", {"pdf-folder", "folder=" + dir.path()});
    EXPECT_TRUE(r.messages().isEmpty()) << r.output.toStdString();
    EXPECT_TRUE(wholePdf(dir.filePath(kTriangleTitle + " 3.pdf")));
    EXPECT_EQ(BytesOf(first), kOldPage);
    EXPECT_TRUE(S_ISLNK(LstatOf(second).st_mode));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere")));
    EXPECT_EQ(everything(dir.path()).size(), 3);
}

// A coefficient typed with as many digits as the field holds is a valid
// parabola; its title, made of that text, is cut to what the print queue and
// the file system take. (Text after the number is refused, so the characters
// that control or turn the writing reach titles only through the title rules'
// own tests.)
TEST(PdfFiles, TypedTextOfAnyLengthPrintsAndSavesUnderAShortenedTitle) {
    auto& q = e2e::PrintQueue::Shared();
    const QString ellipsis(QChar(0x2026));
    for (int digits : {240, 1000, 32765}) {
        SCOPED_TRACE(digits);
        QString typed = "1." + QString(digits, '0');
        typed.truncate(32767);  // the most a field takes
        const QString field = "txtWid=" + typed;

        const e2e::ProbeRun printed = q.Run("letter", {"parabola", field});
        EXPECT_TRUE(printed.messages().isEmpty()) << printed.output.left(500).toStdString();
        ASSERT_EQ(printed.jobs.size(), 1u);
        const QString title = printed.jobs[0].title;
        EXPECT_TRUE(title.startsWith("Parabola, y = 1.000")) << title.toStdString();
        EXPECT_TRUE(title.endsWith(ellipsis)) << title.toStdString();
        EXPECT_LE(title.toUtf8().size(), 255);

        QTemporaryDir dir;
        const e2e::ProbeRun saved = q.Run("letter", {"pdf-folder", "page=parabola", "folder=" + dir.path(), field});
        EXPECT_TRUE(saved.messages().isEmpty()) << saved.output.left(500).toStdString();
        const QStringList files = everything(dir.path());
        ASSERT_EQ(files.size(), 1);
        EXPECT_TRUE(files[0].startsWith("Parabola, y = 1.000")) << files[0].toStdString();
        EXPECT_TRUE(files[0].endsWith(ellipsis + " 1.pdf")) << files[0].toStdString();
        EXPECT_TRUE(wholePdf(dir.filePath(files[0])));
    }
}
