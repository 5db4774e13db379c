#pragma once
// Reading nets back from what a recording canvas kept.
#include "pages/core/recording_canvas.h"

#include <cmath>
#include <ostream>
#include <vector>

namespace nets {

struct Pt {
    double x, y;
    bool operator==(const Pt& o) const { return x == o.x && y == o.y; }
};
inline std::ostream& operator<<(std::ostream& os, const Pt& p) { return os << "(" << p.x << ", " << p.y << ")"; }

inline std::vector<gp::RecordingCanvas::Call> Lines(const gp::RecordingCanvas& c) {
    return c.of(gp::RecordingCanvas::Kind::Line);
}

// Every net begins with a line from its own position, so the starts of
// every n-th line are the positions of the nets in drawing order.
inline std::vector<Pt> Origins(const gp::RecordingCanvas& c, size_t linesPerNet) {
    std::vector<Pt> out;
    const auto lines = Lines(c);
    for (size_t i = 0; i < lines.size(); i += linesPerNet) out.push_back({lines[i].x1, lines[i].y1});
    return out;
}

// Rows of nets: every x with every y, row by row.
inline std::vector<Pt> Grid(std::initializer_list<double> xs, std::initializer_list<double> ys) {
    std::vector<Pt> out;
    for (double y : ys)
        for (double x : xs) out.push_back({x, y});
    return out;
}

inline double Length(const gp::RecordingCanvas::Call& l) { return std::hypot(l.x2 - l.x1, l.y2 - l.y1); }

} // namespace nets
