/*
 * Sets up the shared template window for the rhombi-cube net: the base class builds the controls
 * from kDesign and reads the side length, and the drawing methods pass it on to the rhombi-cube
 * functions.
 */
#include "ui/nets/frmRhombiCube.h"

namespace gp {

namespace {
// The texts are only marked for translation here; TemplateForm looks them up when it shows them,
// under the context "TemplateForm", so each mark must keep that context. Pieces of a split text
// join into one string, and the whole of it is the key: after a change of wording the old
// translation is no longer found. The widest control, the length box, ends at 1800 + 975 = 2775,
// left of the nets at 3000.
const TemplateDesign kDesign{
    .net = kRhombiCubeNet,
    .caption = QT_TRANSLATE_NOOP("TemplateForm", "RhombusCube Layout Printing"),
    .clientHeight = 8400,
    .background = RGB(0, 192, 192),
    .lengthDefault = "1",
    .lengthLabel = {"lblLengthRC", 240, 360, 1575, 615},
    .lengthText = QT_TRANSLATE_NOOP("TemplateForm", "Side Length (inches)"),
    .lengthBack = RGB(255, 255, 128),
    .text = {"txtLeng", 1800, 360, 975, 585},
    .print = {"cmdPrintIt", 360, 1440, 1935, 975},
    .exit = {"cmdExit", 600, 2760, 1695, 855},
    .description = {"lblwhatit", 120, 3840, 2535, 1455},
    .descriptionText = QT_TRANSLATE_NOOP("TemplateForm", "This makes a template for the folding puzzle to form four rhombus faced dodecahedrons."),
    .descriptionBack = RGB(192, 255, 255),
    .instruction = {"lblInfo", 120, 5520, 2535, 975},
    .instructionText = QT_TRANSLATE_NOOP("TemplateForm", "Cut on the solid lines and fold on the dashed lines."),
    .instructionBack = RGB(0, 192, 192),
    .info = {{QT_TRANSLATE_NOOP("TemplateForm", "Info #1"),
      QT_TRANSLATE_NOOP("TemplateForm", "This is called a rhombi-cube because it has 6 congruent faces which are Rhombi.  Like taking a square and "
      "slide it to get a rhombus.  Take a cube and slide all its faces to get a 'rhombi-cube'.  Four of the "
      "rhombi-cubes form a packing dodecahedron.  You may note the Bee-hive like interfaces at each vertex.")},
     {QT_TRANSLATE_NOOP("TemplateForm", "Connecting them"),
      QT_TRANSLATE_NOOP("TemplateForm", "If you connect 16 of the rhombi-cubes in a particular orientation, you can fold them into 4 of the "
      "dodecahedrons.  The 4 dodecahedrons can be in different orientations to each other.  One certain "
      "connection will fold from one orientation of the dodecahedrons to another.")}},
};
} // namespace

// Gives the base class's labels this window's names; lblInfo is the instruction and lblwhatit the
// description.
frmRhombiCube::frmRhombiCube() : TemplateForm(kDesign) {
    lblLengthRC = lengthLabel_;
    lblwhatit = descriptionLabel_;
    lblInfo = instructionLabel_;
}

// L comes from the base class, which has already read the text box; nothing here looks at the
// typed text.
void frmRhombiCube::DrawPreview(Canvas& c, Integer L) { RhombiCubePreview(c, L); }
void frmRhombiCube::DrawPage(Canvas& c, Integer L) { RhombiCubePage(c, L); }

} // namespace gp
