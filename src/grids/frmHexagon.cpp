#include "frmHexagon.h"

#include "platform/dialogs.h"
#include "platform/printer.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <optional>

namespace gp {

frmHexagon::frmHexagon() : Form(QStringLiteral("Hexagons"), 4680, 3195, RGB(192, 255, 192)) {
    auto label = [this](const char* name, const char* caption, int l, int t, int w, Color back) {
        QLabel* lb = AddLabel(QString::fromLatin1(name), QString::fromLatin1(caption), l, t, w, 255);
        SetBackground(lb, back);
        return lb;
    };
    auto orangeButton = [this](const char* name, const char* caption, int t, int h) {
        QPushButton* b = AddButton(QString::fromLatin1(name), QString::fromLatin1(caption), 3120, t, 1215, h);
        SetButtonFace(b, RGB(255, 128, 0));
        SetFont(b, QStringLiteral("Arial"), 9.75, true);
        return b;
    };
    lblSide = label("lblSide", "Length (inches)", 120, 120, 1335, RGB(255, 255, 0));
    txtLeng = AddTextBox(QStringLiteral("txtLeng"), QStringLiteral("1"), 1680, 120, 735, 285);
    cmdPrintIt = AddButton(QStringLiteral("cmdPrintIt"), QStringLiteral("Print It"), 120, 1080, 1455, 735);
    SetButtonFace(cmdPrintIt, RGB(255, 255, 0));
    SetFont(cmdPrintIt, QStringLiteral("Arial"), 12, true);
    cmdExit = AddButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 240, 2400, 1095, 615);
    lblThick = label("lblThick", "Thickness (points)", 120, 600, 1335, RGB(255, 255, 0));
    txtThick = AddTextBox(QStringLiteral("txtThick"), QStringLiteral("4"), 1680, 600, 735, 285);
    cmdHexInscribed = orangeButton("cmdHexInscribed", "Inscribed on edge", 2040, 615);
    WrapCaption(cmdHexInscribed);
    lblscale = label("lblscale", "Scaling Factor:", 2520, 2760, 1095, RGB(255, 128, 0));
    txtScale = AddTextBox(QStringLiteral("txtScale"), QStringLiteral("0.5"), 3720, 2760, 855, 285);
    cmdTarget = orangeButton("cmdTarget", "Target", 1440, 495);
    ShrinkToFit(lblSide);
    ShrinkToFit(lblThick);
    ShrinkToFit(lblscale);
    TabOrder({txtLeng, cmdPrintIt, cmdExit, txtThick, cmdHexInscribed, txtScale, cmdTarget});

    OnClick(cmdPrintIt, [this] { cmdPrintIt_Click(); });
    OnClick(cmdTarget, [this] { cmdTarget_Click(); });
    OnClick(cmdHexInscribed, [this] { cmdHexInscribed_Click(); });
    OnClick(cmdExit, [this] { cmdExit_Click(); });
}

void frmHexagon::cmdPrintIt_Click() { PrintHoneycomb(Printer(), txtLeng->text(), txtThick->text()); }
void frmHexagon::cmdTarget_Click() { PrintTarget(Printer(), txtLeng, txtThick->text(), txtScale); }
void frmHexagon::cmdHexInscribed_Click() { PrintInscribed(Printer(), txtLeng, txtThick->text(), txtScale); }
void frmHexagon::cmdExit_Click() { Hide(); }

namespace {

const double kPi = 3.141592653;
const double kSixty = kPi / 3;

// The hexagon with top-left corner (x, y), side L and half-height k,
// flat top and bottom.
void hexagon(Canvas& page, Single x, Single y, Integer L, Integer k) {
    const Single half = CSng(L / 2.0);
    page.Line(kStartGiven | kStep, x, y, L, 0);
    page.Line(kStep, 0, 0, half, k);
    page.Line(kStep, 0, 0, -half, k);
    page.Line(kStep, 0, 0, -L, 0);
    page.Line(kStep, 0, 0, -half, -k);
    page.Line(kStep, 0, 0, half, -k);
}

// The thickness and side of a page, or nothing when the user was told why
// they give none. `smallest` is the least side, in twips, that draws
// anything: below it the page would come out blank or never end.
struct Input {
    Integer thick, L;
};
std::optional<Input> readInput(const QString& length, const QString& thickness, int smallest,
                               const char* smallestInches, const char* what) {
    const double thickValue = Int(Val(thickness));
    const double lengthValue = Int(Val(length) * 1440);
    if (thickValue < 1) {
        MsgBox(QStringLiteral("The thickness must be a whole number of 1 or more."), kCritical,
               QStringLiteral("Thickness"));
        return std::nullopt;
    }
    if (lengthValue < smallest) {
        MsgBox(QStringLiteral("The length must be at least %1 inch for %2.")
                   .arg(QString::fromLatin1(smallestInches), QString::fromLatin1(what)),
               kCritical, QStringLiteral("Length"));
        return std::nullopt;
    }
    // A length past 16 bits is an overflow before any limit applies.
    return Input{FloorI(thickValue), FloorI(lengthValue)};
}

// The side cut to half the page, shown back in the length field in inches
// cut to two decimals.
void fitHalfPage(Integer& L, Integer W, QLineEdit* length) {
    if (W / 2.0 < L) {
        L = FloorI(W / 2.0);
        length->setText(Str(Int(L / 1440.0 * 100) / 100));
    }
}

} // namespace

void PrintHoneycomb(Canvas& page, const QString& length, const QString& thickness) {
    // Below two twips the half-height is 0 and the rows would not advance.
    const auto in = readInput(length, thickness, 2, "1/720", "a honeycomb");
    if (!in) return;
    page.SetDrawWidth(in->thick.value());
    Integer L = in->L;
    if (L > 5760) L = 5760;
    const Integer k = FloorI((L / 2.0) * std::tan(kSixty));
    const Integer W = CInt(page.ScaleWidth());
    const Integer H = CInt(page.ScaleHeight());
    Integer c = 0;
    for (Integer x = CInt(L / 2.0); x < W - 1.4 * L; x = CInt(x + 1.5 * L)) {
        for (Integer y = (c.value() % 2 != 0) ? k : Integer(0); y < H - k; y = y + 2 * k) hexagon(page, x, y, L, k);
        c = c + 1;
    }
    page.EndDoc();
}

void PrintTarget(Canvas& page, QLineEdit* length, const QString& thickness, QLineEdit* scale) {
    const auto in = readInput(length->text(), thickness, 72, "0.05", "a target");
    if (!in) return;
    page.SetDrawWidth(in->thick.value());
    if (StrictVal(scale->text()) >= 1) scale->setText(QStringLiteral("0.99"));
    Integer L = in->L;
    if (L > 5760) L = 5760;
    const Integer W = CInt(page.ScaleWidth());
    fitHalfPage(L, W, length);
    Integer x = CInt(L / 2.0);
    Integer y = 0;
    while (L <= W / 2.0 && L >= 72) {
        const Integer k = FloorI(L * std::sin(kSixty));
        hexagon(page, x, y, L, k);
        const double s = Val(scale->text());
        x = CInt((1 - s) * L / 2 + x);
        y = CInt((1 - s) * L * std::sin(kSixty) + y);
        const Integer next = CInt(L * s);
        // A factor this close to 1 rounds the side back to itself: the
        // target is complete.
        if (next == L) break;
        L = next;
    }
    page.EndDoc();
}

void PrintInscribed(Canvas& page, QLineEdit* length, const QString& thickness, const QLineEdit* scale) {
    const auto in = readInput(length->text(), thickness, 36, "0.025", "hexagons inscribed on an edge");
    if (!in) return;
    page.SetDrawWidth(in->thick.value());
    Integer L = in->L;
    const Integer W = CInt(page.ScaleWidth());
    fitHalfPage(L, W, length);
    const Integer x = CInt(L / 2.0);
    while (L <= W / 2.0 && L >= 36) {
        const Integer k = FloorI(L * std::sin(kSixty));
        hexagon(page, x, 0, L, k);
        const Integer next = CInt(L * Val(scale->text()));
        // A factor of 1, or one that rounds the side back to itself, would
        // draw the same hexagon for ever.
        if (next == L) break;
        L = next;
    }
    page.EndDoc();
}

} // namespace gp
