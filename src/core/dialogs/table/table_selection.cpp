/*
 * Derives a selection rectangle from the owner slots' `Selected` flags, then widens it until no
 * merged block reaches across its edge. Every public function here starts from that rectangle.
 * Toggling fills it with selected owners, and merging covers all its slots but the top-left one,
 * which gets the rectangle's size as its spans. The properties choice and the menu state count the
 * selected owners in it. The only state they share is each slot's `Selected` flag in the
 * `TableDesign`.
 */
#include "dialogs/table/table_selection.h"

#include "dialogs/table/table_grid.h"

#include <algorithm>

namespace qm {

namespace {

// An empty rectangle is replaced outright; otherwise it is widened by min/max. Example: columns
// 1..2, rows 0..0 plus a block at columns 2..3, rows 1..2 gives columns 1..3, rows 0..2.
void Include(SelectionRect& rect, int firstColumn, int lastColumn, int firstRow, int lastRow) {
    if (rect.Empty()) {
        rect = {firstColumn, lastColumn, firstRow, lastRow};
        return;
    }
    rect.firstColumn = std::min(rect.firstColumn, firstColumn);
    rect.lastColumn = std::max(rect.lastColumn, lastColumn);
    rect.firstRow = std::min(rect.firstRow, firstRow);
    rect.lastRow = std::max(rect.lastRow, lastRow);
}

// One pass over the rectangle: extends it by every block that reaches out
// of it. True when it grew.
bool GrowOnce(const TableDesign& design, SelectionRect& rect) {
    // The loops run over the bounds from before the pass, so slots added during the pass are only
    // checked on the next one; that is why the caller repeats the pass until it stops growing.
    const SelectionRect before = rect;
    for (int column = before.firstColumn; column <= before.lastColumn; ++column) {
        for (int row = before.firstRow; row <= before.lastRow; ++row) {
            int ownerColumn = 0, ownerRow = 0;
            // Slots for which `OwnerOf` fails add nothing.
            if (!OwnerOf(design, column, row, ownerColumn, ownerRow)) continue;
            const TTableCell& owner = design.Slot(ownerColumn, ownerRow);
            Include(rect, ownerColumn, ownerColumn + owner.ColSpan - 1, ownerRow,
                    ownerRow + owner.RowSpan - 1);
        }
    }
    return !(rect == before);
}

// Counts only slots that are both owners and selected, and only inside the rectangle.
int SelectedOwnersIn(const TableDesign& design, const SelectionRect& rect) {
    int count = 0;
    for (int column = rect.firstColumn; column <= rect.lastColumn; ++column)
        for (int row = rect.firstRow; row <= rect.lastRow; ++row)
            if (design.Slot(column, row).IsOwner() && design.Slot(column, row).Selected) ++count;
    return count;
}

// One row whose columns run from 0 to the last column.
bool IsOneCompleteRow(const TableDesign& design, const SelectionRect& rect) {
    return rect.firstColumn == 0 && rect.lastColumn == design.columnCount - 1 &&
           rect.firstRow == rect.lastRow;
}

} // namespace

SelectionRect SelectionRectOf(const TableDesign& design) {
    SelectionRect rect;
    for (int column = 0; column < design.columnCount; ++column) {
        for (int row = 0; row < design.rowCount; ++row) {
            const TTableCell& slot = design.Slot(column, row);
            if (slot.IsOwner() && slot.Selected)
                Include(rect, column, column + slot.ColSpan - 1, row, row + slot.RowSpan - 1);
        }
    }
    // With nothing selected, the rectangle is returned without growing it.
    if (rect.Empty()) return rect;
    // Blocks never leave the table, so the rectangle cannot either.
    while (GrowOnce(design, rect)) {
    }
    return rect;
}

int SelectedCellCount(const TableDesign& design) {
    int count = 0;
    for (int column = 0; column < design.columnCount; ++column)
        for (int row = 0; row < design.rowCount; ++row)
            if (design.Slot(column, row).IsOwner() && design.Slot(column, row).Selected) ++count;
    return count;
}

void ToggleCellSelection(TableDesign& design, int column, int row) {
    // Clicks outside the grid are ignored.
    if (column < 0 || row < 0 || column >= design.columnCount || row >= design.rowCount) return;
    TTableCell& clicked = design.Slot(column, row);
    if (!clicked.IsOwner()) return;
    // Deselection clears the flag on every slot, covered ones included, not just the clicked cell.
    if (clicked.Selected) {
        for (auto& slots : design.slots)
            for (TTableCell& slot : slots) slot.Selected = false;
        return;
    }
    // The new cell is marked first so `SelectionRectOf` includes it. Every owner in the grown
    // rectangle is then selected, so the selection always fills a rectangle.
    clicked.Selected = true;
    const SelectionRect rect = SelectionRectOf(design);
    for (int c = rect.firstColumn; c <= rect.lastColumn; ++c)
        for (int r = rect.firstRow; r <= rect.lastRow; ++r)
            if (design.Slot(c, r).IsOwner()) design.Slot(c, r).Selected = true;
}

TableMessage MergeSelectedCells(TableDesign& design) {
    const SelectionRect rect = SelectionRectOf(design);
    // The design is left unchanged on this refusal.
    if (rect.Empty() || SelectedOwnersIn(design, rect) < 2) return TableMessage::MergeNeedsCells;
    for (int column = rect.firstColumn; column <= rect.lastColumn; ++column)
        for (int row = rect.firstRow; row <= rect.lastRow; ++row)
            if (column != rect.firstColumn || row != rect.firstRow)
                MakeCovered(design.Slot(column, row));
    // Example: a rectangle over columns 1..3 and rows 2..3 leaves slot (1, 2) with `ColSpan` 3 and
    // `RowSpan` 2.
    TTableCell& kept = design.Slot(rect.firstColumn, rect.firstRow);
    kept.ColSpan = static_cast<std::int8_t>(rect.lastColumn - rect.firstColumn + 1);
    kept.RowSpan = static_cast<std::int8_t>(rect.lastRow - rect.firstRow + 1);
    return TableMessage::None;
}

PropertiesTarget ChoosePropertiesTarget(const TableDesign& design) {
    const SelectionRect rect = SelectionRectOf(design);
    if (rect.Empty()) return {PropertiesTarget::Refused, 0, 0, TableMessage::SelectCellOrRow};
    // A single selected owner always opens cell properties at its own position, even when it fills
    // a complete row.
    if (SelectedOwnersIn(design, rect) == 1) {
        for (int column = rect.firstColumn; column <= rect.lastColumn; ++column)
            for (int row = rect.firstRow; row <= rect.lastRow; ++row)
                if (design.Slot(column, row).IsOwner() && design.Slot(column, row).Selected)
                    return {PropertiesTarget::Cell, column, row, TableMessage::None};
    }
    if (IsOneCompleteRow(design, rect))
        return {PropertiesTarget::Row, 0, rect.firstRow, TableMessage::None};
    return {PropertiesTarget::Refused, 0, 0, TableMessage::OneCellOrRow};
}

TableMenuState PopupMenuState(const TableDesign& design) {
    const int selected = SelectedCellCount(design);
    TableMenuState state;
    state.merge = selected >= 2;
    state.cellProperties = selected == 1;
    // Row properties need at least two selected cells, because a single cell already enables cell
    // properties.
    state.rowProperties = selected >= 2 && IsOneCompleteRow(design, SelectionRectOf(design));
    state.addRow = design.rowCount < kTableMaxRows;
    state.addColumn = design.columnCount < kTableMaxColumns;
    state.removeRow = design.rowCount > 1;
    state.removeColumn = design.columnCount > 1;
    return state;
}

} // namespace qm
