#pragma once

#include "generators/generation_plan.h"
#include "generators/generator_kinds.h"

#include <array>
#include <string>
#include <string_view>

namespace qm {

// The scrolling banner: a text moving in a text box of its own form or in
// the browser's status bar, run by library file "banN.scr" (N = 1 to 6)
// from the BODY tag's onLoad.

enum class BannerBehaviour { Scrolling, SlidingLetters, Typewriter };
enum class BannerDisplay { TextBox, StatusBar };

inline constexpr std::array<std::string_view, 3> kBannerBehaviourCaptions = {
    "D\xe9roulement", "Glissement des lettres", "Machine \xe0 \xe9" "crire"};
inline constexpr std::array<std::string_view, 2> kBannerDisplayCaptions = {
    "Dans une bo\xeete texte", "Sur la barre de statut"};

inline constexpr int kBannerWidthMax = 100;
inline constexpr int kBannerDelayMax = 2000;
inline constexpr int kBannerNumberLength = 4;

struct BannerModel {
    std::string text{kGeneratorSampleText}; // as typed; escaped when written
    BannerBehaviour behaviour = BannerBehaviour::Scrolling;
    BannerDisplay display = BannerDisplay::TextBox;
    int width = 40;
    int delay = 100;
    bool operator==(const BannerModel&) const = default;
};

// Choosing a behaviour sets the delay: 100, 10 and 100.
int BannerDelayFor(BannerBehaviour behaviour);

// The width field's value: a number below 1, or no number, becomes 72.
int BannerWidthValue(std::string_view text);
// The delay field's value: a number below 1, or no number, becomes 100.
int BannerDelayValue(std::string_view text);

// N of the library file and of the names it binds: the behaviour's
// position plus 1 in a text box, plus 4 in the status bar.
int BannerNumber(const BannerModel& model);

// The form with its text box (text-box display only), "banN.scr" every
// time, and the calls in the BODY tag.
GenerationPlan BannerPlan(const BannerModel& model);

} // namespace qm
