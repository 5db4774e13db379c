#pragma once
#include "pages/nets/GreatDodecaNet.h"
#include "ui/nets/TemplateForm.h"

namespace gp {

// Nets of a great dodecahedron: five-armed stars of triangles with edges
// of two lengths, L and a = L / 1.618.
class frmGreatDodeca : public TemplateForm {
public:
    frmGreatDodeca();

    QLabel *lblSideLeng, *lblInfo, *lblInfo2;

protected:
    void DrawPreview(Canvas& c, Integer L) override;
    void DrawPage(Canvas& c, Integer L) override;
};

} // namespace gp
