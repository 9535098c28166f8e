/*
 * Takes a list out of the editor's selection for the list dialog and writes lists back.
 * PrepareListCommand runs first: it clears `tagText` and looks for a list start in the upper-cased
 * selection. It then widens the selection from that start to the list's own end tag, which may lie
 * past the old selection, and copies that text into `tagText`. WriteQuickList turns the selected
 * lines into a list. WriteListElement replaces the selection only when asked to and a selection
 * remains; otherwise it inserts at the caret.
 */
#include "dialogs/lists/list_element_commands.h"

#include "dialogs/element_insertion.h"
#include "dialogs/lists/list_markup.h"
#include "dialogs/lists/list_writer.h"
#include "editor/editor_document.h"
#include "editor/undo_ring.h"
#include "base/ansi_case.h"
#include "text/tag_reedit.h"

namespace qm {

ListCommandStart PrepareListCommand(EditBuffer& buffer, std::string& tagText, ListName commandName,
                                    std::optional<ListName> reeditName) {
    tagText.clear();
    // A context-menu re-edit opens on its own list name; a command opens on its command's.
    ListCommandStart result{reeditName.value_or(commandName)};
    if (!buffer.HasSelection())
        return result;
    const int selStart = buffer.SelStart();
    const std::optional<ListStart> inSelection =
        FindListStart(AnsiUpperCase(buffer.SelectedText()), 0, reeditName);
    if (!inSelection) {
        // Only a command turns plain lines into a quick list; a re-edit without its list collapses
        // the selection at its start for a new list.
        result.quickList = !reeditName;
        if (reeditName)
            buffer.SetSelection(selStart, 0);
        return result;
    }
    // The end may lie past the selection: the list is taken whole.
    const int at = selStart + static_cast<int>(inSelection->at);
    // The search runs over the rest of the document from the list's "<", so the nesting count can
    // reach an end tag beyond the selection.
    const std::string rest = AnsiUpperCase(buffer.TextRange(at, buffer.Length() - at));
    // Position 0, because `rest` starts at the list's "<".
    const ListStart start{inSelection->name, 0};
    result.name = start.name;
    const std::size_t end = ListEndOf(rest, start);
    // A list without its end tag: the caret goes to its start and `found` stays false.
    if (end == std::string::npos) {
        buffer.SetSelection(at, 0);
        return result;
    }
    // `end` counts from `at`, so the length adds the end tag: "<UL><LI>a</UL>" gives end 9, plus 5
    // for "</UL>", which selects 14 characters.
    buffer.SetSelection(at, static_cast<int>(end + ListEndTag(start.name).size()));
    CopySelectionToTagText(buffer, tagText);
    result.found = true;
    return result;
}

void WriteQuickList(EditorDocument& document, ListName name) {
    // The lines are the document's own text: they go back in its encoding.
    const std::string lines = document.Memo1().SelectedText();
    document.InsertMarkup(QuickListText(name, lines), {}, UndoInsert, true, true);
}

void WriteListElement(EditorDocument& document, const ListModel& model, bool replaces) {
    // Replacing needs a selection still there; without one, the lines go in at the caret.
    InsertElementLines(document, ListLines(model), replaces && document.Memo1().HasSelection());
}

} // namespace qm
