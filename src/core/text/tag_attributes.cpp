#include "text/tag_attributes.h"

#include "base/ansi_case.h"
#include "text/attribute_readers.h"

#include <climits>

namespace qm {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The attribute name a reader-style key stands for: " ALIGN=" is ALIGN.
std::string_view KeyName(std::string_view key) {
    while (!key.empty() && IsSpace(key.front()))
        key.remove_prefix(1);
    while (!key.empty() && (IsSpace(key.back()) || key.back() == '=' || IsQuote(key.back())))
        key.remove_suffix(1);
    return key;
}

struct Scanner {
    std::string_view text;
    std::size_t at = 0;

    bool AtEnd() const { return at >= text.size(); }
    char Peek() const { return text[at]; }
    void SkipSpaces() {
        while (!AtEnd() && IsSpace(Peek()))
            ++at;
    }
    // A "/" directly before ">" marks an empty element, not a name.
    bool AtSelfClose() const {
        return Peek() == '/' && at + 1 < text.size() && text[at + 1] == '>';
    }
    // Past a quoted text opening at `at`; an unclosed quote runs to the next
    // ">" (or the end), as the older readers took it, so that a missing quote
    // does not swallow the rest of a document.
    // True when the closing quote was found.
    bool SkipQuoted() {
        const char quote = Peek();
        const std::size_t close = text.find(quote, at + 1);
        if (close != std::string_view::npos) {
            at = close + 1;
            return true;
        }
        const std::size_t bracket = text.find('>', at + 1);
        at = bracket == std::string_view::npos ? text.size() : bracket;
        return false;
    }
    std::string_view Name() {
        const std::size_t start = at;
        while (!AtEnd() && !IsSpace(Peek()) && Peek() != '=' && Peek() != '>' && !AtSelfClose())
            ++at;
        return text.substr(start, at - start);
    }
};

// A comma that continues a list of quoted values: blanks and a quote follow.
bool ListComma(std::string_view text, std::size_t at) {
    if (text[at] != ',')
        return false;
    ++at;
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    return at < text.size() && IsQuote(text[at]);
}

// Whether the last attribute read is a font's list of faces, which a
// quoted text or a comma may continue.
bool ContinuesList(std::string_view tagName, const std::vector<TagAttribute>& found) {
    if (found.empty() ||
        !(SameAttributeName(tagName, "FONT") || SameAttributeName(tagName, "BASEFONT")))
        return false;
    const TagAttribute& last = found.back();
    return last.quote == '"' && SameAttributeName(last.name, "FACE");
}

// Reads the start tag (or the run of attributes) at the beginning of `text`.
// `attributes` may be null when only the end is wanted.
std::size_t ScanTag(std::string_view text, std::string* tagName,
                    std::vector<TagAttribute>* attributes) {
    Scanner s{text};
    s.SkipSpaces();
    std::string_view name;
    if (!s.AtEnd() && s.Peek() == '<') {
        ++s.at;
        name = s.Name();
        if (tagName)
            *tagName = std::string(name);
    }
    std::vector<TagAttribute> found;
    while (true) {
        s.SkipSpaces();
        if (s.AtEnd())
            break;
        if (s.Peek() == '>') {
            if (attributes)
                *attributes = std::move(found);
            return s.at + 1;
        }
        if (s.AtSelfClose()) {
            ++s.at;
            continue;
        }
        const std::size_t begin = s.at;
        if (ContinuesList(name, found) && (IsQuote(s.Peek()) || ListComma(text, s.at))) {
            // A list value going on: it belongs to the attribute before.
            TagAttribute& last = found.back();
            if (IsQuote(s.Peek())) {
                const char quote = s.Peek();
                last.unclosed = s.SkipQuoted() ? 0 : quote;
            } else {
                ++s.at;
            }
            last.text = std::string(text.substr(last.begin, s.at - last.begin));
            continue;
        }
        TagAttribute attribute;
        attribute.begin = begin;
        if (IsQuote(s.Peek()) || s.Peek() == '=') {
            // Stray text with no name before it: kept as written.
            if (IsQuote(s.Peek())) {
                const char quote = s.Peek();
                attribute.unclosed = s.SkipQuoted() ? 0 : quote;
            } else {
                ++s.at;
            }
        } else {
            attribute.name = std::string(s.Name());
            const std::size_t afterName = s.at;
            s.SkipSpaces();
            if (!s.AtEnd() && s.Peek() == '=') {
                ++s.at;
                s.SkipSpaces();
                attribute.hasValue = true;
                if (!s.AtEnd() && IsQuote(s.Peek())) {
                    attribute.quote = s.Peek();
                    const std::size_t open = s.at;
                    const bool closed = s.SkipQuoted();
                    attribute.unclosed = closed ? 0 : attribute.quote;
                    const std::size_t valueEnd = closed ? s.at - 1 : s.at;
                    attribute.value = std::string(text.substr(open + 1, valueEnd - open - 1));
                } else {
                    const std::size_t start = s.at;
                    while (!s.AtEnd() && !IsSpace(s.Peek()) && s.Peek() != '>')
                        ++s.at;
                    attribute.value = std::string(text.substr(start, s.at - start));
                }
            } else {
                s.at = afterName;
            }
        }
        attribute.text = std::string(text.substr(begin, s.at - begin));
        found.push_back(std::move(attribute));
    }
    if (attributes)
        *attributes = std::move(found);
    return std::string_view::npos;
}

int AlignmentCode(std::string_view value,
                  std::initializer_list<std::pair<std::string_view, int>> words, int none) {
    const std::string window = AnsiUpperCase(value.substr(0, 8));
    for (const auto& [word, code] : words)
        if (window.find(word) != std::string::npos)
            return code;
    return none;
}

} // namespace

bool SameAttributeName(std::string_view name, std::string_view key) {
    key = KeyName(key);
    if (name.size() != key.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (Upper(name[i]) != Upper(key[i]))
            return false;
    return true;
}

TagAttributes::TagAttributes(std::string tag) : tag_(std::move(tag)) {
    end_ = ScanTag(tag_, &tagName_, &attributes_);
}

const TagAttribute* TagAttributes::Find(std::string_view name) const {
    for (const TagAttribute& attribute : attributes_)
        if (!attribute.name.empty() && SameAttributeName(attribute.name, name))
            return &attribute;
    return nullptr;
}

std::string TagAttributes::Value(std::string_view name) const {
    const TagAttribute* attribute = Find(name);
    return attribute ? attribute->value : std::string();
}

bool TagAttributes::ValueIs(std::string_view name, std::string_view value) const {
    const TagAttribute* attribute = Find(name);
    return attribute && attribute->hasValue &&
           AnsiUpperCase(attribute->value) == AnsiUpperCase(value);
}

int TagAttributes::Number(std::string_view name) const {
    const TagAttribute* attribute = Find(name);
    if (!attribute)
        return -1;
    int value = 0;
    for (const char c : attribute->value) {
        if (c < '0' || c > '9')
            break;
        const int digit = c - '0';
        if (value > (INT_MAX - digit) / 10)
            break;
        value = value * 10 + digit;
    }
    return value;
}

bool TagAttributes::IsPercent(std::string_view name) const {
    const TagAttribute* attribute = Find(name);
    return !attribute || attribute->value.find('%') != std::string::npos;
}

std::uint8_t TagAttributes::HAlign(std::string_view name) const {
    const TagAttribute* attribute = Find(name);
    if (!attribute)
        return HAlignNone;
    return static_cast<std::uint8_t>(AlignmentCode(
        attribute->value, {{"RIGHT", HAlignRight}, {"LEFT", HAlignLeft}, {"CENTER", HAlignCenter}},
        HAlignNone));
}

std::uint8_t TagAttributes::VAlign(std::string_view name) const {
    const TagAttribute* attribute = Find(name);
    if (!attribute)
        return VAlignNone;
    return static_cast<std::uint8_t>(AlignmentCode(
        attribute->value,
        {{"BOTTOM", VAlignBottom}, {"TOP", VAlignTop}, {"BASELINE", VAlignBaseline}}, VAlignNone));
}

int TagAttributes::AlignIndex(std::string_view name) const {
    const TagAttribute* attribute = Find(name);
    return attribute ? AlignmentCode(attribute->value, {{"RIGHT", 2}, {"CENTER", 1}}, 0) : 0;
}

std::vector<std::string> TagAttributes::QuotedList(std::string_view name) const {
    std::vector<std::string> items;
    const TagAttribute* attribute = Find(name);
    if (!attribute || attribute->quote != '"')
        return items;
    // The list starts at the value's opening quote, after the name and "=".
    const std::string_view text = attribute->text;
    std::size_t pos = text.find('"');
    while (pos < text.size() && text[pos] == '"') {
        const std::size_t close = text.find('"', pos + 1);
        const std::size_t end = close == std::string::npos ? text.size() : close;
        items.emplace_back(text.substr(pos + 1, end - pos - 1));
        pos = end + 1;
        while (pos < text.size() && (IsSpace(text[pos]) || text[pos] == ','))
            ++pos;
    }
    return items;
}

bool TagAttributes::QuotedTextHolds(std::string_view upper) const {
    for (const TagAttribute& attribute : attributes_) {
        const std::size_t quote = attribute.text.find_first_of("\"'");
        if (quote != std::string::npos &&
            AnsiUpperCase(attribute.text.substr(quote)).find(upper) != std::string::npos)
            return true;
    }
    return false;
}

std::string TagAttributes::UnknownText(std::initializer_list<std::string_view> known) const {
    return UnknownText(std::vector<std::string_view>(known));
}

std::string TagAttributes::UnknownText(const std::vector<std::string_view>& known) const {
    std::string out;
    for (const TagAttribute& attribute : attributes_) {
        bool isKnown = false;
        for (std::size_t i = 0; i < known.size() && !isKnown; ++i)
            isKnown = !attribute.name.empty() && SameAttributeName(attribute.name, known[i]);
        // A lone "=" is neither name nor value; carried, it would give the
        // writer's last flag attribute (NOSHADE, ISMAP) a value.
        if (isKnown || (attribute.name.empty() && attribute.text == "="))
            continue;
        out += ' ' + attribute.text;
        // A quote left open is closed, so that it cannot run on into what
        // the writer puts after it.
        if (attribute.unclosed)
            out += attribute.unclosed;
        // An "=" with no value (at a tag cut short) would take the next
        // attribute for its value: the empty value is written out.
        if (attribute.hasValue && !attribute.quote && attribute.value.empty())
            out += "\"\"";
        // A name read at the text's end ("o/" in a tag cut short) would,
        // followed by the writer's ">", lose its "/" to an empty-element mark.
        if (!attribute.hasValue && !attribute.name.empty() && attribute.name.ends_with('/'))
            out += ' ';
    }
    return out;
}

std::string TagAttributes::UnknownText(std::initializer_list<std::string_view> own,
                                       std::span<const std::string_view> events) const {
    std::vector<std::string_view> known(own);
    known.insert(known.end(), events.begin(), events.end());
    return UnknownText(known);
}

std::size_t StartTagEnd(std::string_view text, std::size_t from) {
    if (from >= text.size())
        return std::string_view::npos;
    const std::size_t end = ScanTag(text.substr(from), nullptr, nullptr);
    return end == std::string_view::npos ? end : from + end;
}

std::string QuotedAttributeValue(std::string_view value) {
    const bool hasDouble = value.find('"') != std::string_view::npos;
    const bool hasSingle = value.find('\'') != std::string_view::npos;
    if (hasDouble && !hasSingle)
        return "'" + std::string(value) + "'";
    // Both quotes but no blank or ">": unquoted, as such a value is read.
    if (hasDouble && value.find_first_of(" \t\r\n\f>") == std::string_view::npos &&
        !IsQuote(value.front()))
        return std::string(value);
    std::string out = "\"";
    for (const char c : value)
        out += c == '"' ? std::string("&quot;") : std::string(1, c);
    return out + '"';
}

} // namespace qm
