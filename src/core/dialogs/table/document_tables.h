#pragma once

#include "base/writing_style.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Every table of a document re-read and written again, as the designer
// does for a selection that holds one table and OK without a change: the
// batch form of the table designer.
struct DocumentTablesResult {
    std::string text;                 // the document with each re-read table replaced
    std::vector<std::string>
        reports; // "table N: ok|108|kept (REASON)|18 MSG|58 MSG|59 MSG|90 MSG|open"
};

// Walks the tables that are not inside another table, in order. A table
// read (with or without corrections) is replaced by the designer's text
// when that text keeps every element name, attribute name and text
// character of the table (table_content_check.h); otherwise the table is
// left as it is and reported "kept (REASON)", the first thing that would be
// lost. A
// nested one (18), one with too many columns or rows (58, 59), an invalid
// one (90) and one without "</TABLE>" are left as they are, and so is every
// byte outside the tables. Messages are in Windows-1252.
// Tables are written in `style`.
DocumentTablesResult RereadDocumentTables(std::string_view text,
                                          WritingStyle style = WritingStyle::Classic);

} // namespace qm
