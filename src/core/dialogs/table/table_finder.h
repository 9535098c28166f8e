#pragma once

#include "dialogs/table/table_messages.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

class EditBuffer;

// Finding the table the designer re-reads: the table command looks for a
// table in the selection and narrows or extends the selection to it.

// How the table whose "<TABLE" stands at `start` of `upperText` (the text
// upper-cased) ends: `Whole` with `end` just after its first "</TABLE>";
// `Nested` when another "<TABLE" comes before that end tag; `Open` when the
// text holds no "</TABLE>" after it.
struct TableExtent {
    enum Kind { Whole, Nested, Open } kind = Open;
    std::size_t end = 0;
};
TableExtent MeasureTable(std::string_view upperText, std::size_t start);

// What the table command hands to the designer.
struct TableCommandStart {
    std::string tagText;                       // the table's text; empty for a new table
    bool reread = false;                       // the designer re-reads `tagText`
    TableMessage message = TableMessage::None; // 18 for a nested table
};

// The table command's search: without a selection, a new table. With one,
// its text is searched for "<TABLE" (any case): none collapses the
// selection to its start; a nested table (message 18) collapses it at the
// table's start; a whole table narrows the selection to it; a table whose
// end lies after the selection extends it to the first "</TABLE>" that
// follows, unless the document has none or another "<TABLE" comes first
// (the selection then collapses, without a message).
TableCommandStart FindTableAroundSelection(EditBuffer& buffer);

} // namespace qm
