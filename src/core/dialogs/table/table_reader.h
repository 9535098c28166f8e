#pragma once

#include "dialogs/table/table_messages.h"
#include "dialogs/table/table_model.h"
#include "base/writing_style.h"

#include <string_view>

namespace qm {

// What re-reading a table's code gives: the designer's table and the
// message to show. `None` and `Corrected` (108: spans were cut to fit) keep
// the table read; `TooManyColumns` (58), `TooManyRows` (59) and `Invalid`
// (90) leave a new 2 x 2 table, made as "Effacer tout" makes it (a caption
// already read is kept).
struct TableReadResult {
    TableDesign design;
    TableMessage message = TableMessage::None;
    bool Read() const {
        return message == TableMessage::None || message == TableMessage::Corrected;
    }
};

// Reads `tagText`, which starts at "<TABLE" and normally ends with the
// first "</TABLE>", into the designer's table: the table's attributes, its
// caption, then each row ("<TR") and each cell ("<TD" or "<TH") with its
// attributes, content lines and spans, and finally the span fix-ups and the
// sketch colours. Only the text before the first "</TABLE>" is read. The
// text is walked by positions, so the time grows with its length only.
// In the HTML5 style the declarations of the style attributes that a
// field's attribute says exactly fill that field too (table_known_attributes.h),
// and the padding and border written on the cells go back to the table;
// the classic style keeps every style attribute as written.
TableReadResult ReadTableText(std::string_view tagText,
                              WritingStyle style = WritingStyle::Classic);

} // namespace qm
