#pragma once

#include "dialogs/element_insertion.h"
#include "generators/generation_plan.h"
#include "generators/paired_entries.h"

#include <array>
#include <string>
#include <string_view>

namespace qm {

// The URL menu effect ("Liste de destinations URL"): a form with a SELECT
// of web addresses and an "OK" button that opens the chosen one, in the
// window or in a named frame. It needs no library script and leaves the
// BODY tag alone. The entries show their texts; the addresses are the
// hidden list.

enum class UrlMenuStyle { DropDown = 0, List }; // "Boîte liste à menu", "Boîte liste"
inline constexpr std::array<std::string_view, 2> kUrlMenuStyleCaptions = {
    "Bo\xeete liste \xe0 menu", "Bo\xeete liste"};

inline constexpr std::string_view kDefaultUrlMenuTitle = "-------- MENU --------";
inline constexpr std::string_view kUrlMenuNamePrefix = "liste";
inline constexpr int kUrlMenuVisibleDigits = 1;
inline constexpr int kUrlMenuVisibleMin = 2;
inline constexpr int kUrlMenuVisibleMax = 8;

struct UrlMenuModel {
    PairedEntries entries; // shown: "Texte visible dans le menu:", hidden: "URL destination:"
    UrlMenuStyle style = UrlMenuStyle::DropDown;
    std::string title = std::string(kDefaultUrlMenuTitle); // "Titre du menu à l'apparition:"
    std::string visibleCount = "3"; // "Nombre d'éléments visibles:", list style only
    std::string target;             // "Cible ou nom du cadre:"
    bool operator==(const UrlMenuModel&) const = default;
};

// What the visible-entries box keeps: a number from 2 up as typed; a value
// below 2 (a list box of fewer rows would be a drop-down) or a text that is
// not a number becomes 2.
std::string UrlMenuVisibleCountText(std::string_view text);

// The form, one piece per line, for the SELECT named `name` ("liste" and a
// free number); nothing when there is no entry.
ElementLines UrlMenuLines(const UrlMenuModel& model, std::string_view name);

// The form as one undo step, its list named "liste" followed by `number`
// (FreeScriptName); an empty plan when there is no entry.
GenerationPlan UrlMenuPlan(const UrlMenuModel& model, int number);

} // namespace qm
