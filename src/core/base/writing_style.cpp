#include "base/writing_style.h"

#include <cctype>

namespace qm {

namespace {

bool StartsCharacterReference(std::string_view text, std::size_t amp) {
    std::size_t pos = amp + 1;
    if (pos < text.size() && text[pos] == '#') {
        ++pos;
        const bool hex = pos < text.size() && (text[pos] == 'x' || text[pos] == 'X');
        if (hex) ++pos;
        const std::size_t digits = pos;
        while (pos < text.size() && (hex ? std::isxdigit(static_cast<unsigned char>(text[pos]))
                                         : std::isdigit(static_cast<unsigned char>(text[pos]))))
            ++pos;
        return pos > digits && pos < text.size() && text[pos] == ';';
    }
    const std::size_t name = pos;
    while (pos < text.size() && std::isalnum(static_cast<unsigned char>(text[pos]))) ++pos;
    return pos > name && pos < text.size() && text[pos] == ';';
}

} // namespace


std::string_view WritingStyleWord(WritingStyle style) {
    return style == WritingStyle::Html5 ? "html5" : "classic";
}

std::optional<WritingStyle> ParseWritingStyle(std::string_view word) {
    if (word == "classic") return WritingStyle::Classic;
    if (word == "html5") return WritingStyle::Html5;
    return std::nullopt;
}

std::string EscapedAttributeValue(std::string_view value) {
    std::string escaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"') escaped += "&quot;";
        else if (c == '<') escaped += "&lt;";
        else if (c == '&' && i + 1 < value.size() &&
                 (std::isalnum(static_cast<unsigned char>(value[i + 1])) || value[i + 1] == '#') &&
                 !StartsCharacterReference(value, i))
            escaped += "&amp;";
        else escaped += c;
    }
    return escaped;
}

} // namespace qm
