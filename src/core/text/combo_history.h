#pragma once

#include <string>
#include <vector>

namespace qm {

// The drop-down history of an editable list: a non-empty text goes to the
// top, an equal entry (exact comparison) further down is dropped, and the
// list never holds more than eight entries.
constexpr int kComboHistorySize = 8;
void RememberComboText(std::vector<std::string>& history, const std::string& text);

} // namespace qm
