#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// What a custom button inserts, stored as its "Icone": kinds 0 and 1 insert
// a block of text (they differ only by their icon), kind 2 wraps the
// selection between a start and an end text.
enum class CustomButtonKind { TextBlock = 0, OtherTextBlock = 1, StartEndPair = 2 };

// One user-defined button. A slot is in use when its title is not empty;
// used slots always come first.
struct CustomButton {
    std::string title;    // menu caption and palette hint
    std::string shortcut; // "", or "CTRL+", "SHIFT+" or "CTRL+SHIFT+" and one letter or digit
    CustomButtonKind kind = CustomButtonKind::TextBlock;
    // Text blocks: the lines joined with CR LF, no final line break.
    // Start/end pairs: the start text.
    std::string content;
    std::string endText; // start/end pairs only
    bool operator==(const CustomButton&) const = default;

    bool InUse() const { return !title.empty(); }
    bool Wraps() const { return kind == CustomButtonKind::StartEndPair; }
};

inline constexpr std::size_t kCustomButtonSlots = 10;
using CustomButtonSet = std::array<CustomButton, kCustomButtonSlots>;

// The number of used slots (the first free slot ends them).
std::size_t UsedButtonCount(const CustomButtonSet& buttons);

// The picture that shows a kind: "BMP_CUSTOM1" to "BMP_CUSTOM3".
std::string_view BitmapNameOf(CustomButtonKind kind);

// The kind stored as a number; anything but 1 or 2 reads as the first kind.
CustomButtonKind KindFromNumber(int number);

} // namespace qm
