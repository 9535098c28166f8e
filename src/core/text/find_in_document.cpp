/*
 * Connects the search dialog to an edit buffer. TextMatcher does the matching; these functions
 * decide where it looks and apply the result to the buffer or the document. FindState carries a
 * walk around the document from one call to the next. PrepareSearch records where the walk starts
 * when the dialog begins a search, and FindInDocument reads that start and clears WrapPending once
 * it has wrapped. ReplaceAllInDocument works on a copy of the text and writes it back in a single
 * replacement, leaving the text before the caret as it was unless told to start at the top.
 */
#include "text/find_in_document.h"

#include "editor/edit_buffer.h"
#include "editor/editor_document.h"
#include "platform/progress.h"

namespace qm {

// A new walk begins at the selection when none is under way, or when the selection differs from
// the text sought. Searching again while a match is selected continues the current walk.
void FindState::PrepareSearch(const EditBuffer& buffer, const std::string& findText) {
    if (SearchStart == -1 ||
        !SameText(findText, buffer.SelectedText(), false, buffer.Format().encoding)) {
        SearchStart = buffer.SelStart();
        WrapPending = true;
    }
}

bool FindInDocument(EditBuffer& buffer, FindState& state, const FindRequest& request) {
    // An empty search text never matches, and the selection stays unchanged.
    if (request.text.empty()) return false;
    const std::string text = buffer.Text();
    SearchOptions options = request.options;
    options.encoding = buffer.Format().encoding;
    const TextMatcher matcher(text, request.text, options);
    std::optional<std::size_t> found;
    if (request.inSelection) {
        const auto start = static_cast<std::size_t>(buffer.SelStart());
        found = matcher.Next(start, start + static_cast<std::size_t>(buffer.SelLength()));
    } else {
        // From the end of the selection, so that a selected match is passed.
        const auto caret = static_cast<std::size_t>(buffer.SelStart() + buffer.SelLength());
        // Before wrapping, the first lap runs to the end with no limit. Once the walk has wrapped,
        // SearchStart is passed as the limit, so the second lap stops where the walk began instead
        // of circling again.
        const bool toEnd = !request.wrap || state.WrapPending || state.SearchStart < 0;
        const std::size_t startLimit =
            toEnd ? std::string::npos : static_cast<std::size_t>(state.SearchStart);
        found = matcher.Next(caret, text.size(), startLimit);
        // When nothing is found after the caret on the first lap, the search goes once to the top.
        // WrapPending is cleared first, so a later miss ends the walk; a negative SearchStart is
        // clamped to 0.
        if (!found && request.wrap && state.WrapPending) {
            state.WrapPending = false;
            found = matcher.Next(0, text.size(), static_cast<std::size_t>(std::max(0, state.SearchStart)));
        }
    }
    if (!found) return false;
    buffer.SetSelection(static_cast<int>(*found), static_cast<int>(request.text.size()));
    return true;
}

std::optional<int> ReplaceAllInDocument(EditorDocument& doc, const std::string& find,
                                        const std::string& replacement, SearchOptions options,
                                        bool fromStart, Progress* progress) {
    const std::string text = doc.Memo1().Text();
    options.encoding = doc.Memo1().Format().encoding;
    // Without "from the start" the text before the caret stays as it is.
    const std::size_t kept = fromStart ? 0 : static_cast<std::size_t>(doc.Memo1().Caret());
    // With the caret at 40 in a 100-byte text, only the last 60 bytes are searched, and the result
    // is joined back behind the first 40 bytes, which stay unchanged.
    const std::string_view rest = std::string_view(text).substr(kept);
    // The caption shows the whole text's size, while the range covers only the part that is
    // searched.
    if (progress)
        progress->Begin("  " + std::to_string(text.size()) + " octets.",
                        static_cast<long long>(rest.size()) + 1);
    ReplaceAllResult result = ReplaceAllInText(rest, find, replacement, options, progress);
    if (progress) progress->End();
    if (result.stopped) return std::nullopt;
    // A count of 0 leaves the document, its history and its modified flag untouched.
    if (result.count > 0) doc.ReplaceWholeText(text.substr(0, kept) + result.text);
    return result.count;
}

std::string ReplaceCountReport(int total) {
    return std::to_string(total) + " remplacement(s) ont \xe9t\xe9 effectu\xe9(s).";
}

// The literal is split after \xe9 because the next letter is a hex digit and would otherwise
// extend the escape.
std::string ReplaceAllReport(int total) {
    return "Recherche termin\xe9"
           "e. " +
           ReplaceCountReport(total);
}

} // namespace qm
