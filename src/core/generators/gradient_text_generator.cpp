/*
 * Builds the gradient text plan: an inline `degrade` call at the caret, then "degrade.scr" unless
 * the document holds it, placed ahead of the call when there is no "</HEAD>".
 */
#include "generators/gradient_text_generator.h"

#include "generators/script_text.h"

namespace qm {

GenerationPlan GradientTextPlan(const GradientTextModel& model) {
    // Only the text is escaped; the font goes into single quotes as entered, the size is unquoted
    // and the colour is its index, so blue ends the call with ",2)".
    const std::string call = "degrade('" + EscapeScriptText(model.text) + "'," + model.size + ",'" +
                             model.font + "'," + std::to_string(model.colour) + ")";
    return {InsertText{InlineScriptCall(call), true},
            LibraryFunction{.presenceText = std::string(kGradientPresence),
                            .file = LibraryFile("degrade.scr"),
                            .calledByVisibleText = true}};
}

} // namespace qm
