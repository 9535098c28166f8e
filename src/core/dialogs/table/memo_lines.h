#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The lines of a multi-line editor's text, as the dialogs keep them: a line
// break is CR LF or LF, and a break at the very end starts no further line,
// so an empty text has no lines and "a\r\n" has one.
std::vector<std::string> MemoLines(std::string_view text);

// The lines joined with LF, as the editor widget shows them.
std::string MemoText(const std::vector<std::string>& lines);

} // namespace qm
