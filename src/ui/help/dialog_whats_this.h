#pragma once

#include "app/whats_this.h"

#include <span>

class QDialog;

namespace qm::ui {

// Gives a dialog the what's-this help of its fields: the help button in its
// title bar (where the window manager draws one), Shift+F1 for the keyboard,
// and each field's pop-up text from `fields`, found by object name. In
// the mode, a click on a field shows its text; Escape leaves the mode.
void InstallFieldWhatsThis(QDialog& dialog, std::span<const FieldWhatsThis> fields);

} // namespace qm::ui
