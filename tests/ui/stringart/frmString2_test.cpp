// The point-plotting string art window on recording canvases: the points,
// segments and strings it draws, its limits, the preset shapes, the
// drawing files and the printed page.
#include "pages/core/dialogs.h"
#include "pages/core/random.h"
#include "pages/core/recording_canvas.h"
#include "pages/core/runtime_error.h"
#include "ui/forms/event_boundary.h"
#include "ui/printing/printer.h"
#include "ui/stringart/frmString2.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <deque>
#include <functional>
#include <sys/resource.h>

using namespace gp;
using Kind = RecordingCanvas::Kind;
using Call = RecordingCanvas::Call;

namespace {

// Sizes in twips. A stored point counts from the lower left corner of the drawing area, a window
// position from the upper left of the window, so point (x, y) is drawn at (x + kLeft, kAreaH - y).
// The first default point (6000, 500) lands at (7560, 8485), and a click at (3000, 8000) stores
// (1440, 985).
constexpr int kAreaW = 13890, kAreaH = 8985, kLeft = 1560;

// The drawing each activation shows.
const ArtPoint kDefault[] = {{6000, 500},  {6000, 4250}, {4125, 6125}, {6000, 8000}, {7875, 6125},
                             {6000, 4250}, {6000, 500},  {7875, 2375}, {7875, 6125}, {6000, 4250},
                             {4125, 6125}, {4125, 2375}, {6000, 500},  {6000, 4250}};

// One message box as the hook saw it. Tests index the boxes in the order shown, so a question and
// the message after it are boxes[0] and boxes[1].
struct Box {
    QString prompt;
    int buttons;
    QString title;
};
// One input box as the hook saw it. An empty list of these is how a test shows that a command was
// refused before it asked for a file name.
struct Asked {
    QString prompt, title, defaultText;
    QPoint at;  // where the box stands, in twips
};

// A printer that fails after a number of segments, as a printer going away
// in the middle of a page would.
class FailingPrinter : public RecordingCanvas {
public:
    // The argument is the number of segments that still go through: with 0 the first segment
    // throws, with 40 forty are recorded and the forty-first throws.
    explicit FailingPrinter(int segmentsBeforeFailing) : left_(segmentsBeforeFailing) {}

protected:
    // Throws before the base class records anything, so the recorded line count equals the number
    // given to the constructor. After the first failure the counter is negative and any later
    // segment throws too.
    void DrawSegment(QPointF a, QPointF b, Color c) override {
        if (left_-- <= 0) throw RuntimeError(QStringLiteral("Printer error"));
        RecordingCanvas::DrawSegment(a, b, c);
    }

private:
    int left_;
};

// Each test gets a fresh form that has been activated once, so it starts with the 14 default
// points, the next point being 15, an empty recording and a printer that records. Message and
// input boxes are answered from the members below instead of being shown.
class String2 : public ::testing::Test {
protected:
    void SetUp() override {
        // The printer and both hooks are set for the whole program and refer to members of this
        // fixture, which is why TearDown takes all three back before the fixture goes away.
        SetPrinter(&page);
        SetMsgBoxHook([this](const QString& p, int b, const QString& t) {
            boxes.push_back({p, b, t});
            // With no answer queued a box returns kOk, so plain messages need no preparation. A
            // test that meets a question must queue its answers beforehand, in the order the
            // questions come.
            if (answers.empty()) return int(kOk);
            const int a = answers.front();
            answers.pop_front();
            return a;
        });
        SetInputBoxHook([this](const QString& p, const QString& t, const QString& d, int x, int y) {
            asked.push_back({p, t, d, QPoint(x, y)});
            // Returns the same text for any input box until the test changes it; nothing is used
            // up. An empty string plays the part of a cancelled box.
            return typed;
        });
        // The recording canvas has to be in place before the activation, so that the default
        // drawing goes to it. The clear then drops those calls, and what a test counts is its own
        // drawing.
        form.SetScreen(&screen);
        form.Form_Activate();
        screen.clear();
    }
    void TearDown() override {
        SetPrinter(nullptr);
        SetMsgBoxHook(nullptr);
        SetInputBoxHook(nullptr);
    }

    // Takes a window position, not a stored point: x still includes the strip of kLeft twips at
    // the left and y runs downwards. It calls the handler directly, so fractions of a twip reach
    // it as given.
    void click(Single x, Single y) { form.Form_MouseDown(1, 0, x, y); }
    // Takes stored coordinates, unlike click(): 300 and 200 typed here are drawn at (1860, 8785).
    // The text goes in unchanged, so that a test can also type something that is no number.
    void typePoint(const QString& x, const QString& y) {
        form.txtX->setText(x);
        form.txtY->setText(y);
        form.lblSetPos_Click();
    }
    // Clears the window and clicks the points at these window positions.
    void clickFresh(std::initializer_list<QPointF> at) {
        // Leaves its Cls in the recording. A test that counts all calls has to include it or clear
        // the recording after this helper.
        form.Command1_Click();
        for (const QPointF& p : at) click(CSng(p.x()), CSng(p.y()));
    }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // A file that cannot be opened gives an empty array, the same as an empty file, so a
    // comparison with expected bytes fails in both cases.
    QByteArray bytesOf(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The ASSERT ends this helper and not the test that called it; a test whose file could not be
    // written runs on with the failure already noted.
    void writeFile(const QString& path, const QByteArray& bytes) const {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Hidden files and folders are listed as well, so a temporary file left behind by a save shows
    // up in the comparison.
    QStringList filesInDir() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot); }
    // The program's own form of a drawing file.
    static QByteArray fileOf(int nextPt, const std::vector<ArtPoint>& pts) {
        // A number that is not negative gets a blank where the minus sign would be, and a blank
        // follows before the line end: 15 becomes " 15 \r\n" and -3 becomes "-3 \r\n".
        auto line = [](int v) { return (v < 0 ? QByteArray::number(v) : " " + QByteArray::number(v)) + " \r\n"; };
        // The first line is the next point's number, the second the count, then x and y on lines
        // of their own. Fourteen points make 2 + 28 = 30 lines. The next point is passed in
        // separately and is not checked against the list.
        QByteArray b = line(nextPt) + line(int(pts.size()));
        for (const ArtPoint& p : pts) b += line(p.x) + line(p.y);
        return b;
    }
    // Reads slots 1 to NumPts; slot 0 is not part of a drawing. Just after Command1_Click this
    // gives one point at (0, 0), because NumPts is then 1 although nothing has been clicked yet.
    std::vector<ArtPoint> points() const {
        std::vector<ArtPoint> out;
        for (int i = 1; i <= form.art.NumPts.value(); ++i) out.push_back({form.art.PtX[i].value(), form.art.PtY[i].value()});
        return out;
    }

    frmString2 form;
    // The same size as the window's own canvas, which the first test checks, so the area's limits
    // and the flipped y come out as they do on the window.
    RecordingCanvas screen{kAreaW, kAreaH};
    // A printable area of 8 by 10.5 inches at 1440 twips an inch. Tests that need other paper
    // change it with SetArea.
    RecordingCanvas page{11520, 15120};
    std::vector<Box> boxes;
    // Taken from the front, one for each message box, whether that box asks something or only
    // tells. Tests assign the whole queue anew, which also drops answers left from a row before.
    std::deque<int> answers;
    std::vector<Asked> asked;
    QString typed;
    QTemporaryDir dir;
};

// tolerance: the last string of a pair may end a twip short of its corner,
// its steps being rounded to single precision before they are multiplied.
void expectLine(const Call& c, double x1, double y1, double x2, double y2, const std::string& what, double tolerance = 0) {
    // The ends are compared in drawing order, so a line drawn from its other end fails. With the
    // default tolerance of 0, EXPECT_NEAR asks for equal values; string ends that may be rounded
    // need a tolerance of 1.
    EXPECT_EQ(c.kind, Kind::Line) << what;
    EXPECT_NEAR(c.x1, x1, tolerance) << what;
    EXPECT_NEAR(c.y1, y1, tolerance) << what;
    EXPECT_NEAR(c.x2, x2, tolerance) << what;
    EXPECT_NEAR(c.y2, y2, tolerance) << what;
}

// The colour the next string colour draw gives.
Color NextRandomColor() {
    // Takes three random numbers, red first, then green, then blue. Separate initialisers keep
    // that order; as arguments of RGB() the calls could run in any order. Tests seed the
    // generator, draw, seed it again with the same number and call this once for each colour they
    // expect.
    const int r = int(std::floor(Rnd() * 255.0)), g = int(std::floor(Rnd() * 255.0)), b = int(std::floor(Rnd() * 255.0));
    return RGB(r, g, b);
}

// ---- the window -----------------------------------------------------------

TEST_F(String2, WindowHasItsControlsMenusAndTips) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("String Art Point Plotting"));
    EXPECT_FLOAT_EQ(form.canvas().ScaleWidth(), kAreaW);
    EXPECT_FLOAT_EQ(form.canvas().ScaleHeight(), kAreaH);
    EXPECT_EQ(form.canvas().BackColor(), RGB(255, 255, 255));
    // Position and size are in twips and are converted from the widget's pixels when compared.
    struct Design {
        QWidget* w;
        QString text;
        int l, t, wd, h;
    };
    const Design controls[] = {
        {form.Command1, "Clear It", 120, 120, 1215, 615},
        {form.lbTics, "Number of tics on each line:", 120, 840, 1335, 615},
        {form.txtTics, "15", 240, 1560, 975, 375},
        {form.lblInstructions, "Click in the area.  After the third point is set the Strings will be connected.", 120, 2160, 1215, 1575},
        {form.lblSetPos, " Set Position  X    ,   Y", 120, 3840, 1335, 615},
        {form.txtX, "100", 120, 4440, 615, 375},
        {form.txtY, "100", 840, 4440, 615, 375},
        {form.lblCurrentPosition, "Current Position", 240, 5160, 1095, 495},
        {form.lblXY, "(100,100)", 120, 5640, 1335, 375},
        {form.chkColorIt, "Color lines", 0, 6120, 1575, 375},
        {form.cmdCycle, "Change Colors", 120, 6600, 1335, 495},
        {form.cmdExit, "Exit", 120, 7560, 1335, 615},
        {form.cmdPrintIt, "Print It", 120, 8280, 1215, 615},
        {form.Shape1, "", 0, 3840, 1575, 1095},
        {form.ShpCurrentPos, "", 0, 5160, 1575, 855},
    };
    // Twips in one pixel: at 96 dots an inch 1440 / 96 = 15, so a width of 1215 is 81 pixels. The
    // same value is the tolerance below, as a widget's geometry is held in whole pixels.
    const double t = 1440.0 / form.logicalDpiX();
    for (const Design& d : controls) {
        const std::string name = d.w->objectName().toStdString();
        // QWidget has no common way to ask for its text, so the three kinds that have one are
        // tried in turn. A widget of another kind keeps the empty string, which is what the table
        // must then expect.
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(d.w)) text = b->text();
        if (auto* l = qobject_cast<QLabel*>(d.w)) text = l->text();
        if (auto* e = qobject_cast<QLineEdit*>(d.w)) text = e->text();
        EXPECT_EQ(text, d.text) << name;
        EXPECT_NEAR(d.w->x() * t, d.l, t) << name;
        EXPECT_NEAR(d.w->y() * t, d.t, t) << name;
        EXPECT_NEAR(d.w->width() * t, d.wd, t) << name;
        EXPECT_NEAR(d.w->height() * t, d.h, t) << name;
    }
    EXPECT_FALSE(form.chkColorIt->isChecked());
    EXPECT_NEAR(form.lne1->x() * t, kLeft, t);
    EXPECT_NEAR(form.lne1->height() * t, 9000, t);
    EXPECT_EQ(form.lblInstructions->toolTip(), QStringLiteral("The area is anywhereat the right, click with longer segments"));
    EXPECT_EQ(form.lblSetPos->toolTip(), QStringLiteral("Click here to use the point you enter."));
    EXPECT_EQ(form.cmdCycle->toolTip(), QStringLiteral("Start or stop the line to change colors"));
    EXPECT_EQ(form.cmdPrintIt->toolTip(), QStringLiteral("Your points will be put on Paper."));

    // Turns a menu into one list of strings, "-" for a separator and name=text for an entry, so
    // that a single comparison covers order, names, texts and separators.
    auto entries = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + "=" + a->text());
        return out;
    };
    EXPECT_EQ(form.mnuFile->title(), QStringLiteral("&File"));
    EXPECT_EQ(entries(form.mnuFile), QStringList({"mnuAbout=About", "-", "mnuOpen=&Open", "mnuSave=&Save", "-", "mnuEnd=End"}));
    EXPECT_EQ(form.mnuShapes->title(), QStringLiteral("&Shapes"));
    EXPECT_EQ(entries(form.mnuShapes),
              QStringList({"mnuCube=&Cube", "mnuTriangle1=&Triangle1", "mnuTriangle2=Triangle2", "mnuTetra1=Tetrahedron1",
                           "mnutetra2=Tetrahedron2", "mnuOcta1=&Octagon1", "mnuOcta2=Octagon2", "mnuOcta3=Octagon3"}));

    form.mnuAbout->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Info About Program"));
    EXPECT_TRUE(boxes[0].prompt.startsWith("Click around on the area at the right or enter a coordinate"));
    EXPECT_TRUE(boxes[0].prompt.endsWith("These are set shapes.  You may print them also."));
}

// Seeds the generator before the activation so that the colours can be worked out afterwards, and
// marks slot 40, which lies beyond the 14 points that the activation writes.
TEST_F(String2, ActivationDrawsTheDefaultDrawingOverWhatIsThere) {
    Randomize(3);
    form.art.PtX[40] = 123;
    form.chkColorIt->setChecked(true);
    form.Form_Activate();
    EXPECT_EQ(form.art.NumPts.value(), 14);
    EXPECT_EQ(form.art.NextPt.value(), 15);
    EXPECT_EQ(points(), std::vector<ArtPoint>(std::begin(kDefault), std::end(kDefault)));
    EXPECT_EQ(form.art.PtX[40].value(), 123) << "points past the drawing keep their values";
    EXPECT_EQ(screen.count(Kind::Cls), 0);
    const auto lines = screen.of(Kind::Line);
    // Segments 1-2 and 2-3 come first, then 15 strings for each three points in a row. Fourteen
    // points have 12 such runs, so there are 2 + 180 = 182 lines.
    ASSERT_EQ(lines.size(), 2u + 12 * 15);
    // Turns a 1-based point number into its window position, kDefault itself counting from 0:
    // at(1) is (7560, 8485).
    auto at = [](int i) { return QPointF(kDefault[i - 1].x + kLeft, kAreaH - kDefault[i - 1].y); };
    expectLine(lines[0], at(1).x(), at(1).y(), at(2).x(), at(2).y(), "segment 1-2");
    expectLine(lines[1], at(2).x(), at(2).y(), at(3).x(), at(3).y(), "segment 2-3");
    // Each pair's last string is its second segment: points k-1 to k.
    for (int k = 3; k <= 14; ++k)
        expectLine(lines[1 + 15 * (k - 2)], at(k - 1).x(), at(k - 1).y(), at(k).x(), at(k).y(), "pair " + std::to_string(k));
    // One colour per Lin and one per pair.
    Randomize(3);
    EXPECT_EQ(lines[0].color, NextRandomColor());
    EXPECT_EQ(lines[1].color, NextRandomColor());
    // The strings of a pair share one colour, so just one colour is drawn from the generator here
    // for 15 lines. With the two segments that makes 14 colours for the whole drawing.
    for (int pair = 0; pair < 12; ++pair) {
        const Color c = NextRandomColor();
        for (int i = 0; i < 15; ++i) EXPECT_EQ(lines[2 + 15 * pair + i].color, c) << pair << "/" << i;
    }
}

// ---- clicked points -------------------------------------------------------

TEST_F(String2, ThreeClickedPointsMakeTwoSegmentsAndFifteenStrings) {
    // Window positions with fractions; the points keep the whole twips.
    const QPointF A(3000.7, 8000.2), B(4500.5, 2000.9), C(9000.3, 5000.6);
    clickFresh({A, B, C});
    const auto& calls = screen.calls();
    // The clear, a dot for the first point, a dot and a segment for the second, a dot and a
    // segment for the third, then the 15 strings: 21 calls. The indices below rely on this order.
    ASSERT_EQ(calls.size(), 1u + 1 + 2 + 2 + 15);
    EXPECT_EQ(calls[0].kind, Kind::Cls);
    EXPECT_EQ(calls[1].kind, Kind::Dot);
    EXPECT_FLOAT_EQ(calls[1].x1, CSng(A.x()));
    EXPECT_FLOAT_EQ(calls[1].y1, CSng(A.y()));
    EXPECT_EQ(calls[2].kind, Kind::Dot);
    // The segment starts at the previous point as stored, without its fraction, and ends at the
    // mouse position with the fraction kept: from (3000, 8000) to (4500.5, 2000.9).
    expectLine(calls[3], 3000, 8000, CSng(B.x()), CSng(B.y()), "segment AB to the mouse position");
    EXPECT_EQ(calls[4].kind, Kind::Dot);
    expectLine(calls[5], 4500, 2000, CSng(C.x()), CSng(C.y()), "segment BC");
    for (int i = 1; i <= 15; ++i) {
        const Call& s = calls[5 + i];
        // A + i(B - A)/15 to B + i(C - B)/15, the steps being whole here.
        expectLine(s, 3000 + 100 * i, 8000 - 400 * i, 4500 + 300 * i, 2000 + 200 * i, "string " + std::to_string(i));
        EXPECT_EQ(s.color, 0u);
    }
    // The fraction is dropped before the conversion: 3000.7 gives 3000 - 1560 = 1440 and 8000.2
    // gives 8985 - 8000 = 985. The extra parentheses keep the commas in the braces from splitting
    // the macro's arguments.
    EXPECT_EQ(points(), std::vector<ArtPoint>({{1440, 985}, {2940, 6985}, {7440, 3985}}));
    EXPECT_EQ(form.art.NumPts.value(), 3);
    EXPECT_EQ(form.art.NextPt.value(), 4);
}

TEST_F(String2, ClicksOnTheEdgesOfTheAreaAddNothing) {
    // The limits themselves count as outside: x must be greater than 1560 and less than 13890, y
    // greater than 0 and less than 8985. The six positions lie on or beyond one of the four sides.
    const QPointF outside[] = {{1560, 4000}, {1559.9, 4000}, {5000, 0}, {5000, -3}, {13890, 4000}, {5000, 8985}};
    for (const QPointF& p : outside) {
        SCOPED_TRACE(::testing::Message() << p.x() << "," << p.y());
        click(CSng(p.x()), CSng(p.y()));
        EXPECT_TRUE(screen.calls().empty()) << p.x() << "," << p.y();
        EXPECT_EQ(form.art.NumPts.value(), 14);
        EXPECT_EQ(form.art.NextPt.value(), 15);
    }
    struct Inside {
        Single x, y;
        ArtPoint stored;
    } inside[] = {{1560.5, 0.5, {0, 8985}}, {13889.9, 8984.9, {12329, 1}}};
    for (const Inside& c : inside) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        // NextPt is the slot the coming click will fill, so it has to be read before the click.
        // The first click goes to slot 15 and the second to 16. A click at (13889.9, 8984.9)
        // stores (13889 - 1560, 8985 - 8984) = (12329, 1).
        const int k = form.art.NextPt.value();
        click(c.x, c.y);
        EXPECT_EQ((ArtPoint{form.art.PtX[k].value(), form.art.PtY[k].value()}), c.stored) << c.x;
        EXPECT_EQ(form.art.NumPts.value(), k);
    }
}

TEST_F(String2, AtMost199PointsCanBeClicked) {
    form.Command1_Click();
    // The positions stay inside the area, x going up to 2000 + 50 * 198 = 11900 and y up to 1000 +
    // 6 * 900 = 6400, so a missing point can only come from the limit on the number of points.
    for (int i = 0; i < 199; ++i) click(CSng(2000 + 50 * i), CSng(1000 + (i % 7) * 900));
    EXPECT_EQ(form.art.NumPts.value(), 199);
    EXPECT_EQ(form.art.PtX[199].value(), 2000 + 50 * 198 - kLeft);
    const size_t drawn = screen.calls().size();
    for (int i = 0; i < 5; ++i) click(7000, 3000);
    EXPECT_EQ(screen.calls().size(), drawn);
    EXPECT_EQ(form.art.NumPts.value(), 199);
    // NextPt ends at 200 although no click may fill that slot, and the slot keeps the zero that
    // the clear gave it.
    EXPECT_EQ(form.art.NextPt.value(), 200);
    EXPECT_EQ(form.art.PtX[200].value(), 0);
}

TEST_F(String2, ClearItLeavesAnEmptyListThatStartsWithADot) {
    form.Command1_Click();
    EXPECT_EQ(screen.calls().back().kind, Kind::Cls);
    EXPECT_EQ(form.art.NextPt.value(), 1);
    EXPECT_EQ(form.art.NumPts.value(), 1);
    // ASSERT stops at the first slot that is not zero, where EXPECT could report up to 200
    // failures for one cause.
    for (int i = 1; i <= 200; ++i) ASSERT_TRUE(form.art.PtX[i].value() == 0 && form.art.PtY[i].value() == 0) << i;
    struct Step {
        QPointF at;
        int dots, lines;
    } steps[] = {{{3000, 3000}, 1, 0}, {{6000, 3000}, 1, 1}, {{6000, 6000}, 1, 16}};
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.at.x() << "," << s.at.y());
        // Cleared at each step so that the counts belong to one click: a dot alone, then a dot and
        // a segment, then a dot, a segment and 15 strings, which makes 16 lines.
        screen.clear();
        click(CSng(s.at.x()), CSng(s.at.y()));
        EXPECT_EQ(screen.count(Kind::Dot), s.dots);
        EXPECT_EQ(screen.count(Kind::Line), s.lines) << "after point " << form.art.NumPts.value();
    }
}

TEST_F(String2, MouseMoveShowsDataCoordinates) {
    struct Case {
        Single x, y;
        const char* shown;
    } cases[] = {{4000.2f, 5000.9f, "(2440,3985)"}, {100.7f, 8984.2f, "(-1460,1)"}, {1560, 0, "(0,8985)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        // The label follows the mouse outside the drawing area too. At x = 100.7 it shows 100 -
        // 1560 = -1460, a value that a click there would not store.
        form.Form_MouseMove(0, 0, c.x, c.y);
        EXPECT_EQ(form.lblXY->text(), QString::fromLatin1(c.shown));
    }
}

// ---- typed points ---------------------------------------------------------

TEST_F(String2, TypedPointsAreFlooredAndMustLieInTheWindow) {
    const QString refusal =
        QStringLiteral("Your point is outside the area. X can not be greater than 13890 and Y can not be greater than 8985 .");
    struct Case {
        const char *x, *y;
        bool accepted;
        ArtPoint stored;
    } cases[] = {
        {"13889", "100", true, {13889, 100}}, {"13890", "100", false, {}},   {"12.9", "8984.99", true, {12, 8984}},
        {"-0.5", "100", false, {}},           {"100", "8985", false, {}},    {"100", "-1", false, {}},
        {"40000", "5", false, {}},            {"12,9", "1/2", true, {12, 0}}, {" 7 ", "0", true, {7, 0}},
    };
    // The checks sit in a lambda because a failing ASSERT returns from the function it stands in.
    // Here that ends one row, and the remaining rows still run.
    const auto checkRow = [&](const Case& c) {
        const std::string what = std::string(c.x) + "," + c.y;
        SCOPED_TRACE(what);
        // Brings the 14 default points back, so that an accepted point lands in slot 15 and a
        // refused one leaves the count at 14, whatever the row before did.
        form.Form_Activate();
        screen.clear();
        boxes.clear();
        typePoint(QString::fromLatin1(c.x), QString::fromLatin1(c.y));
        if (!c.accepted) {
            ASSERT_EQ(boxes.size(), 1u) << what;
            EXPECT_EQ(boxes[0].prompt, refusal) << what;
            EXPECT_EQ(boxes[0].title, QStringLiteral("Coordinate Error"));
            EXPECT_EQ(boxes[0].buttons, int(kOkOnly));
            EXPECT_TRUE(screen.calls().empty()) << what;
            EXPECT_EQ(form.art.NumPts.value(), 14) << what;
            return;
        }
        EXPECT_TRUE(boxes.empty()) << what;
        // Fractions are cut downwards before the point is stored: 12.9 becomes 12 and 8984.99
        // becomes 8984, just under the limit of 8985. Zero is accepted, while -0.5 is refused.
        EXPECT_EQ((ArtPoint{form.art.PtX[15].value(), form.art.PtY[15].value()}), c.stored) << what;
        EXPECT_EQ(form.art.NumPts.value(), 15);
        const auto lines = screen.of(Kind::Line);
        // One segment from point 14 and the 15 strings of the new pair. Unlike a click, the last
        // string may end a twip off the point, hence the tolerance of 1 for it below.
        ASSERT_EQ(lines.size(), 16u) << what;
        expectLine(lines[0], 6000 + kLeft, kAreaH - 4250, c.stored.x + kLeft, kAreaH - c.stored.y, what + " segment");
        expectLine(lines[15], 6000 + kLeft, kAreaH - 4250, c.stored.x + kLeft, kAreaH - c.stored.y, what + " last string", 1);
    };
    for (const Case& c : cases) checkRow(c);
    // Text that is not wholly a number is no coordinate: nothing is dropped
    // to make one.
    for (const auto& [x, y, quoted] : {std::tuple{"words", "100", "\"words\""}, {"100", "7 apples", "\"7 apples\""},
                                       {"", "100", "an empty field"}}) {
        SCOPED_TRACE(quoted);
        form.Form_Activate();
        screen.clear();
        boxes.clear();
        typePoint(QString::fromLatin1(x), QString::fromLatin1(y));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Coordinate Error"));
        // The message must repeat the text that was refused, or say that the field is empty, so
        // that the user can tell which of the two fields is meant.
        EXPECT_TRUE(boxes[0].prompt.contains(QString::fromLatin1(quoted))) << boxes[0].prompt.toStdString();
        EXPECT_TRUE(screen.calls().empty());
        EXPECT_EQ(form.art.NumPts.value(), 14);
    }
}

TEST_F(String2, TypedPointsStopAt99AndTheFirstIsADot) {
    form.Command1_Click();
    screen.clear();
    // The first point after a clear has nothing to be joined to. It is drawn as a dot at (300 +
    // 1560, 8985 - 200) = (1860, 8785).
    typePoint("300", "200");
    ASSERT_EQ(screen.calls().size(), 1u);
    EXPECT_EQ(screen.calls()[0].kind, Kind::Dot);
    EXPECT_FLOAT_EQ(screen.calls()[0].x1, 300 + kLeft);
    EXPECT_FLOAT_EQ(screen.calls()[0].y1, kAreaH - 200);
    // Together with the point above this makes 99. The coordinates stay well inside the limits, x
    // at most 10200 and y at most 680, so none of them can be refused for its position.
    for (int i = 2; i <= 99; ++i) typePoint(QString::number(300 + 100 * i), QString::number(200 + 60 * (i % 9)));
    EXPECT_EQ(form.art.NumPts.value(), 99);
    const size_t drawn = screen.calls().size();
    // Past the limit a typed point is passed over in silence: no drawing, no change to the list
    // and no message box.
    for (int i = 0; i < 3; ++i) typePoint("5000", "5000");
    EXPECT_EQ(screen.calls().size(), drawn);
    EXPECT_EQ(form.art.NumPts.value(), 99);
    EXPECT_EQ(form.art.NextPt.value(), 100);
    EXPECT_TRUE(boxes.empty());
    // Clicking still goes on past the typed limit.
    click(8000, 4000);
    EXPECT_EQ(form.art.NumPts.value(), 100);
}

TEST_F(String2, TypedSegmentsTakeTheStringColour) {
    form.chkColorIt->setChecked(true);
    Randomize(21);
    typePoint("2000", "3000");
    // Seeding again with the same number replays the draws: the first colour belongs to the
    // segment, the second to all 15 strings of the pair.
    Randomize(21);
    const Color segment = NextRandomColor(), strings = NextRandomColor();
    const auto lines = screen.of(Kind::Line);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0].color, segment);
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].color, strings);
    // Without this the checks above would prove little: if the two colours were equal, strings
    // drawn in the segment's colour would pass as well.
    EXPECT_NE(segment, strings);
}

// ---- tic counts -----------------------------------------------------------

TEST_F(String2, TicCountsThatGiveNoStringsStillDrawTheSegments) {
    struct Case {
        const char* tics;
        int strings;
    } cases[] = {{"25", 25}, {"2.9", 2}, {"2,9", 2}, {"1000", 1000}, {"-5", 0}, {"0", 0}, {"-40000", 0}};
    // The first two clicks need no tic count; the third draws its dot, its segment and as many
    // strings as the count gives. "2.9" and "2,9" both give 2, and zero or a negative count gives
    // none without any message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tics);
        form.txtTics->setText(QString::fromLatin1(c.tics));
        clickFresh({{3000, 3000}, {6000, 3000}});
        screen.clear();
        click(6000, 6000);
        EXPECT_EQ(screen.count(Kind::Dot), 1) << c.tics;
        EXPECT_EQ(screen.count(Kind::Line), 1 + c.strings) << c.tics;
        screen.clear();
        form.Redraw();
        // A redraw starts from the first point, so it has segment 1-2 besides the segment and the
        // strings that the third click drew.
        EXPECT_EQ(screen.count(Kind::Line), 2 + c.strings) << c.tics << " redrawn";
        EXPECT_TRUE(boxes.empty()) << c.tics;
        EXPECT_EQ(form.art.NumPts.value(), 3);
    }
}

TEST_F(String2, TicCountsPastAThousandOrNotNumbersAreRefusedBeforeAnythingIsDrawn) {
  // A number past the bound is told the bound; text that is no number what
  // to type; an empty field that it is empty.
  const struct { const char* tics; const char* says; } cases[] = {
      {"1001", "up to 1000"}, {"lots", "must be a whole number such as 15"},
      {"15 strings", "must be a whole number such as 15"}, {"", "is empty: type a whole number such as 15"}};
  for (const auto& [tics, says] : cases) {
    SCOPED_TRACE(tics);
    const QString quoted = *tics ? QStringLiteral("\"%1\"").arg(QString::fromLatin1(tics)) : QStringLiteral("empty");
    // A valid count has to be in the field while the form is activated, otherwise the preparation
    // itself would already be refused. The count under test goes in afterwards.
    form.txtTics->setText("15");
    form.Form_Activate();
    form.txtTics->setText(QString::fromLatin1(tics));
    clickFresh({{3000, 3000}, {6000, 3000}});
    screen.clear();
    // Eight ways to reach the strings. Their order matters: those before the activation leave the
    // two clicked points alone, and the activation then puts 14 points in the list for the Open
    // that follows.
    const std::function<void()> commands[] = {
        [&] { click(6000, 6000); },
        [&] { typePoint("100", "100"); },
        [&] { form.cmdCycle_Click(); },
        [&] { form.mnuOcta3_Click(); },
        [&] { form.mnuTetra1_Click(); },
        [&] { form.mnuCube_Click(); },
        [&] { form.Form_Activate(); },
        [&] { form.mnuOpen_Click(); },
    };
    const auto checkRow = [&](const auto& command) {
        boxes.clear();
        command();
        // Exactly one box also shows that Open looks at the tic count before it asks whether the
        // drawing may be erased: with 14 points in the list that question would be a second box.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Number of tics");
        EXPECT_TRUE(boxes[0].prompt.contains(quoted)) << boxes[0].prompt.toStdString();
        EXPECT_TRUE(boxes[0].prompt.contains(says)) << boxes[0].prompt.toStdString();
        EXPECT_EQ(screen.count(Kind::Line), 0);
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(::testing::Message() << "command " << (&command - commands));
        checkRow(command);
    }
    // Only the activation replaces the points; the others add none.
    EXPECT_EQ(form.art.NumPts.value(), 14);
    form.Command1_Click();
    form.txtTics->setText(QString::fromLatin1(tics));
    click(3000, 3000);
    click(6000, 3000);
    EXPECT_EQ(form.art.NumPts.value(), 2) << "the first two points draw no strings and are taken";
  }
}

// ---- colours --------------------------------------------------------------

TEST_F(String2, ChangeColorsLeavesWhatFifteenRoundsLeaveAndTheBoxAsItWas) {
    const auto checkRow = [&](bool checked) {
        form.chkColorIt->setChecked(checked);
        // Fifteen full rounds, each painting over the one before.
        form.chkColorIt->setChecked(true);
        screen.clear();
        Randomize(11);
        // One full redraw draws 14 colours from the generator, so the fifteen rounds take 14 * 3 *
        // 15 = 630 random numbers.
        for (int round = 0; round < 15; ++round) form.Redraw();
        const auto fifteen = screen.of(Kind::Line);
        // The next random number after fifteen rounds serves as a mark of how far the generator
        // has run. It is taken before anything else can use the generator.
        const Single afterFifteen = Rnd();
        form.chkColorIt->setChecked(checked);
        const size_t perRound = fifteen.size() / 15;
        ASSERT_EQ(perRound, 2u + 12 * 15);

        screen.clear();
        // The same seed as for the fifteen rounds, so that the colours of the last round and the
        // number that follows them can be compared exactly.
        Randomize(11);
        form.cmdCycle->click();
        EXPECT_EQ(form.chkColorIt->isChecked(), checked);
        EXPECT_EQ(screen.count(Kind::Cls), 0);
        const auto lines = screen.of(Kind::Line);
        ASSERT_EQ(lines.size(), perRound) << "only the last round is drawn";
        for (size_t i = 0; i < perRound; ++i) {
            // Skips fourteen rounds of 182 lines each, so index 2548 is the first line of the last
            // round.
            const Call& old = fifteen[14 * perRound + i];
            ASSERT_EQ(lines[i].color, old.color) << i;
            ASSERT_EQ(lines[i].x1, old.x1) << i;
            ASSERT_EQ(lines[i].y1, old.y1) << i;
            ASSERT_EQ(lines[i].x2, old.x2) << i;
            ASSERT_EQ(lines[i].y2, old.y2) << i;
        }
        EXPECT_EQ(Rnd(), afterFifteen) << "the earlier rounds still took their random numbers";
        EXPECT_EQ(form.art.NextPt.value(), 15);
    };
    for (bool checked : {false, true}) {
        SCOPED_TRACE(checked);
        checkRow(checked);
    }
}

TEST_F(String2, ChangeColorsOnTheWindowGivesTheImageOfFifteenRounds) {
    // The window's own canvas: what stays on screen, pixel for pixel.
    form.SetScreen(nullptr);
    // The rows run in this order on one form, so the 25 tics set for the octagon are still in the
    // field when the two points are drawn.
    const struct { const char* what; std::function<void()> drawing; } drawings[] = {
        {"default", [&] { form.Form_Activate(); }},
        {"octagon3", [&] { form.txtTics->setText("25"); form.mnuOcta3_Click(); }},
        {"two points", [&] { clickFresh({{3000, 3000}, {6000, 3000}}); }},
    };
    for (const auto& d : drawings) {
        SCOPED_TRACE(d.what);
        form.canvas().Cls();
        // The octagon takes its centre from the generator, so the same seed must come before both
        // drawings. The second seed then gives the rounds and the command the same colours.
        Randomize(3);
        d.drawing();
        Randomize(7);
        const bool was = form.chkColorIt->isChecked();
        form.chkColorIt->setChecked(true);
        for (int round = 0; round < 15; ++round) form.Redraw();
        form.chkColorIt->setChecked(was);
        // A copy of its own, which stays as it is while the canvas is cleared and drawn on again
        // below.
        const QImage fifteen = form.canvas().image().copy();

        // The same drawing again, then the command.
        form.canvas().Cls();
        Randomize(3);
        d.drawing();
        Randomize(7);
        form.cmdCycle_Click();
        EXPECT_EQ(form.canvas().image(), fifteen);
    }
}

// ---- preset shapes --------------------------------------------------------

TEST_F(String2, PresetsReplaceThePointsAndDrawOverTheCanvas) {
    // The line count is 2 + 15 for each pair, and the pairs are the points less two. The two
    // tetrahedrons have one pair more: Tetrahedron1 has 17 points but 16 pairs, as the pair at
    // point 11 is drawn twice.
    struct Preset {
        QAction* item;
        int points;
        int lines;  // segment 1-2, segment 2-3 and fifteen strings a pair
    } presets[] = {
        {form.mnuCube, 29, 2 + 27 * 15},     {form.mnuTriangle1, 5, 2 + 3 * 15},     {form.mnuTriangle2, 11, 2 + 9 * 15},
        {form.mnuTetra1, 17, 2 + 16 * 15},   {form.mnutetra2, 21, 2 + 20 * 15},      {form.mnuOcta1, 35, 2 + 33 * 15},
        {form.mnuOcta2, 24, 2 + 22 * 15},    {form.mnuOcta3, 99, 2 + 97 * 15},
    };
    for (const Preset& p : presets) {
        SCOPED_TRACE(p.item->objectName().toStdString());
        const std::string name = p.item->objectName().toStdString();
        form.Form_Activate();
        // A mark in a slot beyond the longest preset, which has 99 points. It must survive, since
        // a preset writes its own points and leaves the rest of the array alone.
        form.art.PtX[150] = 77;
        screen.clear();
        p.item->trigger();
        EXPECT_EQ(form.art.NumPts.value(), p.points) << name;
        EXPECT_EQ(form.art.NextPt.value(), p.points + 1) << name;
        EXPECT_EQ(screen.count(Kind::Cls), 0) << name;
        EXPECT_EQ(screen.count(Kind::Line), p.lines) << name;
        EXPECT_EQ(form.art.PtX[150].value(), 77) << name;
        // The first segment joins points 1 and 2.
        const Call first = screen.of(Kind::Line).front();
        EXPECT_FLOAT_EQ(first.x1, form.art.PtX[1] + kLeft) << name;
        EXPECT_FLOAT_EQ(first.y2, kAreaH - form.art.PtY[2]) << name;
        // Only the octagons with a centre change from one choice to the next.
        const auto before = points();
        // Seeds the generator anew before the second choice, so that a centre drawn at random
        // comes out differently. The other presets must give the same points whatever the seed.
        Randomize(p.points);
        p.item->trigger();
        const bool random = p.item == form.mnuOcta1 || p.item == form.mnuOcta3;
        EXPECT_EQ(points() != before, random) << name;
        // The next click continues the preset.
        click(7000, 3000);
        EXPECT_EQ(form.art.NumPts.value(), p.points + 1) << name;
        EXPECT_EQ(form.art.PtX[p.points + 1].value(), 7000 - kLeft) << name;
    }
}

TEST_F(String2, OctagonCentresAreDrawnFromTheGenerator) {
    struct Case {
        QAction* item;
        int index, low, span;
    } cases[] = {{form.mnuOcta1, 12, 2000, 4000}, {form.mnuOcta3, 70, 3600, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->objectName().toStdString());
        Randomize(99);
        // The x of the centre is drawn before the y, each as the random number times the span, cut
        // down to a whole number, plus the low end: for Octagon1 a draw of 0.5 gives 2000 + 2000 =
        // 4000.
        const int x = int(std::floor(Rnd() * double(c.span))) + c.low, y = int(std::floor(Rnd() * double(c.span))) + c.low;
        Randomize(99);
        c.item->trigger();
        EXPECT_EQ(form.art.PtX[c.index].value(), x);
        EXPECT_EQ(form.art.PtY[c.index].value(), y);
        // The spokes: every third point from there on is the centre.
        for (int i = c.index; i <= form.art.NumPts.value(); i += 3)
            EXPECT_TRUE(form.art.PtX[i].value() == x && form.art.PtY[i].value() == y) << i;
    }
}

TEST_F(String2, CubeTwiceDrawsTheSameFigureOnItself) {
    form.mnuCube->trigger();
    // Has to be a copy: the second drawing is added to the same recording, and the reference taken
    // below then holds both drawings one after the other.
    const auto once = screen.calls();
    form.mnuCube->trigger();
    const auto& twice = screen.calls();
    ASSERT_EQ(twice.size(), 2 * once.size());
    for (size_t i = 0; i < once.size(); ++i) {
        ASSERT_EQ(twice[once.size() + i].x1, once[i].x1) << i;
        ASSERT_EQ(twice[once.size() + i].y1, once[i].y1) << i;
        ASSERT_EQ(twice[once.size() + i].x2, once[i].x2) << i;
        ASSERT_EQ(twice[once.size() + i].y2, once[i].y2) << i;
        ASSERT_EQ(twice[once.size() + i].color, once[i].color) << i;
    }
    // Checked, the same lines come in new colours.
    form.chkColorIt->setChecked(true);
    screen.clear();
    form.mnuCube->trigger();
    const auto colored = screen.calls();
    ASSERT_EQ(colored.size(), once.size());
    int recoloured = 0;
    for (size_t i = 0; i < once.size(); ++i) {
        EXPECT_EQ(colored[i].x2, once[i].x2);
        // Adds 1 for each line whose colour changed. One change is enough for the check below, as
        // a colour drawn at random could happen to equal the old one.
        recoloured += colored[i].color != once[i].color;
    }
    EXPECT_GT(recoloured, 0);
}

TEST_F(String2, TetrahedronDrawsThePairAtPoint11Again) {
    form.mnuTetra1->trigger();
    EXPECT_EQ(form.art.NumPts.value(), 17);
    EXPECT_EQ(form.art.NextPt.value(), 18);
    const auto lines = screen.of(Kind::Line);
    // Triangle2: 2 segments and 9 pairs; then pairs 11..17 again from 11.
    ASSERT_EQ(lines.size(), 2u + 9 * 15 + 7 * 15);
    // Triangle2's nine pairs end at points 3 to 11, so the pair at point 11 is the ninth and its
    // strings start at index 2 + 8 * 15 = 122. The repeated pair follows directly, at 137.
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(lines[2 + 8 * 15 + i].x1, lines[2 + 9 * 15 + i].x1) << i;
        EXPECT_EQ(lines[2 + 8 * 15 + i].y2, lines[2 + 9 * 15 + i].y2) << i;
    }
    // The last pair ends at the right corner (11000, 100).
    expectLine(lines.back(), 6000 + kLeft, kAreaH - 2987, 11000 + kLeft, kAreaH - 100, "string to point 17", 1);
    click(9000, 4000);
    EXPECT_EQ(form.art.NumPts.value(), 18);
    EXPECT_EQ(form.art.PtX[18].value(), 9000 - kLeft);
}

TEST_F(String2, Triangle1FirstPairHasFifteenStringsAcrossItsCorner) {
    form.mnuTriangle1->trigger();
    const auto lines = screen.of(Kind::Line);
    ASSERT_EQ(lines.size(), 2u + 3 * 15);
    // (1000,100)-(11000,100) then (11000,100)-(6000,8760), on the screen.
    const double ax = 2560, ay = 8885, bx = 12560, by = 8885, cx = 7560, cy = 225;
    for (int i = 1; i <= 15; ++i) {
        const Call& s = lines[1 + i];
        // The steps are not whole numbers here. For i = 1 the start is 2560 + 666.67 = 3226.67,
        // cut to 3226, and rounding the step first may move that by a twip, so a difference of 1
        // is allowed.
        EXPECT_NEAR(s.x1, std::floor(ax + i * (bx - ax) / 15), 1) << i;
        EXPECT_FLOAT_EQ(s.y1, ay) << i;
        EXPECT_NEAR(s.x2, std::floor(bx + i * (cx - bx) / 15), 1) << i;
        EXPECT_NEAR(s.y2, std::floor(by + i * (cy - by) / 15), 1) << i;
    }
    EXPECT_NEAR(lines[16].x2, cx, 1);
    EXPECT_NEAR(lines[16].y2, cy, 1);
}

// ---- drawing files --------------------------------------------------------

TEST_F(String2, SavesTheDefaultDrawingAsThirtyLines) {
    typed = file("drawing");
    form.mnuSave->trigger();
    const QByteArray bytes = bytesOf(typed);
    EXPECT_EQ(bytes, fileOf(15, std::vector<ArtPoint>(std::begin(kDefault), std::end(kDefault))));
    EXPECT_TRUE(bytes.startsWith(" 15 \r\n 14 \r\n"));
    // Two header lines and two lines for each of the 14 points. The last line is ended as well,
    // which is why the count of line ends equals the count of lines.
    EXPECT_EQ(bytes.count("\r\n"), 30);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].prompt, QStringLiteral("Enter the name of the file you want to Save:"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Save File Name"));
    EXPECT_EQ(asked[0].defaultText, QStringLiteral("Shape1"));
    EXPECT_EQ(asked[0].at, QPoint(5000, 6000));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "File: " + typed + " has been stored successfully");
    EXPECT_EQ(boxes[0].title, QStringLiteral("Saved"));
    EXPECT_EQ(form.DrawFileName, typed);
    EXPECT_EQ(filesInDir(), QStringList({"drawing"})) << "nothing else left beside it";
}

TEST_F(String2, Triangle1FileIsTwelveLinesOfSpacedNumbers) {
    form.mnuTriangle1->trigger();
    typed = file("tri");
    // Longer than the file that replaces it, so that old bytes would remain at the end if the save
    // did not replace the whole file.
    writeFile(typed, QByteArray(500, 'x'));  // overwritten without asking
    form.mnuSave_Click();
    const QByteArray bytes = bytesOf(typed);
    EXPECT_EQ(bytes.left(5), QByteArray(" 6 \r\n", 5));
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting at the line feed leaves an empty piece after the last one, hence 13 pieces for
    // twelve lines, and keeps the carriage return at the end of each.
    ASSERT_EQ(lines.size(), 13);  // twelve ended lines and nothing after
    EXPECT_TRUE(lines.back().isEmpty());
    const int values[] = {6, 5, 1000, 100, 11000, 100, 6000, 8760, 1000, 100, 11000, 100};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(lines[i], " " + QByteArray::number(values[i]) + " \r") << i;
    EXPECT_EQ(filesInDir(), QStringList({"tri"}));
}

TEST_F(String2, SaveNeedsThreePointsAndAName) {
    clickFresh({{3000, 3000}, {6000, 3000}});
    typed = file("two");
    form.mnuSave_Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("You have not made a string art drawing of more than 2 points yet."));
    EXPECT_EQ(boxes[0].title, QStringLiteral("Need a drawing to Save!"));
    EXPECT_EQ(boxes[0].buttons, int(kCritical));
    // With two points the save is refused before any name is asked for, and no file appears.
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(filesInDir().isEmpty());

    // No name (the box was cancelled), and names that cannot be saved
    // under: in no folder, a folder. A cancel is the user's; a failure says
    // what failed.
    QDir(dir.path()).mkdir("folder");
    // The third point makes the drawing large enough to save, so that the rows below fail because
    // of the name and not because of the count.
    click(6000, 6000);
    const auto drawing = points();
    const auto checkRow = [&](const QString& name) {
        boxes.clear();
        typed = name;
        form.mnuSave_Click();
        ASSERT_EQ(boxes.size(), 1u) << name.toStdString();
        if (name.isEmpty()) {
            EXPECT_EQ(boxes[0].prompt, QStringLiteral("You cancelled the Save."));
            EXPECT_EQ(boxes[0].buttons, int(kOkOnly));
        } else {
            EXPECT_TRUE(boxes[0].prompt.startsWith("File: " + name + " could not be saved: "))
                << boxes[0].prompt.toStdString();
            // A path that names an existing folder and a path inside a folder that does not exist
            // fail for different reasons, and the message must give the right one.
            EXPECT_TRUE(boxes[0].prompt.contains(name.endsWith("folder") ? "not a regular file" : "No such file"))
                << boxes[0].prompt.toStdString();
            EXPECT_EQ(boxes[0].buttons, int(kCritical));
        }
        EXPECT_TRUE(boxes[0].title.isEmpty());
        // The folder made above must be the only entry: a failed save may leave neither a file nor
        // a temporary one beside it, and the next check looks inside the folder.
        EXPECT_EQ(filesInDir(), QStringList({"folder"})) << name.toStdString();
        EXPECT_TRUE(QDir(file("folder")).isEmpty());
        EXPECT_EQ(points(), drawing);
        EXPECT_EQ(form.art.NextPt.value(), 4);
    };
    for (const QString& name : {QString(), file("no such folder/x"), file("folder")}) {
        SCOPED_TRACE(name.toStdString());
        checkRow(name);
    }
}

TEST_F(String2, FailedWriteLeavesTheOldFileInPlace) {
    typed = file("keep");
    // Forty bytes long, written before the limit is set, so that a save which cut or overwrote the
    // file in place would be seen.
    const QByteArray good = fileOf(4, {{1, 2}, {3, 4}, {5, 6}});
    writeFile(typed, good);
    // Let files grow no larger than a few bytes, as a full disk would.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // Going past the size limit raises SIGXFSZ, which by default ends the process. While it is
    // ignored the write fails with an error instead, and that is what the save has to report.
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Lowers just the soft limit. The hard limit stays as it was, which allows the old value to be
    // put back afterwards without special rights.
    small.rlim_cur = 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    form.mnuSave_Click();
    // The limit holds for any file this process writes, so it is lifted straight after the save
    // and before the checks, which may write output of their own.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "File: " + typed + " could not be saved: File too large.");
    EXPECT_EQ(bytesOf(typed), good);
    EXPECT_EQ(filesInDir(), QStringList({"keep"}));
    // With room again the same save goes through.
    boxes.clear();
    form.mnuSave_Click();
    EXPECT_EQ(bytesOf(typed), fileOf(15, std::vector<ArtPoint>(std::begin(kDefault), std::end(kDefault))));
}

TEST_F(String2, OpenAsksFirstOnlyWhenMoreThanThreePointsWouldBeLost) {
    typed = file("tri");
    writeFile(typed, fileOf(6, Triangle1Points()));
    // Three points are given up without a question and four are not. The answer given for three
    // points stays unused in the queue, and the next row's assignment drops it.
    struct Case {
        int points;
        int answer;
        bool asks, opens;
    } cases[] = {{3, kOk, false, true}, {4, kNo, true, false}, {4, kYes, true, true}, {14, kNo, true, false}};
    const auto checkRow = [&](const Case& c) {
        form.Command1_Click();
        for (int i = 0; i < c.points; ++i) click(CSng(3000 + 700 * i), CSng(2000 + 500 * (i % 2)));
        const auto before = points();
        boxes.clear();
        asked.clear();
        answers = {c.answer};
        screen.clear();
        form.mnuOpen->trigger();
        const std::string what = std::to_string(c.points) + " points";
        if (c.asks) {
            ASSERT_GE(boxes.size(), 1u) << what;
            EXPECT_EQ(boxes[0].prompt, QStringLiteral("You will erase the current string art drawing."));
            EXPECT_EQ(boxes[0].title, QStringLiteral("Are You sure?"));
            EXPECT_EQ(boxes[0].buttons, int(kYesNo));
        }
        // After a No the input box must not appear at all, and the list and the window stay as
        // they were before the command.
        if (!c.opens) {
            ASSERT_EQ(boxes.size(), 2u) << what;
            EXPECT_EQ(boxes[1].prompt, QStringLiteral("File reading has been cancelled"));
            EXPECT_EQ(boxes[1].title, QStringLiteral("Cancelled Open"));
            EXPECT_TRUE(asked.empty()) << what;
            EXPECT_EQ(points(), before) << what;
            EXPECT_TRUE(screen.calls().empty()) << what;
            return;
        }
        EXPECT_EQ(boxes.size(), c.asks ? 1u : 0u) << what;
        ASSERT_EQ(asked.size(), 1u) << what;
        EXPECT_EQ(asked[0].prompt, QStringLiteral("Enter the name of the file you want to Open:"));
        EXPECT_EQ(asked[0].title, QStringLiteral("Open File Name"));
        EXPECT_EQ(asked[0].at, QPoint(2000, 4000));
        EXPECT_EQ(asked[0].defaultText, QStringLiteral("Shape1"));
        EXPECT_EQ(points(), Triangle1Points()) << what;
        EXPECT_EQ(form.art.NextPt.value(), 6);
        EXPECT_EQ(screen.count(Kind::Line), 2 + 3 * 15) << what;
        EXPECT_EQ(screen.count(Kind::Cls), 0) << what;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.points << " points, answer " << c.answer);
        checkRow(c);
    }
}

TEST_F(String2, SavedDrawingsOpenAgainExactlyWhateverTheSpacing) {
    form.mnuOcta2->trigger();
    form.txtX->setText("-0");
    // Becomes point 25 after the preset's 24, stored as (9000 - 1560, 8985 - 100) = (7440, 8885).
    // NextPt is then 26, the number that starts the bare file below.
    click(9000.5, 100.5);  // a point of its own after the preset
    const auto drawing = points();
    screen.clear();
    // Records the drawing once from its points. Opening either file must draw the same lines,
    // without the dot that the click above drew.
    form.Redraw();
    const auto drawn = screen.calls();
    typed = file("own");
    form.mnuSave_Click();
    // The same numbers bare, with LF line ends, commas and blank lines.
    QByteArray bare = "26\n" + QByteArray::number(form.art.NumPts.value()) + "\r\n";
    for (const ArtPoint& p : drawing) bare += QByteArray::number(p.x) + "," + QByteArray::number(p.y) + "\n\n";
    writeFile(file("bare"), bare);
    const auto checkRow = [&](const char* name) {
        // Puts the default drawing in the list first, so that the points can match only if they
        // were really read from the file. It also makes Open ask its question, which the queued
        // Yes answers.
        form.Form_Activate();
        answers = {kYes};
        typed = file(name);
        screen.clear();
        form.mnuOpen_Click();
        EXPECT_EQ(points(), drawing) << name;
        EXPECT_EQ(form.art.NextPt.value(), int(drawing.size()) + 1) << name;
        ASSERT_EQ(screen.calls().size(), drawn.size()) << name;
        for (size_t i = 0; i < drawn.size(); ++i) {
            ASSERT_EQ(screen.calls()[i].x1, drawn[i].x1) << name << " " << i;
            ASSERT_EQ(screen.calls()[i].y2, drawn[i].y2) << name << " " << i;
        }
    };
    for (const char* name : {"own", "bare"}) {
        SCOPED_TRACE(name);
        checkRow(name);
    }
}

TEST_F(String2, FailedOpenKeepsTheDrawingAndLeavesNothingOpen) {
    // One point more than the list's 200 slots, so the count alone must make Open refuse the file;
    // the points themselves would be acceptable.
    std::vector<ArtPoint> many(201, ArtPoint{100, 100});
    struct Case {
        const char* what;
        QByteArray content;  // empty: no file at all
        const char* name;
    } cases[] = {
        {"no file", {}, "missing"},
        {"no name", {}, ""},
        {"ends early", " 6 \r\n 5 \r\n 1000 \r\n 100 \r\n 11000 \r\n", "short"},
        {"not a number", fileOf(4, {{1, 2}, {3, 4}, {5, 6}}).replace(" 4 ", " four "), "word"},
        {"out of 16 bits", fileOf(4, {{1, 2}, {40000, 4}, {5, 6}}), "big"},
        {"more than 200 points", fileOf(202, many), "many"},
        {"below the window", fileOf(4, {{1, 2}, {3, -30000}, {5, 6}}), "low"},
        // The first four segments would be drawn before the fifth point
        // failed: the file is refused before anything is drawn.
        {"fifth point below the window", fileOf(6, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, -30000}}), "low5"},
        {"fifth point right of the window", fileOf(6, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {32000, 10}}), "right5"},
    };
    // The numbers in the window cases fit 16 bits, but their window positions do not: y = -30000
    // lies at 8985 + 30000 = 38985 and x = 32000 at 32000 + 1560 = 33560, both above 32767.
    const auto checkRow = [&](const Case& c) {
        form.Form_Activate();
        form.mnuTriangle2_Click();
        // Copies of the whole arrays, slots beyond the count included, so that a file read halfway
        // into the list would show even if the count were put back.
        const auto xs = form.art.PtX, ys = form.art.PtY;
        const int next = form.art.NextPt.value(), num = form.art.NumPts.value();
        if (!c.content.isEmpty()) writeFile(file(c.name), c.content);
        typed = *c.name ? file(c.name) : QString();
        answers = {kYes};
        boxes.clear();
        screen.clear();
        form.mnuOpen_Click();
        // The first box is the question about the current drawing, asked because Triangle2 has 11
        // points; the second is the failure. An Open that works shows the question alone.
        ASSERT_EQ(boxes.size(), 2u) << c.what;
        EXPECT_EQ(boxes[1].prompt, QStringLiteral("Open has been cancelled.")) << c.what;
        EXPECT_TRUE(boxes[1].title.isEmpty());
        EXPECT_TRUE(screen.calls().empty()) << c.what;
        EXPECT_TRUE(form.art.PtX == xs && form.art.PtY == ys) << c.what;
        EXPECT_EQ(form.art.NextPt.value(), next) << c.what;
        EXPECT_EQ(form.art.NumPts.value(), num) << c.what;
        // The name is kept even though the open failed, and it becomes empty when the input box
        // was cancelled.
        EXPECT_EQ(form.DrawFileName, typed) << c.what;
        // Save and Open both work straight after.
        typed = file("after");
        boxes.clear();
        form.mnuSave_Click();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Saved")) << c.what;
        const auto saved = points();
        // Replaces the saved points with the cube's, so that the Open below must really read them
        // back. The 29 points also bring up the question that the queued Yes answers.
        form.mnuCube_Click();
        answers = {kYes};
        boxes.clear();
        form.mnuOpen_Click();
        EXPECT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(points(), saved) << c.what;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        checkRow(c);
    }
}

TEST_F(String2, FileOfFewerThanThreePointsDrawsWithTheOldThirdPoint) {
    typed = file("two");
    writeFile(typed, fileOf(3, {{100, 200}, {300, 400}}));
    answers = {kYes};
    form.mnuOpen_Click();
    EXPECT_TRUE(boxes.size() == 1u);
    EXPECT_EQ(form.art.NumPts.value(), 2);
    EXPECT_EQ(form.art.NextPt.value(), 3);
    const auto lines = screen.of(Kind::Line);
    // Two points make no pair, so there are no strings. Segment 2-3 is drawn all the same and ends
    // at slot 3, which the file did not write and which still holds the default (4125, 6125).
    ASSERT_EQ(lines.size(), 2u);
    expectLine(lines[0], 100 + kLeft, kAreaH - 200, 300 + kLeft, kAreaH - 400, "segment 1-2");
    expectLine(lines[1], 300 + kLeft, kAreaH - 400, kDefault[2].x + kLeft, kAreaH - kDefault[2].y, "to the old point 3");
}

// ---- printing -------------------------------------------------------------

TEST_F(String2, Triangle1PrintsAQuarterTurnWithSixteenStringsAPair) {
    form.mnuTriangle1->trigger();
    // The first No keeps the drawing at its own size, the second keeps it in one colour.
    answers = {kNo, kNo};
    form.cmdPrintIt->click();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral(" Do you want the shape Scaled to the width and height of the paper?"));
    EXPECT_EQ(boxes[0].title, QStringLiteral("Make Width of paper?"));
    EXPECT_EQ(boxes[0].buttons, int(kYesNoCancel));
    EXPECT_EQ(boxes[1].prompt, QStringLiteral("Do you want random colors?"));
    EXPECT_EQ(boxes[1].title, QStringLiteral("Colors?"));
    EXPECT_EQ(boxes[1].buttons, int(kYesNo));
    EXPECT_EQ(page.pagesSent(), 1);
    EXPECT_EQ(page.calls().back().kind, Kind::EndDoc);
    EXPECT_EQ(page.calls().back().text, "String art, 15 tics") << "the job is titled after its tic count";
    const auto lines = page.of(Kind::Line);
    // On paper the strings of a pair run from 0 to 15, one more than the 15 on the window, because
    // the string lying on the first segment is drawn too. Three pairs make 2 + 48 = 50 lines.
    ASSERT_EQ(lines.size(), 2u + 3 * 16);
    // (1000,100) at (100,1000), (11000,100) at (100,11000), (6000,8760) at (8760,6000).
    expectLine(lines[0], 100, 1000, 100, 11000, "segment 1-2");
    expectLine(lines[1], 100, 11000, 8760, 6000, "segment 2-3");
    // The first string of a pair lies on its first segment, the last on its second.
    expectLine(lines[2], 100, 1000, 100, 11000, "string 0");
    expectLine(lines[17], 100, 11000, 8760, 6000, "string 15", 1);
    for (int i = 0; i <= 15; ++i) {
        // Turned, the first segment runs down the page from y = 1000 to 11000 in steps of 666.67,
        // and the second across it from x = 100 to 8760 in steps of 577.33.
        EXPECT_NEAR(lines[2 + i].y1, 1000 + i * 10000 / 15.0, 1) << i;
        EXPECT_NEAR(lines[2 + i].x2, 100 + i * 8660 / 15.0, 1) << i;
    }
    for (const Call& l : lines) EXPECT_EQ(l.color, 0u);
    EXPECT_EQ(points(), Triangle1Points());
    EXPECT_EQ(form.art.NextPt.value(), 6);
    EXPECT_EQ(form.art.NumPts.value(), 5);
}

TEST_F(String2, RandomColoursGiveEachPrintedPairOneColour) {
    form.mnuTriangle2->trigger();
    answers = {kNo, kYes};
    Randomize(5);
    form.cmdPrintIt_Click();
    const auto lines = page.of(Kind::Line);
    ASSERT_EQ(lines.size(), 2u + 9 * 16);
    EXPECT_EQ(lines[0].color, 0u);
    EXPECT_EQ(lines[1].color, 0u);
    // The first colour drawn after seeding belongs to the first pair. This holds because the two
    // segments keep colour 0 and take nothing from the generator.
    Randomize(5);
    for (int pair = 0; pair < 9; ++pair) {
        const Color c = NextRandomColor();
        for (int i = 0; i < 16; ++i) EXPECT_EQ(lines[2 + 16 * pair + i].color, c) << pair << "/" << i;
    }
}

TEST_F(String2, ScaledPrintFillsThePageAndGivesThePointsBack) {
    // Two upright sheets of different proportions and one lying on its side, so that both the
    // width and the height of the paper get to be the tighter limit.
    struct Paper {
        Single w, h;
    } papers[] = {{11520, 15120}, {11180, 16120}, {15120, 11520}};
    for (QAction* shape : {form.mnuTriangle1, form.mnuCube, form.mnuOcta2}) {
        for (const Paper& p : papers) {
            SCOPED_TRACE(::testing::Message() << shape->objectName().toStdString() << " on " << p.w << " x " << p.h);
            const std::string what = shape->objectName().toStdString() + " on " + std::to_string(int(p.w));
            shape->trigger();
            const auto before = points();
            page.SetArea(p.w, p.h);
            page.clear();
            answers = {kYes, kNo};
            form.cmdPrintIt_Click();
            EXPECT_EQ(page.pagesSent(), 1) << what;
            double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
            for (const Call& l : page.of(Kind::Line)) {
                minX = std::min({minX, double(l.x1), double(l.x2)});
                maxX = std::max({maxX, double(l.x1), double(l.x2)});
                minY = std::min({minY, double(l.y1), double(l.y2)});
                maxY = std::max({maxY, double(l.y1), double(l.y2)});
            }
            // 100 twips free on the tighter side, centred both ways.
            const double left = minX, right = p.w - maxX, top = minY, bottom = p.h - maxY;
            // The smaller of the two free borders must be the 100 twips; the other may be larger,
            // as the shape keeps its proportions. A few twips of tolerance allow for rounding of
            // the scaled points.
            EXPECT_NEAR(std::min(left, top), 100, 2) << what;
            EXPECT_NEAR(left, right, 3) << what;
            EXPECT_NEAR(top, bottom, 3) << what;
            EXPECT_GE(std::min(right, bottom), 98) << what;
            // Scaling changes the points for the print, so they must be back exactly, not just
            // nearly, when the command ends. A rounding error would otherwise grow from one print
            // to the next.
            EXPECT_EQ(points(), before) << what;
            EXPECT_EQ(form.art.NextPt.value(), int(before.size()) + 1) << what;
        }
    }
    // The drawing goes on as if nothing had been printed.
    click(8000, 3000);
    // The last shape printed was Octagon2 with 24 points, so the click becomes point 25.
    EXPECT_EQ(form.art.NumPts.value(), 25);
    EXPECT_EQ(form.art.PtX[25].value(), 8000 - kLeft);
}

TEST_F(String2, PrintRefusesWhatItCannotPrintBeforeStartingAPage) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        std::deque<int> answers;
        const char* title;  // of the one box shown; nullptr: it prints
    } cases[] = {
        {"two points", [&] { clickFresh({{3000, 3000}, {6000, 3000}}); }, {}, "Need More Points"},
        {"three points", [&] { clickFresh({{3000, 3000}, {6000, 3000}, {6000, 6000}}); }, {kNo, kNo}, nullptr},
        {"tics 0", [&] { form.txtTics->setText("0"); }, {}, "Number of tics"},
        {"tics empty", [&] { form.txtTics->setText(""); }, {}, "Number of tics"},
        {"tics too many", [&] { form.txtTics->setText("32768"); }, {}, "Number of tics"},
        {"tics past a thousand", [&] { form.txtTics->setText("1001"); }, {}, "Number of tics"},
        {"cancelled", [] {}, {kCancel}, "Make Width of paper?"},
        {"one x for all points, scaled",
         [&] {
             // Three points in one vertical line have no width to scale by. Asked to scale, the
             // command must answer with a message, while the same points at their own size print
             // normally.
             form.Command1_Click();
             for (const char* y : {"100", "900", "5000"}) typePoint("2000", y);
         },
         {kYes},
         "Make Width of paper?"},
        {"one x for all points, unscaled",
         [&] {
             form.Command1_Click();
             for (const char* y : {"100", "900", "5000"}) typePoint("2000", y);
         },
         {kNo, kNo},
         nullptr},
    };
    const auto checkRow = [&](const Case& c) {
        // A refused tic count from the row before may still be in the field here. The activation
        // puts the 14 points in even so, and the message it then shows is dropped by the clear
        // below.
        form.Form_Activate();
        form.txtTics->setText("15");
        c.setup();
        page.clear();
        boxes.clear();
        answers = c.answers;
        form.cmdPrintIt_Click();
        if (!c.title) {
            EXPECT_EQ(page.pagesSent(), 1) << c.what;
            // The rows that print have three points, so there is a single pair: two segments and
            // strings 0 to 15.
            EXPECT_EQ(page.count(Kind::Line), 2 + 16) << c.what;
            return;
        }
        // No call of any kind on the printer, so the refusal came before a page was begun and
        // there was nothing to abort.
        EXPECT_TRUE(page.calls().empty()) << c.what;
        ASSERT_FALSE(boxes.empty()) << c.what;
        EXPECT_EQ(boxes.back().title, QString::fromLatin1(c.title)) << c.what;
        if (std::string(c.what) == "two points") {
            EXPECT_EQ(boxes.back().prompt, QStringLiteral("You may not print a shape with less than three points"));
        }
        // An answer left over means that a question the row expected was not asked.
        EXPECT_TRUE(answers.empty()) << c.what << ": every question it asks is answered";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        checkRow(c);
    }
}

TEST_F(String2, NegativeTicCountPrintsTheTwoSegmentsOnly) {
    form.mnuTriangle1->trigger();
    form.txtTics->setText("-3");
    answers = {kNo, kNo};
    form.cmdPrintIt_Click();
    EXPECT_EQ(page.pagesSent(), 1);
    // A negative count is let through where 0 is refused: the segments 1-2 and 2-3 are printed and
    // no pair gets a string.
    EXPECT_EQ(page.count(Kind::Line), 2);
}

TEST_F(String2, PrintStoppedByAnErrorIsDiscardedAndTheDrawingKept) {
    form.mnuCube->trigger();
    const auto before = points();
    const auto checkRow = [&](int failAfter) {
        FailingPrinter failing(failAfter);
        SetPrinter(&failing);
        answers = {kYes, kNo};
        boxes.clear();
        // The error leaves the print command as an exception and RunHandler turns it into a
        // message box, the third after the two questions about scaling and colours.
        RunHandler([&] { form.cmdPrintIt_Click(); });
        EXPECT_EQ(failing.pagesSent(), 0) << failAfter;
        ASSERT_FALSE(failing.calls().empty());
        EXPECT_EQ(failing.calls().back().kind, Kind::Abort);
        EXPECT_EQ(failing.count(Kind::Line), failAfter);
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_TRUE(boxes[2].prompt.contains("Printer error"));
        // Scaling was chosen, so the points were already changed when the printer failed; they
        // have to be given back on this way out as well.
        EXPECT_EQ(points(), before) << "scaled points given back";
        EXPECT_EQ(form.art.NextPt.value(), 30);
        // The failing printer lives in this lambda, so the fixture's page has to be set again
        // before it goes away.
        SetPrinter(&page);
    };
    // With 0 the very first segment fails. With 40 the two segments and 38 strings have gone
    // through, which stops the print inside the third pair.
    for (int failAfter : {0, 40}) {
        SCOPED_TRACE(::testing::Message() << "fail after " << failAfter);
        checkRow(failAfter);
    }
}

} // namespace

// "Print a Stitch Card" from the Page menu: the card of the drawing as it is
// now, with the typed tic count; too few points or tics, and nothing prints.
TEST_F(String2, PageMenuPrintsAStitchCardOfTheDrawingAsItIs) {
    const struct {
        const char* what;
        std::function<void()> make;
        const char* tics;
        const char* says;  // nullptr: a card
    } cases[] = {
        {"Triangle1", [this] { form.mnuTriangle1->trigger(); }, "15", nullptr},
        {"two clicked points", [this] { clickFresh({{3000, 3000}, {6000, 5000}}); }, "15", "three points"},
        {"one tic", [this] { form.mnuTriangle1->trigger(); }, "1", "2 or more"},
        {"no number", [this] { form.mnuTriangle1->trigger(); }, "many", "number of tics"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The drawing is made with a valid count, because a preset is refused with a bad one and
        // shows a box of its own. The count under test replaces it afterwards.
        form.txtTics->setText(QStringLiteral("15"));
        c.make();
        form.txtTics->setText(QString::fromLatin1(c.tics));
        page.clear();
        boxes.clear();
        form.mnuStitchCard->trigger();
        if (!c.says) {
            ASSERT_EQ(page.pagesSent(), 1) << (boxes.empty() ? "" : boxes[0].prompt.toStdString());
            EXPECT_EQ(page.of(Kind::EndDoc).back().text, QStringLiteral("Stitch card, 15 tics"));
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        // A refused card shows one message and sends nothing to the printer, not even the start of
        // a page.
        EXPECT_TRUE(page.calls().empty());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].prompt.contains(QLatin1String(c.says), Qt::CaseInsensitive)) << boxes[0].prompt.toStdString();
    }
}
