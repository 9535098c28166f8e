#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// One entry of the JavaScript reference page: its anchor (the name upper-cased,
// letters and digits only, as F1 looks words up) and the heading shown for it
// (HTML, as written in the page).
struct KeywordEntry {
    std::string id;
    std::string label;
    bool operator==(const KeywordEntry&) const = default;
};

// The entries of the reference page, in page order: every "<dt id="ID">LABEL</dt>".
std::vector<KeywordEntry> ReadKeywordEntries(std::string_view pageText);

// What a keyword search found: the entry named exactly as the word, or else
// the entries whose names contain it, sorted by name.
struct KeywordSearch {
    const KeywordEntry* exact = nullptr;
    std::vector<KeywordEntry> containing;
};
KeywordSearch SearchKeyword(const std::vector<KeywordEntry>& entries, std::string_view word);

// The line above the result list, and the one above the index when nothing
// matched; the word is Windows-1252 text.
std::string PartialMatchesNotice(std::string_view word);
std::string NoKeywordNotice(std::string_view word);

// The result page (UTF-8 HTML) listing the entries found for a word; each
// links to referenceUrl + "#" + its anchor.
std::string KeywordResultsPage(std::string_view word, const std::vector<KeywordEntry>& found,
                               std::string_view referenceUrl);

} // namespace qm
