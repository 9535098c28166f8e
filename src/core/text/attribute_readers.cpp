/*
 * Pulls attribute values, numbers, alignments, quoted lists and colours out of the raw text of a
 * tag, and turns colours back into #RRGGBB. Every lookup goes through ValueStart, which searches
 * an upper-cased copy of the tag. Keys must therefore be given in upper case, and the first
 * substring hit wins. Readers then skip one opening quote and scan the original text.
 */
#include "text/attribute_readers.h"

#include "base/ansi_case.h"

#include <climits>
#include <initializer_list>

namespace qm {
namespace {

// Where the value after `key` starts in `tag`, or npos when the key is absent.
std::size_t ValueStart(std::string_view key, std::string_view tag) {
    // Upper-casing maps each byte to exactly one byte, so an index in the copy is the same index
    // in tag.
    const std::size_t at = AnsiUpperCase(tag).find(key);
    return at == std::string::npos ? at : at + key.size();
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

struct AlignWord {
    std::string_view word;
    int code;
};

// The code of the first word (in the given order) found among the 8
// characters after the key, an opening quote skipped; `none` without a word
// or without the key.
int ReadAlignment(std::string_view key, std::string_view tag,
                  std::initializer_list<AlignWord> words, int none) {
    std::size_t start = ValueStart(key, tag);
    if (start == std::string::npos)
        return none;
    if (start < tag.size() && tag[start] == '"')
        ++start;
    // Matching is by substring within the window, so a value of LEFTWARD still reads as left; the
    // first listed word found wins.
    const std::string window = AnsiUpperCase(tag.substr(start, 8));
    for (const AlignWord& w : words)
        if (window.find(w.word) != std::string::npos)
            return w.code;
    return none;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Six hexadecimal digits RRGGBB to a colour, or black when they are not.
ColourValue SixDigitsToColor(std::string_view digits) {
    // Characters after the sixth are ignored, while fewer than six or any non-hex digit gives 0.
    // Example: FF8000 gives red 255, green 128, blue 0.
    if (digits.size() < 6)
        return 0;
    int value[6];
    for (int i = 0; i < 6; ++i) {
        value[i] = HexDigit(digits[static_cast<std::size_t>(i)]);
        if (value[i] < 0)
            return 0;
    }
    return MakeColour(static_cast<std::uint8_t>(value[0] * 16 + value[1]),
                      static_cast<std::uint8_t>(value[2] * 16 + value[3]),
                      static_cast<std::uint8_t>(value[4] * 16 + value[5]));
}

// The sixteen colour names of HTML 3.2. A name is read as its colour, so
// that re-editing an element written with COLOR="red" keeps it red instead
// of writing it back black.
ColourValue NamedColour(std::string_view text) {
    static constexpr struct {
        std::string_view name;
        ColourValue colour;
    } kNames[] = {
        {"BLACK", MakeColour(0, 0, 0)},         {"SILVER", MakeColour(0xC0, 0xC0, 0xC0)},
        {"GRAY", MakeColour(0x80, 0x80, 0x80)}, {"WHITE", MakeColour(0xFF, 0xFF, 0xFF)},
        {"MAROON", MakeColour(0x80, 0, 0)},     {"RED", MakeColour(0xFF, 0, 0)},
        {"PURPLE", MakeColour(0x80, 0, 0x80)},  {"FUCHSIA", MakeColour(0xFF, 0, 0xFF)},
        {"GREEN", MakeColour(0, 0x80, 0)},      {"LIME", MakeColour(0, 0xFF, 0)},
        {"OLIVE", MakeColour(0x80, 0x80, 0)},   {"YELLOW", MakeColour(0xFF, 0xFF, 0)},
        {"NAVY", MakeColour(0, 0, 0x80)},       {"BLUE", MakeColour(0, 0, 0xFF)},
        {"TEAL", MakeColour(0, 0x80, 0x80)},    {"AQUA", MakeColour(0, 0xFF, 0xFF)},
    };
    // The whole text must equal a name once upper-cased, so Red matches but Red with a trailing
    // space does not.
    const std::string upper = AnsiUpperCase(text);
    for (const auto& named : kNames)
        if (upper == named.name)
            return named.colour;
    return ColorNone;
}

} // namespace

std::string ReadAttrValue(std::string_view key, std::string_view tag, bool allowSpaces) {
    std::size_t pos = ValueStart(key, tag);
    if (pos == std::string::npos)
        return {};
    if (pos < tag.size() && tag[pos] == '"')
        ++pos;
    std::size_t end = pos;
    while (end < tag.size()) {
        const char c = tag[end];
        if (c == '"' || c == '>')
            break;
        // Example with key SRC=: the tag <IMG SRC="a b.gif"> gives a without allowSpaces and a
        // b.gif with it. A missing key and an empty value both give an empty string.
        if (!allowSpaces && (IsBlank(c) || c == '\r' || c == '\n'))
            break;
        ++end;
    }
    return std::string(tag.substr(pos, end - pos));
}

int ReadAttrNumber(std::string_view key, std::string_view tag) {
    std::size_t pos = ValueStart(key, tag);
    // -1 marks a missing key. A value with no leading digit, such as -5 or auto, gives 0.
    if (pos == std::string::npos)
        return -1;
    if (pos < tag.size() && tag[pos] == '"')
        ++pos;
    int value = 0;
    for (; pos < tag.size() && tag[pos] >= '0' && tag[pos] <= '9'; ++pos) {
        const int digit = tag[pos] - '0';
        // Stops before the value would pass INT_MAX and keeps the digits read so far; 120% gives
        // 120, since reading halts at the first non-digit.
        if (value > (INT_MAX - digit) / 10)
            break;
        value = value * 10 + digit;
    }
    return value;
}

bool IsPercentValue(std::string_view key, std::string_view tag) {
    // A missing key counts as a percentage.
    if (ValueStart(key, tag) == std::string::npos)
        return true;
    return ReadAttrValue(key, tag, false).find('%') != std::string::npos;
}

std::uint8_t ReadHAlign(std::string_view key, std::string_view tag) {
    return static_cast<std::uint8_t>(ReadAlignment(
        key, tag, {{"RIGHT", HAlignRight}, {"LEFT", HAlignLeft}, {"CENTER", HAlignCenter}},
        HAlignNone));
}

std::uint8_t ReadVAlign(std::string_view key, std::string_view tag) {
    return static_cast<std::uint8_t>(ReadAlignment(
        key, tag, {{"BOTTOM", VAlignBottom}, {"TOP", VAlignTop}, {"BASELINE", VAlignBaseline}},
        VAlignNone));
}

int ReadAlignIndex(std::string_view key, std::string_view tag) {
    return ReadAlignment(key, tag, {{"RIGHT", 2}, {"CENTER", 1}}, 0);
}

std::vector<std::string> ReadQuotedList(std::string_view key, std::string_view tag) {
    std::vector<std::string> items;
    std::size_t pos = ValueStart(key, tag);
    if (pos == std::string::npos)
        return items;
    // The value must start with a quote directly after the key. Blanks and commas between quoted
    // items are skipped, and reading ends at the first other character. Example: KEY"a", "b" x
    // gives a and b.
    while (pos < tag.size() && tag[pos] == '"') {
        const std::size_t close = tag.find('"', pos + 1);
        // An unclosed quote takes the rest of the tag as the last item.
        const std::size_t end = close == std::string::npos ? tag.size() : close;
        items.emplace_back(tag.substr(pos + 1, end - pos - 1));
        pos = end + 1;
        while (pos < tag.size() && (IsBlank(tag[pos]) || tag[pos] == ','))
            ++pos;
    }
    return items;
}

std::string CutQuotedValue(std::string_view text) {
    if (!text.empty() && text.front() == '"')
        text.remove_prefix(1);
    const std::size_t end = text.find_first_of("\">");
    if (end == std::string::npos)
        return {};
    // The result keeps the closing quote or '>': "abc" x gives abc followed by its closing quote.
    // With neither character present, the result is empty.
    return std::string(text.substr(0, end + 1));
}

std::string FlattenLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != '\r' && c != '\n')
            out += c;
    // Only trailing blanks are trimmed; leading ones stay.
    while (!out.empty() && IsBlank(out.back()))
        out.pop_back();
    return out;
}

std::string StripSpacesOutsideQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        // Quote characters are kept, and only the space byte is dropped, not tabs: A = "b c"
        // becomes A="b c".
        if (c != ' ' || quoted)
            out += c;
    }
    return out;
}

ColourValue HtmlColorToColor(std::string_view text) {
    if (text.empty())
        return ColorNone;
    if (text.front() == '#')
        text.remove_prefix(1);
    const ColourValue named = NamedColour(text);
    // Names are tried before digits. Digits that do not parse give 0 rather than ColorNone, so a
    // lone # gives 0.
    return named != ColorNone ? named : SixDigitsToColor(text);
}

ColourValue HexToColor(std::string_view text) {
    // The '#' is removed only when the text is exactly seven characters long; any other length
    // apart from six gives 0.
    if (text.size() == 7 && text.front() == '#')
        text.remove_prefix(1);
    return text.size() == 6 ? SixDigitsToColor(text) : 0;
}

std::string ColorToHtml(ColourValue colour) {
    if (colour == ColorNone)
        return {};
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (const std::uint8_t part : {RedOf(colour), GreenOf(colour), BlueOf(colour)}) {
        // Writes two upper-case digits per channel: red 255, green 128, blue 0 gives #FF8000.
        out += kDigits[part >> 4];
        out += kDigits[part & 0xF];
    }
    return out;
}

} // namespace qm
