/*
 * Finds browser programs on disk by file name. Each preference slot has a fixed list of
 * upper-cased names, and a file's name is upper-cased and matched exactly against it. The walk
 * reports progress and checks for a stop after each entry, and the count of matches picks the
 * label text.
 */
#include "settings/browser_search.h"

#include "base/ansi_case.h"

#include <algorithm>
#include <system_error>

namespace qm {

namespace fs = std::filesystem;

// Names are compared whole, extension included: "firefox.exe" upper-cases to FIREFOX.EXE, which is
// in neither list.
const std::vector<std::string>& BrowserExecutableNames(BrowserSlot slot) {
    static const std::vector<std::string> first = {"NETSCAPE.EXE", "FIREFOX", "FIREFOX-ESR"};
    static const std::vector<std::string> second = {"IEXPLORE.EXE", "CHROMIUM", "CHROMIUM-BROWSER",
                                                    "GOOGLE-CHROME"};
    static const std::vector<std::string> none;
    switch (slot) {
    case BrowserSlot::First:
        return first;
    case BrowserSlot::Second:
        return second;
    default:
        return none;
    }
}

namespace {
bool IsNameOf(BrowserSlot slot, const std::string& upperName) {
    const auto& names = BrowserExecutableNames(slot);
    return std::find(names.begin(), names.end(), upperName) != names.end();
}

// These are compared as whole paths, so they are skipped only when the walk meets them at exactly
// these paths, as it does with a root of "/".
bool IsPseudoFolder(const fs::path& folder) {
    return folder == "/proc" || folder == "/sys" || folder == "/dev";
}
} // namespace

BrowserSlot SlotOfBrowserFile(const fs::path& file) {
    const std::string name = AnsiUpperCase(file.filename().string());
    for (BrowserSlot slot : {BrowserSlot::First, BrowserSlot::Second})
        if (IsNameOf(slot, name))
            return slot;
    return BrowserSlot::None;
}

BrowserSearchResult SearchBrowsers(const fs::path& root, BrowserSlot slot,
                                   const std::function<bool()>& stopRequested,
                                   const std::function<void(long long)>& progress) {
    BrowserSearchResult result;
    std::error_code ec;
    // If the root cannot be opened, ec is set, the loop never runs, and the result is empty with
    // nothing visited.
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    // An error while moving on (a folder removed during the walk, an I/O
    // fault) ends the iteration; what was found so far is kept.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code typeError;
        // When an entry's type cannot be read, typeError is set and the entry counts as neither a
        // folder nor a file, but it is still counted as visited.
        if (entry.is_directory(typeError)) {
            if (IsPseudoFolder(entry.path()))
                it.disable_recursion_pending();
        } else if (entry.is_regular_file(typeError) &&
                   IsNameOf(slot, AnsiUpperCase(entry.path().filename().string()))) {
            result.found.push_back(entry.path().string());
        }
        ++result.visited;
        if (progress)
            progress(result.visited);
        // The stop is checked after counting, so the entry being looked at is already included in
        // visited.
        if (stopRequested && stopRequested()) {
            result.stopped = true;
            break;
        }
    }
    return result;
}

// A count of 3 gives the text ending in "3 choix."; zero gives the failure text.
std::string BrowserSearchResultText(std::size_t count) {
    if (count == 0)
        return "La recherche a \xe9t\xe9 effectu\xe9"
               "e sans succ\xe8s.";
    return "La recherche donne " + std::to_string(count) + " choix.";
}

} // namespace qm
