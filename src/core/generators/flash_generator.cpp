/*
 * Turns the flash model into an inline `fade` call at the caret, followed by "flash.scr" unless
 * the document already holds it, and reads the steps field.
 */
#include "generators/flash_generator.h"

#include "generators/generator_fields.h"

#include <string>

namespace qm {

namespace {

// A colour as its decimal components "R,G,B": black gives "0,0,0".
std::string Components(ColourValue colour) {
    return std::to_string(RedOf(colour)) + "," + std::to_string(GreenOf(colour)) + "," +
           std::to_string(BlueOf(colour));
}

} // namespace

int FlashStepsValue(std::string_view text) {
    return PositiveFieldValue(text, 1);
}

GenerationPlan FlashPlan(const FlashModel& model) {
    const std::string call = "fade(" + Components(model.start) + "," + Components(model.end) +
                             "," + std::to_string(model.steps) + ");";
    // The call runs while the page loads, so calledByVisibleText puts the library ahead of it when
    // the document has no "</HEAD>".
    return {InsertText{InlineScriptCall(call), true},
            LibraryFunction{.presenceText = std::string(kFlashPresence),
                            .file = LibraryFile("flash.scr"),
                            .calledByVisibleText = true}};
}

} // namespace qm
