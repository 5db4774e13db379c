#pragma once
#include "TemplateForm.h"

#include <array>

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

// The net's eight corner points relative to its position, X(k) and Y(k) at
// index k = 1..8 (index 0 unused).
struct PyramidPoints {
    std::array<Integer, 9> X{}, Y{};
};
PyramidPoints PyramidCorners(Integer L);
// One net with the top-left corner of its square at (x, y).
void DrawPyramidNet(Canvas& c, const PyramidPoints& p, Integer x, Integer y);
void PyramidPreview(Canvas& c, Integer L);
void PyramidPage(Canvas& c, Integer L);

} // namespace gp
