#pragma once

#include "editor/display_styles.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Readers that pull one attribute out of a tag's text. The key is given as it
// must appear, upper case and with its "=" (for instance "WIDTH=" or
// " ALIGN="; a leading blank keeps " ALIGN=" from matching inside
// "VALIGN="). The tag text may be in any case: it is upper-cased only to find
// the key, so the values returned keep their case. The first occurrence of
// the key wins. No reader fails: a missing key gives the documented default.

// The value after the key: one leading double quote skipped, then up to the
// next double quote, ">" or the end, and, unless `allowSpaces`, up to the
// next blank, tab, CR or LF as well. Empty when the key is absent.
std::string ReadAttrValue(std::string_view key, std::string_view tag, bool allowSpaces);

// The leading decimal digits of the value (after one optional double quote)
// as a number; 0 when the value does not start with a digit, -1 when the key
// is absent. A digit run too long for an int stops where it still fits.
int ReadAttrNumber(std::string_view key, std::string_view tag);

// True when the key is absent or its value (as `ReadAttrValue` without
// spaces delimits it) holds a "%".
bool IsPercentValue(std::string_view key, std::string_view tag);

// Alignment codes, from a window of the 8 characters after the key (after
// one optional opening double quote).
enum : std::uint8_t { HAlignLeft = 1, HAlignCenter = 2, HAlignRight = 3, HAlignNone = 255 };
enum : std::uint8_t { VAlignNone = 0, VAlignTop = 1, VAlignBottom = 2, VAlignBaseline = 3 };

// RIGHT 3, else LEFT 1, else CENTER 2, else (or absent) 255.
std::uint8_t ReadHAlign(std::string_view key, std::string_view tag);
// BOTTOM 2, else TOP 1, else BASELINE 3, else (or absent) 0.
std::uint8_t ReadVAlign(std::string_view key, std::string_view tag);
// RIGHT 2, else CENTER 1, else (or absent) 0: the index of a left/centre/right list.
int ReadAlignIndex(std::string_view key, std::string_view tag);

// The double-quoted items following the key, separated by blanks and commas,
// up to the first character that does not open a quote.
std::vector<std::string> ReadQuotedList(std::string_view key, std::string_view tag);

// Given the text that follows an opening quote: one more leading quote
// skipped, the text up to and including the first double quote or ">";
// empty when neither occurs. Callers drop the last character.
std::string CutQuotedValue(std::string_view text);

// The text without CR and LF and without trailing blanks.
std::string FlattenLines(std::string_view text);

// The text without the blanks that lie outside double quotes.
std::string StripSpacesOutsideQuotes(std::string_view text);

// --- Colours -----------------------------------------------------------------

// Marks the absence of a colour; outside the 24-bit range of real colours.
constexpr ColourValue ColorNone = 0x1FFFFFFF;

// "#RRGGBB" (the "#" optional) or one of the sixteen HTML colour names
// ("red", "Navy") to a colour; black for anything else whose first six
// characters are not hexadecimal; `ColorNone` for an empty text.
ColourValue HtmlColorToColor(std::string_view text);

// "#RRGGBB" or "RRGGBB" to a colour; black for anything else.
ColourValue HexToColor(std::string_view text);

// "#RRGGBB" in upper-case hexadecimal; empty for `ColorNone`.
std::string ColorToHtml(ColourValue colour);

} // namespace qm
