#include "ui/grids/frmSquares.h"
#include "ui/grids/frmSquares2.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <vector>

using namespace gp;

namespace {

// The next control that Tab reaches (labels are in the chain but take no focus).
QWidget* nextTabStop(QWidget* w) {
    QWidget* n = w->nextInFocusChain();
    while (n != w && !(n->focusPolicy() & Qt::TabFocus)) n = n->nextInFocusChain();
    return n;
}

void expectChain(const std::vector<QWidget*>& order) {
    for (size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(nextTabStop(order[i]), order[i + 1]) << order[i]->objectName().toStdString();
}

} // namespace

// The two square grid windows share their fields and buttons but not their
// size, their exit button's place or the table check box.
TEST(SquareGridWindows, ControlsTabOrderAndLooks) {
    frmSquares s;
    frmSquares2 c;
    EXPECT_EQ(s.canvas().ScaleWidth(), 6615);
    EXPECT_EQ(c.canvas().ScaleWidth(), 10620);
    EXPECT_EQ(s.cmdExit->geometry().topLeft(), QPoint(2640 / 15, 2040 / 15));
    EXPECT_EQ(c.cmdExit->geometry().topLeft(), QPoint(1920 / 15, 1920 / 15));
    expectChain({s.txtWidth, s.cmdPrintIt, s.cmdExit, s.txtHigh, s.txtThick, s.chkMult, s.cmdStart});
    expectChain({c.txtWidth, c.cmdPrintIt, c.cmdExit, c.txtHigh, c.txtThick, c.cmdStart});
    EXPECT_EQ(c.findChild<QCheckBox*>(), nullptr);
    // A check box fills from the button colour: it must be the green it is given.
    EXPECT_EQ(s.chkMult->palette().color(QPalette::Button), QColor(0, 192, 0));
    EXPECT_EQ(s.chkMult->palette().color(QPalette::Window), QColor(0, 192, 0));
    EXPECT_EQ(s.txtWidth->text(), ".5");
    EXPECT_EQ(c.txtThick->text(), "2");
}
