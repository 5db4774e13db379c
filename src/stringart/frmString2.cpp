/*
 * Builds the string art window and draws, prints, saves and reloads a chain of points in which
 * each three neighbours are joined by a fan of strings. Points sit in PtX and PtY from slot 1,
 * with X counted from kLeft and Y upwards from the bottom of the area. NumPts is the number of
 * points, and NextPt is both the slot for the next point and the cursor that ConnectEm and
 * PrintStrings read, so it must be set before either is called. Clicks and typed positions add one
 * point at a time, while presets and files replace the points and go through Redraw. Form_Activate
 * must have set AreaH and AreaW before anything is drawn or tested against the area.
 */
#include "frmString2.h"

#include "String2File.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/random.h"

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

// Rnd stays below 1, so the results run from 0 to 254; 255 itself does not come up.
Integer Random255() { return FloorI(Int(Rnd() * 255.0)); }

// Runs f when leaving the scope, also when a run-time error passes through.
template <class F>
struct Finally {
    F f;
    // This runs in a destructor, so f must not throw: an exception leaving it would end the
    // program.
    ~Finally() { f(); }
};
// Lets the compiler work out F from a lambda in braces, whose type can not be written down.
template <class F>
Finally(F) -> Finally<F>;

} // namespace

frmString2::frmString2() : Form(QStringLiteral("String Art Point Plotting"), 13890, 8985, RGB(255, 255, 255)) {
    QFont f = font();
    f.setFamily(QStringLiteral("Arial"));
    setFont(f);

    lne1 = AddLineControl(QStringLiteral("lne1"), kLeft, 0, kLeft, 9000);
    Shape1 = AddShape(QStringLiteral("Shape1"), 0, 3840, 1575, 1095, kLightYellow);
    ShpCurrentPos = AddShape(QStringLiteral("ShpCurrentPos"), 0, 5160, 1575, 855, kLightGreen);

    Command1 = AddButton(QStringLiteral("Command1"), QStringLiteral("Clear It"), 120, 120, 1215, 615);
    lbTics = AddLabel(QStringLiteral("lbTics"), QStringLiteral("Number of tics on each line:"), 120, 840, 1335, 615);
    SetBackground(lbTics, kLightYellow);
    txtTics = AddTextBox(QStringLiteral("txtTics"), QStringLiteral("15"), 240, 1560, 975, 375);
    lblInstructions = AddLabel(
        QStringLiteral("lblInstructions"),
        QStringLiteral("Click in the area.  After the third point is set the Strings will be connected."), 120, 2160,
        1215, 1575);
    SetBackground(lblInstructions, kLightGreen);
    lblInstructions->setToolTip(QStringLiteral("The area is anywhereat the right, click with longer segments"));
    lblSetPos = AddLabel(QStringLiteral("lblSetPos"), QStringLiteral(" Set Position  X    ,   Y"), 120, 3840, 1335, 615);
    SetBackground(lblSetPos, kYellow);
    lblSetPos->setToolTip(QStringLiteral("Click here to use the point you enter."));
    txtX = AddTextBox(QStringLiteral("txtX"), QStringLiteral("100"), 120, 4440, 615, 375);
    txtY = AddTextBox(QStringLiteral("txtY"), QStringLiteral("100"), 840, 4440, 615, 375);
    lblCurrentPosition = AddLabel(QStringLiteral("lblCurrentPosition"), QStringLiteral("Current Position"), 240, 5160, 1095, 495);
    SetBackground(lblCurrentPosition, kLightGreen);
    lblXY = AddLabel(QStringLiteral("lblXY"), QStringLiteral("(100,100)"), 120, 5640, 1335, 375);
    SetBackground(lblXY, kLightGreen);
    chkColorIt = AddCheckBox(QStringLiteral("chkColorIt"), QStringLiteral("Color lines"), 0, 6120, 1575, 375);
    SetBackground(chkColorIt, kCyan);
    cmdCycle = AddButton(QStringLiteral("cmdCycle"), QStringLiteral("Change Colors"), 120, 6600, 1335, 495);
    cmdCycle->setToolTip(QStringLiteral("Start or stop the line to change colors"));
    cmdExit = AddButton(QStringLiteral("cmdExit"), QStringLiteral("Exit"), 120, 7560, 1335, 615);
    cmdPrintIt = AddButton(QStringLiteral("cmdPrintIt"), QStringLiteral("Print It"), 120, 8280, 1215, 615);
    cmdPrintIt->setToolTip(QStringLiteral("Your points will be put on Paper."));

    mnuFile = AddMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuAbout = AddMenuItem(mnuFile, QStringLiteral("mnuAbout"), QStringLiteral("About"));
    mnuFile->addSeparator();
    mnuOpen = AddMenuItem(mnuFile, QStringLiteral("mnuOpen"), QStringLiteral("&Open"));
    mnuSave = AddMenuItem(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Save"));
    mnuFile->addSeparator();
    mnuEnd = AddMenuItem(mnuFile, QStringLiteral("mnuEnd"), QStringLiteral("End"));

    mnuShapes = AddMenu(QStringLiteral("mnuShapes"), QStringLiteral("&Shapes"));
    struct Entry {
        // The address of the form's own member, filled with the new action in the loop below.
        QAction** slot;
        const char* name;
        const char* caption;
        void (frmString2::*handler)();
    };
    const Entry shapes[] = {
        {&mnuCube, "mnuCube", "&Cube", &frmString2::mnuCube_Click},
        {&mnuTriangle1, "mnuTriangle1", "&Triangle1", &frmString2::mnuTriangle1_Click},
        {&mnuTriangle2, "mnuTriangle2", "Triangle2", &frmString2::mnuTriangle2_Click},
        {&mnuTetra1, "mnuTetra1", "Tetrahedron1", &frmString2::mnuTetra1_Click},
        {&mnutetra2, "mnutetra2", "Tetrahedron2", &frmString2::mnutetra2_Click},
        {&mnuOcta1, "mnuOcta1", "&Octagon1", &frmString2::mnuOcta1_Click},
        {&mnuOcta2, "mnuOcta2", "Octagon2", &frmString2::mnuOcta2_Click},
        {&mnuOcta3, "mnuOcta3", "Octagon3", &frmString2::mnuOcta3_Click},
    };
    for (const Entry& e : shapes) {
        *e.slot = AddMenuItem(mnuShapes, QString::fromLatin1(e.name), QString::fromLatin1(e.caption));
        // The handler pointer is copied into the lambda because the table is gone once the
        // constructor returns, long before a click.
        OnClick(*e.slot, [this, h = e.handler] { (this->*h)(); });
    }

    OnClick(Command1, [this] { Command1_Click(); });
    OnClick(cmdCycle, [this] { cmdCycle_Click(); });
    OnClick(cmdExit, [this] { cmdExit_Click(); });
    OnClick(cmdPrintIt, [this] { cmdPrintIt_Click(); });
    OnControlClick(lblSetPos, [this] { lblSetPos_Click(); });
    OnClick(mnuAbout, [this] { mnuAbout_Click(); });
    OnClick(mnuOpen, [this] { mnuOpen_Click(); });
    OnClick(mnuSave, [this] { mnuSave_Click(); });
    OnClick(mnuEnd, [this] { mnuEnd_Click(); });
}

Canvas& frmString2::Screen() { return screen_ ? *screen_ : canvas(); }

// ---- drawing on the window ------------------------------------------------

Color frmString2::StringColor() {
    // With the box checked, each call takes three numbers from Rnd, in the order red, green, blue;
    // unchecked, it takes none. Colorize counts on this when it skips colours, so an extra or
    // missing call changes the colours that follow.
    if (chkColorIt->isChecked()) {
        ColR = Random255();
        ColG = Random255();
        ColB = Random255();
    } else {
        ColR = ColG = ColB = 0;
    }
    return RGB(ColR.value(), ColG.value(), ColB.value());
}

// The tic count as typed. A count of 0 gives no strings, as a negative
// count does, rather than stop the drawing; commands refuse a count above
// kMostTics before they draw.
Integer frmString2::ScreenTics() const {
    // The fraction is dropped before the range test, so 15.7 counts as 15 and 0.5 as 0. The test
    // comes before FloorI, which therefore only gets a number from 1 to kMostTics.
    const double t = Int(Val(txtTics->text()));
    if (t < 1 || t > kMostTics) return 0;
    return FloorI(t);
}

bool frmString2::TicsFit(bool printing) {
    const double t = Int(Val(txtTics->text()));
    // Printing refuses 0 because PrintStrings divides by the count. A negative count passes down
    // to -32768, the least a 16-bit number holds; the loop in PrintStrings then makes no rounds
    // and only the two opening segments are printed. On the window only the upper limit matters,
    // since ScreenTics turns anything below 1 into 0.
    const bool fits = printing ? (t >= 1 || (t < 0 && t >= -32768)) && t <= kMostTics : t <= kMostTics;
    if (fits) return true;
    // More tics than a line has dots on the window draw nothing new, and
    // every drawing would take seconds.
    MsgBox(QStringLiteral("\"%1\" can not be used for the number of tics on each line: type a whole number %2.")
               .arg(txtTics->text().trimmed(),
                    printing ? QStringLiteral("from 1 to %1 to print the strings").arg(kMostTics)
                             : QStringLiteral("up to %1 (0 or less draws no strings)").arg(kMostTics)),
           kCritical, QStringLiteral("Number of tics"));
    return false;
}

void frmString2::Lin(Integer x1, Integer y1, Integer x2, Integer y2) {
    // One colour is taken per segment. The window's Y runs downwards, so the height is subtracted
    // from AreaH: with an AreaH of 8000, a point 500 above the bottom is drawn at 7500.
    const Color c = StringColor();
    Screen().Line(kStartGiven | kColorGiven, x1 + kLeft, AreaH - y1, x2 + kLeft, AreaH - y2, c);
}

void frmString2::ConnectEm() {
    // Joins the segment A to B with the segment B to C, these being the points NextPt - 2, NextPt
    // - 1 and NextPt, so NextPt must be at least 3. String i runs from i steps along the first
    // segment to i steps along the second. With A (0,0), B (1500,0), C (1500,1500) on the canvas
    // and 15 tics, string 1 goes from (100,0) to (1500,100) and string 15 is the segment B to C
    // itself.
    const Integer T = ScreenTics();
    // Taken before the tic count is tested, so a fan without strings still uses up its colour and
    // the count in Colorize holds for any number of tics. The whole fan shares this one colour.
    const Color c = StringColor();
    const int k = NextPt.value();
    const Integer ax0 = PtX[k - 2] + kLeft, ay0 = AreaH - PtY[k - 2];
    const Integer bx0 = PtX[k - 1] + kLeft, by0 = AreaH - PtY[k - 1];
    const Integer cx0 = PtX[k] + kLeft, cy0 = AreaH - PtY[k];
    if (T < 1) return;
    const double Ax = ax0, Ay = ay0, Bx = bx0, By = by0, Cx = cx0, Cy = cy0;
    const Single ax = CSng(Div(Bx - Ax, T)), ay = CSng(Div(By - Ay, T));
    const Single cx = CSng(Div(Cx - Bx, T)), cy = CSng(Div(Cy - By, T));
    Canvas& s = Screen();
    for (int i = 1; i <= T.value(); ++i) {
        const double si = CSng(i);
        s.Line(kStartGiven | kColorGiven, CSng(Int(Ax + si * ax)), CSng(Int(Ay + si * ay)), CSng(Int(Bx + si * cx)),
               CSng(Int(By + si * cy)), c);
    }
}

void frmString2::Redraw() {
    // Points 1 to 3 are read whatever NumPts says, so their slots must hold usable values even in
    // a shorter drawing. Nothing is cleared first: the new lines go over what the window already
    // shows.
    NextPt = 3;
    Lin(PtX[1], PtY[1], PtX[2], PtY[2]);
    Lin(PtX[2], PtY[2], PtX[3], PtY[3]);
    // The member itself is the loop variable because ConnectEm finds its three points through it.
    // With 14 points the loop leaves NextPt at 15, ready for the next click.
    for (NextPt = 3; NextPt <= NumPts; NextPt = NextPt + 1) ConnectEm();
}

void frmString2::Colorize() {
    if (!TicsFit(false)) return;
    const bool was = chkColorIt->isChecked();
    // StringColor looks at the box itself, so it has to be checked while the colours are drawn;
    // the guard after it puts the user's choice back even if Redraw throws.
    chkColorIt->setChecked(true);
    const Finally restore{[&] { chkColorIt->setChecked(was); }};
    // Each round paints over the one before, so only the last is drawn; the
    // earlier rounds still take their colours, one per segment and pair,
    // so the last round's colours are those of the fifteenth.
    const int coloursPerRound = 2 + std::max(NumPts.value() - 2, 0);
    // With 14 points a round takes 2 colours for the opening segments and 12 for the fans, so the
    // 14 skipped rounds use up 196 colours. A change in how many colours Redraw takes must be
    // matched in coloursPerRound.
    for (int round = 1; round < 15; ++round)
        for (int c = 0; c < coloursPerRound; ++c) StringColor();
    Redraw();
}

void frmString2::Form_Activate() {
    // The sizes come first because Redraw measures each height from AreaH.
    AreaH = CInt(Screen().ScaleHeight());
    AreaW = CInt(Screen().ScaleWidth());
    int i = 1;
    for (const ArtPoint& p : kDefaultDrawing) {
        PtX[i] = p.x;
        PtY[i] = p.y;
        ++i;
    }
    NumPts = 14;
    // When the count is refused the points are still loaded, and NextPt is put at 15, where Redraw
    // would have left it, so that clicking can carry on from the default drawing.
    if (!TicsFit(false)) {
        NextPt = NumPts + 1;
        return;
    }
    Redraw();
}

void frmString2::Form_MouseDown(int, int, Single X, Single Y) {
    // The edges themselves are outside, and a click left of kLeft falls among the controls.
    if (!(X > kLeft && X < AreaW && Y > 0 && Y < AreaH)) return;
    const int k = NextPt.value();
    if (k >= 200) return;
    // The first two points need no strings, so the tic count only matters from the third on. The
    // test comes before the point is stored, so a refused count leaves the drawing as it was.
    if (k >= 3 && !TicsFit(false)) return;
    const Integer x = FloorI(X) - kLeft, y = AreaH - FloorI(Y);
    PtX[k] = x;
    PtY[k] = y;
    Canvas& s = Screen();
    s.PSet(0, X, Y);
    if (k >= 2) s.Line(kStartGiven, PtX[k - 1] + kLeft, AreaH - PtY[k - 1], X, Y);
    // ConnectEm needs NextPt still at the new point, so the counters move on only afterwards. If
    // drawing throws, the point is not counted and the next click uses the same slot again.
    if (k >= 3) ConnectEm();
    NextPt = k + 1;
    NumPts = NextPt - 1;
}

void frmString2::Form_MouseMove(int, int, Single X, Single Y) {
    // The same conversion as for a click but without the area test, so the position shown turns
    // negative to the left of kLeft.
    const Integer x = FloorI(X) - kLeft, y = AreaH - FloorI(Y);
    lblXY->setText(QStringLiteral("(%1,%2)").arg(x.value()).arg(y.value()));
}

void frmString2::lblSetPos_Click() {
    const double tx = Int(Val(txtX->text())), ty = Int(Val(txtY->text()));
    // Compared before the 16-bit conversion, so a huge number is simply outside.
    if (!(tx >= 0 && tx < AreaW && ty >= 0 && ty < AreaH)) {
        MsgBox(QStringLiteral("Your point is outside the area. X can not be greater than %1 and Y can not be greater than %2 .")
                   .arg(AreaW.value())
                   .arg(AreaH.value()),
               kOkOnly, QStringLiteral("Coordinate Error"));
        return;
    }
    const Integer x = FloorI(tx), y = FloorI(ty);
    const int k = NextPt.value();
    if (k >= 100) return;
    if (k >= 3 && !TicsFit(false)) return;
    PtX[k] = x;
    PtY[k] = y;
    // A first point has no neighbour to join and shows as a dot. A later one gets its segment from
    // Lin, in a colour from StringColor, while a clicked point's segment is drawn without a colour
    // of its own.
    if (k == 1) Screen().PSet(0, x + kLeft, AreaH - y);
    else Lin(PtX[k - 1], PtY[k - 1], PtX[k], PtY[k]);
    if (k >= 3) ConnectEm();
    NextPt = k + 1;
    NumPts = NextPt - 1;
}

void frmString2::Command1_Click() {
    Screen().Cls();
    NextPt = 1;
    NumPts = 1;
    // Redraw reads slots 1 to 3 whatever the count, so old values left there could show up again
    // after a clear.
    for (int i = 1; i <= kLastIndex; ++i) PtX[i] = PtY[i] = 0;
}

void frmString2::cmdCycle_Click() { Colorize(); }

void frmString2::cmdExit_Click() { Hide(); }

void frmString2::mnuAbout_Click() {
    MsgBox(QStringLiteral("Click around on the area at the right or enter a coordinate and click in the set position.  "
                          "Your strings will start forming.  Change the tic marks to 25 or more for the Shapes menu.  "
                          "These are set shapes.  You may print them also."),
           kOkOnly, QStringLiteral("Info About Program"));
}

void frmString2::mnuEnd_Click() { cmdExit_Click(); }

// ---- the Shapes menu ------------------------------------------------------

void frmString2::LoadPreset(const std::vector<ArtPoint>& points) {
    // Tested before the points are replaced, so a refused count keeps the present drawing. Callers
    // must pass no more than kLastIndex points; entry 0 goes to slot 1.
    if (!TicsFit(false)) return;
    NextPt = 3;
    NumPts = static_cast<int>(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        PtX[i + 1] = points[i].x;
        PtY[i + 1] = points[i].y;
    }
    Redraw();
}

void frmString2::mnuCube_Click() { LoadPreset(CubePoints()); }
void frmString2::mnuTriangle1_Click() { LoadPreset(Triangle1Points()); }
void frmString2::mnuTriangle2_Click() { LoadPreset(Triangle2Points()); }

void frmString2::Tetrahedron(int count) {
    // Tested here as well as in LoadPreset: a refusal there only returns from the inner call, and
    // the extra points would then be added to whatever drawing was loaded.
    if (!TicsFit(false)) return;
    mnuTriangle2_Click();
    const std::vector<ArtPoint> more = TetrahedronPoints(count);
    // The first 11 points of the triangle drawing stay and the new ones follow from slot 12, so a
    // count of 6 fills slots 12 to 17 and makes 17 points.
    NumPts = 11 + count;
    for (int i = 0; i < count; ++i) {
        PtX[12 + i] = more[i].x;
        PtY[12 + i] = more[i].y;
    }
    // The first fan joins points 9, 10 and 11; the next, over 10, 11 and 12, ties the added points
    // to the triangle.
    for (NextPt = 11; NextPt <= NumPts; NextPt = NextPt + 1) ConnectEm();
}

void frmString2::mnuTetra1_Click() { Tetrahedron(6); }
void frmString2::mnutetra2_Click() { Tetrahedron(10); }

void frmString2::mnuOcta1_Click() {
    // Gives a whole number from 2000 to 5999 for each coordinate, so the shape differs from one
    // click to the next.
    const int x = static_cast<int>(Int(Rnd() * 4000.0)) + 2000;
    const int y = static_cast<int>(Int(Rnd() * 4000.0)) + 2000;
    LoadPreset(Octagon1Points({x, y}));
}

void frmString2::mnuOcta2_Click() { LoadPreset(Octagon2Points()); }

void frmString2::mnuOcta3_Click() {
    const int x = static_cast<int>(Int(Rnd() * 1000.0)) + 3600;
    const int y = static_cast<int>(Int(Rnd() * 1000.0)) + 3600;
    LoadPreset(Octagon3Points({x, y}));
}

// ---- drawing files --------------------------------------------------------

void frmString2::mnuSave_Click() {
    if (NumPts < 3) {
        MsgBox(QStringLiteral("You have not made a string art drawing of more than 2 points yet."), kCritical,
               QStringLiteral("Need a drawing to Save!"));
        return;
    }
    DrawFileName = InputBox(QStringLiteral("Enter the name of the file you want to Save:"),
                            QStringLiteral("Save File Name"), QStringLiteral("Shape1"), 5000, 6000);
    try {
        DrawingFileContent d;
        d.nextPt = NextPt;
        d.numPts = NumPts;
        for (int i = 1; i <= NumPts.value(); ++i) {
            d.xs.push_back(PtX[i]);
            d.ys.push_back(PtY[i]);
        }
        WriteDrawingFile(DrawFileName, d);
    } catch (const RuntimeError&) {
        // An empty name makes WriteDrawingFile throw, so it ends here with the same message as a
        // write that failed.
        MsgBox(QStringLiteral("You cancelled the Save."));
        return;
    }
    MsgBox(QStringLiteral("File: ") + DrawFileName + QStringLiteral(" has been stored successfully"), kOkOnly,
           QStringLiteral("Saved"));
}

void frmString2::mnuOpen_Click() {
    if (NumPts > 3 && MsgBox(QStringLiteral("You will erase the current string art drawing."), kYesNo,
                             QStringLiteral("Are You sure?")) != kYes) {
        MsgBox(QStringLiteral("File reading has been cancelled"), kOkOnly, QStringLiteral("Cancelled Open"));
        return;
    }
    DrawFileName = InputBox(QStringLiteral("Enter the name of the file you want to Open:"),
                            QStringLiteral("Open File Name"), QStringLiteral("Shape1"), 2000, 4000);
    // The file goes into a copy first: the drawing the user had is replaced
    // only by a file that was read completely and fits the window.
    auto xs = PtX, ys = PtY;
    DrawingFileContent d;
    try {
        // A count above kLastIndex is refused inside the call, so the slots filled below exist.
        // The file's lists start at 0 and the form's at 1.
        d = ReadDrawingFile(DrawFileName, kLastIndex);
        for (int i = 1; i <= d.numPts.value(); ++i) {
            xs[i] = d.xs[i - 1];
            ys[i] = d.ys[i - 1];
        }
        // The sums are made only to let a RuntimeError out of them cancel the open while the old
        // drawing is untouched. The loop covers at least three points because Redraw reads that
        // many even from a shorter file.
        for (int i = 1; i <= std::max(d.numPts.value(), 3); ++i) {
            (void)(xs[i] + kLeft);
            (void)(AreaH - ys[i]);
        }
    } catch (const RuntimeError&) {
        MsgBox(QStringLiteral("Open has been cancelled."));
        return;
    }
    // Redraw can still fail after the swap, so the old points and counters are kept to be put
    // back.
    const auto oldX = PtX, oldY = PtY;
    const Integer oldNext = NextPt, oldNum = NumPts;
    PtX = xs;
    PtY = ys;
    // This value lasts only until Redraw, which starts NextPt at 3 again. The tic count is not
    // tested on this path: one out of range makes ScreenTics return 0, and only the two opening
    // segments appear.
    NextPt = d.nextPt;
    NumPts = d.numPts;
    try {
        Redraw();
    } catch (const RuntimeError&) {
        PtX = oldX;
        PtY = oldY;
        NextPt = oldNext;
        NumPts = oldNum;
        MsgBox(QStringLiteral("Open has been cancelled."));
    }
}

// ---- printing -------------------------------------------------------------

void frmString2::PrintLin(Integer a, Integer b, Integer c, Integer d) { Printer().Line(kStartGiven, b, a, d, c); }

void frmString2::PrintStrings(bool colored) {
    const Integer T = FloorI(Int(Val(txtTics->text())));
    Color color = 0;
    if (colored) {
        ColR = Random255();
        ColG = Random255();
        ColB = Random255();
        color = RGB(ColR.value(), ColG.value(), ColB.value());
    }
    const int k = NextPt.value();
    // Unlike ConnectEm, this works on the stored points without kLeft or AreaH, and hands Y over
    // as the position across the page and X as the one down it, as PrintLin does. The drawing
    // therefore lies turned on the paper.
    const double Px = PtX[k - 2], Py = PtY[k - 2], Qx = PtX[k - 1], Qy = PtY[k - 1], Cx = PtX[k], Cy = PtY[k];
    const Single dx1 = CSng(Div(Qx - Px, T)), dy1 = CSng(Div(Qy - Py, T));
    const Single dx2 = CSng(Div(Cx - Qx, T)), dy2 = CSng(Div(Cy - Qy, T));
    Canvas& page = Printer();
    const int flags = colored ? (kStartGiven | kColorGiven) : kStartGiven;
    for (int i = 0; i <= T.value(); ++i) {
        const double si = CSng(i);
        page.Line(flags, CSng(Int(Py + si * dy1)), CSng(Int(Px + si * dx1)), CSng(Int(Qy + si * dy2)),
                  CSng(Int(Qx + si * dx2)), color);
    }
}

void frmString2::PrintConnectEm() { PrintStrings(false); }
void frmString2::PrintEmColor() { PrintStrings(true); }

void frmString2::PrintDrawing(bool colored) {
    NextPt = 3;
    PrintLin(PtX[1], PtY[1], PtX[2], PtY[2]);
    PrintLin(PtX[2], PtY[2], PtX[3], PtY[3]);
    for (NextPt = 3; NextPt <= NumPts; NextPt = NextPt + 1) colored ? PrintEmColor() : PrintConnectEm();
}

void frmString2::cmdPrintIt_Click() {
    // Brings the count back in step with NextPt, so that exactly the points before the next free
    // slot are printed.
    NumPts = NextPt - 1;
    if (NumPts < 3) {
        MsgBox(QStringLiteral("You may not print a shape with less than three points"), kOkOnly,
               QStringLiteral("Need More Points"));
        return;
    }
    // The printed strings divide each segment by the tic count.
    if (!TicsFit(true)) return;
    Canvas& page = Printer();
    // Reading the sizes sets the printer up, so having none stops the command before any question
    // is put to the user.
    const Integer Hp = CInt(page.ScaleHeight());
    const Integer Wp = CInt(page.ScaleWidth());
    const int scaled = MsgBox(QStringLiteral(" Do you want the shape Scaled to the width and height of the paper?"),
                              kYesNoCancel, QStringLiteral("Make Width of paper?"));
    if (scaled == kCancel) return;

    Integer maxX = PtX[1], minX = PtX[1], maxY = PtY[1], minY = PtY[1];
    if (scaled == kYes) {
        for (int i = 2; i <= NumPts.value(); ++i) {
            if (PtX[i] > maxX) maxX = PtX[i];
            if (PtX[i] < minX) minX = PtX[i];
            if (PtY[i] > maxY) maxY = PtY[i];
            if (PtY[i] < minY) minY = PtY[i];
        }
        // The two extents are divisors in the scaling below, so neither may be 0.
        if (maxX == minX || maxY == minY) {
            MsgBox(QStringLiteral("All the points lie on one straight line across or down the page, so the shape "
                                  "can not be scaled to the paper. Print it without scaling instead."),
                   kCritical, QStringLiteral("Make Width of paper?"));
            return;
        }
    }
    const bool colored = MsgBox(QStringLiteral("Do you want random colors?"), kYesNo, QStringLiteral("Colors?")) == kYes;

    // Whatever happens on the way, the drawing is the same afterwards.
    std::array<Integer, kLastIndex + 1> keptX{}, keptY{};
    // Counts the slots saved so far, so the guard puts back only those. It stays 0 when nothing is
    // scaled, and then only NextPt is reset.
    int kept = 0;
    const Finally restore{[&] {
        for (int i = 1; i <= kept; ++i) {
            PtX[i] = keptX[i];
            PtY[i] = keptY[i];
        }
        NextPt = NumPts + 1;
    }};
    if (scaled == kYes) {
        // Y runs across the paper, so its extent is set against the width and that of X against
        // the height, each less 200 for a margin. The smaller factor fits both ways. On a page
        // 11000 by 15000 the default drawing, 3750 in X and 7500 in Y, gives 1.44 and about 3.95,
        // so 1.44 is used.
        const Single s1 = CSng(Div(Wp - 200, maxY - minY));
        const Single s2 = CSng(Div(Hp - 200, maxX - minX));
        const Single s = s1 <= s2 ? s1 : s2;
        // Half of the space left over goes before the shape, which centres it. In the same example
        // offX is (15000 - 5400) / 2 = 4800 and offY is (11000 - 10800) / 2 = 100.
        const Integer offX = Integer(CLng(CSng(CSng(minX - maxX) * s) + CSng(Hp)) / 2);
        const Integer offY = Integer(CLng(CSng(CSng(minY - maxY) * s) + CSng(Wp)) / 2);
        for (int i = 1; i <= NumPts.value(); ++i) {
            keptX[i] = PtX[i];
            keptY[i] = PtY[i];
            // Set after both values are saved and before either is changed, so an error in the
            // conversions below still gets this point restored.
            kept = i;
            PtX[i] = FloorI(CSng(CSng(PtX[i] - minX) * s) + CSng(offX));
            PtY[i] = FloorI(CSng(CSng(PtY[i] - minY) * s) + CSng(offY));
        }
    }
    const Integer tics = FloorI(Int(Val(txtTics->text())));
    page.SetJobTitle(QStringLiteral("String art, %1 tics").arg(tics.value()));
    PrintDrawing(colored);
    // The page is held until this call, so an error earlier on sends nothing to the printer. The
    // guard restores the points after it, on leaving the method.
    page.EndDoc();
}

} // namespace gp
