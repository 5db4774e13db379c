// Pages printed one after another in one run: each comes out as it does
// when it is the first page of a fresh program. The printer object lives
// for the whole run, and nothing a page leaves on it may reach the next,
// but for the line width and font the pages share.
#include "support/every_pair.h"
#include "support/page_kinds.h"
#include "support/print_queue.h"

#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Kind = support::PageRun;

// Every kind of page the activities print, at their windows' design
// values, with the fields some are printed with here; and one more stick
// page, the filled rhombus.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = [] {
        std::vector<Kind> all = support::EveryPage({
            {"stick", {"fill=random"}},
            {"string2", {"shape=mnuTriangle1", "answers=6,7"}},
        });
        all.push_back({"filled stick rhombus", {"stick", "double=1", "fill=same"}});
        return all;
    }();
    return kinds;
}

int KindNamed(const char* name) {
    for (size_t i = 0; i < Kinds().size(); ++i)
        if (Kinds()[i].name == name) return int(i);
    throw std::invalid_argument(name);
}

// The colours of the stick-curve fill are drawn from the time of day: it
// stands still in every run here.
const QStringList kStillClock{"clock", "seconds=43200", "--"};

// print_probe's arguments for the pages in order, each after a line that
// tells what the printer keeps at that moment.
QStringList SequenceArgs(const std::vector<int>& order) {
    QStringList args = kStillClock;
    for (int k : order) args << "kept" << "--" << Kinds()[k].args << "--";
    args.removeLast();
    return args;
}

// "2 Georgia 14" as print_probe's keep page takes it.
QStringList KeepArgs(const QString& kept) {
    const QRegularExpression re("^(\\d+) (.+) ([\\d.]+)$");
    const QRegularExpressionMatch m = re.match(kept);
    if (!m.hasMatch()) throw std::invalid_argument(kept.toStdString());
    return {"keep", "width=" + m.captured(1), "font=" + m.captured(2), "size=" + m.captured(3), "--"};
}

// The first line where two contents part, for the message.
std::string FirstDifference(const QByteArray& a, const QByteArray& b) {
    const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QByteArray x = i < la.size() ? la[i] : "(end)", y = i < lb.size() ? lb[i] : "(end)";
        if (x != y) return "line " + std::to_string(i + 1) + ": \"" + y.toStdString() + "\" where first \"" + x.toStdString() + "\"";
    }
    return "none";
}

// Prints the pages in order in one program, and each again as the first
// page of a fresh program that keeps what the page found: they must be
// the same page.
void ExpectEachAsPrintedFirst(const std::vector<int>& order) {
    e2e::PrintQueue& q = e2e::PrintQueue::Shared();
    const e2e::ProbeRun run = q.Run("letter", SequenceArgs(order));
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    ASSERT_TRUE(run.messages().isEmpty()) << run.messages().join('\n').toStdString();
    QStringList kept;
    for (const QString& line : run.output.split('\n'))
        if (line.startsWith("KEPT ")) kept << line.mid(5);
    ASSERT_EQ(kept.size(), qsizetype(order.size()));
    ASSERT_EQ(run.jobs.size(), order.size());

    QMap<QString, e2e::Job> first;
    for (size_t i = 0; i < order.size(); ++i) {
        const Kind& kind = Kinds()[order[i]];
        const QString key = QString::fromStdString(kind.name) + " | " + kept[i];
        if (!first.contains(key)) {
            const e2e::ProbeRun fresh = q.Run("letter", kStillClock + KeepArgs(kept[i]) + kind.args);
            ASSERT_EQ(fresh.jobs.size(), 1u) << key.toStdString() << "\n" << fresh.output.toStdString();
            first.insert(key, fresh.jobs[0]);
        }
        const e2e::Job& want = first[key];
        const e2e::Job& got = run.jobs[i];
        SCOPED_TRACE(::testing::Message() << "page " << i + 1 << ", " << kind.name << " after "
                                          << (i ? Kinds()[order[i - 1]].name : std::string("nothing")) << ", keeping "
                                          << kept[i].toStdString());
        ASSERT_FALSE(want.content.isEmpty());
        EXPECT_EQ(got.pages, 1);
        EXPECT_EQ(got.paperPoints, want.paperPoints);
        EXPECT_EQ(got.title, want.title);
        EXPECT_EQ(got.text, want.text);
        // One page that differs tells it; the pages after it would repeat it.
        ASSERT_TRUE(got.content == want.content) << FirstDifference(want.content, got.content);
    }
}

} // namespace

TEST(PageSequence, TrianglesStringArtAndANetAfterAFilledStickPageAreThePagesPrintedFirst) {
    std::vector<int> order;
    for (const char* k : {"stick", "triangle", "stick", "string2", "stick", "halfcube", "filled stick rhombus",
                          "greatdodeca"})
        order.push_back(KindNamed(k));
    ExpectEachAsPrintedFirst(order);
}

TEST(PageSequence, EveryPageAfterEveryOtherIsThePageItIsWhenPrintedFirst) {
    const int n = int(Kinds().size());
    // Each page; then a filled stick page, a rhombi-cube and a String Art 2
    // page; each page again; then every page right after every other.
    std::vector<int> order;
    for (int k = 0; k < n; ++k) order.push_back(k);
    for (const char* k : {"stick", "rhombicube", "string2"}) order.push_back(KindNamed(k));
    for (int k = 0; k < n; ++k) order.push_back(k);
    const std::vector<int> pairs = support::EveryPairOnce(n);
    ASSERT_EQ(pairs.size(), size_t(n * n + 1));
    order.insert(order.end(), pairs.begin(), pairs.end());
    ExpectEachAsPrintedFirst(order);
}
