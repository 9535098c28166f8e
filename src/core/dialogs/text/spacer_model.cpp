/*
 * Checks the spacer dialog's sizes on OK and writes its SPACER start tag. The check comes first: a
 * spacer with both sizes 0 keeps the dialog open instead of being written.
 */
#include "dialogs/text/spacer_model.h"

#include "dialogs/image_model.h"
#include "platform/prompt.h"

#include <algorithm>

namespace qm {

// Split into two literals because a hex escape absorbs every following hex digit, so "\xe9"
// directly followed by "c" would become one escape.
const char* const kSpacerSizeNeeded =
    "Veuillez sp\xe9"
    "cifier un espace \xe0 la vertical et/ou \xe0 l'horizontal diff\xe9rent de 0.";

bool CheckSpacer(const SpacerModel& m, Prompt& prompt) {
    if (m.width != 0 || m.height != 0)
        return true;
    prompt.Message(kSpacerSizeNeeded, MessageIcon::Warning);
    return false;
}

std::string SpacerStartTag(const SpacerModel& m) {
    std::string tag = "<SPACER TYPE=block";
    if (m.width != 0)
        tag += " WIDTH=" + std::to_string(m.width);
    if (m.height != 0)
        tag += " HEIGHT=" + std::to_string(m.height);
    // The same alignment items as an image's, where the first one writes
    // nothing; a spacer names it.
    const int align = std::clamp(m.align, 0, kImageAlignCount - 1);
    tag += " ALIGN=";
    tag += align == 0 ? std::string_view("bottom")
                      : kImageAlignValues[static_cast<std::size_t>(align)];
    return tag + ">";
}

} // namespace qm
