/*
 * Checks and enforces the buffer's CR LF line-end rule. HasOnlyCrLfPairs tests eight bytes at a
 * time through byte_words when that is usable and finishes the tail byte by byte.
 * NormaliseLineEnds rebuilds the text only when that test fails, and LineEndsAsBlanks flattens
 * text onto one line.
 */
#include "base/line_ends.h"

#include "base/byte_words.h"

namespace qm {

bool HasOnlyCrLfPairs(std::string_view text, bool rejectNul) {
    namespace w = byte_words;
    const char* bytes = text.data();
    std::size_t i = 0;
    // The high bit of the low byte is set when the byte before the word is a CR.
    std::uint64_t crBefore = 0;
    if constexpr (w::kUsable) {
        for (; i + 8 <= text.size(); i += 8) {
            const std::uint64_t word = w::Load(bytes + i);
            const std::uint64_t cr = w::EqualMask(word, '\r');
            // Each LF must stand exactly where a CR's next byte is.
            std::uint64_t wrong = w::EqualMask(word, '\n') ^ ((cr << 8) | crBefore);
            if (rejectNul)
                wrong |= w::EqualMask(word, 0);
            if (wrong)
                return false;
            crBefore = cr >> 56;
        }
    }
    bool afterCr = crBefore != 0;
    for (; i < text.size(); ++i) {
        const char c = bytes[i];
        if ((rejectNul && c == '\0') || (c == '\n') != afterCr)
            return false;
        afterCr = c == '\r';
    }
    // A trailing lone CR fails, while empty text passes.
    return !afterCr;
}

bool HasNormalLineEnds(std::string_view text) {
    return HasOnlyCrLfPairs(text, true);
}

std::string NormaliseLineEnds(std::string_view text) {
    if (HasNormalLineEnds(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') continue;
        if (c == '\r') {
            out += "\r\n";
            // Example: "a\rb\nc" becomes "a\r\nb\r\nc", and an existing CR LF is consumed as one
            // pair.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

void NormaliseLineEndsInPlace(std::string& text) {
    if (!HasNormalLineEnds(text)) text = NormaliseLineEnds(text);
}

std::string LineEndsAsBlanks(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The CR of a CR LF is skipped so the pair yields one blank: "a\r\nb\rc" becomes "a b c".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return line;
}

} // namespace qm
