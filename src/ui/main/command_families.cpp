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

namespace qm::ui {

void InstallCommandFamilies(TMainForm& window) {
    // Each family adds itself here with one call, in menu order.
    InstallTextCommands(window);
    InstallCompactionCommands(window);
    InstallSearchMenu(window);
    // Before the previews: they show the project's master file.
    InstallProjectMenu(window);
    InstallFileManager(window);
    InstallPreferences(window);
    InstallBrowserPreview(window);
    InstallScriptCommands(window);
    InstallGeneratorCommands(window);
    InstallLinkCommands(window);
    InstallTableCommands(window);
    InstallFrameCommands(window);
    InstallListCommands(window);
    InstallImageCommands(window);
    InstallFormCommands(window);
    InstallFormElementCommands(window);
    InstallMapCommands(window);
    InstallTextPropertyCommands(window);
    InstallPageCommands(window);
    InstallCustomButtonCommands(window);
    InstallObjectCommands(window);
    InstallMediaCommands(window);
    InstallCssCommands(window);
    InstallHtmlReferenceCommand(window);
    InstallPageCheckCommand(window);
    // Last: its buttons run the other families' menu items.
    InstallPaletteCommands(window);
    // After every tool button: the what's-this button ends the tool bar.
    InstallHelpCommands(window);
    InstallFocusReturn(window);
}

} // namespace qm::ui
