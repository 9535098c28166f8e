#pragma once

#include "text/find_in_document.h"

#include <string>
#include <vector>

namespace qm {

class DocumentManager;
class Progress;
class ProjectState;
class Prompt;

// Which documents a search over several documents visits.
enum class SearchScope {
    ActiveDocument = 0,
    OpenDocuments = 1,    // "Dans tous les fichiers ouverts"
    ProjectDocuments = 2, // "Dans tous les fichiers ouverts du projet"
};

// What one page of the search dialog holds.
struct SearchFields {
    std::string find;
    std::string replacement;
    SearchOptions options;
};

struct SearchOutcome {
    bool found = false;    // a match is selected
    bool replaced = false; // the selected match was replaced first
};

// The question "Remplacer tous" asks before replacing in several files: the
// two texts, the number of files and the case and whole-word options.
std::string ReplaceInFilesQuestion(const SearchFields& fields, int fileCount);

// The commands of the search dialog over the open documents, with their
// messages. The dialog keeps one of these for the whole run, so that the
// walk round a document (`state`) goes on from one click to the next.
class SearchCommands {
  public:
    SearchCommands(DocumentManager& documents, const ProjectState& project, Prompt& prompt);

    FindState state;

    // "Trouver" on the current-document page.
    SearchOutcome Find(const SearchFields& fields, bool fromStart, bool inSelection);
    // "Remplacer" on the current-document page: the selected match is
    // replaced, then the next one is selected.
    SearchOutcome Replace(const SearchFields& fields, bool fromStart, bool inSelection);
    // The same on the files page: documents are visited in tab order from
    // the active one to the last.
    SearchOutcome FindInFiles(const SearchFields& fields, SearchScope scope);
    SearchOutcome ReplaceInFiles(const SearchFields& fields, SearchScope scope);
    // "Remplacer tous": every document in scope, then the report. Over
    // several files `ReplaceInFilesQuestion` is asked first; anything but Yes
    // changes nothing. The indexes of the documents whose text changed.
    std::vector<int> ReplaceAll(const SearchFields& fields, SearchScope scope, bool fromStart,
                                Progress* progress);
    // F3: Replace in replace mode (with both texts given), else the next
    // match below the caret.
    SearchOutcome Repeat(const SearchFields& fields, bool replaceMode, bool fromStart,
                         bool inSelection);

  private:
    bool RefusedForSelection(bool inSelection);
    // False (after its message) when the project scope has nothing to visit;
    // otherwise the active document is one the scope visits.
    bool ReachFirstDocument(SearchScope scope);
    bool InScope(int index, SearchScope scope);
    SearchOutcome WalkDocuments(const SearchFields& fields, SearchScope scope,
                                const char* doneMessage);
    bool ReplaceSelectedMatch(const SearchFields& fields);
    void Warn(const std::string& text);

    DocumentManager& documents_;
    const ProjectState& project_;
    Prompt& prompt_;
};

} // namespace qm
