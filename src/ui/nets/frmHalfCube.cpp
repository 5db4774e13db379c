/*
 * Sets up the shared template window for the half cube net. The base class builds the controls
 * from kDesign and reads the side length, and the drawing methods here forward it to the half cube
 * functions. Closing the window by its close box takes the same path as Exit before the window
 * unloads.
 */
#include "ui/nets/frmHalfCube.h"

namespace gp {

namespace {
// Lives as long as the program, as it must, since TemplateForm keeps a reference to it. In each
// box the numbers are left, top, width and height: the description runs from x = 120 to 2655,
// short of the 3000 where the nets begin.
const TemplateDesign kDesign{
    .net = kHalfCubeNet,
    .caption = QT_TRANSLATE_NOOP("TemplateForm", "Folding Half Cube Template"),
    .clientHeight = 8400,
    .background = RGB(0, 192, 192),
    .lengthDefault = "1",
    .lengthLabel = {"lblLeng", 240, 240, 1335, 615},
    .lengthText = QT_TRANSLATE_NOOP("TemplateForm", "Side Length : (inches)"),
    .lengthBack = RGB(255, 255, 128),
    .text = {"txtLeng", 1680, 240, 855, 525},
    .print = {"cmdPrintIt", 360, 1080, 1935, 1095},
    .exit = {"cmdExit", 600, 2280, 1455, 735},
    .description = {"lblwhatit", 120, 3240, 2535, 1455},
    .descriptionText = QT_TRANSLATE_NOOP("TemplateForm", "This makes a template for the folding puzzle which forms a cube and a stellated solid."),
    .descriptionBack = RGB(192, 255, 255),
    .instruction = {"lblInfo", 120, 4920, 2415, 1095},
    .instructionText = QT_TRANSLATE_NOOP("TemplateForm", "Cut on solid lines, fold on the dashed lines.  Tape where the edges meet."),
    .instructionBack = RGB(0, 192, 192),
    .info = {{QT_TRANSLATE_NOOP("TemplateForm", "Info #1"),
      QT_TRANSLATE_NOOP("TemplateForm", "You should see 6 congruent shapes here.  They are made up of 3 squares and 6 triangles.  Some lines "
      "overlap.  Cut on all the solid lines to cut them out.  Fold on the dotted to get a shape which is half of "
      "a cube.  The triangle vertexes will all meet at what would be the center of the cube.  Two of these "
      "shapes will form a cube.")},
     {QT_TRANSLATE_NOOP("TemplateForm", "8 half cubes forms a Cube and Stellated shape"),
      QT_TRANSLATE_NOOP("TemplateForm", "You can place 8 of these together to form a large cube.  The large cube has a large hole in it which is "
      "a stellated shape.  You may also place 8 half-cubes together to get the stellated solid.  If you tape "
      "the half-cubes together just right (8 symmetrical unions), you may bend or fold the half cubes from the "
      "cube to the Stellated shape and back.")}},
};
} // namespace

frmHalfCube::frmHalfCube() : TemplateForm(kDesign) {
    lblLeng = lengthLabel_;
    lblwhatit = descriptionLabel_;
    // Here lblInfo is the instruction; in the great dodecahedron and one-sixth cube windows the
    // same name means the description.
    lblInfo = instructionLabel_;
}

// The close box leaves this window as its Exit does, then lets it unload.
bool frmHalfCube::Form_QueryUnload() {
    // Exit only hides the window, so the unload is still to come; the false below lets it go
    // ahead.
    cmdExit_Click();
    return false;
}

// Called for the window's preview, on activation or after a change of length, and for PreviewFits.
void frmHalfCube::DrawPreview(Canvas& c, Integer L) { HalfCubePreview(c, L); }
void frmHalfCube::DrawPage(Canvas& c, Integer L) { HalfCubePage(c, L); }

} // namespace gp
