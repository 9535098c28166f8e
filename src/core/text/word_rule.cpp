#include "text/word_rule.h"

#include "text/document_search.h"

namespace qm {

bool IsWordCharacter(char c) {
    return (c >= '0' && c <= '9') || IsAnsiLetter(c);
}

bool IsWholeWordAt(std::string_view text, std::size_t pos, std::size_t length) {
    if (pos > 0 && IsWordCharacter(text[pos - 1])) return false;
    const std::size_t after = pos + length;
    return after >= text.size() || !IsWordCharacter(text[after]);
}

} // namespace qm
