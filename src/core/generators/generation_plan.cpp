/*
 * Helpers the effects use to build plan steps: library paths, visible text as one undo step, forms
 * guarded by a OncePerPage check, timer calls for the BODY tag and the text of an inline script.
 */
#include "generators/generation_plan.h"

namespace qm {

std::string LibraryFile(std::string_view name) { return "scripts/jscript/" + std::string(name); }

void AddVisibleText(GenerationPlan& plan, std::initializer_list<std::string> pieces) {
    AddVisibleText(plan, std::vector<std::string>(pieces));
}

void AddVisibleText(GenerationPlan& plan, const std::vector<std::string>& pieces) {
    // Only the first piece opens an undo step and the others join it; an empty list adds no step.
    bool first = true;
    for (const std::string& piece : pieces) {
        plan.push_back(InsertText{piece, first});
        first = false;
    }
}

void AddEffectForm(GenerationPlan& plan, std::string_view name, std::string fields) {
    const std::string nameAttribute = "NAME=\"" + std::string(name) + "\"";
    // The check goes into the plan ahead of the form's text, so a page that already has a form of
    // that name stops the plan before anything is written.
    plan.push_back(OncePerPage{nameAttribute});
    AddVisibleText(plan, {"<FORM " + nameAttribute + ">\r\n", std::move(fields), "</FORM>\r\n"});
}

BodyHandlers TimerHandlers(std::string loadCode, std::string_view loadValue,
                           std::string_view unloadCall) {
    // Example: unloadCall "clearTimeout(ban1)" gives the code "clearTimeout(ban1);" and the
    // attribute ' onUnload="clearTimeout(ban1)"'.
    return {std::move(loadCode), " onLoad=\"" + std::string(loadValue) + "\"",
            std::string(unloadCall) + ";", " onUnload=\"" + std::string(unloadCall) + "\""};
}

std::string InlineScriptCall(std::string_view call) {
    return "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
           "<!-- debut du script\r\n" +
           std::string(call) +
           "\r\n"
           "//  Fin du script -->\r\n"
           "</SCRIPT>\r\n";
}

} // namespace qm
