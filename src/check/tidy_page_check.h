#pragma once

#include "check/page_check.h"

#include <string_view>
#include <vector>

namespace qm {

// Checks a page's text (the buffer's bytes in `encoding`) with HTML Tidy,
// in French where Tidy has the message: its warnings and errors, in the
// order of the page. The text is only read. Safe to run in a thread of its
// own.
std::vector<CheckFinding> CheckPageText(std::string_view text, TextEncoding encoding);

} // namespace qm
