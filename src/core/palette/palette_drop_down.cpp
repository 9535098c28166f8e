#include "palette/palette_drop_down.h"

namespace qm {

std::vector<const TagCommand*> DropDownItems(std::string_view hint) {
    // The font-size button is the only one whose hint is not the caption
    // of its sub-menu.
    const std::span<const std::string_view> subMenus = CommonSubMenus();
    const std::string_view subMenu = hint == "Police" ? subMenus.front() : hint;
    std::vector<const TagCommand*> items;
    if (subMenu.empty())
        return items;
    for (const TagCommand& command : CommonTagCommands())
        if (command.subMenu == subMenu)
            items.push_back(&command);
    return items;
}

} // namespace qm
