#pragma once

#include <string>
#include <string_view>

namespace qm {

// The little of Unicode that searching UTF-8 documents needs: simple upper
// case and "is a letter", for the scripts of Europe (Latin-1 Supplement,
// Latin Extended-A and -B, Latin Extended Additional, Greek, Cyrillic) plus the common letter
// blocks of other scripts for the whole-word rule.

// The simple upper case of a character whose UTF-8 form keeps its length
// (every pair below U+0800 does); any other character is returned as it is.
char32_t SimpleUpperCase(char32_t code);

// A letter (or a combining mark, which belongs to the letter before it).
// ASCII letters are left to the caller's own rule.
bool IsUnicodeLetter(char32_t code);

// A UTF-8 text with each character upper-cased as above: the result has
// exactly the length of the text and each character stays where it was, so
// positions found in it are positions in the text. Malformed bytes stay.
std::string Utf8SearchFold(std::string_view text);

} // namespace qm
