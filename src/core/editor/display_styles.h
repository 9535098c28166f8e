#pragma once

#include "editor/char_class.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

// A colour value with red in the low byte, green in the middle and blue in
// the high byte, as the settings and the coloured RTF describe colours.
using ColourValue = std::uint32_t;

constexpr std::uint8_t RedOf(ColourValue c) { return c & 0xFF; }
constexpr std::uint8_t GreenOf(ColourValue c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(ColourValue c) { return (c >> 16) & 0xFF; }
constexpr ColourValue MakeColour(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return ColourValue(r) | (ColourValue(g) << 8) | (ColourValue(b) << 16);
}

// Bit 0 bold, bit 1 italic.
struct ClassStyle {
    bool bold = false;
    bool italic = false;
    bool operator==(const ClassStyle&) const = default;
};

// How the three classes look: font, colours, bold and italic.
struct DisplayStyles {
    std::string fontName = "Arial";
    int fontSize = 9; // points
    ColourValue textColour = MakeColour(0x00, 0x00, 0x00);
    ColourValue background = MakeColour(0xFF, 0xFF, 0xFF);
    ColourValue tagColour = MakeColour(0x00, 0x00, 0x80);
    ClassStyle tagStyle{true, false};
    ColourValue commentColour = MakeColour(0xFF, 0x00, 0x00);
    ClassStyle commentStyle{false, false};

    ColourValue ColourOf(CharClass cls) const;
    ClassStyle StyleOf(CharClass cls) const;

    // The class a character with these attributes belongs to: comment first,
    // then tag, everything else is text.
    CharClass ClassOf(ColourValue colour, ClassStyle style) const;

    // True when the three classes can be told apart from their attributes.
    bool ClassesDistinct() const;
};

// "$RRGGBB" (or "RRGGBB") to a colour value; anything not hexadecimal is black.
ColourValue ColourFromSetting(std::string_view text);

// The settings form of a colour: "$RRGGBB".
std::string ColourToSetting(ColourValue colour);

} // namespace qm
