/*
 * Runs a window on which a chain of points is built by clicking, typing, picking a preset or
 * opening a file, then drawn with strings, saved or printed. The points live in art as lists
 * counted from 1: NextPt is the index the next point gets, NumPts how many are in use. Clicks,
 * presets and opened files run TicsFit before strings are due, so a refused tic count leaves the
 * stored points alone. Stored coordinates start at the lower left of the drawing area, so x is
 * shifted by kLeft and y flipped with AreaH on the way to the window.
 */
#include "ui/stringart/frmString2.h"

#include "pages/core/dialogs.h"
#include "pages/core/lengths.h"
#include "pages/core/messages.h"
#include "pages/core/random.h"
#include "pages/core/runtime_error.h"
#include "pages/stringart/StitchCard.h"
#include "pages/stringart/String2File.h"
#include "ui/forms/looks.h"
#include "ui/printing/printer.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

namespace gp {

namespace {

const Color kLightYellow = RGB(255, 255, 128);
const Color kLightGreen = RGB(192, 255, 192);
const Color kYellow = RGB(255, 255, 0);
const Color kCyan = RGB(0, 255, 255);

// The default drawing every activation starts from.
const ArtPoint kDefaultDrawing[] = {{6000, 500},  {6000, 4250}, {4125, 6125}, {6000, 8000}, {7875, 6125},
                                    {6000, 4250}, {6000, 500},  {7875, 2375}, {7875, 6125}, {6000, 4250},
                                    {4125, 6125}, {4125, 2375}, {6000, 500},  {6000, 4250}};

// As long as Rnd stays below 1 the result is a whole number from 0 to 254: a draw of 0.5 gives
// 127.5, cut to 127.
Integer Random255() { return FloorI(Int(Rnd() * 255.0)); }

} // namespace

// Only builds the controls and ties them to their handlers. The size of the drawing area and the
// first points are set in Form_Activate, which has to run before a click can be accepted.
frmString2::frmString2() : Form(tr("String Art Point Plotting"), 13890, 8985, RGB(255, 255, 255)) {
    QFont f = font();
    f.setFamily(QStringLiteral("Arial"));
    setFont(f);

    // The line stands at kLeft, where stored x is 0. Form_MouseDown ignores clicks on it or to its
    // left, where the controls are.
    lne1 = AddLineControl(QStringLiteral("lne1"), kLeft, 0, kLeft, 9000);
    Shape1 = AddShape(QStringLiteral("Shape1"), 0, 3840, 1575, 1095, kLightYellow);
    ShpCurrentPos = AddShape(QStringLiteral("ShpCurrentPos"), 0, 5160, 1575, 855, kLightGreen);

    Command1 = AddButton(QStringLiteral("Command1"), tr("Clear It"), 120, 120, 1215, 615);
    lbTics = AddLabel(QStringLiteral("lbTics"), tr("Number of tics on each line:"), 120, 840, 1335, 615);
    SetBackground(lbTics, kLightYellow);
    txtTics = AddTextBox(QStringLiteral("txtTics"), QStringLiteral("15"), 240, 1560, 975, 375);
    lblInstructions = AddLabel(
        QStringLiteral("lblInstructions"),
        tr("Click in the area.  After the third point is set the Strings will be connected."), 120, 2160,
        1215, 1575);
    SetBackground(lblInstructions, kLightGreen);
    lblInstructions->setToolTip(tr("The area is anywhereat the right, click with longer segments"));
    lblSetPos = AddLabel(QStringLiteral("lblSetPos"), tr(" Set Position  X    ,   Y"), 120, 3840, 1335, 615);
    SetBackground(lblSetPos, kYellow);
    lblSetPos->setToolTip(tr("Click here to use the point you enter."));
    txtX = AddTextBox(QStringLiteral("txtX"), QStringLiteral("100"), 120, 4440, 615, 375);
    txtY = AddTextBox(QStringLiteral("txtY"), QStringLiteral("100"), 840, 4440, 615, 375);
    lblCurrentPosition = AddLabel(QStringLiteral("lblCurrentPosition"), tr("Current Position"), 240, 5160, 1095, 495);
    SetBackground(lblCurrentPosition, kLightGreen);
    lblXY = AddLabel(QStringLiteral("lblXY"), QStringLiteral("(100,100)"), 120, 5640, 1335, 375);
    SetBackground(lblXY, kLightGreen);
    chkColorIt = AddCheckBox(QStringLiteral("chkColorIt"), tr("Color lines"), 0, 6120, 1575, 375);
    SetBackground(chkColorIt, kCyan);
    cmdCycle = AddButton(QStringLiteral("cmdCycle"), tr("Change Colors"), 120, 6600, 1335, 495);
    cmdCycle->setToolTip(tr("Start or stop the line to change colors"));
    cmdExit = AddButton(QStringLiteral("cmdExit"), tr("Exit"), 120, 7560, 1335, 615);
    cmdPrintIt = AddButton(QStringLiteral("cmdPrintIt"), tr("Print It"), 120, 8280, 1215, 615);
    cmdPrintIt->setToolTip(tr("Your points will be put on Paper."));

    mnuFile = AddMenu(QStringLiteral("mnuFile"), tr("&File"));
    mnuAbout = AddMenuItem(mnuFile, QStringLiteral("mnuAbout"), tr("About"));
    mnuFile->addSeparator();
    mnuOpen = AddMenuItem(mnuFile, QStringLiteral("mnuOpen"), tr("&Open"));
    mnuSave = AddMenuItem(mnuFile, QStringLiteral("mnuSave"), tr("&Save"));
    mnuFile->addSeparator();
    mnuEnd = AddMenuItem(mnuFile, QStringLiteral("mnuEnd"), tr("End"));

    mnuShapes = AddMenu(QStringLiteral("mnuShapes"), tr("&Shapes"));
    // One row per preset: a new shape needs its field, its handler and a row in the table below,
    // and the loop does the rest.
    struct Entry {
        // Points at the form's own field, so that the loop can store the action it creates there.
        QAction** slot;
        const char* name;
        const char* caption;
        void (frmString2::*handler)();
    };
    // QT_TR_NOOP only marks a caption for the translation tools; the translated text is fetched by
    // tr inside the loop.
    const Entry shapes[] = {
        {&mnuCube, "mnuCube", QT_TR_NOOP("&Cube"), &frmString2::mnuCube_Click},
        {&mnuTriangle1, "mnuTriangle1", QT_TR_NOOP("&Triangle1"), &frmString2::mnuTriangle1_Click},
        {&mnuTriangle2, "mnuTriangle2", QT_TR_NOOP("Triangle2"), &frmString2::mnuTriangle2_Click},
        {&mnuTetra1, "mnuTetra1", QT_TR_NOOP("Tetrahedron1"), &frmString2::mnuTetra1_Click},
        {&mnutetra2, "mnutetra2", QT_TR_NOOP("Tetrahedron2"), &frmString2::mnutetra2_Click},
        {&mnuOcta1, "mnuOcta1", QT_TR_NOOP("&Octagon1"), &frmString2::mnuOcta1_Click},
        {&mnuOcta2, "mnuOcta2", QT_TR_NOOP("Octagon2"), &frmString2::mnuOcta2_Click},
        {&mnuOcta3, "mnuOcta3", QT_TR_NOOP("Octagon3"), &frmString2::mnuOcta3_Click},
    };
    for (const Entry& e : shapes) {
        *e.slot = AddMenuItem(mnuShapes, QString::fromLatin1(e.name), tr(e.caption));
        // The handler is copied into the lambda, because the table is local to the constructor and
        // is gone by the time a menu item is clicked.
        OnClick(*e.slot, [this, h = e.handler] { (this->*h)(); });
    }

    NameField(lbTics, txtTics);
    NameControl(txtX, tr("Set Position X"));
    NameControl(txtY, tr("Set Position Y"));
    // The count is handed over as a function, not as finished text, because it changes with each
    // point set after the constructor has ended.
    SetDrawingArea(tr("String art drawing area"), [this] {
        // Points set so far: after Clear It the count the drawing keeps is 1.
        const int n = std::max(art.NextPt.value() - 1, 0);
        return (n == 1 ? tr("String art drawing area, %1 point") : tr("String art drawing area, %1 points")).arg(n);
    });

    OnClick(Command1, [this] { Command1_Click(); });
    OnClick(cmdCycle, [this] { cmdCycle_Click(); });
    OnClick(cmdExit, [this] { cmdExit_Click(); });
    OnClick(cmdPrintIt, [this] { cmdPrintIt_Click(); });
    OnControlClick(lblSetPos, [this] { lblSetPos_Click(); });
    OnClick(mnuAbout, [this] { mnuAbout_Click(); });
    OnClick(mnuOpen, [this] { mnuOpen_Click(); });
    OnClick(mnuSave, [this] { mnuSave_Click(); });
    OnClick(mnuEnd, [this] { mnuEnd_Click(); });
    // The menu entry calls the same handler as the Print It button, so both go through the same
    // checks and questions.
    QMenu* page = AddPageMenu({{"PrintIt", tr("String Art"), [this] { cmdPrintIt_Click(); }}});
    page->addSeparator();
    mnuStitchCard = AddMenuItem(page, QStringLiteral("mnuStitchCard"), Messages::tr("Print a Stitch &Card"));
    OnClick(mnuStitchCard, [this] { mnuStitchCard_Click(); });
    AddPageItems(page, {{"StitchCard", Messages::tr("the Stitch Card"), [this] { mnuStitchCard_Click(); }}});
}

// ---- drawing on the window ------------------------------------------------

StringArt::ColorSource frmString2::Colors() const {
    // The box is read at the time of the call, so a change to it shows in what is drawn next, not
    // in strings already on the window.
    return chkColorIt->isChecked() ? StringArt::ColorSource(Random255) : StringArt::ColorSource();
}

// The tic count as typed. A count of 0 gives no strings, as a negative
// count does, rather than stop the drawing; commands refuse a count above
// kMostTics before they draw.
Integer frmString2::ScreenTics() const {
    // A typed 15.7 counts as 15, and 0.5 as 0, which draws no strings. The handlers here run
    // TicsFit(false) first, so text without a number is turned away before this point.
    const double t = TypedTics();
    if (t < 1 || t > kMostTics) return 0;
    return FloorI(t);
}

// NaN marks text that holds no number. A plain 0 could not do that, since 0 is a count the user
// may type.
double frmString2::TypedTics() const { return Int(ReadNumber(txtTics->text()).value_or(NAN)); }

bool frmString2::TicsFit(bool printing) {
    // NaN fails each comparison below, so a box without a number comes out as not fitting and
    // needs no test of its own here.
    const double t = TypedTics();
    // Printing refuses 0 because the segments are divided by the count, but lets negative counts
    // through down to -32768, the lowest 16-bit value, as cmdPrintIt_Click converts the typed
    // count itself. The window needs no lower limit, since ScreenTics turns anything below 1 into
    // 0. So 0 passes for the window and fails for paper, while 1001 fails for both.
    const bool fits = printing ? (t >= 1 || (t < 0 && t >= -32768)) && t <= kMostTics : t <= kMostTics;
    if (fits) return true;
    const QString field = tr("Number of tics");
    // Text that is no number gets its own message, split again into empty and unreadable; what
    // remains after this block is a number outside the limits.
    if (!ReadNumber(txtTics->text())) {
        MsgBox(txtTics->text().trimmed().isEmpty()
                   ? Messages::tr("The number of tics on each line is empty: type a whole number such as 15.")
                   : MustBe(Messages::tr("number of tics on each line"), Messages::tr("a whole number such as 15"),
                            txtTics->text()),
               kCritical, field);
        return false;
    }
    // More tics than a line has dots on the window draw nothing new, and
    // every drawing would take seconds.
    MsgBox(tr("\"%1\" can not be used for the number of tics on each line: type a number %2; only its "
                          "whole part counts.")
               .arg(txtTics->text().trimmed(),
                    printing ? tr("from 1 to %1 to print the strings").arg(kMostTics)
                             : tr("up to %1 (0 or less draws no strings)").arg(kMostTics)),
           kCritical, field);
    return false;
}

void frmString2::Redraw() { art.Redraw(Screen(), ScreenTics(), Colors()); }

// Random255 is passed directly instead of Colors(), so the button gives random colours even while
// "Color lines" is unchecked.
void frmString2::Colorize() {
    if (!TicsFit(false)) return;
    art.Colorize(Screen(), ScreenTics(), Random255);
}

void frmString2::Form_Activate() {
    // The size is read before anything is drawn, because art.AreaH flips y and both values bound
    // the clicks and the typed points.
    art.AreaH = CInt(Screen().ScaleHeight());
    art.AreaW = CInt(Screen().ScaleWidth());
    int i = 1;
    for (const ArtPoint& p : kDefaultDrawing) {
        art.PtX[i] = p.x;
        art.PtY[i] = p.y;
        ++i;
    }
    // Must equal the number of entries in kDefaultDrawing, which the loop above has put at indexes
    // 1 to 14.
    art.NumPts = 14;
    if (!TicsFit(false)) {
        // No drawing is made with a refused count, so NextPt is set by hand: at 15 the next click
        // adds a fifteenth point, and printing counts 14.
        art.NextPt = art.NumPts + 1;
        return;
    }
    Redraw();
}

void frmString2::Form_MouseDown(int, int, Single X, Single Y) {
    // All four limits are exclusive, so a click exactly on an edge sets no point.
    if (!(X > kLeft && X < art.AreaW && Y > 0 && Y < art.AreaH)) return;
    const int k = art.NextPt.value();
    if (k >= 200) return;
    // Strings first appear with the third point, so the first two can be set whatever the tic box
    // holds. The check stands before the point is stored, so a refusal leaves the chain as it was.
    if (k >= 3 && !TicsFit(false)) return;
    // Turns window coordinates into stored ones. With AreaH at 8000, a click at Y = 3000 is stored
    // as y = 5000, and AreaH - 5000 leads back to 3000 when the line below is drawn.
    const Integer x = FloorI(X) - kLeft, y = art.AreaH - FloorI(Y);
    art.PtX[k] = x;
    art.PtY[k] = y;
    Canvas& s = Screen();
    s.PSet(kNoFlags, X, Y);
    if (k >= 2) s.Line(kStartGiven, art.PtX[k - 1] + kLeft, art.AreaH - art.PtY[k - 1], X, Y);
    // ConnectEm is given no index and has to run while NextPt still names the point just stored;
    // moving NextPt on first would make it work one point too far.
    if (k >= 3) art.ConnectEm(s, ScreenTics(), Colors());
    art.NextPt = k + 1;
    art.NumPts = art.NextPt - 1;
}

void frmString2::Form_MouseMove(int, int, Single X, Single Y) {
    // Uses the conversion of Form_MouseDown, so the label shows the numbers a click there would
    // store. There is no bounds check: over the controls at the left, x is negative.
    const Integer x = FloorI(X) - kLeft, y = art.AreaH - FloorI(Y);
    lblXY->setText(QStringLiteral("(%1,%2)").arg(x.value()).arg(y.value()));
}

void frmString2::lblSetPos_Click() {
    // Stops at the first field that is no number, so one message names one field, X before Y.
    for (QLineEdit* field : {txtX, txtY})
        if (!ReadNumber(field->text())) {
            MsgBox(NotANumber(field == txtX ? tr("X of the point") : tr("Y of the point"),
                              field->text(), tr("100, as Current Position shows them")),
                   kCritical, tr("Coordinate Error"));
            return;
        }
    // Both values can be taken out of their optionals here, because the loop above has returned if
    // either was missing.
    const double tx = Int(*ReadNumber(txtX->text())), ty = Int(*ReadNumber(txtY->text()));
    // Compared before the 16-bit conversion, so a huge number is simply outside.
    if (!(tx >= 0 && tx < art.AreaW && ty >= 0 && ty < art.AreaH)) {
        MsgBox(tr("Your point is outside the area. X can not be greater than %1 and Y can not be greater than %2 .")
                   .arg(art.AreaW.value())
                   .arg(art.AreaH.value()),
               kOkOnly, tr("Coordinate Error"));
        return;
    }
    const Integer x = FloorI(tx), y = FloorI(ty);
    const int k = art.NextPt.value();
    if (k >= 100) return;
    if (k >= 3 && !TicsFit(false)) return;
    art.PtX[k] = x;
    art.PtY[k] = y;
    // The first point has no point before it to join, so it is only a dot. PSet takes window
    // coordinates and needs the shift and the flip, while Lin is handed the stored ones as they
    // are.
    if (k == 1) Screen().PSet(kNoFlags, x + kLeft, art.AreaH - y);
    else art.Lin(Screen(), art.PtX[k - 1], art.PtY[k - 1], art.PtX[k], art.PtY[k], Colors());
    if (k >= 3) art.ConnectEm(Screen(), ScreenTics(), Colors());
    art.NextPt = k + 1;
    art.NumPts = art.NextPt - 1;
}

void frmString2::Command1_Click() {
    Screen().Cls();
    // The next click or typed point becomes point 1, so the new chain is not joined to the old
    // one. Having NumPts below 3 also makes Save refuse the empty drawing.
    art.NextPt = 1;
    art.NumPts = 1;
    for (int i = 1; i <= kLastIndex; ++i) art.PtX[i] = art.PtY[i] = 0;
}

void frmString2::cmdCycle_Click() { Colorize(); }

// The form is hidden, not destroyed, but the points are not kept for later: the next activation
// loads the default drawing over them.
void frmString2::cmdExit_Click() { Hide(); }

void frmString2::mnuAbout_Click() {
    MsgBox(tr("Click around on the area at the right or enter a coordinate and click in the set position.  "
                          "Your strings will start forming.  Change the tic marks to 25 or more for the Shapes menu.  "
                          "These are set shapes.  You may print them also."),
           kOkOnly, tr("Info About Program"));
}

void frmString2::mnuEnd_Click() { cmdExit_Click(); }

// ---- the Shapes menu ------------------------------------------------------

void frmString2::LoadPreset(const std::vector<ArtPoint>& points) {
    // Checked before the lists are touched, so a refused count keeps the current drawing.
    if (!TicsFit(false)) return;
    art.NextPt = 3;
    art.NumPts = static_cast<int>(points.size());
    // The preset counts from 0 and the lists from 1, so points[0] goes to index 1. Entries past
    // the preset keep their old values and are left out by NumPts.
    for (size_t i = 0; i < points.size(); ++i) {
        art.PtX[i + 1] = points[i].x;
        art.PtY[i + 1] = points[i].y;
    }
    Redraw();
}

void frmString2::mnuCube_Click() { LoadPreset(CubePoints()); }
void frmString2::mnuTriangle1_Click() { LoadPreset(Triangle1Points()); }
void frmString2::mnuTriangle2_Click() { LoadPreset(Triangle2Points()); }

void frmString2::Tetrahedron(int count) {
    // LoadPreset would refuse a bad count too, but only for the triangle: without this check the
    // code below would still add its points to whatever drawing was there.
    if (!TicsFit(false)) return;
    mnuTriangle2_Click();
    const std::vector<ArtPoint> more = TetrahedronPoints(count);
    // The added points go to index 12 and up, after the 11 that are kept from Triangle2: a count
    // of 6 fills 12 to 17, a count of 10 fills 12 to 21.
    art.NumPts = 11 + count;
    for (int i = 0; i < count; ++i) {
        art.PtX[12 + i] = more[i].x;
        art.PtY[12 + i] = more[i].y;
    }
    // NextPt itself is the loop variable, because ConnectEm works on the point it names. The loop
    // leaves it at NumPts + 1, 18 for a count of 6, which is where a further click belongs.
    for (art.NextPt = 11; art.NextPt <= art.NumPts; art.NextPt = art.NextPt + 1)
        art.ConnectEm(Screen(), ScreenTics(), Colors());
}

void frmString2::mnuTetra1_Click() { Tetrahedron(6); }
void frmString2::mnutetra2_Click() { Tetrahedron(10); }

void frmString2::mnuOcta1_Click() {
    // Gives a whole number from 2000 to 5999 while Rnd is below 1; a draw of 0.25 gives 3000. Each
    // choice of the menu item draws anew, so the figure varies.
    const int x = static_cast<int>(Int(Rnd() * 4000.0)) + 2000;
    const int y = static_cast<int>(Int(Rnd() * 4000.0)) + 2000;
    LoadPreset(Octagon1Points({x, y}));
}

void frmString2::mnuOcta2_Click() { LoadPreset(Octagon2Points()); }

void frmString2::mnuOcta3_Click() {
    // The range is narrower than for Octagon1: 3600 to 4599, with 4100 for a draw of 0.5.
    const int x = static_cast<int>(Int(Rnd() * 1000.0)) + 3600;
    const int y = static_cast<int>(Int(Rnd() * 1000.0)) + 3600;
    LoadPreset(Octagon3Points({x, y}));
}

// ---- drawing files --------------------------------------------------------

void frmString2::mnuSave_Click() {
    if (art.NumPts < 3) {
        MsgBox(tr("You have not made a string art drawing of more than 2 points yet."), kCritical,
               tr("Need a drawing to Save!"));
        return;
    }
    DrawFileName = InputBox(tr("Enter the name of the file you want to Save:"),
                            tr("Save File Name"), QStringLiteral("Shape1"), 5000, 6000);
    // The input box gives no name only when it was cancelled.
    if (DrawFileName.isEmpty()) {
        MsgBox(tr("You cancelled the Save."));
        return;
    }
    try {
        DrawingFileContent d;
        d.nextPt = art.NextPt;
        d.numPts = art.NumPts;
        // The file content counts from 0, so point 1 becomes xs[0]; mnuOpen_Click shifts the index
        // back.
        for (int i = 1; i <= art.NumPts.value(); ++i) {
            d.xs.push_back(art.PtX[i]);
            d.ys.push_back(art.PtY[i]);
        }
        WriteDrawingFile(DrawFileName, d);
    } catch (const RuntimeError& e) {
        // Both texts go in through one arg call, so a "%2" within the file name is not taken for a
        // placeholder.
        MsgBox(Messages::tr("File: %1 could not be saved: %2.").arg(DrawFileName, e.reason()), kCritical);
        return;
    }
    MsgBox(tr("File: %1 has been stored successfully").arg(DrawFileName), kOkOnly,
           tr("Saved"));
}

void frmString2::mnuOpen_Click() {
    // A file is drawn with the typed tic count: one that cannot be drawn is
    // told before anything is asked or read.
    if (!TicsFit(false)) return;
    // A drawing of three points or fewer is replaced without a question.
    if (art.NumPts > 3 && MsgBox(tr("You will erase the current string art drawing."), kYesNo,
                             tr("Are You sure?")) != kYes) {
        MsgBox(tr("File reading has been cancelled"), kOkOnly, tr("Cancelled Open"));
        return;
    }
    DrawFileName = InputBox(tr("Enter the name of the file you want to Open:"),
                            tr("Open File Name"), QStringLiteral("Shape1"), 2000, 4000);
    // The file goes into a copy first: the drawing the user had is replaced
    // only by a file that was read completely and fits the window.
    auto xs = art.PtX, ys = art.PtY;
    DrawingFileContent d;
    try {
        // kLastIndex is passed as the limit because the loop below writes up to index numPts in
        // lists of that size.
        d = ReadDrawingFile(DrawFileName, kLastIndex);
        for (int i = 1; i <= d.numPts.value(); ++i) {
            xs[i] = d.xs[i - 1];
            ys[i] = d.ys[i - 1];
        }
        // Stands inside the try, so a RuntimeError from this check ends like a failed read, with
        // art still unchanged.
        art.CheckFitsWindow(xs, ys, d.numPts.value());
    } catch (const RuntimeError&) {
        MsgBox(tr("Open has been cancelled."));
        return;
    }
    // Redraw works on art itself, so the new points must be in place before it runs. The old lists
    // and both counts are kept until it has succeeded, and are put back together if it throws.
    const auto oldX = art.PtX, oldY = art.PtY;
    const Integer oldNext = art.NextPt, oldNum = art.NumPts;
    art.PtX = xs;
    art.PtY = ys;
    art.NextPt = d.nextPt;
    art.NumPts = d.numPts;
    try {
        Redraw();
    } catch (const RuntimeError&) {
        art.PtX = oldX;
        art.PtY = oldY;
        art.NextPt = oldNext;
        art.NumPts = oldNum;
        MsgBox(tr("Open has been cancelled."));
    }
}

// ---- printing -------------------------------------------------------------

void frmString2::cmdPrintIt_Click() {
    // Counted afresh from NextPt, because Clear It leaves NumPts at 1 with no point set; here that
    // becomes 0.
    art.NumPts = art.NextPt - 1;
    if (art.NumPts < 3) {
        MsgBox(tr("You may not print a shape with less than three points"), kOkOnly,
               tr("Need More Points"));
        return;
    }
    // The printed strings divide each segment by the tic count.
    if (!TicsFit(true)) return;
    Canvas& page = Printer();
    const StringArt::Paper paper = StringArt::PaperOf(page);
    const int scaled = MsgBox(tr(" Do you want the shape Scaled to the width and height of the paper?"),
                              kYesNoCancel, tr("Make Width of paper?"));
    if (scaled == kCancel) return;
    // Only scaling needs the points to spread both across and down, so the same drawing can still
    // be printed unscaled.
    if (scaled == kYes && !art.CanScale()) {
        MsgBox(tr("All the points lie on one straight line across or down the page, so the shape "
                              "can not be scaled to the paper. Print it without scaling instead."),
               kCritical, tr("Make Width of paper?"));
        return;
    }
    const bool colored = MsgBox(tr("Do you want random colors?"), kYesNo, tr("Colors?")) == kYes;
    // Takes the typed count and not ScreenTics, which would turn a negative count into 0: a typed
    // -3 stays -3 here.
    const Integer tics = FloorI(TypedTics());
    art.PrintDrawing(page, paper, tics, scaled == kYes, colored ? StringArt::ColorSource(Random255) : StringArt::ColorSource());
}

} // namespace gp

namespace gp {

void frmString2::mnuStitchCard_Click() {
    art.NumPts = art.NextPt - 1;
    // The holes divide each side by the tic count.
    if (art.NumPts >= 3 && !TicsFit(true)) return;
    // With fewer than three points the tic box is not read at all and 0 is passed, so a bad count
    // there does not hold up the card.
    PrintArtStitchCard(Printer(), art, art.NumPts >= 3 ? FloorI(TypedTics()) : Integer(0));
}

} // namespace gp
