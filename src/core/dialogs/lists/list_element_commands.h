#pragma once

#include "dialogs/lists/list_model.h"

#include <optional>
#include <string>

namespace qm {

class EditBuffer;
class EditorDocument;

// How the list commands take a list from the selection and write lists into
// a document, each as one undo step.

// What the command does after its hand-over.
struct ListCommandStart {
    ListName name;          // the list the dialog opens on
    bool found = false;     // the selection is the old list, which OK replaces
    bool quickList = false; // the selection holds plain lines: no dialog
};

// The list commands' hand-over. `tagText` is cleared. Without a selection
// the dialog opens for a new list of `commandName`. With one, the first of
// "<OL", "<UL", "<DL", "<MENU" in it (any case) decides the list name (only
// `reeditName`'s list counts when the context menu re-edits a list); the
// selection then runs from that list's start to its own end tag, nested
// lists passed over, and `tagText` is that text. A list without its end
// tag collapses the selection at its start for a new list. A selection
// without a list asks for a quick list of `commandName` (from the context
// menu, a new list instead: the selection then holds the rest of the
// document, not lines the user chose).
ListCommandStart PrepareListCommand(EditBuffer& buffer, std::string& tagText, ListName commandName,
                                    std::optional<ListName> reeditName = std::nullopt);

// The quick list (QuickListText) replaces the selection, kind UndoInsert.
void WriteQuickList(EditorDocument& document, ListName name);

// The dialog's OK: the list replaces the selected old list (UndoReplaceTag)
// or goes in at the caret (UndoInsert).
void WriteListElement(EditorDocument& document, const ListModel& model, bool replaces);

} // namespace qm
