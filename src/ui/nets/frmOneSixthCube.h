#pragma once
#include "pages/nets/PyramidNet.h"
#include "ui/nets/TemplateForm.h"

namespace gp {

// Sheets of nets of the square pyramid that is one sixth of a cube.
class frmOneSixthCube : public TemplateForm {
public:
    frmOneSixthCube();

    QLabel *lblSize, *lblInfo, *lblInstruct;

    bool Form_QueryUnload() override;

protected:
    void DrawPreview(Canvas& c, Integer L) override;
    void DrawPage(Canvas& c, Integer L) override;
};

} // namespace gp
