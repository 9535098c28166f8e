/*
 * Helpers the applet and object dialogs share for reading and writing element attributes. Number
 * fields are normalized, ALIGN keywords map to list items and back, and optional attributes are
 * written only when their field is set. ElementStartTag decides where a start tag ends when a
 * quote left open would otherwise run on into the parameters; ReadElementParameters uses its
 * length as the point where the content starts.
 */
#include "dialogs/objects/object_fields.h"

#include "scripting/script_events.h"
#include "base/ansi_case.h"
#include "text/quoted_value.h"

#include <algorithm>
#include <charconv>

namespace qm {

std::string NormalizeObjectNumber(std::string_view text) {
    // A text longer than the digits plus six characters is rejected before any parsing.
    if (text.empty() || text.size() > static_cast<std::size_t>(kObjectNumberDigits) + 6)
        return {};
    int value = -1;
    // from_chars must consume the whole text. So "0042" gives "42", while " 42" and "42px" give
    // empty, and "-1" and "10000" fail the range check.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > kObjectNumberMax)
        return {};
    return std::to_string(value);
}

std::vector<std::string_view> HeldNumberAttributes(const TagAttributes& attributes,
                                                   std::initializer_list<std::string_view> names) {
    std::vector<std::string_view> held;
    for (std::string_view name : names)
        if (!attributes.Has(name) || !NormalizeObjectNumber(attributes.Value(name)).empty())
            held.push_back(name);
    return held;
}

ObjectAlign ObjectAlignFromValue(std::string_view value) {
    const std::string lower = AnsiLowerCase(value);
    for (int i = 0; i < kObjectAlignCount; ++i)
        if (!kObjectAlignValues[i].empty() && lower == kObjectAlignValues[i])
            return static_cast<ObjectAlign>(i);
    return ObjectAlign::Left;
}

std::string ObjectAlignAttribute(ObjectAlign align) {
    // The enum value indexes the keyword table directly, so its order must match
    // kObjectAlignValues.
    const std::string_view value = kObjectAlignValues[static_cast<int>(align)];
    return value.empty() ? std::string() : " ALIGN=" + std::string(value);
}

std::string_view ElementStartTag(std::string_view element) {
    const std::string_view tag = StartTagOf(element);
    // plain is the first ">" of any kind. When the quote-aware tag ends there or before it, the
    // two agree and the tag stands.
    const std::size_t plain = element.find('>');
    if (plain == std::string_view::npos || tag.size() <= plain + 1)
        return tag;
    // A quote left open makes the parameters look like part of the tag:
    // the quoted tag has no ">" of its own, or a quoted text holds a PARAM
    // while none follows the tag inside the element. Neither depends on
    // where the attributes stand, so a tag the writer puts together reads
    // back the same way.
    if (!tag.ends_with('>'))
        return element.substr(0, plain + 1);
    if (!TagAttributes(std::string(tag)).QuotedTextHolds("<PARAM"))
        return tag;
    // The content is upper-cased so that PARAM and the end tags match in any case. If neither end
    // tag is present, min gives npos and the whole rest is searched.
    const std::string content = AnsiUpperCase(element.substr(tag.size()));
    const std::size_t end = std::min(content.find("</APPLET"), content.find("</OBJECT"));
    return content.substr(0, end).find("<PARAM") == std::string::npos
               ? element.substr(0, plain + 1)
               : tag;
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
