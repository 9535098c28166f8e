#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm {

// What one effect of the generators dialog writes, as data: the steps in
// order, which `RunGenerationPlan` (script_library.h) carries out on the
// document. Effects build a plan from their model, so the text they write
// is tested without a dialog. Texts are program text (Windows-1252 with
// "&#N;"); CR LF ends the lines.

// Text at the caret (replacing the selection). `newStep` opens a new undo
// step; otherwise the text joins the current one.
struct InsertText {
    std::string text;
    bool newStep = false;
    bool operator==(const InsertText&) const = default;
};

// The selection wrapped in `start` and `end` as a new undo step, or, with
// nothing selected, `start`, `whenEmpty` and `end` inserted at the caret.
struct WrapSelection {
    std::string start;
    std::string end;
    std::string whenEmpty;
    bool operator==(const WrapSelection&) const = default;
};

// The library file `file` (relative to the data folder, "scripts/jscript/X")
// inserted before "</HEAD>", every time.
struct LibraryScript {
    std::string file;
    bool operator==(const LibraryScript&) const = default;
};

// The library file inserted only when the document does not hold
// `presenceText` yet; with `onlyAfterBodyHandlers`, only when the last
// BodyHandlers step replaced the BODY tag (the calls it added need it).
// `calledByVisibleText`: the visible text calls the function while the page
// loads (an inline script), so without "</HEAD>" the library goes before
// that text rather than at the caret after it.
struct LibraryFunction {
    std::string presenceText;
    std::string file;
    bool onlyAfterBodyHandlers = false;
    bool calledByVisibleText = false;
    bool operator==(const LibraryFunction&) const = default;
};

// Calls added to the onLoad and onUnload attributes of the BODY tag: the
// code goes first into an existing attribute, or the whole new attribute
// (with its leading blank) is appended to the tag.
struct BodyHandlers {
    std::string loadCode;
    std::string loadAttribute;
    std::string unloadCode;
    std::string unloadAttribute;
    bool operator==(const BodyHandlers&) const = default;
};

// Stops the plan, with a message and before anything is written, when the
// page already holds `marker`: the effect's form name, by which its library
// reaches the form. A second form of that name would leave both copies of
// the effect without their field.
struct OncePerPage {
    std::string marker;
    bool operator==(const OncePerPage&) const = default;
};

using GenerationStep = std::variant<OncePerPage, InsertText, WrapSelection, LibraryScript,
                                    LibraryFunction, BodyHandlers>;
using GenerationPlan = std::vector<GenerationStep>;

// The path of library file NAME: "scripts/jscript/NAME".
std::string LibraryFile(std::string_view name);

// The visible part of an effect: the first piece as a new undo step, the
// others joining it, so that one undo takes it back.
void AddVisibleText(GenerationPlan& plan, std::initializer_list<std::string> pieces);
// The lines of a form named `name`: the check that the page has no such
// form yet, then "<FORM NAME="name">", the fields and "</FORM>" as the
// visible text.
void AddEffectForm(GenerationPlan& plan, std::string_view name, std::string fields);
void AddVisibleText(GenerationPlan& plan, const std::vector<std::string>& pieces);

// The calls of an effect that runs on a timer: `loadCode` goes into an
// existing onLoad (a new one holds `loadValue`), and the timer is stopped
// by `unloadCall`, followed by ";" inside an existing onUnload.
BodyHandlers TimerHandlers(std::string loadCode, std::string_view loadValue,
                           std::string_view unloadCall);

// The five lines of an inline script that makes one call.
std::string InlineScriptCall(std::string_view call);

} // namespace qm
