#pragma once

namespace qm::ui {

class TMainForm;

// Puts the keyboard focus into the active document's text, with the main
// window active; nothing when no document is open.
void FocusActiveDocument(TMainForm& window);

// Gives the focus back to the active document whenever a dialog or floating
// window of the main window closes and nothing else holds the user: no
// other dialog still open, no other window of the program active. Without
// it the focus could stay on whatever had it before (or nowhere, when the
// window manager is slow to reactivate the main window), and Ctrl+S did
// nothing until a click.
void InstallFocusReturn(TMainForm& window);

} // namespace qm::ui
