/*
 * Supplies the look and texts of the half cube window and draws its net, an L of three squares
 * with six triangles along its edges. The base class handles the controls, the typed length and
 * the fit checks, and calls back through DrawPreview and DrawPage, on measuring canvases as well
 * as real ones. Both hand over to a tiling loop that places the nets, while DrawHalfCubeNet draws
 * each one, cut lines first and folds after.
 */
#include "frmHalfCube.h"

#include <cmath>

namespace gp {

namespace {
// linesPerNet must match what DrawHalfCubeNet draws, 14 cut lines and 6 folds, because the fit
// check takes the bounds of the first 20 lines as one whole net.
const TemplateDesign kDesign{
    .caption = "Folding Half Cube Template",
    .jobName = "Half cube template",
    .clientHeight = 8400,
    .background = RGB(0, 192, 192),
    .lengthDefault = "1",
    .lengthLabel = {"lblLeng", 240, 240, 1335, 615},
    .lengthText = "Side Length : (inches)",
    .lengthBack = RGB(255, 255, 128),
    .text = {"txtLeng", 1680, 240, 855, 525},
    .print = {"cmdPrintIt", 360, 1080, 1935, 1095},
    .exit = {"cmdExit", 600, 2280, 1455, 735},
    .description = {"lblwhatit", 120, 3240, 2535, 1455},
    .descriptionText = "This makes a template for the folding puzzle which forms a cube and a stellated solid.",
    .descriptionBack = RGB(192, 255, 255),
    .instruction = {"lblInfo", 120, 4920, 2415, 1095},
    .instructionText = "Cut on solid lines, fold on the dashed lines.  Tape where the edges meet.",
    .instructionBack = RGB(0, 192, 192),
    .redrawLimit = 4,
    .redrawInclusive = false,
    .linesPerNet = 20,
    .info = {{"Info #1",
      "You should see 6 congruent shapes here.  They are made up of 3 squares and 6 triangles.  Some lines "
      "overlap.  Cut on all the solid lines to cut them out.  Fold on the dotted to get a shape which is half of "
      "a cube.  The triangle vertexes will all meet at what would be the center of the cube.  Two of these "
      "shapes will form a cube."},
     {"8 half cubes forms a Cube and Stellated shape",
      "You can place 8 of these together to form a large cube.  The large cube has a large hole in it which is "
      "a stellated shape.  You may also place 8 half-cubes together to get the stellated solid.  If you tape "
      "the half-cubes together just right (8 symmetrical unions), you may bend or fold the half cubes from the "
      "cube to the Stellated shape and back."}},
};
} // namespace

frmHalfCube::frmHalfCube() : TemplateForm(kDesign) {
    lblLeng = lengthLabel_;
    lblwhatit = descriptionLabel_;
    lblInfo = instructionLabel_;
}

bool frmHalfCube::Form_QueryUnload() {
    cmdExit_Click();
    return false;
}

void frmHalfCube::DrawPreview(Canvas& c, Integer L) { HalfCubePreview(c, L); }
void frmHalfCube::DrawPage(Canvas& c, Integer L) { HalfCubePage(c, L); }

// (x, y) is the top left corner of the upper square, not of the whole net: triangles reach h to
// the left and above, and the far tips lie 2L + h to the right and below. The caller must derive h
// and L2 from L, or the outline does not close.
void DrawHalfCubeNet(Canvas& c, Integer L, double h, Integer L2, Integer x, Integer y) {
    // Cut: the closed outline, every side a step from the last.
    c.SetDrawStyle(0);
    c.Line(kStartGiven | kStep, x, y, CSng(-h), L2);
    const double steps[][2] = {{h, L2},  {-h, L2}, {h, L2},   {L2, h},  {L2, -h},  {L2, h},  {L2, -h},
                               {h, -L2}, {-h, -L2}, {-L, 0},  {0, -L},  {-L2, -h}, {-L2, h}};
    for (const auto& s : steps) c.Line(kStep, 0, 0, CSng(s[0]), CSng(s[1]));
    // Fold: the squares' outer edges and the two edges between them.
    c.SetDrawStyle(1);
    c.Line(kStartGiven | kStep, x, y, L, 0);
    c.Line(kStartGiven | kStep, x, y, 0, 2 * L);
    // Goes on from (x, y + 2L), where the line before ended, so the order matters.
    c.Line(kStep, 0, 0, 2 * L, 0);
    c.Line(kStep, 0, 0, 0, -L);
    c.Line(kStartGiven | kStep, x, y + L, L, 0);
    c.Line(kStep, 0, 0, 0, L);
    c.SetDrawStyle(0);
}

// Each net sits 2.707 L right of and L/2 below its left neighbour, so its
// left triangles wrap round the neighbour's right one.
void HalfCubePreview(Canvas& c, Integer L) {
    const double h = Int(L * std::sqrt(2.0) / 2);
    const Integer W = CInt(c.ScaleWidth());
    const Integer H = CInt(c.ScaleHeight());
    const Integer L2 = FloorI(L / 2.0);
    Integer y = FloorI(h);
    do {
        // Starts h further right so that the left triangles' tips touch 3000, where the preview
        // area begins.
        Integer x = CInt(3000 + h);
        Integer count = 0;
        do {
            DrawHalfCubeNet(c, L, h, L2, x, y);
            x = FloorI(L * 2.707 + x);
            y = L2 + y;
            count = count + 1;
        } while (W - L * 2.71 >= x);
        // Takes back the L/2 drop of each net in the row and moves one net height, 2L + 2h or
        // about 3.414 L, down. With L = 800 and two nets, y runs 565, 965, 1365 and then 3296.
        y = FloorI(L * 3.414 + y - (count * L) / 2.0);
    } while (H - L * 2.71 >= y);
}

void HalfCubePage(Canvas& c, Integer L) {
    const Integer W = CInt(c.ScaleWidth());
    const Integer H = CInt(c.ScaleHeight());
    const Integer h = FloorI(L * std::sqrt(2.0) / 2);
    const Integer L2 = FloorI(L / 2.0);
    Integer y = h;
    // Tested before drawing, unlike the preview, so a side too large for the paper draws no net at
    // all. A net reaches 2.707 L past its corner, just under the 2.71 L kept free. For L = 1440, h
    // is 1018 and the area must measure at least 1018 + 3902.4 twips each way.
    while (H - L * 2.71 >= y) {
        Integer x = h;
        Integer count = 0;
        while (W - L * 2.71 >= x) {
            DrawHalfCubeNet(c, L, h, L2, x, y);
            x = FloorI(L * 2.707 + x);
            y = L2 + y;
            count = count + 1;
        }
        y = FloorI(L * 3.414 + y - (count * L) / 2.0);
    }
}

} // namespace gp
