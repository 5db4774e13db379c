// The printer and copies chosen: kept between runs, read back safely, and
// what the pages then do on the private print queue.
#include "support/print_queue.h"
#include "ui/printing/printer_choice.h"
#include "ui/printing/printer_choice_box.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace gp;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QString SettingsIn(const QTemporaryDir& config) { return config.filePath("gridpages/gridpages.conf"); }

} // namespace

TEST(PrinterChoice, AChoiceWrittenReadsBackAndTheDefaultsAreTheSystemsPrinterAndOneCopy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/gridpages.conf");
    EXPECT_EQ(ReadPrinterChoice(path), PrinterChoice{}) << "no file yet";
    EXPECT_EQ(PrinterChoice{}.printer, QString());
    EXPECT_EQ(PrinterChoice{}.copies, 1);
    for (const PrinterChoice& c :
         {PrinterChoice{"letter", 30}, PrinterChoice{"office/duplex", kMaxCopies}, PrinterChoice{"", 2},
          PrinterChoice{}, PrinterChoice{"a;b=c,d", 3}, PrinterChoice{"@home", 4}, PrinterChoice{"b\u00fcro", 5}}) {
        SCOPED_TRACE(c.printer.toStdString());
        ASSERT_TRUE(WritePrinterChoice(path, c));
        EXPECT_EQ(ReadPrinterChoice(path), c);
    }
    // Files of one size put in place one after another, faster than the
    // file times change: each read is of the file there now.
    for (int round = 0; round < 40; ++round) {
        const PrinterChoice c{"a4", 1 + round % 9};
        SCOPED_TRACE(round);
        ASSERT_TRUE(WritePrinterChoice(path, c));
        EXPECT_EQ(ReadPrinterChoice(path), c);
        // And rewritten in place by another program.
        WriteFile(path, QStringLiteral("[printer]\ncopies=%1\nname=a5\n").arg(1 + (round + 4) % 9).toUtf8());
        EXPECT_EQ(ReadPrinterChoice(path), (PrinterChoice{"a5", 1 + (round + 4) % 9}));
    }
}

// Whatever the file holds, reading it never fails: what is not understood
// gives the defaults, whole, and writing a new choice replaces it.
TEST(PrinterChoice, ACorruptOrUnreadableFileGivesTheDefaults) {
    const QByteArray cases[] = {
        QByteArray("\x00\xff\xfe garbage \x01\x02[[[==\n", 20),
        "[printer]\nname=letter\ncopies=0\n",
        "[printer]\nname=letter\ncopies=-3\n",
        "[printer]\nname=letter\ncopies=1000\n",
        "[printer]\nname=letter\ncopies=3 copies\n",
        "[printer]\nname=letter\ncopies=99999999999999999999\n",
        "[printer]\nname=two words\ncopies=2\n",
        "[printer]\nname=\"bell\\a\"\ncopies=2\n",
        "[printer]\nname=a, b\ncopies=2\n",
        "[printer]\nname=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x14QWhatever)\ncopies=2\n",
        "[printer]\nname=letter\ncopies=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x3)\n",
        "[printer]\nname=" + QByteArray(300, 'x') + "\ncopies=2\n",
        QByteArray(200 * 1024, 'a'),
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("gridpages.conf");
    int i = 0;
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(i++);
        WriteFile(path, bytes);
        EXPECT_EQ(ReadPrinterChoice(path), PrinterChoice{});
        ASSERT_TRUE(WritePrinterChoice(path, {"a4", 4})) << "a new choice replaces it";
        EXPECT_EQ(ReadPrinterChoice(path), (PrinterChoice{"a4", 4}));
    }

    // A folder or a pipe where the file should be, and a file that cannot
    // be read: the defaults, without waiting.
    const QString folder = dir.filePath("folder.conf");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(ReadPrinterChoice(folder), PrinterChoice{});
    EXPECT_FALSE(WritePrinterChoice(folder, {"a4", 2}));
    const QString fifo = dir.filePath("fifo.conf");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(ReadPrinterChoice(fifo), PrinterChoice{});
    // Paths the system cannot open: a loop of links, a file taken for a folder.
    const QString loop = dir.filePath("loop.conf");
    ASSERT_EQ(symlink(loop.toLocal8Bit().constData(), loop.toLocal8Bit().constData()), 0);
    EXPECT_EQ(ReadPrinterChoice(loop), PrinterChoice{});
    WriteFile(path, "[printer]\nname=letter\ncopies=2\n");
    EXPECT_EQ(ReadPrinterChoice(path + "/gridpages.conf"), PrinterChoice{});
    if (geteuid() != 0) {  // root reads any file
        WriteFile(path, "[printer]\nname=letter\ncopies=2\n");
        ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0), 0);
        EXPECT_EQ(ReadPrinterChoice(path), PrinterChoice{});
    }
}

TEST(PrinterChoice, TheBoxListsTheQueuesAndGivesTheChoice) {
    PrintQueues queues;
    queues.answer = ServiceAnswer::Answered;
    queues.names = {"a4", "letter"};
    queues.systemDefault = "letter";
    {
        PrinterChoiceBox box(nullptr, queues, {"a4", 3});
        ASSERT_EQ(box.cboPrinter->count(), 3);
        EXPECT_EQ(box.cboPrinter->itemText(0), "The system's default printer (letter)");
        EXPECT_EQ(box.cboPrinter->currentText(), "a4");
        EXPECT_EQ(box.txtCopies->value(), 3);
        EXPECT_EQ(box.txtCopies->minimum(), 1);
        EXPECT_EQ(box.txtCopies->maximum(), kMaxCopies);
        EXPECT_TRUE(box.lblNote->isHidden());
        box.cboPrinter->setCurrentIndex(0);
        box.txtCopies->setValue(30);
        EXPECT_EQ(box.choice(), (PrinterChoice{"", 30}));
    }
    {
        // A printer chosen before and gone since stays in view, marked; with
        // the service not answering the box says why the list is short.
        queues.answer = ServiceAnswer::NotRunning;
        queues.names.clear();
        queues.systemDefault.clear();
        PrinterChoiceBox box(nullptr, queues, {"gone", 2});
        ASSERT_EQ(box.cboPrinter->count(), 2);
        EXPECT_EQ(box.cboPrinter->itemText(0), "The system's default printer");
        EXPECT_EQ(box.cboPrinter->currentText(), "gone (not set up)");
        EXPECT_EQ(box.choice(), (PrinterChoice{"gone", 2}));
        EXPECT_FALSE(box.lblNote->isHidden());
    }
}

// Chosen on the main menu, the printer and copies go with every page as one
// job, and hold after a restart; a corrupt settings file gives the defaults.
TEST(PrinterChoice, ThePagesGoToTheChoiceAsOneJobOfItsCopiesAcrossARestart) {
    auto& q = e2e::PrintQueue::Shared();
    QTemporaryDir config;
    const e2e::ProbeRun chosen = q.Run("a4", {"choose", "printer=letter", "copies=3", "--", "shown", "--", "triangle"},
                                       config.path());
    EXPECT_TRUE(chosen.output.contains("CHOICES: The system's default printer (a4), a4, fitting, letter, shrinking | The "
                                       "system's default printer (a4), 1"))
        << chosen.output.toStdString();
    EXPECT_TRUE(chosen.output.contains("NOTICE: Sent to the printer \"letter\", 3 copies.")) << chosen.output.toStdString();

    // The next run, with the same settings: the box starts on the choice,
    // the About box names it, and the page goes there.
    const e2e::ProbeRun next = q.Run("a4", {"about", "--", "choose", "cancel=1", "--", "triangle"}, config.path());
    EXPECT_TRUE(next.output.contains("Pages print on letter, 3 copies.")) << next.output.toStdString();
    EXPECT_TRUE(next.output.contains("| letter, 3")) << next.output.toStdString();
    for (const e2e::ProbeRun* r : {&chosen, &next}) {
        ASSERT_EQ(r->jobs.size(), 1u) << "one job of three copies, not three jobs: " << r->output.toStdString();
        const e2e::Job& j = r->jobs[0];
        EXPECT_EQ(j.queue, "letter") << "the chosen printer, not the default";
        EXPECT_EQ(j.copies, 3);
        EXPECT_EQ(j.pages, 1);
        EXPECT_EQ(j.printScaling, "none");
    }

    // Back to the system's default and one copy.
    q.Run("letter", {"choose", "printer=", "copies=1"}, config.path());
    const e2e::ProbeRun reset = q.Run("a4", {"triangle"}, config.path());
    ASSERT_EQ(reset.jobs.size(), 1u);
    EXPECT_EQ(reset.jobs[0].queue, "a4");
    EXPECT_EQ(reset.jobs[0].copies, 1);

    // A corrupt file: the defaults, no crash.
    WriteFile(SettingsIn(config), QByteArray("[printer]\nname=\x01\x02\nco\xffpies=@Variant(\\0\\x7f)\n"));
    const e2e::ProbeRun corrupt = q.Run("a4", {"about", "--", "triangle"}, config.path());
    EXPECT_EQ(corrupt.exitCode, 1) << "only the About box: " << corrupt.output.toStdString();
    EXPECT_TRUE(corrupt.output.contains("Pages print on a4 (the system's default printer), 1 copy."))
        << corrupt.output.toStdString();
    ASSERT_EQ(corrupt.jobs.size(), 1u);
    EXPECT_EQ(corrupt.jobs[0].queue, "a4");
    EXPECT_EQ(corrupt.jobs[0].copies, 1);
}

// A chosen printer that is set up no more is printer trouble, said as such,
// and no page goes anywhere else.
TEST(PrinterChoice, AChosenPrinterThatIsGoneIsAPrinterMessage) {
    auto& q = e2e::PrintQueue::Shared();
    QTemporaryDir config;
    WriteFile(SettingsIn(config), "[printer]\nname=gone\ncopies=2\n");
    const e2e::ProbeRun r = q.Run("letter", {"triangle"}, config.path());
    ASSERT_EQ(r.messages().size(), 1) << r.output.toStdString();
    EXPECT_EQ(r.messages()[0], "The printer \"gone\" chosen under \"Printer\" on the main menu is not set up on this "
                               "computer any more. Choose another printer there, and try again.");
    EXPECT_EQ(r.titles()[0], "Printer");
    EXPECT_TRUE(r.jobs.empty());
}
