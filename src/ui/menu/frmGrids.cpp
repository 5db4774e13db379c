#include "ui/menu/frmGrids.h"

#include "app/version.h"
#include "pages/core/dialogs.h"
#include "pages/grids/RulerPage.h"
#include "ui/forms/event_boundary.h"
#include "ui/forms/looks.h"
#include "ui/forms/program_end.h"
#include "ui/menu/activities.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_choice_box.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPushButton>

namespace gp {

frmGrids::frmGrids() : Form(QStringLiteral("Types of Grid Pages"), 9000, 7245, RGB(0, 192, 192)) {
    // In tab order: Exit, then the activities.
    cmdExit = AddButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 360, 4320, 1455, 735);
    SetFont(cmdExit, QStringLiteral("Arial"), 12, false);
    WrapCaption(cmdExit);
    OnClick(cmdExit, [this] { cmdExit_Click(); });
    QPushButton* previous = cmdExit;
    for (const Activity& a : Activities()) {
        QPushButton* b = AddButton(QString::fromLatin1(a.button), QString::fromLatin1(a.caption), a.left, a.top,
                                   a.width, a.height);
        SetFont(b, QString::fromLatin1(a.font), a.fontSize, true);
        SetButtonFace(b, RGB(255, 255, 0));
        WrapCaption(b);
        OnClick(b, [open = a.open] { open().ShowModal(); });
        setTabOrder(previous, b);
        previous = b;
    }
    // Above the client area, which keeps its designed size.
    mnuPrinter = AddMenu(QStringLiteral("mnuPrinter"), QStringLiteral("&Printer"));
    mnuChoosePrinter = AddMenuItem(mnuPrinter, QStringLiteral("mnuChoosePrinter"), QStringLiteral("Printer and &Copies..."));
    mnuPrinter->addSeparator();
    mnuRulerPage = AddMenuItem(mnuPrinter, QStringLiteral("mnuRulerPage"), QStringLiteral("Print a &Ruler Page"));
    AddPageItems(mnuPrinter, {{"RulerPage", QStringLiteral("the Ruler Page"), [this] { mnuRulerPage_Click(); }}});
    // The entry names where pages print now.
    connect(mnuPrinter, &QMenu::aboutToShow, this, [this] {
        mnuChoosePrinter->setText(QStringLiteral("Printer and &Copies (%1)...").arg(whereTo()));
    });
    OnClick(mnuChoosePrinter, [this] { mnuChoosePrinter_Click(); });
    OnClick(mnuRulerPage, [this] { mnuRulerPage_Click(); });
    mnuAbout = AddMenuCommand(QStringLiteral("mnuAbout"), QStringLiteral("&About"));
    OnClick(mnuAbout, [this] { mnuAbout_Click(); });
    cmdExit->setFocus();
}

QPushButton* frmGrids::ActivityButton(const char* name) const {
    return FindActivity(name) ? findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
}

void frmGrids::cmdExit_Click() { EndProgram(); }

QString frmGrids::whereTo() const { return WherePagesPrint(); }

void frmGrids::mnuChoosePrinter_Click() { ChoosePrinterAndCopies(); }

void frmGrids::mnuRulerPage_Click() { PrintRulerPage(Printer()); }

void frmGrids::mnuAbout_Click() {
    MsgBox(QStringLiteral("Grid Pages, version " GRIDPAGES_VERSION "\n\n"
                          "Grid paper, polyhedron nets, string art and a matrix animation "
                          "for geometry lessons, printed at true size.\n\n"
                          "Pages print on %1.")
               .arg(whereTo()),
           kOkOnly, QStringLiteral("About Grid Pages"));
}

void frmGrids::closeEvent(QCloseEvent* e) {
    e->accept();
    RunHandler([] { EndProgram(); });
}

} // namespace gp
