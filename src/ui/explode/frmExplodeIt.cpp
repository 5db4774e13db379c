/*
 * Draws a point-by-point shape on fixed axes and animates it by scaling, shifting or matrix
 * multiplication, one frame per timer tick. Points come from a built-in sample or from mouse
 * clicks and live in PointX and PointY, numbered from 1 to PointCount. PlotIt reads the fields and
 * the chosen option, has PlotFrame work out a frame and draws it. Begin checks the input, fixes
 * StepLimit, saves a copy of the points and starts Timer1, whose ticks advance StepNumber and wrap
 * it to 0 past the limit. RestoreSaved puts the copy back on Quit, on Plot Points and at a
 * Multiplier wrap, so Begin must have saved the points before an animation runs.
 */
#include "ui/explode/frmExplodeIt.h"

#include "pages/core/dialogs.h"
#include "pages/core/lengths.h"
#include "pages/core/messages.h"
#include "pages/core/runtime_error.h"
#include "pages/explode/ExplodeFrames.h"
#include "ui/forms/looks.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <vector>

namespace gp {

namespace {

// The background of the window: the system's colour for the lit edge of 3D
// controls.
Color HighlightColor() {
    // The colour is taken when the constructor runs, so a window already built does not follow a
    // later palette change through this function.
    const QColor c = QApplication::palette().color(QPalette::Light);
    return RGB(c.red(), c.green(), c.blue());
}

const Color kPaleGreen = RGB(192, 255, 192);

// The sample shapes, in graph units.
const Single kRunnerX[] = {-2.3f, -1.2f, -1, -0.2f, -1.4f, -0.2f, -1, -1, -1.9f, -1.5f, -1.9f, -1,
                           -0.1f, 0.7f, 0, -1, -1, -0.3f, -0.2f, -1.2f, -1.6f, -1.4f, -1.8f, -1.1f};
const Single kRunnerY[] = {2, 1.1f, 2.3f, 1.2f, 0.1f, 1.3f, 2.3f, 4.1f, 3.3f, 2.8f, 3.4f, 4.1f,
                           3.1f, 3.8f, 3.1f, 4.1f, 4.6f, 4.7f, 5.8f, 6, 5.9f, 5.7f, 5.3f, 4.8f};
const Single kSquaresX[] = {-4, 0, 4, 0, -4, -2, 2, 2, -2, -2, 0, 2, 0, -2, 0, 1, 1, -1, -1, 1, 1, 0, -1, 0, 1};
const Single kSquaresY[] = {0, 4, 0, -4, 0, 2, 2, -2, -2, 2, 2, 0, -2, 0, 2, 1, -1, -1, 1, 1, 0, -1, 0, 1, 0};
const Single kTrianglesX[] = {0, 0.5f, -0.5f, 0, 1, 0, -1, 1, 2, -2, 0, 2, 0, -4, 4, 0, -4};
const Single kTrianglesY[] = {1, 0, 0, 1, 1, -1, 1, 1, -1, -1, 3, -1, -5, 3, 3, -5, 3};

// The menu handlers pass 24, 25 and 17 as plain numbers, and LoadShape reads that many entries
// from both arrays without checking. A point added to a sample needs its x, its y, the number here
// and the number in the handler changed together.
static_assert(std::size(kRunnerX) == 24 && std::size(kRunnerY) == 24);
static_assert(std::size(kSquaresX) == 25 && std::size(kSquaresY) == 25);
static_assert(std::size(kTrianglesX) == 17 && std::size(kTrianglesY) == 17);

} // namespace

frmExplodeIt::frmExplodeIt()
    : Form(tr("Explode It"), 12375, 9390, HighlightColor()),
      Timer1(this, [this] { Timer1_Timer(); }) {
    SetFont(this, QStringLiteral("Arial"), 8.25);

    mnuFile = AddMenu(QStringLiteral("mnuFile"), tr("File"));
    mnuExit = AddMenuItem(mnuFile, QStringLiteral("mnuExit"), tr("Exit"));
    mnuSamples = AddMenu(QStringLiteral("mnuSamples"), tr("Samples"));
    mnuRunner = AddMenuItem(mnuSamples, QStringLiteral("mnuRunner"), tr("Runner"));
    mnuSquares = AddMenuItem(mnuSamples, QStringLiteral("mnuSquares"), tr("Squares"));
    mnuTriangles = AddMenuItem(mnuSamples, QStringLiteral("mnuTriangles"), tr("Triangles"));

    // The fixed axes with their tick marks and the line under the controls;
    // as controls they stay when the picture is cleared.
    int line = 0;
    // Numbers the controls in the order of the calls: Line1 to Line3 are the long lines, Line4 to
    // Line31 the ticks. A call put in between shifts the names of those after it.
    auto lineControl = [&](int x1, int y1, int x2, int y2, Color c) {
        AddLineControl(QStringLiteral("Line%1").arg(++line), x1, y1, x2, y2, c);
    };
    lineControl(0, 1320, 12360, 1320, 0);
    lineControl(6000, 1440, 6000, 9360, 0);
    lineControl(120, 5400, 12120, 5400, 0);
    // The axes cross at (6000, 5400) and one graph unit is 240 twips, the same figures
    // Form_MouseDown uses to turn a click into a point. For k = 1 the ticks stand at x = 6240 and
    // y = 5640; 0 is skipped because the axes themselves pass there.
    for (int k = -7; k <= 7; ++k) {
        if (k == 0) continue;
        lineControl(6000 + 240 * k, 5280, 6000 + 240 * k, 5520, RGB(255, 0, 0));
        lineControl(5880, 5400 + 240 * k, 6120, 5400 + 240 * k, RGB(255, 0, 0));
    }

    auto bold12 = [](QWidget* w) { SetFont(w, QStringLiteral("Arial"), 12, true); };
    cmdExit = AddButton(QStringLiteral("cmdExit"), tr("Exit"), 120, 120, 1095, 615);
    bold12(cmdExit);

    lblMatrix = AddLabel(QStringLiteral("lblMatrix"), tr("Matrix for points:"), 1800, 360, 1815, 375);
    SetBackground(lblMatrix, RGB(255, 255, 128));
    SetFont(lblMatrix, QStringLiteral("Arial"), 12);
    ShrinkToFit(lblMatrix);
    lblx = AddLabel(QStringLiteral("lblx"), QStringLiteral("x"), 1440, 720, 375, 255);
    lbly = AddLabel(QStringLiteral("lbly"), QStringLiteral("y"), 1440, 1080, 375, 255);
    for (QLabel* l : {lblx, lbly}) {
        SetBackground(l, RGB(255, 255, 0));
        SetFont(l, QStringLiteral("Arial"), 9.75, true);
    }
    // The boxes show the first 11 points; a shape may have more, which are plotted but have no
    // box. The texts given here are placeholders that Form_Activate replaces with the Runner
    // points.
    for (int i = 0; i < 11; ++i) {
        txtX[i] = AddTextBox(QStringLiteral("txtX(%1)").arg(i), QStringLiteral("2"), 1920 + 480 * i, 720, 375, 285);
        txtY[i] = AddTextBox(QStringLiteral("txtY(%1)").arg(i), QStringLiteral("5"), 1920 + 480 * i, 1080, 375, 285);
    }

    fraChoice = AddFrame(QStringLiteral("fraChoice"), tr("Choice"), 3720, 0, 2775, 735);
    SetBackground(fraChoice, kPaleGreen);
    optScalar = AddOption(fraChoice, QStringLiteral("optScalar"), tr("Scalar"), 0, 240, 975, 255);
    optUp = AddOption(fraChoice, QStringLiteral("optUp"), tr("Up"), 1080, 240, 615, 255);
    optRight = AddOption(fraChoice, QStringLiteral("optRight"), tr("Right"), 0, 480, 735, 255);
    optMultiplier = AddOption(fraChoice, QStringLiteral("optMultiplier"), tr("Multiplier"), 1080, 480, 1215, 255);
    optScalar->setChecked(true);
    for (QRadioButton* o : {optScalar, optUp, optRight, optMultiplier}) SetBackground(o, kPaleGreen);

    // The label and field parameters are references to the member pointers, so each call also sets
    // the members. The captions are marked with QT_TR_NOOP at the calls because tr here gets a
    // variable, which the translation tools cannot read as a literal.
    auto parameter = [&](QLabel*& label, const char* labelName, const char* caption, int ll, int lw,
                         QLineEdit*& field, const char* fieldName, const char* text, int fl) {
        label = AddLabel(QString::fromLatin1(labelName), tr(caption), ll, 0, lw, 615);
        SetBackground(label, kPaleGreen);
        SetFont(label, QStringLiteral("Arial"), 9.75);
        field = AddTextBox(QString::fromLatin1(fieldName), QString::fromLatin1(text), fl, 240, 495, 285);
        SetFont(field, QStringLiteral("Arial"), 9.75);
    };
    parameter(lblStart, "lblStart", QT_TR_NOOP("Start"), 6480, 855, txtStart, "txtStart", ".5", 6600);
    parameter(labelEnd, "labelEnd", QT_TR_NOOP("End"), 7320, 735, txtEnd, "txtEnd", "3", 7320);
    parameter(lblSteps, "lblSteps", QT_TR_NOOP("Steps"), 8040, 615, txtSteps, "txtSteps", "10", 8040);

    Label1 = AddLabel(QStringLiteral("Label1"), tr("Multiplier"), 9000, 0, 1335, 255);
    SetBackground(Label1, kPaleGreen);
    Label1->setToolTip(tr(
        "This is a matrix multiplier which will change the shape.  The Steps number is the only part used."));
    // An outline only: the window shows through.
    shpMatx = AddShape(QStringLiteral("shpMatx"), 9000, 240, 1335, 1095, kPaleGreen);
    shpMatx->setAutoFillBackground(false);
    shpMatx->setStyleSheet(QStringLiteral("QFrame { border: 1px solid %1; background: transparent; }")
                               .arg(ToQColor(kPaleGreen).name()));
    txtr11 = AddTextBox(QStringLiteral("txtr11"), QStringLiteral("1"), 9120, 360, 495, 375);
    txtr12 = AddTextBox(QStringLiteral("txtr12"), QStringLiteral("1"), 9720, 360, 495, 375);
    txtr21 = AddTextBox(QStringLiteral("txtr21"), QStringLiteral("0"), 9120, 840, 495, 375);
    txtr22 = AddTextBox(QStringLiteral("txtr22"), QStringLiteral("1"), 9720, 840, 495, 375);
    QPalette white = txtr12->palette();
    white.setColor(QPalette::Base, Qt::white);
    txtr12->setPalette(white);

    cmdBegin = AddButton(QStringLiteral("cmdBegin"), tr("Begin"), 10560, 0, 855, 495);
    SetButtonFace(cmdBegin, RGB(0, 255, 255));
    bold12(cmdBegin);
    cmdQuit = AddButton(QStringLiteral("cmdQuit"), tr("Quit"), 10560, 720, 855, 495);
    SetButtonFace(cmdQuit, RGB(255, 128, 128));
    bold12(cmdQuit);
    cmdClear = AddButton(QStringLiteral("cmdClear"), tr("New Graph"), 11520, 120, 855, 735);
    SetButtonFace(cmdClear, RGB(192, 192, 255));
    bold12(cmdClear);
    WrapCaption(cmdClear);
    cmdPlotPoints = AddButton(QStringLiteral("cmdPlotPoints"), tr("Plot Points"), 0, 840, 1335, 375);
    SetButtonFace(cmdPlotPoints, RGB(0, 255, 0));
    SetFont(cmdPlotPoints, QStringLiteral("Arial"), 12);

    // Sets the pace without starting the timer; cmdBegin_Click does that. This interval stays in
    // force if the question in Form_Activate is cancelled.
    Timer1.SetInterval(500);

    NameField(lblStart, txtStart);
    NameField(labelEnd, txtEnd);
    NameField(lblSteps, txtSteps);
    for (int i = 0; i < 11; ++i) {
        NameControl(txtX[i], tr("Point %1 x").arg(i + 1));
        NameControl(txtY[i], tr("Point %1 y").arg(i + 1));
    }
    NameControl(txtr11, tr("Multiplier row 1 column 1"));
    NameControl(txtr12, tr("Multiplier row 1 column 2"));
    NameControl(txtr21, tr("Multiplier row 2 column 1"));
    NameControl(txtr22, tr("Multiplier row 2 column 2"));
    // The description is a function, not a fixed text, so that it can give the count, step and
    // timer state of the moment it is called. A negative PointCount, which Form_MouseDown would
    // store if NextPoint were 0, reads as 0 points.
    SetDrawingArea(tr("Explode It graph"), [this] {
        const int n = std::max(PointCount.value(), 0);
        return (n == 1 ? tr("A shape of %1 point on a pair of axes, step %2%3")
                       : tr("A shape of %1 points on a pair of axes, step %2%3"))
            .arg(n)
            .arg(StepNumber.value())
            .arg(Timer1.Enabled() ? tr(", animating") : QString());
    });

    // The option buttons have no handler here: PlotIt looks at them for each frame, so a choice
    // changed during the animation takes effect on the next tick.
    OnClick(cmdExit, [this] { cmdExit_Click(); });
    OnClick(cmdBegin, [this] { cmdBegin_Click(); });
    OnClick(cmdQuit, [this] { cmdQuit_Click(); });
    OnClick(cmdClear, [this] { cmdClear_Click(); });
    OnClick(cmdPlotPoints, [this] { cmdPlotPoints_Click(); });
    OnClick(mnuExit, [this] { mnuExit_Click(); });
    OnClick(mnuRunner, [this] { mnuRunner_Click(); });
    OnClick(mnuSquares, [this] { mnuSquares_Click(); });
    OnClick(mnuTriangles, [this] { mnuTriangles_Click(); });
}

// Point i goes into box i - 1, so i must be from 1 to 11. Callers that walk the whole shape test
// for this themselves.
void frmExplodeIt::ShowPoint(int i, double x, double y) {
    txtX[i - 1]->setText(PointText(x));
    txtY[i - 1]->setText(PointText(y));
}

// Start, End and Steps are read afresh for each frame, so editing them changes a running
// animation. StepLimit and the matrix entries are not: they keep the values Begin took, so a new
// Steps text alters the size of a step but not the number of frames before the wrap.
void frmExplodeIt::PlotIt(Integer Step) {
    // "Begin" refuses text that is no number, but the fields may change while
    // the timer runs: one that holds none (half typed, say) keeps its value.
    if (const auto v = ReadNumber(txtStart->text())) StartValue = CSng(*v);
    // StartValue and EndValue must both be up to date before the step size is worked out from them
    // below.
    if (const auto v = ReadNumber(txtEnd->text())) EndValue = CSng(*v);
    // "Begin" refuses a Steps value of 0.
    if (const auto v = ReadNumber(txtSteps->text())) StepSize = ExplodeStepSize(StartValue, EndValue, *v);
    // Up is the remaining case, used when none of the other three buttons is checked.
    const ExplodeKind kind = optMultiplier->isChecked() ? ExplodeKind::Multiplier
                             : optScalar->isChecked()   ? ExplodeKind::Scalar
                             : optRight->isChecked()    ? ExplodeKind::Right
                                                        : ExplodeKind::Up;
    const ExplodeFrame frame =
        PlotFrame(kind, PointX, PointY, PointCount, StartValue, StepSize, {M11, M12, M21, M22}, Step);
    DrawFrame(Screen(), frame);
    // The frame decides how many boxes are rewritten. It may hold at most 11 texts, with a y text
    // for each x text, since neither index is checked here.
    for (size_t i = 0; i < frame.xTexts.size(); ++i) {
        txtX[i]->setText(frame.xTexts[i]);
        txtY[i]->setText(frame.yTexts[i]);
    }
}

// The checks all come before the first change of state, so a refused Begin leaves the step limit,
// matrix, saved points and timer as they were. StepNumber is not reset: after Quit, the next Begin
// goes on from the step reached.
void frmExplodeIt::cmdBegin_Click() {
    // Each field with the title of its message and the words it names it by.
    struct Number {
        QLineEdit* field;
        const char* title;
        const char* what;
    };
    std::vector<Number> numbers = {{txtStart, QT_TR_NOOP("Start"), QT_TR_NOOP("start value")},
                                   {txtEnd, QT_TR_NOOP("End"), QT_TR_NOOP("end value")}};
    // The matrix fields are checked only when they will be used. The reads further down
    // dereference ReadNumber without testing it, under the same condition, and rely on this check
    // having passed.
    if (optMultiplier->isChecked())
        for (QLineEdit* m : {txtr11, txtr12, txtr21, txtr22})
            numbers.push_back({m, QT_TR_NOOP("Multiplier"), QT_TR_NOOP("matrix entry")});
    for (const auto& [field, title, what] : numbers)
        if (!ReadNumber(field->text())) {
            MsgBox(NotANumber(tr(what), field->text(), tr("0.5, 1,5 or 1/2")), kCritical, tr(title));
            field->setFocus();
            return;
        }
    // NAN stands for text that is no number, which gets its own message; a number outside the
    // range is reported by the next check.
    const double steps = ReadNumber(txtSteps->text()).value_or(NAN);
    const QString typed = txtSteps->text().trimmed();
    if (std::isnan(steps)) {
        MsgBox(Messages::tr("Steps must be a whole number such as 10, not %1.").arg(Quoted(txtSteps->text())),
               kCritical, tr("Steps"));
        return;
    }
    // A fraction counts by its whole part: 10.7 passes and gives a limit of 10, while 0.5 counts
    // as 0 and is refused.
    if (!(Int(steps) >= 1 && Int(steps) <= kMostSteps)) {
        MsgBox(tr("\"%1\" can not be used for Steps: Steps must be a number from 1 to %2, the "
                              "animation takes that many steps from Start to End before it begins again.")
                   .arg(typed)
                   .arg(kMostSteps),
               kCritical, tr("Steps"));
        return;
    }
    if (optUp->isChecked() && Int(steps) > kUpMostSteps) {
        MsgBox(tr("\"%1\" can not be used for Steps with Up chosen: Steps can be at most %2, the "
                              "shape cannot climb further.")
                   .arg(typed)
                   .arg(kUpMostSteps),
               kCritical, tr("Steps"));
        return;
    }
    StepLimit = FloorI(steps);
    if (optMultiplier->isChecked()) {
        M11 = CSng(*ReadNumber(txtr11->text()));
        M12 = CSng(*ReadNumber(txtr12->text()));
        M21 = CSng(*ReadNumber(txtr21->text()));
        M22 = CSng(*ReadNumber(txtr22->text()));
    }
    // Keeps the shape as it is before the first step, so that RestoreSaved can return to it. This
    // has to happen before the timer is enabled.
    for (int i = 1; i <= PointCount.value(); ++i) {
        SavedX[i] = PointX[i];
        SavedY[i] = PointY[i];
    }
    Timer1.SetEnabled(true);
}

void frmExplodeIt::Timer1_Timer() {
    // One failing tick would fail again on every tick after it: stop first.
    try {
        // The next step is held apart from StepNumber so that stopping for Up leaves the step
        // count at the last frame drawn.
        const Integer next = StepNumber + 1;
        const bool upTooHigh = optUp->isChecked() && next > kUpMostSteps;
        // Begin refuses such a limit when Up is already chosen, so this is reached when the user
        // switches to Up during a longer animation. The timer is stopped before the message, or
        // ticks could come while the box is open.
        if (upTooHigh && next <= StepLimit) {
            Timer1.SetEnabled(false);
            MsgBox(tr("With Up chosen the shape can climb at most %1 steps, and Steps is %2. "
                                  "The animation has stopped; press Begin to start it again.")
                       .arg(kUpMostSteps)
                       .arg(StepLimit.value()),
                   kCritical, tr("Up"));
            return;
        }
        StepNumber = next;
        BeginFrame(Screen(), StepNumber);
        // Past the step limit this frame is erased at once below, so one the
        // Up picture cannot reach is simply not drawn.
        if (!upTooHigh) PlotIt(StepNumber);
        // With a limit of 10, the ticks for steps 1 to 10 end here. The next tick sets step 11,
        // falls through and at once replaces that picture with step 0, so a full round takes 11
        // ticks.
        if (StepNumber <= StepLimit) return;

        StepNumber = 0;
        BeginFrame(Screen(), 0);
        // The saved points must be back before PlotIt(0) reads PointX and PointY, so that the new
        // round starts from the shape Begin saved. The boxes are left to PlotIt, hence false.
        if (optMultiplier->isChecked()) RestoreSaved(false);
        PlotIt(0);
    } catch (const RuntimeError&) {
        Timer1.SetEnabled(false);
        throw;
    }
}

namespace {

// The interval typed into the box, when it is a whole number of
// milliseconds the timer can take; -1 otherwise.
// Read by hand: a regular expression here would bring in its engine and
// compiler (half a megabyte) for one line of digits.
int ParseInterval(const QString& answer) {
    const auto space = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    qsizetype from = 0, to = answer.size();
    while (from < to && space(answer[from])) ++from;
    while (to > from && space(answer[to - 1])) --to;
    // Nine digits at most fit a 32-bit long, so the sum below cannot overflow. Leading zeros count
    // towards the nine: "000500" gives 500, but ten characters are refused whatever their value.
    if (to == from || to - from > 9) return -1;
    long value = 0;
    for (qsizetype i = from; i < to; ++i) {
        // Signs, decimal points and inner blanks are refused here too, so no accepted text is
        // negative and -1 is free to mean a bad answer.
        if (answer[i] < u'0' || answer[i] > u'9') return -1;
        value = value * 10 + (answer[i].unicode() - u'0');
    }
    return value <= 32767 ? int(value) : -1;
}

} // namespace

// Loads the Runner shape each time it is called, replacing the current points, and then asks for
// the interval. The shape is plotted at step 0 whatever the answer was.
void frmExplodeIt::Form_Activate() {
    LoadShape(kRunnerX, kRunnerY, 24);
    for (int i = 1; i <= 11; ++i) ShowPoint(i, PointX[i], PointY[i]);

    const QString answer = InputBox(tr("Enter the interval in thousandths of seconds"),
                                    tr("Time interval"), QStringLiteral("500"), 6000, 6000);
    // Cancel keeps the interval the timer has; a bad answer does too, and
    // says so.
    if (!answer.trimmed().isEmpty()) {
        const int ms = ParseInterval(answer);
        if (ms >= 0) {
            // 0 is accepted as an interval. Of the refused answers, text that is no number gets
            // the first message below, and a number that does not fit, such as 40000, gets the
            // second.
            Timer1.SetInterval(ms);
        } else if (!ReadNumber(answer)) {
            MsgBox(Messages::tr("The interval must be a whole number of thousandths of seconds such as 500, not %1. "
                                "The timer keeps its interval of %2.")
                       .arg(Quoted(answer))
                       .arg(Timer1.Interval()),
                   kCritical, tr("Time interval"));
        } else {
            MsgBox(tr("\"%1\" can not be used for the interval: it must be a whole number of "
                                  "thousandths of seconds from 0 to 32767. The timer keeps its interval of %2.")
                       .arg(answer.trimmed())
                       .arg(Timer1.Interval()),
                   kCritical, tr("Time interval"));
        }
    }
    PlotIt(0);
}

// Moves the 0-based sample arrays into the 1-based point arrays, leaving index 0 alone. Nothing is
// drawn and the boxes are not touched; the callers do both.
void frmExplodeIt::LoadShape(const Single* xs, const Single* ys, int n) {
    for (int i = 1; i <= n; ++i) {
        PointX[i] = xs[i - 1];
        PointY[i] = ys[i - 1];
    }
    PointCount = n;
}

void frmExplodeIt::LoadSample(const Single* xs, const Single* ys, int n) {
    Screen().Cls();
    LoadShape(xs, ys, n);
    // Filling all 11 boxes without a test relies on each sample having at least 11 points; the
    // shortest has 17.
    for (int i = 1; i <= 11; ++i) ShowPoint(i, PointX[i], PointY[i]);
    PlotIt(0);
}

void frmExplodeIt::mnuRunner_Click() { LoadSample(kRunnerX, kRunnerY, 24); }
void frmExplodeIt::mnuSquares_Click() { LoadSample(kSquaresX, kSquaresY, 25); }
void frmExplodeIt::mnuTriangles_Click() { LoadSample(kTrianglesX, kTrianglesY, 17); }

// Clears the picture and makes the next click point 1. The old points and PointCount stay until
// that click, so a running animation goes on drawing the old shape.
void frmExplodeIt::cmdClear_Click() {
    Screen().Cls();
    NextPoint = 1;
}

void frmExplodeIt::Form_MouseDown(int, int, Single x, Single y) {
    // Takes clicks inside the graph area and ignores those on the controls above it or at the
    // window's edges.
    if (!(x > 0 && x < 12200 && y > 1540 && y < 9300)) return;
    Canvas& c = Screen();
    const int n = NextPoint.value();
    // Points 2 to 199 are joined to the one before; point 1 has none, so it is a bare dot. After
    // point 199 NextPoint is 200 and further clicks add nothing.
    if (n >= 2 && n <= 199) {
        // Window y grows downwards and graph y upwards, hence the reversed subtraction. A click at
        // (7200, 4200) becomes the point (5, 5).
        PointX[n] = CSng((x - 6000.0) / 240);
        PointY[n] = CSng((5400.0 - y) / 240);
        c.PSet(kNoFlags, x, y);
        c.Line(kStartGiven, MapX(PointX[n - 1]), MapY(PointY[n - 1]), x, y);
        if (n <= 11) ShowPoint(n, PointX[n], PointY[n]);
        NextPoint = n + 1;
    } else if (n == 1) {
        PointX[1] = CSng((x - 6000.0) / 240);
        PointY[1] = CSng((5400.0 - y) / 240);
        ShowPoint(1, PointX[1], PointY[1]);
        c.PSet(kNoFlags, x, y);
        NextPoint = 2;
    }
    PointCount = NextPoint - 1;
}

// Copies back what cmdBegin_Click saved, for as many points as PointCount holds now. With show
// set, the first 11 also go into the boxes.
void frmExplodeIt::RestoreSaved(bool show) {
    for (int i = 1; i <= PointCount.value(); ++i) {
        PointX[i] = SavedX[i];
        PointY[i] = SavedY[i];
        if (show && i <= 11) ShowPoint(i, PointX[i], PointY[i]);
    }
}

void frmExplodeIt::cmdPlotPoints_Click() {
    const bool scalar = optScalar->isChecked();
    const QString start = txtStart->text();
    // Under Scalar the field holds 1 for this one plot, because PlotIt takes its start value from
    // the text. The user's own text is put back at the end, and the next PlotIt reads it again.
    if (scalar) txtStart->setText(QStringLiteral("1"));
    Screen().Cls();
    PlotIt(0);
    RestoreSaved(true);
    if (scalar) txtStart->setText(start);
}

// Stops the ticks before putting the points back. The picture on the window is not redrawn, so the
// last frame stays visible.
void frmExplodeIt::cmdQuit_Click() {
    Timer1.SetEnabled(false);
    RestoreSaved(false);
}

void frmExplodeIt::cmdExit_Click() { Hide(); }
void frmExplodeIt::mnuExit_Click() { cmdExit_Click(); }

// The close box leaves this window as its Exit does, then lets it unload.
bool frmExplodeIt::Form_QueryUnload() {
    cmdExit_Click();
    return false;
}

// Any key other than those listed closes the window. With Shift+Tab, the Shift press is ignored
// and the Tab press unloads.
void frmExplodeIt::Form_KeyDown(int keyCode, int) {
    // A modifier on its own is the start of a key, such as Shift+Tab, not one.
    switch (keyCode) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return;
    default:
        Unload();
    }
}

void frmExplodeIt::closeEvent(QCloseEvent* e) {
    // The base class runs first because it settles whether the close is accepted; after a refused
    // close the animation keeps running.
    Form::closeEvent(e);
    // Unloaded: no tick may come while the window waits to be deleted.
    if (e->isAccepted()) Timer1.SetEnabled(false);
}

} // namespace gp
