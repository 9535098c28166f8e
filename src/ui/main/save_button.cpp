/*
 * Hands other code the main window's tool bar save action.
 */
#include "main/save_button.h"

#include "main/main_window.h"

namespace qm::ui {

QAction* SaveButton(const TMainForm& window) { return window.SaveBtn; }

} // namespace qm::ui
