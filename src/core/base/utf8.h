#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// The few steps that look at whole UTF-8 characters. Positions are byte
// offsets; a malformed byte counts as a character of its own, so stepping
// never gets stuck and never drops a byte.

// Decodes the sequence at `pos`: its length in bytes, 0 when it is malformed
// (bad lead byte, missing continuation, overlong form, surrogate, beyond
// U+10FFFF) or `pos` is at the end.
int DecodeUtf8(std::string_view text, std::size_t pos, char32_t& code);

void AppendUtf8(std::string& out, char32_t code);

// The start of the character after the one at `pos` (text.size() at most).
std::size_t NextUtf8Boundary(std::string_view text, std::size_t pos);

// The start of the character that ends at `pos` (0 at least).
std::size_t PreviousUtf8Boundary(std::string_view text, std::size_t pos);

// The start of the character that holds `pos`: `pos` itself unless it falls
// inside a valid sequence.
std::size_t Utf8CharacterStart(std::string_view text, std::size_t pos);

// Whether `pos` falls between two characters (never inside a valid sequence).
bool IsUtf8Boundary(std::string_view text, std::size_t pos);

struct Utf8Check {
    bool valid = true;         // every sequence well formed
    bool hasMultiByte = false; // at least one character beyond ASCII
};
Utf8Check CheckUtf8(std::string_view text);

} // namespace qm
