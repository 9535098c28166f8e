#pragma once

#include <array>
#include <string_view>

namespace qm {

// "Cibles prédéfinies" of the dialogs that write a TARGET (links, forms):
// the values in order, index 0 ("Aucune") clearing the target, and the
// captions, whose runs of blanks line the explanations up.
inline constexpr std::array<std::string_view, 5> kPredefinedTargets = {"", "_blank", "_self",
                                                                       "_parent", "_top"};
inline constexpr std::array<std::string_view, 5> kPredefinedTargetCaptions = {
    "Aucune    (Lien vers le nom du cadre donn\xe9)",
    "_blank      (Lien vers une nouvelle fen\xeatre du navigateur)",
    "_self         (Lien vers le cadre d'o\xf9 le lien est appel\xe9)",
    "_parent    (Lien vers le premier cadre parent) ",
    "_top         (Lien vers une pleine page pour sortir des cadres)"};

} // namespace qm
