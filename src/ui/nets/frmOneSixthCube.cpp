/*
 * Sets up the shared template window for the pyramid that is one sixth of a cube. kDesign fills
 * the controls the base class builds, and the side length read there comes back as L to the
 * drawing methods, which call the pyramid functions. The close box first does what Exit does, then
 * the window unloads.
 */
#include "ui/nets/frmOneSixthCube.h"

namespace gp {

namespace {
// Overrides more defaults than the other designs: the description is 11 points, the instruction
// Arial at 11.25, and the menu caption has no "&", so it gets no Alt key. The 24 pyramids in the
// description follow from the second info box: 3 make a half cube and 8 half cubes make the
// folding shape, 3 x 8 = 24.
const TemplateDesign kDesign{
    .net = kPyramidNet,
    .caption = QT_TRANSLATE_NOOP("TemplateForm", "Folding One-Sixth Cube Pyramid"),
    .clientHeight = 8400,
    .background = RGB(0, 192, 192),
    .lengthDefault = "1",
    .lengthLabel = {"lblSize", 120, 360, 1215, 615},
    .lengthText = QT_TRANSLATE_NOOP("TemplateForm", "Side Length: (inches)"),
    .lengthBack = RGB(255, 255, 0),
    .text = {"txtLeng", 1560, 360, 855, 495},
    .print = {"cmdPrintIt", 240, 1320, 1935, 1095},
    .exit = {"cmdExit", 360, 2640, 1575, 615},
    .description = {"lblInfo", 120, 3480, 2295, 1815},
    .descriptionText = QT_TRANSLATE_NOOP("TemplateForm", "This makes a pyramid which is one-sixth of a cube. Use it to make the stellated octahedron "
                       "which folds.  You need 24 of them."),
    .descriptionBack = RGB(192, 255, 255),
    .descriptionPoints = 11,
    .instruction = {"lblInstruct", 120, 5520, 2295, 1215},
    .instructionText = QT_TRANSLATE_NOOP("TemplateForm", "Cut on the solid and fold on the dotted lines.  Tape where the edges meet."),
    .instructionBack = RGB(0, 192, 192),
    .instructionFont = "Arial",
    .instructionPoints = 11.25,
    .menuCaption = QT_TRANSLATE_NOOP("TemplateForm", "Info"),
    .info = {{QT_TRANSLATE_NOOP("TemplateForm", "Info #1"),
      QT_TRANSLATE_NOOP("TemplateForm", "You should see 4 congruent shapes here.  They are made up of 1 squares and 4 triangles.  Cut on all the "
      "solid lines to cut them out.  Fold on the dotted to get a shape which is one-sixth of a cube.  The "
      "triangle vertexes will all meet at what would be the center of the cube.  Six of these shapes will form "
      "a cube.")},
     {QT_TRANSLATE_NOOP("TemplateForm", "8 half cubes forms a Cube and Stellated shape"),
      QT_TRANSLATE_NOOP("TemplateForm", "You can place 3 of these together to form a half cube.  Use 8 of the half cubes to make a stellated "
      "shape.  If you tape the half-cubes together just right (8 symmetrical unions), you may bend or fold the "
      "half cubes from the cube to the Stellated shape and back to a cube.")}},
};
} // namespace

// Runs after the base constructor, which sets the three labels copied here; before that they would
// point nowhere.
frmOneSixthCube::frmOneSixthCube() : TemplateForm(kDesign) {
    lblSize = lengthLabel_;
    lblInfo = descriptionLabel_;
    lblInstruct = instructionLabel_;
}

// The close box leaves this window as its Exit does, then lets it unload.
bool frmOneSixthCube::Form_QueryUnload() {
    // Goes through the Exit handler so that both ways out stay alike if that handler changes.
    cmdExit_Click();
    return false;
}

void frmOneSixthCube::DrawPreview(Canvas& c, Integer L) { PyramidPreview(c, L); }
// Draws for the printed sheet and for FitOnPage, so a change to it alters both.
void frmOneSixthCube::DrawPage(Canvas& c, Integer L) { PyramidPage(c, L); }

} // namespace gp
