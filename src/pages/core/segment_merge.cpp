#include "pages/core/segment_merge.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace gp {

namespace {

bool isSolid(int style) { return style == 0 || style == 6; }

// A solid stroke's direction is taken the one way round that makes it,
// turned by 0.2846 radians, point right (or straight down): directions
// close to one another then get close keys, except about the one direction
// where the rule flips, which no page draws along (73.7 degrees from the x
// axis).
// There two pieces of one line may miss each other: drawn apart, which is
// never wrong, only larger.
const double kTurnCos = std::cos(0.2846), kTurnSin = std::sin(0.2846);
// Key steps: of the direction's pseudo-angle (about 1e-4 to 2e-4 radians,
// well above the noise in single-precision ends), and across (twips). A
// line within kOneLine lies in the stroke's key or one next to it.
constexpr double kDirectionStep = 1e-4, kAcrossStep = 2 * kOneLine;

std::uint64_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// A line key's first slot: one multiply, its high bits.
size_t slotOf(std::int64_t key, size_t mask) {
    return size_t((std::uint64_t(key) * 0x9e3779b97f4a7c15ull) >> 40) & mask;
}

// A line key's bit in the filter of keys held, 2^(64 - shift) bits.
std::uint64_t keyBit(std::int64_t key, int shift) { return (std::uint64_t(key) * 0xc2b2ae3d27d4eb4full) >> shift; }

std::int64_t lineKey(int group, long direction, long across) {
    return std::int64_t((std::uint64_t(std::uint16_t(group)) << 48) |
                        (std::uint64_t(std::uint16_t(direction + 32768)) << 32) | std::uint32_t(across));
}

// floor() without a call into the maths library.
long floorOf(double x) {
    const long i = long(x);
    return i - (x < double(i));
}

std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f == 0 ? 0.0f : f); }

// Slots for n entries at most half full.
void grow(std::vector<std::int32_t>& table, size_t entries) {
    size_t size = std::max<size_t>(64, table.size());
    while (entries * 2 > size) size *= 2;
    table.assign(size, -1);
}

} // namespace

struct StrokeMerger::Group {
    int width, style;  // the solid styles are one
    PenState pen;      // as first drawn
};

// A line: a point on it and its direction, and the spans drawn along it.
struct StrokeMerger::Line {
    float ox, oy, ux, uy;
    std::int64_t key;
    std::int32_t head;  // the last piece added, then the rest
    std::uint32_t count, compactAt;
    std::int32_t group;
};

struct StrokeMerger::Piece {
    float s, e;  // along the line from its point
    float sx, sy, ex, ey;  // the stroke ends drawn there
    std::uint32_t at;  // the first drawn of the strokes it stands for
    std::int32_t next;
};

struct StrokeMerger::Direction {
    double dx = 0, dy = 0;  // as drawn
    double ux = 0, uy = 0;  // the unit vector, turned the one way round
    long direction = 0;     // its key
    std::uint32_t run = 0;  // the merger's run it was worked out in
};

struct StrokeMerger::Recent {
    float ax = 0, ay = 0, bx = 0, by = 0;  // the lesser end first
    std::int32_t group = -1;
    std::uint32_t run = 0;  // the merger's run it belongs to
};

struct StrokeMerger::Exact {
    float ax, ay, bx, by;
    std::uint32_t at;
    std::int32_t group;
};

namespace {

// A stroke's span along its line, its ends in order along it.
template <class Piece>
Piece spanOf(float ax, float ay, float sa, float bx, float by, float sb) {
    Piece p{};
    if (sa <= sb) p = Piece{sa, sb, ax, ay, bx, by, 0, -1};
    else p = Piece{sb, sa, bx, by, ax, ay, 0, -1};
    return p;
}

// Two spans that touch or overlap as one, the first drawn's place kept.
template <class Piece>
void joinSpans(Piece& run, const Piece& p) {
    if (p.s < run.s) run.s = p.s, run.sx = p.sx, run.sy = p.sy;
    if (p.e > run.e) run.e = p.e, run.ex = p.ex, run.ey = p.ey;
    run.at = std::min(run.at, p.at);
}

} // namespace

StrokeMerger::StrokeMerger()
    : directions_(std::make_unique<std::array<Direction, 64>>()), recent_(std::make_unique<std::array<Recent, 4096>>()) {}
StrokeMerger::~StrokeMerger() = default;

int StrokeMerger::groupOf(PenState pen) {
    if (lastGroup_ >= 0 && groups_[size_t(lastGroup_)].pen.width == pen.width &&
        groups_[size_t(lastGroup_)].pen.style == pen.style)
        return lastGroup_;
    lastGroup_ = findGroup(pen);
    return lastGroup_;
}

int StrokeMerger::findGroup(PenState pen) {
    const int style = isSolid(pen.style) ? 0 : pen.style;
    for (size_t g = 0; g < groups_.size(); ++g)
        if (groups_[g].width == pen.width && groups_[g].style == style) return int(g);
    groups_.push_back(Group{pen.width, style, pen});
    return int(groups_.size() - 1);
}

void StrokeMerger::addExact(QPointF a, QPointF b, int group, bool eitherWay) {
    Exact x{float(a.x()), float(a.y()), float(b.x()), float(b.y()), added_ - 1, group};
    if (eitherWay && std::make_pair(x.bx, x.by) < std::make_pair(x.ax, x.ay)) {
        std::swap(x.ax, x.bx);
        std::swap(x.ay, x.by);
    }
    auto same = [&](const Exact& y) {
        return y.group == x.group && bits(y.ax) == bits(x.ax) && bits(y.ay) == bits(x.ay) && bits(y.bx) == bits(x.bx) &&
               bits(y.by) == bits(x.by);
    };
    auto hash = [](const Exact& y) {
        return mix((std::uint64_t(bits(y.ax)) << 32 | bits(y.ay)) ^ mix(std::uint64_t(bits(y.bx)) << 32 | bits(y.by)) ^
                   std::uint64_t(y.group));
    };
    if (exact_.size() + 1 > exactSlots_.size() / 2) {
        grow(exactSlots_, exact_.size() + 1);
        const size_t mask = exactSlots_.size() - 1;
        for (size_t i = 0; i < exact_.size(); ++i) {
            size_t h = hash(exact_[i]) & mask;
            while (exactSlots_[h] >= 0) h = (h + 1) & mask;
            exactSlots_[h] = std::int32_t(i);
        }
    }
    const size_t mask = exactSlots_.size() - 1;
    size_t h = hash(x) & mask;
    for (; exactSlots_[h] >= 0; h = (h + 1) & mask)
        if (same(exact_[size_t(exactSlots_[h])])) return;  // a repeat: the first drawn stays
    exactSlots_[h] = std::int32_t(exact_.size());
    exact_.push_back(x);
}

int StrokeMerger::newLine(float ox, float oy, float ux, float uy, std::int64_t key, int group) {
    if (lines_.size() + 1 > lineSlots_.size() / 2) {
        grow(lineSlots_, lines_.size() + 1);
        const size_t mask = lineSlots_.size() - 1;
        // Four bits a slot: at least eight a line.
        keyBits_.assign(lineSlots_.size() / 16, 0);
        keyShift_ = 64 - std::countr_zero(lineSlots_.size() * 4);
        for (size_t i = 0; i < lines_.size(); ++i) {
            size_t h = slotOf(lines_[i].key, mask);
            while (lineSlots_[h] >= 0) h = (h + 1) & mask;
            lineSlots_[h] = std::int32_t(i);
            const std::uint64_t b = keyBit(lines_[i].key, keyShift_);
            keyBits_[b >> 6] |= 1ull << (b & 63);
        }
    }
    const std::uint64_t b = keyBit(key, keyShift_);
    keyBits_[b >> 6] |= 1ull << (b & 63);
    const size_t mask = lineSlots_.size() - 1;
    size_t h = slotOf(key, mask);
    while (lineSlots_[h] >= 0) h = (h + 1) & mask;
    lineSlots_[h] = std::int32_t(lines_.size());
    lines_.push_back(Line{ox, oy, ux, uy, key, -1, 0, 8, group});
    return int(lines_.size() - 1);
}

void StrokeMerger::addPiece(int index, Piece piece) {
    piece.at = added_ - 1;
    Line& line = lines_[size_t(index)];
    if (line.head >= 0) {
        // Most strokes carry on from the last one on their line.
        Piece& last = pieces_[size_t(line.head)];
        if (piece.s - last.e < kOneLine && last.s - piece.e < kOneLine) {
            joinSpans(last, piece);
            return;
        }
    }
    std::int32_t node = freePiece_;
    if (node >= 0) {
        freePiece_ = pieces_[size_t(node)].next;
    } else {
        node = std::int32_t(pieces_.size());
        pieces_.emplace_back();
    }
    piece.next = line.head;
    pieces_[size_t(node)] = piece;
    line.head = node;
    if (++line.count >= line.compactAt) compact(index);
}

// The pieces of a line that touch or overlap, joined.
void StrokeMerger::compact(int index) {
    Line& line = lines_[size_t(index)];
    scratch_.clear();
    for (std::int32_t n = line.head; n >= 0;) {
        Piece& p = pieces_[size_t(n)];
        scratch_.push_back(p);
        const std::int32_t next = p.next;
        p.next = freePiece_;
        freePiece_ = n;
        n = next;
    }
    std::sort(scratch_.begin(), scratch_.end(), [](const Piece& x, const Piece& y) { return x.s < y.s; });
    size_t kept = 0;
    for (size_t i = 1; i < scratch_.size(); ++i) {
        Piece& run = scratch_[kept];
        const Piece& p = scratch_[i];
        if (p.s - run.e < kOneLine) {
            joinSpans(run, p);
        } else {
            scratch_[++kept] = p;
        }
    }
    const size_t m = scratch_.empty() ? 0 : kept + 1;
    // Back in order along the line, the furthest as the head.
    line.head = -1;
    for (size_t i = 0; i < m; ++i) {
        const std::int32_t node = freePiece_;
        freePiece_ = pieces_[size_t(node)].next;
        pieces_[size_t(node)] = scratch_[i];
        pieces_[size_t(node)].next = line.head;
        line.head = node;
    }
    line.count = std::uint32_t(m);
    line.compactAt = std::uint32_t(std::max<size_t>(2 * m, m + 8));
}

void StrokeMerger::Add(QPointF a, QPointF b, PenState pen) {
    ++added_;
    const int group = groupOf(pen);
    if (!isSolid(pen.style)) {
        addExact(a, b, group, false);
        return;
    }
    const float ax = float(a.x()), ay = float(a.y()), bx = float(b.x()), by = float(b.y());
    // A stroke drawn again soon after (the side two cells share) is on its
    // line already.
    const bool forward = std::make_pair(ax, ay) < std::make_pair(bx, by);
    const Recent key{forward ? ax : bx, forward ? ay : by, forward ? bx : ax, forward ? by : ay, group, run_};
    Recent& recent = (*recent_)[size_t((std::uint64_t(bits(key.ax)) * 0x9e3779b97f4a7c15ull ^ bits(key.ay) * 0xc2b2ae3d27d4eb4full ^
                                        std::uint64_t(bits(key.bx)) * 0x165667b19e3779f9ull ^ bits(key.by)) *
                                           0xbf58476d1ce4e5b9ull >>
                                       52)];
    if (recent.run == run_ && recent.group == key.group && recent.ax == key.ax && recent.ay == key.ay && recent.bx == key.bx &&
        recent.by == key.by)
        return;
    recent = key;
    const double dx = double(bx) - ax, dy = double(by) - ay;
    // A page draws its strokes in few directions: each one's unit vector
    // and key are worked out once.
    Direction& d = (*directions_)[size_t((std::bit_cast<std::uint64_t>(dx) * 0x9e3779b97f4a7c15ull ^
                                       std::bit_cast<std::uint64_t>(dy)) * 0xbf58476d1ce4e5b9ull >> 58)];
    if (d.run != run_ || d.dx != dx || d.dy != dy) {
        const double len = std::sqrt(dx * dx + dy * dy);
        if (!(len > 0) || !std::isfinite(len)) {
            addExact(a, b, group, true);  // a dot: nothing to join along
            return;
        }
        double rx = kTurnCos * dx - kTurnSin * dy, ry = kTurnSin * dx + kTurnCos * dy;
        const double sign = rx < 0 || (rx == 0 && ry < 0) ? -1 : 1;
        rx *= sign, ry *= sign;
        d = Direction{dx, dy, sign * dx / len, sign * dy / len, floorOf(ry / (rx + std::abs(ry)) * (1 / kDirectionStep)), run_};
    }
    const double ux = d.ux, uy = d.uy;
    const long direction = d.direction;
    const long across = floorOf((ux * ay - uy * ax) * (1 / kAcrossStep));

    // The line this stroke lies on: in its own key, else in one next to it.
    const size_t mask = lineSlots_.empty() ? 0 : lineSlots_.size() - 1;
    static constexpr int kNear[9][2] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (const auto& near : kNear) {
        if (lineSlots_.empty()) break;
        const std::int64_t key = lineKey(group, direction + near[0], across + near[1]);
        if (const std::uint64_t b = keyBit(key, keyShift_); !(keyBits_[b >> 6] >> (b & 63) & 1)) continue;
        for (size_t h = slotOf(key, mask); lineSlots_[h] >= 0; h = (h + 1) & mask) {
            const int index = lineSlots_[h];
            const Line& l = lines_[size_t(index)];
            if (l.key != key) continue;
            const double pax = double(ax) - l.ox, pay = double(ay) - l.oy;
            const double pbx = double(bx) - l.ox, pby = double(by) - l.oy;
            if (std::abs(l.ux * pay - l.uy * pax) >= kOneLine || std::abs(l.ux * pby - l.uy * pbx) >= kOneLine) continue;
            addPiece(index, spanOf<Piece>(ax, ay, float(l.ux * pax + l.uy * pay), bx, by, float(l.ux * pbx + l.uy * pby)));
            return;
        }
    }
    const int index = newLine(ax, ay, float(ux), float(uy), lineKey(group, direction, across), group);
    const Line& l = lines_[size_t(index)];
    addPiece(index, spanOf<Piece>(ax, ay, 0, bx, by, float(l.ux * (double(bx) - ax) + l.uy * (double(by) - ay))));
}

std::vector<Stroke> StrokeMerger::Take() {
    // Pens by width, the solid one before the styled ones of a width.
    std::vector<int> order(groups_.size());
    for (size_t g = 0; g < order.size(); ++g) order[g] = int(g);
    std::sort(order.begin(), order.end(), [&](int x, int y) {
        return std::make_pair(groups_[size_t(x)].width, groups_[size_t(x)].style) <
               std::make_pair(groups_[size_t(y)].width, groups_[size_t(y)].style);
    });
    // The strokes out, then put in order by where each was first drawn:
    // every place holds one stroke at most.
    std::vector<Stroke> out;
    std::vector<std::int32_t> outGroup;
    std::vector<std::int32_t> drawnAt(added_, -1);
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].count > 1) compact(int(i));
        const Line& l = lines_[i];
        const PenState pen = groups_[size_t(l.group)].pen;
        for (std::int32_t n = l.head; n >= 0; n = pieces_[size_t(n)].next) {
            const Piece& p = pieces_[size_t(n)];
            drawnAt[p.at] = std::int32_t(out.size());
            // From the first end drawn to the last: each within kOneLine of
            // the line, so the stroke keeps within twice that of every
            // piece it stands for; and drawn ends keep the job small, as
            // does each stroke going left to right (or down).
            const bool forward = std::make_pair(p.sx, p.sy) <= std::make_pair(p.ex, p.ey);
            out.push_back(forward ? Stroke{{p.sx, p.sy}, {p.ex, p.ey}, pen} : Stroke{{p.ex, p.ey}, {p.sx, p.sy}, pen});
            outGroup.push_back(l.group);
        }
    }
    for (const Exact& x : exact_) {
        drawnAt[x.at] = std::int32_t(out.size());
        out.push_back(Stroke{{x.ax, x.ay}, {x.bx, x.by}, groups_[size_t(x.group)].pen});
        outGroup.push_back(x.group);
    }
    // Where each pen's strokes start in the result.
    std::vector<size_t> next(groups_.size(), 0);
    for (const std::int32_t g : outGroup) ++next[size_t(g)];
    size_t start = 0;
    for (const int g : order) {
        const size_t n = next[size_t(g)];
        next[size_t(g)] = start;
        start += n;
    }
    std::vector<Stroke> result(out.size());
    for (const std::int32_t i : drawnAt)
        if (i >= 0) result[next[size_t(outGroup[size_t(i)])]++] = out[size_t(i)];
    Clear();
    return result;
}

void StrokeMerger::Clear() {
    groups_.clear();
    lastGroup_ = -1;
    lines_.clear();
    pieces_.clear();
    freePiece_ = -1;
    lineSlots_.clear();
    keyBits_.clear();
    keyShift_ = 64;
    exact_.clear();
    exactSlots_.clear();
    scratch_.clear();
    // What the caches hold is of runs before this one.
    if (++run_ == 0) {
        directions_->fill(Direction{});
        recent_->fill(Recent{});
        run_ = 1;
    }
    added_ = 0;
}

namespace {
bool merging = true;
}

std::vector<Stroke> MergeStrokes(const std::vector<Stroke>& strokes) {
    StrokeMerger m;
    for (const Stroke& s : strokes) m.Add(s.a, s.b, s.pen);
    return m.Take();
}

void PaintStrokes(QPainter& p, double k, Color c, const std::vector<Stroke>& strokes) {
    for (size_t i = 0; i < strokes.size(); ++i) {
        const Stroke& s = strokes[i];
        if (i == 0 || s.pen.width != strokes[i - 1].pen.width || s.pen.style != strokes[i - 1].pen.style)
            p.setPen(MakePen(c, s.pen, k));
        p.drawLine(QLineF(s.a * k, s.b * k));
    }
}

void SetStrokeMerging(bool on) { merging = on; }
bool StrokeMerging() { return merging; }

} // namespace gp
