#pragma once
#include "pages/core/paint_ops.h"

#include <QPointF>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace gp {

// A straight stroke of a page in twips, with its pen.
struct Stroke {
    QPointF a, b;
    PenState pen;
};

// Strokes that lie along one straight line closer than this across (a
// quarter of a 600 dpi dot is 0.6) are one line, and a gap along a line
// narrower than this is no gap.
inline constexpr double kOneLine = 0.5;

// The strokes of one colour reduced, as they are drawn, to what covers the
// same paper: solid strokes of one width whose ends lie within kOneLine of
// one straight line, and that touch or overlap along it, become one stroke
// from the first end along it to the last (so repeats go); a dashed stroke
// starts its pattern afresh at its first end, so it is kept apart, only its
// exact repeats dropped.
// What it holds grows with the distinct lines, not with the strokes: a page
// that draws each side of each cell twice costs no more than its lines.
class StrokeMerger {
public:
    StrokeMerger();
    ~StrokeMerger();
    StrokeMerger(const StrokeMerger&) = delete;
    StrokeMerger& operator=(const StrokeMerger&) = delete;

    void Add(QPointF a, QPointF b, PenState pen);
    bool Empty() const { return added_ == 0; }
    // The distinct strokes so far, one pen after another (by width), each
    // pen's in the order first drawn: neighbours on the page stay
    // neighbours in the job, which keeps it small. Empties the merger.
    std::vector<Stroke> Take();
    void Clear();

private:
    struct Line;
    struct Piece;
    struct Exact;
    struct Group;
    struct Direction;
    struct Recent;
    int groupOf(PenState pen);
    int findGroup(PenState pen);
    void addExact(QPointF a, QPointF b, int group, bool eitherWay);
    void addPiece(int line, Piece piece);
    void compact(int line);
    int newLine(float ox, float oy, float ux, float uy, std::int64_t key, int group);

    std::vector<Group> groups_;
    int lastGroup_ = -1;
    std::vector<Line> lines_;
    std::vector<Piece> pieces_;
    int freePiece_ = -1;
    std::vector<std::int32_t> lineSlots_;  // open addressing, -1 empty
    // A bit for each line key held (and some it shares a bit with): most
    // keys looked at are of no line, and the bit says so without the table.
    std::vector<std::uint64_t> keyBits_;
    int keyShift_ = 64;
    std::vector<Exact> exact_;
    std::vector<std::int32_t> exactSlots_;
    std::vector<Piece> scratch_;
    std::unique_ptr<std::array<Direction, 64>> directions_;
    std::unique_ptr<std::array<Recent, 4096>> recent_;
    std::uint32_t added_ = 0;
    std::uint32_t run_ = 1;
};

// The strokes of one colour, merged as above.
std::vector<Stroke> MergeStrokes(const std::vector<Stroke>& strokes);

// Paints strokes of one colour as they are given, k device units per twip,
// one stroke a path: a printer's rasteriser strokes a long path of many
// pieces far more slowly than the pieces one by one.
void PaintStrokes(QPainter& p, double k, Color c, const std::vector<Stroke>& strokes);

// Whether the printer merges a page's strokes (it does unless told
// otherwise, which is for comparing the two on paper).
void SetStrokeMerging(bool on);
bool StrokeMerging();

} // namespace gp
