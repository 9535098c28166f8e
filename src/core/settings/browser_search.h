#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The two external browser choices of the preferences: the first (the
// Netscape radio, Firefox family on this system) and the second (the
// Explorer radio, Chromium family).
enum class BrowserSlot { None = 0, First = 1, Second = 2 };

// The upper-cased file names a search looks for in a slot.
const std::vector<std::string>& BrowserExecutableNames(BrowserSlot slot);

// The slot whose browser a file is, by its name (any case); None for others.
BrowserSlot SlotOfBrowserFile(const std::filesystem::path& file);

struct BrowserSearchResult {
    std::vector<std::string> found; // full paths, in the order met
    long long visited = 0;          // entries looked at
    bool stopped = false;           // the stop request ended the walk
};

// Walks the folder tree under `root` (hidden entries included) and collects
// every file whose upper-cased name is one of the slot's names. Folders that
// cannot be read are skipped, links to folders are not followed, and the
// kernel's own pseudo folders (/proc, /sys, /dev) are not entered. After
// every entry `progress` gets the number of entries seen so far and
// `stopRequested` may end the walk.
BrowserSearchResult SearchBrowsers(const std::filesystem::path& root, BrowserSlot slot,
                                   const std::function<bool()>& stopRequested,
                                   const std::function<void(long long visited)>& progress);

// The result label: the count of choices found, or the failure text.
std::string BrowserSearchResultText(std::size_t count);

} // namespace qm
