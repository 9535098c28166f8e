#pragma once

namespace qm {

// The free-text fields of both form dialogs (names, values, the action,
// the target) hold at most this many characters.
inline constexpr int kFormTextLimit = 256;

} // namespace qm
