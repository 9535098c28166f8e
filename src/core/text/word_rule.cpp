/*
 * Decides whether a found stretch stands as a whole word by looking at the single character before
 * it and the single character after it. In UTF-8 text those neighbours are decoded as whole
 * characters; otherwise they are single bytes.
 */
#include "text/word_rule.h"

#include "text/document_search.h"
#include "base/unicode_letters.h"
#include "base/utf8.h"

namespace qm {

bool IsWordCharacter(char c) {
    return (c >= '0' && c <= '9') || IsAnsiLetter(c);
}

namespace {

// The UTF-8 character starting at `pos` is a word character; a malformed
// byte is not.
bool IsUtf8WordCharacterAt(std::string_view text, std::size_t pos) {
    char32_t code = 0;
    const int length = DecodeUtf8(text, pos, code);
    // A one-byte code is ASCII and follows the byte rule. A length of zero or less is a malformed
    // byte and never counts as a word character.
    if (length == 1) return IsWordCharacter(static_cast<char>(code));
    return length > 1 && IsUnicodeLetter(code);
}

} // namespace

bool IsWholeWordAt(std::string_view text, std::size_t pos, std::size_t length,
                   TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        const std::size_t after = pos + length;
        // Stepping back to the previous character's first byte lets a multi-byte letter before the
        // stretch be judged whole.
        if (pos > 0 && IsUtf8WordCharacterAt(text, PreviousUtf8Boundary(text, pos))) return false;
        return after >= text.size() || !IsUtf8WordCharacterAt(text, after);
    }
    if (pos > 0 && IsWordCharacter(text[pos - 1])) return false;
    const std::size_t after = pos + length;
    return after >= text.size() || !IsWordCharacter(text[after]);
}

} // namespace qm
