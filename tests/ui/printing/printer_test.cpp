#include "support/files.h"
#include "support/print_queue.h"
#include "support/scoped.h"

#include "ui/printing/print_service.h"
#include "ui/printing/printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <new>
#include <sys/mman.h>
#include <unistd.h>

// The printer's faults, met through the real program and a private print
// system: each is a message about the printer, titled for it, that names
// the printer and says what to do, and no page comes out.
TEST(PrinterFaults, EachFaultIsAPrinterMessageAndNoPage) {
    auto& q = e2e::PrintQueue::Shared();

    e2e::ProbeRun none = q.Run("", {"triangle"});
    ASSERT_EQ(none.messages().size(), 1) << none.output.toStdString();
    EXPECT_TRUE(none.messages()[0].contains("no default printer")) << none.output.toStdString();

    e2e::ProbeRun down = e2e::PrintQueue::RunWithoutScheduler({"triangle"});
    ASSERT_EQ(down.messages().size(), 1) << down.output.toStdString();
    EXPECT_TRUE(down.messages()[0].contains("print service (CUPS) is not running")) << down.output.toStdString();
    EXPECT_TRUE(down.messages()[0].contains("sudo systemctl start cups")) << down.output.toStdString();
    EXPECT_FALSE(down.messages()[0].contains("Bad file descriptor")) << down.output.toStdString();

    // Where the print service is not installed at all, starting it cannot
    // work: the advice is to install it.
    e2e::ProbeRun absent = e2e::PrintQueue::RunWithoutScheduler({"no-cupsd", "--", "triangle"});
    ASSERT_EQ(absent.messages().size(), 1) << absent.output.toStdString();
    EXPECT_TRUE(absent.messages()[0].contains("CUPS is not installed")) << absent.output.toStdString();
    EXPECT_TRUE(absent.messages()[0].contains("sudo apt-get install cups")) << absent.output.toStdString();
    EXPECT_FALSE(absent.messages()[0].contains("systemctl")) << absent.output.toStdString();

    // With no printer to print on, each offers the PDF instead.
    for (const e2e::ProbeRun* r : {&none, &down, &absent}) {
        EXPECT_TRUE(r->messages()[0].endsWith(" Save the page as a PDF file instead?")) << r->output.toStdString();
        EXPECT_EQ(r->titles()[0], "Printer");
    }

    {
        support::ScopedQueueState disabled(q, "cupsdisable", "a4");
        const e2e::ProbeRun stopped = q.Run("a4", {"triangle"});
        ASSERT_EQ(stopped.messages().size(), 1) << stopped.output.toStdString();
        EXPECT_EQ(stopped.messages()[0], "The printer \"a4\" is stopped. Resume it in the system's printer settings "
                                         "(or choose another printer under \"Printer\" on the main menu), and try again.");
        EXPECT_EQ(stopped.titles()[0], "Printer");
        EXPECT_TRUE(stopped.jobs.empty());
    }
    {
        support::ScopedQueueState rejecting(q, "cupsreject", "a4");
        const e2e::ProbeRun refused = q.Run("a4", {"triangle"});
        ASSERT_EQ(refused.messages().size(), 1) << refused.output.toStdString();
        EXPECT_TRUE(refused.messages()[0].startsWith("The printer \"a4\" is not accepting jobs.")) << refused.output.toStdString();
        EXPECT_EQ(refused.titles()[0], "Printer");
        EXPECT_TRUE(refused.jobs.empty());
    }

    // And the queue prints again once it is back.
    e2e::ProbeRun again = q.Run("a4", {"triangle"});
    EXPECT_TRUE(again.messages().isEmpty()) << again.output.toStdString();
    EXPECT_EQ(again.jobs.size(), 1u);
}

// A page met by a stopped printer after it was previewed is not lost: the
// preview's Print says so, and the page can still be saved.
TEST(PrinterFaults, APreviewedPageMeetsTheStoppedPrinterWhenSent) {
    auto& q = e2e::PrintQueue::Shared();
    support::ScopedQueueState disabled(q, "cupsdisable", "a4");
    const e2e::ProbeRun printed = q.Run("a4", {"preview", "answer=print", "--", "triangle"});
    EXPECT_TRUE(printed.output.contains("PREVIEW: 1 page(s)")) << printed.output.toStdString();
    ASSERT_EQ(printed.messages().size(), 1) << printed.output.toStdString();
    EXPECT_TRUE(printed.messages()[0].startsWith("The printer \"a4\" is stopped.")) << printed.output.toStdString();
    EXPECT_TRUE(printed.jobs.empty());

    QTemporaryDir dir;
    const QString path = dir.filePath("saved.pdf");
    const e2e::ProbeRun saved = q.Run("a4", {"savepdf", "path=" + path, "--", "preview", "answer=pdf", "--", "triangle"});
    EXPECT_TRUE(saved.messages().isEmpty()) << saved.output.toStdString();
    EXPECT_EQ(e2e::ReadJob(path).pages, 1);
    EXPECT_NEAR(e2e::ReadJob(path).paperPoints.width(), 595, 0.5) << "on the stopped printer's A4 paper";
}

TEST(PrinterFaults, ARunTimeErrorMidPageSendsNothing) {
    auto& q = e2e::PrintQueue::Shared();
    // Half a page drawn, then an overflow stops the handler; the next page,
    // printed by the same process, comes out alone and whole.
    const e2e::ProbeRun r = q.Run("letter", {"error-mid-page", "--", "triangle", "strokes=apart"});
    ASSERT_EQ(r.messages().size(), 1) << r.output.toStdString();
    EXPECT_TRUE(r.messages()[0].contains("Overflow"));
    ASSERT_EQ(r.jobs.size(), 1u) << "only the good page is sent";
    EXPECT_EQ(r.jobs[0].pages, 1);
    EXPECT_EQ(r.jobs[0].segments.size(), 6u * 40 + 6u * 39) << "nothing of the unfinished page";
}

TEST(PrinterArea, IsTheDefaultPapersPrintableAreaAndReadingItPrintsNothing) {
    auto& q = e2e::PrintQueue::Shared();
    const struct { const char* queue; const char* expected; } cases[] = {
        {"letter", "portrait 11520.0 x 15120.0\nlandscape 15120.0 x 11520.0"},
        {"a4", "portrait 11180.0 x 16120.0\nlandscape 16120.0 x 11180.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queue);
        const e2e::ProbeRun r = q.Run(c.queue, {"area"});
        EXPECT_TRUE(r.output.contains(c.expected)) << c.queue << ": " << r.output.toStdString();
        EXPECT_TRUE(r.jobs.empty()) << "reading the area started a job";
    }
}

// Reading the page size leaves a drop of the set-up for when the event loop
// runs next. A printer that is gone by then (one a handler made for itself)
// must not be touched: its memory is made unreadable here, so any touch
// ends the test program.
TEST(PrinterLife, ASetUpDropLeftByAPrinterThatIsGoneTouchesNothing) {
    e2e::PrintQueue::Shared().UseInThisProcess(QStringLiteral("letter"));
    QTemporaryDir folder;
    gp::SetPdfFolder(folder.path());
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t size = (sizeof(gp::SystemPrinter) + page - 1) / page * page;
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    auto* printer = new (memory) gp::SystemPrinter;
    EXPECT_GT(printer->ScaleWidth(), 10000);
    printer->~SystemPrinter();
    ASSERT_EQ(mprotect(memory, size, PROT_NONE), 0);
    QCoreApplication::processEvents();
    munmap(memory, size);
    gp::SetPdfFolder(QString());
}

namespace {

// The milliseconds in a probe's line "<prefix> after N ms...", or -1.
long long millisAfter(const QString& output, const QString& prefix) {
    const QRegularExpression re(QRegularExpression::escape(prefix) + QStringLiteral(" after (\\d+) ms"));
    const QRegularExpressionMatch m = re.match(output);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

} // namespace

// A print service that takes the request and never answers (stopped with
// SIGSTOP), with a printer chosen on the main menu: staying, the user gets a
// message within seconds; leaving the window, the wait ends there, the menu
// opens the window again at once, and nothing prints once the service goes
// on, unless the page was already on its way, which the menu then says.
// Meanwhile the window is busy and answers only what leaves it: a second
// Print It pressed then starts nothing.
TEST(PrinterFaults, AHungServiceIsAMessageWithinSecondsAndTheWindowStillLeaves) {
    auto& q = e2e::PrintQueue::Shared();
    QTemporaryDir config;
    ASSERT_TRUE(QDir(config.path()).mkpath("gridpages"));
    support::WriteFile(config.filePath("gridpages/gridpages.conf"), "[printer]\nname=letter\ncopies=1\n");
    const struct { const char* what; const char* action; bool stallFirst; } cases[] = {
        {"hung before the page, staying", "stay", true},
        {"hung before the page, Exit", "exit", true},
        {"hung before the page, close box", "close", true},
        {"hung while the page is sent, Exit", "exit", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The service goes on before the run ends, and the run waits long
        // enough for a question still under way to be answered and the page
        // to be sent after it.
        QStringList args{"print-while-stalled", QStringLiteral("action=") + c.action,
                         QStringLiteral("go=%1").arg(q.pid()), "wait=3000"};
        if (!c.stallFirst) args << QStringLiteral("stop=%1").arg(q.pid());
        const e2e::ProbeRun r = q.RunStalled("a4", args, c.stallFirst, config.path());
        const std::string out = r.output.toStdString();
        const bool stays = QLatin1String(c.action) == QLatin1String("stay");
        const long long answered = millisAfter(r.output, "answered"), ended = millisAfter(r.output, "ended");
        EXPECT_TRUE(r.output.contains("opened: shown 1")) << out;
        EXPECT_TRUE(r.output.contains("busy: 1")) << out;
        EXPECT_GT(answered, 0) << out;
        if (stays) {
            EXPECT_EQ(r.output.count("MSGBOX"), 1) << out;
            EXPECT_TRUE(r.output.contains("the print service (CUPS) is not answering")) << out;
            EXPECT_FALSE(r.output.contains("not running")) << out;
            const long long message = millisAfter(r.output, "MSGBOX");
            EXPECT_GT(message, answered) << "the window answered while the print waited: " << out;
            EXPECT_LE(message, 10000) << out;
            EXPECT_TRUE(r.output.contains(QStringLiteral("answered after %1 ms: shown 1").arg(answered))) << out;
            EXPECT_TRUE(r.jobs.empty()) << "nothing was printed once the service went on";
            continue;
        }
        // Left: no message after the user has gone, the wait over before
        // any question to the service could have given up.
        EXPECT_EQ(r.output.count("MSGBOX"), 0) << out;
        EXPECT_TRUE(r.output.contains(QStringLiteral("answered after %1 ms: shown 0").arg(answered))) << out;
        EXPECT_GE(ended, answered) << out;
        EXPECT_LT(ended - answered, gp::kServiceTimeoutMs) << out;
        EXPECT_TRUE(r.output.contains(QRegularExpression("reopened after \\d+ ms: shown 1"))) << out;
        if (c.stallFirst) {
            EXPECT_FALSE(r.output.contains("MENU NOTICE")) << out;
            EXPECT_TRUE(r.jobs.empty()) << "a page was sent after its window was left: " << out;
        } else {
            EXPECT_TRUE(r.output.contains("MENU NOTICE: The page was already on its way to the printer \"letter\" "
                                          "when its window was closed: it may still print."))
                << out;
            EXPECT_LE(r.jobs.size(), 1u) << out;
        }
    }
    // And it prints again once the service answers.
    const e2e::ProbeRun again = q.Run("letter", {"triangle"});
    EXPECT_TRUE(again.messages().isEmpty()) << again.output.toStdString();
    EXPECT_EQ(again.jobs.size(), 1u);
}
