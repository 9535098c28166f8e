#pragma once

#include "generators/generation_plan.h"
#include "generators/generator_kinds.h"

#include <array>
#include <string>
#include <string_view>

namespace qm {

// The gradient text: an inline script calling `degrade`, whose library file
// "degrade.scr" goes into the document once.

inline constexpr std::array<std::string_view, 3> kGradientColourCaptions = {"Rouge", "Vert",
                                                                            "Bleu"};
inline constexpr std::string_view kGradientPresence = "degrade(texte, taille, police, RGB)";

struct GradientTextModel {
    std::string text{kGeneratorSampleText}; // as typed; escaped when written
    std::string font;
    std::string size = "3";
    int colour = 0; // 0 red, 1 green, 2 blue
    bool operator==(const GradientTextModel&) const = default;
};

// «degrade('TEXT',SIZE,'FONT',C)» in a script at the caret, then the
// library file unless the document holds it already.
GenerationPlan GradientTextPlan(const GradientTextModel& model);

} // namespace qm
