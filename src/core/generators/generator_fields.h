#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Rules the generators' pages share for reading their fields.

// A number field's value: the number when it is 1 or more; below 1, or no
// number at all, `fallback`.
int PositiveFieldValue(std::string_view text, int fallback);

// The font a font list starts on: "Times New Roman" when it is installed,
// else the first of the sorted families, else none.
std::string PreferredFont(const std::vector<std::string>& families);

// A multi-line field's text as the generators take it: each of its lines
// followed by CR LF (a break at the very end starts no further line).
std::string TextAreaText(std::string_view plainText);

} // namespace qm
