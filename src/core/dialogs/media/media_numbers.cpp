/*
 * Filters typed number fields. Each public rule parses the text with WholeNumber, then returns it
 * unchanged, returns a corrected number, or returns empty. Accepted text is returned as typed, so
 * "007" stays "007".
 */
#include "dialogs/media/media_numbers.h"

#include <algorithm>
#include <optional>

namespace qm {

namespace {

// An optional "-" and at least one digit, nothing else; the value is capped
// well above every field's range so that long digit runs cannot overflow.
std::optional<long> WholeNumber(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long value = 0;
    for (char c : text)
        value = std::min(value * 10 + (c - '0'), 1'000'000L);
    return negative ? -value : value;
}

} // namespace

std::string NonNegativeNumberText(std::string_view text) {
    const std::optional<long> value = WholeNumber(text);
    return value && *value >= 0 ? std::string(text) : std::string();
}

std::string PositiveNumberText(std::string_view text, int maximum) {
    const std::optional<long> value = WholeNumber(text);
    return value && *value >= 1 && *value <= maximum ? std::string(text) : std::string();
}

std::string RepetitionText(std::string_view text) {
    // Only the exact text "-1" passes here; "-01" falls through and becomes empty because it is
    // below 1.
    if (text == "-1")
        return "-1";
    return PositiveNumberText(text, kMediaNumberMax);
}

std::string VolumeText(std::string_view text) {
    const std::optional<long> value = WholeNumber(text);
    if (!value)
        return {};
    if (*value < 0)
        return "0";
    if (*value > kPercentMax)
        return std::to_string(kPercentMax);
    return std::string(text);
}

} // namespace qm
