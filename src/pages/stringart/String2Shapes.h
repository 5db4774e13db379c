#pragma once
#include <vector>

namespace gp {

// A point of a string art drawing in its own coordinates: twips right of the
// separator line and up from the bottom edge of the window.
struct ArtPoint {
    int x, y;
    bool operator==(const ArtPoint&) const = default;
};

// The built-in drawings of the Shapes menu, points 1..n in order.
std::vector<ArtPoint> CubePoints();
std::vector<ArtPoint> Triangle1Points();
std::vector<ArtPoint> Triangle2Points();
// What a tetrahedron appends to Triangle2 from point 12 on: the first
// `count` of ten (six for Tetrahedron1, ten for Tetrahedron2).
std::vector<ArtPoint> TetrahedronPoints(int count);
// r is the random centre the first and third octagons spoke out from.
std::vector<ArtPoint> Octagon1Points(ArtPoint r);
std::vector<ArtPoint> Octagon2Points();
std::vector<ArtPoint> Octagon3Points(ArtPoint r);

} // namespace gp
