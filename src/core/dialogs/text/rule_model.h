#pragma once

#include "dialogs/text/text_events.h"
#include "editor/display_styles.h"

#include <string>
#include <string_view>

namespace qm {

// The horizontal-rule dialog (`THrFrm`): one HR tag, its field rules, its
// writing and its re-reading.

enum class RuleAlign { Left = 0, Center = 1, Right = 2 }; // "A gauche", "Au centre", "A droite"

struct RuleModel {
    std::string width = "100"; // "Largeur:", may be empty (no WIDTH)
    bool percent = true;       // "%"
    std::string size = "2";    // "Taille:" in pixels
    RuleAlign align = RuleAlign::Center;
    bool shaded = true;     // "Effet 3D (ombrage)"
    ColourValue colour = 0; // "Couleur de la ligne:"; black writes no colour
    EventEntries events;
    std::string otherAttributes; // as written, carried through after the dialog's own
    bool operator==(const RuleModel&) const = default;
};

// The width box: 1..100 with "%", 1..9999 without; anything else (0, out of
// range, not a number) empties it.
std::string NormalizeRuleWidth(std::string_view text, bool percent);
// The size box: 1..10; another number becomes "1", and what is not a number
// counts as the default "2".
std::string NormalizeRuleSize(std::string_view text);

// « <HR[ WIDTH=W[%]][ ALIGN=left|right][ SIZE=S][ NOSHADE][ COLOR="#RRGGBB"]EVENTS>»:
// the width unless empty or 100 %, the size unless 2, the colour unless
// black. Defaults give the bare "<HR>".
std::string RuleTag(const RuleModel& model);

// A rule read back from its tag: the width with its "%" (WIDTH absent: 100
// %), SIZE ("2" when empty), ALIGN (left, right, center; another value
// leaves the centre), COLOR, NOSHADE and the event attributes, none of them
// taken from inside a quoted value; the boxes' rules applied. Attributes may
// stand on several lines; never fails.
RuleModel ReadRule(std::string_view tagText);

} // namespace qm
