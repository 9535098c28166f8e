#include "editor/edit_buffer.h"

#include "base/utf8.h"

#include <algorithm>

namespace qm {

int EditBuffer::Find(std::string_view needle, int from) const {
    if (needle.empty()) return from;
    const int last = Length() - static_cast<int>(needle.size());
    for (int pos = from < 0 ? 0 : from; pos <= last; ++pos) {
        if (CharAt(pos) != needle[0]) continue;
        int k = 1;
        while (k < static_cast<int>(needle.size()) && CharAt(pos + k) == needle[k]) ++k;
        if (k == static_cast<int>(needle.size())) return pos;
    }
    return -1;
}

EditBuffer::LineColumn EditBuffer::DisplayPosition(int pos) const {
    // Counts display line starts from the beginning: fine for the memory
    // buffer of tests and tools; the on-screen buffer asks its widget.
    LineColumn result;
    int lineStart = 0;
    for (int i = 1; i <= pos && i <= Length(); ++i) {
        if (!IsDisplayLineStart(i)) continue;
        ++result.line;
        lineStart = i;
    }
    result.column = CharacterCount(lineStart, pos);
    return result;
}

int EditBuffer::CharacterCount(int from, int to) const {
    if (!IsUtf8()) return to - from;
    const std::string text = TextRange(from, to - from);
    int count = 0;
    for (std::size_t i = 0; i < text.size(); i = NextUtf8Boundary(text, i)) ++count;
    return count;
}

// A UTF-8 sequence is at most four bytes: a window of three bytes either
// side of a position is enough to step over the character there.
constexpr int kSequenceReach = 4;

int EditBuffer::NextCharacter(int pos) const {
    if (pos >= Length()) return Length();
    if (!IsUtf8()) return pos + 1;
    const std::string window = TextRange(pos, kSequenceReach);
    return pos + static_cast<int>(NextUtf8Boundary(window, 0));
}

int EditBuffer::PreviousCharacter(int pos) const {
    if (pos <= 0) return 0;
    if (!IsUtf8()) return pos - 1;
    const int from = std::max(0, pos - kSequenceReach);
    const std::string window = TextRange(from, pos - from);
    return from + static_cast<int>(PreviousUtf8Boundary(window, window.size()));
}

int EditBuffer::CharacterStart(int pos) const {
    if (!IsUtf8() || pos <= 0 || pos >= Length()) return pos;
    const int from = std::max(0, pos - (kSequenceReach - 1));
    const std::string window = TextRange(from, pos - from + kSequenceReach);
    return from + static_cast<int>(Utf8CharacterStart(window, static_cast<std::size_t>(pos - from)));
}

} // namespace qm
