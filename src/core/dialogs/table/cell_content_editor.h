#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// The text of the cell page's content editor with its selection (a caret
// when the length is 0); positions are character indexes.
struct CellEditorText {
    std::string text;
    std::size_t selStart = 0;
    std::size_t selLength = 0;
    bool operator==(const CellEditorText&) const = default;
};

// What every formatting and insertion item does to the editor: with no
// selection, `start` and `end` go in at the caret and the caret stands
// between them; with a selection, it becomes start + selection + end and
// stays selected, shifted by the length of `start`. Pasting is the same
// with the clipboard text as `start` and no `end`.
CellEditorText WrapCellEditorText(const CellEditorText& editor, std::string_view start,
                                  std::string_view end);

// One item of the editor's "&Communs" formatting menu. `shortcut` is in the
// portable key-sequence form ("Ctrl+Shift+G"); empty for none. The font
// item has no texts of its own: they come from the font dialog.
struct CellFormatItem {
    std::string_view caption;
    std::string_view start;
    std::string_view end;
    std::string_view shortcut;
    bool fromFontDialog = false;
};

inline constexpr int kCellFormatItemCount = 20;
const std::array<CellFormatItem, kCellFormatItemCount>& CellFormattingItems();

} // namespace qm
