/*
 * Turns a banner model into its generation plan and reads the banner page's number fields.
 * BannerNumber picks the library file and every name it binds, and BannerPlan writes, in order,
 * the form (text box only), the library script and the BODY timer calls, all sharing that number.
 */
#include "generators/banner_generator.h"

#include "generators/generator_fields.h"
#include "generators/script_text.h"

namespace qm {

int BannerDelayFor(BannerBehaviour behaviour) {
    return behaviour == BannerBehaviour::SlidingLetters ? 10 : 100;
}

int BannerWidthValue(std::string_view text) { return PositiveFieldValue(text, 72); }

int BannerDelayValue(std::string_view text) { return PositiveFieldValue(text, 100); }

int BannerNumber(const BannerModel& model) {
    // Example: SlidingLetters (position 1) in the status bar gives 1 + 4 = 5, so "ban5.scr";
    // Scrolling in a text box gives 0 + 1 = 1.
    return static_cast<int>(model.behaviour) + (model.display == BannerDisplay::TextBox ? 1 : 4);
}

GenerationPlan BannerPlan(const BannerModel& model) {
    const std::string n = std::to_string(BannerNumber(model));
    GenerationPlan plan;
    if (model.display == BannerDisplay::TextBox)
        AddEffectForm(plan, "formBan" + n,
                      "<INPUT TYPE=\"text\" NAME=\"Fbanniere" + n + "\" SIZE=\"" +
                          std::to_string(model.width) + "\"><BR>\r\n");
    plan.push_back(LibraryScript{LibraryFile("ban" + n + ".scr")});
    const std::string call = "msgBan" + n + "='" + EscapeScriptText(model.text) + "'; banniere" +
                             n + "(" + std::to_string(model.delay) + ");";
    // The same call is the code for an existing onLoad and the value of a new one; unloading
    // clears the timer "banN".
    plan.push_back(TimerHandlers(call, call, "clearTimeout(ban" + n + ")"));
    return plan;
}

} // namespace qm
