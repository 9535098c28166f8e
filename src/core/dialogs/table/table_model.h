#pragma once

#include "text/attribute_readers.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qm {

// The table the designer ("Insérer un tableau") holds while it is open: a
// fixed 12 x 40 array of cell slots, one record per row and the table-wide
// properties. Nothing is kept after the dialog closes.

inline constexpr int kTableMaxColumns = 12;
inline constexpr int kTableMaxRows = 40;

// Spans of a slot that is not part of the table: every slot when the
// designer opens, and a slot that leaves it when a row or column goes.
inline constexpr std::int8_t kSlotOutsideAtStart = -10;
inline constexpr std::int8_t kSlotOutside = -1;

enum class TableCellKind : std::uint8_t { Header = 1, Data = 2 };

// One slot. Owner: both spans >= 1, the top-left slot of a cell covering
// ColSpan x RowSpan slots. Covered: both spans 0. Outside: spans negative.
struct TTableCell {
    TableCellKind CellKind = TableCellKind::Data;
    std::uint8_t HAlign = 0; // 0 default, 1 left, 2 center, 3 right
    std::uint8_t VAlign = 0; // 0 default (middle), 1 top, 2 bottom, 3 baseline
    bool NoWrap = false;
    ColourValue BorderColor = ColorNone;
    ColourValue BgColor = ColorNone;
    std::string Background; // image path as it will be written
    bool Selected = false;
    std::int32_t Height = 0; // 0 = no height
    bool HeightPercent = false;
    std::int32_t Width = 0; // 0 = no width
    bool WidthPercent = false;
    std::int8_t ColSpan = kSlotOutsideAtStart;
    std::int8_t RowSpan = kSlotOutsideAtStart;
    std::vector<std::string> Lines; // the cell's content, one entry per line
    // Kept from a re-read table for the writer, which has no field for them:
    // the attributes as written (" name=value ..."), and what stood between
    // the previous cell (or the row's start) and this cell, blanks trimmed.
    std::string carriedAttributes = {};
    std::string textBefore = {};

    bool IsOwner() const { return ColSpan >= 1 && RowSpan >= 1; }
    bool IsCovered() const { return ColSpan == 0 && RowSpan == 0; }
    bool IsOutside() const { return ColSpan < 0 || RowSpan < 0; }
    bool operator==(const TTableCell&) const = default;
};

struct TTableRow {
    std::uint8_t HAlign = 0; // 0 default, 1 center, 2 right
    std::uint8_t VAlign = 0; // 0 default, 1 top, 2 bottom, 3 baseline
    ColourValue BorderColor = ColorNone;
    ColourValue BgColor = ColorNone;
    // Kept from a re-read table: the attributes without a field; what stood
    // before the row since the previous one (row groups, comments, a FORM,
    // scripts, text); what stood after its last cell. Blanks trimmed.
    std::string carriedAttributes = {};
    std::string textBefore = {};
    std::string textAfter = {};
    bool operator==(const TTableRow&) const = default;
};

struct TTableProps {
    std::string width; // empty = not given
    bool widthPercent = true;
    std::string height; // empty = not given
    bool heightPercent = true;
    std::string border = "0";
    std::string cellPadding = "1";
    std::string cellSpacing = "2";
    std::uint8_t hAlign = 0; // 0 left (default), 1 right
    std::uint8_t VAlign = 0; // 0 middle, 1 top, 2 bottom, 3 baseline (read only)
    std::string Background;
    ColourValue BgColor = ColorNone;
    ColourValue BorderColor = ColorNone;
    std::uint8_t FrameKind = 0;    // 0 normal .. 8 box
    std::uint8_t RulesKind = 0;    // 0 all .. 4 cols
    std::string Caption;           // at most 256 characters; empty = no caption
    std::uint8_t CaptionStyle = 0; // 0 Netscape, 1 Microsoft Explorer
    std::uint8_t CaptionPlace = 0;
    std::uint8_t CaptionVPlace = 0;
    // Kept from a re-read table: the attributes of TABLE and CAPTION without
    // a field, and what stood after the last row, blanks trimmed.
    std::string carriedAttributes = {};
    std::string captionCarriedAttributes = {};
    std::string textAfterRows = {};
    bool operator==(const TTableProps&) const = default;
};

// The smallest closed rectangle holding the selection; `firstColumn` is
// 100 when nothing is selected.
struct SelectionRect {
    int firstColumn = 100;
    int lastColumn = 0;
    int firstRow = 0;
    int lastRow = 0;
    bool Empty() const { return firstColumn == 100; }
    bool operator==(const SelectionRect&) const = default;
};

struct TableDesign {
    // Default-initialised, not "{}": each slot takes its member defaults
    // either way, and clang 14 crashes on the 480-element brace initialiser.
    std::array<std::array<TTableCell, kTableMaxRows>, kTableMaxColumns> slots; // [column][row]
    std::array<TTableRow, kTableMaxRows> rows;
    TTableProps props;
    int columnCount = 0;
    int rowCount = 0;
    int sketchMargin = 2;

    TTableCell& Slot(int column, int row) { return slots[column][row]; }
    const TTableCell& Slot(int column, int row) const { return slots[column][row]; }
    bool operator==(const TableDesign&) const = default;
};

} // namespace qm
