#include "dialogs/objects/object_fields.h"

#include "scripting/script_events.h"
#include "base/ansi_case.h"
#include "text/quoted_value.h"

#include <algorithm>
#include <charconv>

namespace qm {

std::string NormalizeObjectNumber(std::string_view text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(kObjectNumberDigits) + 6)
        return {};
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > kObjectNumberMax)
        return {};
    return std::to_string(value);
}

ObjectAlign ObjectAlignFromValue(std::string_view value) {
    const std::string lower = AnsiLowerCase(value);
    for (int i = 0; i < kObjectAlignCount; ++i)
        if (!kObjectAlignValues[i].empty() && lower == kObjectAlignValues[i])
            return static_cast<ObjectAlign>(i);
    return ObjectAlign::Left;
}

std::string ObjectAlignAttribute(ObjectAlign align) {
    const std::string_view value = kObjectAlignValues[static_cast<int>(align)];
    return value.empty() ? std::string() : " ALIGN=" + std::string(value);
}

std::string_view ElementStartTag(std::string_view element) {
    // A quote left open makes the whole text look like one tag.
    const std::string_view tag = StartTagOf(element);
    if (std::count(tag.begin(), tag.end(), '"') % 2 == 0)
        return tag;
    const std::size_t close = element.find('>');
    return close == std::string_view::npos ? element : element.substr(0, close + 1);
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string OptionalQuoted(std::string_view key, std::string_view value) {
    return value.empty() ? std::string() : " " + std::string(key) + "=" + QuotedValue(value);
}

std::string OptionalNumber(std::string_view key, std::string_view number) {
    return number.empty() ? std::string() : " " + std::string(key) + "=" + std::string(number);
}

} // namespace qm
