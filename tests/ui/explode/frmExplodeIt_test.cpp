// The "Explode It" window: its shape, the four kinds of animation step, the
// timer's cycle, the samples, point entry with the mouse and leaving.
#include "pages/core/dialogs.h"
#include "pages/core/recording_canvas.h"
#include "pages/core/twips.h"
#include "pages/explode/ExplodeFrames.h"
#include "support/run_time_error.h"
#include "support/settle.h"
#include "ui/explode/frmExplodeIt.h"
#include "ui/menu/frmGrids.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace gp;
using Kind = RecordingCanvas::Kind;
using Call = RecordingCanvas::Call;

namespace {

// A place on the canvas in twips, held as doubles so that an expected position is not rounded to
// Single before it is compared.
struct Pt {
    double x, y;
};

// Drives the form without showing it: a test sets controls and public fields, calls the event
// methods directly and reads what reached the recording canvas, the text fields and the hook
// lists. Ticks are plain calls to Timer1_Timer, so a cycle of ten steps needs no waiting.
class Explode : public ::testing::Test {
protected:
    void SetUp() override {
        // Message boxes are answered with OK at once, so no test waits for a person. Tests empty
        // boxes between cases but let titles grow, which is why a check inside a table of cases
        // reads titles.last().
        SetMsgBoxHook([this](const QString& p, int, const QString& t) {
            boxes << p;
            titles << t;
            return int(kOk);
        });
        SetInputBoxHook([this](const QString& p, const QString& t, const QString& d, int x, int y) {
            // Prompt, title, default and position are joined into one string, so a single
            // comparison covers the whole request.
            asked << p + "|" + t + "|" + d + "|" + QString::number(x) + "," + QString::number(y);
            return answer;
        });
        f = std::make_unique<frmExplodeIt>();
        f->SetScreen(&rec);
    }
    void TearDown() override {
        // The form goes while its hooks still stand. The hooks capture this fixture, so they must
        // be taken down before it is destroyed.
        f.reset();
        SetMsgBoxHook(nullptr);
        SetInputBoxHook(nullptr);
    }
    // The window as it is once shown, with an empty record.
    void activate() {
        // Activation asks for the interval, which the hook answers with the current value of
        // answer, then loads and draws the Runner. That drawing is wiped from the record so that a
        // test sees what it causes itself; titles and asked are kept.
        f->Form_Activate();
        rec.clear();
        boxes.clear();
    }
    std::vector<Call> lines() const { return rec.of(Kind::Line); }
    // The polyline 1..n drawn with each point placed by at(i).
    void expectPolyline(const std::vector<Call>& ls, int n, const std::function<Pt(int)>& at, const std::string& what) {
        // A line through n points has n - 1 segments. Points count from 1 and recorded calls from
        // 0, so segment i, from point i to point i + 1, is ls[i - 1]. A wrong count leaves this
        // helper before the loop can read past the end, but the calling test goes on.
        ASSERT_EQ(int(ls.size()), n - 1) << what;
        for (int i = 1; i < n; ++i) {
            const Pt a = at(i), b = at(i + 1);
            const Call& c = ls[i - 1];
            EXPECT_NEAR(c.x1, a.x, 0.01) << what << " segment " << i;
            EXPECT_NEAR(c.y1, a.y, 0.01) << what << " segment " << i;
            EXPECT_NEAR(c.x2, b.x, 0.01) << what << " segment " << i;
            EXPECT_NEAR(c.y2, b.y, 0.01) << what << " segment " << i;
        }
    }
    QString field(const std::array<QLineEdit*, 11>& row, int i) const { return row[i]->text(); }
    // The Qt timer that the form owns. It shows whether ticks will really come, which
    // Timer1.Enabled does not tell when the interval is 0.
    QTimer* qtimer() const { return f->findChild<QTimer*>(); }

    QString answer = QStringLiteral("500");
    QStringList boxes, titles, asked;
    RecordingCanvas rec{12375, 9390};
    std::unique_ptr<frmExplodeIt> f;
};

// The window's Runner figure, as loaded, placed at scale s.
std::function<Pt(int)> scaled(const frmExplodeIt& f, double s) {
    // Graph point (0, 0) lies at 6000, 5400 and one unit is 240 twips; y is subtracted because
    // canvas y grows downwards. At scale 0.5 the first point, (-2.3, 2), lands at 6000 - 276 =
    // 5724 and 5400 - 240 = 5160. The points are read when the function is called, so it follows
    // later changes to them, and the form must outlive it.
    return [&f, s](int i) { return Pt{6000 + 240.0 * f.PointX[i] * s, 5400 - 240.0 * f.PointY[i] * s}; };
}

} // namespace

TEST_F(Explode, WindowIsLaidOutAsDesigned) {
    // Caption, size and background are in the window table.
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(f->txtX[i]->text(), "2");
        EXPECT_EQ(f->txtY[i]->text(), "5");
        // The columns are 480 twips apart, so the eleventh field starts at 1920 + 4800 = 6720,
        // with its y field 360 twips below.
        EXPECT_EQ(f->txtX[i]->geometry().topLeft(), QPoint(TwipsToPixels(1920 + 480 * i), TwipsToPixels(720)));
        EXPECT_EQ(f->txtY[i]->geometry().topLeft(), QPoint(TwipsToPixels(1920 + 480 * i), TwipsToPixels(1080)));
    }
    const struct {
        QLineEdit* field;
        const char* text;
    } fields[] = {{f->txtStart, ".5"}, {f->txtEnd, "3"}, {f->txtSteps, "10"}, {f->txtr11, "1"},
                  {f->txtr12, "1"},    {f->txtr21, "0"}, {f->txtr22, "1"}};
    for (const auto& c : fields) EXPECT_EQ(c.field->text(), c.text) << c.field->objectName().toStdString();
    EXPECT_TRUE(f->optScalar->isChecked());
    for (QRadioButton* o : {f->optScalar, f->optUp, f->optRight, f->optMultiplier}) {
        SCOPED_TRACE(o->objectName().toStdString());
        EXPECT_EQ(o->parent(), f->fraChoice);
        EXPECT_EQ(o->palette().color(o->backgroundRole()), QColor(192, 255, 192)) << "filled like the frame";
    }
    EXPECT_EQ(f->cmdClear->text().simplified(), "New Graph");
    EXPECT_TRUE(f->Label1->toolTip().startsWith("This is a matrix multiplier"));
    EXPECT_EQ(f->mnuFile->title(), "File");
    EXPECT_EQ(f->mnuSamples->title(), "Samples");
    const QList<QAction*> samples = f->mnuSamples->actions();
    ASSERT_EQ(samples.size(), 3);
    EXPECT_EQ(samples[0]->text(), "Runner");
    EXPECT_EQ(samples[2]->text(), "Triangles");
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_EQ(f->Timer1.Interval(), 500);
}

// The axes are controls of the window: clearing the picture leaves them.
TEST_F(Explode, PictureGoesOnTheWindowsCanvasAndNewGraphLeavesTheAxes) {
    // Without a recording canvas the form paints on its own, whose image can be read back pixel by
    // pixel.
    f->SetScreen(nullptr);
    f->resize(f->sizeHint());
    f->Form_Activate();
    const QImage& img = f->canvas().image();
    const QColor back = ToQColor(f->canvas().BackColor());
    // The middle of the Runner's first segment at half size.
    const double mx = 6000 + 120.0 * (f->PointX[1] + f->PointX[2]) / 2, my = 5400 - 120.0 * (f->PointY[1] + f->PointY[2]) / 2;
    const qreal dpr = img.devicePixelRatio();
    // Twips become logical pixels first and then image pixels, since on a dense screen the image
    // holds more pixels than the window's own units.
    const QPoint mid(int(mx / TwipsPerPixel() * dpr), int(my / TwipsPerPixel() * dpr));
    // Looks at a block of 5 by 5 pixels, because cutting the position to whole pixels can put it
    // slightly beside the drawn line.
    auto inkNear = [&] {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (img.pixelColor(mid + QPoint(dx, dy)) != back) return true;
        return false;
    };
    EXPECT_TRUE(inkNear());

    f->cmdClear_Click();
    EXPECT_FALSE(inkNear());
    // The canvas image holds what was drawn, while a grab of the client area also renders its
    // child controls. The axes can therefore be looked for in the grab and not in the image.
    const QImage shown = f->client()->grab().toImage();
    const qreal sdpr = shown.devicePixelRatio();
    auto at = [&](int x, int y) { return shown.pixelColor(int(TwipsToPixels(x) * sdpr), int(TwipsToPixels(y) * sdpr)); };
    EXPECT_EQ(at(6000, 3000), QColor(Qt::black)) << "y axis";
    EXPECT_EQ(at(9000, 5400), QColor(Qt::black)) << "x axis";
    // The ticks checked here sit seven units from the centre: 4320 is 6000 - 7 * 240 and 7080 is
    // 5400 + 7 * 240. The other coordinate is 100 or 50 twips off the axis, so that the axis
    // itself is not hit.
    EXPECT_EQ(at(4320, 5300), QColor(Qt::red)) << "first tick on the x axis";
    EXPECT_EQ(at(5950, 7080), QColor(Qt::red)) << "last tick on the y axis";
}

TEST_F(Explode, ActivateLoadsTheRunnerAsksTheIntervalAndDrawsItAtHalfSize) {
    // This text must be overwritten: index 3 shows the fourth point, which is checked further
    // down.
    f->txtX[3]->setText("junk");
    answer = "250";
    f->Form_Activate();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], "Enter the interval in thousandths of seconds|Time interval|500|6000,6000");
    EXPECT_EQ(f->Timer1.Interval(), 250);
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_EQ(f->PointCount.value(), 24);
    const struct {
        int i;
        float x, y;
    } runner[] = {{1, -2.3f, 2}, {8, -1, 4.1f}, {14, 0.7f, 3.8f}, {24, -1.1f, 4.8f}};
    // Field and array indexes differ by one throughout: PointX counts from 1, so PointX[1] is
    // shown in txtX[0].
    for (const auto& p : runner) {
        EXPECT_EQ(f->PointX[p.i], p.x) << p.i;
        EXPECT_EQ(f->PointY[p.i], p.y) << p.i;
    }
    // Nothing erased first; the picture at the start value 0.5.
    ASSERT_FALSE(rec.calls().empty());
    EXPECT_EQ(rec.count(Kind::Cls), 0);
    expectPolyline(lines(), 24, scaled(*f, 0.5), "Runner");
    EXPECT_NEAR(lines()[0].x1, 5724, 0.01);
    EXPECT_NEAR(lines()[0].y1, 5160, 0.01);
    // The fields show the points as drawn: half of -2.3 is -1.15, shown -1.2.
    EXPECT_EQ(field(f->txtX, 0), "-1.2");
    EXPECT_EQ(field(f->txtY, 0), " 1");
    EXPECT_EQ(field(f->txtX, 3), "-.2") << "half of -0.2 as a Single is a little below -0.1";
    EXPECT_EQ(f->NextPoint.value(), 0) << "showing the window does not touch point entry";
}

// Values are cut down to tenths, computed from the Single as it is stored.
TEST_F(Explode, PointFieldsCutValuesDownToTenths) {
    // The cut goes towards minus infinity, not towards zero. 2.3 stored as a Single is slightly
    // below 2.3 and shows as 2.2, while -2.3 lies slightly above -2.3 and goes down to -2.3 again.
    // Numbers that are not negative keep a leading space in the place of the sign, and a zero
    // before the point is left out.
    const struct {
        double v;
        const char* shown;
    } cases[] = {{2.3f, " 2.2"}, {-2.3f, "-2.3"}, {0, " 0"}, {4.1f, " 4"}, {1.1f, " 1.1"},
                 {0.75, " .7"},  {-0.05, "-.1"}, {5, " 5"}, {-1.15f, "-1.2"}};
    for (const auto& c : cases) EXPECT_EQ(PointText(c.v), c.shown) << c.v;
}

TEST_F(Explode, IntervalAnswersThatAreNotWholeMillisecondsKeepTheTimersInterval) {
    const struct {
        const char* answer;
        int interval;
        bool refused;
    } cases[] = {{"750", 750, false}, {" 40 ", 40, false}, {"0", 0, false},       {"32767", 32767, false},
                 {"", 300, false},    {"abc", 300, true},  {"2.5", 300, true},    {"-5", 300, true},
                 {"32768", 300, true}, {"99999999999", 300, true}, {"1e3", 300, true}};
    // A failed ASSERT returns from the function it stands in. Inside this lambda it ends one row,
    // and the rows after it still run.
    const auto checkRow = [&](const auto& c) {
        // 300 differs from each accepted answer in the table, so finding it afterwards proves that
        // the interval was kept. An empty answer keeps it silently; the refused ones also bring a
        // message that names it.
        f->Timer1.SetInterval(300);
        boxes.clear();
        rec.clear();
        answer = c.answer;
        f->Form_Activate();
        EXPECT_EQ(f->Timer1.Interval(), c.interval) << c.answer;
        ASSERT_EQ(boxes.size(), c.refused ? 1 : 0) << c.answer;
        if (c.refused) {
            EXPECT_TRUE(boxes[0].contains("whole number")) << boxes[0].toStdString();
            EXPECT_TRUE(boxes[0].contains("300")) << boxes[0].toStdString();
            EXPECT_EQ(titles.last(), "Time interval");
        }
        EXPECT_EQ(lines().size(), 23u) << c.answer << ": the shape is drawn all the same";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        checkRow(c);
    }
}

TEST_F(Explode, AnIntervalOfZeroLeavesTheRunningTimerSilent) {
    answer = "0";
    activate();
    f->cmdBegin_Click();
    EXPECT_TRUE(f->Timer1.Enabled());
    // A Qt timer with interval 0 fires whenever the event loop is idle, so the form must keep it
    // stopped while Timer1 still counts as enabled.
    EXPECT_FALSE(qtimer()->isActive());
    f->cmdQuit_Click();
    answer = "500";
    // Activating again takes the new answer as the interval, and Begin then starts the Qt timer
    // with it.
    f->Form_Activate();
    f->cmdBegin_Click();
    EXPECT_TRUE(qtimer()->isActive());
    EXPECT_EQ(qtimer()->interval(), 500);
}

TEST_F(Explode, ScalarStepZeroScalesByTheStartValue) {
    activate();
    for (const char* start : {".5", "1", "2", "-1"}) {
        f->txtStart->setText(start);
        rec.clear();
        f->PlotIt(0);
        // At step 0 the step size plays no part and the factor is the start value alone. With -1
        // the figure is turned through half a circle about the graph's centre.
        const double s = Val(start);
        expectPolyline(lines(), 24, scaled(*f, s), start);
        EXPECT_EQ(field(f->txtX, 1), PointText(s * f->PointX[2])) << start;
        EXPECT_EQ(field(f->txtY, 10), PointText(s * f->PointY[11])) << start;
    }
    f->txtStart->setText("1");
    f->PlotIt(0);
    EXPECT_EQ(field(f->txtX, 0), "-2.3") << "true size shows the stored point";
}

// Each tick draws the next step; after StepLimit the cycle starts again at 0.
TEST_F(Explode, ScalarTicksGrowFromThreeQuartersToThreeThenComeBackToHalf) {
    activate();
    f->cmdBegin_Click();
    EXPECT_EQ(f->StepLimit.value(), 10);
    // The step size is (3 - .5) / 10 = 0.25. A tick raises the step first and draws afterwards, so
    // the first one draws at 0.75 and the tenth at 3; the start size 0.5 was drawn by the
    // activation.
    for (int k = 1; k <= 10; ++k) {
        rec.clear();
        f->Timer1_Timer();
        EXPECT_EQ(f->StepNumber.value(), k);
        ASSERT_GE(rec.calls().size(), 2u);
        EXPECT_EQ(rec.calls()[0].kind, Kind::Cls);
        const Call& text = rec.calls()[1];
        EXPECT_EQ(text.kind, Kind::Text);
        EXPECT_EQ(text.text, Str(k));
        EXPECT_EQ(text.x1, 8700);
        EXPECT_EQ(text.y1, 1100);
        EXPECT_EQ(text.fontName, "Arial");
        EXPECT_EQ(text.fontSize, 8.25);
        expectPolyline(lines(), 24, scaled(*f, 0.5 + 0.25 * k), "step " + std::to_string(k));
    }
    rec.clear();
    f->Timer1_Timer();
    EXPECT_EQ(f->StepNumber.value(), 0);
    const std::vector<Call>& calls = rec.calls();
    ASSERT_EQ(rec.count(Kind::Cls), 2) << "step 11 drawn and erased in the same tick";
    // After the second Cls: " 0" and the shape at the start value again.
    size_t second = 0;
    // The record opens with the Cls of step 11, so the search starts behind it. The Cls found is
    // the one between the two pictures, and the lines after it belong to step 0.
    for (size_t i = 1; i < calls.size(); ++i)
        if (calls[i].kind == Kind::Cls) second = i;
    ASSERT_LT(second + 1, calls.size());
    EXPECT_EQ(calls[second + 1].text, " 0");
    std::vector<Call> last;
    for (size_t i = second; i < calls.size(); ++i)
        if (calls[i].kind == Kind::Line) last.push_back(calls[i]);
    expectPolyline(last, 24, scaled(*f, 0.5), "step 0 again");
    f->Timer1_Timer();
    EXPECT_EQ(f->StepNumber.value(), 1);
}

TEST_F(Explode, EachRunContinuesTheStepCountAndTakesTheNewLimit) {
    activate();
    f->cmdBegin_Click();
    for (int k = 0; k < 4; ++k) f->Timer1_Timer();
    f->cmdQuit_Click();
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_EQ(f->StepNumber.value(), 4);
    f->txtSteps->setText("3");
    f->cmdBegin_Click();
    EXPECT_EQ(f->StepLimit.value(), 3);
    // Begin took 3 as the limit but left the step at 4. The tick raises it to 5, finds it past the
    // limit and returns to 0.
    f->Timer1_Timer();
    EXPECT_EQ(f->StepNumber.value(), 0) << "step 5 passes the new limit of 3";
    // Typing while it runs changes the next frame's step size, not the limit.
    f->txtSteps->setText("5");
    rec.clear();
    f->Timer1_Timer();
    EXPECT_EQ(f->StepLimit.value(), 3);
    // The plot reads the number of steps from its field: (3 - .5) / 5 is 0.5, and step 1 is drawn
    // at 0.5 + 1 * 0.5 = 1, the true size.
    EXPECT_FLOAT_EQ(f->StepSize, 0.5f);
    expectPolyline(lines(), 24, scaled(*f, 1.0), "step 1 of 5");
}

TEST_F(Explode, MultiplierShearsOncePerTickAndTheSavedShapeComesBack) {
    activate();
    f->optMultiplier->setChecked(true);
    // Begin does two things here: it reads the four matrix fields and copies the points to SavedX
    // and SavedY. Multiplying overwrites the points themselves, so that copy is the way back to
    // the original shape.
    f->cmdBegin_Click();
    EXPECT_EQ(f->M11, 1);
    EXPECT_EQ(f->M12, 1);
    EXPECT_EQ(f->M21, 0);
    EXPECT_EQ(f->M22, 1);
    for (int i = 1; i <= 24; ++i) {
        ASSERT_EQ(f->SavedX[i], f->PointX[i]);
        ASSERT_EQ(f->SavedY[i], f->PointY[i]);
    }
    // Each tick: x becomes x + y, y stays.
    auto sheared = [this](int times) {
        // The shear builds up because each tick starts from the result of the one before. The
        // first point, (-2.3, 2), goes to x = -0.3, then 1.7, then 3.7.
        return [this, times](int i) {
            const double x = f->SavedX[i] + times * double(f->SavedY[i]);
            return Pt{6000 + 240 * x, 5400 - 240.0 * f->SavedY[i]};
        };
    };
    for (int k = 1; k <= 10; ++k) {
        rec.clear();
        f->Timer1_Timer();
        expectPolyline(lines(), 24, sheared(k), "tick " + std::to_string(k));
        // Repeated sums in Single gather small rounding errors, so this compares within a
        // tolerance and not exactly.
        EXPECT_NEAR(f->PointX[5], f->SavedX[5] + k * f->SavedY[5], 1e-4);
        EXPECT_EQ(field(f->txtX, 0), PointText(f->PointX[1]));
    }
    rec.clear();
    f->Timer1_Timer();
    EXPECT_EQ(f->StepNumber.value(), 0);
    // The saved shape is copied back, and step 0 multiplies it once.
    std::vector<Call> all = lines();
    // Two pictures of 23 segments were drawn in one tick: first step 11, which passes the limit,
    // and then step 0. The second half is what stays on the screen.
    ASSERT_EQ(all.size(), 46u);
    expectPolyline(std::vector<Call>(all.begin() + 23, all.end()), 24, sheared(1), "step 0");
    for (int i = 1; i <= 24; ++i) {
        EXPECT_FLOAT_EQ(f->PointX[i], f->SavedX[i] + f->SavedY[i]) << i;
        EXPECT_EQ(f->PointY[i], f->SavedY[i]) << i;
    }
}

TEST_F(Explode, MatrixIsReadOnlyWhenMultiplierIsChosen) {
    activate();
    f->txtr11->setText("2");
    f->txtr21->setText("-0.5");
    f->cmdBegin_Click();
    EXPECT_EQ(f->M11, 0) << "Scalar keeps the old matrix";
    f->optMultiplier->setChecked(true);
    f->cmdBegin_Click();
    EXPECT_EQ(f->M11, 2);
    EXPECT_EQ(f->M21, -0.5f);
    rec.clear();
    // The plot overwrites the point, so its old values are kept here. Both results must come from
    // the old pair: a y worked out from the new x would fail the second check.
    const float x3 = f->PointX[3], y3 = f->PointY[3];
    f->PlotIt(0);
    EXPECT_FLOAT_EQ(f->PointX[3], 2 * x3 + y3);
    EXPECT_FLOAT_EQ(f->PointY[3], -0.5f * x3 + y3);
}

TEST_F(Explode, RightAndUpMoveTheShapeByStepTimesStepSizePlusStart) {
    activate();
    const struct {
        QRadioButton* option;
        double dx, dy;  // graph units moved per unit of offset
    } modes[] = {{f->optRight, 1, 0}, {f->optUp, 0, 1}};
    for (const auto& m : modes) {
        m.option->setChecked(true);
        const std::string name = m.option->text().toStdString();
        // Quit does not reset the step, so without this the second mode would go on from step 10
        // and its first tick would not be step 1.
        f->StepNumber = 0;
        f->cmdBegin_Click();
        for (int k = 1; k <= 10; ++k) {
            rec.clear();
            f->Timer1_Timer();
            // The offset runs from 0.75 to 3, the same numbers that Scalar uses as factors. Here
            // they are added at drawing time and the stored points stay as they are, so the
            // expected places can be built from PointX and PointY.
            const double d = 0.5 + 0.25 * k;
            expectPolyline(lines(), 24, [&](int i) {
                return Pt{6000 + 240 * (f->PointX[i] + m.dx * d), 5400 - 240 * (f->PointY[i] + m.dy * d)};
            }, name + " step " + std::to_string(k));
            EXPECT_EQ(field(f->txtX, 2), PointText(f->PointX[3] + m.dx * d)) << name << k;
            EXPECT_EQ(field(f->txtY, 2), PointText(f->PointY[3] + m.dy * d)) << name << k;
        }
        f->cmdQuit_Click();
    }
    // Up with the design values: the y fields end 3 units above the stored y.
    EXPECT_EQ(field(f->txtY, 0), PointText(2 + 3.0));
}

TEST_F(Explode, StepsThatGiveNoAnimationAreRefusedAtBegin) {
    activate();
    f->cmdBegin_Click();
    f->Timer1_Timer();
    f->cmdQuit_Click();
    const struct {
        const char* steps;
        bool up;
        bool refused;
    } cases[] = {{"0", false, true},     {"", false, true},      {"0.5", false, true},   {"-3", false, true},
                 {"32767", false, true}, {"40000", false, true}, {"32766", false, false}, {"2.5", false, false},
                 {"137", true, true},    {"136", true, false},    {"1", true, false}};
    const auto checkRow = [&](const auto& c) {
        (c.up ? f->optUp : f->optScalar)->setChecked(true);
        f->cmdQuit_Click();
        f->txtSteps->setText(c.steps);
        boxes.clear();
        f->StepLimit = 77;
        f->cmdBegin_Click();
        EXPECT_EQ(f->Timer1.Enabled(), !c.refused) << c.steps;
        ASSERT_EQ(boxes.size(), c.refused ? 1 : 0) << c.steps;
        if (c.refused) {
            EXPECT_EQ(titles.last(), "Steps");
            // No number at all is told what to type; a number, the bound it is past.
            EXPECT_TRUE(boxes[0].contains(!*c.steps ? "such as 10" : c.up ? "136" : "32766")) << boxes[0].toStdString();
            EXPECT_EQ(f->StepLimit.value(), 77) << c.steps << ": nothing taken";
        } else {
            EXPECT_EQ(f->StepLimit.value(), int(Int(Val(c.steps)))) << c.steps;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        checkRow(c);
    }
}

// No steps, no division: the shape stays at its start value.
TEST_F(Explode, ZeroStepsPlotsTheStartWithoutFailing) {
    activate();
    f->txtSteps->setText("0");
    for (QRadioButton* o : {f->optScalar, f->optRight, f->optUp}) {
        o->setChecked(true);
        rec.clear();
        // errorOf runs the call and gives back the text of the error it raised, or an empty string
        // if there was none.
        EXPECT_EQ(errorOf([&] { f->PlotIt(3); }), "") << o->text().toStdString();
        // Begin would refuse 0, but PlotIt can be called directly and must cope with it. The step
        // size is then 0, so step 3 gives 0.5 + 3 * 0 = 0.5, the same as the start.
        EXPECT_EQ(f->StepSize, 0);
        EXPECT_EQ(lines().size(), 23u);
    }
    f->optScalar->setChecked(true);
    rec.clear();
    f->PlotIt(3);
    expectPolyline(lines(), 24, scaled(*f, 0.5), "steps 0");
}

TEST_F(Explode, UpStopsWithAMessageWhereTheClimbWouldLeaveTheWholeNumbers) {
    activate();
    // Begin in Scalar with room to run, then choose Up while it runs.
    f->txtSteps->setText("1000");
    f->cmdBegin_Click();
    // The next tick makes this 136, the last step that Up can draw.
    f->StepNumber = 135;
    f->optUp->setChecked(true);
    f->Timer1_Timer();
    EXPECT_EQ(f->StepNumber.value(), 136);
    EXPECT_TRUE(boxes.isEmpty());
    rec.clear();
    // Step 137 is still within the limit of 1000, so the cycle may not start again here. The tick
    // stops the timer before it erases or counts anything.
    f->Timer1_Timer();
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_EQ(f->StepNumber.value(), 136);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(titles[0], "Up");
    EXPECT_TRUE(boxes[0].contains("stopped"));
    EXPECT_TRUE(rec.calls().empty()) << "the last picture stays";
    // The plot itself still refuses the step it cannot reach.
    EXPECT_EQ(errorOf([&] { f->PlotIt(137); }), "Overflow");
}

// Frame 137 would be erased in its own tick: it is left out and the cycle
// starts again.
TEST_F(Explode, UpPastItsLimitStartsTheCycleAgain) {
    activate();
    f->optUp->setChecked(true);
    f->txtSteps->setText("136");
    f->cmdBegin_Click();
    f->StepNumber = 136;
    rec.clear();
    EXPECT_EQ(errorOf([&] { f->Timer1_Timer(); }), "");
    EXPECT_EQ(f->StepNumber.value(), 0);
    EXPECT_TRUE(f->Timer1.Enabled());
    // Scalar draws the step past its limit before it returns to 0, which gives 46 segments. Up
    // cannot draw step 137, so 23 must be left.
    EXPECT_EQ(lines().size(), 23u) << "only step 0 drawn";
    // A run left at a high step goes on from 0 when Up starts with few steps.
    f->txtSteps->setText("10");
    f->cmdBegin_Click();
    // 301 is beyond both the limit of 10 and the reach of Up. Passing the limit has to be looked
    // at first, or this tick would stop the run with a message.
    f->StepNumber = 300;
    EXPECT_EQ(errorOf([&] { f->Timer1_Timer(); }), "");
    EXPECT_EQ(f->StepNumber.value(), 0);
    EXPECT_TRUE(boxes.isEmpty());
}

namespace {
// A surface that fails as a broken drawing would.
class FailingCanvas : public RecordingCanvas {
protected:
    // Segments alone fail, so a tick gets through its erasing and its step number and breaks off
    // in the middle of the picture.
    void DrawSegment(QPointF, QPointF, Color) override { throw RuntimeError(QStringLiteral("Drawing failed")); }
};
} // namespace

TEST_F(Explode, AFailingTickStopsTheTimer) {
    activate();
    f->cmdBegin_Click();
    FailingCanvas broken;
    f->SetScreen(&broken);
    EXPECT_EQ(errorOf([&] { f->Timer1_Timer(); }), "Drawing failed");
    // The error still reaches the caller, but a timer left running would raise it again at the
    // next tick.
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_FALSE(qtimer()->isActive());
}

TEST_F(Explode, FewerThanTwoPointsDrawNothingAndChangeNoField) {
    activate();
    // No point can be shown as "x", so any field that the plot writes to is noticed.
    for (QLineEdit* e : f->txtX) e->setText("x");
    for (int count : {1, 0, -1}) {
        for (QRadioButton* o : {f->optScalar, f->optUp, f->optRight, f->optMultiplier}) {
            o->setChecked(true);
            // A count of 1 has no segment, 0 is an empty shape, and -1 is what a click before New
            // Graph leaves behind.
            f->PointCount = count;
            rec.clear();
            f->PlotIt(2);
            EXPECT_TRUE(rec.calls().empty()) << count << o->text().toStdString();
            for (QLineEdit* e : f->txtX) EXPECT_EQ(e->text(), "x") << count << o->text().toStdString();
        }
    }
}

TEST_F(Explode, SamplesClearTheWindowAndDrawAtHalfSize) {
    const float triX[] = {0, 0.5f, -0.5f, 0, 1, 0, -1, 1, 2, -2, 0, 2, 0, -4, 4, 0, -4};
    const float triY[] = {1, 0, 0, 1, 1, -1, 1, 1, -1, -1, 3, -1, -5, 3, 3, -5, 3};
    const float sqX[] = {-4, 0, 4, 0, -4, -2, 2, 2, -2, -2, 0, 2, 0, -2, 0, 1, 1, -1, -1, 1, 1, 0, -1, 0, 1};
    const float sqY[] = {0, 4, 0, -4, 0, 2, 2, -2, -2, 2, 2, 0, -2, 0, 2, 1, -1, -1, 1, 1, 0, -1, 0, 1, 0};
    const struct {
        const char* name;
        std::function<void()> load;
        const float *xs, *ys;
        int n;
    } samples[] = {{"Triangles", [&] { f->mnuTriangles->trigger(); }, triX, triY, 17},
                   {"Squares", [&] { f->mnuSquares->trigger(); }, sqX, sqY, 25}};
    activate();
    // An arbitrary place in the point entry; the samples must set PointCount without moving it.
    f->NextPoint = 5;
    const auto checkRow = [&](const auto& s) {
        rec.clear();
        s.load();
        ASSERT_FALSE(rec.calls().empty()) << s.name;
        EXPECT_EQ(rec.calls()[0].kind, Kind::Cls) << s.name;
        ASSERT_EQ(f->PointCount.value(), s.n) << s.name;
        // The expected arrays count from 0 and the form's points from 1, hence the shift by one.
        for (int i = 1; i <= s.n; ++i) {
            EXPECT_EQ(f->PointX[i], s.xs[i - 1]) << s.name << i;
            EXPECT_EQ(f->PointY[i], s.ys[i - 1]) << s.name << i;
        }
        expectPolyline(lines(), s.n, [&](int i) { return Pt{6000 + 120.0 * s.xs[i - 1], 5400 - 120.0 * s.ys[i - 1]}; },
                       s.name);
        // Point 11 is the last shown; at half size.
        EXPECT_EQ(field(f->txtX, 10), PointText(0.5 * s.xs[10])) << s.name;
        EXPECT_EQ(field(f->txtY, 10), PointText(0.5 * s.ys[10])) << s.name;
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.name);
        checkRow(s);
    }
    EXPECT_EQ(f->NextPoint.value(), 5) << "samples leave point entry alone";
    EXPECT_FALSE(f->Timer1.Enabled());
    // The Runner comes back after the longer Squares, so the count has to go down from 25 to 24 or
    // an extra segment would be drawn.
    rec.clear();
    f->mnuRunner->trigger();
    EXPECT_EQ(f->PointCount.value(), 24);
    EXPECT_EQ(f->PointX[1], -2.3f);
    EXPECT_EQ(lines().size(), 23u);
}

TEST_F(Explode, NewGraphThenThreeClicksMakeAJoinedShape) {
    activate();
    f->cmdClear_Click();
    ASSERT_EQ(rec.calls().size(), 1u);
    EXPECT_EQ(rec.calls()[0].kind, Kind::Cls);
    EXPECT_EQ(f->PointCount.value(), 24) << "New Graph keeps the shape";
    const QString before = field(f->txtX, 3);
    rec.clear();
    const struct {
        Single x, y;
        const char *shownX, *shownY;
    } clicks[] = {{6240, 5160, " 1", " 1"}, {6000, 5400, " 0", " 0"}, {5520, 6120, "-2", "-3"}};
    // A click is turned back into graph units: 5520, 6120 gives (5520 - 6000) / 240 = -2 and (5400
    // - 6120) / 240 = -3. These places were chosen to give whole units, so the fields show exact
    // values.
    for (const auto& c : clicks) f->Form_MouseDown(1, 0, c.x, c.y);
    EXPECT_EQ(f->PointCount.value(), 3);
    EXPECT_EQ(f->NextPoint.value(), 4);
    // The first click has nothing to join and leaves a dot alone. The later ones add a dot and a
    // line from the point before, which makes three dots and two lines.
    const std::vector<Call> dots = rec.of(Kind::Dot), ls = lines();
    ASSERT_EQ(dots.size(), 3u);
    ASSERT_EQ(ls.size(), 2u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(dots[k].x1, clicks[k].x);
        EXPECT_EQ(dots[k].y1, clicks[k].y);
        EXPECT_EQ(field(f->txtX, k), clicks[k].shownX) << k;
        EXPECT_EQ(field(f->txtY, k), clicks[k].shownY) << k;
    }
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(ls[k].x1, clicks[k].x);
        EXPECT_EQ(ls[k].y1, clicks[k].y);
        EXPECT_EQ(ls[k].x2, clicks[k + 1].x);
        EXPECT_EQ(ls[k].y2, clicks[k + 1].y);
    }
    EXPECT_EQ(f->PointX[2], 0);
    EXPECT_EQ(f->PointY[2], 0);
    EXPECT_EQ(field(f->txtX, 3), before) << "fields past the clicked points stay";
    // Plotting the clicked shape at true size goes through the clicks.
    rec.clear();
    f->txtStart->setText("1");
    f->PlotIt(0);
    expectPolyline(lines(), 3, [&](int i) { return Pt{clicks[i - 1].x, clicks[i - 1].y}; }, "clicked shape");
}

TEST_F(Explode, ClicksOnOrOutsideTheGraphAreaAreIgnored) {
    activate();
    f->cmdClear_Click();
    // One point is entered beforehand, so the rows start from a shape already begun.
    f->Form_MouseDown(1, 0, 6000, 3000);
    rec.clear();
    const struct {
        Single x, y;
        bool inside;
    } clicks[] = {{6000, 1540, false}, {12200, 5000, false}, {0, 5000, false},   {6000, 9300, false},
                  {6000, 1000, false}, {12199, 9299, true},  {1, 1541, true}};
    // The edges do not belong to the area: x must lie strictly between 0 and 12200 and y strictly
    // between 1540 and 9300. The last two rows are one twip inside opposite corners.
    for (const auto& c : clicks) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        const int next = f->NextPoint.value();
        rec.clear();
        f->Form_MouseDown(1, 0, c.x, c.y);
        EXPECT_EQ(f->NextPoint.value(), next + (c.inside ? 1 : 0)) << c.x << "," << c.y;
        EXPECT_EQ(rec.calls().empty(), !c.inside) << c.x << "," << c.y;
        EXPECT_EQ(f->PointCount.value(), f->NextPoint.value() - 1);
    }
}

TEST_F(Explode, PointEntryBeforeNewGraphAndPastTheLastPoint) {
    activate();
    f->Form_MouseDown(1, 0, 6240, 5160);
    EXPECT_EQ(f->PointCount.value(), -1) << "no New Graph yet: an empty shape";
    EXPECT_TRUE(rec.calls().empty());
    rec.clear();
    f->PlotIt(0);
    EXPECT_TRUE(rec.calls().empty());

    f->cmdClear_Click();
    // The clicks run from x = 2000 to 10160 and so stay inside the area; what stops the entry is
    // the number of points. The first 199 are taken and the last six are ignored.
    for (int k = 0; k < 205; ++k) f->Form_MouseDown(1, 0, CSng(2000 + 40 * k), 5000);
    EXPECT_EQ(f->NextPoint.value(), 200);
    EXPECT_EQ(f->PointCount.value(), 199);
    // Point 199 comes from k = 198, at x = 9920, which is 3920 / 240 or about 16.33 units.
    EXPECT_FLOAT_EQ(f->PointX[199], CSng((2000 + 40 * 198 - 6000) / 240.0));
    EXPECT_EQ(f->PointX[200], 0) << "point 200 is never entered";
    // "New Graph" starts the numbering again.
    f->cmdClear_Click();
    f->Form_MouseDown(1, 0, 6000, 5400);
    EXPECT_EQ(f->PointCount.value(), 1);
}

TEST_F(Explode, PlotPointsDrawsAtTrueSizeThenTakesBackTheSavedShape) {
    activate();
    f->cmdBegin_Click();  // saves the Runner
    f->cmdQuit_Click();
    // The saved copy is still the Runner while the current shape is now the Squares, so the two
    // can be told apart when the copy comes back.
    f->mnuSquares->trigger();
    f->txtStart->setText("0.25");
    rec.clear();
    f->cmdPlotPoints_Click();
    EXPECT_EQ(rec.calls()[0].kind, Kind::Cls);
    // The end of the first segment is the second point of the Squares, (0, 4), which lies at 6000,
    // 4440 at true size. With the start value 0.25 it would be at y = 5160.
    const float sq2x = 0, sq2y = 4;
    ASSERT_EQ(lines().size(), 24u);
    EXPECT_EQ(lines()[0].x2, 6000 + 240 * sq2x) << "the Squares at true size";
    EXPECT_EQ(lines()[0].y2, 5400 - 240 * sq2y);
    EXPECT_EQ(f->txtStart->text(), "0.25");
    EXPECT_EQ(f->PointCount.value(), 25);
    // The points come back but the count does not: it stays at 25 from the Squares, and the place
    // behind the Runner's last point holds 0.
    for (int i = 1; i <= 25; ++i) {
        EXPECT_EQ(f->PointX[i], f->SavedX[i]) << i;
        EXPECT_EQ(f->PointY[i], f->SavedY[i]) << i;
    }
    EXPECT_EQ(f->PointX[25], 0) << "the Runner has 24 points";
    EXPECT_EQ(field(f->txtX, 0), "-2.3") << "the restored point is shown";

    // Other options plot step 0 and keep the start text as it is.
    f->optRight->setChecked(true);
    rec.clear();
    f->cmdPlotPoints_Click();
    EXPECT_EQ(f->txtStart->text(), "0.25");
    // The points already equal the saved ones, so plotting and restoring give the same shape, and
    // SavedX can serve as the expectation. The move is the start value, since step 0 adds nothing
    // to it.
    expectPolyline(lines(), 25, [&](int i) {
        return Pt{6000 + 240 * (f->SavedX[i] + 0.25), 5400 - 240.0 * f->SavedY[i]};
    }, "Right");
}

TEST_F(Explode, QuitStopsTheTimerAndBringsBackTheSavedCopy) {
    activate();
    rec.clear();
    f->cmdQuit_Click();
    EXPECT_TRUE(rec.calls().empty()) << "nothing redrawn";
    // Nothing has been saved before the first Begin, so the copy brought back is all zeros. The
    // picture and the fields still show the Runner.
    for (int i = 1; i <= 24; ++i) {
        EXPECT_EQ(f->PointX[i], 0) << i;
        EXPECT_EQ(f->PointY[i], 0) << i;
    }
    EXPECT_EQ(field(f->txtX, 0), "-1.2") << "fields keep what was shown";

    f->Form_Activate();
    f->optMultiplier->setChecked(true);
    f->cmdBegin_Click();
    f->Timer1_Timer();
    f->Timer1_Timer();
    f->cmdQuit_Click();
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_EQ(f->StepNumber.value(), 2);
    // Two ticks had moved this point to -2.3 + 2 * 2 = 1.7, and Quit puts the saved value back.
    // The step count is not put back with it.
    EXPECT_EQ(f->PointX[1], -2.3f) << "the shape before the shearing";
}

// Through the menu and the window system: the shown window and its ways out.
class ExplodeShown : public ::testing::Test {
protected:
    void SetUp() override {
        // Opening the window asks for the interval, so an answer must be ready before any test
        // shows it.
        SetInputBoxHook([](const QString&, const QString&, const QString&, int, int) { return QStringLiteral("500"); });
        SetMsgBoxHook([](const QString&, int, const QString&) { return int(kOk); });
    }
    void TearDown() override {
        // A failed check can leave the window open, and a modal window would block input to those
        // of later tests. Its closing is settled while the hooks still answer.
        if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
        settle();
        SetInputBoxHook(nullptr);
        SetMsgBoxHook(nullptr);
    }
    static void settle() { support::Settle(); }
    static void showActive(frmExplodeIt* w) {
        w->ShowModal();
        QApplication::setActiveWindow(w);
        // Keys go to the active window, so a test may send them once this wait is over. A failure
        // here leaves the helper and not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // A key as the window system delivers it: to whatever has the keyboard.
    static void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(w->windowHandle(), k, mods);
    }
};

TEST_F(ExplodeShown, MenuOpensItAndExitOrTheFileMenuHideIt) {
    frmGrids menu;
    menu.show();
    menu.ActivityButton("cmdAnimate")->click();
    // Instance gives the one shared window of this type, so the test and the menu work on the same
    // object.
    frmExplodeIt* w = &Instance<frmExplodeIt>();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), w);
    EXPECT_EQ(w->PointCount.value(), 24);
    // "2" marks this window: hiding keeps the text, while a window loaded again shows the design
    // value .5.
    w->txtStart->setText("2");
    w->cmdBegin->click();
    w->cmdExit->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->Timer1.Enabled()) << "hiding does not stop the timer";
    menu.ActivityButton("cmdAnimate")->click();
    EXPECT_EQ(&Instance<frmExplodeIt>(), w);
    EXPECT_EQ(w->txtStart->text(), "2");
    w->mnuExit->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(&Instance<frmExplodeIt>(), w) << "still loaded";
    menu.ActivityButton("cmdAnimate")->click();
    w->close();  // the close box
    settle();
    // A new window may be created at the old address, so the text and not the pointer tells that
    // the old one is gone. After the close w must not be used any more.
    EXPECT_NE(Instance<frmExplodeIt>().txtStart->text(), "2");
    EXPECT_EQ(Instance<frmExplodeIt>().txtStart->text(), ".5");
    // Asking for the instance has loaded a new window, which is closed here so that the next test
    // does not find it.
    Instance<frmExplodeIt>().close();
    settle();
}

TEST_F(ExplodeShown, AnyKeyButAModifierOnTheWindowItselfUnloadsIt) {
    const auto checkRow = [&](Qt::Key k) {
        frmExplodeIt* w = &Instance<frmExplodeIt>();
        showActive(w);
        w->txtStart->setText("7");
        w->txtStart->setFocus();
        key(w, Qt::Key_1);
        EXPECT_TRUE(w->isVisible()) << "a key in a field is the field's";
        // The digit goes in behind the 7, which proves that the field received the key and the
        // window did not take it as a signal to unload.
        EXPECT_EQ(w->txtStart->text(), "71");
        // The window itself has the keyboard only when no control has it
        // (Alt alone hands it to the menu bar).
        for (Qt::Key modifier : {Qt::Key_Alt, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Meta}) {
            // The focus is taken away again before each modifier, because the key before it may
            // have moved it.
            if (QApplication::focusWidget()) QApplication::focusWidget()->clearFocus();
            key(w, modifier);
        }
        if (QApplication::focusWidget()) QApplication::focusWidget()->clearFocus();
        ASSERT_TRUE(w->isVisible()) << "a modifier alone is no key";
        // The unloaded window may be gone as soon as the key is delivered.
        const QPointer<frmExplodeIt> unloading = w;
        // With no control holding the focus, the key reaches the window itself and unloads it.
        // From here on w may point to nothing, so the checks go through the QPointer.
        key(w, k);
        EXPECT_TRUE(unloading.isNull() || !unloading->isVisible()) << k;
        settle();
        EXPECT_EQ(Instance<frmExplodeIt>().txtStart->text(), ".5") << k << ": unloaded, design values again";
        Instance<frmExplodeIt>().close();
        settle();
    };
    for (Qt::Key k : {Qt::Key_A, Qt::Key_F5, Qt::Key_Return}) {
        SCOPED_TRACE(int(k));
        checkRow(k);
    }
}

// A click on the graph leaves the keyboard where it was, so moving about
// and typing keep the points entered with the mouse.
TEST_F(ExplodeShown, PointsEnteredWithTheMouseSurviveTabShiftTabAndLetters) {
    frmExplodeIt* w = &Instance<frmExplodeIt>();
    showActive(w);
    w->cmdClear->click();
    // Kept to show later that clicking on the graph moves the focus neither to the window nor to
    // another control.
    QWidget* const keyboard = QApplication::focusWidget();
    const QPoint clicks[] = {{400, 300}, {416, 284}, {380, 330}};
    // The places are pixels of the client area, but the event is sent to the whole window, so they
    // are mapped to its coordinates first.
    for (QPoint at : clicks) QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, w->client()->mapTo(w, at));
    ASSERT_EQ(w->PointCount.value(), 3);
    EXPECT_EQ(QApplication::focusWidget(), keyboard);
    // Copies of the complete arrays, taken before the first key, so that a change made by any of
    // the keys shows up at the end.
    const std::array<Single, frmExplodeIt::kPoints> xs = w->PointX, ys = w->PointY;
    const struct { Qt::Key key; Qt::KeyboardModifiers mods; } keys[] = {
        {Qt::Key_Q, Qt::NoModifier},   {Qt::Key_Shift, Qt::ShiftModifier}, {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier},      {Qt::Key_X, Qt::NoModifier},
    };
    const QPointer<frmExplodeIt> alive = w;
    for (const auto& k : keys) {
        SCOPED_TRACE(QKeySequence(k.key | k.mods).toString().toStdString());
        key(w, k.key, k.mods);
        // A key that reaches the window itself unloads it and the entered points with it. The loop
        // therefore checks after each key that this same window is still there and that the focus
        // has not fallen back to it.
        ASSERT_TRUE(alive && w->isVisible());
        ASSERT_EQ(&Instance<frmExplodeIt>(), w);
        EXPECT_NE(QApplication::focusWidget(), w) << "the window itself is no Tab stop";
    }
    EXPECT_EQ(w->PointCount.value(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(w->PointX[i], xs[i]) << i;
        EXPECT_EQ(w->PointY[i], ys[i]) << i;
    }
    w->Unload();
    settle();
}

TEST_F(ExplodeShown, EscapeHidesItAsExitDoesAndKeepsItsValues) {
    frmExplodeIt* w = &Instance<frmExplodeIt>();
    showActive(w);
    w->txtStart->setText("2");
    // The focus is in a field, so Escape has to work from inside a control, where other keys are
    // left to that control.
    w->txtSteps->setFocus();
    key(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    settle();
    EXPECT_EQ(&Instance<frmExplodeIt>(), w) << "still loaded";
    EXPECT_EQ(w->txtStart->text(), "2");
    // Escape leaves the shared window loaded with "2" in its field, so it is unloaded here to give
    // later tests the design values.
    w->Unload();
    settle();
}
