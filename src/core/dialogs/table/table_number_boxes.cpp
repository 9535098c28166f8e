/*
 * Turns what was typed in the designer's number boxes into the text each box keeps. ReadBoxNumber
 * does the parsing, and each box function checks the number against its range. In range, the
 * number is written back out, so " +05 " becomes "5"; otherwise the box gets empty text or its
 * default.
 */
#include "dialogs/table/table_number_boxes.h"

#include <charconv>

namespace qm {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string NonNegativeOr(std::string_view text, int maximum, const char* fallback) {
    const std::optional<int> value = ReadBoxNumber(text);
    if (!value || *value < 0 || *value > maximum) return fallback;
    return std::to_string(*value);
}

} // namespace

std::optional<int> ReadBoxNumber(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars accepts a leading "-" but not "+", so a "+" is stripped here first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow sets an error and trailing text such as "12px" stops end short; both give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string SizeBoxText(std::string_view text, bool percent) {
    const std::optional<int> value = ReadBoxNumber(text);
    const int maximum = percent ? kSizeBoxPercentMax : kSizeBoxPixelMax;
    if (!value || *value <= 0 || *value > maximum) return {};
    return std::to_string(*value);
}

std::string SizeBoxAfterPercentSwitch(std::string_view text, bool percentOn) {
    const std::optional<int> value = ReadBoxNumber(text);
    // An unreadable text, or one at or below 100, is kept unchanged; "150" becomes "100".
    if (percentOn && value && *value > kSizeBoxPercentMax) return "100";
    return std::string(text);
}

std::string BorderBoxText(std::string_view text) { return NonNegativeOr(text, kBorderBoxMax, "0"); }

std::string PaddingBoxText(std::string_view text) { return NonNegativeOr(text, 1 << 30, "1"); }

std::string SpacingBoxText(std::string_view text) { return NonNegativeOr(text, 1 << 30, "2"); }

} // namespace qm
