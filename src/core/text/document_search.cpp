#include "text/document_search.h"

#include "editor/edit_buffer.h"
#include "base/ansi_case.h"

#include <algorithm>

namespace qm {
namespace {

// Bytes read per step when a search runs over more than one line.
constexpr int kChunk = 64 * 1024;

// One document line: [start, end) without its line break; `next` is the
// start of the following line, or -1 for the last line.
struct Line {
    int start;
    int end;
    int next;
};

int LineStartBefore(const EditBuffer& buffer, int pos) {
    // Lines are usually short: read back a little first, more when needed.
    for (int step = 256; pos > 0; step = std::min(step * 2, kChunk)) {
        const int from = std::max(0, pos - step);
        const std::string piece = buffer.TextRange(from, pos - from);
        const std::size_t lf = piece.rfind('\n');
        if (lf != std::string::npos)
            return from + static_cast<int>(lf) + 1;
        pos = from;
    }
    return 0;
}

Line LineAt(const EditBuffer& buffer, int pos) {
    Line line{LineStartBefore(buffer, pos), 0, -1};
    const int lf = buffer.Find("\n", pos);
    line.end = lf < 0 ? buffer.Length() : lf;
    if (lf >= 0)
        line.next = lf + 1;
    if (line.end > line.start && buffer.CharAt(line.end - 1) == '\r')
        --line.end;
    return line;
}

// The first occurrence of `upperNeedle` on `line`, or -1.
int FindOnLine(const EditBuffer& buffer, std::string_view upperNeedle, const Line& line) {
    return FindNoCase(buffer, upperNeedle, line.start, line.end);
}

// The caret's line, then the lines before it (`backwards`) or after it, each
// only at its first occurrence of `text`. On the caret's line that occurrence
// must start two characters before the caret (backwards) or at or after it.
int FindFromCaretLine(const EditBuffer& buffer, std::string_view text, bool backwards) {
    const std::string needle = AnsiUpperCase(text);
    if (needle.empty())
        return 0;
    const int caret = buffer.Caret();
    Line line = LineAt(buffer, caret);
    const int hit = FindOnLine(buffer, needle, line);
    if (backwards ? hit >= 0 && hit <= caret - 2 : hit >= caret)
        return hit + 1;
    while (backwards ? line.start > 0 : line.next >= 0) {
        line = LineAt(buffer, backwards ? line.start - 1 : line.next);
        const int found = FindOnLine(buffer, needle, line);
        if (found >= 0)
            return found + 1;
    }
    return 0;
}

} // namespace

bool IsAnsiLetter(char c) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    if (u >= 0xC0)
        return u != 0xD7 && u != 0xF7;
    switch (u) {
    case 0x83:
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xB5:
    case 0xBA:
        return true;
    default:
        return false;
    }
}

int FindNoCase(const EditBuffer& buffer, std::string_view upperNeedle, int from, int limit) {
    const int needle = static_cast<int>(upperNeedle.size());
    if (needle == 0)
        return -1;
    if (limit < 0 || limit > buffer.Length())
        limit = buffer.Length();
    // Consecutive pieces overlap by one needle less one byte, so a match
    // across a piece border is still found.
    for (int pos = std::max(0, from); pos + needle <= limit; pos += kChunk) {
        const int length = std::min(kChunk + needle - 1, limit - pos);
        const std::string piece = AnsiUpperCase(buffer.TextRange(pos, length));
        const std::size_t hit = piece.find(upperNeedle);
        if (hit != std::string::npos)
            return pos + static_cast<int>(hit);
    }
    return -1;
}

int FindBeforeCaret(const EditBuffer& buffer, std::string_view text) {
    return FindFromCaretLine(buffer, text, true);
}

int FindAfterCaret(const EditBuffer& buffer, std::string_view text) {
    return FindFromCaretLine(buffer, text, false);
}

bool SelectBetweenMarkers(EditBuffer& buffer, std::string_view startMarker,
                          std::string_view endMarker, bool inclusive) {
    const std::string start = AnsiUpperCase(startMarker);
    const std::string end = AnsiUpperCase(endMarker);
    const int s = FindNoCase(buffer, start, 0);
    if (s < 0)
        return false;
    const int afterStart = s + static_cast<int>(start.size());
    const int e = FindNoCase(buffer, end, afterStart);
    if (e < 0)
        return false;
    if (inclusive)
        buffer.SetSelection(s, e + static_cast<int>(end.size()) - s);
    else
        buffer.SetSelection(afterStart, e - afterStart);
    return true;
}

std::string ReadElementContent(const EditBuffer& buffer, std::string_view startMarker,
                               std::string_view endMarker) {
    const std::string start = AnsiUpperCase(startMarker);
    const std::string end = AnsiUpperCase(endMarker);
    if (start.empty() || end.empty())
        return {};
    const int endLength = static_cast<int>(end.size());
    // Whether an end marker exists anywhere after the current line; once it
    // does not, only a start and end on one line can still succeed.
    bool endFurtherOn = true;
    int from = 0;
    for (;;) {
        const int s = FindNoCase(buffer, start, from);
        if (s < 0)
            return {};
        const Line line = LineAt(buffer, s);
        const int sameLine = FindNoCase(buffer, end, s + static_cast<int>(start.size()), line.end);
        if (sameLine >= 0)
            return buffer.TextRange(s, sameLine + endLength - s);
        if (FindNoCase(buffer, "<", s + 1, line.end) >= 0)
            return {};
        if (line.next < 0)
            return {};
        if (endFurtherOn) {
            const int later = FindNoCase(buffer, end, line.next);
            if (later >= 0) {
                std::string text = buffer.TextRange(s, later + endLength - s);
                std::string joined;
                joined.reserve(text.size());
                for (std::size_t i = 0; i < text.size(); ++i) {
                    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                        joined += ' ';
                        ++i;
                    } else if (text[i] == '\n') {
                        joined += ' ';
                    } else {
                        joined += text[i];
                    }
                }
                return joined;
            }
            endFurtherOn = false;
        }
        from = line.next;
    }
}

bool RemoveTagFromTagText(std::string& tagText, std::string_view openMarker,
                          std::string_view closeMarker, bool inclusive) {
    const std::string upper = AnsiUpperCase(tagText);
    const std::string open = AnsiUpperCase(openMarker);
    const std::string close = AnsiUpperCase(closeMarker);
    if (open.empty() || close.empty())
        return false;
    const std::size_t o = upper.find(open);
    if (o == std::string::npos)
        return false;
    const std::size_t c = upper.find(close, o + open.size());
    if (c == std::string::npos)
        return false;
    if (inclusive)
        tagText.erase(o, c + close.size() - o);
    else
        tagText.erase(o + open.size(), c - o - open.size());
    return true;
}

std::string WordAtCaret(const EditBuffer& buffer, bool mustFollowLt) {
    const int caret = buffer.Caret();
    int left = caret;
    while (left > 0 && IsAnsiLetter(buffer.CharAt(left - 1)))
        --left;
    int right = caret;
    while (right < buffer.Length() && IsAnsiLetter(buffer.CharAt(right)))
        ++right;
    if (left == right)
        return {};
    if (mustFollowLt && (left == 0 || buffer.CharAt(left - 1) != '<'))
        return {};
    return AnsiUpperCase(buffer.TextRange(left, right - left));
}

} // namespace qm
