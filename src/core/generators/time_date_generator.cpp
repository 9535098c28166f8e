/*
 * Generates the time or date display. The chosen style's number picks the form name, the text box
 * width, the library file and the numbered start function. The BODY calls run that function on
 * load and clear its timer on unload. The style and sketch tables run in parallel, one sketch per
 * style, so each style has an example to show.
 */
#include "generators/time_date_generator.h"

#include <array>
#include <string>

namespace qm {

namespace {

// Parallel to kTimeSketches: entry i of each describes the same style.
constexpr std::array<std::string_view, 4> kTimeStyles = {"HH:MM:SS", "HH:MM", "HH h MM",
                                                         "HH heure MM"};
constexpr std::array<std::string_view, 4> kTimeSketches = {"12:00:00", "12:00", "12 h 00",
                                                           "12 heure 00"};
constexpr std::array<std::string_view, 5> kDateStyles = {"JJ mois AAAA", "JJ/MM/AA", "AA/MM/JJ",
                                                         "JJ-MM-AA", "AA-MM-JJ"};
constexpr std::array<std::string_view, 5> kDateSketches = {"31 janvier 1997", "31/01/97",
                                                           "97/01/31", "31-01-97", "97-01-31"};

// The box is as wide as the style's text needs; the wide box's line has no
// line break, so "</FORM>" follows "<BR>" on the same line.
std::string BoxLine(std::string_view field, bool narrow, int narrowSize, int wideSize) {
    // For example, time style "HH:MM" has 5 characters, under 8, so its box is 9 wide and the line
    // ends with CR LF, while "HH heure MM" (11 characters) gets a box 12 wide and no break.
    return "<INPUT TYPE=\"text\" NAME=\"" + std::string(field) + "\" SIZE=\"" +
           std::to_string(narrow ? narrowSize : wideSize) + "\"><BR>" + (narrow ? "\r\n" : "");
}

} // namespace

std::span<const std::string_view> TimeDateStyles(TimeDateKind kind) {
    if (kind == TimeDateKind::Time)
        return kTimeStyles;
    return kDateStyles;
}

std::span<const std::string_view> TimeDateSketches(TimeDateKind kind) {
    if (kind == TimeDateKind::Time)
        return kTimeSketches;
    return kDateSketches;
}

GenerationPlan TimeDatePlan(const TimeDateModel& model) {
    const std::span<const std::string_view> styles = TimeDateStyles(model.kind);
    // An out-of-range style falls back to the first one, so n is always 1 to 4 for time and 1 to 5
    // for date.
    const std::size_t position =
        model.style >= 0 && static_cast<std::size_t>(model.style) < styles.size()
            ? static_cast<std::size_t>(model.style)
            : 0;
    const std::string n = std::to_string(position + 1);
    const std::size_t styleLength = styles[position].size();
    const bool time = model.kind == TimeDateKind::Time;
    GenerationPlan plan;
    // The form name joins 1 for time or 2 for date with n, so date style 3 gives "Temps23", the
    // library "date3.scr" and calls to debuteDate3.
    AddEffectForm(plan, "Temps" + std::string(time ? "1" : "2") + n,
                  time ? BoxLine("heure", styleLength < 8, 9, 12)
                       : BoxLine("date", styleLength < 9, 10, 18));
    if (time) {
        plan.push_back(LibraryScript{LibraryFile("temps" + n + ".scr")});
        plan.push_back(TimerHandlers("debuteTemps" + n + "(1000);", "debuteTemps" + n + "(1000)",
                                     "clearTimeout(ddt" + n + ")"));
    } else {
        plan.push_back(LibraryScript{LibraryFile("date" + n + ".scr")});
        plan.push_back(TimerHandlers("debuteDate" + n + "(10000);", "debuteDate" + n + "(10000)",
                                     "clearTimeout(dd" + n + ")"));
    }
    return plan;
}

} // namespace qm
