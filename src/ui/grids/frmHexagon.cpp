/*
 * Prints three kinds of hexagon page from one set of text fields. Buttons and Page menu entries
 * call the same handlers, so a page comes out alike either way. The honeycomb only reads its
 * fields, while the other two pages write text back, which the next print of any page then starts
 * from.
 */
#include "ui/grids/frmHexagon.h"

#include "ui/forms/looks.h"
#include "ui/printing/printer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gp {

frmHexagon::frmHexagon() : Form(tr("Hexagons"), 4680, 3195, RGB(192, 255, 192)) {
    // Position and width are in the order left, top, width; the height is fixed at 255. Captions
    // are translated here, so callers mark them with QT_TR_NOOP.
    auto label = [this](const char* name, const char* caption, int l, int t, int w, Color back) {
        QLabel* lb = AddLabel(QString::fromLatin1(name), tr(caption), l, t, w, 255);
        SetBackground(lb, back);
        return lb;
    };
    // These buttons share a column from 3120 to 3120 + 1215 = 4335, inside the client width of
    // 4680.
    auto orangeButton = [this](const char* name, const char* caption, int t, int h) {
        QPushButton* b = AddButton(QString::fromLatin1(name), tr(caption), 3120, t, 1215, h);
        SetButtonFace(b, RGB(255, 128, 0));
        SetFont(b, QStringLiteral("Arial"), 9.75, true);
        return b;
    };
    lblSide = label("lblSide", QT_TR_NOOP("Length (inches)"), 120, 120, 1335, RGB(255, 255, 0));
    txtLeng = AddTextBox(QStringLiteral("txtLeng"), QStringLiteral("1"), 1680, 120, 735, 285);
    cmdPrintIt = AddButton(QStringLiteral("cmdPrintIt"), tr("Print It"), 120, 1080, 1455, 735);
    SetButtonFace(cmdPrintIt, RGB(255, 255, 0));
    SetFont(cmdPrintIt, QStringLiteral("Arial"), 12, true);
    cmdExit = AddButton(QStringLiteral("cmdExit"), tr("E&xit"), 240, 2400, 1095, 615);
    lblThick = label("lblThick", QT_TR_NOOP("Thickness (points)"), 120, 600, 1335, RGB(255, 255, 0));
    txtThick = AddTextBox(QStringLiteral("txtThick"), QStringLiteral("4"), 1680, 600, 735, 285);
    cmdHexInscribed = orangeButton("cmdHexInscribed", QT_TR_NOOP("Inscribed on edge"), 2040, 615);
    WrapCaption(cmdHexInscribed);
    lblscale = label("lblscale", QT_TR_NOOP("Scaling Factor:"), 2520, 2760, 1095, RGB(255, 128, 0));
    txtScale = AddTextBox(QStringLiteral("txtScale"), QStringLiteral("0.5"), 3720, 2760, 855, 285);
    cmdTarget = orangeButton("cmdTarget", QT_TR_NOOP("Target"), 1440, 495);
    // The label boxes have fixed widths, but a translated caption can be longer. The scale label
    // has the least room: it ends at 2520 + 1095 = 3615, just short of its field at 3720.
    ShrinkToFit(lblSide);
    ShrinkToFit(lblThick);
    ShrinkToFit(lblscale);
    // Tab goes from the length to Print It and Exit before it reaches the thickness, so the order
    // is not simply down the window.
    TabOrder({txtLeng, cmdPrintIt, cmdExit, txtThick, cmdHexInscribed, txtScale, cmdTarget});
    NameField(lblSide, txtLeng);
    NameField(lblThick, txtThick);
    NameField(lblscale, txtScale);

    OnClick(cmdPrintIt, [this] { cmdPrintIt_Click(); });
    OnClick(cmdTarget, [this] { cmdTarget_Click(); });
    OnClick(cmdHexInscribed, [this] { cmdHexInscribed_Click(); });
    OnClick(cmdExit, [this] { cmdExit_Click(); });
    AddPageMenu({{"PrintIt", tr("Hexagon Grid"), [this] { cmdPrintIt_Click(); }},
                 {"Target", tr("Target"), [this] { cmdTarget_Click(); }},
                 {"HexInscribed", tr("Inscribed on Edge"), [this] { cmdHexInscribed_Click(); }}});
}

void frmHexagon::cmdPrintIt_Click() { PrintHoneycomb(Printer(), txtLeng->text(), txtThick->text()); }
void frmHexagon::cmdTarget_Click() {
    // All three texts are read before printing starts, and the fields change only after it
    // returns; if it throws, both keep what the user typed.
    const HexagonFields shown = PrintTarget(Printer(), txtLeng->text(), txtThick->text(), txtScale->text());
    txtScale->setText(shown.scale);
    txtLeng->setText(shown.length);
}
void frmHexagon::cmdHexInscribed_Click() {
    // Only the length is replaced; the scale stays, so pressing again works from the returned
    // length with the same scale.
    txtLeng->setText(PrintInscribed(Printer(), txtLeng->text(), txtThick->text(), txtScale->text()));
}
void frmHexagon::cmdExit_Click() { Hide(); }

} // namespace gp
