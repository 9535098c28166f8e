/*
 * Builds the news box plan: a text area sized by the model, the library file, and BODY calls that
 * hand the messages to that script.
 */
#include "generators/news_box_generator.h"

#include "generators/generator_fields.h"
#include "generators/script_text.h"

namespace qm {

int NewsBoxNumberValue(std::string_view text) { return PositiveFieldValue(text, 1); }

GenerationPlan NewsBoxPlan(const NewsBoxModel& model) {
    GenerationPlan plan;
    AddEffectForm(plan, "formnouv",
                  "<TEXTAREA NAME=\"multi1\" WRAP=PHYSICAL COLS=\"" +
                      std::to_string(model.columns) + "\" ROWS=\"" + std::to_string(model.rows) +
                      "\"></TEXTAREA>\r\n");
    plan.push_back(LibraryScript{LibraryFile("Nouvelle.scr")});
    // Escaping before flattening keeps the messages one single-quoted literal: «a'b» CR LF «c» CR
    // LF becomes MsgN='a\'b c '.
    const std::string call =
        "MsgN='" + FlattenScriptText(EscapeScriptText(model.messages)) + "'; TexteMultiligne(100);";
    plan.push_back(TimerHandlers(call, call, "clearTimeout(Fin2)"));
    return plan;
}

} // namespace qm
