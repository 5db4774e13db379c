// What one grid page leaves on the shared printer, the next one inherits.
#include "support/grid_window_fixture.h"
#include "ui/grids/frmHexagon.h"
#include "ui/grids/frmParabola.h"
#include "ui/grids/frmSquares.h"
#include "ui/grids/frmSquares2.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace gp;
using namespace gridtest;

namespace {

class GridPrinterState : public GridWindow {
protected:
    void TearDown() override {
        Instance<frmSquares>().Unload();
        Instance<frmSquares2>().Unload();
        Instance<frmHexagon>().Unload();
        Instance<frmParabola>().Unload();
        QApplication::processEvents();
        GridWindow::TearDown();
    }
    // Width, style and orientation of every line of the last page.
    void expectLinesDrawn(int width, int style, int orientation, const std::string& what) {
        const auto lines = page.of(Kind::Line);
        ASSERT_FALSE(lines.empty()) << what;
        for (const auto& l : lines) {
            ASSERT_EQ(l.width, width) << what;
            ASSERT_EQ(l.style, style) << what;
            ASSERT_EQ(l.orientation, orientation) << what;
        }
    }
};

} // namespace

TEST_F(GridPrinterState, PagesKeepWhatTheyDoNotSet) {
    // A page that ended dashed leaves no dashes: each page starts solid,
    // though no grid page sets the style.
    page.SetDrawStyle(1);
    page.EndDoc();
    reset();
    frmHexagon& hex = Instance<frmHexagon>();
    hex.txtThick->setText("6");
    hex.cmdPrintIt->click();
    expectLinesDrawn(6, 0, 1, "honeycomb");

    // The puzzle sheet sets nothing: the hexagons' width remains.
    reset();
    Instance<frmSquares2>().cmdStart->click();
    expectLinesDrawn(6, 0, 1, "puzzle after the honeycomb");

    // After a table the sheet is portrait again, drawn in the table's width.
    reset();
    frmSquares& sq = Instance<frmSquares>();
    sq.txtThick->setText("3");
    sq.chkMult->setChecked(true);
    sq.cmdPrintIt->click();
    expectLinesDrawn(3, 0, 2, "table");
    reset();
    sq.cmdStart->click();
    expectLinesDrawn(3, 0, 1, "puzzle after the table");

    // The parabola's axes come before it sets its own width; it leaves the curve's.
    reset();
    frmParabola& par = Instance<frmParabola>();
    par.txtThick->setText("8");
    par.cmdGraph->click();
    const auto lines = page.of(Kind::Line);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].width, 3);
    EXPECT_EQ(lines[1].width, 3);
    EXPECT_EQ(lines[2].width, 7);
    reset();
    sq.cmdStart->click();
    expectLinesDrawn(8, 0, 1, "puzzle after the parabola");
}
