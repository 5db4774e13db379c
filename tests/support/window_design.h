#pragma once
// What a test expects of the window an activity's button opens, kept with
// the window's tests and looked up by the button's name. The menu's table
// gives the activities; an activity whose window has no design here fails
// the window and Tab order tests by name rather than being left out.
#include "pages/core/color.h"

#include <optional>
#include <string>
#include <vector>

namespace support {

struct WindowDesign {
    const char* caption;
    int width, height;                // the client area, in twips
    std::optional<gp::Color> background;  // none: the system's 3D highlight
    std::vector<std::string> tabStops;    // first to last
};

// nullptr when no test registered one for that button.
const WindowDesign* DesignOf(const std::string& button);
// The buttons designs are registered for.
std::vector<std::string> DesignedButtons();

struct RegisterDesign {
    RegisterDesign(const char* button, WindowDesign design);
};

// Every activity's button name, in the menu's order.
std::vector<std::string> ActivityButtons();
// Test names from the button names.
struct ButtonName {
    template <class Info>
    std::string operator()(const Info& info) const { return info.param; }
};

} // namespace support
