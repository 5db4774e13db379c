// Before a job of several copies goes, the teacher is asked, once: all of
// them, one, or none; through the real program and a private print queue.
#include "support/files.h"
#include "support/print_queue.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kQuestion =
    QStringLiteral("COPIES QUESTION: Print 3 copies of \"Triangle grid, 1 in, 60 degrees\" on letter? | Printer\n");

// A settings folder with letter and `copies` chosen.
void Choose(const QTemporaryDir& config, int copies) {
    QDir().mkpath(config.filePath("gridpages"));
    support::WriteFile(config.filePath("gridpages/gridpages.conf"),
                       QStringLiteral("[printer]\nname=letter\ncopies=%1\n").arg(copies).toLatin1());
}

} // namespace

// Print It with 3 copies asks, naming the page, the printer and the count:
// "Print" sends one job of 3, "Print 1 Copy" one job of 1, Cancel none. One
// copy is not asked about.
TEST(CopiesQuestion, PrintItAsksAndSendsWhatWasAnswered) {
    auto& q = e2e::PrintQueue::Shared();
    struct Case {
        const char* answer;
        int chosen;
        int jobCopies;  // 0: no job
    };
    for (const Case& c : {Case{"print", 3, 3}, Case{"one", 3, 1}, Case{"cancel", 3, 0}, Case{"cancel", 1, 1}}) {
        SCOPED_TRACE(c.answer + std::string(" of ") + std::to_string(c.chosen));
        QTemporaryDir config;
        Choose(config, c.chosen);
        const e2e::ProbeRun r =
            q.Run("a4", {"copies", QStringLiteral("answer=") + c.answer, "--", "shown", "--", "triangle"}, config.path());
        EXPECT_EQ(r.output.count("COPIES QUESTION"), c.chosen > 1 ? 1 : 0) << r.output.toStdString();
        if (c.chosen > 1) {
            EXPECT_TRUE(r.output.contains(kQuestion)) << r.output.toStdString();
        }
        EXPECT_TRUE(r.messages().isEmpty()) << r.output.toStdString();
        if (c.jobCopies == 0) {
            EXPECT_TRUE(r.jobs.empty());
            EXPECT_FALSE(r.output.contains("NOTICE")) << "nothing was sent: " << r.output.toStdString();
            continue;
        }
        ASSERT_EQ(r.jobs.size(), 1u) << r.output.toStdString();
        EXPECT_EQ(r.jobs[0].queue, "letter");
        EXPECT_EQ(r.jobs[0].copies, c.jobCopies);
        EXPECT_TRUE(r.output.contains(QStringLiteral("NOTICE: Sent to the printer \"letter\", %1.")
                                          .arg(c.jobCopies == 1 ? "1 copy" : "3 copies")))
            << r.output.toStdString();
    }
}

// "Don't ask again" holds for the rest of the run, whatever was answered,
// and the next run asks again.
TEST(CopiesQuestion, DontAskAgainHoldsUntilARestart) {
    auto& q = e2e::PrintQueue::Shared();
    QTemporaryDir config;
    Choose(config, 3);
    const e2e::ProbeRun first =
        q.Run("a4", {"copies", "answer=one", "dontask=1", "--", "triangle", "--", "triangle"}, config.path());
    EXPECT_EQ(first.output.count("COPIES QUESTION"), 1) << first.output.toStdString();
    ASSERT_EQ(first.jobs.size(), 2u) << first.output.toStdString();
    EXPECT_EQ(first.jobs[0].copies, 1) << "as answered";
    EXPECT_EQ(first.jobs[1].copies, 3) << "not asked: the copies chosen";

    const e2e::ProbeRun next = q.Run("a4", {"copies", "answer=cancel", "--", "triangle"}, config.path());
    EXPECT_EQ(next.output.count("COPIES QUESTION"), 1) << next.output.toStdString();
    EXPECT_TRUE(next.jobs.empty());
}

// Pages saved, from the Page menu or into the --pdf folder, are never asked about.
TEST(CopiesQuestion, SavingAndThePdfFolderNeverAsk) {
    auto& q = e2e::PrintQueue::Shared();
    QTemporaryDir config, out;
    Choose(config, 3);
    const e2e::ProbeRun saved =
        q.Run("a4", {"copies", "answer=cancel", "--", "savepdf", "path=" + out.filePath("a.pdf"), "--", "triangle"},
              config.path());
    const e2e::ProbeRun folder =
        q.Run("a4", {"copies", "answer=cancel", "--", "pdf-folder", "folder=" + out.path(), "page=triangle"},
              config.path());
    for (const e2e::ProbeRun* r : {&saved, &folder}) {
        EXPECT_FALSE(r->output.contains("COPIES QUESTION")) << r->output.toStdString();
        EXPECT_TRUE(r->messages().isEmpty()) << r->output.toStdString();
        EXPECT_TRUE(r->jobs.empty());
    }
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 2) << "both saved";
}
