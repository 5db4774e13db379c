// The designs of the windows the menu's activities open: caption, client
// area, background and Tab stops. Option buttons in a frame are one stop:
// Tab reaches the chosen one, the arrow keys the others. Where the design
// gives no order (the point-plotting and Explode It windows) it is the
// order of the controls from top to bottom, point by point for the eleven
// points.
#include "support/window_design.h"

using support::RegisterDesign;
using gp::RGB;

namespace {

const std::vector<std::string> kSquares = {"txtWidth", "cmdPrintIt", "cmdExit", "txtHigh", "txtThick"};
const std::vector<std::string> kNet = {"txtLeng", "cmdPrintIt", "cmdExit"};

std::vector<std::string> plus(std::vector<std::string> v, std::initializer_list<const char*> more) {
    v.insert(v.end(), more.begin(), more.end());
    return v;
}

std::vector<std::string> explodeStops() {
    std::vector<std::string> s = {"cmdExit"};
    for (int i = 0; i < 11; ++i) {
        s.push_back("txtX(" + std::to_string(i) + ")");
        s.push_back("txtY(" + std::to_string(i) + ")");
    }
    return plus(s, {"optScalar", "txtStart", "txtEnd", "txtSteps", "txtr11", "txtr12", "txtr21", "txtr22", "cmdBegin",
                    "cmdQuit", "cmdClear", "cmdPlotPoints"});
}

const RegisterDesign designs[] = {
    {"cmdSquares", {"Squares", 6615, 4485, RGB(128, 255, 128), plus(kSquares, {"chkMult", "cmdStart"})}},
    {"cmdTriangle",
     {"Triangle grids", 4680, 3195, RGB(192, 255, 192), {"txtLeng", "txtAngle", "txtThick", "cmdExit", "cmdPrintIt"}}},
    {"cmdHexagon",
     {"Hexagons", 4680, 3195, RGB(192, 255, 192),
      {"txtLeng", "cmdPrintIt", "cmdExit", "txtThick", "cmdHexInscribed", "txtScale", "cmdTarget"}}},
    {"cmdParabola", {"Draw a Parabola", 4680, 3195, RGB(192, 255, 192), {"txtWid", "cmdGraph", "cmdExit", "txtThick"}}},
    {"cmdRhomb", {"RhombusCube Layout Printing", 9405, 8400, RGB(0, 192, 192), kNet}},
    {"cmdHalfCube", {"Folding Half Cube Template", 9405, 8400, RGB(0, 192, 192), kNet}},
    {"cmdDodecaRombus", {"Rhombus Dodecahedron Template", 9405, 8400, RGB(0, 192, 192), kNet}},
    {"cmdGreatDodeca", {"Great Dodecagon Template", 9405, 8415, RGB(128, 255, 128), kNet}},
    {"cmdSquares2", {"Squares", 10620, 7605, RGB(128, 255, 128), plus(kSquares, {"cmdStart"})}},
    {"cmdStickCurves",
     {"Stick Curves", 13875, 9495, RGB(255, 255, 255),
      {"txtAngle", "txtTics", "cmdDrawIt", "cmdExit", "cmdAnimate", "cmdPrintIt", "chkDouble", "optRandColor"}}},
    {"cmdString2",
     {"String Art Point Plotting", 13890, 8985, RGB(255, 255, 255),
      {"Command1", "txtTics", "txtX", "txtY", "chkColorIt", "cmdCycle", "cmdExit", "cmdPrintIt"}}},
    {"cmdAnimate", {"Explode It", 12375, 9390, std::nullopt, explodeStops()}},
    {"Command1", {"Folding One-Sixth Cube Pyramid", 9405, 8400, RGB(0, 192, 192), kNet}},
};

} // namespace
