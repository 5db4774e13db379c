/*
 * Builds the stick curves window and passes what the user sets there to the drawing and printing
 * functions, which do the actual work. The constructor makes the controls first, because the tab
 * order, field names, area description and handlers set up after them use their pointers. Inputs
 * collects the settings for Draw It, Print It and the stitch card, while the animation takes the
 * two texts directly. The four calls share vars.
 */
#include "ui/stringart/frmStickCurves.h"

#include "pages/core/messages.h"
#include "pages/stringart/StitchCard.h"
#include "ui/forms/looks.h"
#include "ui/printing/printer.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace gp {

frmStickCurves::frmStickCurves() : Form(tr("Stick Curves"), 13875, 9495, RGB(255, 255, 255)) {
    const QString arial = QStringLiteral("Arial");
    const Color yellow = RGB(255, 255, 0);
    // Captions reach tr through a variable, so the literals are marked with QT_TR_NOOP at the
    // calls for the translation tools to find them.
    auto label = [&](const char* name, const char* caption, int top) {
        QLabel* l = AddLabel(QString::fromLatin1(name), tr(caption), 0, top, 1215, 375);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        SetBackground(l, RGB(255, 255, 128));
        SetFont(l, arial, 12);
        ShrinkToFit(l);
        return l;
    };
    auto field = [&](const char* name, const char* text, int top) {
        QLineEdit* e = AddTextBox(QString::fromLatin1(name), QString::fromLatin1(text), 1320, top, 855, 375);
        SetFont(e, arial, 12);
        return e;
    };
    auto button = [&](const char* name, const char* caption, int top, int w, int h, Color face) {
        QPushButton* b = AddButton(QString::fromLatin1(name), tr(caption), 120, top, w, h);
        SetButtonFace(b, face);
        SetFont(b, arial, 12);
        WrapCaption(b);
        return b;
    };
    lblAngle = label("lblAngle", QT_TR_NOOP("Angle ="), 240);
    txtAngle = field("txtAngle", "54", 240);
    lblTics = label("lblTics", QT_TR_NOOP("Distance="), 720);
    txtTics = field("txtTics", ".5", 720);
    cmdDrawIt = button("cmdDrawIt", QT_TR_NOOP("Draw It"), 1440, 1935, 855, yellow);
    // While a job is under way, RunOffWindowThread holds back mouse presses on widgets other than
    // one with the object name cmdExit, so this name must not change.
    cmdExit = button("cmdExit", QT_TR_NOOP("Exit"), 5520, 1815, 855, RGB(192, 192, 255));
    cmdAnimate = button("cmdAnimate", QT_TR_NOOP("MultiDrawing1"), 2520, 1815, 975, yellow);
    cmdPrintIt = button("cmdPrintIt", QT_TR_NOOP("Print It"), 3720, 1815, 855, yellow);
    chkDouble = AddCheckBox(QStringLiteral("chkDouble"), tr("Double side it"), 240, 4800, 1695, 495);
    SetBackground(chkDouble, yellow);
    SetFont(chkDouble, arial, 9.75);
    frmColor = AddFrame(QStringLiteral("frmColor"), tr("Fill-in Color"), 120, 6600, 1815, 1815);
    SetBackground(frmColor, yellow);
    SetFont(frmColor, arial, 9.75);
    // Tops are counted within the frame: the last option starts at 1320 and ends at 1695, inside
    // the frame's height of 1815.
    auto option = [&](const char* name, const char* caption, int top, Color back) {
        QRadioButton* o = AddOption(frmColor, QString::fromLatin1(name), tr(caption), 120, top, 1575, 375);
        SetBackground(o, back);
        SetFont(o, arial, 9.75);
        return o;
    };
    optRandColor = option("optRandColor", QT_TR_NOOP("Random Color"), 360, RGB(0, 255, 0));
    optSame = option("optSame", QT_TR_NOOP("Both Sides = "), 840, RGB(255, 128, 0));
    optNoColor = option("optNoColor", QT_TR_NOOP("No Color"), 1320, RGB(255, 255, 255));
    optRandColor->setChecked(true);
    TabOrder({txtAngle, txtTics, cmdDrawIt, cmdExit, cmdAnimate, cmdPrintIt, chkDouble, optRandColor, optNoColor,
              optSame});
    NameField(lblAngle, txtAngle);
    NameField(lblTics, txtTics);
    // The text is put together when the function is called, so it follows the fields: at the start
    // it says 54 degrees, tics .5 apart, one side, in random colours. One arg call fills the four
    // places in a single pass, so a %1 typed into a field is not taken for a place.
    SetDrawingArea(tr("Stick curves drawing area"), [this] {
        return tr("Draw It draws an angle of %1 degrees with tics %2 apart, %3, %4")
            .arg(txtAngle->text().trimmed(), txtTics->text().trimmed(),
                 chkDouble->isChecked() ? tr("doubled into a rhombus") : tr("one side"),
                 optNoColor->isChecked() ? tr("not coloured")
                 : optSame->isChecked()  ? tr("both sides in one colour")
                                         : tr("in random colours"));
    });

    OnClick(cmdDrawIt, [this] { cmdDrawIt_Click(); });
    OnClick(cmdPrintIt, [this] { cmdPrintIt_Click(); });
    OnClick(cmdAnimate, [this] { cmdAnimate_Click(); });
    OnClick(cmdExit, [this] { cmdExit_Click(); });
    OnLostFocus(txtAngle, [this] { txtAngle_LostFocus(); });
    OnMouseDown(lblAngle, [this](int b, int s, Single x, Single y) { lblAngle_MouseDown(b, s, x, y); });
    QMenu* page = AddPageMenu({{"PrintIt", tr("Stick Curves"), [this] { cmdPrintIt_Click(); }}});
    page->addSeparator();
    mnuStitchCard = AddMenuItem(page, QStringLiteral("mnuStitchCard"), Messages::tr("Print a Stitch &Card"));
    OnClick(mnuStitchCard, [this] { mnuStitchCard_Click(); });
    AddPageItems(page, {{"StitchCard", Messages::tr("the Stitch Card"), [this] { mnuStitchCard_Click(); }}});
}

StickInputs frmStickCurves::Inputs() const {
    StickInputs in;
    in.angle = txtAngle->text();
    in.tics = txtTics->text();
    in.doubled = chkDouble->isChecked();
    // No Color is asked first, then Both Sides; anything else counts as Random, so a mode results
    // even with no option checked.
    in.fill = optNoColor->isChecked() ? FillMode::None : optSame->isChecked() ? FillMode::Same : FillMode::Random;
    return in;
}

void frmStickCurves::cmdDrawIt_Click() { DrawStickCurves(Screen(), Inputs(), vars); }

void frmStickCurves::cmdPrintIt_Click() { PrintStickCurves(Printer(), Inputs(), vars); }

void frmStickCurves::mnuStitchCard_Click() {
    // The card goes to the printer but is given the size of the drawing area on the screen.
    PrintStickStitchCard(Printer(), Inputs(), Screen().ScaleWidth(), Screen().ScaleHeight(), vars);
}

// The double side box and the fill options have no part in this drawing.
void frmStickCurves::cmdAnimate_Click() { DrawMultiAngles(Screen(), txtAngle->text(), txtTics->text(), vars); }

void frmStickCurves::cmdExit_Click() { Hide(); }

// Brings the focus back to the angle field until its text is accepted. The text is left as typed
// for the user to correct.
void frmStickCurves::txtAngle_LostFocus() {
    if (AngleAccepted(txtAngle->text())) return;
    SayAngleLeft(txtAngle->text());
    txtAngle->setFocus(Qt::OtherFocusReason);
}

// Each press steps from the text now in the field, so presses add up. The shift state and the
// position are ignored.
void frmStickCurves::lblAngle_MouseDown(int button, int, Single, Single) {
    txtAngle->setText(SteppedAngle(txtAngle->text(), button));
}

} // namespace gp
