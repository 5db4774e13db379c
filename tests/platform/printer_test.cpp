/*
 * Runs named drawings through print queues and checks what each run brings back: its messages, its
 * raw output and the jobs that reached the queue. The tests take the same shared queue object, so
 * a state set through it for one run has to be undone before the next.
 */
#include "support/print_queue.h"

#include <gtest/gtest.h>

// The printer's faults, met through the real program and a private print
// system: each is a message that says what is wrong, and no page comes out.
TEST(PrinterFaults, EachFaultIsAMessageAndNoPage) {
    auto& q = e2e::PrintQueue::Shared();

    e2e::ProbeRun none = q.Run("", {"triangle"});
    // The count is asserted, not just expected: with no message the test ends here, before
    // messages()[0] reads past the end of an empty list.
    ASSERT_EQ(none.messages().size(), 1) << none.output.toStdString();
    EXPECT_TRUE(none.messages()[0].contains("no default printer")) << none.output.toStdString();

    e2e::ProbeRun down = e2e::PrintQueue::RunWithoutScheduler({"triangle"});
    ASSERT_EQ(down.messages().size(), 1) << down.output.toStdString();
    EXPECT_TRUE(down.messages()[0].contains("print service (CUPS) is not running")) << down.output.toStdString();
    EXPECT_TRUE(down.messages()[0].contains("sudo systemctl start cups")) << down.output.toStdString();
    // This is the system's own text for EBADF, which would tell the user nothing about the cause.
    EXPECT_FALSE(down.messages()[0].contains("Bad file descriptor")) << down.output.toStdString();

    q.Admin("cupsdisable", "a4");
    e2e::ProbeRun stopped = q.Run("a4", {"triangle"});
    // Enabled again before any check, since a failed ASSERT returns at once and would leave a4
    // stopped for later runs.
    q.Admin("cupsenable", "a4");
    ASSERT_EQ(stopped.messages().size(), 1) << stopped.output.toStdString();
    EXPECT_TRUE(stopped.messages()[0].contains("is stopped")) << stopped.output.toStdString();
    EXPECT_TRUE(stopped.jobs.empty());

    q.Admin("cupsreject", "a4");
    e2e::ProbeRun rejecting = q.Run("a4", {"triangle"});
    q.Admin("cupsaccept", "a4");
    ASSERT_EQ(rejecting.messages().size(), 1) << rejecting.output.toStdString();
    EXPECT_TRUE(rejecting.messages()[0].contains("not accepting jobs")) << rejecting.output.toStdString();
    EXPECT_TRUE(rejecting.jobs.empty());

    // And the queue prints again once it is back.
    e2e::ProbeRun again = q.Run("a4", {"triangle"});
    EXPECT_TRUE(again.messages().isEmpty()) << again.output.toStdString();
    EXPECT_EQ(again.jobs.size(), 1u);
}

TEST(PrinterFaults, ARunTimeErrorMidPageSendsNothing) {
    auto& q = e2e::PrintQueue::Shared();
    // Half a page drawn, then an overflow stops the handler.
    e2e::ProbeRun r = q.Run("letter", {"error-mid-page"});
    ASSERT_EQ(r.messages().size(), 1) << r.output.toStdString();
    EXPECT_TRUE(r.messages()[0].contains("Overflow"));
    EXPECT_TRUE(r.jobs.empty()) << "the unfinished page is discarded";
    // The next page comes out alone and whole.
    e2e::ProbeRun next = q.Run("letter", {"triangle"});
    ASSERT_EQ(next.jobs.size(), 1u);
    // 240 + 234 = 474 segments; strokes left over from the half-drawn page would raise the count.
    EXPECT_EQ(next.jobs[0].segments.size(), 6u * 40 + 6u * 39);
}

TEST(PrinterArea, IsTheDefaultPapersPrintableAreaAndReadingItPrintsNothing) {
    auto& q = e2e::PrintQueue::Shared();
    const struct { const char* queue; const char* expected; } cases[] = {
        {"letter", "portrait 11520.0 x 15120.0\nlandscape 15120.0 x 11520.0"},
        {"a4", "portrait 11180.0 x 16120.0\nlandscape 16120.0 x 11180.0"},
    };
    for (const auto& c : cases) {
        const e2e::ProbeRun r = q.Run(c.queue, {"area"});
        // Landscape is the same area with its sides swapped: 11520 x 15120 becomes 15120 x 11520.
        EXPECT_TRUE(r.output.contains(c.expected)) << c.queue << ": " << r.output.toStdString();
        EXPECT_TRUE(r.jobs.empty()) << "reading the area started a job";
    }
}
