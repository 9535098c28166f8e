#pragma once

#include "dialogs/table/table_model.h"

namespace qm {

// The shape of the designer's table: making a new one, growing and
// shrinking it by rows and columns, and the slot states. Cells that leave
// the table lose their content and properties.

// A new table: every slot outside, then 2 columns x 2 rows of default cells,
// 2 default rows, default table properties and sketch margin 2.
TableDesign NewTableDesign();

// "Effacer tout" (and the result of a failed re-read): a new table, except
// that the caption and its style and places are kept.
void ClearAllCells(TableDesign& design);

// Slot states. A new owner gets the default cell with spans 1 x 1.
void MakeDefaultOwner(TTableCell& slot);
void MakeCovered(TTableCell& slot);
void MakeOutside(TTableCell& slot);

// The owner whose block holds (column, row): the slot itself when it is an
// owner, else the nearest owner up and to the left whose block reaches it.
// False when the slot is outside the table or no block holds it.
bool OwnerOf(const TableDesign& design, int column, int row, int& ownerColumn, int& ownerRow);

// Whether the table keeps its invariants: counts within 1..12 and 1..40,
// every slot of the table an owner or covered, each covered by exactly one
// owner's block, no block leaving the table, every other slot outside.
bool IsConsistentGrid(const TableDesign& design);

// Sets the column count (clamped to 1..12) one column at a time: a new last
// column gets a default cell in every row; removing the last column deletes
// the cells that start in it and makes the blocks that reach into it one
// column narrower.
void ResizeColumns(TableDesign& design, int count);

// The same for rows (1..40); a new row also gets a default row record, and
// a removed row's kept text from before it joins the text after the rows.
void ResizeRows(TableDesign& design, int count);

} // namespace qm
