#pragma once

#include <string_view>

namespace qm {

// How a command appears in the menus: the menu item's name, its caption
// (Windows-1252, "&" marks the accelerator) and its shortcut written as
// "Shift+Ctrl+G" (empty when none). Some shortcuts are assigned when the main
// window is created and replace the ones stored with the menu.
struct MenuEntry {
    std::string_view menuItem;
    std::string_view caption;
    std::string_view shortcut = {};
    bool shortcutSetAtStartup = false;
};

} // namespace qm
