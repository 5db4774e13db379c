#include "frmGrids.h"

#include "app/version.h"
#include "platform/dialogs.h"
#include "explode/frmExplodeIt.h"
#include "grids/frmHexagon.h"
#include "grids/frmParabola.h"
#include "grids/frmSquares.h"
#include "grids/frmSquares2.h"
#include "grids/frmTriangle.h"
#include "stringart/frmString2.h"
#include "stringart/frmStickCurves.h"
#include "templates/frmGreatDodeca.h"
#include "templates/frmHalfCube.h"
#include "templates/frmOneSixthCube.h"
#include "templates/frmRhombiCube.h"
#include "templates/frmRhombiDodec.h"

#include <QCloseEvent>
#include <QPushButton>
#include <string_view>

namespace gp {

frmGrids::frmGrids() : Form(QStringLiteral("Types of Grid Pages"), 9000, 7245, RGB(0, 192, 192)) {
    struct ButtonDesign {
        QPushButton** slot;
        const char* name;
        const char* caption;
        int l, t, w, h;
        const char* font;
        double size;
        bool bold;
        void (frmGrids::*handler)();
    };
    // In tab order.
    const ButtonDesign buttons[] = {
        {&cmdExit, "cmdExit", "E&xit", 360, 4320, 1455, 735, "Arial", 12, false, &frmGrids::cmdExit_Click},
        {&cmdSquares, "cmdSquares", "Multiplication Table and Squares", 240, 120, 1815, 975, "Arial", 12, true, &frmGrids::cmdSquares_Click},
        {&cmdTriangle, "cmdTriangle", "Triangles", 2880, 120, 1815, 975, "Arial", 12, true, &frmGrids::cmdTriangle_Click},
        {&cmdHexagon, "cmdHexagon", "Hexagons", 2880, 1440, 1815, 975, "Arial", 12, true, &frmGrids::cmdHexagon_Click},
        {&cmdParabola, "cmdParabola", "Parabola", 2880, 5400, 1815, 735, "Arial", 12, true, &frmGrids::cmdParabola_Click},
        {&cmdRhomb, "cmdRhomb", "RhombusCube Template", 5520, 360, 1695, 855, "Arial Narrow", 12, true, &frmGrids::cmdRhomb_Click},
        {&cmdHalfCube, "cmdHalfCube", "Folding Half Cube Template", 5520, 1320, 1695, 855, "Arial Narrow", 12, true, &frmGrids::cmdHalfCube_Click},
        {&cmdDodecaRombus, "cmdDodecaRombus", "Rhombus Dodecahedron Template", 5520, 2280, 1695, 855, "Arial", 9.75, true, &frmGrids::cmdDodecaRombus_Click},
        {&cmdGreatDodeca, "cmdGreatDodeca", "Great Dodecagon Template", 5520, 3240, 1695, 855, "Arial", 9.75, true, &frmGrids::cmdGreatDodeca_Click},
        {&cmdSquares2, "cmdSquares2", "Centered Squares", 240, 1440, 1815, 975, "Arial", 12, true, &frmGrids::cmdSquares2_Click},
        {&cmdStickCurves, "cmdStickCurves", "String Art", 240, 2760, 1815, 855, "Arial", 12, true, &frmGrids::cmdStickCurves_Click},
        {&cmdString2, "cmdString2", "String Art 2", 2880, 2760, 1815, 855, "Arial", 12, true, &frmGrids::cmdString2_Click},
        {&cmdAnimate, "cmdAnimate", "Explode It", 2880, 3960, 1815, 855, "Arial", 12, true, &frmGrids::cmdAnimate_Click},
        {&Command1, "Command1", "Pyramid = 1/6 Cube", 5520, 4320, 1695, 735, "Arial", 9.75, true, &frmGrids::Command1_Click},
    };
    QPushButton* previous = nullptr;
    for (const ButtonDesign& s : buttons) {
        QPushButton* b = AddButton(QString::fromLatin1(s.name), QString::fromLatin1(s.caption), s.l, s.t, s.w, s.h);
        SetFont(b, QString::fromLatin1(s.font), s.size, s.bold);
        if (std::string_view(s.name) != "cmdExit") SetButtonFace(b, RGB(255, 255, 0));
        WrapCaption(b);
        *s.slot = b;
        OnClick(b, [this, h = s.handler] { (this->*h)(); });
        if (previous) setTabOrder(previous, b);
        previous = b;
    }
    // Above the client area, which keeps its designed size.
    mnuAbout = AddMenuCommand(QStringLiteral("mnuAbout"), QStringLiteral("&About"));
    OnClick(mnuAbout, [this] { mnuAbout_Click(); });
    cmdExit->setFocus();
}

// Each activity opens its window modally over the menu. Buttons of
// activities still to come open nothing yet.
void frmGrids::cmdSquares_Click() { gp::ShowModal<frmSquares>(); }
void frmGrids::cmdTriangle_Click() { gp::ShowModal<frmTriangle>(); }
void frmGrids::cmdHexagon_Click() { gp::ShowModal<frmHexagon>(); }
void frmGrids::cmdParabola_Click() { gp::ShowModal<frmParabola>(); }
void frmGrids::cmdRhomb_Click() { gp::ShowModal<frmRhombiCube>(); }
void frmGrids::cmdHalfCube_Click() { gp::ShowModal<frmHalfCube>(); }
void frmGrids::cmdDodecaRombus_Click() { gp::ShowModal<frmRhombiDodec>(); }
void frmGrids::cmdGreatDodeca_Click() { gp::ShowModal<frmGreatDodeca>(); }
void frmGrids::cmdSquares2_Click() { gp::ShowModal<frmSquares2>(); }
void frmGrids::cmdStickCurves_Click() { gp::ShowModal<frmStickCurves>(); }
void frmGrids::cmdString2_Click() { gp::ShowModal<frmString2>(); }
void frmGrids::cmdAnimate_Click() { gp::ShowModal<frmExplodeIt>(); }
void frmGrids::Command1_Click() { gp::ShowModal<frmOneSixthCube>(); }

void frmGrids::cmdExit_Click() { EndProgram(); }

void frmGrids::mnuAbout_Click() {
    MsgBox(QStringLiteral("Grid Pages, version " GRIDPAGES_VERSION "\n\n"
                          "Grid paper, polyhedron nets, string art and a matrix animation "
                          "for geometry lessons, printed at true size."),
           kOkOnly, QStringLiteral("About Grid Pages"));
}

void frmGrids::closeEvent(QCloseEvent* e) {
    e->accept();
    if (!ProgramEnding()) EndProgram();
}

} // namespace gp
