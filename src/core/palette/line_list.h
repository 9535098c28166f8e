#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A list of lines kept as one ini value: the lines separated by ",", a line
// that is empty or holds a blank, a control character, a double quote or a
// comma enclosed in double quotes with its double quotes doubled. One empty
// line is therefore written as two double quotes, and no line as nothing.
std::string EncodeLineList(const std::vector<std::string>& lines);

// The inverse. Never fails: an unclosed quote runs to the end of the value,
// blanks between items are skipped, an unquoted item ends at a comma or a
// blank.
std::vector<std::string> DecodeLineList(std::string_view value);

// A text block's lines (split at CR LF) and back.
std::vector<std::string> SplitCrLfLines(std::string_view text);
std::string JoinCrLfLines(const std::vector<std::string>& lines);

} // namespace qm
