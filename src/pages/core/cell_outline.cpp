#include "pages/core/cell_outline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gp {

namespace {

double cross(QPointF o, QPointF a, QPointF b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

double distanceToLine(QPointF p, QPointF a, QPointF b) {
    const double len = distance(a, b);
    if (len == 0) return distance(p, a);
    return std::abs(cross(a, b, p)) / len;
}

// Drops the points of a chain that lie within tolerance of a straight run.
std::vector<QPointF> simplify(const std::vector<QPointF>& chain, double tolerance) {
    if (chain.size() < 3) return chain;
    std::vector<bool> keep(chain.size(), false);
    keep.front() = keep.back() = true;
    std::vector<std::pair<size_t, size_t>> todo{{0, chain.size() - 1}};
    while (!todo.empty()) {
        const auto [first, last] = todo.back();
        todo.pop_back();
        double worst = -1;
        size_t at = first;
        for (size_t i = first + 1; i < last; ++i) {
            const double d = distanceToLine(chain[i], chain[first], chain[last]);
            if (d > worst) { worst = d; at = i; }
        }
        if (worst > tolerance) {
            keep[at] = true;
            todo.push_back({first, at});
            todo.push_back({at, last});
        }
    }
    std::vector<QPointF> out;
    for (size_t i = 0; i < chain.size(); ++i)
        if (keep[i]) out.push_back(chain[i]);
    return out;
}

// Beyond this an outline is no cheaper than its lines.
constexpr size_t kMaxOutlinePoints = 256;

int orientation(QPointF o, QPointF a, QPointF b) {
    const double c = cross(o, a, b);
    return c > 0 ? 1 : c < 0 ? -1 : 0;
}

bool onSegment(QPointF p, QPointF a, QPointF b) {
    return std::min(a.x(), b.x()) <= p.x() && p.x() <= std::max(a.x(), b.x()) && std::min(a.y(), b.y()) <= p.y() &&
           p.y() <= std::max(a.y(), b.y());
}

bool touch(QPointF a, QPointF b, QPointF c, QPointF d) {
    const int o1 = orientation(a, b, c), o2 = orientation(a, b, d), o3 = orientation(c, d, a), o4 = orientation(c, d, b);
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && onSegment(c, a, b)) || (o2 == 0 && onSegment(d, a, b)) || (o3 == 0 && onSegment(a, c, d)) ||
           (o4 == 0 && onSegment(b, c, d));
}

// No two edges of the closed outline meet but neighbours at their shared corner.
bool isSimple(const std::vector<QPointF>& poly) {
    const size_t n = poly.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i) {
        // Nor does the outline turn straight back on itself at a corner.
        const QPointF p = poly[(i + n - 1) % n], c = poly[i], q = poly[(i + 1) % n];
        if (orientation(p, c, q) == 0 && QPointF::dotProduct(c - p, q - c) < 0) return false;
    }
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (touch(poly[i], poly[(i + 1) % n], poly[j], poly[(j + 1) % n])) return false;
        }
    return true;
}

// Whether line n lies within across of line o's line and overlaps it along it.
bool overlaps(const QLineF& o, const QLineF& n, double across) {
    const double len = o.length();
    if (len == 0) return distance(o.p1(), n.p1()) <= across && distance(o.p1(), n.p2()) <= across;
    const QPointF u = (o.p2() - o.p1()) / len;
    auto along = [&](QPointF p) { return QPointF::dotProduct(p - o.p1(), u); };
    auto off = [&](QPointF p) { return std::abs(cross(o.p1(), o.p2(), p)) / len; };
    if (off(n.p1()) > across || off(n.p2()) > across) return false;
    const double s = along(n.p1()), e = along(n.p2());
    return std::max(s, e) >= 0 && std::min(s, e) <= len;
}

// A run whose lines step across the cell: its lines' first ends, then their
// second ends back.
std::vector<QPointF> sweptOutline(const std::vector<QLineF>& lines, double maxStep, double tolerance) {
    std::vector<QPointF> a{lines[0].p1()}, b{lines[0].p2()};
    // The area swept so far, signed by the way the lines move, and its
    // furthest reach: the sweep may jitter back by the rounding of the
    // lines' ends, but never fold back over itself.
    double swept = 0, reach = 0;
    int sense = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        QPointF p = lines[i].p1(), q = lines[i].p2();
        // Lines may come drawn either way round.
        if (distance(p, a.back()) + distance(q, b.back()) > distance(q, a.back()) + distance(p, b.back()))
            std::swap(p, q);
        // Each line must lie within maxStep of the last one across it, and
        // overlap it along it: then the two lines' pens cover what lies
        // between them, whether a run steps across its lines or along them.
        if (!overlaps(QLineF(a.back(), b.back()), QLineF(p, q), maxStep)) return {};
        const QPointF pa = a.back(), pb = b.back();
        swept += cross(pa, p, q) + cross(pa, q, pb);
        const double jitter = 2 * tolerance * std::max(distance(pa, pb), distance(p, q));
        if (sense == 0 && std::abs(swept) > jitter) sense = swept > 0 ? 1 : -1;
        if (sense != 0) {
            if (sense * (reach - swept) > jitter) return {};
            reach = sense > 0 ? std::max(reach, swept) : std::min(reach, swept);
        }
        a.push_back(p);
        b.push_back(q);
    }
    // The rounded ends jitter about the cell's straight edges; on the
    // straightened edges the outline must not cross itself.
    std::vector<QPointF> outline = simplify(a, tolerance);
    std::vector<QPointF> back = simplify(b, tolerance);
    outline.insert(outline.end(), back.rbegin(), back.rend());
    if (outline.size() > kMaxOutlinePoints || !isSimple(outline)) return {};
    return outline;
}

// A run whose lines all lie along one straight line, as in a cell pinched
// to a sliver: the two furthest ends, when every end lies within tolerance
// of the line between them and the lines leave no gap along it wider than
// maxStep. Stroked there and back, that covers what the lines cover.
std::vector<QPointF> sliverOutline(const std::vector<QLineF>& lines, double maxStep, double tolerance) {
    auto furthest = [&](QPointF from) {
        QPointF best = from;
        for (const QLineF& l : lines)
            for (const QPointF p : {l.p1(), l.p2()})
                if (distance(from, p) > distance(from, best)) best = p;
        return best;
    };
    const QPointF p = furthest(lines[0].p1()), q = furthest(p);
    const double len = distance(p, q);
    if (len == 0) return {};
    const QPointF u = (q - p) / len;
    std::vector<std::pair<double, double>> spans;
    spans.reserve(lines.size());
    for (const QLineF& l : lines) {
        if (distanceToLine(l.p1(), p, q) > tolerance || distanceToLine(l.p2(), p, q) > tolerance) return {};
        const double s = QPointF::dotProduct(l.p1() - p, u), e = QPointF::dotProduct(l.p2() - p, u);
        spans.emplace_back(std::min(s, e), std::max(s, e));
    }
    std::sort(spans.begin(), spans.end());
    double reach = spans.front().second;
    for (const auto& [s, e] : spans) {
        if (s - reach > maxStep) return {};
        reach = std::max(reach, e);
    }
    return {p, q};
}

} // namespace

std::vector<QPointF> CellOutline(const std::vector<QLineF>& lines, double maxStep, double tolerance) {
    if (lines.size() < 2) return {};
    std::vector<QPointF> outline = sweptOutline(lines, maxStep, tolerance);
    if (outline.empty()) outline = sliverOutline(lines, maxStep, tolerance);
    return outline;
}

} // namespace gp
