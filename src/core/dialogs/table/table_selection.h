#pragma once

#include "dialogs/table/table_messages.h"
#include "dialogs/table/table_model.h"

namespace qm {

// Selecting cells on the designer's sketch and what the selection allows:
// merging, the properties of one cell or of one complete row, and the
// entries of the sketch's pop-up menu.

// A click on the owner cell at (column, row): an unselected cell becomes
// selected together with every owner inside the closed selection rectangle;
// a selected one clears the whole selection. Clicks on other slots do nothing.
void ToggleCellSelection(TableDesign& design, int column, int row);

// The smallest rectangle holding every selected owner's block that no
// merged cell crosses; `Empty()` when nothing is selected.
SelectionRect SelectionRectOf(const TableDesign& design);

// The number of selected owner cells.
int SelectedCellCount(const TableDesign& design);

// Merges the selection rectangle into its top-left cell, which keeps its
// content and properties; the other cells in it are deleted. Message 60
// (nothing changed) when fewer than two selected cells lie in it.
TableMessage MergeSelectedCells(TableDesign& design);

// What the properties command opens for the selection.
struct PropertiesTarget {
    enum Kind { Cell, Row, Refused } kind = Refused;
    int column = 0;                            // Cell: the selected cell
    int row = 0;                               // Cell and Row: the row
    TableMessage message = TableMessage::None; // Refused: 61 or 63
};
PropertiesTarget ChoosePropertiesTarget(const TableDesign& design);

// The pop-up menu's enabled entries when it opens.
struct TableMenuState {
    bool merge = false;          // "&Fusionner cellules": two or more cells selected
    bool cellProperties = false; // exactly one cell selected
    bool rowProperties = false;  // two or more cells forming one complete row
    bool addRow = false;         // below 40 rows
    bool addColumn = false;      // below 12 columns
    bool removeRow = false;      // above 1 row
    bool removeColumn = false;   // above 1 column
    bool operator==(const TableMenuState&) const = default;
};
TableMenuState PopupMenuState(const TableDesign& design);

} // namespace qm
