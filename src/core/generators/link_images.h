#pragma once

#include "dialogs/element_insertion.h"
#include "generators/generation_plan.h"

#include <array>
#include <string>
#include <string_view>

namespace qm {

class Prompt;

// The alternative images effect ("Images alternatives sur lien"): a link
// around a picture that changes to a second picture while the pointer is
// over it. The link's start tag comes from a link dialog in its start-tag
// mode; the library script is the browser version test.

inline constexpr std::string_view kLinkImagesNamePrefix = "img";
inline constexpr std::string_view kLinkImagesMissingMessage =
    "Veuillez ins\xe9rer les images alternatives et le lien vers un document destination.";
inline constexpr std::array<std::string_view, 4> kLinkImagesTargets = {"_blank", "_self", "_parent",
                                                                       "_top"};

struct LinkImagesModel {
    std::string linkTag;  // "<A HREF=..." through ">", from "&Lien"
    std::string out;      // "Curseur &hors Image": the picture shown normally
    std::string over;     // "Curseur &sur Image": the picture under the pointer
    std::string outWidth; // OUT's own size, which both pictures are shown at;
                          // empty when it could not be read
    std::string outHeight;
    std::string target; // "Cible ou nom du cadre:"
    bool operator==(const LinkImagesModel&) const = default;
};

// False, after the warning, when the link or either picture is missing.
bool CheckLinkImages(const LinkImagesModel& model, Prompt& prompt);

// The texts in the order they are inserted: the link's start tag with its
// pointer handlers and no ">" (its own undo step), then the closing of the
// start tag and the picture with "</A>" (one further undo step). `name` is
// the picture's name ("img" and a free number).
struct LinkImagesTexts {
    std::string linkStart;
    ElementLines pictureLines;
    bool operator==(const LinkImagesTexts&) const = default;
};
LinkImagesTexts LinkImagesText(const LinkImagesModel& model, std::string_view name);

// Those texts, the picture named "img" followed by `number` (FreeScriptName),
// then the version library when the document does not hold it yet.
GenerationPlan LinkImagesPlan(const LinkImagesModel& model, int number);

} // namespace qm
