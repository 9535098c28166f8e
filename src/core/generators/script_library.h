#pragma once

#include "generators/generation_plan.h"

#include <string>
#include <string_view>

namespace qm {

class EditBuffer;
class EditorDocument;
class Prompt;

// The steps every JavaScript generator shares. The effects' code is not
// built by the program: it lives in library files under the data folder's
// "scripts/jscript/", and the generated text only calls it. Every insertion
// is remembered for "Répéter dernière commande".

// Where library files are read and to whom failures are told.
struct ScriptLibrary {
    std::string dataFolder;
    Prompt& prompt;
};

// Inserts library file `file` (relative to the data folder) just before
// "</HEAD>" as a new undo step, each of its lines ended by CR LF; an empty
// file inserts nothing. Without "</HEAD>" it goes in at the caret, after
// the selection, so that no selected text is replaced. False, after the
// file-open message, when the file cannot be read.
bool InsertLibraryScript(EditorDocument& document, const ScriptLibrary& library,
                         std::string_view file);

// InsertLibraryScript only when neither FindAfterCaret nor FindBeforeCaret
// finds `presenceText`. False only when the file was needed and unreadable.
bool EnsureLibraryFunction(EditorDocument& document, const ScriptLibrary& library,
                           std::string_view presenceText, std::string_view file);

// The message for a BODY tag without its closing ">".
extern const char* const kBodyTagWithoutEnd;

// Adds the calls to the document's first BODY tag (found and matched
// without regard to case; the tag's own text keeps its case), which is
// replaced as a new undo step of kind UndoReplaceTag. The tag ends at its
// first ">" outside a quoted value, so a handler's script may hold one. A
// tag over several lines becomes one line, its lines joined by blanks.
// Without a BODY tag nothing happens; a tag without its ">" (or running
// into the next tag) is reported through the prompt.
// True when the tag was replaced.
bool AddBodyHandlers(EditorDocument& document, Prompt& prompt, const BodyHandlers& handlers);

// The first N from 1 for which `prefix` followed by N is found neither by
// FindAfterCaret nor by FindBeforeCaret ("liste3" when "liste1" and
// "liste2" are there).
int FreeScriptName(const EditBuffer& buffer, std::string_view prefix);

// The warning given when an effect that may stand only once in a page is
// there already; `marker` is its form's NAME attribute.
std::string EffectAlreadyInPageMessage(std::string_view marker);

// Carries out the plan's steps in order. A library file that cannot be read
// stops it there (after the message); what was inserted before remains.
// False when it stopped. On success the caret ends after the visible text.
bool RunGenerationPlan(EditorDocument& document, const ScriptLibrary& library,
                       const GenerationPlan& plan);

} // namespace qm
