// The Tab key walks every window's controls in the order its design gives,
// and round to the first again.
#include "support/menu_test.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace gp;

namespace {

struct Order {
    const char* button;  // on the menu; nullptr: the menu itself
    std::vector<const char*> stops;
};

// The Tab stops, first to last. Option buttons in a frame are one stop: Tab
// reaches the chosen one, the arrow keys the others. Where the design gives
// no order (the point-plotting and Explode It windows) it is the order of
// the controls from top to bottom, point by point for the eleven points.
const std::vector<Order>& orders() {
    static const std::vector<Order> all = [] {
        std::vector<const char*> explode = {"cmdExit"};
        static std::vector<std::string> names;
        for (int i = 0; i < 11; ++i) {
            names.push_back("txtX(" + std::to_string(i) + ")");
            names.push_back("txtY(" + std::to_string(i) + ")");
        }
        for (const std::string& n : names) explode.push_back(n.c_str());
        for (const char* n : {"optScalar", "txtStart", "txtEnd", "txtSteps", "txtr11", "txtr12", "txtr21", "txtr22",
                              "cmdBegin", "cmdQuit", "cmdClear", "cmdPlotPoints"})
            explode.push_back(n);
        const std::vector<const char*> squares = {"txtWidth", "cmdPrintIt", "cmdExit", "txtHigh", "txtThick"};
        const std::vector<const char*> net = {"txtLeng", "cmdPrintIt", "cmdExit"};
        std::vector<const char*> table = squares;
        table.insert(table.end(), {"chkMult", "cmdStart"});
        std::vector<const char*> centred = squares;
        centred.push_back("cmdStart");
        return std::vector<Order>{
            {nullptr,
             {"cmdExit", "cmdSquares", "cmdTriangle", "cmdHexagon", "cmdParabola", "cmdRhomb", "cmdHalfCube",
              "cmdDodecaRombus", "cmdGreatDodeca", "cmdSquares2", "cmdStickCurves", "cmdString2", "cmdAnimate",
              "Command1"}},
            {"cmdSquares", table},
            {"cmdTriangle", {"txtLeng", "txtAngle", "txtThick", "cmdExit", "cmdPrintIt"}},
            {"cmdHexagon", {"txtLeng", "cmdPrintIt", "cmdExit", "txtThick", "cmdHexInscribed", "txtScale", "cmdTarget"}},
            {"cmdParabola", {"txtWid", "cmdGraph", "cmdExit", "txtThick"}},
            {"cmdRhomb", net},
            {"cmdHalfCube", net},
            {"cmdDodecaRombus", net},
            {"cmdGreatDodeca", net},
            {"cmdSquares2", centred},
            {"cmdStickCurves",
             {"txtAngle", "txtTics", "cmdDrawIt", "cmdExit", "cmdAnimate", "cmdPrintIt", "chkDouble", "optRandColor"}},
            {"cmdString2", {"Command1", "txtTics", "txtX", "txtY", "chkColorIt", "cmdCycle", "cmdExit", "cmdPrintIt"}},
            {"cmdAnimate", explode},
            {"Command1", net},
        };
    }();
    return all;
}

using TabOrder = support::MenuTest<int>;

} // namespace

TEST_P(TabOrder, FollowsTheDesignAndComesRoundAgain) {
    const Order& o = orders()[GetParam()];
    SCOPED_TRACE(o.button ? o.button : "the menu");
    QWidget* window = &menu;
    if (o.button) {
        menu.findChild<QPushButton*>(QString::fromLatin1(o.button))->click();
        window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
    }
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* first = window->findChild<QWidget*>(QString::fromLatin1(o.stops[0]));
    ASSERT_NE(first, nullptr);
    first->setFocus(Qt::TabFocusReason);
    std::vector<std::string> forward, backward, expected;
    for (const char* s : o.stops) expected.push_back(s);
    const auto here = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : ""; };
    for (size_t i = 0; i < o.stops.size(); ++i) {
        forward.push_back(here());
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    }
    EXPECT_EQ(forward, expected);
    EXPECT_EQ(here(), expected[0]) << "round to the first";
    for (size_t i = 0; i < o.stops.size(); ++i) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.insert(backward.begin(), here());
    }
    EXPECT_EQ(backward, expected) << "Shift+Tab walks them back";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, TabOrder, ::testing::Range(0, int(orders().size())));
