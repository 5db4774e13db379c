#pragma once
#include "TemplateForm.h"

namespace gp {

// Sheets of nets of the rhombi-cube: a cube whose six faces are slid into
// rhombi of 70.53 and 109.47 degrees.
class frmRhombiCube : public TemplateForm {
public:
    frmRhombiCube();

    QLabel *lblLengthRC, *lblwhatit, *lblInfo;

protected:
    void DrawPreview(Canvas& c, Integer L) override;
    void DrawPage(Canvas& c, Integer L) override;
};

// One net from its left corner P = (x, y). Leaves DrawStyle at 1.
void DrawRhombiCubeNet(Canvas& c, Integer L, Integer x, Integer y);
void RhombiCubePreview(Canvas& c, Integer L);
void RhombiCubePage(Canvas& c, Integer L);

} // namespace gp
