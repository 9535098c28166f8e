/*
 * Builds the table through which command families reach one another. InstallCommandFamilies calls
 * each family's install function in a fixed order and keeps typed pointers to those that return
 * one. After every install, it rebuilds the name-to-action table by walking the main window's
 * object tree. A family can therefore find, through Action, the actions of every family installed
 * before it. QPointer entries turn null if an action is destroyed after it was recorded.
 */
#include "main/command_families.h"

#include "check/page_check_command.h"
#include "dialogs/css/css_commands.h"
#include "dialogs/forms/form_commands.h"
#include "dialogs/forms/form_element_commands.h"
#include "dialogs/frames/frame_commands.h"
#include "dialogs/image_commands.h"
#include "dialogs/link_commands.h"
#include "dialogs/lists/list_commands.h"
#include "dialogs/map/map_commands.h"
#include "dialogs/media/media_commands.h"
#include "dialogs/objects/applet_object_commands.h"
#include "dialogs/page/page_commands.h"
#include "dialogs/table/table_commands.h"
#include "dialogs/text/text_property_commands.h"
#include "filechooser/own_file_chooser.h"
#include "help/help_commands.h"
#include "main/focus_return.h"
#include "main/main_window.h"
#include "palette/custom_button_commands.h"
#include "palette/html_reference_command.h"
#include "palette/palette_commands.h"
#include "preferences/preferences_command.h"
#include "preview/browser_preview_command.h"
#include "project/project_menu.h"
#include "scripting/generators/generator_commands.h"
#include "scripting/script_commands.h"
#include "search/search_menu.h"
#include "textcommands/compaction_commands.h"
#include "textcommands/text_commands.h"

#include <QAction>

#include <type_traits>

namespace qm::ui {

CommandFamilies::CommandFamilies() = default;
CommandFamilies::~CommandFamilies() = default;

QAction* CommandFamilies::Action(const QString& objectName) const {
    const auto found = actions_.find(objectName);
    // An unknown name, or an action deleted since it was recorded, gives null.
    return found == actions_.end() ? nullptr : found->second.data();
}

void CommandFamilies::CollectActions(const QObject& window) {
    // The table is cleared first, so actions destroyed or renamed since the last pass drop out
    // instead of lingering.
    actions_.clear();
    AddActionsUnder(window);
}

void CommandFamilies::AddActionsUnder(const QObject& parent) {
    // Each level's direct children are recorded before any child's subtree is searched.
    // try_emplace keeps the first action found for a name. If the window holds an action "Gras1"
    // and so does a menu under it, the window's own action wins.
    const QObjectList& children = parent.children();
    for (QObject* child : children)
        if (auto* action = qobject_cast<QAction*>(child); action && !action->objectName().isEmpty())
            actions_.try_emplace(action->objectName(), action);
    // The recursion enters every child, not only actions, so actions held by menus, tool bars and
    // family objects are found too.
    for (QObject* child : children)
        AddActionsUnder(*child);
}

void InstallCommandFamilies(TMainForm& window) {
    CommandFamilies& families = window.Families();
    // Installs one family and adds the actions it made to the table at
    // once: the families after it may look them up while they are built.
    const auto install = [&](auto installFamily) {
        // The branch is chosen per install function at compile time. A void function only
        // installs. One that returns a reference gives back the family's address, which is stored
        // in the matching field.
        if constexpr (std::is_void_v<decltype(installFamily(window))>) {
            installFamily(window);
            // The table is collected after the install function returns, so actions a family
            // creates are visible only to the families installed after it.
            families.CollectActions(window);
        } else {
            auto* family = &installFamily(window);
            families.CollectActions(window);
            return family;
        }
    };
    // Each family adds itself here with one call, in menu order.
    families.text_ = install(InstallTextCommands);
    install(InstallCompactionCommands);
    install(InstallSearchMenu);
    // Before the previews: they show the project's master file.
    install(InstallProjectMenu);
    install(InstallFileManager);
    families.preferences_ = install(InstallPreferences);
    families.preview_ = install(InstallBrowserPreview);
    families.scripts_ = install(InstallScriptCommands);
    families.generators_ = install(InstallGeneratorCommands);
    families.links_ = install(InstallLinkCommands);
    families.tables_ = install(InstallTableCommands);
    install(InstallFrameCommands);
    install(InstallListCommands);
    families.images_ = install(InstallImageCommands);
    install(InstallFormCommands);
    install(InstallFormElementCommands);
    families.maps_ = install(InstallMapCommands);
    families.textProperties_ = install(InstallTextPropertyCommands);
    families.pages_ = install(InstallPageCommands);
    families.customButtons_ = install(InstallCustomButtonCommands);
    families.objects_ = install(InstallObjectCommands);
    install(InstallMediaCommands);
    install(InstallCssCommands);
    install(InstallHtmlReferenceCommand);
    install(InstallPageCheckCommand);
    // Last: its buttons run the other families' menu items.
    families.palette_ = install(InstallPaletteCommands);
    // After every tool button: the what's-this button ends the tool bar.
    install(InstallHelpCommands);
    // Installed after every other family.
    install(InstallFocusReturn);
}

} // namespace qm::ui
