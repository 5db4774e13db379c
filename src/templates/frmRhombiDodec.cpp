#include "frmRhombiDodec.h"

#include <QLabel>
#include <cmath>

namespace gp {

namespace {
const TemplateDesign kDesign{
    .caption = "Rhombus Dodecahedron Template",
    .jobName = "Rhombic dodecahedron template",
    .clientHeight = 8400,
    .background = RGB(0, 192, 192),
    .lengthDefault = "1.45",
    .lengthLabel = {"lblLength", 240, 240, 1335, 615},
    .lengthText = "Side Length : (inches)",
    .lengthBack = RGB(255, 255, 128),
    .text = {"txtLeng", 1680, 240, 1095, 495},
    .print = {"cmdPrintIt", 360, 1080, 2055, 1095},
    .exit = {"cmdExit", 480, 2400, 1695, 735},
    .description = {"lblInfo2", 120, 3240, 2535, 1575},
    .descriptionText = "If you print more than one template, you will cut out a smaller rhombi.  Remove them.   The "
                       "template only contains large rhombi.",
    .descriptionColoured = false,
    .instruction = {"lblInfo", 120, 5040, 2535, 1095},
    .instructionText = "Cut on the solid lines.  Fold on the dashed lines.",
    .instructionBack = RGB(0, 255, 255),
    .redrawLimit = 4,
    .redrawInclusive = false,
    .linesPerNet = 38,
    .info = {{"Info",
      "This shape is formed by 12 faces.  It can also be made up using 4 rhombi-cubes.  This shape is a packing "
      "solid.  It packs space without gaps and Bees use something similar."}},
};

// Nets of a row stand 2 L cos a2 + L apart so their side rhombi interlock;
// rows stand one column height apart. margin is where the first net's
// leftmost point goes.
void Tile(Canvas& c, Integer L, Integer margin) {
    const RhombusAngles an = RhombAngles();
    const Integer W = CInt(c.ScaleWidth());
    const Integer H = CInt(c.ScaleHeight());
    Integer y = 0;
    while (H - (6 * L) * std::sin(an.a1) >= y) {
        double xf = L * std::cos(an.a1) + L * std::cos(an.a2) + margin;
        for (;;) {
            const Integer x = CInt(xf);
            if (!(W - L - L * std::cos(an.a2) >= x)) break;
            DrawRhombiDodecNet(c, L, x, y);
            xf = (2 * L) * std::cos(an.a2) + (x + L);
        }
        y = CInt((6 * L) * std::sin(an.a1) + y);
    }
}
} // namespace

frmRhombiDodec::frmRhombiDodec() : TemplateForm(kDesign) {
    lblLength = lengthLabel_;
    lblInfo2 = descriptionLabel_;
    lblInfo = instructionLabel_;
    lblInfo2->setVisible(false);
}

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

void DrawRhombiDodecNet(Canvas& c, Integer L, Integer x, Integer y) {
    const RhombusAngles an = RhombAngles();
    const double e = L;
    const double px = L * std::cos(an.a1), py = L * std::sin(an.a1);  // p; q is (-px, py)
    const double vx = L * std::cos(an.a2), vy = L * std::sin(an.a2);  // v; w is (-vx, vy)
    auto step = [&](double sx, double sy) { c.Line(kStep, 0, 0, CSng(sx), CSng(sy)); };

    // Cut: down the right side, rhombus by rhombus, back up the left.
    c.SetDrawStyle(0);
    c.Line(kStartGiven | kStep, x, y, L, 0);
    for (int i = 0; i < 3; ++i) {
        step(vx, vy);
        step(-px, py);
        step(-vx, -vy);
        step(px, py);
    }
    step(-e, 0);
    for (int i = 0; i < 3; ++i) {
        step(-vx, vy);
        step(-px, -py);
        step(vx, -vy);
        step(px, -py);
    }
    step(e, 0);
    // Fold: the zig-zag of the central column, from the top right corner.
    c.SetDrawStyle(1);
    for (int i = 0; i < 3; ++i) {
        step(-px, py);
        step(-e, 0);
        step(px, py);
        if (i < 2) step(e, 0);
    }
    c.SetDrawStyle(0);
}

void RhombiDodecPreview(Canvas& c, Integer L) { Tile(c, L, 3000); }
void RhombiDodecPage(Canvas& c, Integer L) { Tile(c, L, 0); }

} // namespace gp
