#pragma once

#include "editor/char_class.h"

#include <cstddef>
#include <string_view>

namespace qm {

// The lexical scanner behind all colouring. It reads the text left to right
// in tokens: "<!--" opens a comment (in text or tag class), "<" opens a tag,
// ">" closes a tag, "-->" closes a comment, and every other character is a
// token of its own in the current class. Line ends, backslashes and braces
// never change the class. Quotes have no effect.
//
// Characters past the end of the text read as NUL for the look-ahead.

// Length of the token starting at `i` in class `state`, its class, and the
// class after it.
struct ScanToken {
    int length;
    CharClass cls;
    CharClass after;
};

// The token that starts with `c` when the next three characters are
// `n1`, `n2`, `n3` (NUL past the end of the text).
inline ScanToken ScanToken4(char c, char n1, char n2, char n3, CharClass state) {
    switch (c) {
    case '\r': case '\n': case '\\': case '{': case '}':
        return {1, state, state};
    default: break;
    }
    if (state == CharClass::Comment) {
        if (c == '-' && n1 == '-' && n2 == '>') return {3, CharClass::Comment, CharClass::Text};
        return {1, CharClass::Comment, CharClass::Comment};
    }
    if (c == '<') {
        if (n1 == '!' && n2 == '-' && n3 == '-') return {4, CharClass::Comment, CharClass::Comment};
        return {1, CharClass::Tag, CharClass::Tag};
    }
    if (state == CharClass::Tag)
        return {1, CharClass::Tag, c == '>' ? CharClass::Text : CharClass::Tag};
    return {1, CharClass::Text, CharClass::Text};
}

inline ScanToken ScanTokenAt(std::string_view text, std::size_t i, CharClass state) {
    auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    return ScanToken4(text[i], at(i + 1), at(i + 2), at(i + 3), state);
}

// Classes of every character of `text` scanned from `start`; writes
// text.size() classes to `out` and returns the class after the last one.
CharClass ScanClasses(std::string_view text, CharClass start, CharClass* out);

// The class after scanning the whole text from `start` (nothing written).
CharClass ScanEndClass(std::string_view text, CharClass start);

} // namespace qm
