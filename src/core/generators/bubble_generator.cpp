/*
 * Builds the bubble link's start tag and its plan: the selection wrapped in that tag, then
 * "fenetre.scr" unless the document already holds `afficheNote`.
 */
#include "generators/bubble_generator.h"

#include "generators/script_text.h"
#include "text/attribute_readers.h"

namespace qm {

std::string BubbleStartTag(const BubbleModel& model) {
    // Only the message goes through EscapeScriptText and then FlattenScriptText; the colours
    // become HTML colour text, the font and wallpaper go in as entered, and the size is written
    // unquoted as a number argument.
    return "<A HREF=\"\" onClick=\"return afficheNote('" +
           FlattenScriptText(EscapeScriptText(model.message)) + "','" +
           ColorToHtml(model.background) + "','" + model.wallpaper + "','" +
           ColorToHtml(model.textColour) + "','" + model.font + "'," + model.size + ")\">";
}

GenerationPlan BubblePlan(const BubbleModel& model) {
    return {WrapSelection{BubbleStartTag(model), "</A>", "Lien"},
            LibraryFunction{std::string(kBubblePresence), LibraryFile("fenetre.scr")}};
}

} // namespace qm
