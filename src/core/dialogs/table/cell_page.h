#pragma once

#include "dialogs/table/table_model.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The fields of the cell page of "Propriétés de la cellule", as the page
// shows them. Height and width are the texts of their number boxes: an
// empty box gives no new value and keeps the cell's old one.
struct CellPageFields {
    std::vector<std::string> lines;
    TableCellKind cellKind = TableCellKind::Data;
    bool noWrap = false;
    std::uint8_t hAlign = 0; // 0 "A gauche ", 1 "A gauche (forcé)", 2 "Au centre ", 3 "A droite"
    std::uint8_t vAlign = 0; // 0 middle, 1 top, 2 bottom, 3 baseline
    ColourValue bgColor = ColorNone;
    ColourValue borderColor = ColorNone;
    std::string height;
    bool heightPercent = false;
    std::string width;
    bool widthPercent = false;
    std::string background;
    bool operator==(const CellPageFields&) const = default;
};

// The longest text of the height and width boxes and of "Papier peint:".
inline constexpr int kCellDimensionDigits = 4;
inline constexpr int kCellDimensionMax = 9999;
inline constexpr int kCellBackgroundLimit = 512;

// The page filled from a cell.
CellPageFields CellPageOf(const TTableCell& cell);

// The horizontal alignment a choice of cell type selects: "Au centre " for
// a header cell, "A gauche " for a data cell.
std::uint8_t HAlignForCellKind(TableCellKind kind);

// A height or width box's text for a value: empty for 0 and for anything
// outside 0 to 9999.
std::string CellDimensionText(long long value);
// The box's text after the user typed `entry`: the same rule on the number
// it reads as; an entry that is no number empties the box.
std::string CellDimensionEntry(std::string_view entry);

// The lines without the blank lines (empty once blanks are trimmed) at the
// start and at the end; blank lines in between stay.
std::vector<std::string> TrimBlankEdgeLines(std::vector<std::string> lines);

// OK of the cell page: the fields go back into the cell. Height and width
// change only when their box is not empty.
void StoreCellPage(const CellPageFields& fields, TTableCell& cell);

} // namespace qm
