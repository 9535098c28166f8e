/*
 * Splits a start tag's attribute text and finds the end of a tag while respecting quoted values.
 * SplitTagAttributes walks the text with SkipBlanks and ValueEnd and returns string_views into the
 * caller's text, so that text must outlive the returned attributes. FindTagEnd steps over quoted
 * values, so a ">" inside one does not end the tag. SameName compares a written name with an
 * uppercase one, folding only ASCII letters.
 */
#include "dialogs/table/table_tag_split.h"

namespace qm {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Only these five characters separate attributes and surround "="; any other whitespace is treated
// as part of a name or value.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    return at;
}

// Where the value starting at `at` ends: after its closing quote, or at the
// first blank or ">" for a bare value. npos for a quote never closed.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
    if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
        // The closing quote must match the opening one, so a single quote inside a double-quoted
        // value does not end it.
        const std::size_t close = text.find(text[at], at + 1);
        return close == npos ? npos : close + 1;
    }
    while (at < text.size() && !IsBlank(text[at]) && text[at] != '>')
        ++at;
    return at;
}

} // namespace

std::vector<WrittenAttribute> SplitTagAttributes(std::string_view inside) {
    std::vector<WrittenAttribute> attributes;
    std::size_t at = SkipBlanks(inside, 0);
    while (at < inside.size()) {
        const std::size_t nameStart = at;
        while (at < inside.size() && !IsBlank(inside[at]) && inside[at] != '=' && inside[at] != '>')
            ++at;
        // Stepping past one character keeps the loop advancing even when a name would be empty, so
        // a lone "=" or ">" becomes its own attribute instead of stalling the scan.
        if (at == nameStart)
            ++at; // a stray "=" or ">" is a name of its own
        WrittenAttribute attribute;
        attribute.name = inside.substr(nameStart, at - nameStart);
        std::size_t end = at;
        const std::size_t equals = SkipBlanks(inside, at);
        // A name that is itself "=" never takes a value; blanks may stand between a name and its
        // "=".
        if (equals < inside.size() && inside[equals] == '=' && attribute.name != "=") {
            const std::size_t valueStart = SkipBlanks(inside, equals + 1);
            std::size_t valueEnd = ValueEnd(inside, valueStart);
            if (valueEnd == npos)
                valueEnd = inside.size(); // an open quote runs to the end
            attribute.hasValue = true;
            const bool quoted = valueStart < inside.size() &&
                                (inside[valueStart] == '"' || inside[valueStart] == '\'');
            const std::size_t from = quoted ? valueStart + 1 : valueStart;
            std::size_t to = valueEnd;
            // Drops the closing quote only when it is there: for an unclosed quote valueEnd is the
            // end of the text, and the last character is kept unless it matches the quote. For
            // a="x the value is x.
            if (quoted && to > from && inside[to - 1] == inside[valueStart])
                --to;
            attribute.value = inside.substr(from, to - from);
            end = valueEnd;
        }
        // text runs from the name to the value's end, including any blanks around "=", or is just
        // the name when there is no value.
        attribute.text = inside.substr(nameStart, end - nameStart);
        attributes.push_back(attribute);
        at = SkipBlanks(inside, end);
    }
    return attributes;
}

std::size_t FindTagEnd(std::string_view text, std::size_t from) {
    std::size_t at = from;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '>')
            return at;
        if (c == '=') {
            const std::size_t valueStart = SkipBlanks(text, at + 1);
            // Only a quote right after "=" and its blanks opens a quoted value; quotes elsewhere
            // are stepped over like any other character.
            if (valueStart < text.size() && (text[valueStart] == '"' || text[valueStart] == '\'')) {
                const std::size_t close = text.find(text[valueStart], valueStart + 1);
                // With the quote never closed, falls back to a plain search from the start, which
                // may find a ">" inside the open value.
                if (close == npos)
                    return text.find('>', from);
                at = close + 1;
                continue;
            }
            // A bare value is left to the main loop, which stops at its first ">".
            at = valueStart;
            continue;
        }
        ++at;
    }
    return npos;
}

bool SameName(std::string_view name, std::string_view upperName) {
    if (name.size() != upperName.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Only ASCII a to z are folded, so upperName must already be uppercase to match; a
        // lowercase letter in upperName never matches.
        const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        if (upper != upperName[i])
            return false;
    }
    return true;
}

} // namespace qm
