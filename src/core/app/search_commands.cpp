/*
 * Runs the find and replace commands on the active document, across the open documents, or across
 * those of the open project. Each command converts the dialog's fields to the document's encoding
 * with FieldsFor, sets up the shared search state with PrepareSearch, and searches with
 * FindInDocument. When a search ends without a match, it warns and sets state.SearchStart to -1,
 * so the next search starts afresh. The multi-document commands first move to a document in scope
 * with ReachFirstDocument. WalkDocuments then activates each following one in turn until a match
 * is found.
 */
#include "app/search_commands.h"

#include "app/document_manager.h"
#include "platform/project_state.h"
#include "platform/prompt.h"
#include "base/document_encoding.h"

namespace qm {

namespace {

constexpr const char* kSearchDone = "Recherche termin\xe9"
                                    "e.";
constexpr const char* kReplaceDone = "Remplacement termin\xe9.";

} // namespace

// Names both words and the case and whole-word options, so the user sees what a case-blind replace
// will also hit before agreeing.
std::string ReplaceInFilesQuestion(const SearchFields& fields, int fileCount) {
    return "Remplacer \xab " + fields.find + " \xbb par \xab " + fields.replacement +
           " \xbb dans " + std::to_string(fileCount) +
           " fichier(s)?\r\n\r\nMajuscules et minuscules: " +
           (fields.options.matchCase ? "distingu\xe9" "es" : "confondues") +
           ".\r\nMot entier seulement: " + (fields.options.wholeWord ? "oui" : "non") + ".";
}

SearchCommands::SearchCommands(DocumentManager& documents, const ProjectState& project,
                               Prompt& prompt)
    : documents_(documents), project_(project), prompt_(prompt) {}

void SearchCommands::Warn(const std::string& text) {
    prompt_.Message(text, MessageIcon::Warning);
}

// True, after a warning, only when a search in the selection is asked for and the active document
// has no selection; with no active document it returns false and leaves the caller's own check to
// stop.
bool SearchCommands::RefusedForSelection(bool inSelection) {
    DocumentWindow* doc = documents_.Active();
    if (!inSelection || !doc || doc->buffer->HasSelection()) return false;
    Warn("Aucune s\xe9lection de texte.");
    return true;
}

namespace {

// The dialog's fields are the program's text: a UTF-8 document is searched
// for the same words in its own bytes.
SearchFields FieldsFor(const SearchFields& fields, const EditBuffer& buffer) {
    SearchFields converted = fields;
    const TextEncoding encoding = buffer.Format().encoding;
    converted.find = ProgramTextIn(fields.find, encoding);
    converted.replacement = ProgramTextIn(fields.replacement, encoding);
    converted.options.encoding = encoding;
    return converted;
}

} // namespace

bool SearchCommands::ReplaceSelectedMatch(const SearchFields& dialogFields) {
    DocumentWindow* doc = documents_.Active();
    if (!doc) return false;
    const SearchFields fields = FieldsFor(dialogFields, *doc->buffer);
    // Replaces only when the selection is the word sought, compared with the case option in the
    // document's encoding; otherwise nothing changes and false is returned.
    if (!SameText(doc->buffer->SelectedText(), fields.find, fields.options.matchCase,
                  fields.options.encoding))
        return false;
    doc->editor->InsertMarkup(fields.replacement, {}, UndoReplaceTag, true, true);
    return true;
}

SearchOutcome SearchCommands::Find(const SearchFields& dialogFields, bool fromStart,
                                   bool inSelection) {
    DocumentWindow* doc = documents_.Active();
    if (!doc || RefusedForSelection(inSelection) || dialogFields.find.empty()) return {};
    const SearchFields fields = FieldsFor(dialogFields, *doc->buffer);
    // The state is prepared with the converted word, the same bytes FindInDocument will look for.
    state.PrepareSearch(*doc->buffer, fields.find);
    if (FindInDocument(*doc->buffer, state, {fields.find, fromStart, inSelection, fields.options}))
        return {.found = true};
    Warn(kSearchDone);
    state.SearchStart = -1;
    return {};
}

SearchOutcome SearchCommands::Replace(const SearchFields& dialogFields, bool fromStart,
                                      bool inSelection) {
    DocumentWindow* doc = documents_.Active();
    if (!doc || RefusedForSelection(inSelection) || dialogFields.find.empty()) return {};
    const SearchFields fields = FieldsFor(dialogFields, *doc->buffer);
    // The walk is placed before the match is replaced: the selection still
    // holds it, so the walk round the document goes on.
    state.PrepareSearch(*doc->buffer, fields.find);
    SearchOutcome outcome;
    // Takes the dialog's fields, not the converted ones, because ReplaceSelectedMatch converts
    // them itself.
    outcome.replaced = ReplaceSelectedMatch(dialogFields);
    outcome.found =
        FindInDocument(*doc->buffer, state, {fields.find, fromStart, inSelection, fields.options});
    if (!outcome.found) {
        Warn(kReplaceDone);
        state.SearchStart = -1;
    }
    return outcome;
}

// Every document is in scope except under ProjectDocuments, where only those whose caption the
// project contains count.
bool SearchCommands::InScope(int index, SearchScope scope) {
    return scope != SearchScope::ProjectDocuments ||
           project_.Contains(documents_.At(index).caption);
}

bool SearchCommands::ReachFirstDocument(SearchScope scope) {
    if (!documents_.Active()) return false;
    if (scope != SearchScope::ProjectDocuments) return true;
    if (!project_.IsOpen()) {
        Warn("Aucun projet n'est ouvert.");
        return false;
    }
    if (project_.FileCount() == 0) {
        Warn("Aucun fichier dans le projet.");
        return false;
    }
    // Moves forward from the active document, activating each in turn until one belongs to the
    // project; documents before the active one are never tried. With documents 0 to 3, document 2
    // active and only document 1 in the project, it tries 2 and 3 and then warns.
    int index = documents_.ActiveIndex();
    while (!InScope(index, scope)) {
        if (index + 1 >= documents_.Count()) {
            Warn("Aucun fichier du projet n'est ouvert.");
            return false;
        }
        documents_.Activate(++index);
    }
    return true;
}

SearchOutcome SearchCommands::WalkDocuments(const SearchFields& dialogFields, SearchScope scope,
                                            const char* doneMessage) {
    // Ends on a match or when no document in scope follows the active one; it relies on an active
    // document, which ReachFirstDocument has checked.
    for (;;) {
        DocumentWindow* doc = documents_.Active();
        const SearchFields fields = FieldsFor(dialogFields, *doc->buffer);
        state.PrepareSearch(*doc->buffer, fields.find);
        // Each document is searched from its start and never only in a selection, whatever the
        // dialog asked.
        if (FindInDocument(*doc->buffer, state, {fields.find, true, false, fields.options}))
            return {.found = true};
        // Skips documents out of scope; under any scope but ProjectDocuments the next document is
        // simply the following one.
        int next = documents_.ActiveIndex() + 1;
        while (next < documents_.Count() && !InScope(next, scope)) ++next;
        state.SearchStart = -1;
        if (next >= documents_.Count()) {
            Warn(doneMessage);
            return {};
        }
        documents_.Activate(next);
    }
}

SearchOutcome SearchCommands::FindInFiles(const SearchFields& fields, SearchScope scope) {
    if (fields.find.empty() || !ReachFirstDocument(scope)) return {};
    return WalkDocuments(fields, scope, kSearchDone);
}

SearchOutcome SearchCommands::ReplaceInFiles(const SearchFields& fields, SearchScope scope) {
    if (fields.find.empty() || !ReachFirstDocument(scope)) return {};
    const EditBuffer& buffer = *documents_.Active()->buffer;
    // As in Replace, the state is prepared on the first document before its selected match is
    // replaced, so the walk goes on from there.
    state.PrepareSearch(buffer, FieldsFor(fields, buffer).find);
    const bool replaced = ReplaceSelectedMatch(fields);
    SearchOutcome outcome = WalkDocuments(fields, scope, kReplaceDone);
    outcome.replaced = replaced;
    return outcome;
}

std::vector<int> SearchCommands::ReplaceAll(const SearchFields& fields, SearchScope scope,
                                            bool fromStart, Progress* progress) {
    std::vector<int> changed;
    if (fields.find.empty() || !documents_.Active()) return changed;
    if (scope == SearchScope::ProjectDocuments && !project_.IsOpen()) {
        Warn("Aucun projet n'est ouvert.");
        return changed;
    }
    std::vector<int> targets;
    // ActiveDocument touches only the active document; any other scope takes every open document
    // in scope, in index order.
    if (scope == SearchScope::ActiveDocument)
        targets.push_back(documents_.ActiveIndex());
    else
        for (int i = 0; i < documents_.Count(); ++i)
            if (InScope(i, scope)) targets.push_back(i);

    // Over several files the options in force are said before anything
    // changes: a case-blind "Lucie" also changes "mailto:lucie@...".
    if (scope != SearchScope::ActiveDocument && !targets.empty() &&
        prompt_.Ask(ReplaceInFilesQuestion(fields, static_cast<int>(targets.size())),
                    Buttons::YesNo, MessageIcon::Question) != Answer::Yes)
        return changed;

    int total = 0;
    for (const int index : targets) {
        EditorDocument& editor = *documents_.At(index).editor;
        const SearchFields own = FieldsFor(fields, editor.Memo1());
        const auto count = ReplaceAllInDocument(editor, own.find, own.replacement, own.options,
                                                fromStart, progress);
        // No count ends the whole command at once: the documents already changed are returned,
        // with no report and no reset of the search state.
        if (!count) return changed; // the program is closing or the user stopped it
        total += *count;
        // Records only documents where at least one replacement was made.
        if (*count > 0) changed.push_back(index);
    }
    state.SearchStart = -1;
    Warn(ReplaceAllReport(total));
    return changed;
}

SearchOutcome SearchCommands::Repeat(const SearchFields& fields, bool replaceMode,
                                     bool fromStart, bool inSelection) {
    DocumentWindow* doc = documents_.Active();
    if (!doc) return {};
    if (replaceMode) {
        // In replace mode both words must be set, so an empty replacement does not repeat a
        // replace.
        if (fields.find.empty() || fields.replacement.empty()) return {};
        return Replace(fields, fromStart, inSelection);
    }
    if (fields.find.empty()) return {};
    const std::string find = FieldsFor(fields, *doc->buffer).find;
    // Continues from the current position: fromStart is not passed on, and the state is not
    // prepared again, so the earlier walk goes on.
    if (FindInDocument(*doc->buffer, state, {find, false, inSelection, fields.options}))
        return {.found = true};
    Warn(kSearchDone);
    return {};
}

} // namespace qm
