// The grid pages over their lengths, each drawn with its strokes merged
// and as drawn, rendered at 600 dpi: alike within one dot everywhere,
// the lengths where the halves of a cell fall half a twip apart too.
#include "pages/core/dialogs.h"
#include "pages/core/recording_canvas.h"
#include "pages/core/segment_merge.h"
#include "pages/grids/HexagonGrids.h"
#include "pages/grids/SquareGrids.h"
#include "pages/grids/TriangleGrid.h"
#include "support/alike_within_a_dot.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Call = gp::RecordingCanvas::Call;
using Kind = gp::RecordingCanvas::Kind;

// A surface that takes a page's distinct lines where the page knows them,
// as the printer does.
class LinesCanvas : public gp::RecordingCanvas {
public:
    bool TakesDistinctLines() const override { return true; }
};

// The page's calls at a length in twips on Letter's printable area; none
// when the page refuses the length.
std::vector<Call> Draw(const std::string& page, int twips, bool linesKnown = false, const QString& angle = QStringLiteral("60")) {
    LinesCanvas lines;
    gp::RecordingCanvas plain;
    gp::RecordingCanvas& c = linesKnown ? lines : plain;
    bool refused = false;
    gp::SetMsgBoxHook([&](const QString&, int, const QString&) {
        refused = true;
        return int(gp::kOk);
    });
    const QString length = QString::number((twips + 0.5) / 1440.0, 'f', 7);
    if (page == "triangle") gp::PrintTriangleGrid(c, length, angle, QStringLiteral("2"));
    else if (page == "honeycomb") gp::PrintHoneycomb(c, length, QStringLiteral("2"));
    else gp::PrintSquareGrid(c, length, length, QStringLiteral("2"), false);
    gp::SetMsgBoxHook(nullptr);
    if (refused) return {};
    return c.calls();
}

int Smallest(const std::string& page) {
    int lo = 1, hi = 2880;  // 2 in is taken
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (Draw(page, mid).empty()) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

// From the smallest to 2 in: every length from 0.045 to 0.05 in and about
// 5 mm, and 200 spread over the rest, closer together where the cells are
// small.
const std::vector<int>& Lengths(const std::string& page) {
    static std::map<std::string, std::vector<int>> known;
    if (const auto it = known.find(page); it != known.end()) return it->second;
    const int least = Smallest(page);
    std::set<int> all;
    for (int l = std::max(least, 64); l <= 72; ++l) all.insert(l);
    for (int l = 275; l <= 292; ++l) all.insert(l);
    for (int i = 0; i < 200; ++i) all.insert(int(std::lround(least * std::pow(2880.0 / least, i / 199.0))));
    return known[page] = std::vector<int>(all.begin(), all.end());
}

// The page at 600 dpi, its runs of one colour painted merged or as drawn.
// Painted in bands of rows, each stroke in the bands it reaches: a line
// taller than about a hundred rows has its spans handed by Qt's raster
// engine to its pool of threads, which here costs several times the
// painting itself. The dots are the same either way.
constexpr int kBandRows = 64;

void Render(const std::vector<Call>& calls, bool merged, QImage& img, int bandRows = kBandRows) {
    if (img.isNull()) img = QImage(4800, 6300, QImage::Format_Grayscale8);
    img.fill(255);
    const double k = 600.0 / 1440;
    const int bands = (img.height() + bandRows - 1) / bandRows;
    struct Run {
        gp::Color color;
        std::vector<gp::Stroke> strokes;
        std::vector<std::vector<gp::Stroke>> inBand;
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < calls.size();) {
        if (calls[i].kind != Kind::Line) {
            ++i;
            continue;
        }
        std::vector<gp::Stroke> run;
        size_t j = i;
        for (; j < calls.size() && calls[j].kind == Kind::Line && calls[j].color == calls[i].color; ++j)
            run.push_back(gp::Stroke{{calls[j].x1, calls[j].y1}, {calls[j].x2, calls[j].y2}, {calls[j].width, calls[j].style}});
        Run r{calls[i].color, merged ? gp::MergeStrokes(run) : std::move(run), std::vector<std::vector<gp::Stroke>>(size_t(bands))};
        for (const gp::Stroke& st : r.strokes) {
            // Its rows, widened by the pen (its width is in dots) and its round ends.
            const double reach = st.pen.width + 2.0;
            const double top = std::min(st.a.y(), st.b.y()) * k - reach, bottom = std::max(st.a.y(), st.b.y()) * k + reach;
            const int first = std::clamp(int(std::floor(top / bandRows)), 0, bands - 1);
            const int last = std::clamp(int(std::floor(bottom / bandRows)), 0, bands - 1);
            for (int b = first; b <= last; ++b) r.inBand[size_t(b)].push_back(st);
        }
        runs.push_back(std::move(r));
        i = j;
    }
    for (int b = 0; b < bands; ++b) {
        const int top = b * bandRows;
        QImage band(img.scanLine(top), img.width(), std::min(bandRows, img.height() - top), img.bytesPerLine(),
                    img.format());
        QPainter p(&band);  // no smoothing, as the printed pages are read
        p.translate(0, -top);
        for (const Run& r : runs) gp::PaintStrokes(p, k, r.color, r.inBand[size_t(b)]);
    }
}

struct Share {
    const char* page;
    int part;  // every kParts-th length from this one
};
constexpr int kParts = 8;

void PrintTo(const Share& s, std::ostream* out) { *out << s.page << "_" << s.part; }

std::vector<Share> Shares() {
    std::vector<Share> all;
    for (const char* page : {"triangle", "honeycomb", "squares"})
        for (int part = 0; part < kParts; ++part) all.push_back({page, part});
    return all;
}

class MergedLines : public ::testing::TestWithParam<Share> {};

TEST_P(MergedLines, AlikeWithinADotAtEveryLength) {
    const std::vector<int>& lengths = Lengths(GetParam().page);
    QImage merged, apart;
    for (size_t i = size_t(GetParam().part); i < lengths.size(); i += kParts) {
        SCOPED_TRACE(std::string(GetParam().page) + " at " + std::to_string(lengths[i]) + " twips");
        const std::vector<Call> calls = Draw(GetParam().page, lengths[i]);
        ASSERT_FALSE(calls.empty()) << "refused";
        Render(calls, true, merged);
        Render(calls, false, apart);
        support::ExpectAlikeWithinADot(merged, apart, 20000);
        if (std::string(GetParam().page) == "triangle") {
            // Drawn as its distinct lines, on a surface that takes them:
            // alike too, and never more lines than its strokes merged.
            const std::vector<Call> lines = Draw("triangle", lengths[i], true);
            Render(lines, false, merged);
            support::ExpectAlikeWithinADot(merged, apart, 20000);
            std::vector<gp::Stroke> strokes;
            for (const Call& c : calls)
                if (c.kind == Kind::Line) strokes.push_back(gp::Stroke{{c.x1, c.y1}, {c.x2, c.y2}, {c.width, c.style}});
            EXPECT_LE(std::count_if(lines.begin(), lines.end(), [](const Call& c) { return c.kind == Kind::Line; }),
                      long(gp::MergeStrokes(strokes).size()));
        }
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(GridPages, MergedLines, ::testing::ValuesIn(Shares()),
                         [](const ::testing::TestParamInfo<Share>& i) {
                             return std::string(i.param.page) + "_" + std::to_string(i.param.part);
                         });

TEST(MergedLines, OddLengthsCostNoMoreLinesThanEvenOnes) {
    // At an odd number of twips the halves of a side fall half a twip
    // apart: still one line each, as at the even lengths beside them.
    for (int l : {67, 283, 1441}) {
        SCOPED_TRACE(l);
        auto lines = [](int twips) {
            std::vector<gp::Stroke> strokes;
            for (const Call& c : Draw("triangle", twips))
                if (c.kind == Kind::Line) strokes.push_back(gp::Stroke{{c.x1, c.y1}, {c.x2, c.y2}, {c.width, c.style}});
            return gp::MergeStrokes(strokes).size();
        };
        EXPECT_LE(lines(l), std::max(lines(l - 1), lines(l + 1)));
    }
}

TEST(MergedLines, KnownTriangleLinesAlikeAtOtherAngles) {
    // Flat and steep rows, odd and even sides.
    QImage known, apart;
    for (const auto& [twips, angle] : std::vector<std::pair<int, const char*>>{
             {1441, "1"}, {2880, "5"}, {283, "30"}, {290, "45"}, {67, "75"}, {501, "89"}}) {
        SCOPED_TRACE(std::to_string(twips) + " twips at " + angle + " degrees");
        const std::vector<Call> calls = Draw("triangle", twips, false, QString::fromLatin1(angle));
        const std::vector<Call> lines = Draw("triangle", twips, true, QString::fromLatin1(angle));
        ASSERT_FALSE(calls.empty()) << "refused";
        EXPECT_LT(lines.size(), calls.size());
        Render(lines, false, known);
        Render(calls, false, apart);
        support::ExpectAlikeWithinADot(known, apart, 20000);
    }
}

TEST(MergedLines, PaintedInBandsTheDotsAreThoseOfOnePainting) {
    for (const auto& [page, twips] : std::vector<std::pair<const char*, int>>{{"triangle", 67}, {"honeycomb", 283}, {"squares", 1441}}) {
        SCOPED_TRACE(std::string(page) + " at " + std::to_string(twips) + " twips");
        const std::vector<Call> calls = Draw(page, twips);
        ASSERT_FALSE(calls.empty()) << "refused";
        QImage bands, whole;
        Render(calls, false, bands);
        Render(calls, false, whole, 6300);
        EXPECT_TRUE(bands == whole);
        long ink = 0;
        for (int y = 0; y < bands.height(); ++y)
            for (int x = 0; x < bands.width(); ++x) ink += bands.constScanLine(y)[x] < 250;
        EXPECT_GT(ink, 20000) << "the lines are on the page";
    }
}

TEST(MergedLines, EveryStrokeLiesOnAMergedStrokeThatCoversIt) {
    // At 101 twips and 89 degrees the two sides that meet at each corner
    // run within three dots of each other for about 200 twips, and whether
    // the one-dot gap between them shows at 600 dpi turns on a fifth of a
    // dot: there the comparison of dots cannot hold for any line moved at
    // all. What the merge promises is checked on the strokes themselves:
    // each drawn stroke lies within a twip across a merged stroke of its pen
    // (half a twip from the line's first stroke, whose ends may lie half a
    // twip the other way) and within that stroke's span, and each merged
    // stroke runs between ends that were drawn.
    for (const auto& [twips, angle] : std::vector<std::pair<int, const char*>>{
             {101, "89"}, {101, "60"}, {67, "75"}, {283, "30"}, {64, "60"}}) {
        SCOPED_TRACE(std::to_string(twips) + " twips at " + angle + " degrees");
        std::vector<gp::Stroke> strokes;
        std::set<std::pair<double, double>> ends;
        for (const Call& c : Draw("triangle", twips, false, QString::fromLatin1(angle)))
            if (c.kind == Kind::Line) {
                strokes.push_back(gp::Stroke{{c.x1, c.y1}, {c.x2, c.y2}, {c.width, c.style}});
                ends.insert({c.x1, c.y1});
                ends.insert({c.x2, c.y2});
            }
        ASSERT_FALSE(strokes.empty()) << "refused";
        const std::vector<gp::Stroke> merged = gp::MergeStrokes(strokes);
        EXPECT_LT(merged.size(), strokes.size());
        for (const gp::Stroke& m : merged) {
            EXPECT_TRUE(ends.count({m.a.x(), m.a.y()}) && ends.count({m.b.x(), m.b.y()}))
                << "a merged stroke from " << m.a.x() << "," << m.a.y() << " to " << m.b.x() << "," << m.b.y();
        }
        int uncovered = 0;
        for (const gp::Stroke& s : strokes) {
            const bool covered = std::any_of(merged.begin(), merged.end(), [&](const gp::Stroke& m) {
                if (m.pen.width != s.pen.width) return false;
                const QPointF d = m.b - m.a;
                const double len = std::hypot(d.x(), d.y());
                if (len == 0) return s.a == m.a && s.b == m.a;
                auto across = [&](QPointF p) { return std::abs(d.x() * (p.y() - m.a.y()) - d.y() * (p.x() - m.a.x())) / len; };
                auto along = [&](QPointF p) { return (d.x() * (p.x() - m.a.x()) + d.y() * (p.y() - m.a.y())) / len; };
                return across(s.a) < 1 && across(s.b) < 1 && along(s.a) > -gp::kOneLine && along(s.b) > -gp::kOneLine &&
                       along(s.a) < len + gp::kOneLine && along(s.b) < len + gp::kOneLine;
            });
            uncovered += !covered;
        }
        EXPECT_EQ(uncovered, 0) << "of " << strokes.size() << " strokes";
    }
}

} // namespace
