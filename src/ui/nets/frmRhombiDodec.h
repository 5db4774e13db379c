#pragma once
#include "pages/nets/RhombiDodecNet.h"
#include "ui/nets/TemplateForm.h"

namespace gp {

// Nets of the rhombic dodecahedron: a zig-zag column of six rhombi with
// three more hanging on each side.
class frmRhombiDodec : public TemplateForm {
public:
    frmRhombiDodec();

    QLabel *lblLength, *lblInfo2, *lblInfo;

    bool Form_QueryUnload() override;

protected:
    void DrawPreview(Canvas& c, Integer L) override;
    void DrawPage(Canvas& c, Integer L) override;
    void LengthRead(double inches) override;
};

} // namespace gp
