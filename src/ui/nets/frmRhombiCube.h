#pragma once
#include "pages/nets/RhombiCubeNet.h"
#include "ui/nets/TemplateForm.h"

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

} // namespace gp
