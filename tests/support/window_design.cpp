#include "support/window_design.h"

#include "ui/menu/activities.h"

#include <algorithm>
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

std::vector<std::string> DesignedButtons() {
    std::vector<std::string> names;
    for (const auto& [button, design] : designs()) names.push_back(button);
    return names;
}

RegisterDesign::RegisterDesign(const char* button, WindowDesign design) { designs()[button] = std::move(design); }

std::vector<std::string> ActivityButtons() {
    std::vector<std::string> names;
    // A name given twice would stop gtest before any test runs; its second
    // row is left out here and ActivityTable.EveryNameIsItsRowsOwn names it.
    for (const gp::Activity& a : gp::Activities())
        if (std::find(names.begin(), names.end(), a.button) == names.end()) names.emplace_back(a.button);
    return names;
}

} // namespace support
