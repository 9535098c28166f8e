#pragma once

#include "generators/generation_plan.h"

#include <span>
#include <string_view>

namespace qm {

// The time or date effect: a form with one text box that library file
// "tempsN.scr" or "dateN.scr" (N = the style's position + 1) fills with
// the time or date from the BODY tag's onLoad.

enum class TimeDateKind { Time, Date };

inline constexpr std::string_view kTimeDateKindCaptions[] = {"Heure", "Date"};

struct TimeDateModel {
    TimeDateKind kind = TimeDateKind::Time;
    int style = 0; // the position in the kind's style list
    bool operator==(const TimeDateModel&) const = default;
};

// The kind's styles ("HH:MM:SS", ... or "JJ mois AAAA", ...) and, at the
// same positions, what the sketch shows for each ("12:00:00", ...).
std::span<const std::string_view> TimeDateStyles(TimeDateKind kind);
std::span<const std::string_view> TimeDateSketches(TimeDateKind kind);

// The form "Temps1N" (time) or "Temps2N" (date) with its box, the style's
// library file every time, and the calls in the BODY tag.
GenerationPlan TimeDatePlan(const TimeDateModel& model);

} // namespace qm
