#pragma once

#include "dialogs/element_insertion.h"
#include "dialogs/objects/parameter_list.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The lines of an element with parameters: its start tag, then each
// parameter and each line of kept content after two blanks, then its end
// tag, every line ended by CR LF.
ElementLines ParameterElementLines(const std::string& startTag, const ParameterList& parameters,
                                   const std::vector<std::string>& otherContent,
                                   std::string_view endTag);

} // namespace qm
