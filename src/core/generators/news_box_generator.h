#pragma once

#include "generators/generation_plan.h"

#include <string>
#include <string_view>

namespace qm {

// The news box: a text area in form "formnouv" where library file
// "Nouvelle.scr" shows the messages one after the other, started from the
// BODY tag's onLoad.

inline constexpr int kNewsBoxNumberMax = 9999;
inline constexpr int kNewsBoxNumberLength = 4;

struct NewsBoxModel {
    std::string messages; // the text area's text, lines ended by CR LF
    int columns = 40;
    int rows = 8;
    bool operator==(const NewsBoxModel&) const = default;
};

// The columns and rows fields' value: below 1, or no number, becomes 1.
int NewsBoxNumberValue(std::string_view text);

// The form with its text area, "Nouvelle.scr" every time, and the calls in
// the BODY tag.
GenerationPlan NewsBoxPlan(const NewsBoxModel& model);

} // namespace qm
