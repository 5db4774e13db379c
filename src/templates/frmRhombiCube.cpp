/*
 * Fills a preview or a printed page with copies of a six-rhombus net that folds into a slanted
 * cube. kDesign hands the window's texts, sizes and limits to the base class, which supplies the
 * labels. Preview and page both go through Tile and differ only in the left margin; Tile calls
 * DrawRhombiCubeNet once per net. That function works like a pen: after its first line each line
 * starts where the last one ended, so the order of the steps is the geometry.
 */
#include "frmRhombiCube.h"

#include <cmath>

namespace gp {

namespace {
// linesPerNet matches the c.Line calls in DrawRhombiCubeNet: 12 for the outline and 7 for the
// folds make 19.
const TemplateDesign kDesign{
    .caption = "RhombusCube Layout Printing",
    .jobName = "Rhombi-cube template",
    .clientHeight = 8400,
    .background = RGB(0, 192, 192),
    .lengthDefault = "1",
    .lengthLabel = {"lblLengthRC", 240, 360, 1575, 615},
    .lengthText = "Side Length (inches)",
    .lengthBack = RGB(255, 255, 128),
    .text = {"txtLeng", 1800, 360, 975, 585},
    .print = {"cmdPrintIt", 360, 1440, 1935, 975},
    .exit = {"cmdExit", 600, 2760, 1695, 855},
    .description = {"lblwhatit", 120, 3840, 2535, 1455},
    .descriptionText = "This makes a template for the folding puzzle to form four rhombus faced dodecahedrons.",
    .descriptionBack = RGB(192, 255, 255),
    .instruction = {"lblInfo", 120, 5520, 2535, 975},
    .instructionText = "Cut on the solid lines and fold on the dashed lines.",
    .instructionBack = RGB(0, 192, 192),
    .redrawLimit = 4,
    .redrawInclusive = true,
    .linesPerNet = 19,
    .info = {{"Info #1",
      "This is called a rhombi-cube because it has 6 congruent faces which are Rhombi.  Like taking a square and "
      "slide it to get a rhombus.  Take a cube and slide all its faces to get a 'rhombi-cube'.  Four of the "
      "rhombi-cubes form a packing dodecahedron.  You may note the Bee-hive like interfaces at each vertex."},
     {"Connecting them",
      "If you connect 16 of the rhombi-cubes in a particular orientation, you can fold them into 4 of the "
      "dodecahedrons.  The 4 dodecahedrons can be in different orientations to each other.  One certain "
      "connection will fold from one orientation of the dodecahedrons to another."}},
};

// The nets of a row stand 4 L apart; rows two rhombus heights apart fit
// into each other.
void Tile(Canvas& c, Integer L, Integer left) {
    const RhombusAngles an = RhombAngles();
    const Integer dy = FloorI(L * std::sin(an.a1));
    const Integer W = CInt(c.ScaleWidth());
    const Integer H = CInt(c.ScaleHeight());
    // A net reaches above its start point, so the first row begins 1.3 L down. L has to be above
    // 0, or neither x nor y would advance.
    Integer y = CInt(L * 1.3);
    while (y <= H - L) {
        Integer x = left;
        // A net is given 4 L of width: with left = 0, L = 1440 and W = 12240 the last x allowed is
        // 6480, so nets stand at 0 and 5760.
        while (x <= W - 4 * L) {
            DrawRhombiCubeNet(c, L, x, y);
            x = x + 4 * L;
        }
        y = y + 2 * dy;
    }
}
} // namespace

frmRhombiCube::frmRhombiCube() : TemplateForm(kDesign) {
    lblLengthRC = lengthLabel_;
    lblwhatit = descriptionLabel_;
    lblInfo = instructionLabel_;
}

void frmRhombiCube::DrawPreview(Canvas& c, Integer L) { RhombiCubePreview(c, L); }
void frmRhombiCube::DrawPage(Canvas& c, Integer L) { RhombiCubePage(c, L); }

void DrawRhombiCubeNet(Canvas& c, Integer L, Integer x, Integer y) {
    const RhombusAngles an = RhombAngles();
    const Integer L2 = 2 * L;
    const double ex = L;
    const double ux = L * std::cos(an.a1), uy = -L * std::sin(an.a1);
    const double dx = L * std::cos(an.a1), dyv = L * std::sin(an.a1);
    const double vx = L * std::cos(an.a2), vy = -L * std::sin(an.a2);
    const double v2x = L2 * std::cos(an.a2), v2y = -L2 * std::sin(an.a2);
    auto step = [&](double sx, double sy) { c.Line(kStep, 0, 0, CSng(sx), CSng(sy)); };

    // Cut: the closed outline; the strip's long sides as single lines.
    c.SetDrawStyle(0);
    // Only this line names an absolute point, P. The twelve moves of the outline add up to zero,
    // so the pen is back at P for the folds.
    c.Line(kStartGiven | kStep, x, y, CSng(ux), CSng(uy));
    step(ex, 0);
    step(-ux, -uy);
    step(v2x, v2y);
    step(ex, 0);
    step(dx, dyv);
    step(-ux, -uy);
    step(-ex, 0);
    step(ux, uy);
    step(-v2x, -v2y);
    step(-ex, 0);
    step(-dx, -dyv);
    // Then on from P through the folds, going over the strip's middle
    // solid again on the way.
    c.SetDrawStyle(1);
    step(ex, 0);
    step(dx, dyv);
    c.SetDrawStyle(0);
    step(vx, vy);
    c.SetDrawStyle(1);
    step(-dx, -dyv);
    c.SetDrawStyle(0);
    step(vx, vy);
    c.SetDrawStyle(1);
    step(dx, dyv);
    step(ex, 0);
}

// 3000 keeps the nets to the right of the controls, which reach to 1800 + 975 = 2775.
void RhombiCubePreview(Canvas& c, Integer L) { Tile(c, L, 3000); }
void RhombiCubePage(Canvas& c, Integer L) { Tile(c, L, 0); }

} // namespace gp
