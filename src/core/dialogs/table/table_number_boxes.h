#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The rules of the number boxes on the designer's general properties: the
// table's width and height (with their "%" boxes), border, cell padding and
// cell spacing. Each takes the box's text and gives the text it keeps.

// The whole text (blanks around it ignored) as an integer with an optional
// sign; nothing when it is not one.
std::optional<int> ReadBoxNumber(std::string_view text);

// Width or height: 1..100 with "%", 1..9999 without; 0, a value outside
// the range or an unreadable text empties the box.
std::string SizeBoxText(std::string_view text, bool percent);

// Switching the "%" box on caps a value above 100 at "100"; switching it
// off keeps the text.
std::string SizeBoxAfterPercentSwitch(std::string_view text, bool percentOn);

// Border: a negative, unreadable or above-100 entry becomes "0".
std::string BorderBoxText(std::string_view text);
// Cell padding: a negative or unreadable entry becomes "1".
std::string PaddingBoxText(std::string_view text);
// Cell spacing: a negative or unreadable entry becomes "2".
std::string SpacingBoxText(std::string_view text);

inline constexpr int kSizeBoxPercentMax = 100;
inline constexpr int kSizeBoxPixelMax = 9999;
inline constexpr int kBorderBoxMax = 100;

} // namespace qm
