/*
 * Encodes a list of lines as one comma-separated value and decodes it back, and also splits and
 * joins CR LF text. An item that is empty or holds a blank, a control character, a quote or a
 * comma is quoted, with its quotes doubled. Decoding skips blanks around items, and an unquoted
 * item ends at a comma or a blank.
 */
#include "palette/line_list.h"

#include <algorithm>

namespace qm {

namespace {

// Blanks and control characters end an unquoted item, as they do for the
// profile lists this format comes from.
bool IsBlankOrControl(char c) {
    // The cast keeps bytes of 0x80 and above, such as accented Windows-1252 letters, from counting
    // as control characters.
    return static_cast<unsigned char>(c) <= ' ';
}

bool NeedsQuotes(std::string_view line) {
    // An empty line is quoted so that it survives as an item: {"a b", ""} encodes as "\"a
    // b\",\"\"".
    return line.empty() || std::any_of(line.begin(), line.end(), [](char c) {
               return IsBlankOrControl(c) || c == '"' || c == ',';
           });
}

std::string Quoted(std::string_view line) {
    std::string quoted = "\"";
    for (char c : line) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

} // namespace

std::string EncodeLineList(const std::vector<std::string>& lines) {
    std::string value;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            value += ',';
        value += NeedsQuotes(lines[i]) ? Quoted(lines[i]) : lines[i];
    }
    return value;
}

std::vector<std::string> DecodeLineList(std::string_view value) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    auto skipBlanks = [&] {
        while (at < value.size() && IsBlankOrControl(value[at]))
            ++at;
    };
    skipBlanks();
    while (at < value.size()) {
        std::string line;
        // A doubled quote inside becomes one quote; a quoted item with no closing quote runs to
        // the end of the value.
        if (value[at] == '"') {
            ++at;
            while (at < value.size()) {
                if (value[at] == '"') {
                    if (at + 1 < value.size() && value[at + 1] == '"') {
                        line += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                line += value[at++];
            }
        } else {
            // A blank ends an unquoted item even without a comma, so "ab cd" decodes as "ab" and
            // "cd".
            while (at < value.size() && value[at] != ',' && !IsBlankOrControl(value[at]))
                line += value[at++];
        }
        lines.push_back(std::move(line));
        skipBlanks();
        if (at < value.size() && value[at] == ',') {
            ++at;
            skipBlanks();
            // A comma at the very end still separates an empty last line.
            if (at == value.size())
                lines.emplace_back();
        }
    }
    return lines;
}

// Empty text gives one empty line, and "a\r\n" gives "a" and "", so JoinCrLfLines restores the
// text exactly.
std::vector<std::string> SplitCrLfLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            return lines;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
}

// Adds CR LF only between lines, so an empty last line restores a final line break.
std::string JoinCrLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += lines[i];
    }
    return text;
}

} // namespace qm
