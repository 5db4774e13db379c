#include "ui/nets/frmRhombiDodec.h"

#include <QLabel>

namespace gp {

namespace {
const TemplateDesign kDesign{
    .net = kRhombiDodecNet,
    .caption = QT_TRANSLATE_NOOP("TemplateForm", "Rhombus Dodecahedron Template"),
    .clientHeight = 8400,
    .background = RGB(0, 192, 192),
    .lengthDefault = "1.45",
    .lengthLabel = {"lblLength", 240, 240, 1335, 615},
    .lengthText = QT_TRANSLATE_NOOP("TemplateForm", "Side Length : (inches)"),
    .lengthBack = RGB(255, 255, 128),
    .text = {"txtLeng", 1680, 240, 1095, 495},
    .print = {"cmdPrintIt", 360, 1080, 2055, 1095},
    .exit = {"cmdExit", 480, 2400, 1695, 735},
    .description = {"lblInfo2", 120, 3240, 2535, 1575},
    .descriptionText = QT_TRANSLATE_NOOP("TemplateForm", "If you print more than one template, you will cut out a smaller rhombi.  Remove them.   The "
                       "template only contains large rhombi."),
    .descriptionColoured = false,
    .instruction = {"lblInfo", 120, 5040, 2535, 1095},
    .instructionText = QT_TRANSLATE_NOOP("TemplateForm", "Cut on the solid lines.  Fold on the dashed lines."),
    .instructionBack = RGB(0, 255, 255),
    .info = {{QT_TRANSLATE_NOOP("TemplateForm", "Info"),
      QT_TRANSLATE_NOOP("TemplateForm", "This shape is formed by 12 faces.  It can also be made up using 4 rhombi-cubes.  This shape is a packing "
      "solid.  It packs space without gaps and Bees use something similar.")}},
};
} // namespace

frmRhombiDodec::frmRhombiDodec() : TemplateForm(kDesign) {
    lblLength = lengthLabel_;
    lblInfo2 = descriptionLabel_;
    lblInfo = instructionLabel_;
    lblInfo2->setVisible(false);
}

// The close box leaves this window as its Exit does, then lets it unload.
bool frmRhombiDodec::Form_QueryUnload() {
    cmdExit_Click();
    return false;
}

// Small enough for nets side by side: the gaps between them look like
// rhombi, which the user should throw away. Once said, it stays said.
void frmRhombiDodec::LengthRead(double inches) {
    if (inches < 1.46) lblInfo2->setVisible(true);
}

void frmRhombiDodec::DrawPreview(Canvas& c, Integer L) { RhombiDodecPreview(c, L); }
void frmRhombiDodec::DrawPage(Canvas& c, Integer L) { RhombiDodecPage(c, L); }

} // namespace gp
