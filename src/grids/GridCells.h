#pragma once
#include "platform/numbers.h"

#include <QString>
#include <optional>

namespace gp {

// The cell size and line width of a square grid page, as typed.
struct GridCells {
    Integer thick;   // printer dots
    Integer cw, ch;  // twips
};

// Reads the three fields of a square grid window. Input that gives no grid
// (cells under one twip, a line thinner than 1) is refused with a message
// naming the field, and nothing comes back.
std::optional<GridCells> ReadGridCells(const QString& width, const QString& height, const QString& thickness);

} // namespace gp
