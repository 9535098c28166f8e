#pragma once

#include "dialogs/table/table_model.h"

#include <array>
#include <string>

namespace qm {

// What the designer's sketch shows: the colours of the cells, their
// rectangles for a given sketch size and their hints.

inline constexpr ColourValue kSketchWhite = 0xFFFFFF;
// Selected cells are drawn in navy (red in the low byte, blue in the high).
inline constexpr ColourValue kSketchSelected = 0x800000;

struct CellSketchColours {
    ColourValue fill = kSketchWhite;
    ColourValue outline = kSketchWhite;
    bool operator==(const CellSketchColours&) const = default;
};
using SketchColourGrid = std::array<std::array<CellSketchColours, kTableMaxRows>, kTableMaxColumns>;

// Puts the grid in order and gives every owner its colours. The fill is the
// cell's background colour, else its row's, else the table's, else white;
// the outline is white when the border reads as 0, else the cell's border
// colour, else the row's, else the table's, else white. Every slot inside
// an owner's block becomes covered, a slot of the table that is neither an
// owner nor covered by one (a stray) becomes a default cell, and the
// selection is cleared.
SketchColourGrid SketchColours(TableDesign& design);

struct SketchRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const SketchRect&) const = default;
};

// The rectangle of the owner at (column, row) on a sketch of the given size:
// equal columns and rows, inset by the sketch margin, cut at the sketch edge,
// never of negative size.
SketchRect CellSketchRect(const TableDesign& design, int column, int row, int sketchWidth,
                          int sketchHeight);

// The sketch margin a cell spacing gives: the spacing, between 0 and 2.
int SketchMarginFor(const std::string& cellSpacing);

// The thickness of the frame around the sketch: the border plus 1.
int SketchFrameWidth(const TTableProps& props);

// The hint of the owner at (column, row): "(c,r)" (1-based) and a line
// break, then its first 8 content lines each followed by a line break, or
// "Cellule vide".
std::string CellHint(const TableDesign& design, int column, int row);

} // namespace qm
