/*
 * Builds the main menu window and answers its menu bar. A table drives the buttons: each row makes
 * one button, stores it in its field and ties its click to a plain function that opens an
 * activity's window or ends the program. The menu bar entries go to the form's own handlers
 * instead. Where pages print is worked out afresh each time it is shown, so the menu entry, the
 * notice and the About box follow a change of printer. Closing this window ends the whole program.
 */
#include "frmGrids.h"

#include "app/version.h"
#include "grids/RulerPage.h"
#include "platform/dialogs.h"
#include "platform/print_service.h"
#include "platform/printer.h"
#include "platform/printer_choice_box.h"
#include "platform/sent_notice.h"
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

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <string_view>

namespace gp {

frmGrids::frmGrids() : Form(QStringLiteral("Types of Grid Pages"), 9000, 7245, RGB(0, 192, 192)) {
    struct ButtonDesign {
        // Points at the form's field for this button. The fields have no initial value, so a
        // button field without a row here would stay unset.
        QPushButton** slot;
        const char* name;
        const char* caption;
        int l, t, w, h;
        const char* font;
        double size;
        bool bold;
        // A plain function pointer carries no form with it, so an action that needs this window
        // cannot be put in the table and has to be connected separately, as the menu entries are.
        void (*action)();  // what a click does
    };
    // In tab order.
    const ButtonDesign buttons[] = {
        {&cmdExit, "cmdExit", "E&xit", 360, 4320, 1455, 735, "Arial", 12, false, &EndProgram},
        {&cmdSquares, "cmdSquares", "Multiplication Table and Squares", 240, 120, 1815, 975, "Arial", 12, true, &gp::ShowModal<frmSquares>},
        {&cmdTriangle, "cmdTriangle", "Triangles", 2880, 120, 1815, 975, "Arial", 12, true, &gp::ShowModal<frmTriangle>},
        {&cmdHexagon, "cmdHexagon", "Hexagons", 2880, 1440, 1815, 975, "Arial", 12, true, &gp::ShowModal<frmHexagon>},
        {&cmdParabola, "cmdParabola", "Parabola", 2880, 5400, 1815, 735, "Arial", 12, true, &gp::ShowModal<frmParabola>},
        {&cmdRhomb, "cmdRhomb", "RhombusCube Template", 5520, 360, 1695, 855, "Arial Narrow", 12, true, &gp::ShowModal<frmRhombiCube>},
        {&cmdHalfCube, "cmdHalfCube", "Folding Half Cube Template", 5520, 1320, 1695, 855, "Arial Narrow", 12, true, &gp::ShowModal<frmHalfCube>},
        {&cmdDodecaRombus, "cmdDodecaRombus", "Rhombus Dodecahedron Template", 5520, 2280, 1695, 855, "Arial", 9.75, true, &gp::ShowModal<frmRhombiDodec>},
        {&cmdGreatDodeca, "cmdGreatDodeca", "Great Dodecagon Template", 5520, 3240, 1695, 855, "Arial", 9.75, true, &gp::ShowModal<frmGreatDodeca>},
        {&cmdSquares2, "cmdSquares2", "Centered Squares", 240, 1440, 1815, 975, "Arial", 12, true, &gp::ShowModal<frmSquares2>},
        {&cmdStickCurves, "cmdStickCurves", "String Art", 240, 2760, 1815, 855, "Arial", 12, true, &gp::ShowModal<frmStickCurves>},
        {&cmdString2, "cmdString2", "String Art 2", 2880, 2760, 1815, 855, "Arial", 12, true, &gp::ShowModal<frmString2>},
        {&cmdAnimate, "cmdAnimate", "Explode It", 2880, 3960, 1815, 855, "Arial", 12, true, &gp::ShowModal<frmExplodeIt>},
        {&Command1, "Command1", "Pyramid = 1/6 Cube", 5520, 4320, 1695, 735, "Arial", 9.75, true, &gp::ShowModal<frmOneSixthCube>},
    };
    QPushButton* previous = nullptr;
    for (const ButtonDesign& s : buttons) {
        QPushButton* b = AddButton(QString::fromLatin1(s.name), QString::fromLatin1(s.caption), s.l, s.t, s.w, s.h);
        SetFont(b, QString::fromLatin1(s.font), s.size, s.bold);
        // Compared as a string_view because == between two char pointers would compare addresses,
        // not text. The Exit button alone keeps its normal face, and it is found by this name, so
        // the name has to match its row.
        if (std::string_view(s.name) != "cmdExit") SetButtonFace(b, RGB(255, 255, 0));
        WrapCaption(b);
        *s.slot = b;
        OnClick(b, s.action);
        // Links each button to the one before it, so the order of the rows is the order of the Tab
        // key. The first row has nothing to link to.
        if (previous) setTabOrder(previous, b);
        previous = b;
    }
    // Above the client area, which keeps its designed size.
    mnuPrinter = AddMenu(QStringLiteral("mnuPrinter"), QStringLiteral("&Printer"));
    mnuChoosePrinter = AddMenuItem(mnuPrinter, QStringLiteral("mnuChoosePrinter"), QStringLiteral("Printer and &Copies..."));
    mnuPrinter->addSeparator();
    mnuRulerPage = AddMenuItem(mnuPrinter, QStringLiteral("mnuRulerPage"), QStringLiteral("Print a &Ruler Page"));
    // Given the same handler as the menu entry above, so a change to how the ruler page prints
    // belongs in mnuRulerPage_Click.
    AddPageItems(mnuPrinter, {{"RulerPage", QStringLiteral("the Ruler Page"), [this] { mnuRulerPage_Click(); }}});
    // The entry names where pages print now.
    connect(mnuPrinter, &QMenu::aboutToShow, this, [this] {
        mnuChoosePrinter->setText(QStringLiteral("Printer and &Copies (%1)...").arg(whereTo()));
    });
    OnClick(mnuChoosePrinter, [this] { mnuChoosePrinter_Click(); });
    OnClick(mnuRulerPage, [this] { mnuRulerPage_Click(); });
    mnuAbout = AddMenuCommand(QStringLiteral("mnuAbout"), QStringLiteral("&About"));
    OnClick(mnuAbout, [this] { mnuAbout_Click(); });
    // Exit is also the first row of the table, so the focus starts where the tab order does.
    cmdExit->setFocus();
}

void frmGrids::cmdExit_Click() { EndProgram(); }

QString frmGrids::whereTo() const {
    const PrinterChoice c = ChosenPrinter();
    // The system default is looked up only when no printer has been chosen by name; otherwise an
    // empty string is passed in its place.
    return DescribeChoice(c, c.printer.isEmpty() ? SystemDefaultPrinter() : QString());
}

void frmGrids::mnuChoosePrinter_Click() {
    const std::optional<PrinterChoice> c = AskPrinterChoice(ListPrintQueues(), ChosenPrinter());
    // Without an answer the earlier choice stays in force, and no notice appears.
    if (!c) return;
    // A false result means the choice could not be stored, not that it was refused. The user is
    // told so, and the handler then goes on to the notice as usual.
    if (!SetChosenPrinter(*c))
        MsgBox(QStringLiteral("The printer and copies chosen hold until Grid Pages ends: they could not be kept "
                              "for the next time in \"%1\".")
                   .arg(QDir::toNativeSeparators(PrinterSettingsPath())),
               kOkOnly, kPrinterTitle);
    // Has to follow SetChosenPrinter, because whereTo reads the choice back through ChosenPrinter.
    ShowSentNotice(QStringLiteral("Pages print on %1.").arg(whereTo()));
}

void frmGrids::mnuRulerPage_Click() { PrintRulerPage(Printer()); }

void frmGrids::mnuAbout_Click() {
    // GRIDPAGES_VERSION has to be a string literal, since it is joined to its neighbours at
    // compile time.
    MsgBox(QStringLiteral("Grid Pages, version " GRIDPAGES_VERSION "\n\n"
                          "Grid paper, polyhedron nets, string art and a matrix animation "
                          "for geometry lessons, printed at true size.\n\n"
                          "Pages print on %1.")
               .arg(whereTo()),
           kOkOnly, QStringLiteral("About Grid Pages"));
}

void frmGrids::closeEvent(QCloseEvent* e) {
    e->accept();
    // main turns off quitting when the last window closes, so accepting the event alone would
    // leave the event loop running with the menu gone.
    RunHandler([] { EndProgram(); });
}

} // namespace gp
