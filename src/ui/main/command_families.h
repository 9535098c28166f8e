#pragma once

namespace qm::ui {

class TMainForm;

// Installs the menus, tool buttons and windows of every command family
// (tag commands, special characters, previews, tools) on the main window.
void InstallCommandFamilies(TMainForm& window);

} // namespace qm::ui
