#pragma once

#include "dialogs/element_insertion.h"
#include "dialogs/table/table_model.h"

namespace qm {

// The TABLE element the designer writes on OK, one piece per line, each
// ended by CR LF: the start tag with its attributes in a fixed order, the
// caption line, each row with its owner cells (content lines as they are,
// not indented), and "</TABLE>". What a re-read table kept without a field
// goes back in its place: attributes after the written ones, the text
// between rows, before a cell and after a row's cells on lines of their own. The caller inserts it
// with `InsertElementLines`, replacing the re-read table when there is one.
ElementLines WriteTable(const TableDesign& design);

} // namespace qm
