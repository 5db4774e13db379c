// The preview as the eye sees it: an inch of the page as an inch of the
// screen at "Actual Size", and no line of the page lost at whole-page zoom.
#include "support/settle.h"
#include "ui/grids/frmSquares.h"
#include "ui/printing/page_preview.h"
#include "ui/printing/printer.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using namespace gp;

namespace {

// The view as shown, in grey levels.
QImage shown(PagePreview& box) {
    support::Settle();
    return box.view()->widget()->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
}

bool dark(const QImage& g, int x, int y) { return qGray(g.pixel(x, y)) < 128; }

// The middles of the narrow dark runs of pixels along row y (or column x,
// across), where lines cross it; wider runs are the page's shadow.
std::vector<double> linesAcross(const QImage& g, int at, bool row) {
    std::vector<double> middles;
    const int n = row ? g.width() : g.height();
    auto isDark = [&](int i) { return row ? dark(g, i, at) : dark(g, at, i); };
    for (int i = 0; i < n;) {
        if (!isDark(i)) { ++i; continue; }
        const int from = i;
        while (i < n && isDark(i)) ++i;
        if (i - from <= 3) middles.push_back((from + i - 1) / 2.0);
    }
    return middles;
}

// The paper in the view: its white pixels' extent.
QRect paperIn(const QImage& g) {
    QRect paper;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            if (qGray(g.pixel(x, y)) == 255) paper |= QRect(x, y, 1, 1);
    return paper;
}

// Shows the preview of what `print` draws and runs `look` while it is up.
void preview(const std::function<void()>& print, const std::function<void(PagePreview&)>& look) {
    bool shownAtAll = false;
    SetPreviewHook([&](PagePreview& box) {
        shownAtAll = true;
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        look(box);
        box.cmdClose->click();
    });
    PreviewPage(nullptr, print);
    SetPreviewHook(nullptr);
    EXPECT_TRUE(shownAtAll);
}

} // namespace

// At "Actual Size" a 1 in square of the page is as many pixels wide as the
// screen says it has to an inch (the offscreen screen reports 100 dpi; the
// Xvfb run of this test, 96).
TEST(PreviewZoom, ActualSizeShowsAnInchOfThePageAsAnInchOfTheScreen) {
    const double ppi = PagePreview::ScreenPixelsPerInch(QGuiApplication::primaryScreen());
    ASSERT_GT(ppi, 0) << "the test screen reports its size";
    if (const QByteArray want = qgetenv("GRIDPAGES_SCREEN_DPI"); !want.isEmpty()) {
        EXPECT_NEAR(ppi, want.toDouble(), 0.5);
    }
    preview(
        [] {
            // Lines an inch apart, across and down the page: some are in
            // view wherever the view is scrolled to.
            Canvas& p = Printer();
            p.SetDrawWidth(4);
            const Single w = p.ScaleWidth(), h = p.ScaleHeight();
            for (Single x = 1440; x < w; x += 1440) p.Line(kStartGiven, x, 0, x, h);
            for (Single y = 1440; y < h; y += 1440) p.Line(kStartGiven, 0, y, w, y);
            p.EndDoc();
        },
        [&](PagePreview& box) {
            box.cmdActualSize->click();
            EXPECT_NEAR(box.view()->pixelsPerInch(), ppi, 0.01);
            const QImage g = shown(box);
            const QRect paper = paperIn(g);
            ASSERT_GT(paper.width(), 2 * ppi);
            ASSERT_GT(paper.height(), 2 * ppi);
            for (const bool row : {true, false}) {
                SCOPED_TRACE(row ? "across" : "down");
                const std::vector<double> at =
                    linesAcross(g, row ? paper.center().y() : paper.center().x(), row);
                ASSERT_GE(at.size(), 3u);
                for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], ppi, 1.0);
            }
        });
}

// At whole-page zoom a grid's thinnest lines, 2 dots (0.24 pt) wide on paper
// and a fraction of a pixel on the screen, still show: every line of the
// multiplication table, its borders among them, has a dark pixel on every
// column (or row) it crosses.
TEST(PreviewZoom, TheTablesHairlinesStayVisibleOnTheWholePage) {
    frmSquares& w = Instance<frmSquares>();
    w.txtWidth->setText("0.75");
    w.txtHigh->setText("0.75");
    w.txtThick->setText("2");
    w.chkMult->setChecked(true);
    preview([&] { w.cmdPrintIt->click(); },
            [&](PagePreview& box) {
                box.view()->fitInView();
                ASSERT_LT(box.view()->pixelsPerInch(), 100) << "a dot is far less than a pixel";
                const QImage g = shown(box);
                const QRect paper = paperIn(g).adjusted(2, 2, -2, -2);
                // The table's lines: the columns and rows of the paper where
                // at least a third of the paper's height or width is dark.
                auto lines = [&](bool columns) {
                    std::vector<int> at;
                    const int from = columns ? paper.left() : paper.top(), to = columns ? paper.right() : paper.bottom();
                    for (int i = from; i <= to; ++i) {
                        int n = 0;
                        for (int j = columns ? paper.top() : paper.left(); j <= (columns ? paper.bottom() : paper.right()); ++j)
                            n += columns ? dark(g, i, j) : dark(g, j, i);
                        if (n * 3 >= (columns ? paper.height() : paper.width()) &&
                            (at.empty() || i > at.back() + 1))
                            at.push_back(i);
                    }
                    return at;
                };
                const std::vector<int> across = lines(false), down = lines(true);
                // 9 rows and 14 columns of products: no line lost.
                ASSERT_EQ(across.size(), 10u);
                ASSERT_EQ(down.size(), 15u);
                int gaps = 0;
                auto darkNear = [&](int x, int y, bool vertically) {
                    for (int d = -1; d <= 1; ++d)
                        if (vertically ? dark(g, x, y + d) : dark(g, x + d, y)) return true;
                    return false;
                };
                for (int x = down.front(); x <= down.back(); ++x)
                    for (const int y : across) gaps += !darkNear(x, y, true);
                for (int y = across.front(); y <= across.back(); ++y)
                    for (const int x : down) gaps += !darkNear(x, y, false);
                EXPECT_EQ(gaps, 0) << "pixels missing from the table's lines";
            });
    w.Unload();
    support::Settle();
}
