#pragma once

#include "base/writing_style.h"

#include <string>
#include <string_view>

namespace qm {

// The check that a table written again lost nothing: every element name,
// every attribute name and every text character (outside tags, blanks
// aside; comments and scripts count as text) of the old table must still be
// in the new one, and no text may be added. Attributes the designer leaves
// out because their value is the one browsers take anyway do not count:
// CELLPADDING=1 and CELLSPACING=2 of the table, VALIGN=middle, ALIGN=center
// of a header cell, ALIGN=top of a caption, and a cell's COLSPAN or ROWSPAN
// (the reader cuts a span only where browsers cut it too).
struct TableLoss {
    enum class Kind { None, Element, Attribute, Text };
    Kind kind = Kind::None;
    std::string element;   // upper case; for `Element` and `Attribute`
    std::string attribute; // upper case; for `Attribute`
    std::string text;      // for `Text`: a few characters of the old text where it differs

    bool Lost() const { return kind != Kind::None; }
};

// A table written in the HTML5 style moves its presentation into style
// attributes and onto its cells: there the presentational attributes and
// the style attribute are left out of the comparison.
TableLoss FindTableLoss(std::string_view oldTable, std::string_view newTable,
                        WritingStyle style = WritingStyle::Classic);

// The loss in a few words, as `qmark-tool tables` reports it: "attribute
// CLASS of TD dropped", "element COLGROUP dropped", "text changed at "...""
std::string TableLossReason(const TableLoss& loss);

// The designer's question before it replaces a re-read table that would
// lose something (Windows-1252); empty when nothing would be lost.
std::string TableLossQuestion(const TableLoss& loss);

} // namespace qm
