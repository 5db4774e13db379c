// The five template windows: their frame, preview, print and info boxes.
#include "pages/core/dialogs.h"
#include "pages/core/lengths.h"
#include "pages/core/runtime_error.h"
#include "support/net_calls.h"
#include "ui/forms/event_boundary.h"
#include "ui/nets/frmGreatDodeca.h"
#include "ui/nets/frmHalfCube.h"
#include "ui/nets/frmOneSixthCube.h"
#include "ui/nets/frmRhombiCube.h"
#include "ui/nets/frmRhombiDodec.h"
#include "ui/printing/printer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

using namespace gp;
using Kind = RecordingCanvas::Kind;

namespace {

// A window that notes the side lengths it draws its net with on itself or
// on the printer (not those it only measures).
template <class F>
class Spy : public F {
public:
    // Side lengths in twips, in drawing order: 800 to the inch for previews, 1440 to the inch for
    // pages.
    std::vector<int> previews, pages;

protected:
    // The address of the canvas tells a real drawing from a measuring one. The base class still
    // draws in both cases, so a test can look at the pixels as well as at the list.
    void DrawPreview(Canvas& c, Integer L) override {
        if (&c == &this->canvas()) previews.push_back(L.value());
        F::DrawPreview(c, L);
    }
    // Printer() is the fixture's recording page during a test, so a page drawn on any other canvas
    // is not noted.
    void DrawPage(Canvas& c, Integer L) override {
        if (&c == &Printer()) pages.push_back(L.value());
        F::DrawPage(c, L);
    }
};

// One row for each window class. The functions hide the class behind TemplateForm, so a test can
// loop over all five windows or pick one by name.
struct Kind5 {
    const char* name;
    std::function<TemplateForm&()> instance;
    std::function<void()> unload;
    // Makes a separate window that the caller owns. It shares no text or drawing with the one that
    // instance returns.
    std::function<std::unique_ptr<TemplateForm>()> spy;
    // These cast down to the spy class unchecked, so they may be given only a window made by spy
    // of the same row, never the one from instance.
    std::function<std::vector<int>&(TemplateForm&)> previews, pages;
    // The bare drawing functions, which take a canvas and a side length in twips. Tests call
    // pageTiling directly to get reference lines or to reach lengths that the window would refuse.
    void (*previewTiling)(Canvas&, Integer);
    void (*pageTiling)(Canvas&, Integer);
};

// Ties the class F to its two drawing functions. The lambdas capture nothing and look the window
// up at each call, so a row stays valid after its window has been unloaded.
template <class F>
Kind5 Of(const char* name, void (*preview)(Canvas&, Integer), void (*page)(Canvas&, Integer)) {
    return {name,
            []() -> TemplateForm& { return Instance<F>(); },
            [] { Instance<F>().Unload(); },
            [] { return std::unique_ptr<TemplateForm>(new Spy<F>()); },
            [](TemplateForm& f) -> std::vector<int>& { return static_cast<Spy<F>&>(f).previews; },
            [](TemplateForm& f) -> std::vector<int>& { return static_cast<Spy<F>&>(f).pages; },
            preview,
            page};
}

// Built on the first call and kept, so references to its rows stay good for the whole run.
const std::vector<Kind5>& Windows() {
    static const std::vector<Kind5> w = {
        Of<frmHalfCube>("frmHalfCube", HalfCubePreview, HalfCubePage),
        Of<frmOneSixthCube>("frmOneSixthCube", PyramidPreview, PyramidPage),
        Of<frmRhombiCube>("frmRhombiCube", RhombiCubePreview, RhombiCubePage),
        Of<frmRhombiDodec>("frmRhombiDodec", RhombiDodecPreview, RhombiDodecPage),
        Of<frmGreatDodeca>("frmGreatDodeca", GreatDodecaPreview, GreatDodecaPage),
    };
    return w;
}
const Kind5& Window(const std::string& name) {
    for (const Kind5& k : Windows())
        if (name == k.name) return k;
    // An unknown name is a slip in a test's own table; throwing fails that test instead of
    // checking the wrong window.
    throw std::logic_error(name);
}

// True when the whole image has the background colour. One differing pixel is enough for false, so
// a note written in the window counts just as a net does.
bool Plain(WindowCanvas& c) {
    const QImage& img = c.image();
    const QRgb back = ToQColor(c.BackColor()).rgb();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != back) return false;
    return true;
}

// Types a text as the user would (the change handler runs) or quietly.
void Type(TemplateForm& w, const QString& text) { w.txtLeng->setText(text); }
// With signals blocked the change handler does not run and nothing is redrawn. The text is then
// first read by the activation or the print that the test starts itself.
void SetQuietly(TemplateForm& w, const QString& text) {
    w.txtLeng->blockSignals(true);
    w.txtLeng->setText(text);
    w.txtLeng->blockSignals(false);
}

// The text whose length in twips at this scale is exactly L.
QString TextFor(int L, int perInch) { return QString::number((L + 0.5) / perInch, 'g', 17); }

// One message box as the hook received it; buttons is the flag value passed by the caller.
struct Box {
    QString title, prompt;
    int buttons;
};

class Templates : public ::testing::Test {
protected:
    void SetUp() override {
        SetPrinter(&page);
        // Answers OK at once, so no box waits for a user, and keeps the boxes in the order they
        // came.
        SetMsgBoxHook([this](const QString& p, int b, const QString& t) {
            boxes.push_back({t, p, b});
            return int(kOk);
        });
    }
    void TearDown() override {
        // Tests change the text of the shared windows, and a window that stayed loaded would carry
        // it into the next test. Unloading comes before the printer and the hook are removed.
        for (const Kind5& k : Windows()) k.unload();
        QApplication::processEvents();
        SetPrinter(nullptr);
        SetMsgBoxHook(nullptr);
    }
    // The printable area in twips: 11520 / 1440 = 8 inches wide and 15120 / 1440 = 10.5 inches
    // high.
    RecordingCanvas page{11520, 15120};
    std::vector<Box> boxes;
};

} // namespace

// Caption, size and background are in the window table.
TEST_F(Templates, EachWindowHasItsDefaultAndTexts) {
    const struct {
        const char* window;
        const char* length;
        const char* labels[3][2];  // name, text
        const char* menu;
    } cases[] = {
        {"frmHalfCube", "1",
         {{"lblLeng", "Side Length : (inches)"},
          {"lblwhatit", "This makes a template for the folding puzzle which forms a cube and a stellated solid."},
          {"lblInfo", "Cut on solid lines, fold on the dashed lines.  Tape where the edges meet."}},
         "&Info"},
        {"frmOneSixthCube", "1",
         {{"lblSize", "Side Length: (inches)"},
          {"lblInfo", "This makes a pyramid which is one-sixth of a cube. Use it to make the stellated octahedron "
                      "which folds.  You need 24 of them."},
          {"lblInstruct", "Cut on the solid and fold on the dotted lines.  Tape where the edges meet."}},
         "Info"},
        {"frmRhombiCube", "1",
         {{"lblLengthRC", "Side Length (inches)"},
          {"lblwhatit", "This makes a template for the folding puzzle to form four rhombus faced dodecahedrons."},
          {"lblInfo", "Cut on the solid lines and fold on the dashed lines."}},
         "&Info"},
        {"frmRhombiDodec", "1.45",
         {{"lblLength", "Side Length : (inches)"},
          {"lblInfo2", "If you print more than one template, you will cut out a smaller rhombi.  Remove them.   "
                       "The template only contains large rhombi."},
          {"lblInfo", "Cut on the solid lines.  Fold on the dashed lines."}},
         "&Info"},
        {"frmGreatDodeca", "1.5",
         {{"lblSideLeng", "Side Length (inches)"},
          {"lblInfo", "This makes a template for a Great Dodecagon, raised five pointed stars on each face."},
          {"lblInfo2", "Cut around the outer edge.  Fold the solid lines forward and the dotted line back."}},
         "&Info"},
    };
    // The default length is read from windows no earlier test has left loaded, since the tear-down
    // unloads them all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        TemplateForm& w = Window(c.window).instance();
        EXPECT_EQ(w.txtLeng->text(), c.length) << c.window;
        // alignment() also carries the vertical flags, so the horizontal one is masked out before
        // comparing.
        EXPECT_EQ(w.txtLeng->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << c.window;
        EXPECT_EQ(w.cmdPrintIt->text(), "Print It");
        EXPECT_EQ(w.cmdExit->text(), "E&xit");
        EXPECT_EQ(w.mnuInfo->text(), c.menu) << c.window;
        // Info, then the Page menu with the template's preview and PDF.
        const QList<QAction*> bar = w.findChild<QMenuBar*>()->actions();
        // An assertion, because the two entries are indexed right below.
        ASSERT_EQ(bar.size(), 2) << c.window;
        EXPECT_EQ(bar[0], w.mnuInfo) << c.window;
        EXPECT_EQ(bar[1]->text(), "&Page") << c.window;
        for (const auto& [name, text] : c.labels) {
            auto* l = w.findChild<QLabel*>(name);
            EXPECT_NE(l, nullptr) << name;
            // A missing label has already been reported, and the guard lets the remaining labels
            // still be checked.
            if (l) {
                EXPECT_EQ(l->text(), text) << name;
            }
        }
    }
    // isHidden() is asked because the window itself was not shown: isVisible() would be false for
    // all its labels, hidden or not.
    EXPECT_TRUE(Instance<frmRhombiDodec>().lblInfo2->isHidden()) << "hidden until a small length is read";
}

TEST_F(Templates, InfoMenuShowsItsBoxesInOrder) {
    const struct {
        const char* window;
        std::vector<std::pair<const char*, const char*>> boxes;
    } cases[] = {
        {"frmHalfCube",
         {{"Info #1",
           "You should see 6 congruent shapes here.  They are made up of 3 squares and 6 triangles.  Some lines "
           "overlap.  Cut on all the solid lines to cut them out.  Fold on the dotted to get a shape which is half "
           "of a cube.  The triangle vertexes will all meet at what would be the center of the cube.  Two of these "
           "shapes will form a cube."},
          {"8 half cubes forms a Cube and Stellated shape",
           "You can place 8 of these together to form a large cube.  The large cube has a large hole in it which "
           "is a stellated shape.  You may also place 8 half-cubes together to get the stellated solid.  If you "
           "tape the half-cubes together just right (8 symmetrical unions), you may bend or fold the half cubes "
           "from the cube to the Stellated shape and back."}}},
        {"frmOneSixthCube",
         {{"Info #1",
           "You should see 4 congruent shapes here.  They are made up of 1 squares and 4 triangles.  Cut on all the "
           "solid lines to cut them out.  Fold on the dotted to get a shape which is one-sixth of a cube.  The "
           "triangle vertexes will all meet at what would be the center of the cube.  Six of these shapes will "
           "form a cube."},
          {"8 half cubes forms a Cube and Stellated shape",
           "You can place 3 of these together to form a half cube.  Use 8 of the half cubes to make a stellated "
           "shape.  If you tape the half-cubes together just right (8 symmetrical unions), you may bend or fold "
           "the half cubes from the cube to the Stellated shape and back to a cube."}}},
        {"frmRhombiCube",
         {{"Info #1",
           "This is called a rhombi-cube because it has 6 congruent faces which are Rhombi.  Like taking a square "
           "and slide it to get a rhombus.  Take a cube and slide all its faces to get a 'rhombi-cube'.  Four of "
           "the rhombi-cubes form a packing dodecahedron.  You may note the Bee-hive like interfaces at each "
           "vertex."},
          {"Connecting them",
           "If you connect 16 of the rhombi-cubes in a particular orientation, you can fold them into 4 of the "
           "dodecahedrons.  The 4 dodecahedrons can be in different orientations to each other.  One certain "
           "connection will fold from one orientation of the dodecahedrons to another."}}},
        {"frmRhombiDodec",
         {{"Info",
           "This shape is formed by 12 faces.  It can also be made up using 4 rhombi-cubes.  This shape is a "
           "packing solid.  It packs space without gaps and Bees use something similar."}}},
        {"frmGreatDodeca",
         {{"What is it?",
           "The you will print a template on paper like the one shown on this screen.  if you change the length of "
           "a side you must exit then return to refresh the screen to see the size.  You need two star like shapes "
           "to make the solid."},
          {"How do I put it together?",
           "Fold the dotted lines back and the solid lines forward.  Fold the triangles together to make small "
           "pyramids.  These pyramids fold into the solid.  When you get all the pyramids together you have a star "
           "with extra pyramids off each edge.  Once you get the two stars with extra pyramids off each edge done.  "
           "Tape the two of them together so the extra pyramids alternate around the middle of the solid."}}},
    };
    // A failed ASSERT leaves just this lambda, so the rows after a failing one are still checked.
    const auto checkRow = [&](const auto& c) {
        // The hook keeps adding to the list, so the boxes of the row before have to go first.
        boxes.clear();
        Window(c.window).instance().mnuInfo->trigger();
        // Equal counts are required before the loop, which uses one index for both lists.
        ASSERT_EQ(boxes.size(), c.boxes.size()) << c.window;
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].title, c.boxes[i].first) << c.window << " box " << i;
            EXPECT_EQ(boxes[i].prompt, c.boxes[i].second) << c.window << " box " << i;
            EXPECT_EQ(boxes[i].buttons, kOkOnly) << c.window << " box " << i;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        checkRow(c);
    }
}

TEST_F(Templates, ChangeRedrawsOnlyWithinEachWindowsRange) {
    const struct {
        const char* window;
        const char* text;
        // Twips at 800 to the inch with the fraction cut off: 10 cm is 3.937 inches, or 3149.6
        // twips, and gives 3149. A decimal comma, a fraction and a unit are all read, so "3,81 cm"
        // is 1.5 inches and gives 1200.
        int L;  // the preview drawn, or -1 for none
    } cases[] = {
        {"frmHalfCube", "2", 1600},          {"frmHalfCube", "4", -1},
        {"frmHalfCube", "0.29", 231},        // 0.29 x 800 is a hair below 232
        {"frmHalfCube", "1.5in", 1200},      {"frmHalfCube", "0", -1},
        {"frmHalfCube", "-1", -1},           {"frmHalfCube", "abc", -1},
        {"frmHalfCube", "1,5", 1200},        {"frmHalfCube", "3,81 cm", 1200},
        {"frmHalfCube", "25.4mm", 800},      {"frmHalfCube", "1 1/2", 1200},
        {"frmHalfCube", "10 cm", 3149},      {"frmHalfCube", "1.5 feet", -1},
        // Accepted, but no net fits the window: it says so instead.
        {"frmOneSixthCube", "4.9", -1},      {"frmOneSixthCube", "5", -1},
        {"frmRhombiCube", "4", -1},          {"frmRhombiCube", "4.01", -1},
        {"frmRhombiDodec", "3.99", -1},      {"frmRhombiDodec", "4", -1},
        {"frmRhombiCube", "1.5", 1200},      {"frmRhombiDodec", "1.8", 1440},
        {"frmGreatDodeca", "3", 2400},       {"frmGreatDodeca", "3.01", -1},
        {"frmGreatDodeca", "1.2345", 987},
    };
    const auto checkRow = [&](const auto& c) {
        auto w = Window(c.window).spy();
        // A reference to the spy's own list, so clearing it below also drops what the activation
        // drew and leaves just the drawing caused by the typing.
        auto& drawn = Window(c.window).previews(*w);
        w->Form_Activate();
        // The window must hold a drawing first; otherwise finding it clear later would prove
        // nothing.
        ASSERT_FALSE(Plain(w->canvas())) << c.window;
        drawn.clear();
        Type(*w, c.text);
        if (c.L < 0) {
            EXPECT_TRUE(drawn.empty()) << c.window << " " << c.text;
            // A length past the window's range, or text that is no length,
            // is said so in the preview area; a length of 0 or less leaves
            // the window clear.
            const auto typed = ReadLength(QString::fromLatin1(c.text));
            // For "0" and "-1" both sides are true. For "abc" there is no length and for "4" the
            // length is above 0, so the right side is false and the window has to show a note.
            EXPECT_EQ(Plain(w->canvas()), typed && typed->inches <= 0) << c.window << " " << c.text;
        } else {
            // Comparing the whole list also proves that one change draws one preview, not two.
            EXPECT_EQ(drawn, std::vector<int>{c.L}) << c.window << " " << c.text;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.text);
        checkRow(c);
    }
    // A length the preview cannot use is never reported in a message box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Templates, EmptyingTheFieldLeavesTheDrawing) {
    for (const Kind5& k : Windows()) {
        auto w = k.spy();
        w->Form_Activate();
        // A copy of the picture as activation left it, to be compared pixel by pixel.
        const QImage before = w->canvas().image();
        k.previews(*w).clear();
        // An empty text is passed over by the change handler, unlike "abc", which brings up a
        // note. On activation an empty text does bring up a note, as a later test checks.
        Type(*w, "");
        EXPECT_TRUE(k.previews(*w).empty()) << k.name;
        EXPECT_EQ(w->canvas().image(), before) << k.name;
    }
}

TEST_F(Templates, ActivationDrawsOverWhatIsThereWithoutClearing) {
    for (const Kind5& k : Windows()) {
        auto w = k.spy();
        // Set quietly, since the change handler would redraw and the test is about activation
        // alone. The two nets have sides of 0.5 x 800 = 400 and 0.8 x 800 = 640 twips.
        SetQuietly(*w, "0.5");
        w->Form_Activate();
        const QImage first = w->canvas().image();
        SetQuietly(*w, "0.8");
        w->Form_Activate();
        const QImage both = w->canvas().image();
        const QRgb back = ToQColor(w->canvas().BackColor()).rgb();
        // Counts the pixels of the first net that still differ from the background after the
        // second drawing, and those that went back to it.
        int kept = 0, lost = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                if (first.pixel(x, y) != back) (both.pixel(x, y) != back ? kept : lost)++;
        // Guards the next check: with an empty first picture nothing could be lost either.
        EXPECT_GT(kept, 0) << k.name;
        EXPECT_EQ(lost, 0) << k.name;
        // The second activation must have drawn something, or the first net would survive
        // trivially.
        EXPECT_NE(both, first) << k.name;
    }
}

TEST_F(Templates, PreviewDrawsTheNetOfTheWindowSizeAtEightHundredTwipsAnInch) {
    for (const Kind5& k : Windows()) {
        TemplateForm& w = k.instance();
        // Opening the window activates it.
        w.ShowModal();
        EXPECT_FALSE(Plain(w.canvas())) << k.name;
        // Side length at 800 twips an inch, drawn with lines of width 1.
        auto spy = k.spy();
        // 0.75 inches at 800 twips gives the 600 expected below.
        SetQuietly(*spy, "0.75");
        // A width other than 1 is set beforehand, so the 1 found afterwards must come from the
        // preview itself.
        spy->canvas().SetDrawWidth(3);
        spy->Form_Activate();
        EXPECT_EQ(k.previews(*spy), std::vector<int>{600}) << k.name;
        EXPECT_EQ(spy->canvas().DrawWidth(), 1) << k.name;
        // The window is modal, so it is left before the next one is shown.
        w.cmdExit->click();
    }
}

TEST_F(Templates, PreviewOfALengthItCannotDrawSaysSoInTheWindow) {
    for (const Kind5& k : Windows()) {
        // This window serves to measure only. The search tries lengths from 800 twips up to 32767,
        // the largest 16-bit value, and the last one before the first that does not fit becomes
        // maxL.
        auto probe = k.spy();
        // The largest side the window shows a net for, from an inch up.
        const int maxL = FirstTrue(800, 32767, [&](int L) { return !probe->PreviewFits(probe->canvas(), L); }) - 1;
        // At maxL = 800 or less the search would have stopped at or next to its starting point,
        // and the limit would be no real one.
        ASSERT_GT(maxL, 800) << k.name;
        const struct {
            QString text;
            bool drawn;
        } cases[] = {
            {"", false}, {"abc", false}, {"0", false}, {"-3", false}, {"1e300", false}, {"0.0001", false},
            {"0.1", true}, {TextFor(maxL, 800), true}, {TextFor(maxL + 1, 800), false},
        };
        // The rows cover no text, no number, zero, a negative, a huge value and one that comes to
        // nothing: 0.0001 x 800 is 0.08, which is cut to 0 twips. The last two lie on either side
        // of the limit.
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(k.name) + " '" + c.text.toStdString() + "'");
            // A new window for each text, because activation does not clear: a net or note left
            // from the row before would hide an empty result.
            auto w = k.spy();
            SetQuietly(*w, c.text);
            RunHandler([&] { w->Form_Activate(); });
            EXPECT_EQ(!k.previews(*w).empty(), c.drawn);
            // Either a net or a note: never an empty window.
            EXPECT_FALSE(Plain(w->canvas()));
        }
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Templates, PrintDrawsTheSameNetsAtTrueSizeOnOnePage) {
    const struct {
        const char* window;
        const char* text;
        // Twips at true size, 1440 to the inch: 1.45 inches is 2088 and 1.5 inches is 2160.
        int L;
    } cases[] = {
        {"frmHalfCube", "1", 1440},       {"frmOneSixthCube", "1", 1440}, {"frmRhombiCube", "1", 1440},
        {"frmRhombiDodec", "1.45", 2088}, {"frmGreatDodeca", "1.5", 2160}, {"frmGreatDodeca", "1.5 in", 2160},
    };
    const auto checkRow = [&](const auto& c) {
        page.clear();
        const Kind5& k = Window(c.window);
        auto w = k.spy();
        SetQuietly(*w, c.text);
        page.SetDrawWidth(4);  // as another page may have left it
        w->cmdPrintIt->click();
        // One entry means the net was drawn on the printer once; drawings made to measure the fit
        // are not in this list.
        EXPECT_EQ(k.pages(*w), std::vector<int>{c.L}) << c.window;
        ASSERT_EQ(page.pagesSent(), 1) << c.window;
        EXPECT_EQ(page.calls().back().kind, Kind::EndDoc) << c.window;
        // The same drawing made straight on a second canvas. The window's page has to match it
        // line for line, so the window may neither drop lines nor add its own.
        RecordingCanvas same;
        k.pageTiling(same, c.L);
        const auto got = page.of(Kind::Line), want = same.of(Kind::Line);
        ASSERT_EQ(got.size(), want.size()) << c.window;
        bool solid = false, dashed = false;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].x1, want[i].x1);
            EXPECT_EQ(got[i].y2, want[i].y2);
            EXPECT_EQ(got[i].style, want[i].style);
            // The page was left at width 4 above, so a 1 shows that printing sets the width
            // itself.
            EXPECT_EQ(got[i].width, 1) << c.window;
            (got[i].style == 0 ? solid : dashed) = true;
        }
        // Style 0 is solid and the others count as dashed. A net needs both, for cutting and for
        // folding.
        EXPECT_TRUE(solid && dashed) << c.window;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.text);
        checkRow(c);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Templates, LengthsWhoseNetsDoNotFitAreRefusedWithTheLargestThatDoes) {
    const struct {
        const char* window;
        const char* text;
    } cases[] = {{"frmHalfCube", "2.342"}, {"frmHalfCube", "3"}, {"frmOneSixthCube", "4.9"},
                 {"frmRhombiCube", "2.1"}, {"frmRhombiDodec", "1.9"}, {"frmGreatDodeca", "3"},
                 {"frmHalfCube", "1e300"}, {"frmHalfCube", "6 cm"},   {"frmGreatDodeca", "80 mm"}};
    const auto checkRow = [&](const auto& c) {
        page.clear();
        boxes.clear();
        TemplateForm& w = Window(c.window).instance();
        SetQuietly(w, c.text);
        w.cmdPrintIt->click();
        EXPECT_TRUE(page.calls().empty());
        ASSERT_EQ(boxes.size(), 1u);
        // 40000 twips is nearly 28 inches, longer than this paper, so the answer names the largest
        // length that does fit. Asking the window for it keeps the test free of a limit for each
        // net.
        const int most = w.FitOnPage(page, 40000).most;
        // The message answers in the unit that was typed, so "6 cm" is told the limit in
        // centimetres. The result is used unchecked, which requires every text in the table to
        // read as a length.
        const Unit unit = ReadLength(QString::fromLatin1(c.text))->unit;
        EXPECT_EQ(boxes[0].prompt, QStringLiteral("A side length of \"%1\" does not fit this paper. The largest side "
                                                  "length that prints a whole net on it is %2.")
                                       .arg(QString::fromLatin1(c.text), LengthWords(most, false, unit)));
        EXPECT_EQ(boxes[0].title, "Side Length");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.text);
        checkRow(c);
    }
}

// Each net, on papers of three sizes: the largest length the message names
// prints a whole net, one twip more is refused, and every length accepted
// between the smallest and the largest prints a whole first net.
TEST_F(Templates, EveryAcceptedLengthPrintsAWholeNetAndTheBoundsAreTheMessages) {
    // Printable areas in twips: 8 x 10.5 inches, about 7.8 x 11.2 inches and 8.5 x 14 inches.
    const Single papers[][2] = {{11520, 15120}, {11180, 16120}, {12240, 20160}};
    for (const Kind5& k : Windows()) {
        TemplateForm& w = k.instance();
        // The number of lines that make up one net, used below to take the first net out of a page
        // that may hold several.
        const int perNet = w.design().net.linesPerNet;
        for (const auto& paper : papers) {
            SCOPED_TRACE(std::string(k.name) + " on " + std::to_string(int(paper[0])) + " x " +
                         std::to_string(int(paper[1])));
            page.SetArea(paper[0], paper[1]);
            const int most = w.FitOnPage(page, 40000).most;
            // One twip is too short for any of the nets, and the refusal carries the smallest
            // length that works.
            const LengthFit small = w.FitOnPage(page, 1);
            EXPECT_TRUE(small.tooSmall);
            const int least = small.least;
            EXPECT_GT(most, least);
            // Both conditions were reported above; without a real range the loops below would mean
            // nothing, so the next paper is tried.
            if (!small.tooSmall || most <= least) continue;
            // Page and boxes are emptied first, so what the checks find belongs to this one print.
            auto print = [&](int L) {
                page.clear();
                boxes.clear();
                // The text carries half a twip more than L, because the fraction is cut off when
                // it is read. For L = 1440 it is 1440.5 / 1440, about 1.00035 inches, which comes
                // back as 1440 and cannot slip to 1439.
                SetQuietly(w, TextFor(L, 1440));
                w.cmdPrintIt->click();
            };
            auto expectWholeNet = [&](int L) {
                ASSERT_EQ(page.pagesSent(), 1) << L;
                EXPECT_TRUE(boxes.empty()) << L;
                const auto lines = nets::Lines(page);
                ASSERT_GE(lines.size(), size_t(perNet)) << L;
                // The one call beyond the line budget leaves room for the EndDoc that closes the
                // page.
                EXPECT_LE(page.calls().size(), size_t(kPrintLineBudget) + 1) << L;
                // Only the first net has to lie on the paper; lines of later nets are not checked.
                // One twip over an edge is allowed for rounding.
                for (int i = 0; i < perNet; ++i)
                    for (const Single v : {lines[i].x1, lines[i].x2})
                        ASSERT_TRUE(v >= -1 && v <= paper[0] + 1) << L << ": line " << i << " x " << v;
                for (int i = 0; i < perNet; ++i)
                    for (const Single v : {lines[i].y1, lines[i].y2})
                        ASSERT_TRUE(v >= -1 && v <= paper[1] + 1) << L << ": line " << i << " y " << v;
            };
            // A refusal means one box and an untouched page; names is the part of the message that
            // tells the reason.
            auto expectRefused = [&](int L, const QString& names) {
                EXPECT_TRUE(page.calls().empty()) << L;
                ASSERT_EQ(boxes.size(), 1u) << L;
                EXPECT_TRUE(boxes[0].prompt.contains(names)) << L << ": " << boxes[0].prompt.toStdString();
            };
            print(most);
            expectWholeNet(most);
            // Forty lengths past the limit are tried, so a single refused length between accepted
            // ones would not pass for the largest.
            for (int L = most + 1; L <= most + 40; ++L) {
                print(L);
                expectRefused(L, QStringLiteral("largest side length that prints a whole net on it is %1")
                                     .arg(LengthWords(most, false, Unit::Inch)));
            }
            print(least);
            expectWholeNet(least);
            // One twip under the smallest has to be refused too, with the smallest named in the
            // message.
            print(least - 1);
            expectRefused(least - 1, QStringLiteral("smallest side length that works is %1")
                                         .arg(LengthWords(least, true, Unit::Inch)));
            // The long sweep prints thousands of pages, so it runs on the first paper alone.
            if (paper[0] != 11520) continue;
            // No empty page between: every twip near the top, a sample below.
            // Close above the smallest, an odd length's tighter rows may
            // still take too many lines: refused then, never sent empty.
            for (int L = most; L >= least; L -= (L > 1440 ? 1 : 11)) {
                // L goes down by 1 twip while it is above 1440 and by 11 from there on.
                print(L);
                // The exception holds below twice the smallest length. Further up, a page that was
                // not sent fails in expectWholeNet.
                if (L < 2 * least && page.pagesSent() == 0) {
                    expectRefused(L, QStringLiteral("too many lines"));
                    continue;
                }
                expectWholeNet(L);
            }
        }
    }
}

TEST_F(Templates, LargestPrintedLengthStaysBelowTheFirstOverflow) {
    // The side length from which each net's 16-bit arithmetic overflows on
    // a page, and what overflows there.
    const struct {
        const char* window;
        Single w, h;
        // The first side length that overflows on the paper given beside it, or 0 where none is
        // tested. 16-bit values end at 32767: 4 x 8191 = 32764 still fits and 4 x 8192 = 32768
        // does not; likewise 6 x 5461 = 32766 fits and 6 x 5462 = 32772 does not.
        int firstOverflow;
    } cases[] = {
        {"frmHalfCube", 12240, 20160, 0},        // nothing but L itself
        {"frmOneSixthCube", 11520, 15120, 12744},  // Y(7), about 2.57 L
        {"frmRhombiCube", 12240, 20160, 8192},   // 4 L, once a row is tried
        {"frmRhombiDodec", 11520, 15120, 5462},  // 6 L
        {"frmGreatDodeca", 11520, 15120, 4623},  // x + 2 L + 6 a + ... on the way to the next net
    };
    const Single pages[][2] = {{11520, 15120}, {11180, 16120}, {12240, 20160}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const Kind5& k = Window(c.window);
        for (const auto& p : pages) {
            RecordingCanvas sheet(p[0], p[1]);
            const int maxL = k.instance().FitOnPage(sheet, 40000).most;
            // The drawing function is called directly, without the window's checks, so this shows
            // that the limit itself stays clear of an overflow on all three papers.
            EXPECT_NO_THROW(k.pageTiling(sheet, maxL)) << c.window << " on " << p[0] << " x " << p[1];
            // How far a drawing gets before it overflows depends on the paper, so the table's
            // length is compared just on the paper it was given for.
            if (c.firstOverflow != 0 && p[0] == c.w && p[1] == c.h) {
                EXPECT_LT(maxL, c.firstOverflow) << c.window;
            }
        }
        if (c.firstOverflow == 0) continue;
        // A canvas for each of the two lengths, so the drawing that throws halfway does not touch
        // the other.
        RecordingCanvas below(c.w, c.h), at(c.w, c.h);
        EXPECT_NO_THROW(k.pageTiling(below, c.firstOverflow - 1)) << c.window;
        // Together with the line above this pins the table's length to the twip: one less draws to
        // the end, this one throws.
        EXPECT_THROW(k.pageTiling(at, c.firstOverflow), RuntimeError) << c.window;
    }
}

TEST_F(Templates, RhombiCubePrintLeavesThePrinterSolid) {
    TemplateForm& rc = Instance<frmRhombiCube>();
    rc.cmdPrintIt->click();
    // Its page ends on folds, yet the next page starts solid.
    ASSERT_FALSE(page.of(Kind::Line).empty());
    EXPECT_EQ(page.of(Kind::Line).back().style, 1);
    EXPECT_EQ(page.pagesSent(), 1);
    // The last line was drawn in style 1, so a 0 here was set after it. The next window starts
    // with whatever style the printer was left in.
    EXPECT_EQ(page.DrawStyle(), 0);
    page.clear();
    Instance<frmHalfCube>().cmdPrintIt->click();
    ASSERT_FALSE(page.of(Kind::Line).empty());
    // The other window's first line is a cut and has to come out solid even right after this page.
    EXPECT_EQ(page.of(Kind::Line).front().style, 0);
    EXPECT_EQ(page.DrawStyle(), 0);
}

TEST_F(Templates, SmallRhombicDodecahedraBringUpTheLabelForGood) {
    // The label depends on the length as rounded to twips. Previewed, 1.46 inches is 1168 twips at
    // 800 to the inch, which is 1.46 exactly, and the label stays hidden; 1.45 brings it up.
    const struct {
        const char* text;
        bool print;
        bool shown;
    } cases[] = {
        {"1.46", false, false}, {"1.5", true, false}, {"1.45", false, true}, {"1", true, true},
        // Printed, 1.46 inches is 2102 twips, which is 1.4597 inches.
        {"1.46", true, true},
        // A length that is refused says nothing about the nets.
        {"0", false, false}, {"0", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << (c.print ? " printed" : " previewed"));
        // Fetched anew in each round, since the window is unloaded at the end of the last one. A
        // label once shown would otherwise stay for the rows that expect it hidden.
        frmRhombiDodec& w = Instance<frmRhombiDodec>();
        SetQuietly(w, c.text);
        if (c.print) w.cmdPrintIt->click(); else w.Form_Activate();
        EXPECT_EQ(!w.lblInfo2->isHidden(), c.shown) << c.text << (c.print ? " printed" : " previewed");
        // Once shown it stays, whatever comes next.
        if (c.shown) {
            // 2 inches is well above the border, so neither reading it for the preview nor trying
            // to print it would bring up the label; it must not take it away either.
            SetQuietly(w, "2");
            w.Form_Activate();
            w.cmdPrintIt->click();
            EXPECT_FALSE(w.lblInfo2->isHidden());
        }
        w.Unload();
    }
}

TEST_F(Templates, ExitKeepsTheLengthAndTheCloseBoxBringsBackTheDefault) {
    for (const Kind5& k : Windows()) {
        TemplateForm* w = &k.instance();
        // The default differs from window to window, so it is read before anything is typed.
        const QString design = w->txtLeng->text();
        w->ShowModal();
        w->txtLeng->setText("2");
        w->cmdExit->click();
        EXPECT_TRUE(w->isHidden()) << k.name;
        // The same address shows that Exit did not unload the window, which is why the typed text
        // is still there.
        EXPECT_EQ(&k.instance(), w) << k.name;
        EXPECT_EQ(k.instance().txtLeng->text(), "2") << k.name;
        // The window is shown again first, because the close box belongs to a window on screen.
        k.instance().ShowModal();
        k.instance().close();
        QApplication::processEvents();
        // The unload has gone through once the events are processed, and w must not be used any
        // more. A fresh call gives a new window with the default text.
        EXPECT_EQ(k.instance().txtLeng->text(), design) << k.name;
    }
}
