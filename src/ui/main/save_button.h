#pragma once

class QAction;
class QObject;

namespace qm::ui {

// The tool bar's save button ("SaveBtn") is an action of its own, enabled
// only while the active document is modified; the menu's "Enregistrer" and
// Ctrl+S save at any time, so that a user can rewrite a file on purpose.
// The action of the main window `window`.
QAction* SaveButton(const QObject& window);

} // namespace qm::ui
