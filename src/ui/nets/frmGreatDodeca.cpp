/*
 * Turns the shared template window into the one for the great dodecahedron: kDesign gives the base
 * class its look, texts and net, and the two drawing methods pass the side length it has read on
 * to the functions that draw that net.
 */
#include "ui/nets/frmGreatDodeca.h"

namespace gp {

namespace {
// Fields left out take the defaults in TemplateDesign: a 12 point description, Times New Roman for
// the instruction and "&Info" as menu caption. The fields that are given must keep the order of
// their declaration. The controls end at x = 2535 (120 + 2415 for the description), left of the
// nets, which start at 3000.
const TemplateDesign kDesign{
    .net = kGreatDodecaNet,
    .caption = QT_TRANSLATE_NOOP("TemplateForm", "Great Dodecagon Template"),
    .clientHeight = 8415,
    .background = RGB(128, 255, 128),
    .lengthDefault = "1.5",
    .lengthLabel = {"lblSideLeng", 120, 120, 1455, 615},
    .lengthText = QT_TRANSLATE_NOOP("TemplateForm", "Side Length (inches)"),
    .lengthBack = RGB(255, 255, 128),
    .text = {"txtLeng", 1560, 240, 975, 495},
    .print = {"cmdPrintIt", 240, 1080, 2055, 855},
    .exit = {"cmdExit", 480, 2640, 1455, 735},
    .description = {"lblInfo", 120, 3720, 2415, 1695},
    .descriptionText = QT_TRANSLATE_NOOP("TemplateForm", "This makes a template for a Great Dodecagon, raised five pointed stars on each face."),
    .descriptionBack = RGB(192, 255, 192),
    .instruction = {"lblInfo2", 120, 5640, 2295, 855},
    .instructionText = QT_TRANSLATE_NOOP("TemplateForm", "Cut around the outer edge.  Fold the solid lines forward and the dotted line back."),
    .instructionBack = RGB(128, 255, 128),
    .instructionPoints = 11,
    .info = {{QT_TRANSLATE_NOOP("TemplateForm", "What is it?"),
      QT_TRANSLATE_NOOP("TemplateForm", "The you will print a template on paper like the one shown on this screen.  if you change the length of a "
      "side you must exit then return to refresh the screen to see the size.  You need two star like shapes to "
      "make the solid.")},
     {QT_TRANSLATE_NOOP("TemplateForm", "How do I put it together?"),
      QT_TRANSLATE_NOOP("TemplateForm", "Fold the dotted lines back and the solid lines forward.  Fold the triangles together to make small "
      "pyramids.  These pyramids fold into the solid.  When you get all the pyramids together you have a star "
      "with extra pyramids off each edge.  Once you get the two stars with extra pyramids off each edge done.  "
      "Tape the two of them together so the extra pyramids alternate around the middle of the solid.")}},
};
} // namespace

// The base constructor has already made the labels; these members are second names for them, not
// new labels.
frmGreatDodeca::frmGreatDodeca() : TemplateForm(kDesign) {
    lblSideLeng = lengthLabel_;
    lblInfo = descriptionLabel_;
    lblInfo2 = instructionLabel_;
}

void frmGreatDodeca::DrawPreview(Canvas& c, Integer L) { GreatDodecaPreview(c, L); }
// Reached through page(), for printing and for FitOnPage; the preview never comes here.
void frmGreatDodeca::DrawPage(Canvas& c, Integer L) { GreatDodecaPage(c, L); }

} // namespace gp
