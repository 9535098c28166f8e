#pragma once

#include <cstdint>

namespace qm {

// The three lexical classes of the source view. The numbers are the
// colouring states and the style numbers used by the on-screen buffer.
enum class CharClass : std::uint8_t { Text = 0, Tag = 1, Comment = 2 };

} // namespace qm
