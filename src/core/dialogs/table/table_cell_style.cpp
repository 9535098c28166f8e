/*
 * Undoes what the HTML5 writer puts on each cell. The carried attributes of the owner cells are
 * parsed by wrapping them in a dummy "<X ...>" tag. A pixel padding that every owner cell shares
 * moves to the table's cellPadding field. A "1px solid" border is dropped from the cells when the
 * table's own border is positive. Both edits rewrite carriedAttributes through WithoutDeclaration,
 * which rebuilds the other attributes from their own text.
 */
#include "dialogs/table/table_cell_style.h"

#include "dialogs/table/table_number_boxes.h"
#include "text/presentational_css.h"
#include "text/tag_attributes.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace qm {

namespace {

// The owner cells of the table, in order.
std::vector<TTableCell*> OwnerCells(TableDesign& design) {
    // Covered slots are skipped, so a merged block counts once.
    std::vector<TTableCell*> cells;
    for (int row = 0; row < design.rowCount; ++row)
        for (int column = 0; column < design.columnCount; ++column)
            if (design.Slot(column, row).IsOwner()) cells.push_back(&design.Slot(column, row));
    return cells;
}

std::string StyleOf(const std::string& carried) {
    // Without a STYLE attribute the style is empty.
    const TagAttributes read("<X" + carried + ">");
    const TagAttribute* style = read.Find("STYLE");
    return style ? style->value : std::string();
}

// The carried attributes without the declaration of `property`; the style
// goes when nothing is left in it.
std::string WithoutDeclaration(const std::string& carried, std::string_view property) {
    const TagAttributes read("<X" + carried + ">");
    std::string rebuilt;
    for (const TagAttribute& attribute : read.All()) {
        // Other attributes keep their original text, each preceded by a blank.
        if (!SameAttributeName(attribute.name, "STYLE")) {
            rebuilt += " " + attribute.text;
            continue;
        }
        std::vector<CssDeclaration> declarations = ParseStyleDeclarations(attribute.value);
        // Every declaration of the property goes, not just the first, and the rest keep their
        // order.
        std::erase_if(declarations,
                      [&](const CssDeclaration& d) { return d.property == property; });
        // A style left with no declarations is dropped rather than written empty.
        if (!declarations.empty())
            rebuilt += " " + attribute.name + "=" + QuotedAttributeValue(StyleText(declarations));
    }
    return rebuilt;
}

// "12px" as 12.
std::optional<int> Pixels(const std::string& value) {
    // "12px" reads ReadBoxNumber("12"), while "px" alone or "12pt" gives nothing.
    if (value.size() < 3 || value.substr(value.size() - 2) != "px") return std::nullopt;
    return ReadBoxNumber(value.substr(0, value.size() - 2));
}

} // namespace

void LiftCellStyleToTable(TableDesign& design, bool tableNamesCellPadding) {
    const std::vector<TTableCell*> cells = OwnerCells(design);
    if (cells.empty()) return;
    const auto declared = [](const TTableCell* cell, std::string_view property) {
        return DeclarationValue(ParseStyleDeclarations(StyleOf(cell->carriedAttributes)), property);
    };
    // The first cell's padding is the candidate; an empty or non-pixel value fails Pixels and
    // lifts nothing.
    const std::string padding = declared(cells.front(), "padding");
    const std::optional<int> pixels = Pixels(padding);
    const bool shared = std::all_of(cells.begin(), cells.end(), [&](const TTableCell* cell) {
        return declared(cell, "padding") == padding;
    });
    // Three cells with "padding: 4px" and no CELLPADDING on the table give cellPadding "4" and
    // lose the declaration. One cell with "5px" instead leaves them all as they are.
    if (!tableNamesCellPadding && pixels && *pixels >= 0 && shared) {
        design.props.cellPadding = std::to_string(*pixels);
        for (TTableCell* cell : cells)
            cell->carriedAttributes = WithoutDeclaration(cell->carriedAttributes, "padding");
    }
    // This step is independent of the padding step; a zero or unreadable table border keeps the
    // cells' borders.
    const std::optional<int> border = ReadBoxNumber(design.props.border);
    if (border && *border > 0)
        for (TTableCell* cell : cells)
            if (declared(cell, "border") == "1px solid")
                cell->carriedAttributes = WithoutDeclaration(cell->carriedAttributes, "border");
}

} // namespace qm
