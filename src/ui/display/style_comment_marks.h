#pragma once

#include <string>
#include <string_view>

namespace qm::ui {

// Pages of the time hide their style sheets from browsers that do not know
// the STYLE element inside "<!--" and "-->" (the style sheet editor writes
// them so); browsers that know it read the rules through the marks. Qt's
// HTML reader does not: it drops the whole sheet as a comment. This gives
// the page with those two marks blanked out inside every STYLE element (any
// case), every other byte in place, so that the viewer applies the rules.
std::string WithStyleCommentMarksBlanked(std::string_view html);

} // namespace qm::ui
