#pragma once

#include <cstdint>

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

} // namespace qm
