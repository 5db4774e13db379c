#include "GridCells.h"

#include "platform/dialogs.h"

namespace gp {

std::optional<GridCells> ReadGridCells(const QString& width, const QString& height, const QString& thickness) {
    const double thickValue = Int(Val(thickness));
    const double cwValue = Int(Val(width) * 1440);
    const double chValue = Int(Val(height) * 1440);
    // Refuse what gives no grid before the printer hears of it: the loops
    // need cells of at least one twip, the pen a width of 1 or more.
    if (thickValue < 1) {
        MsgBox(QStringLiteral("The line thickness must be a whole number of 1 or more."), kCritical,
               QStringLiteral("Line thick"));
        return std::nullopt;
    }
    if (cwValue <= 0) {
        MsgBox(QStringLiteral("The width must be more than 0 inches (at least 1/1440 inch)."), kCritical,
               QStringLiteral("Width"));
        return std::nullopt;
    }
    if (chValue <= 0) {
        MsgBox(QStringLiteral("The height must be more than 0 inches (at least 1/1440 inch)."), kCritical,
               QStringLiteral("Height"));
        return std::nullopt;
    }
    return GridCells{FloorI(thickValue), FloorI(cwValue), FloorI(chValue)};
}

} // namespace gp
