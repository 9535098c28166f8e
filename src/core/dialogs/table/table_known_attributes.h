#pragma once

#include "base/writing_style.h"

#include <string>
#include <string_view>

namespace qm {

// Which of a start tag's attributes the table designer has a field for.
// Those go to the designer's attribute readers; every other attribute, and
// one whose value the field cannot hold (an ALIGN=center table, a colour
// named "lightblue", FRAME=border), is carried through unchanged, so that
// writing the table again loses none. A second attribute of a name the
// designer knows is left out: browsers read only the first.
// Only what could not be read back as itself is not carried: text with a
// quote left open or holding a table tag ("<TD <CAPTION</TD>"); the loss
// check (table_content_check.h) then reports it.

enum class TablePart { Table, Caption, Row, Cell };

struct SortedTagAttributes {
    // " NAME=\"value\"" for each attribute the designer reads, in the form
    // its attribute readers take.
    std::string forDesigner;
    // " name=value" for each other attribute, exactly as written.
    std::string carried;
};

// Sorts the attributes of `inside`, the text between the element's name
// and its ">". A bare BORDER on a table means a border of 1, as in browsers.
// In the HTML5 style the declarations of a "style" attribute that a field's
// attribute says exactly (PresentationFromStyle) are read as that
// attribute; the others stay in the carried style.
SortedTagAttributes SortTagAttributes(std::string_view inside, TablePart part,
                                      WritingStyle style = WritingStyle::Classic);

} // namespace qm
