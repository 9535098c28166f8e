/*
 * Runs the chooser's ListingFilter over a folder on disk and collects the paths of the files it
 * accepts. FindFiles checks that the folder is a directory, then Collect reads every entry of a
 * folder before sorting, walks them in name order, and recurses into sub-folders at their place
 * when asked. Each file is turned into a ListedItem by ListedItemOfEntry, which converts its write
 * time into local milliseconds the same way the view does. Only an error from the top folder
 * reaches the result; errors from sub-folders are dropped. DateChoiceFromWord and LocalToday give
 * the batch tool its date filter input.
 */
#include "filechooser/folder_search.h"

#include "base/ansi_case.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <system_error>

namespace qm {

namespace fs = std::filesystem;

namespace {

// One batch word and the choice it selects; AnyTime has no word, so DateChoiceFromWord never
// returns it.
struct DateWord {
    std::string_view word;
    DateChoice choice;
};

constexpr DateWord kDateWords[] = {
    {"hier", DateChoice::Yesterday},
    {"aujourd-hui", DateChoice::Today},
    {"semaine-derniere", DateChoice::LastWeek},
    {"cette-semaine", DateChoice::ThisWeek},
    {"mois-dernier", DateChoice::LastMonth},
    {"ce-mois-ci", DateChoice::ThisMonth},
};

std::tm LocalTimeOf(std::time_t seconds) {
    // The tool is single-threaded, so the shared result of localtime is safe.
    const std::tm* local = std::localtime(&seconds);
    // A null result from localtime gives a zeroed tm instead of being read through.
    return local ? *local : std::tm{};
}

CalendarDate DateOf(const std::tm& local) {
    // tm counts years from 1900 and months from 0, so tm_mon 0 becomes month 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void Collect(const fs::path& folder, const ListingFilter& filter, bool recursive,
             std::vector<std::string>& files, std::error_code& error) {
    // All entries are read before any is sorted; an iteration error leaves this folder adding
    // nothing to `files`.
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    if (error)
        return;
    // Sorting on the lower-cased name first and the raw name second gives case-blind order, with
    // names equal except for case ordered by bytes.
    const auto key = [](const fs::directory_entry& e) {
        const std::string name = e.path().filename().string();
        return std::pair(AnsiLowerCase(name), name);
    };
    std::sort(entries.begin(), entries.end(),
              [&](const auto& a, const auto& b) { return key(a) < key(b); });
    for (const fs::directory_entry& entry : entries) {
        std::error_code ignored;
        // A failed type check counts as not a folder, so such an entry goes to the filter as a
        // file.
        if (entry.is_directory(ignored)) {
            if (recursive) {
                std::error_code subError; // an unreadable sub-folder is skipped
                // The sub-folder's error stays in subError and is dropped, so listing goes on with
                // the next entry.
                Collect(entry.path(), filter, true, files, subError);
            }
            continue;
        }
        // Folders never get here, so the filter's rule of accepting every folder plays no part in
        // this listing.
        const ListedItem item = ListedItemOfEntry(entry);
        if (filter.Accepts(item))
            files.push_back(item.path);
    }
}

} // namespace

std::optional<DateChoice> DateChoiceFromWord(std::string_view word) {
    for (const DateWord& entry : kDateWords)
        if (entry.word == word)
            return entry.choice;
    return std::nullopt;
}

CalendarDate LocalToday() {
    return DateOf(LocalTimeOf(std::time(nullptr)));
}

ListedItem ListedItemOfEntry(const fs::directory_entry& entry) {
    ListedItem item;
    item.name = entry.path().filename().string();
    item.path = entry.path().string();
    std::error_code error;
    item.isFolder = entry.is_directory(error);
    // The same error code is reused, so only a failure of last_write_time leaves lastWrite at
    // zero.
    const auto written = entry.last_write_time(error);
    if (!error) {
        using namespace std::chrono;
        const auto since = time_point_cast<milliseconds>(file_clock::to_sys(written));
        const std::time_t seconds = system_clock::to_time_t(since);
        const std::tm local = LocalTimeOf(seconds);
        // Before 1970 the count is negative and % gives a negative remainder, e.g. -1500 % 1000 =
        // -500, which the next line turns into 500.
        const auto ms = static_cast<int>(since.time_since_epoch().count() % 1000);
        // The timestamp is rebuilt from local calendar fields, so it measures local wall time, as
        // LocalTimestamp expects.
        item.lastWrite = LocalTimestampOf(DateOf(local), local.tm_hour, local.tm_min, local.tm_sec,
                                          ms < 0 ? ms + 1000 : ms);
    }
    return item;
}

FolderSearchResult FindFiles(const fs::path& folder, const ListingFilter& filter, bool recursive) {
    FolderSearchResult result;
    std::error_code error;
    // A folder that cannot be checked is reported as "not a folder" too.
    if (!fs::is_directory(folder, error)) {
        result.error = "not a folder: " + folder.string();
        return result;
    }
    // Collect fills result.files directly, so files gathered before a failure are kept alongside
    // the error.
    Collect(folder, filter, recursive, result.files, error);
    if (error)
        result.error = "cannot list " + folder.string() + ": " + error.message();
    return result;
}

} // namespace qm
