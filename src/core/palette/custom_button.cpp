/*
 * Counts the leading used slots of a button set and maps each kind both to its bitmap name and
 * from its stored number.
 */
#include "palette/custom_button.h"

namespace qm {

std::size_t UsedButtonCount(const CustomButtonSet& buttons) {
    // Counting stops at the first unused slot, so a used slot after a gap is not counted.
    std::size_t count = 0;
    while (count < buttons.size() && buttons[count].InUse())
        ++count;
    return count;
}

std::string_view BitmapNameOf(CustomButtonKind kind) {
    switch (kind) {
    case CustomButtonKind::OtherTextBlock:
        return "BMP_CUSTOM2";
    case CustomButtonKind::StartEndPair:
        return "BMP_CUSTOM3";
    case CustomButtonKind::TextBlock:
        // TextBlock, and any value outside the enum, falls through to "BMP_CUSTOM1".
        break;
    }
    return "BMP_CUSTOM1";
}

CustomButtonKind KindFromNumber(int number) {
    if (number == 1)
        return CustomButtonKind::OtherTextBlock;
    if (number == 2)
        return CustomButtonKind::StartEndPair;
    return CustomButtonKind::TextBlock;
}

} // namespace qm
