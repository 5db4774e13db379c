#pragma once
#include "pages/core/canvas.h"
#include "pages/stringart/StickCurves.h"
#include "pages/stringart/StringArt.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <unordered_map>
#include <vector>

namespace gp {

// A card for curve stitching, in twips, the figure in a frame of its own
// (the page places it): the holes to prick, the lines they lie on, and the
// threads, each joining two holes that carry its number.
struct StitchPlan {
    struct Hole {
        QPointF at;
        QPointF outward;           // unit vector: the side its number goes on
        bool eitherSide = false;   // the number may go on the other side instead
        std::vector<int> numbers;  // sorted; none where no crossing thread ends
    };
    std::vector<Hole> holes;
    std::vector<QLineF> lines;

    // Adds a hole, or gives the one already there (within a hundredth of a
    // twip): its index.
    int AddHole(QPointF at, QPointF outward, bool eitherSide = false);
    // A thread of `number` between holes a and b.
    void Thread(int a, int b, int number);

private:
    std::unordered_map<long long, std::vector<int>> index_;  // holes by their twip
};

// The radius of a hole's circle, and the least spacing of holes on a line
// of the card: three radii, so that the circles stay apart.
inline constexpr double kStitchHoleRadius = 30;
inline constexpr double kLeastHoleSpacing = 90;
// The sizes the numbers are tried in, largest first.
inline constexpr double kStitchFontSizes[] = {10, 9, 8, 7, 6, 5};

// A number as the card prints it: its text and its box, in page twips.
struct StitchLabel {
    int hole = -1;
    QString text;
    QRectF box;
};

// How a plan lies on a page's printable area.
struct StitchLayout {
    bool fits = false;
    bool tooManyLines = false;
    QSizeF needed, area;  // the card with its foot lines, and the printable area
    double fontSize = 0;  // of the numbers; 0 when the holes are too close for them
    QPointF offset;       // added to the plan's coordinates on the page
    std::vector<StitchLabel> labels;
};

// The instruction line at the foot of every card.
QString StitchInstruction();

// Where the plan's numbers go at the largest size that keeps every number
// off every circle and every other number, nearer its own hole than any
// other; and whether the card fits the printable area. Nothing is drawn.
StitchLayout LayOutStitchCard(Canvas& page, const StitchPlan& plan, const QString& note);

// The card of Stick Curves: the figure Draw It shows on a client area of
// windowW x windowH twips at these inputs, at true size (the typed distance
// apart), turned so that its first arm runs down the page. A distance that
// gives no card is refused with a message naming it, and nothing printed.
void PrintStickStitchCard(Canvas& page, const StickInputs& in, Single windowW, Single windowH, StickVars& vars);
// The plan of that card for a window spacing of t twips (truncated, as Draw
// It takes it) and holes `spacing` twips apart on paper.
StitchPlan StickStitchPlan(bool doubled, double deg, double A, Integer t, double spacing, Single windowW, Single windowH);

// The card of String Art 2: the drawing's points and the tics of the sides
// it strings, at true size, turned as Print It turns it; a hole on a side
// is numbered by its tic, counted from the side's first point, so that each
// string joins holes of one number on neighbouring sides. A tic count or a
// drawing that gives no card is refused with a message, and nothing printed.
void PrintArtStitchCard(Canvas& page, const StringArt& art, Integer tics);
StitchPlan ArtStitchPlan(const StringArt& art, Integer tics);

} // namespace gp
