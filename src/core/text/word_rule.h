#pragma once

#include "base/document_encoding.h"

#include <cstddef>
#include <string_view>

namespace qm {

// The one whole-word rule of Find and Replace all: the stretch
// [pos, pos + length) of `text` is a whole word when the character before it
// (if any) and the character after it (if any) are neither letters nor
// digits. Letters are the Windows-1252 letters, or in a UTF-8 text the
// ASCII letters and IsUnicodeLetter's, whole characters at a time.
bool IsWholeWordAt(std::string_view text, std::size_t pos, std::size_t length,
                   TextEncoding encoding = TextEncoding::Windows1252);

// A Windows-1252 letter or an ASCII digit.
bool IsWordCharacter(char c);

} // namespace qm
