#pragma once

#include "dialogs/element_insertion.h"
#include "dialogs/table/table_model.h"

namespace qm {

// The TABLE element the designer writes on OK, one piece per line, each
// ended by CR LF: the start tag with its attributes in a fixed order, the
// caption line, each row with its owner cells (content lines as they are,
// not indented), and "</TABLE>". The caller inserts it with
// `InsertElementLines`, replacing the re-read table when there is one.
ElementLines WriteTable(const TableDesign& design);

} // namespace qm
