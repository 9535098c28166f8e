#pragma once

#include "generators/generation_plan.h"
#include "generators/paired_entries.h"
#include "generators/picture_size_fields.h"

#include <string>
#include <string_view>

namespace qm {

class Prompt;

// The rotating advertisements effect ("Publicités rotatives"): a linked
// picture that changes every few seconds, its link following the picture
// shown. The entries show the image references; the addresses are the
// hidden list. The library script "pub.scr" is written every time; the
// version test once, and only when the BODY tag received the handlers.

inline constexpr std::string_view kAdsLibraryName = "pub.scr";
inline constexpr std::string_view kTooFewAdsMessage =
    "Veuillez ajouter un minimum de 2 images publicit\xe9s.";
inline constexpr int kMinimumAds = 2;

struct RotatingAdsModel {
    PairedEntries entries;    // shown: "Image graphique:", hidden: "URL destination:"
    std::string delay = "10"; // "Délai d'affichage:", in seconds
    std::string width = std::string(kDefaultPictureWidth);   // "L:"
    std::string height = std::string(kDefaultPictureHeight); // "H:"
    bool operator==(const RotatingAdsModel&) const = default;
};

// What the delay box keeps: 1 to 9999 as typed; below 1 or not a number
// becomes 1.
std::string AdsDelayText(std::string_view text);

// False, after the warning, with fewer than two advertisements.
bool CheckRotatingAds(const RotatingAdsModel& model, Prompt& prompt);

// The linked picture, one line ending in CR LF.
std::string RotatingAdsLine(const RotatingAdsModel& model);

// The calls the BODY tag receives: the pictures start turning on loading,
// and the timer stops on leaving.
BodyHandlers RotatingAdsHandlers(const RotatingAdsModel& model);

// The linked picture as one undo step, "pub.scr" every time, the calls in
// the BODY tag, and the version library (which those calls use) once, when
// the BODY tag received them.
GenerationPlan RotatingAdsPlan(const RotatingAdsModel& model);

} // namespace qm
