#pragma once
#include "pages/core/canvas.h"
#include "pages/core/page_bounds.h"

#include <QString>
#include <functional>

namespace gp {

inline constexpr int kPreviewTwipsPerInch = 800;
inline constexpr int kPrintTwipsPerInch = 1440;

// What the pages need to know of one kind of net.
struct NetKind {
    const char* jobName;  // what the print queue calls its pages
    // The lines of one net, the first ones a sheet draws.
    int linesPerNet;
    // A typed side redraws the preview for 0 < v < redrawLimit (or <= when
    // inclusive); a larger one only says it is too large to show.
    double redrawLimit;
    bool redrawInclusive;
};

// The nets tiled over the window (from x = 3000) or over the page, for a
// side of L twips.
using NetTiler = std::function<void(Canvas&, Integer)>;
// Told the side in inches right after it is read, before the nets are drawn.
using SideRead = std::function<void(double inches)>;

// Whether the window's preview can show a side of `twips`.
bool NetPreviewFits(Canvas& window, double twips, const NetTiler& preview);
// Whether a side of `twips` (perhaps under 1 or past 16 bits) prints at
// least one whole net on `page` within the line budget, and if not, the
// nearest sides that do.
LengthFit FitNetOnPage(Canvas& page, double twips, int linesPerNet, const NetTiler& draw);

// The preview of the typed side on the window, or a note in the preview
// area saying why no net is shown.
void PreviewNets(Canvas& window, const QString& length, const NetTiler& preview, const SideRead& read);
// After the side field changed: the preview again when the side is small
// enough to show, else the note that it is too large.
void PreviewChangedSide(Canvas& window, const QString& length, const NetKind& kind, const NetTiler& preview,
                        const SideRead& read);
// The true-size page of the typed side, or a message saying which sides work.
void PrintNets(Canvas& page, const QString& length, const NetKind& kind, const NetTiler& draw, const SideRead& read);

// The angles of the rhombi of the rhombi-cube and the rhombic dodecahedron:
// a1, the acute angle (cos a1 = 1/3), and a2, the slope of the slanted and
// side rhombi (cos a2 = 7/9).
struct RhombusAngles {
    double a1, a2;
};
RhombusAngles RhombAngles();

} // namespace gp
