/*
 * Maps the three character classes to their colours and bold/italic styles and back, checks that
 * this mapping can tell the classes apart, and converts colours to and from the "$RRGGBB" text
 * kept in settings.
 */
#include "editor/display_styles.h"

#include <cstdio>

namespace qm {

ColourValue DisplayStyles::ColourOf(CharClass cls) const {
    switch (cls) {
    case CharClass::Tag: return tagColour;
    case CharClass::Comment: return commentColour;
    default: return textColour;
    }
}

ClassStyle DisplayStyles::StyleOf(CharClass cls) const {
    switch (cls) {
    case CharClass::Tag: return tagStyle;
    case CharClass::Comment: return commentStyle;
    default: return ClassStyle{};
    }
}

// Comment is tested before tag, so when both share colour and style every such character reads
// back as a comment.
CharClass DisplayStyles::ClassOf(ColourValue colour, ClassStyle style) const {
    if (colour == commentColour && style == commentStyle) return CharClass::Comment;
    if (colour == tagColour && style == tagStyle) return CharClass::Tag;
    return CharClass::Text;
}

// Each class must survive the round trip through its own attributes; a tag styled exactly like
// comments fails here.
bool DisplayStyles::ClassesDistinct() const {
    for (CharClass cls : {CharClass::Text, CharClass::Tag, CharClass::Comment})
        if (ClassOf(ColourOf(cls), StyleOf(cls)) != cls) return false;
    return true;
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

// For example "#0A1B2C" drops its prefix and gives red 0*16+10=10, green 27, blue 44; a wrong
// length or non-hex digit returns 0.
ColourValue ColourFromSetting(std::string_view text) {
    if (!text.empty() && (text[0] == '$' || text[0] == '#')) text.remove_prefix(1);
    if (text.size() != 6) return 0;
    int digits[6];
    for (int i = 0; i < 6; ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return 0;
    }
    return MakeColour(std::uint8_t(digits[0] * 16 + digits[1]),
                      std::uint8_t(digits[2] * 16 + digits[3]),
                      std::uint8_t(digits[4] * 16 + digits[5]));
}

std::string ColourToSetting(ColourValue colour) {
    // Eight bytes hold '$', six hex digits and the terminating NUL.
    char out[8];
    std::snprintf(out, sizeof out, "$%02X%02X%02X", RedOf(colour), GreenOf(colour),
                  BlueOf(colour));
    return out;
}

} // namespace qm
