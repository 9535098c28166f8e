/*
 * Works out how the font dialog's preview sample looks from its model, so the view only paints the
 * result. The size text is turned into an HTML size 1..7, which picks a point size from a table;
 * BIG, SMALL, SUB and SUP then change that size in turn. The style boxes set the bold, italic,
 * underline, strike-out, centred and blinking flags. A pass over the boxes in their order lets the
 * fixed-pitch styles replace the face chosen from the model or the face box.
 */
#include "dialogs/text/font_sample.h"

#include <algorithm>
#include <initializer_list>

namespace qm {

namespace {

// Indexed by HTML size - 1, so size 3 gives 10 points and size 7 gives 24.
constexpr int kPointsBySize[] = {6, 8, 10, 12, 14, 18, 24};

// The HTML size 1..7 a size text stands for; a relative size counts from 3.
int AbsoluteSize(const std::string& size) {
    // Only the last character is read as the digit, so the normalized text must end in one. For
    // example "+2" gives min(7, 5) = 5, "-4" gives max(1, -1) = 1, and "5" stays 5.
    const std::string normal = NormalizeFontSize(size);
    const int value = normal.back() - '0';
    if (normal.front() == '+')
        return std::min(7, 3 + value);
    if (normal.front() == '-')
        return std::max(1, 3 - value);
    return value;
}

bool AnyTicked(const FontModel& m, std::initializer_list<FontStyleTag> tags) {
    return std::any_of(tags.begin(), tags.end(), [&m](FontStyleTag tag) { return m.Ticked(tag); });
}

} // namespace

FontSampleLook DescribeFontSample(const FontModel& m, std::string_view faceBox) {
    using T = FontStyleTag;
    FontSampleLook look;
    look.face = !m.faces.empty()   ? m.faces.front()
                : !faceBox.empty() ? std::string(faceBox)
                                   : std::string(kDefaultFontFace);
    // The index is valid only because AbsoluteSize stays within 1..7.
    look.points = kPointsBySize[AbsoluteSize(m.size) - 1];
    if (m.Ticked(T::Big))
        look.points += 4;
    // BIG and SMALL both ticked cancel out; the floor of 2 points matters from size 1, where 6 - 4
    // = 2.
    if (m.Ticked(T::Small))
        look.points = std::max(2, look.points - 4);
    // SUB or SUP sets the size last, overriding BIG and SMALL.
    if (AnyTicked(m, {T::Sub, T::Sup}))
        look.points = 6;
    if (m.colour != ColorNone)
        look.colour = m.colour;
    look.bold = AnyTicked(m, {T::B, T::Strong});
    look.italic = AnyTicked(m, {T::Em, T::I, T::Cite, T::Var, T::Address, T::Dfn});
    look.underline = m.Ticked(T::U);
    look.strikeOut = m.Ticked(T::Strike);
    // The fixed-pitch styles in the boxes' order: the last ticked one wins.
    for (int i = 0; i < kFontStyleCount; ++i) {
        // Relies on the tags' values running 0..kFontStyleCount-1 in the boxes' order.
        const auto tag = static_cast<T>(i);
        if (!m.Ticked(tag))
            continue;
        switch (tag) {
        case T::Pre:
        case T::Kbd:
            look.face = "FixedSys";
            look.fixedPitch = true;
            break;
        case T::Tt:
        case T::Samp:
        case T::Code:
        case T::Listing:
        case T::Xmp:
        case T::Plaintext:
            look.face = "Courier New";
            look.fixedPitch = true;
            break;
        default:
            break;
        }
    }
    look.centred = m.Ticked(T::Blockquote);
    look.blinks = m.Ticked(T::Blink);
    return look;
}

} // namespace qm
