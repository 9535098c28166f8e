#pragma once

#include "base/colour_value.h"
#include "editor/char_class.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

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
