/*
 * Runs one case for each activity button, with the button's name as the parameter. The name finds
 * both the registered design and the button to click, and the window that comes up is compared
 * with the design. Its Exit button is clicked last, before the form is unloaded.
 */
#include "support/menu_test.h"
#include "support/window_design.h"
#include "ui/menu/activities.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace gp;

namespace {
using WindowTable = support::MenuTest<std::string>;
} // namespace

// Every window the menu opens: its caption, client area and background as
// its design gives them; its Exit button hides it again.
TEST_P(WindowTable, MenuButtonOpensItsWindowAsDesigned) {
    const support::WindowDesign* design = support::DesignOf(GetParam());
    ASSERT_NE(design, nullptr) << "no design registered for the window of " << GetParam()
                               << ": register it in tests/ui/menu/window_designs.cpp";
    const QColor light = QApplication::palette().color(QPalette::Light);
    // A design may leave the background out, as the one for cmdAnimate does; the palette's Light
    // colour is expected then.
    const Color background = design->background.value_or(RGB(light.red(), light.green(), light.blue()));
    QPushButton* b = menu.ActivityButton(GetParam().c_str());
    ASSERT_NE(b, nullptr);
    b->click();
    // The click returns while the window is still up, so the checks below can find it as the
    // active modal widget.
    Form& f = FindActivity(GetParam().c_str())->open();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &f);
    EXPECT_EQ(f.windowTitle(), design->caption);
    EXPECT_EQ(f.canvas().ScaleWidth(), design->width);
    EXPECT_EQ(f.canvas().ScaleHeight(), design->height);
    EXPECT_EQ(f.client()->palette().color(QPalette::Window), ToQColor(background));
    auto* exit = f.findChild<QPushButton*>("cmdExit");
    ASSERT_NE(exit, nullptr) << "no Exit button";
    exit->click();
    EXPECT_FALSE(f.isVisible()) << "Exit hides it";
    f.Unload();
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, WindowTable, ::testing::ValuesIn(support::ActivityButtons()),
                         support::ButtonName());
