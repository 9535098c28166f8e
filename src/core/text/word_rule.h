#pragma once

#include <cstddef>
#include <string_view>

namespace qm {

// The one whole-word rule of Find and Replace all: the stretch
// [pos, pos + length) of `text` is a whole word when the character before it
// (if any) and the character after it (if any) are neither letters nor
// digits. Letters are the Windows-1252 letters; a rule for UTF-8 documents
// belongs here too, so that both commands keep agreeing.
bool IsWholeWordAt(std::string_view text, std::size_t pos, std::size_t length);

// A Windows-1252 letter or an ASCII digit.
bool IsWordCharacter(char c);

} // namespace qm
