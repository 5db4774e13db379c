#pragma once
#include "pages/core/lengths.h"
#include "pages/core/numbers.h"
#include "pages/core/page_bounds.h"

#include <QString>
#include <functional>
#include <optional>

namespace gp {

// The cell size and line width of a square grid page, as typed.
struct GridCells {
    int thick;       // printer dots
    Integer cw, ch;  // twips; 0 for a size that is not in 16 bits
    double widthTwips, heightTwips;  // whole twips as typed, perhaps not in 16 bits
    Unit wu = Unit::Inch, hu = Unit::Inch;  // as each was typed
};
// "0.5 x 0.5 in", "1 cm x 0.5 in": the cell size for a title.
QString CellSizeName(const GridCells& cells);

// Reads the three fields of a square grid window. A line thinner than 1, or
// two sizes that give no cells at all, is refused with a message naming the
// field, and nothing comes back.
std::optional<GridCells> ReadGridCells(const QString& width, const QString& height, const QString& thickness);

// Measures the page `draw` gives for cells of cw x ch twips. When it would
// not print (a size under a twip or past 16 bits, a 16-bit value overflows,
// or the page takes too many lines), tells the user which width or height
// works instead and says false.
bool CheckGridCells(Canvas& page, const GridCells& cells, const QString& width, const QString& height,
                    const std::function<void(Canvas&, Integer cw, Integer ch)>& draw);

} // namespace gp
