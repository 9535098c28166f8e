/*
 * Moves a table cell's properties between a TTableCell and the text fields of its page. CellPageOf
 * fills the page, and StoreCellPage writes it back. The dimension helpers turn numbers into box
 * texts and check typed entries before they are stored.
 */
#include "dialogs/table/cell_page.h"

#include <charconv>

namespace qm {

namespace {

bool IsBlankLine(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

CellPageFields CellPageOf(const TTableCell& cell) {
    CellPageFields fields;
    fields.lines = cell.Lines;
    fields.cellKind = cell.CellKind;
    fields.noWrap = cell.NoWrap;
    fields.hAlign = cell.HAlign;
    fields.vAlign = cell.VAlign;
    fields.bgColor = cell.BgColor;
    fields.borderColor = cell.BorderColor;
    fields.height = CellDimensionText(cell.Height);
    fields.heightPercent = cell.HeightPercent;
    fields.width = CellDimensionText(cell.Width);
    fields.widthPercent = cell.WidthPercent;
    fields.background = cell.Background;
    return fields;
}

std::uint8_t HAlignForCellKind(TableCellKind kind) { return kind == TableCellKind::Header ? 2 : 0; }

std::string CellDimensionText(long long value) {
    // Zero, negatives and values above 9999 all give an empty box, so both 0 and 10000 show
    // nothing.
    if (value <= 0 || value > kCellDimensionMax)
        return {};
    return std::to_string(value);
}

std::string CellDimensionEntry(std::string_view entry) {
    long long value = 0;
    const char* first = entry.data();
    const char* last = entry.data() + entry.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole entry must parse as a number: "12px", " 12", "+5" or a value that overflows all
    // empty the box, while "0042" reads as 42 and gives "42".
    if (error != std::errc() || end != last)
        return {};
    return CellDimensionText(value);
}

std::vector<std::string> TrimBlankEdgeLines(std::vector<std::string> lines) {
    std::size_t first = 0;
    while (first < lines.size() && IsBlankLine(lines[first]))
        ++first;
    std::size_t last = lines.size();
    // When every line is blank, first reaches the end and last stops there, so the result is
    // empty.
    while (last > first && IsBlankLine(lines[last - 1]))
        --last;
    return {std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(first)),
            std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(last))};
}

void StoreCellPage(const CellPageFields& fields, TTableCell& cell) {
    cell.Lines = TrimBlankEdgeLines(fields.lines);
    // An empty box (or one that reads as no valid size) keeps the old value.
    if (const std::string height = CellDimensionEntry(fields.height); !height.empty())
        cell.Height = std::stoi(height);
    if (const std::string width = CellDimensionEntry(fields.width); !width.empty())
        cell.Width = std::stoi(width);
    cell.HeightPercent = fields.heightPercent;
    cell.WidthPercent = fields.widthPercent;
    cell.HAlign = fields.hAlign;
    cell.VAlign = fields.vAlign;
    cell.BgColor = fields.bgColor;
    cell.BorderColor = fields.borderColor;
    cell.Background = fields.background;
    cell.CellKind = fields.cellKind;
    cell.NoWrap = fields.noWrap;
}

} // namespace qm
