/*
 * Holds the one table that ties a menu button to its caption, its place, the window it opens and
 * the pages that window can print. The table is built on first use, and lookups, listing and
 * additions all work on that same copy. Captions are stored untranslated and translated on each
 * request, so they follow the translator installed at that time.
 */
#include "ui/menu/activities.h"

#include "ui/explode/frmExplodeIt.h"
#include "ui/grids/frmHexagon.h"
#include "ui/grids/frmParabola.h"
#include "ui/grids/frmSquares.h"
#include "ui/grids/frmSquares2.h"
#include "ui/grids/frmTriangle.h"
#include "ui/nets/frmGreatDodeca.h"
#include "ui/nets/frmHalfCube.h"
#include "ui/nets/frmOneSixthCube.h"
#include "ui/nets/frmRhombiCube.h"
#include "ui/nets/frmRhombiDodec.h"
#include "ui/stringart/frmStickCurves.h"
#include "ui/stringart/frmString2.h"

#include <QCoreApplication>
#include <cstring>

namespace gp {

namespace {

// Gives every window type a plain function of one signature, so that its address can sit in a row.
// Building the table therefore opens no window; Instance runs only when the row's function is
// called.
template <class F>
Form& open() { return Instance<F>(); }

// A page row names controls by the object names their windows give them, so renaming a control
// means changing its row too; the compiler cannot catch a mismatch. For example, "squares" and
// "table" both name cmdPrintIt and txtWidth, and "table" adds chkMult. Pages without a length
// field carry kNoLength, and the Explode It row has no pages, so code that walks the pages must
// accept an empty list.
std::vector<Activity>& table() {
    static std::vector<Activity> rows = {
        {"cmdSquares", QT_TRANSLATE_NOOP("Activities", "Multiplication Table and Squares"), 240, 120, 1815, 975, "Arial", 12, "frmSquares",
         &open<frmSquares>, {{"squares", "cmdPrintIt", "txtWidth"}, {"table", "cmdPrintIt", "txtWidth", "chkMult"}}},
        {"cmdTriangle", QT_TRANSLATE_NOOP("Activities", "Triangles"), 2880, 120, 1815, 975, "Arial", 12, "frmTriangle", &open<frmTriangle>,
         {{"triangle", "cmdPrintIt", "txtLeng"}}},
        {"cmdHexagon", QT_TRANSLATE_NOOP("Activities", "Hexagons"), 2880, 1440, 1815, 975, "Arial", 12, "frmHexagon", &open<frmHexagon>,
         {{"honeycomb", "cmdPrintIt", "txtLeng"}, {"target", "cmdTarget", "txtLeng"},
          {"inscribed", "cmdHexInscribed", "txtLeng"}}},
        {"cmdParabola", QT_TRANSLATE_NOOP("Activities", "Parabola"), 2880, 5400, 1815, 735, "Arial", 12, "frmParabola", &open<frmParabola>,
         {{"parabola", "cmdGraph", "txtWid"}}},
        {"cmdRhomb", QT_TRANSLATE_NOOP("Activities", "RhombusCube Template"), 5520, 360, 1695, 855, "Arial Narrow", 12, "frmRhombiCube",
         &open<frmRhombiCube>, {{"rhombicube", "cmdPrintIt", "txtLeng"}}},
        {"cmdHalfCube", QT_TRANSLATE_NOOP("Activities", "Folding Half Cube Template"), 5520, 1320, 1695, 855, "Arial Narrow", 12, "frmHalfCube",
         &open<frmHalfCube>, {{"halfcube", "cmdPrintIt", "txtLeng"}}},
        {"cmdDodecaRombus", QT_TRANSLATE_NOOP("Activities", "Rhombus Dodecahedron Template"), 5520, 2280, 1695, 855, "Arial", 9.75, "frmRhombiDodec",
         &open<frmRhombiDodec>, {{"rhombidodec", "cmdPrintIt", "txtLeng"}}},
        {"cmdGreatDodeca", QT_TRANSLATE_NOOP("Activities", "Great Dodecagon Template"), 5520, 3240, 1695, 855, "Arial", 9.75, "frmGreatDodeca",
         &open<frmGreatDodeca>, {{"greatdodeca", "cmdPrintIt", "txtLeng"}}},
        {"cmdSquares2", QT_TRANSLATE_NOOP("Activities", "Centered Squares"), 240, 1440, 1815, 975, "Arial", 12, "frmSquares2", &open<frmSquares2>,
         {{"centred", "cmdPrintIt", "txtWidth"}, {"puzzle", "cmdStart", kNoLength}}},
        {"cmdStickCurves", QT_TRANSLATE_NOOP("Activities", "String Art"), 240, 2760, 1815, 855, "Arial", 12, "frmStickCurves", &open<frmStickCurves>,
         {{"stick", "cmdPrintIt", "txtTics"}, {"stitchcard", "mnuStitchCard", "txtTics"}}},
        {"cmdString2", QT_TRANSLATE_NOOP("Activities", "String Art 2"), 2880, 2760, 1815, 855, "Arial", 12, "frmString2", &open<frmString2>,
         {{"string2", "cmdPrintIt", kNoLength}, {"stitchcard2", "mnuStitchCard", kNoLength}}},
        {"cmdAnimate", QT_TRANSLATE_NOOP("Activities", "Explode It"), 2880, 3960, 1815, 855, "Arial", 12, "frmExplodeIt", &open<frmExplodeIt>, {}},
        {"Command1", QT_TRANSLATE_NOOP("Activities", "Pyramid = 1/6 Cube"), 5520, 4320, 1695, 735, "Arial", 9.75, "frmOneSixthCube",
         &open<frmOneSixthCube>, {{"pyramid", "cmdPrintIt", "txtLeng"}}},
    };
    return rows;
}

} // namespace

const std::vector<Activity>& Activities() { return table(); }

// Compares names exactly, case included, from the first row on, so with duplicates the earlier row
// wins. The name must not be null. The pointer leads into the table itself.
const Activity* FindActivity(const char* button) {
    for (const Activity& a : table())
        if (std::strcmp(a.button, button) == 0) return &a;
    return nullptr;
}

// The context must stay the same as in the table's QT_TRANSLATE_NOOP marks, or the caption stays
// untranslated.
QString ActivityCaption(const Activity& a) { return QCoreApplication::translate("Activities", a.caption); }

// Growing the vector can move its rows, so pointers from FindActivity and iterators over
// Activities must not be kept across this call.
void AddActivity(Activity row) { table().push_back(std::move(row)); }

} // namespace gp
