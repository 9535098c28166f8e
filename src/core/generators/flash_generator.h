#pragma once

#include "editor/display_styles.h"
#include "generators/generation_plan.h"

#include <string_view>

namespace qm {

// The screen flash: an inline script calling `fade` with the start and end
// colours' components and the number of steps; library file "flash.scr"
// goes into the document once.

inline constexpr std::string_view kFlashPresence = "fade(texte, taille, police, RGB)";
inline constexpr int kFlashStepsMax = 1000;
inline constexpr int kFlashStepsLength = 4;

struct FlashModel {
    ColourValue start = MakeColour(0, 0, 0);
    ColourValue end = MakeColour(0xFF, 0xFF, 0xFF);
    int steps = 64;
    bool operator==(const FlashModel&) const = default;
};

// The steps field's value: 0, a negative number or no number becomes 1.
int FlashStepsValue(std::string_view text);

// «fade(R1,G1,B1,R2,G2,B2,S);» in a script at the caret, then the library
// file unless the document holds it already.
GenerationPlan FlashPlan(const FlashModel& model);

} // namespace qm
