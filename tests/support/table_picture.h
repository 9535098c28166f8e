#pragma once

#include "dialogs/table/table_model.h"

#include <string>

namespace qm::test {

// The shape of a designer table as text, one row after the other separated
// by " / ": "o" a 1 x 1 cell, "CxR" a cell spanning C columns and R rows,
// "-" a covered slot, "!" a slot of the table that is outside (a fault).
inline std::string TablePicture(const TableDesign& design) {
    std::string picture;
    for (int row = 0; row < design.rowCount; ++row) {
        if (row > 0) picture += " / ";
        for (int column = 0; column < design.columnCount; ++column) {
            const TTableCell& slot = design.Slot(column, row);
            if (column > 0) picture += " ";
            if (slot.IsCovered()) picture += "-";
            else if (!slot.IsOwner()) picture += "!";
            else if (slot.ColSpan == 1 && slot.RowSpan == 1) picture += "o";
            else picture += std::to_string(slot.ColSpan) + "x" + std::to_string(slot.RowSpan);
        }
    }
    return picture;
}

} // namespace qm::test
