// Hostile values typed into every field of the stick curves, string art and
// Explode It windows: each ends either in a drawing or in a message about
// its field that says what was typed and what works, never in a bare
// run-time error.
#include "pages/core/dialogs.h"
#include "pages/core/recording_canvas.h"
#include "ui/explode/frmExplodeIt.h"
#include "ui/forms/event_boundary.h"
#include "ui/printing/printer.h"
#include "ui/stringart/frmStickCurves.h"
#include "ui/stringart/frmString2.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <gtest/gtest.h>

#include <functional>

using namespace gp;

namespace {

// One message box as the hook in SetUp recorded it. The test tells a field's own refusal from
// other boxes by the title, and judges the wording by the prompt.
struct Box {
    QString prompt, title;
};

// Values a user might type: past 16 bits, past any float, tiny, negative,
// zero, words and nothing at all.
const char* const kHostile[] = {"1e30", "-1e30", "1e400", "32768", "-32769", "99999", "5000", "0", "",
                                "abc",  "-5",    "1e-30", "0.0001", "&H7FFF", "12abc"};

// One row of the table: a field together with one command that reads it. The rows are filled by
// position, so a member that is added or moved here shifts the values in every row.
struct Probe {
    const char* name;
    // Types the value into the field and runs the command through the
    // handler boundary, as a click does.
    std::function<void(const QString&)> run;
    const char* title;                  // the refusal's title
    // Each entry is spelled exactly as in kHostile, because the test compares the characters and
    // not the numbers: "0.0" would never match "0". An empty list means that all 15 values must be
    // refused.
    std::vector<const char*> accepted;  // the values that draw; every other value is refused
    bool quotesTyped = true;            // the message says what was typed
};

// The label steps any text: what is no number steps from 0.
const std::vector<const char*> kEvery(std::begin(kHostile), std::end(kHostile));
// The drawing takes any number (a multiplier or start of 1e400 draws off
// the window, "&H7FFF" is 32767); text that is not wholly a number is refused.
const std::vector<const char*> kNumbers = {"1e30", "-1e30", "1e400", "32768", "-32769", "99999",
                                           "5000", "0",     "-5",    "1e-30", "0.0001", "&H7FFF"};
// Counts the string art draws: 0 or less draws no strings.
const std::vector<const char*> kDrawnTics = {"-1e30", "-32769", "0", "-5", "1e-30", "0.0001"};
// Typed points inside the window.
const std::vector<const char*> kInside = {"5000", "0", "1e-30", "0.0001"};

// The answer to the interval box.
QString gInterval = QStringLiteral("500");

// The parameter is an index into probes(), so one test case covers one row with all the hostile
// values.
class TypedValues : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // The box is recorded instead of shown, and it is answered with Yes so that a handler that
        // asks something carries on without a user. The lambda holds this, so the hook has to be
        // gone before the fixture is.
        SetMsgBoxHook([this](const QString& p, int, const QString& t) {
            boxes.push_back({p, t});
            return int(kYes);
        });
        // gInterval is read when the box is asked for, not when the hook is set, so a probe can
        // still change the answer after SetUp.
        SetInputBoxHook([](const QString&, const QString&, const QString&, int, int) { return gInterval; });
        SetPrinter(&page);
    }
    // The printer and the message hook point into this fixture, which dies after the test.
    // gInterval outlives it: the interval probe leaves "12abc" there, which would be the answer in
    // the next explode probe if it were not put back.
    void TearDown() override {
        SetPrinter(nullptr);
        SetMsgBoxHook(nullptr);
        SetInputBoxHook(nullptr);
        gInterval = QStringLiteral("500");
    }
    std::vector<Box> boxes;
    RecordingCanvas page;
};

// The helpers below call these accessors again for each step and rely on getting the same window
// back, with the text typed by the step before still in it.
frmStickCurves& stick() { return Instance<frmStickCurves>(); }
frmString2& art() { return Instance<frmString2>(); }
frmExplodeIt& explode() { return Instance<frmExplodeIt>(); }

// The button comes as a pointer to member, so one helper drives Draw It, Print It and the
// animation. Both fields are set on each call, so the field that is not under test holds a good
// value.
void stickWith(const char* angle, const QString& tics, QPushButton* frmStickCurves::*button, bool fill = true) {
    stick().txtAngle->setText(QString::fromLatin1(angle));
    stick().txtTics->setText(tics);
    (fill ? stick().optRandColor : stick().optNoColor)->setChecked(true);
    (stick().*button)->click();
}

// The window is first activated with a good count of 15, and only then is the value typed.
// Activation reads the count too, so activating with the hostile value here could add a refusal
// before the command under test has run.
void artFresh(const QString& tics) {
    art().txtTics->setText(QStringLiteral("15"));
    RunHandler([] { art().Form_Activate(); });
    art().txtTics->setText(tics);
}

// Runs the window from activation through the animation to Plot Points. Several of these steps may
// read the same bad field, yet the test allows one refusal for the whole sequence.
void explodeWith(QLineEdit* frmExplodeIt::*field, const QString& v, QRadioButton* frmExplodeIt::*option) {
    frmExplodeIt& w = explode();
    (w.*option)->setChecked(true);
    // All fields get good values before the hostile one is typed. In the other order the defaults
    // would overwrite it, and without them a bad value from an earlier run would be refused in
    // place of this one.
    w.txtStart->setText(".5");
    w.txtEnd->setText("3");
    w.txtSteps->setText("10");
    for (QLineEdit* e : {w.txtr11, w.txtr12, w.txtr21, w.txtr22}) e->setText("1");
    (w.*field)->setText(v);
    RunHandler([&] { w.Form_Activate(); });
    w.cmdBegin->click();
    // The timer handler is called directly, so no real time passes. Twelve calls are two more than
    // the 10 put into Steps above.
    for (int i = 0; i < 12; ++i) RunHandler([&] { w.Timer1_Timer(); });
    w.cmdQuit->click();
    w.cmdPlotPoints->click();
}

// The table is built once, and its order gives the test parameters. Building it touches no window,
// since the lambdas reach for the windows only when they run, so the rows can be counted
// beforehand.
const std::vector<Probe>& probes() {
    static const std::vector<Probe> all = {
        {"stick distance, Draw It", [](const QString& v) { stickWith("54", v, &frmStickCurves::cmdDrawIt); }, "Distance", {}},
        {"stick distance, Print It", [](const QString& v) { stickWith("54", v, &frmStickCurves::cmdPrintIt); }, "Distance", {}},
        {"stick distance, MultiDrawing1", [](const QString& v) { stickWith("54", v, &frmStickCurves::cmdAnimate); }, "Distance", {}},
        {"stick distance, rhombus", [](const QString& v) {
             // The box is checked only around the click, because later probes use the same window
             // and expect the plain curve.
             stick().chkDouble->setChecked(true);
             stickWith("120", v, &frmStickCurves::cmdDrawIt);
             stick().chkDouble->setChecked(false);
         }, "Distance", {}},
        {"stick distance, printed rhombus", [](const QString& v) {
             stick().chkDouble->setChecked(true);
             stickWith("120", v, &frmStickCurves::cmdPrintIt);
             stick().chkDouble->setChecked(false);
         }, "Distance", {}},
        {"stick angle, Draw It", [](const QString& v) { stickWith(qPrintable(v), ".5", &frmStickCurves::cmdDrawIt); }, "Angle Error", {}},
        {"stick angle, Print It", [](const QString& v) { stickWith(qPrintable(v), ".5", &frmStickCurves::cmdPrintIt); }, "Angle Error", {}},
        // Below 10 degrees the series is empty: the window is only cleared.
        {"stick angle, MultiDrawing1", [](const QString& v) { stickWith(qPrintable(v), ".5", &frmStickCurves::cmdAnimate); }, "Angle Error",
         {"-1e30", "-32769", "0", "-5", "1e-30", "0.0001"}},
        {"stick angle, label", [](const QString& v) {
             stick().txtAngle->setText(v);
             RunHandler([] { stick().lblAngle_MouseDown(1, 0, 10, 10); });
         }, "Angle Error", kEvery},
        {"art tics, activation", [](const QString& v) { artFresh(v); RunHandler([] { art().Form_Activate(); }); }, "Number of tics", kDrawnTics},
        {"art tics, clicks", [](const QString& v) {
             artFresh(v);
             // Command1 and the three clicks are four handler calls, but a refused count must give
             // one message in all, not one per click.
             art().Command1->click();
             for (QPointF p : {QPointF(3000, 3000), QPointF(6000, 3000), QPointF(6000, 6000)})
                 RunHandler([&] { art().Form_MouseDown(1, 0, CSng(p.x()), CSng(p.y())); });
         }, "Number of tics", kDrawnTics},
        {"art tics, set position", [](const QString& v) {
             // Both coordinates are good, so a refusal can only be about the count. The two
             // coordinate probes further down turn this round, with a good count of 15.
             artFresh(v);
             art().txtX->setText("100");
             art().txtY->setText("100");
             RunHandler([] { art().lblSetPos_Click(); });
         }, "Number of tics", kDrawnTics},
        {"art tics, Change Colors", [](const QString& v) { artFresh(v); art().cmdCycle->click(); }, "Number of tics", kDrawnTics},
        {"art tics, Octagon3", [](const QString& v) { artFresh(v); RunHandler([] { art().mnuOcta3_Click(); }); }, "Number of tics", kDrawnTics},
        {"art tics, Tetrahedron2", [](const QString& v) { artFresh(v); RunHandler([] { art().mnutetra2_Click(); }); }, "Number of tics", kDrawnTics},
        {"art tics, Print It", [](const QString& v) { artFresh(v); art().cmdPrintIt->click(); }, "Number of tics", {"-5"}},
        {"art x, set position", [](const QString& v) {
             artFresh("15");
             art().txtX->setText(v);
             art().txtY->setText("100");
             RunHandler([] { art().lblSetPos_Click(); });
         }, "Coordinate Error", kInside, false},
        {"art y, set position", [](const QString& v) {
             artFresh("15");
             art().txtX->setText("100");
             art().txtY->setText(v);
             RunHandler([] { art().lblSetPos_Click(); });
         }, "Coordinate Error", kInside, false},
        {"explode Start", [](const QString& v) { explodeWith(&frmExplodeIt::txtStart, v, &frmExplodeIt::optScalar); }, "Start", kNumbers},
        {"explode End", [](const QString& v) { explodeWith(&frmExplodeIt::txtEnd, v, &frmExplodeIt::optRight); }, "End", kNumbers},
        {"explode Start, Up", [](const QString& v) { explodeWith(&frmExplodeIt::txtStart, v, &frmExplodeIt::optUp); }, "Start", kNumbers},
        {"explode Steps", [](const QString& v) { explodeWith(&frmExplodeIt::txtSteps, v, &frmExplodeIt::optScalar); }, "Steps", {"5000"}},
        {"explode Steps, Up", [](const QString& v) { explodeWith(&frmExplodeIt::txtSteps, v, &frmExplodeIt::optUp); }, "Steps", {}},
        {"explode r11", [](const QString& v) { explodeWith(&frmExplodeIt::txtr11, v, &frmExplodeIt::optMultiplier); }, "Multiplier", kNumbers},
        {"explode r12", [](const QString& v) { explodeWith(&frmExplodeIt::txtr12, v, &frmExplodeIt::optMultiplier); }, "Multiplier", kNumbers},
        {"explode r21", [](const QString& v) { explodeWith(&frmExplodeIt::txtr21, v, &frmExplodeIt::optMultiplier); }, "Multiplier", kNumbers},
        {"explode r22", [](const QString& v) { explodeWith(&frmExplodeIt::txtr22, v, &frmExplodeIt::optMultiplier); }, "Multiplier", kNumbers},
        {"explode interval", [](const QString& v) {
             // The interval is typed into an input box and not into a field, so the value travels
             // through gInterval, and explodeWith gets a good Start.
             gInterval = v;
             explodeWith(&frmExplodeIt::txtStart, ".5", &frmExplodeIt::optScalar);
         }, "Time interval", {"5000", "0", ""}},  // nothing typed keeps the interval
    };
    return all;
}

TEST_P(TypedValues, EndInADrawingOrInTheFieldsOwnMessage) {
    const Probe& p = probes()[GetParam()];
    for (const char* value : kHostile) {
        // One test loops over all the values, so the trace is what names the probe and the value
        // when a check fails.
        SCOPED_TRACE(::testing::Message() << p.name << " '" << value << "'");
        boxes.clear();
        p.run(QString::fromLatin1(value));
        int refusals = 0;
        for (const Box& b : boxes) {
            // These two checks come before the title is looked at, so they hold for every box the
            // run raised and not just for the field's own.
            EXPECT_FALSE(b.prompt.startsWith("Run-time error")) << b.prompt.toStdString();
            EXPECT_FALSE(b.prompt.contains("twip", Qt::CaseInsensitive)) << b.prompt.toStdString();
            if (b.title != QLatin1String(p.title)) continue;
            ++refusals;
            if (p.quotesTyped) {
                // For "12abc" the prompt must hold the text in double quotes. When nothing was
                // typed, either a pair of quotes or the word "empty" will do.
                const bool quoted = b.prompt.contains('"' + QString::fromLatin1(value) + '"') ||
                                    (!*value && b.prompt.contains("empty"));
                EXPECT_TRUE(quoted) << b.prompt.toStdString();
            }
            // Words are told what to type, not a range they are not in.
            if (qstrcmp(value, "abc") == 0 || qstrcmp(value, "12abc") == 0)
                EXPECT_TRUE(b.prompt.contains("such as")) << b.prompt.toStdString();
        }
        const bool accepted = std::find_if(p.accepted.begin(), p.accepted.end(),
                                           [&](const char* a) { return qstrcmp(a, value) == 0; }) != p.accepted.end();
        // The count must match exactly, so a second box for the same mistake fails just as a
        // missing one does. For the explode Start field "32768" is in kNumbers and expects 0,
        // while "abc" is not and expects 1.
        EXPECT_EQ(refusals, accepted ? 0 : 1);
    }
}

// The range follows the size of the table, so a new row is tested without a change here.
INSTANTIATE_TEST_SUITE_P(AllFields, TypedValues, ::testing::Range(0, int(probes().size())));

} // namespace
