#pragma once

#include "editor/display_styles.h"
#include "generators/generation_plan.h"

#include <string>
#include <string_view>

namespace qm {

// The explanatory bubble: a link whose click shows a message in a small
// window of its own colours and font (`afficheNote`, library file
// "fenetre.scr", which goes into the document once).

inline constexpr std::string_view kBubblePresence =
    "afficheNote(message, couleurFond, fond, couleurTexte, typePolice, tailleCaracteres)";
inline constexpr int kBubbleSizeLength = 1;

struct BubbleModel {
    std::string message; // the text area's text, lines ended by CR LF
    std::string font;
    std::string size = "3";
    ColourValue textColour = MakeColour(0, 0, 0);
    ColourValue background = MakeColour(0xFA, 0xF7, 0xC0);
    std::string wallpaper; // the image reference as entered
    bool operator==(const BubbleModel&) const = default;
};

// «<A HREF="" onClick="return afficheNote('MSG','BG','WALL','FG','FONT',SIZE)">».
std::string BubbleStartTag(const BubbleModel& model);

// The link around the selection, or around "Lien" when nothing is
// selected, then the library file unless the document holds it already.
GenerationPlan BubblePlan(const BubbleModel& model);

} // namespace qm
