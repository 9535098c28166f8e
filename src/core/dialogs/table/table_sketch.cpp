/*
 * Prepares the table designer's sketch from a TableDesign. SketchColours first repairs the grid of
 * slots so that no two owners' blocks overlap and every slot is claimed, then picks each owner's
 * fill and outline colour by cascading cell, row and table values. CellSketchRect maps an owner's
 * spans onto an even grid of sketch pixels, inset by the margin that SketchMarginFor derives from
 * the cell spacing; it reads the spans that the settling has cut to fit. SketchFrameWidth and
 * CellHint supply the frame thickness and the tooltip text.
 */
#include "dialogs/table/table_sketch.h"

#include "dialogs/table/table_grid.h"
#include "dialogs/table/table_number_boxes.h"

#include <algorithm>

namespace qm {

namespace {

// Returns the first of the three colours that is set, so a cell's own colour overrides its row's,
// which overrides the table's; white when none is set.
ColourValue FirstColour(ColourValue cell, ColourValue row, ColourValue table) {
    if (cell != ColorNone) return cell;
    if (row != ColorNone) return row;
    if (table != ColorNone) return table;
    return kSketchWhite;
}

// Every slot of each owner's block other than the owner becomes covered;
// slots of the table that no block claims become default cells. Owners are
// taken in writing order; a block that would reach past the table or into
// a slot already claimed is cut short, so no two blocks ever overlap.
void SettleBlocks(TableDesign& design) {
    // Indexed [column][row] like design.Slot; value-initialised to false so every slot starts
    // unclaimed.
    std::array<std::array<bool, kTableMaxRows>, kTableMaxColumns> claimed{};
    for (int row = 0; row < design.rowCount; ++row) {
        for (int column = 0; column < design.columnCount; ++column) {
            TTableCell& owner = design.Slot(column, row);
            if (claimed[column][row] || !owner.IsOwner()) continue;
            // Grows the block rightwards from one column until the requested span, the table edge
            // or a slot claimed by an earlier owner stops it; lastColumn ends one past the block.
            // Example: ColSpan 3 at column 1 of a 3-column table gives lastColumn 3, a width of 2.
            int lastColumn = column + 1;
            while (lastColumn < std::min(column + owner.ColSpan, design.columnCount) &&
                   !claimed[lastColumn][row])
                ++lastColumn;
            // Then grows downwards over whole rows of the chosen width, stopping at the first row
            // where any of those columns is already claimed, so a later block never cuts into an
            // earlier one.
            int lastRow = row + 1;
            auto rowFree = [&](int r) {
                for (int c = column; c < lastColumn; ++c)
                    if (claimed[c][r]) return false;
                return true;
            };
            while (lastRow < std::min(row + owner.RowSpan, design.rowCount) && rowFree(lastRow))
                ++lastRow;
            // Writes the cut spans back so that the writer and CellSketchRect see only the block
            // actually claimed; each span is at least 1 because lastColumn and lastRow start one
            // past the owner.
            owner.ColSpan = static_cast<std::int8_t>(lastColumn - column);
            owner.RowSpan = static_cast<std::int8_t>(lastRow - row);
            for (int c = column; c < lastColumn; ++c) {
                for (int r = row; r < lastRow; ++r) {
                    claimed[c][r] = true;
                    // The owner keeps its content; only the other slots of its block become
                    // covered.
                    if (c != column || r != row) MakeCovered(design.Slot(c, r));
                }
            }
        }
    }
    // A slot still unclaimed here is neither an owner nor inside any settled block, and it is made
    // a default owner so the grid has no holes.
    for (int column = 0; column < design.columnCount; ++column)
        for (int row = 0; row < design.rowCount; ++row)
            if (!claimed[column][row]) MakeDefaultOwner(design.Slot(column, row));
}

} // namespace

SketchColourGrid SketchColours(TableDesign& design) {
    SettleBlocks(design);
    // A border box that is empty or unreadable counts as 0, which makes every outline white.
    const bool noBorder = ReadBoxNumber(design.props.border).value_or(0) == 0;
    SketchColourGrid colours{};
    for (int column = 0; column < design.columnCount; ++column) {
        for (int row = 0; row < design.rowCount; ++row) {
            TTableCell& slot = design.Slot(column, row);
            // Clearing Selected on every slot, covered ones included, drops any selection the
            // sketch held.
            slot.Selected = false;
            // Covered slots keep the white default colours of the value-initialised grid.
            if (!slot.IsOwner()) continue;
            const TTableRow& rowRecord = design.rows[row];
            colours[column][row].fill =
                FirstColour(slot.BgColor, rowRecord.BgColor, design.props.BgColor);
            colours[column][row].outline =
                noBorder ? kSketchWhite
                         : FirstColour(slot.BorderColor, rowRecord.BorderColor,
                                       design.props.BorderColor);
        }
    }
    return colours;
}

SketchRect CellSketchRect(const TableDesign& design, int column, int row, int sketchWidth,
                          int sketchHeight) {
    const TTableCell& slot = design.Slot(column, row);
    // A covered slot or an empty table gives an all-zero rectangle; the count check also guards
    // the divisions below.
    if (!slot.IsOwner() || design.columnCount < 1 || design.rowCount < 1) return {};
    // Integer division can leave up to columnCount-1 pixels unused at the edge: a width of 100
    // over 3 columns gives units of 33, so column 2 starts at 66 plus the margin.
    const int unitWidth = sketchWidth / design.columnCount;
    const int unitHeight = sketchHeight / design.rowCount;
    const int margin = design.sketchMargin;
    SketchRect rect;
    rect.left = column * unitWidth + margin;
    rect.top = row * unitHeight + margin;
    // A block spanning n units is n units wide less the margin on both sides, held between 0 and
    // what remains of the sketch past its left edge. With a unit of 33, margin 2 and ColSpan 2,
    // the width is 66 - 4 = 62.
    rect.width = std::clamp(slot.ColSpan * unitWidth - 2 * margin, 0,
                            std::max(0, sketchWidth - rect.left));
    rect.height = std::clamp(slot.RowSpan * unitHeight - 2 * margin, 0,
                             std::max(0, sketchHeight - rect.top));
    return rect;
}

int SketchMarginFor(const std::string& cellSpacing) {
    // An unreadable spacing falls back to 2; a spacing of 5 gives 2 and a negative one gives 0.
    return std::clamp(ReadBoxNumber(cellSpacing).value_or(2), 0, 2);
}

int SketchFrameWidth(const TTableProps& props) {
    // A negative or unreadable border counts as 0, so the frame is always at least 1 pixel wide.
    return std::max(0, ReadBoxNumber(props.border).value_or(0)) + 1;
}

std::string CellHint(const TableDesign& design, int column, int row) {
    // The position is shown 1-based: slot (0,0) reads "(1,1)".
    std::string hint =
        "(" + std::to_string(column + 1) + "," + std::to_string(row + 1) + ")\n";
    const std::vector<std::string>& lines = design.Slot(column, row).Lines;
    if (lines.empty()) return hint + "Cellule vide";
    // Lists at most the first 8 content lines, each followed by a line break.
    for (std::size_t i = 0; i < lines.size() && i < 8; ++i) hint += lines[i] + "\n";
    return hint;
}

} // namespace qm
