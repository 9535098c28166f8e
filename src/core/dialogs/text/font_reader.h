#pragma once

#include "dialogs/text/font_model.h"

#include <string>
#include <string_view>

namespace qm {

// A FONT element read back into the dialog's fields: FACE (the quoted names,
// `ReadQuotedList`, or one unquoted name), SIZE, COLOR and the events are
// taken from its start tag only, so that a table's BGCOLOR or a rule's SIZE
// inside the content is not taken for the font's, and only where they are
// attributes, not inside a quoted value; attributes may stand on several
// lines. A style box is ticked when both its start and end tags occur in
// the element's content exactly (upper case); lower-case ones are the
// text's own.
// Absent attributes give the defaults; the reading never fails.
FontModel ReadFont(std::string_view tagText);

// The element without its first FONT start tag (up to its first ">" outside
// quotes) and its last "</FONT" end tag, its own, both in any case.
std::string FontElementContent(std::string element);

// Whether `content` holds both tags of `style`, exactly as they are written.
bool HasStyle(std::string_view content, const FontStyle& style);

} // namespace qm
