#pragma once

#include "dialogs/element_insertion.h"
#include "dialogs/table/table_model.h"
#include "base/writing_style.h"

namespace qm {

// The TABLE element the designer writes on OK, one piece per line, each
// ended by CR LF: the start tag with its attributes in a fixed order, the
// caption line, each row with its owner cells (content lines as they are,
// not indented), and "</TABLE>". What a re-read table kept without a field
// goes back in its place: attributes after the written ones, the text
// between rows, before a cell and after a row's cells on lines of their own. The caller inserts it
// with `InsertElementLines`, replacing the re-read table when there is one.
// The HTML5 style writes the same lines in its own spelling, the table's
// presentation as CSS (the cell padding and border on each cell).
ElementLines WriteTable(const TableDesign& design, WritingStyle style = WritingStyle::Classic);

} // namespace qm
