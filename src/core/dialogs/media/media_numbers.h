#pragma once

#include <string>
#include <string_view>

namespace qm {

// What the number fields of the media and scrolling-text dialogs keep of a
// typed text. Each rule returns the text the field should show: the text
// itself when it is acceptable, a corrected number, or an empty text (the
// attribute is then not written).

// Border, width and height of an embedded module: a number from 0 up; a
// negative value or a text that is no number becomes empty.
std::string NonNegativeNumberText(std::string_view text);

// A number from 1 to `maximum`; 0, a larger value or a text that is no
// number becomes empty (scrolling amount, delay and spaces; the width and
// height of a banner, whose maximum is 100 with "%" and 9999 without).
std::string PositiveNumberText(std::string_view text, int maximum);

// A repetition count: "-1" (without end) or 1 to 9999; 0, another value or
// a text that is no number becomes empty.
std::string RepetitionText(std::string_view text);

// A volume from 0 to 100: below 0 becomes "0", above 100 becomes "100";
// a text that is no number becomes empty.
std::string VolumeText(std::string_view text);

inline constexpr int kMediaNumberMax = 9999;
inline constexpr int kPercentMax = 100;

} // namespace qm
