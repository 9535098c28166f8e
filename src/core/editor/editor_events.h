#pragma once

namespace qm {

// What a document tells the main window while it edits; every call has a
// do-nothing default so tests and batch tools can ignore them.
class EditorEvents {
public:
    virtual ~EditorEvents() = default;
    // The modified bullet, status panel 1, the save, undo and redo buttons.
    virtual void UpdateCommandStates() {}
    // Status panel 0: line and column of the caret.
    virtual void ShowCaretPosition() {}
    // Status panel 2: "Insérer" or "Ecraser".
    virtual void ShowInsertMode(bool /*insert*/) {}
    // The cut and copy buttons follow the selection.
    virtual void SelectionChanged(bool /*hasSelection*/) {}
    // F1 in a document: help on the command under the caret.
    virtual void HelpOnCommand() {}
};

} // namespace qm
