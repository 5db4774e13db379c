/*
 * Lists the points of the built-in drawings, each as one continuous path for drawing code that
 * takes three consecutive points as a corner, the way ConnectEm does. The triangles and the
 * octagon rings therefore come back to their first two points, which gives the starting corner its
 * curve too. A doubled point turns the curves around it into straight lines. The octagon helpers
 * append to the caller's vector, so the order of calls is the order of drawing.
 */
#include "pages/stringart/String2Shapes.h"

#include <array>

namespace gp {

namespace {

using Ring = std::array<ArtPoint, 8>;

// The octagon rings, vertex 1 first.
const Ring kV = {{{2621, 500}, {5621, 500}, {7742, 2621}, {7742, 5621}, {5621, 7742}, {2621, 7742}, {500, 5621}, {500, 2621}}};
const Ring kM = {{{2820, 1035}, {5370, 1035}, {7200, 2820}, {7200, 5370}, {5370, 7200}, {2820, 7200}, {1035, 5370}, {1035, 2820}}};
// Turned by half a side against kV: vertex 1 has x 4120, the middle of kV's first side from 2621
// to 5621. kS is turned likewise.
const Ring kW = {{{4120, 660}, {6570, 1670}, {7580, 4120}, {6570, 6570}, {4120, 7580}, {1670, 6570}, {660, 4120}, {1670, 1670}}};
const Ring kU = {{{2955, 1290}, {5265, 1290}, {6960, 2955}, {6960, 5265}, {5265, 6960}, {2955, 6960}, {1290, 5265}, {1290, 2955}}};
const Ring kS = {{{4120, 1425}, {6030, 2205}, {6815, 4120}, {6030, 6030}, {4120, 6815}, {2205, 6030}, {1425, 4120}, {2205, 2205}}};
const Ring kQ = {{{3210, 1905}, {5025, 1905}, {6315, 3210}, {6315, 5025}, {5025, 6315}, {3210, 6315}, {1905, 5025}, {1905, 3210}}};

// Vertex j (1..8) of a ring.
ArtPoint At(const Ring& ring, int j) { return ring[j - 1]; }

// The outer ring once round, closed back over its first corner: V1..V8, V1, V2, V2.
void OuterRing(std::vector<ArtPoint>& p) {
    for (int j = 1; j <= 8; ++j) p.push_back(At(kV, j));
    p.push_back(At(kV, 1));
    p.push_back(At(kV, 2));
    p.push_back(At(kV, 2));
}

// Spokes from r: a doubled vertex after r makes each pair a straight line.
void Spokes(std::vector<ArtPoint>& p, ArtPoint r, const Ring& ring, std::initializer_list<int> vertices) {
    // In r, V3, V3, r, V4, V4 the triples holding a doubled vertex collapse to straight lines, and
    // only V3, r, V4 gives a curve.
    for (int j : vertices) {
        p.push_back(r);
        p.push_back(At(ring, j));
        p.push_back(At(ring, j));
    }
}

const ArtPoint kLeft{1000, 100}, kRight{11000, 100}, kTop{6000, 8760}, kCentre{6000, 2987};

} // namespace

std::vector<ArtPoint> CubePoints() {
    return {{6000, 500},  {6000, 4250}, {3625, 6125}, {6000, 8000}, {8375, 6125}, {6000, 4250},
            {6000, 500},  {8375, 2375}, {8375, 6125}, {6000, 4250}, {3625, 6125}, {3625, 2375},
            {6000, 500},  {6000, 4250}, {6000, 500},  {3625, 2375}, {6000, 4250}, {8375, 2375},
            {8375, 6125}, {6000, 8000}, {6000, 4250}, {8375, 2375}, {6000, 500},  {3625, 2375},
            {6000, 4250}, {6000, 8000}, {3625, 6125}, {3625, 2375}, {6000, 4250}};
}

// Five points make three triples, one for each corner: right, top, left.
std::vector<ArtPoint> Triangle1Points() { return {kLeft, kRight, kTop, kLeft, kRight}; }

std::vector<ArtPoint> Triangle2Points() {
    return {kLeft, kRight, kCentre, kRight, kTop, kCentre, kTop, kLeft, kCentre, kLeft, kRight};
}

std::vector<ArtPoint> TetrahedronPoints(int count) {
    // count must lie in 0..10, or the end iterator leaves the list.
    const std::vector<ArtPoint> all = {kCentre, kLeft, kCentre, kTop, kCentre, kRight, kTop, kLeft, kRight, kTop};
    return {all.begin(), all.begin() + count};
}

std::vector<ArtPoint> Octagon1Points(ArtPoint r) {
    std::vector<ArtPoint> p;
    OuterRing(p);
    // OuterRing stops on a doubled V2, so starting at 3 puts the first curve between spokes 2 and
    // 3, and ending at 2 closes the round.
    Spokes(p, r, kV, {3, 4, 5, 6, 7, 8, 1, 2});
    return p;
}

std::vector<ArtPoint> Octagon2Points() {
    std::vector<ArtPoint> p;
    OuterRing(p);
    // The doubled V1 and M1 lead to the inner ring by straight lines, with no curve between the
    // rings.
    p.push_back(At(kV, 1));
    p.push_back(At(kV, 1));
    p.push_back(At(kM, 1));
    for (int j = 1; j <= 8; ++j) p.push_back(At(kM, j));
    p.push_back(At(kM, 1));
    p.push_back(At(kM, 2));
    return p;
}

std::vector<ArtPoint> Octagon3Points(ArtPoint r) {
    std::vector<ArtPoint> p;
    OuterRing(p);
    p.push_back(At(kV, 1));
    p.push_back(At(kV, 1));
    for (const Ring* ring : {&kW, &kU, &kS, &kQ}) {
        p.push_back(At(*ring, 1));
        for (int j = 1; j <= 8; ++j) p.push_back(At(*ring, j));
        p.push_back(At(*ring, 1));
        p.push_back(At(*ring, 2));
        // Doubling vertices 2 and 1 brings the path back to the ring's start, ready for a straight
        // step to the next ring.
        p.push_back(At(*ring, 2));
        p.push_back(At(*ring, 1));
        p.push_back(At(*ring, 1));
    }
    Spokes(p, r, kQ, {2, 3, 4, 5, 6, 7, 8, 1, 2, 1});
    return p;
}

} // namespace gp
