/*
 * Keeps the expected window designs in one map by button name, filled by RegisterDesign objects
 * and read through DesignOf.
 */
#include "support/window_design.h"

#include "ui/menu/activities.h"

#include <map>

namespace support {

namespace {
std::map<std::string, WindowDesign>& designs() {
    // Built on first call, so registrations from other files' static initialisers find it ready in
    // whatever order they run.
    static std::map<std::string, WindowDesign> all;
    return all;
}
} // namespace

const WindowDesign* DesignOf(const std::string& button) {
    const auto it = designs().find(button);
    return it == designs().end() ? nullptr : &it->second;
}

RegisterDesign::RegisterDesign(const char* button, WindowDesign design) { designs()[button] = std::move(design); }

std::vector<std::string> ActivityButtons() {
    std::vector<std::string> names;
    for (const gp::Activity& a : gp::Activities()) names.emplace_back(a.button);
    return names;
}

} // namespace support
