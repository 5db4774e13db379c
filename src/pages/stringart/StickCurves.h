#pragma once
#include "pages/core/canvas.h"

#include <QString>
#include <vector>

namespace gp {

// Which colour the chequered cells get.
enum class FillMode { Random, Same, None };

// What the window's controls hold when a command runs.
struct StickInputs {
    QString angle = QStringLiteral("54");
    QString tics = QStringLiteral(".5");
    bool doubled = false;
    FillMode fill = FillMode::Random;
    bool operator==(const StickInputs&) const = default;
};

// Colour and chequer parity of one fill, in the order they are drawn.
struct FillColour {
    Color color = 0;
    int parity = 0;
};

// The fill colours of one drawing: the first (or only) side's and the
// second's, with the inputs the drawing was made from.
struct ChosenColours {
    bool chosen = false;
    StickInputs drawing;
    FillColour first, second;
    bool isFor(const StickInputs& in) const { return chosen && drawing == in; }
};

// The window's own variables, shared by its commands; each command sets
// them before use.
struct StickVars {
    Integer VertexX = 0, VertexY = 0;
    double AngleRad = 0;
    Single TicInches = 0;
    // Draw It picks the colours of the drawing in the window; its page is
    // printed and previewed in them until the window draws again. A page of
    // other inputs keeps colours of its own, so that its preview and its
    // print agree too.
    ChosenColours window, page;
};

// The figure on the window's client area: one side or the doubled rhombus,
// with the chequered fill unless the mode is None. Refuses (message box,
// nothing drawn) a distance that gives no tics or too many twips to count;
// with more tics than the fill tables hold it draws the strings alone and
// names the distance that brings the colour back.
void DrawStickCurves(Canvas& screen, const StickInputs& in, StickVars& vars);

// Draw It's first steps: the angle checked (10..170) and the distance read,
// both kept in vars; false after a message box.
bool ReadAngleAndDistance(const StickInputs& in, StickVars& vars);
// How many tics Draw It puts on each arm, for an angle of deg degrees (A in
// radians), a spacing of t twips and a client area of SW x SH twips.
Integer WindowTicCount(bool doubled, double deg, double A, Integer t, Single SW, Single SH);

// The same figure on one printer page, turned a quarter turn so the first
// arm runs down the page, at true size, titled after its angle and distance;
// the page is sent with EndDoc. Its fill has the colours the window's
// drawing has when that drawing is of the same inputs.
void PrintStickCurves(Canvas& page, const StickInputs& in, StickVars& vars);

// Clears the window and draws the one-sided figures of 10, 20, ... degrees
// up to the typed angle from one vertex, on top of each other.
void DrawMultiAngles(Canvas& screen, const QString& angle, const QString& tics, StickVars& vars);

// The angle box after a click on its label with the given mouse button.
QString SteppedAngle(const QString& angleText, int button);
// Whether the typed angle lies in 10..170.
bool AngleAccepted(const QString& angleText);
// The "Angle Error" box of a drawing command for an angle outside 10..170,
// quoting what was typed; text that is no number is told so instead.
void SayAngleError(const QString& typed);
// The box for an angle the angle box is left with: the same, without the
// quote, as the box itself still shows it.
void SayAngleLeft(const QString& typed);

// The chequer fill of one side in the arm's own frame: x along the first
// arm from the vertex, h across it (upward on screen). String j runs from
// tic j of the first arm to tic N - j of the slanted arm.
struct StickFill {
    StickFill(int capacity);  // the highest tic index the tables hold
    // along, across: one tic step of the slanted arm in this frame.
    void Build(Integer n, Integer t, Single along, Single across, double angleRad, bool rightAngle);

    struct Hatch {
        Integer xa, ya, xb, yb;  // on string i - 1 and on string i
    };
    // The hatch lines of the cell between strings i - 1, i and k - 1, k.
    std::vector<Hatch> CellHatches(Integer i, Integer k) const;

    Integer N = 0;
    std::vector<Integer> HX;       // tic offsets along the first arm
    std::vector<Single> Px, Ph;    // slanted tics
    std::vector<Single> M;         // inverse slopes of the strings
    std::vector<Single> Xc, Hc;    // crossings (p, q), p < q, row-major
    Single& xc(int p, int q) { return Xc[p * stride_ + q]; }
    Single& hc(int p, int q) { return Hc[p * stride_ + q]; }
    Single xc(int p, int q) const { return Xc[p * stride_ + q]; }
    Single hc(int p, int q) const { return Hc[p * stride_ + q]; }

private:
    int stride_;
};

FillColour DrawFillColour();

} // namespace gp
