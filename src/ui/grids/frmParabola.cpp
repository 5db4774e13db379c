/*
 * Takes a coefficient and a line thickness as text and hands both to the parabola printer, from
 * the button or the Page menu. The printer's returned text replaces the thickness field, so the
 * next print starts from it.
 */
#include "ui/grids/frmParabola.h"

#include "ui/forms/looks.h"
#include "ui/printing/printer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gp {

frmParabola::frmParabola() : Form(tr("Draw a Parabola"), 4680, 3195, RGB(192, 255, 192)) {
    Label1 = AddLabel(QStringLiteral("Label1"), tr("Width (a x^2)  a="), 120, 120, 1455, 255);
    SetBackground(Label1, RGB(255, 255, 0));
    SetFont(Label1, QStringLiteral("MS Sans Serif"), 9.75);
    txtWid = AddTextBox(QStringLiteral("txtWid"), QStringLiteral("1"), 1680, 120, 855, 285);
    cmdGraph = AddButton(QStringLiteral("cmdGraph"), tr("Graph It"), 480, 1200, 1695, 735);
    SetButtonFace(cmdGraph, RGB(255, 255, 0));
    SetFont(cmdGraph, QStringLiteral("Arial"), 14.25, true);
    cmdExit = AddButton(QStringLiteral("cmdExit"), tr("E&xit"), 3240, 2160, 1095, 615);
    lblThick = AddLabel(QStringLiteral("lblThick"), tr("Thickness (points)"), 120, 600, 1455, 255);
    SetBackground(lblThick, RGB(255, 255, 0));
    txtThick = AddTextBox(QStringLiteral("txtThick"), QStringLiteral("3"), 1680, 600, 855, 285);
    // Done after the captions and the font are set, since the fit depends on both. Each label ends
    // at 120 + 1455 = 1575, before the fields at 1680.
    ShrinkToFit(Label1);
    ShrinkToFit(lblThick);
    TabOrder({txtWid, cmdGraph, cmdExit, txtThick});
    NameField(Label1, txtWid);
    NameField(lblThick, txtThick);

    OnClick(cmdGraph, [this] { cmdGraph_Click(); });
    OnClick(cmdExit, [this] { cmdExit_Click(); });
    AddPageMenu({{"Graph", tr("Parabola Graph"), [this] { cmdGraph_Click(); }}});
}

// The coefficient field is never rewritten; the thickness changes only if printing returns
// normally.
void frmParabola::cmdGraph_Click() { txtThick->setText(PrintParabola(Printer(), txtWid->text(), txtThick->text())); }

void frmParabola::cmdExit_Click() { Hide(); }

} // namespace gp
