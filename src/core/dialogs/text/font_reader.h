#pragma once

#include "dialogs/text/font_model.h"

#include <string_view>

namespace qm {

// A FONT element read back into the dialog's fields: FACE (the quoted names,
// `ReadQuotedList`, or one unquoted name), SIZE and COLOR are taken from its start tag only, so
// that a table's BGCOLOR or a rule's SIZE inside the content is not taken
// for the font's; attributes may stand on several lines. A style box is
// ticked when both its start and end tags occur in the element exactly (upper
// case); lower-case ones are the text's own. Absent attributes give the
// defaults; the reading never fails.
FontModel ReadFont(std::string_view tagText);

} // namespace qm
