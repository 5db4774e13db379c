#include "pages/grids/PuzzleSheet.h"
#include "pages/core/messages.h"

namespace gp {

void PrintPuzzleSheet(Canvas& page) {
    const Integer u = 1440;
    // The outline after its first edge, as offsets from corner to corner.
    const struct { double dx, dy; } moves[] = {
        {1.0 * u, 0},   {0, -u / 2.0},  {-u / 2.0, 0},  {0, -1.0 * u}, {u / 2.0, 0},      {0, -u / 2.0},
        {2.0 * u, 0},   {0, u / 2.0},   {u / 2.0, 0},   {0, -1.0 * u}, {-2.5 * u, 0},     {0, -u / 2.0},
        {-1.0 * u, 0},
    };
    // Only the sheet's own pen moves are set: width, style and orientation
    // stay whatever the printer holds.
    page.SetJobTitle(Messages::tr("Puzzle pieces"));
    const Integer lastColumn = CInt(page.ScaleWidth() - 1440.0);
    const Integer columnPitch = 5184;
    for (Integer x = 800; x <= lastColumn; x = x + columnPitch) {
        const Integer lastRow = CInt(page.ScaleHeight() - 1440.0);
        const Integer rowPitch = CInt(u * 3.1);
        for (Integer y = 800; y <= lastRow; y = y + rowPitch) {
            page.SetCurrentX(x);
            page.SetCurrentY(y);
            page.Line(kStartGiven | kStep, page.CurrentX(), page.CurrentY(), 0, CSng(3.0 * u));
            for (const auto& m : moves) page.Line(kStep, 0, 0, CSng(m.dx), CSng(m.dy));
        }
    }
    page.EndDoc();
}

} // namespace gp
