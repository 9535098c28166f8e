/*
 * Finds word stops for cursor movement. KindOf sorts each byte into blank, line end, word or
 * punctuation, and the two searches walk the buffer over runs of one kind, treating a CR LF pair
 * as one stop.
 */
#include "editor/word_motion.h"

#include "editor/edit_buffer.h"

namespace qm {

namespace {

enum class CharKind { Blank, LineEnd, Word, Punctuation };

CharKind KindOf(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (c == ' ' || c == '\t') return CharKind::Blank;
    if (c == '\r' || c == '\n') return CharKind::LineEnd;
    if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
        c == '_' || u >= 0x80)
        return CharKind::Word;
    return CharKind::Punctuation;
}

} // namespace

int WordStartLeft(const EditBuffer& buffer, int pos) {
    while (pos > 0 && KindOf(buffer.CharAt(pos - 1)) == CharKind::Blank) --pos;
    if (pos <= 0) return 0;
    const CharKind kind = KindOf(buffer.CharAt(pos - 1));
    // A line end is one stop: an LF at pos - 1 is taken together with the character before it. In
    // "ab\r\n  cd", starting from 6, the blanks are skipped down to 4 and the result is 2.
    if (kind == CharKind::LineEnd) return buffer.CharAt(pos - 1) == '\n' && pos >= 2 ? pos - 2 : pos - 1;
    while (pos > 0 && KindOf(buffer.CharAt(pos - 1)) == kind) --pos;
    return pos;
}

int WordStartRight(const EditBuffer& buffer, int pos) {
    const int length = buffer.Length();
    if (pos >= length) return length;
    const CharKind kind = KindOf(buffer.CharAt(pos));
    if (kind == CharKind::LineEnd) {
        pos += buffer.CharAt(pos) == '\r' ? 2 : 1;
    } else if (kind != CharKind::Blank) {
        while (pos < length && KindOf(buffer.CharAt(pos)) == kind) ++pos;
    }
    while (pos < length && KindOf(buffer.CharAt(pos)) == CharKind::Blank) ++pos;
    return pos;
}

} // namespace qm
