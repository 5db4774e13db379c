// The window canvas: one painter per handler, lines handed to it in
// batches, fill cells drawn as their hatch lines.
#include "pages/core/paint_ops.h"
#include "pages/core/random.h"
#include "pages/core/recording_canvas.h"
#include "pages/core/runtime_error.h"
#include "pages/core/twips.h"
#include "pages/stringart/StickCurves.h"
#include "pages/stringart/StringArt.h"
#include "ui/forms/event_boundary.h"
#include "ui/forms/form.h"

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace gp;

namespace {

// The tests find drawing by counting pixels of an exact colour, so the fill colour differs from
// the background, from black and from the other pens used.
const Color kBack = RGB(255, 255, 255);
const Color kFill = RGB(200, 40, 90);

// Images of different sizes give one more than the pixels of the first, so they can't pass for
// equal even when that image is empty.
int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Counts exact matches only; a pixel blended with its neighbours would not count. Without a
// rectangle the whole image is searched, and a given one is cut to the image so that no pixel
// outside it is read.
int pixelsOf(const QImage& img, Color c, QRect r = {}) {
    r = r.isNull() ? img.rect() : r & img.rect();
    const QRgb want = ToQColor(c).rgb();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += img.pixel(x, y) == want;
    return n;
}

// Pixels of neither the background nor black: the fill's.
int colouredPixels(const QImage& img) {
    // Black is left out because the outlines are drawn in it; what remains shows that the fill is
    // there.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += p != qRgb(255, 255, 255) && p != qRgb(0, 0, 0);
        }
    return n;
}

// A window that is never shown, for drawing straight on its canvas. The form must stay declared
// before the reference, as members are set up in that order. At 15 twips a pixel it is 925 by 633
// pixels.
struct Screen {
    Form form{"test", 13875, 9495, kBack};
    WindowCanvas& c = form.canvas();
};

} // namespace

// If this fails, the window's way of drawing fill cells has moved away from the separate lines
// that a recording canvas hears for the same figure.
TEST(WindowCanvasFill, IsItsHatchLinesDrawnByAPlainPainterPixelForPixel) {
    // The figure on a window of the stick-curve window's size, and the same
    // figure's recorded lines drawn one by one by a bare QPainter with round
    // solid pens, both from one seed, so the colours and chequer agree.
    const struct { const char* what; const char* angle; const char* tics; bool doubled; } cases[] = {
        {"design values", "54", ".5", false},
        {"rhombus at N = 100", "54", ".05", true},
        {"a wide angle", "170", ".3", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        StickInputs in;
        in.angle = QString::fromLatin1(k.angle);
        in.tics = QString::fromLatin1(k.tics);
        in.doubled = k.doubled;
        StickVars vars;
        Screen window;
        // The recorder has the window's own scale, so the figure is laid out at the same twips on
        // both.
        RecordingCanvas rec(window.c.ScaleWidth(), window.c.ScaleHeight());
        Randomize(3);
        DrawStickCurves(rec, in, vars);
        // The first drawing has used up random numbers, so the sequence is started again for the
        // second.
        Randomize(3);
        DrawStickCurves(window.c, in, vars);
        const QImage& shown = window.c.image();

        QImage plain(shown.size(), shown.format());
        plain.fill(Qt::white);
        QPainter p(&plain);
        // Pixels in a twip: 925 / 13875 is 1/15, so x = 1500 lands at pixel 100.
        const double perTwip = plain.width() / double(window.c.ScaleWidth());
        int hatch = 0;
        for (const RecordingCanvas::Call& c : rec.of(RecordingCanvas::Kind::Line)) {
            ASSERT_EQ(c.style, 0);
            // The painter itself is not scaled, only the coordinates are, so the recorded width is
            // used as pixels.
            p.setPen(QPen(ToQColor(c.color), c.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QLineF(c.x1 * perTwip, c.y1 * perTwip, c.x2 * perTwip, c.y2 * perTwip));
            // Colour 0 is black, the outlines; any other colour is taken as a hatch line.
            hatch += c.color != 0;
        }
        p.end();
        // One call more than the lines, the Cls, so replaying the lines alone leaves out no other
        // drawing.
        EXPECT_EQ(rec.count(RecordingCanvas::Kind::Line) + 1, int(rec.calls().size())) << "lines after one Cls";
        // These two counts keep the comparison from passing on a figure without its fill.
        EXPECT_GT(hatch, 1000) << "the figure has its fill";
        EXPECT_GT(colouredPixels(plain), 2000);
        EXPECT_EQ(differingPixels(shown, plain), 0);
    }
}

TEST(WindowCanvasPainting, LinesDotsAndPensLandInTheOrderDrawn) {
    // Thin lines wait to be drawn together; a dot, a wide or dashed line, a
    // new colour or reading the image must each come after the lines before
    // it, as when every call is drawn on its own.
    Screen window;
    QImage plain(window.c.image().size(), window.c.image().format());
    plain.fill(Qt::white);
    QPainter p(&plain);
    const double k = plain.width() / double(window.c.ScaleWidth());
    QImage halfway;
    // Draws the same segment twice: on the window, which may hold it back, and at once on the
    // plain image. A line that the window draws too late or too early then ends up above or below
    // the wrong neighbour.
    auto line = [&](int x1, int y1, int x2, int y2, Color c, int width, int style) {
        window.c.SetDrawWidth(width);
        window.c.SetDrawStyle(style);
        window.c.Line(kStartGiven | kColorGiven, x1, y1, x2, y2, c);
        PaintSegment(p, k, QPointF(x1, y1), QPointF(x2, y2), c, PenState{width, style});
    };
    // The style is not set on the canvas, so the last dot below comes while dashes are still in
    // force. It is expected to look the same as with a solid pen.
    auto dot = [&](int x, int y, Color c, int width) {
        window.c.SetDrawWidth(width);
        window.c.PSet(kColorGiven, x, y, c);
        PaintDot(p, k, QPointF(x, y), c, PenState{width, 0});
    };
    // One colour, width and style throughout, so these lines can all wait together.
    for (int i = 0; i < 3000; ++i) line(1000 + i % 40, 1000 + i, 5000, 1200 + i, kFill, 1, 0);
    // The dot lies on the lines before it and under those after it: at x = 3000 the blue lines
    // pass at y = 1600 + 3i, close to its centre at i = 133. Both orders therefore show in the
    // pixels.
    dot(3000, 2000, RGB(0, 0, 0), 6);
    for (int i = 0; i < 300; ++i) line(2500, 1500 + 3 * i, 3500, 1700 + 3 * i, RGB(0, 0, 255), 1, 0);
    // From here each line changes the colour, the width or the style and crosses earlier ones, so
    // lines drawn out of turn would change the picture.
    line(1000, 1800, 6000, 1800, RGB(0, 128, 0), 3, 0);
    line(1000, 2100, 6000, 2400, kFill, 1, 0);
    line(1000, 2500, 6000, 2500, RGB(0, 0, 0), 1, 1);
    line(1000, 2600, 6000, 2300, RGB(0, 0, 255), 1, 0);
    // Reading the image in the middle must bring in the waiting lines, and the copy must then stay
    // as it is while drawing goes on.
    halfway = window.c.image();
    for (int i = 0; i < 50; ++i) line(1200, 1000 + 20 * i, 4000, 3000 - 20 * i, RGB(0, 0, 0), 1, 1);
    dot(2000, 1500, kFill, 1);
    // The painter is ended before its image is compared.
    p.end();
    EXPECT_GT(pixelsOf(halfway, kFill), 1000);
    EXPECT_NE(differingPixels(halfway, window.c.image()), 0) << "the later lines reached the image";
    EXPECT_EQ(differingPixels(window.c.image(), plain), 0);
}

TEST(WindowCanvasPainting, ClsDropsLinesNotYetDrawn) {
    Screen s;
    // Ten lines with one pen, so nothing but the Cls comes between them and the image.
    for (int i = 0; i < 10; ++i) s.c.Line(kStartGiven | kColorGiven, 1000, 1000 + i, 3000, 1000 + i, kFill);
    s.c.Cls();
    EXPECT_EQ(pixelsOf(s.c.image(), kFill), 0);
    // Drawing must still work after the Cls. The line is 2000 twips, about 133 pixels, hence more
    // than 100.
    s.c.Line(kStartGiven | kColorGiven, 1000, 1000, 3000, 1000, kFill);
    EXPECT_GT(pixelsOf(s.c.image(), kFill), 100);
}

TEST(WindowCanvasPainting, AnImageTakenBetweenDrawingsKeepsWhatItHeld) {
    // The painter stays open while drawing goes on; a copy taken meanwhile
    // must not take later drawing with it.
    Screen s;
    s.c.Line(kStartGiven | kColorGiven, 0, 1500, 6000, 1500, kFill);
    const QImage before = s.c.image();
    // The line runs over 6000 twips, which is 400 pixels.
    const int ink = pixelsOf(before, kFill);
    EXPECT_GE(ink, 400);
    s.c.Line(kStartGiven | kColorGiven, 0, 3000, 6000, 3000, kFill);
    EXPECT_EQ(pixelsOf(before, kFill), ink);
    // The second line has the same length and lies 100 rows lower, so the two together give just
    // twice the ink.
    EXPECT_EQ(pixelsOf(s.c.image(), kFill), 2 * ink);
}

TEST(WindowCanvasPainting, PenChangesBetweenSegmentsAllReachTheImage) {
    // The pen is set only when it changes: each change must still show.
    Screen s;
    // Read with the widths below, each step changes one thing: width, colour, width, colour. A pen
    // that watched only one of them would leave a line with the look of the one before.
    const Color colours[] = {kFill, kFill, RGB(0, 0, 255), RGB(0, 0, 255), kFill};
    const int widths[] = {1, 3, 3, 1, 1};
    for (int i = 0; i < 5; ++i) {
        s.c.SetDrawWidth(widths[i]);
        s.c.Line(kStartGiven | kColorGiven, 0, 1000 + 600 * i, 6000, 1000 + 600 * i, colours[i]);
    }
    // Colour and width stay those of the last line, so only the style changes.
    s.c.SetDrawStyle(1);
    s.c.Line(kStartGiven | kColorGiven, 0, 5000, 6000, 5000, kFill);
    const QImage img = s.c.image();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        int thick = 0;
        const int y = (1000 + 600 * i) / 15;
        // Counts the line's colour over seven rows around it. The lines are 40 rows apart, so no
        // neighbour is counted, and a 3 wide line gives 3.
        for (int dy = -3; dy <= 3; ++dy) thick += img.pixel(200, y + dy) == ToQColor(colours[i]).rgb();
        EXPECT_EQ(thick, widths[i]);
    }
    int dashed = 0;
    for (int x = 0; x < 400; ++x) dashed += img.pixel(x, 5000 / 15) == ToQColor(kFill).rgb();
    // A solid line would fill nearly all of the 400 pixels and a missing one none, so a count
    // between the limits means dashes.
    EXPECT_GT(dashed, 100);
    EXPECT_LT(dashed, 380) << "the dashed style reached the last line";
}

TEST(WindowCanvasPainting, AWindowShownAgainShowsItsDrawing) {
    // Hiding lets the display's copy of the window go; showing it again
    // must bring the drawing back from the canvas.
    Form f("test", 3000, 1500, kBack);
    EXPECT_FALSE(f.canvas().HasImage()) << "nothing drawn, no image held";
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const QImage blank = f.client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixelsOf(blank, kBack), blank.width() * blank.height()) << "an empty canvas shows its background";
    f.canvas().Cls();
    // Erasing an empty canvas must not make an image just to hold the background.
    EXPECT_FALSE(f.canvas().HasImage());
    RunHandler([&] {
        f.canvas().SetDrawWidth(3);
        f.canvas().Line(kStartGiven | kColorGiven, 0, 750, 3000, 750, kFill);
    });
    // Takes the pixels from the screen, since grabbing the widget would paint it anew and hide a
    // display that was left blank. Events are handled first so that waiting repaints are done.
    auto shownInk = [&] {
        QCoreApplication::processEvents();
        const QImage shot = f.screen()->grabWindow(f.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return pixelsOf(shot, kFill);
    };
    // 3000 twips are 200 pixels, three rows deep. The display may take a while to show them, so
    // the count is polled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownInk() >= 3 * 200; }));
    const int ink = shownInk();
    f.hide();
    QCoreApplication::processEvents();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownInk() == ink; })) << shownInk() << " of " << ink;
}

TEST(WindowCanvasPainting, TheHeaviestPicturesAreTheDotsOfABarePainter) {
    // The overlay of every angle at one twip, and the largest drawing a
    // file holds at the most tics, in colour: the window's own picture and
    // the same calls drawn one by one by a bare painter, dot for dot.
    const struct {
        const char* what;
        std::function<void(Canvas&)> draw;
    } pictures[] = {
        {"overlay", [](Canvas& c) {
             StickVars v;
             DrawMultiAngles(c, QStringLiteral("170"), QStringLiteral("0.0004"), v);
         }},
        {"200 points", [](Canvas& c) {
             StringArt art;
             // The area is the size of the window, and the points below stay within it: x from 100
             // to 12099, y from 100 to 9299.
             art.AreaW = 13875;
             art.AreaH = 9495;
             for (int i = 1; i <= 200; ++i) {
                 // Scatters the points in a fixed way, without random numbers: i = 1 gives x =
                 // 8019 and i = 2 gives 3938. The arrays are filled from 1.
                 art.PtX[i] = 100 + (i * 7919) % 12000;
                 art.PtY[i] = 100 + (i * 104729) % 9200;
             }
             art.NumPts = 200;
             // Seeded inside the drawing itself, so the recorder and the window get the same
             // colours.
             Randomize(3);
             art.Redraw(c, 1000, [] { return FloorI(Int(Rnd() * 255.0)); });
         }},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.what);
        RecordingCanvas rec(13875, 9495);
        picture.draw(rec);
        Screen s;
        picture.draw(s.c);
        const QImage ours = s.c.image();
        QImage bare(ours.size(), QImage::Format_RGB32);
        bare.fill(ToQColor(kBack));
        {
            QPainter p(&bare);
            const double k = 1.0 / TwipsPerPixel();
            // Only lines are replayed, so anything else that left a mark on the window would show
            // as a difference.
            for (const auto& c : rec.of(RecordingCanvas::Kind::Line))
                PaintSegment(p, k, QPointF(c.x1, c.y1), QPointF(c.x2, c.y2), c.color, PenState{c.width, c.style});
        }
        // Some background and some drawing must both be there, so that two blank or two solid
        // images can't pass.
        EXPECT_GT(pixelsOf(ours, kBack), 0);
        EXPECT_LT(pixelsOf(ours, kBack), ours.width() * ours.height());
        EXPECT_EQ(differingPixels(ours, bare), 0);
    }
}

namespace {
// Counts whatever is not the background, in any colour. The alpha byte is masked off, as a grabbed
// image may hold another one than the canvas's image does.
int inkPixels(const QImage& img, QRgb background) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xffffff) != (background & 0xffffff);
    return n;
}
} // namespace

TEST(WindowCanvas, DrawingPersistsAcrossRepaintsUntilCls) {
    Form f("test", 3000, 1500, RGB(0, 192, 192));
    f.show();
    WindowCanvas& c = f.canvas();
    EXPECT_EQ(c.ScaleWidth(), 3000);
    EXPECT_EQ(c.ScaleHeight(), 1500);
    const QRgb back = ToQColor(RGB(0, 192, 192)).rgb();
    // No colour is given, so the line takes the canvas's own; the count looks for anything but
    // background and need not know which.
    c.Line(kStartGiven, 0, 750, 3000, 750);
    const int ink = inkPixels(c.image(), back);
    EXPECT_GE(ink, 150) << "a line across 200 pixels";
    // What the window shows is what was drawn, even after hiding and a repaint.
    f.hide();
    f.show();
    f.repaint();
    const QImage shown = f.client()->grab().toImage();
    EXPECT_EQ(inkPixels(shown, back), ink);
    c.Cls();
    EXPECT_EQ(inkPixels(c.image(), back), 0);
    // Cls also puts the current position back to the start.
    EXPECT_EQ(c.CurrentX(), 0);
}

TEST(WindowCanvasPainting, AHiddenWindowsPictureIsPackedAndComesBackPixelForPixel) {
    // A hidden window holds its picture packed; shown again, it must show
    // exactly what a window never hidden shows after the same drawing,
    // drawing done while it was hidden included.
    const auto picture = [](Canvas& c) {
        // Lines and text both go into the picture, so packing is tried on each.
        StickVars v;
        DrawMultiAngles(c, QStringLiteral("170"), QStringLiteral("0.05"), v);
        c.SetForeColor(RGB(0, 0, 255));
        c.SetCurrentX(600);
        c.SetCurrentY(600);
        c.Print(QStringLiteral("Angle 170"));
    };
    const auto more = [](Canvas& c) {
        c.SetDrawWidth(3);
        c.Line(kStartGiven | kColorGiven, 0, 4000, 13000, 4500, kFill);
    };
    const struct {
        const char* what;
        std::function<void(Canvas&)> whileHidden;
    } cases[] = {
        {"nothing drawn while hidden", [](Canvas&) {}},
        {"a line drawn while hidden", more},
        {"erased while hidden", [](Canvas& c) { c.Cls(); }},
        {"erased and drawn on while hidden", [&](Canvas& c) { c.Cls(); more(c); }},
    };
    // EXPECT and not ASSERT, because the lambda returns an image and ASSERT can only leave a
    // function that returns nothing.
    auto shown = [](Form& f) {
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.repaint();
        return f.client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Two new windows for each case get the same drawing, and only one of them is hidden. The
        // other one tells what the picture should be.
        Form kept("kept", 13875, 9495, kBack), hidden("hidden", 13875, 9495, kBack);
        for (Form* f : {&kept, &hidden}) {
            shown(*f);
            RunHandler([&] { picture(f->canvas()); });
        }
        const QImage before = shown(hidden);
        // A nearly blank picture would prove little, so at least 1000 pixels must be drawn on.
        EXPECT_LT(pixelsOf(before, kBack), before.width() * before.height() - 1000) << "a picture worth packing";
        hidden.Hide();
        EXPECT_TRUE(hidden.canvas().IsPacked()) << "a hidden window keeps its picture packed";
        // A packed picture still counts as an image held.
        EXPECT_TRUE(hidden.canvas().HasImage());
        RunHandler([&] { k.whileHidden(hidden.canvas()); });
        RunHandler([&] { k.whileHidden(kept.canvas()); });
        // Erasing alone may leave no image to pack, so having none is accepted too.
        EXPECT_TRUE(hidden.canvas().IsPacked() || !hidden.canvas().HasImage())
            << "drawing done while hidden is packed once its handler returns";
        const QImage again = shown(hidden), never = shown(kept);
        EXPECT_EQ(differingPixels(again, never), 0);
        // The canvases' own images are compared as well, not just what the windows paint from
        // them.
        EXPECT_EQ(differingPixels(hidden.canvas().image(), kept.canvas().image()), 0);
    }
}
