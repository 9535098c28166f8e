/*
 * Rebuilds a re-saved text so that unchanged lines keep the line end they had on disk, and tells
 * whether a text mixes kinds of line end. Both texts are cut into content and end by SplitLines. A
 * matching prefix and suffix, judged by SameLine, then decide which old end each new line takes.
 */
#include "base/mixed_line_ends.h"

#include <algorithm>
#include <vector>

namespace qm {

namespace {

struct Line {
    std::string_view content;
    std::string_view end; // "\r\n", "\n", "\r" or empty for a last line without one
};

std::vector<Line> SplitLines(std::string_view bytes) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t at = bytes.find_first_of("\r\n", start);
        if (at == std::string_view::npos) {
            lines.push_back({bytes.substr(start), {}});
            break;
        }
        // A CR counts as part of CR LF only when the LF follows it inside the text, so a CR as the
        // very last byte is a line end of its own.
        const std::size_t endLength = bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
        lines.push_back({bytes.substr(start, at - start), bytes.substr(at, endLength)});
        start = at + endLength;
    }
    return lines;
}

bool SameLine(const Line& a, const Line& b) {
    // Ends are compared only for being present, because the new text writes a single kind of end
    // throughout. Two lines match when their text matches and both or neither have an end.
    return a.content == b.content && a.end.empty() == b.end.empty();
}

} // namespace

bool HasMixedLineEnds(std::string_view bytes) {
    bool crlf = false, lf = false, cr = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            crlf = true;
            ++i;
        } else if (bytes[i] == '\r') {
            cr = true;
        } else if (bytes[i] == '\n') {
            lf = true;
        }
        if (int(crlf) + int(lf) + int(cr) > 1) return true;
    }
    return false;
}

std::string KeepMixedLineEnds(std::string_view oldBytes, std::string_view newBytes) {
    const std::vector<Line> before = SplitLines(oldBytes);
    const std::vector<Line> after = SplitLines(newBytes);
    std::size_t prefix = 0;
    const std::size_t shorter = std::min(before.size(), after.size());
    while (prefix < shorter && SameLine(before[prefix], after[prefix])) ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           SameLine(before[before.size() - 1 - suffix], after[after.size() - 1 - suffix]))
        ++suffix;
    const bool sameCount = before.size() == after.size();

    std::string out;
    out.reserve(newBytes.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        const Line& line = after[i];
        out.append(line.content);
        if (line.end.empty()) continue;
        // Example: old "a\r\nb\nc\n", new "a\r\nB\r\nc\r\n" gives prefix 1, suffix 1 and the same
        // count, so the result is "a\r\nB\nc\n".
        const bool kept = i < prefix || i >= after.size() - suffix;
        // A line after the prefix sits as far from the end as its old twin.
        const std::size_t twin = i < prefix || sameCount ? i : i + before.size() - after.size();
        if ((kept || sameCount) && !before[twin].end.empty())
            out.append(before[twin].end);
        else
            out.append(line.end);
    }
    return out;
}

} // namespace qm
