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

namespace qm::test {

// The first field in which two designer tables differ, named for a test
// message; empty when they are equal.
inline std::string FirstTableDifference(const TableDesign& a, const TableDesign& b) {
    auto at = [](const char* what, int column, int row) {
        return std::string(what) + " of (" + std::to_string(column) + "," +
               std::to_string(row) + ")";
    };
    if (a.columnCount != b.columnCount || a.rowCount != b.rowCount) return "size";
    if (!(a.props == b.props)) {
        const TTableProps &p = a.props, &q = b.props;
        if (p.width != q.width || p.widthPercent != q.widthPercent) return "table width";
        if (p.height != q.height || p.heightPercent != q.heightPercent) return "table height";
        if (p.Caption != q.Caption) return "caption";
        if (p.CaptionStyle != q.CaptionStyle || p.CaptionPlace != q.CaptionPlace ||
            p.CaptionVPlace != q.CaptionVPlace)
            return "caption places";
        return "table properties";
    }
    if (a.sketchMargin != b.sketchMargin) return "sketch margin";
    for (int row = 0; row < kTableMaxRows; ++row)
        if (!(a.rows[row] == b.rows[row])) return "row " + std::to_string(row);
    for (int column = 0; column < kTableMaxColumns; ++column) {
        for (int row = 0; row < kTableMaxRows; ++row) {
            const TTableCell &x = a.Slot(column, row), &y = b.Slot(column, row);
            if (x == y) continue;
            if (x.ColSpan != y.ColSpan || x.RowSpan != y.RowSpan)
                return at("spans", column, row) + ": " + std::to_string(x.ColSpan) + "/" +
                       std::to_string(y.ColSpan) + " " + std::to_string(x.RowSpan) + "/" +
                       std::to_string(y.RowSpan);
            if (x.Lines != y.Lines) return at("lines", column, row);
            if (x.HAlign != y.HAlign) return at("alignment", column, row);
            if (x.Width != y.Width || x.WidthPercent != y.WidthPercent)
                return at("width", column, row);
            if (x.Height != y.Height || x.HeightPercent != y.HeightPercent)
                return at("height", column, row);
            return at("cell", column, row);
        }
    }
    return {};
}

} // namespace qm::test
