// Which runs of hatch lines may go to the printer as one filled outline.
#include "pages/core/cell_outline.h"
#include "pages/core/paint_ops.h"

#include <QLineF>
#include <QPen>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using gp::CellOutline;

namespace {

// n lines; line(i) gives the i-th.
std::vector<QLineF> Lines(int n, const std::function<QLineF(int)>& line) {
    std::vector<QLineF> out;
    for (int i = 0; i < n; ++i) out.push_back(line(i));
    return out;
}

} // namespace

TEST(CellOutline, CleanRunsBecomeOutlinesAndOthersDoNot) {
    const double step = 2.0, tolerance = 1.0;
    const struct {
        const char* what;
        std::vector<QLineF> lines;
        bool outline;
        size_t points = 0;  // how many the outline needs, when known
    } cases[] = {
        {"a ladder one unit apart", Lines(100, [](int i) { return QLineF(0, i, 500, i); }), true, 4},
        {"lines drawn either way round", Lines(100, [](int i) { return i % 2 ? QLineF(500, i, 0, i) : QLineF(0, i, 500, i); }),
         true},
        {"a fan between two slanted edges, ends rounded down",
         Lines(300, [](int i) { return QLineF(std::floor(0.3 * i), i, 800 - std::floor(0.5 * i), 100 + std::floor(0.8 * i)); }),
         true},
        {"lines sliding along themselves", Lines(50, [](int i) { return QLineF(i, 4 * i, 40 + i, 4 * i + 200); }), true},
        {"lines too far apart to overlap", Lines(20, [](int i) { return QLineF(0, 3 * i, 500, 3 * i); }), false},
        {"a run that folds back", Lines(60, [](int i) { const int y = i < 30 ? i : 60 - i; return QLineF(0, y, 500, y); }),
         false},
        {"lines that do not overlap along", Lines(10, [](int i) { return QLineF(600 * i, i, 600 * i + 500, i); }), false},
        {"one line", Lines(1, [](int) { return QLineF(0, 0, 500, 0); }), false},
        // A cell pinched to a sliver: every line on one straight line.
        {"lines sliding along one line, ends rounded down",
         Lines(40, [](int i) { return QLineF(80 - i, std::floor(0.7 * (80 - i)), 41 - i, std::floor(0.7 * (41 - i))); }),
         true, 2},
        {"lines along one line with gaps between them", Lines(5, [](int i) { return QLineF(10 * i, 0, 10 * i + 5, 0); }),
         false},
        {"lines along one line but one off it",
         Lines(40, [](int i) { return QLineF(i, i == 20 ? 3 : 0, i + 30, i == 20 ? 3 : 0); }), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<QPointF> o = CellOutline(c.lines, step, tolerance);
        EXPECT_EQ(!o.empty(), c.outline);
        if (o.empty()) continue;
        // The outline keeps the first and last lines' ends, and every end of
        // every line lies within the tolerance of it.
        auto near = [&](QPointF p) {
            for (size_t i = 0; i < o.size(); ++i) {
                const QLineF e(o[i], o[(i + 1) % o.size()]);
                const QPointF d = e.p2() - e.p1();
                const double len2 = QPointF::dotProduct(d, d);
                const double t = len2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - e.p1(), d) / len2, 0.0, 1.0);
                const QPointF q = e.p1() + t * d;
                if (std::hypot(p.x() - q.x(), p.y() - q.y()) <= tolerance + 1e-9) return true;
            }
            return false;
        };
        for (const QLineF& l : c.lines) {
            EXPECT_TRUE(near(l.p1()) && near(l.p2())) << l.x1() << "," << l.y1() << " " << l.x2() << "," << l.y2();
        }
        // A straight-edged cell needs no more than its corners, a sliver its two ends.
        if (c.points) {
            EXPECT_EQ(o.size(), c.points);
        }
    }
}

TEST(PaintOps, DashesAreMillimetresWhateverTheResolution) {
    // k: device units per twip; a dash of 2 mm and a gap of 1 mm at any k and width.
    const double perMm = 1440 / 25.4;
    for (const double dpi : {96.0, 300.0, 600.0, 1200.0})
        for (const int width : {1, 2, 5}) {
            SCOPED_TRACE(std::to_string(dpi) + " dpi, width " + std::to_string(width));
            const double k = dpi / 1440;
            const QPen pen = gp::MakePen(0, gp::PenState{width, 1}, k);
            const QList<qreal> p = pen.dashPattern();
            ASSERT_EQ(p.size(), 2);
            EXPECT_NEAR(p[0] * width / k / perMm, 2.0, 1e-9);
            EXPECT_NEAR(p[1] * width / k / perMm, 1.0, 1e-9);
            EXPECT_EQ(gp::MakePen(0, gp::PenState{width, 0}, k).style(), Qt::SolidLine);
        }
}
