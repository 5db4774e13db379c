#pragma once
#include "pages/nets/HalfCubeNet.h"
#include "ui/nets/TemplateForm.h"

namespace gp {

// Sheets of nets that fold into half a cube: three squares round one corner
// and six triangles reaching to the cube's centre.
class frmHalfCube : public TemplateForm {
public:
    frmHalfCube();

    QLabel *lblLeng, *lblwhatit, *lblInfo;

    bool Form_QueryUnload() override;

protected:
    void DrawPreview(Canvas& c, Integer L) override;
    void DrawPage(Canvas& c, Integer L) override;
};

} // namespace gp
