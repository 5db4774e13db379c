#include "pages/core/segment_merge.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace gp {

namespace {

// Directions closer than this (radians) and lines closer than this across
// (twips) are taken for one line; a gap along it up to kTouch still
// touches. A joined stroke must pass within kStraight of every end of the
// strokes it stands for: far below a printer dot (1.2 twips at 1200 dpi),
// well above the rounding of single-precision coordinates.
constexpr double kAngle = 1e-7, kAcross = 2e-3, kTouch = 1e-3, kStraight = 1e-2;

bool isSolid(int style) { return style == 0 || style == 6; }

bool lessPoint(QPointF p, QPointF q) { return p.x() != q.x() ? p.x() < q.x() : p.y() < q.y(); }

double offLine(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    return std::abs(d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x())) / len;
}

// A stroke and where it was drawn among the page's strokes.
struct Placed {
    Stroke stroke;
    size_t at;
};

struct Item {
    QPointF from, to;  // from before to, by x then y
    size_t at;
    double angle = 0, across = 0, s = 0, e = 0;
};

// Exact repeats of one pen's strokes once each; a solid stroke is the
// same drawn either way round.
// The first drawn is kept.
void dropRepeats(std::vector<Placed>& strokes, bool eitherWay) {
    if (eitherWay)
        for (Placed& p : strokes)
            if (lessPoint(p.stroke.b, p.stroke.a)) std::swap(p.stroke.a, p.stroke.b);
    auto key = [](const Placed& p) { return std::make_tuple(p.stroke.a.x(), p.stroke.a.y(), p.stroke.b.x(), p.stroke.b.y()); };
    std::sort(strokes.begin(), strokes.end(), [&](const Placed& x, const Placed& y) {
        return key(x) != key(y) ? key(x) < key(y) : x.at < y.at;
    });
    strokes.erase(std::unique(strokes.begin(), strokes.end(), [&](const Placed& x, const Placed& y) { return key(x) == key(y); }),
                  strokes.end());
}

// Splits items[first, last) into runs whose values, in order, step by no
// more than gap, and calls f on each run.
template <class Value, class F>
void chains(std::vector<Item>& items, size_t first, size_t last, Value value, double gap, F f) {
    std::sort(items.begin() + first, items.begin() + last,
              [&](const Item& x, const Item& y) { return value(x) < value(y); });
    size_t start = first;
    for (size_t i = first + 1; i <= last; ++i)
        if (i == last || value(items[i]) - value(items[i - 1]) > gap) {
            f(start, i);
            start = i;
        }
}

// The solid strokes of one pen: along each line, the strokes that touch or
// overlap become the one stroke from the first end to the last.
void joinSolid(std::vector<Placed> strokes, std::vector<Placed>& out) {
    const PenState pen = strokes.front().stroke.pen;
    dropRepeats(strokes, true);
    std::vector<Item> items;
    items.reserve(strokes.size());
    for (const Placed& p : strokes) {
        if (p.stroke.a == p.stroke.b) {
            out.push_back(p);  // a dot: nothing to join along
            continue;
        }
        Item it;
        it.from = p.stroke.a;
        it.to = p.stroke.b;
        it.at = p.at;
        const QPointF d = it.to - it.from;
        it.angle = std::atan2(d.y(), d.x());
        items.push_back(it);
    }
    if (items.empty()) return;
    chains(items, 0, items.size(), [](const Item& i) { return i.angle; }, kAngle, [&](size_t a0, size_t a1) {
        // One direction: where each line lies across it, and the strokes' spans along it.
        const QPointF d = items[a0].to - items[a0].from;
        const QPointF u = d / std::hypot(d.x(), d.y());
        for (size_t i = a0; i < a1; ++i) {
            Item& it = items[i];
            it.across = u.x() * it.from.y() - u.y() * it.from.x();
            it.s = QPointF::dotProduct(u, it.from);
            it.e = QPointF::dotProduct(u, it.to);
        }
        chains(items, a0, a1, [](const Item& i) { return i.across; }, kAcross, [&](size_t l0, size_t l1) {
            std::sort(items.begin() + l0, items.begin() + l1, [](const Item& x, const Item& y) { return x.s < y.s; });
            size_t first = l0;
            size_t furthest = l0;  // the stroke reaching furthest along so far
            for (size_t i = l0 + 1; i <= l1; ++i) {
                if (i < l1 && items[i].s <= items[furthest].e + kTouch) {
                    if (items[i].e > items[furthest].e) furthest = i;
                    continue;
                }
                // A run of touching strokes, first to i: one stroke when
                // every end lies on it.
                const QPointF p = items[first].from, q = items[furthest].to;
                bool straight = true;
                size_t at = items[first].at;
                for (size_t j = first; j < i && straight && i - first > 1; ++j) {
                    straight = offLine(items[j].from, p, q) <= kStraight && offLine(items[j].to, p, q) <= kStraight;
                    at = std::min(at, items[j].at);
                }
                if (straight) {
                    out.push_back(Placed{Stroke{p, q, pen}, at});
                } else {
                    for (size_t j = first; j < i; ++j) out.push_back(Placed{Stroke{items[j].from, items[j].to, pen}, items[j].at});
                }
                first = furthest = i;
            }
        });
    });
}

bool merging = true;

} // namespace

std::vector<Stroke> MergeStrokes(const std::vector<Stroke>& strokes) {
    // Solid styles draw alike.
    auto penKey = [](const Stroke& s) { return std::make_pair(s.pen.width, isSolid(s.pen.style) ? 0 : s.pen.style); };
    std::vector<Placed> sorted;
    sorted.reserve(strokes.size());
    for (size_t i = 0; i < strokes.size(); ++i) sorted.push_back(Placed{strokes[i], i});
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const Placed& x, const Placed& y) { return penKey(x.stroke) < penKey(y.stroke); });
    std::vector<Placed> out;
    out.reserve(sorted.size());
    for (size_t first = 0; first < sorted.size();) {
        size_t last = first;
        while (last < sorted.size() && penKey(sorted[last].stroke) == penKey(sorted[first].stroke)) ++last;
        std::vector<Placed> group(sorted.begin() + first, sorted.begin() + last);
        const size_t from = out.size();
        if (isSolid(group.front().stroke.pen.style)) {
            joinSolid(std::move(group), out);
        } else {
            dropRepeats(group, false);
            out.insert(out.end(), group.begin(), group.end());
        }
        // In the order drawn within the pen: neighbours on the page stay
        // neighbours in the job, which keeps it small.
        std::sort(out.begin() + from, out.end(), [](const Placed& x, const Placed& y) { return x.at < y.at; });
        first = last;
    }
    std::vector<Stroke> result;
    result.reserve(out.size());
    for (const Placed& p : out) result.push_back(p.stroke);
    return result;
}

void PaintStrokes(QPainter& p, double k, Color c, const std::vector<Stroke>& strokes) {
    if (!merging) {
        for (const Stroke& s : strokes) PaintSegment(p, k, s.a, s.b, c, s.pen);
        return;
    }
    // One stroke a path: a printer's rasteriser strokes a long path of many
    // pieces far more slowly than the pieces one by one.
    const std::vector<Stroke> merged = MergeStrokes(strokes);
    for (size_t i = 0; i < merged.size(); ++i) {
        const Stroke& s = merged[i];
        if (i == 0 || s.pen.width != merged[i - 1].pen.width || s.pen.style != merged[i - 1].pen.style)
            p.setPen(MakePen(c, s.pen, k));
        p.drawLine(QLineF(s.a * k, s.b * k));
    }
}

void SetStrokeMerging(bool on) { merging = on; }

} // namespace gp
