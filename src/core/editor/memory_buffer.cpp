/*
 * Holds a document's bytes and their per-byte character classes in two gap arrays that are edited
 * in step, with the selection, modified flag, first visible line and wrap width kept beside them.
 * Edits go through Replace, which clamps its range, changes both arrays at the same place and
 * leaves an empty selection after the new text. Load instead swaps in a whole text, with classes
 * computed in one pass. TextRange and Find read the gap array's front and back pieces directly,
 * while single-byte reads use CharAt, which yields '\0' outside the text.
 */
#include "editor/memory_buffer.h"

#include "editor/whole_text_colouring.h"

#include <algorithm>
#include <cstring>

namespace qm {

// Replace leaves the caret after the text and marks the buffer modified, so both are put back: a
// new buffer starts with the caret at 0 and unmodified.
MemoryBuffer::MemoryBuffer(std::string_view text, CharClass cls) {
    Replace(0, 0, text, cls);
    selStart_ = 0;
    modified_ = false;
}

std::string MemoryBuffer::TextRange(int pos, int length) const {
    // The range is clipped to the text and may span both pieces around the gap. Example: the front
    // holds 5 bytes, pos 3, length 4: bytes 3..4 come from the front, then back bytes 0..1.
    pos = std::clamp(pos, 0, Length());
    length = std::clamp(length, 0, Length() - pos);
    std::string out;
    out.reserve(static_cast<std::size_t>(length));
    const auto front = text_.Front();
    const auto back = text_.Back();
    const std::size_t begin = static_cast<std::size_t>(pos);
    const std::size_t end = begin + static_cast<std::size_t>(length);
    if (begin < front.size())
        out.append(front.data() + begin, std::min(end, front.size()) - begin);
    if (end > front.size()) {
        const std::size_t from = std::max(begin, front.size()) - front.size();
        out.append(back.data() + from, end - front.size() - from);
    }
    return out;
}

CharClass MemoryBuffer::ClassAt(int pos) const {
    return keepsClasses_ && pos >= 0 && pos < Length() ? classes_[static_cast<std::size_t>(pos)]
                                                        : CharClass::Text;
}

// Positions outside [0, Length()) are skipped, and nothing is stored in a buffer that keeps text
// only.
void MemoryBuffer::SetClasses(int pos, int length, CharClass cls) {
    if (!keepsClasses_) return;
    const int end = std::min(Length(), pos + length);
    for (int i = std::max(0, pos); i < end; ++i) classes_.at(static_cast<std::size_t>(i)) = cls;
}

void MemoryBuffer::Replace(int pos, int length, std::string_view text, CharClass cls) {
    pos = std::clamp(pos, 0, Length());
    length = std::clamp(length, 0, Length() - pos);
    const auto p = static_cast<std::size_t>(pos);
    text_.Replace(p, static_cast<std::size_t>(length), text.data(), text.size());
    // The class array is edited at the same place and by the same lengths as the text, so the two
    // stay aligned; every inserted byte takes class cls.
    if (keepsClasses_)
        classes_.Replace(p, static_cast<std::size_t>(length), nullptr, text.size(), cls);
    selStart_ = pos + static_cast<int>(text.size());
    selLength_ = 0;
    modified_ = true;
}

// Classes are computed over the whole new text before it moves into the gap array; the modified
// flag is left as it was.
void MemoryBuffer::Load(std::string text, WholeTextClasses& classes, Progress* /*progress*/) {
    std::vector<CharClass> all;
    if (keepsClasses_) {
        all.resize(text.size());
        classes.Next(text, all.data());
    }
    text_.Assign(std::move(text));
    classes_.Assign(std::move(all));
    selStart_ = selLength_ = 0;
    firstVisibleLine_ = 0;
}

// Gives the first match at or after from, or -1. A match may start in the front piece and run into
// the back one, because matchesAt reads through CharAt. An empty needle matches at from, clamped
// to the text.
int MemoryBuffer::Find(std::string_view needle, int from) const {
    if (needle.empty()) return std::clamp(from, 0, Length());
    const auto front = text_.Front();
    const auto back = text_.Back();
    auto matchesAt = [&](int pos) {
        for (std::size_t k = 1; k < needle.size(); ++k)
            if (CharAt(pos + static_cast<int>(k)) != needle[k]) return false;
        // CharAt yields '\0' past the end, so this length check keeps a needle holding '\0' from
        // matching beyond the text.
        return pos + static_cast<int>(needle.size()) <= Length();
    };
    // Look for the first byte with memchr in each piece, then check the rest.
    auto searchPiece = [&](const char* data, std::size_t size, int base, int start) -> int {
        for (int i = std::max(start - base, 0); i < static_cast<int>(size);) {
            const void* hit = std::memchr(data + i, needle[0], size - static_cast<std::size_t>(i));
            if (!hit) return -1;
            const int at = static_cast<int>(static_cast<const char*>(hit) - data);
            if (matchesAt(base + at)) return base + at;
            i = at + 1;
        }
        return -1;
    };
    from = std::max(from, 0);
    const int inFront = searchPiece(front.data(), front.size(), 0, from);
    if (inFront >= 0) return inFront;
    return searchPiece(back.data(), back.size(), static_cast<int>(front.size()), from);
}

// A position between CR and LF moves back to the CR, then to the start of its character, so a
// selection never splits a line end.
int MemoryBuffer::ClampPosition(int pos) const {
    pos = std::clamp(pos, 0, Length());
    if (pos > 0 && CharAt(pos - 1) == '\r' && CharAt(pos) == '\n') --pos;
    return CharacterStart(pos);
}

void MemoryBuffer::SetSelection(int start, int length) {
    // The end is taken from the raw start before start is clamped; a negative length counts as 0.
    int end = ClampPosition(start + std::max(length, 0));
    start = ClampPosition(start);
    selStart_ = start;
    selLength_ = std::max(0, end - start);
}

// With wrapColumns 80, the character 160 characters into a document line starts a display line,
// unless it is a CR or the text end.
bool MemoryBuffer::IsDisplayLineStart(int pos) const {
    if (pos <= 0) return true;
    if (CharAt(pos - 1) == '\n') return true;
    if (wrapColumns_ <= 0) return false;
    int lineStart = pos;
    while (lineStart > 0 && CharAt(lineStart - 1) != '\n') --lineStart;
    if (CharacterStart(pos) != pos) return false;
    const int column = CharacterCount(lineStart, pos);
    return column > 0 && column % wrapColumns_ == 0 && CharAt(pos) != '\r' && pos < Length();
}

} // namespace qm
