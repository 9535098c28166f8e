#pragma once

#include "text/tag_commands.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace qm {

// The shared drop-down list of the palette has room for the longest list,
// the fourteen font sizes; the items a list does not use are hidden.
inline constexpr std::size_t kDropDownItems = 14;

// The variants offered under the palette button of that hint ("Police",
// "Style de titre", "Préformaté", "Nouvelle ligne", "Paragraphe"): the
// commands of the matching "Communs" sub-menu, in menu order, so the i-th
// item runs the i-th variant. Empty for any other hint.
std::vector<const TagCommand*> DropDownItems(std::string_view hint);

} // namespace qm
