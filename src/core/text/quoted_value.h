#pragma once

#include <string>
#include <string_view>

namespace qm {

// A free text as a double-quoted attribute value: a double quote or ">"
// inside it is written "&quot;" or "&gt;", so that the tag stays one tag and
// the program can read it back.
std::string QuotedValue(std::string_view text);

} // namespace qm
