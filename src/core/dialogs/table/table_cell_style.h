#pragma once

#include "dialogs/table/table_model.h"

namespace qm {

// A table written in the HTML5 style puts the table's cell padding and the
// thin border of a bordered table on each cell (table_writer.h). Read back,
// a padding every cell shares becomes the table's cell padding again, unless
// the table names its own, and the thin border of a bordered table's cells
// goes: both leave the cells' carried style, so that the fields are those
// the table was written from.
void LiftCellStyleToTable(TableDesign& design, bool tableNamesCellPadding);

} // namespace qm
