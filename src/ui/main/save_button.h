#pragma once

class QAction;

namespace qm::ui {

class TMainForm;

// The tool bar's save button ("SaveBtn") is an action of its own, enabled
// only while the active document is modified; the menu's "Enregistrer" and
// Ctrl+S save at any time, so that a user can rewrite a file on purpose.
// The action of the main window `window`.
QAction* SaveButton(const TMainForm& window);

} // namespace qm::ui
