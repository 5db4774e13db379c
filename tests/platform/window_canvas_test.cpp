// The window canvas: one painter per handler, fill cells sent as areas.
#include "platform/form.h"
#include "platform/paint_ops.h"
#include "platform/random.h"
#include "platform/recording_canvas.h"
#include "platform/twips.h"
#include "stringart/StringArt.h"
#include "platform/runtime_error.h"
#include "stringart/StickCurves.h"

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using namespace gp;

namespace {

const Color kBack = RGB(255, 255, 255);
const Color kFill = RGB(200, 40, 90);

// The hatch lines of every other chequer cell of one side of a stick-curve
// figure at the given angle, distance and tic count.
std::vector<std::vector<StickFill::Hatch>> cellsOf(double degrees, int tTwips, int n) {
    const double a = degrees * double(3.1415926f) / 180;
    StickFill fill(n);
    const Integer T = tTwips;
    fill.Build(n, T, CSng(T * std::cos(a)), CSng(T * std::sin(a)), a, false);
    std::vector<std::vector<StickFill::Hatch>> cells;
    for (int i = 1; i <= n - 1; ++i)
        for (int k = i + 2; k <= n; ++k)
            if ((i + k) % 2 == 0) cells.push_back(fill.CellHatches(i, k));
    return cells;
}

// Draws one cell's lines at (x, y) from its first corner; marked brackets
// them with BeginCell and EndCell.
QRect drawCell(WindowCanvas& c, const std::vector<StickFill::Hatch>& cell, int x, int y, bool marked) {
    const int ox = x - cell.front().xa.value(), oy = y + cell.front().ya.value();
    QRectF box;
    if (marked) c.BeginCell();
    for (const StickFill::Hatch& h : cell) {
        c.Line(kStartGiven | kColorGiven, ox + h.xa, oy - h.ya, ox + h.xb, oy - h.yb, kFill);
        box |= QRectF(QPointF(ox + h.xa, oy - h.ya) / 15, QPointF(ox + h.xb, oy - h.yb) / 15).normalized();
    }
    if (marked) c.EndCell();
    return box.toAlignedRect().adjusted(-4, -4, 4, 4);
}

// Pixels of b within r whose colour a has nowhere within one pixel: a
// difference of more than one pixel.
int farDifferences(const QImage& a, const QImage& b, QRect r) {
    r &= a.rect().adjusted(1, 1, -1, -1);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb want = b.pixel(x, y);
            if (a.pixel(x, y) == want) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = a.pixel(x + dx, y + dy) == want;
            n += !near;
        }
    return n;
}

int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

int pixelsOf(const QImage& img, Color c, QRect r = {}) {
    r = r.isNull() ? img.rect() : r & img.rect();
    const QRgb want = ToQColor(c).rgb();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += img.pixel(x, y) == want;
    return n;
}

struct Screen {
    Form form{"test", 13875, 9495, kBack};
    WindowCanvas& c = form.canvas();
};

} // namespace

TEST(WindowCanvasCells, SolidCellsAsAreasMatchTheirHatchLinesWithinAPixel) {
    const struct { double degrees; int t, n, width; } cases[] = {
        {54, 72, 100, 1},  // the rhombus fill at 0.05 in
        {30, 144, 40, 1},
        {120, 200, 30, 1},
        {80, 100, 60, 2},  // a wider pen
        {54, 720, 10, 1},  // big cells
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.degrees << " degrees, " << k.t << " twips, " << k.n << " tics, width "
                                        << k.width);
        Form fa("lines", 6000, 6000, kBack), fb("areas", 6000, 6000, kBack);
        WindowCanvas &lines = fa.canvas(), &areas = fb.canvas();
        lines.SetDrawWidth(k.width);
        areas.SetDrawWidth(k.width);
        int far = 0, inkLines = 0, inkAreas = 0, cells = 0;
        for (const auto& cell : cellsOf(k.degrees, k.t, k.n)) {
            lines.Cls();
            areas.Cls();
            const QRect r = drawCell(lines, cell, 1500, 4500, false) | drawCell(areas, cell, 1500, 4500, true);
            const QImage &a = lines.image(), &b = areas.image();
            far += farDifferences(a, b, r) + farDifferences(b, a, r);
            inkLines += pixelsOf(a, kFill, r);
            inkAreas += pixelsOf(b, kFill, r);
            cells += cell.size() > 1;
        }
        EXPECT_GE(areas.CellsAsAreas(), cells * 95 / 100) << "the cells of more than one line went out as areas";
        EXPECT_GE(cells, 20);
        EXPECT_EQ(far, 0) << "pixels more than one pixel off";
        EXPECT_NEAR(inkAreas, inkLines, inkLines / 4) << "no cell lost or grew more than its rim";
    }
}

TEST(WindowCanvasCells, RunsThatAreNotOneSolidAreaStayLines) {
    // Lines too far apart to touch, lines of two colours, a dashed pen, and
    // a single line: each drawn exactly as the plain lines are.
    const struct { const char* what; int gap; bool twoColours; int style; int count; } cases[] = {
        {"gaps between the lines", 45, false, 0, 20},
        {"two colours", 5, true, 0, 20},
        {"dashed", 5, false, 1, 20},
        {"one line", 5, false, 0, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Screen lines, marked;
        for (Screen* s : {&lines, &marked}) {
            s->c.SetDrawStyle(k.style);
            if (s == &marked) s->c.BeginCell();
            for (int i = 0; i < k.count; ++i)
                s->c.Line(kStartGiven | kColorGiven, 1000, 1000 + i * k.gap, 4000, 1300 + i * k.gap,
                          k.twoColours && i % 2 ? RGB(0, 0, 255) : kFill);
            if (s == &marked) s->c.EndCell();
        }
        EXPECT_EQ(marked.c.CellsAsAreas(), 0);
        EXPECT_GT(pixelsOf(lines.c.image(), kFill), 100);
        EXPECT_EQ(differingPixels(lines.c.image(), marked.c.image()), 0);
    }
}

TEST(WindowCanvasCells, ACellLeftOpenStillShowsItsLinesInOrder) {
    // A handler stopped inside a cell; a dot drawn after it lies on top.
    Screen lines, open;
    for (Screen* s : {&lines, &open}) {
        if (s == &open) s->c.BeginCell();
        for (int i = 0; i < 10; ++i) s->c.Line(kStartGiven | kColorGiven, 1000, 1000 + i, 3000, 1000 + i, kFill);
        if (s == &open) s->c.BeginCell();  // a new cell ends the last one
        s->c.SetDrawWidth(4);
        s->c.PSet(kStartGiven | kColorGiven, 2000, 1000, RGB(0, 0, 0));
        s->c.Line(kStartGiven | kColorGiven, 1000, 3000, 3000, 3000, kFill);
    }
    EXPECT_EQ(open.c.CellsAsAreas(), 1);
    EXPECT_GT(pixelsOf(open.c.image(), kFill), 2 * 100);
    EXPECT_EQ(farDifferences(lines.c.image(), open.c.image(), QRect(0, 0, 400, 300)), 0);
    EXPECT_EQ(open.c.image().pixel(2000 / 15, 1000 / 15), qRgb(0, 0, 0)) << "the dot over the cell";
}

TEST(WindowCanvasCells, ClsDropsACellBeingHeld) {
    Screen s;
    s.c.BeginCell();
    for (int i = 0; i < 10; ++i) s.c.Line(kStartGiven | kColorGiven, 1000, 1000 + i, 3000, 1000 + i, kFill);
    s.c.Cls();
    s.c.EndCell();
    EXPECT_EQ(pixelsOf(s.c.image(), kFill), 0);
}

TEST(WindowCanvasPainting, AnImageTakenBetweenDrawingsKeepsWhatItHeld) {
    // The painter stays open while drawing goes on; a copy taken meanwhile
    // must not take later drawing with it.
    Screen s;
    s.c.Line(kStartGiven | kColorGiven, 0, 1500, 6000, 1500, kFill);
    const QImage before = s.c.image();
    const int ink = pixelsOf(before, kFill);
    EXPECT_GE(ink, 400);
    s.c.Line(kStartGiven | kColorGiven, 0, 3000, 6000, 3000, kFill);
    EXPECT_EQ(pixelsOf(before, kFill), ink);
    EXPECT_EQ(pixelsOf(s.c.image(), kFill), 2 * ink);
}

TEST(WindowCanvasPainting, PenChangesBetweenSegmentsAllReachTheImage) {
    // The pen is set only when it changes: each change must still show.
    Screen s;
    const Color colours[] = {kFill, kFill, RGB(0, 0, 255), RGB(0, 0, 255), kFill};
    const int widths[] = {1, 3, 3, 1, 1};
    for (int i = 0; i < 5; ++i) {
        s.c.SetDrawWidth(widths[i]);
        s.c.Line(kStartGiven | kColorGiven, 0, 1000 + 600 * i, 6000, 1000 + 600 * i, colours[i]);
    }
    s.c.SetDrawStyle(1);
    s.c.Line(kStartGiven | kColorGiven, 0, 5000, 6000, 5000, kFill);
    const QImage img = s.c.image();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        int thick = 0;
        const int y = (1000 + 600 * i) / 15;
        for (int dy = -3; dy <= 3; ++dy) thick += img.pixel(200, y + dy) == ToQColor(colours[i]).rgb();
        EXPECT_EQ(thick, widths[i]);
    }
    int dashed = 0;
    for (int x = 0; x < 400; ++x) dashed += img.pixel(x, 5000 / 15) == ToQColor(kFill).rgb();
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
    EXPECT_FALSE(f.canvas().HasImage());
    RunHandler([&] {
        f.canvas().SetDrawWidth(3);
        f.canvas().Line(kStartGiven | kColorGiven, 0, 750, 3000, 750, kFill);
    });
    auto shownInk = [&] {
        QCoreApplication::processEvents();
        const QImage shot = f.screen()->grabWindow(f.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return pixelsOf(shot, kFill);
    };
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
             art.AreaW = 13875;
             art.AreaH = 9495;
             for (int i = 1; i <= 200; ++i) {
                 art.PtX[i] = 100 + (i * 7919) % 12000;
                 art.PtY[i] = 100 + (i * 104729) % 9200;
             }
             art.NumPts = 200;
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
            for (const auto& c : rec.of(RecordingCanvas::Kind::Line))
                PaintSegment(p, k, QPointF(c.x1, c.y1), QPointF(c.x2, c.y2), c.color, PenState{c.width, c.style});
        }
        EXPECT_GT(pixelsOf(ours, kBack), 0);
        EXPECT_LT(pixelsOf(ours, kBack), ours.width() * ours.height());
        EXPECT_EQ(differingPixels(ours, bare), 0);
    }
}
