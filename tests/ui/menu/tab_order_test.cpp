// The Tab key walks every window's controls in the order its design gives,
// and round to the first again.
#include "support/menu_test.h"
#include "support/window_design.h"
#include "ui/menu/activities.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace gp;

namespace {

using TabOrder = support::MenuTest<std::string>;
constexpr const char* kMenu = "menu";

// The menu's own stops: its Exit button, then the activities in their order.
std::vector<std::string> menuStops() {
    std::vector<std::string> stops = {"cmdExit"};
    for (const std::string& b : support::ActivityButtons()) stops.push_back(b);
    return stops;
}

std::vector<std::string> everyWindow() {
    std::vector<std::string> all = {kMenu};
    for (const std::string& b : support::ActivityButtons()) all.push_back(b);
    return all;
}

} // namespace

TEST_P(TabOrder, FollowsTheDesignAndComesRoundAgain) {
    QWidget* window = &menu;
    std::vector<std::string> expected = menuStops();
    if (GetParam() != kMenu) {
        const support::WindowDesign* design = support::DesignOf(GetParam());
        ASSERT_NE(design, nullptr) << "no design registered for the window of " << GetParam()
                                   << ": register it in tests/ui/menu/window_designs.cpp";
        expected = design->tabStops;
        window = open(GetParam());
        ASSERT_NE(window, nullptr);
    }
    // expected[0] is read below, so an empty list has to stop the test here.
    ASSERT_FALSE(expected.empty());
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* first = window->findChild<QWidget*>(QString::fromStdString(expected[0]));
    ASSERT_NE(first, nullptr);
    // Focus is set by hand so that the walk starts at the first stop, wherever opening the window
    // left it.
    first->setFocus(Qt::TabFocusReason);
    std::vector<std::string> forward, backward;
    // With no focus widget this gives an empty name, so a lost focus shows up as a mismatch in the
    // lists and not as a null dereference.
    const auto here = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : ""; };
    // Each stop is noted before Tab is pressed, so the last press is the one that wraps: with
    // txtLeng, cmdPrintIt, cmdExit the third Tab must land on txtLeng again.
    for (size_t i = 0; i < expected.size(); ++i) {
        forward.push_back(here());
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    }
    EXPECT_EQ(forward, expected) << "the window's TabOrder against its design";
    EXPECT_EQ(here(), expected[0]) << "round to the first";
    // Here the key comes before the note, as focus is back on the first stop: Shift+Tab goes to
    // cmdExit, cmdPrintIt, then txtLeng, and inserting at the front turns that into the forward
    // order.
    for (size_t i = 0; i < expected.size(); ++i) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.insert(backward.begin(), here());
    }
    EXPECT_EQ(backward, expected) << "Shift+Tab walks them back";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, TabOrder, ::testing::ValuesIn(everyWindow()), support::ButtonName());
