/*
 * Maintains a table design's slot grid. Each slot is an owner (spans of 1 or more), covered (spans
 * 0), or outside the counted columns and rows (kSlotOutside). New tables and resizes move one
 * column or row at a time, adjusting spans so that each counted slot is claimed by exactly one
 * owner, which IsConsistentGrid checks. OwnerOf finds the owner covering a slot by scanning up and
 * to the left. Clearing rebuilds a fresh two-by-two design and keeps only the caption.
 */
#include "dialogs/table/table_grid.h"

#include <algorithm>

namespace qm {

namespace {

// Writes into column columnCount before counting it, so the count must stay below
// kTableMaxColumns; ResizeColumns clamps for that. Spans to the left are not widened.
void AddLastColumn(TableDesign& design) {
    const int column = design.columnCount;
    for (int row = 0; row < design.rowCount; ++row)
        if (!design.Slot(column, row).IsCovered()) MakeDefaultOwner(design.Slot(column, row));
    design.columnCount = column + 1;
}

void AddLastRow(TableDesign& design) {
    const int row = design.rowCount;
    for (int column = 0; column < design.columnCount; ++column)
        if (!design.Slot(column, row).IsCovered()) MakeDefaultOwner(design.Slot(column, row));
    // The new row's own data, such as the text before it, starts empty.
    design.rows[row] = TTableRow{};
    design.rowCount = row + 1;
}

// The covering owner is looked up rather than taken as the nearest owner to
// the left in the row: a block that comes down from an earlier row is then
// shortened too, and a neighbour that merely stands to the left never is.
void RemoveLastColumn(TableDesign& design) {
    const int last = design.columnCount - 1;
    for (int row = 0; row < design.rowCount; ++row) {
        int ownerColumn = 0, ownerRow = 0;
        // A slot owned from the last column itself needs no span change, since it goes with the
        // column.
        if (!OwnerOf(design, last, row, ownerColumn, ownerRow) || ownerColumn == last) continue;
        TTableCell& owner = design.Slot(ownerColumn, ownerRow);
        // Only a span ending exactly at the last column shrinks. With 4 columns, an owner at
        // column 1 with ColSpan 3 gets 2. A block over several rows is met on each of them, but
        // after the first cut it no longer reaches the last column.
        if (ownerColumn + owner.ColSpan - 1 == last) --owner.ColSpan;
    }
    // The whole column, up to kTableMaxRows, becomes outside, not only the counted rows.
    for (int row = 0; row < kTableMaxRows; ++row) MakeOutside(design.Slot(last, row));
    design.columnCount = last;
}

void RemoveLastRow(TableDesign& design) {
    const int last = design.rowCount - 1;
    for (int column = 0; column < design.columnCount; ++column) {
        int ownerColumn = 0, ownerRow = 0;
        if (!OwnerOf(design, column, last, ownerColumn, ownerRow) || ownerRow == last) continue;
        TTableCell& owner = design.Slot(ownerColumn, ownerRow);
        if (ownerRow + owner.RowSpan - 1 == last) --owner.RowSpan;
    }
    for (int column = 0; column < kTableMaxColumns; ++column) MakeOutside(design.Slot(column, last));
    // What stood before the row (a row group's start, a FORM) still opens
    // what the text after the rows closes: it moves there.
    std::string& before = design.rows[last].textBefore;
    std::string& after = design.props.textAfterRows;
    // A textBefore of "<TBODY>" and a textAfterRows of "</TBODY>" give "<TBODY>\r\n</TBODY>".
    if (!before.empty())
        after = after.empty() ? before : before + "\r\n" + after;
    design.rows[last] = TTableRow{};
    design.rowCount = last;
}

} // namespace

void MakeDefaultOwner(TTableCell& slot) {
    slot = TTableCell{};
    slot.ColSpan = 1;
    slot.RowSpan = 1;
}

void MakeCovered(TTableCell& slot) {
    slot = TTableCell{};
    slot.ColSpan = 0;
    slot.RowSpan = 0;
}

void MakeOutside(TTableCell& slot) {
    slot = TTableCell{};
    slot.ColSpan = kSlotOutside;
    slot.RowSpan = kSlotOutside;
}

TableDesign NewTableDesign() {
    TableDesign design;
    // Rows first, with one column, so that AddLastColumn fills each row.
    design.columnCount = 1;
    AddLastRow(design);
    AddLastRow(design);
    AddLastColumn(design);
    // Two rows and then a second column make the fresh design a two-by-two table of single cells.
    design.sketchMargin = 2;
    return design;
}

void ClearAllCells(TableDesign& design) {
    // Only the caption fields survive; all other properties, rows and cells come from the new
    // design.
    TTableProps kept = design.props;
    design = NewTableDesign();
    design.props.Caption = std::move(kept.Caption);
    design.props.CaptionStyle = kept.CaptionStyle;
    design.props.CaptionPlace = kept.CaptionPlace;
    design.props.CaptionVPlace = kept.CaptionVPlace;
}

bool OwnerOf(const TableDesign& design, int column, int row, int& ownerColumn, int& ownerRow) {
    if (column < 0 || row < 0 || column >= design.columnCount || row >= design.rowCount)
        return false;
    if (design.Slot(column, row).IsOutside()) return false;
    // Within each row the scan runs from the slot leftwards, then moves up a row. The first owner
    // whose span reaches the slot is taken.
    for (int r = row; r >= 0; --r) {
        for (int c = column; c >= 0; --c) {
            const TTableCell& slot = design.Slot(c, r);
            if (!slot.IsOwner()) continue;
            // For slot (2,1), an owner at (1,0) with both spans 2 qualifies: 1 + 2 > 2 and 0 + 2 >
            // 1.
            if (c + slot.ColSpan > column && r + slot.RowSpan > row) {
                ownerColumn = c;
                ownerRow = r;
                return true;
            }
        }
    }
    return false;
}

bool IsConsistentGrid(const TableDesign& design) {
    if (design.columnCount < 1 || design.columnCount > kTableMaxColumns || design.rowCount < 1 ||
        design.rowCount > kTableMaxRows)
        return false;
    std::array<std::array<int, kTableMaxRows>, kTableMaxColumns> claims{};
    for (int column = 0; column < kTableMaxColumns; ++column) {
        for (int row = 0; row < kTableMaxRows; ++row) {
            const TTableCell& slot = design.Slot(column, row);
            const bool inTable = column < design.columnCount && row < design.rowCount;
            // The check runs over the whole fixed array: counted slots must not be outside, and
            // all others must be.
            if (inTable == slot.IsOutside()) return false;
            if (inTable && !slot.IsOwner() && !slot.IsCovered()) return false;
            if (!slot.IsOwner()) continue;
            // A span past the edge fails here, so the claim counting below stays inside the array.
            if (column + slot.ColSpan > design.columnCount || row + slot.RowSpan > design.rowCount)
                return false;
            for (int c = column; c < column + slot.ColSpan; ++c)
                for (int r = row; r < row + slot.RowSpan; ++r) ++claims[c][r];
        }
    }
    for (int column = 0; column < design.columnCount; ++column)
        for (int row = 0; row < design.rowCount; ++row)
            if (claims[column][row] != 1) return false;
    return true;
}

void ResizeColumns(TableDesign& design, int count) {
    // Counts outside 1 to the maximum are clamped, so 0 gives one column. Single steps keep the
    // spans adjusted along the way.
    count = std::clamp(count, 1, kTableMaxColumns);
    while (design.columnCount < count) AddLastColumn(design);
    while (design.columnCount > count) RemoveLastColumn(design);
}

void ResizeRows(TableDesign& design, int count) {
    count = std::clamp(count, 1, kTableMaxRows);
    while (design.rowCount < count) AddLastRow(design);
    while (design.rowCount > count) RemoveLastRow(design);
}

} // namespace qm
