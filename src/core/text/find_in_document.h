#pragma once

#include "text/text_search.h"

#include <optional>
#include <string>

namespace qm {

class EditBuffer;
class EditorDocument;
class Progress;

// Where a search walking round the document began. `SearchStart` is -1 when
// no walk is under way; `WrapPending` stays true until the walk has gone
// past the end and started again at the top.
struct FindState {
    int SearchStart = -1;
    bool WrapPending = false;

    // A search started from the dialog begins a new walk at the caret when
    // the text to find is not the selected text (ignoring case) or no walk
    // is under way.
    void PrepareSearch(const EditBuffer& buffer, const std::string& findText);
};

struct FindRequest {
    std::string text;
    bool wrap = false;        // "Du début": go round the document once
    bool inSelection = false; // only inside the current selection
    SearchOptions options;
};

// Selects the next match in the buffer as the dialog's walk defines it;
// false (the selection unchanged) when there is none. The text to find is
// in the document's encoding, which also decides the case and word rules.
bool FindInDocument(EditBuffer& buffer, FindState& state, const FindRequest& request);

// Replace all over one document: from the start, or only after the caret.
// When anything was replaced the whole text changes as one undo step and the
// document is marked modified. The progress shows "  N octets.". The count,
// or nothing when the progress asked to stop (the document then untouched).
std::optional<int> ReplaceAllInDocument(EditorDocument& doc, const std::string& find,
                                        const std::string& replacement, SearchOptions options,
                                        bool fromStart, Progress* progress);

// The closing report of Replace all: "Recherche terminée. N remplacement(s)
// ont été effectué(s)." (Windows-1252).
std::string ReplaceAllReport(int total);
// Its count alone: "N remplacement(s) ont été effectué(s)."
std::string ReplaceCountReport(int total);

} // namespace qm
