#pragma once

#include "filechooser/listing_filter.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The chooser's listing filter run over a folder without the window: what
// `qmark-tool find` prints.

// The words the batch tool takes for the date choices ("hier",
// "aujourd-hui", "semaine-derniere", "cette-semaine", "mois-dernier",
// "ce-mois-ci"); nothing for another word.
std::optional<DateChoice> DateChoiceFromWord(std::string_view word);

// Today's date in the local time zone.
CalendarDate LocalToday();

// The item the folder view would offer for one directory entry, its last
// write time in local time.
ListedItem ListedItemOfEntry(const std::filesystem::directory_entry& entry);

struct FolderSearchResult {
    std::vector<std::string> files; // full paths, in name order
    std::string error;              // empty when the folder could be listed
};

// The files of `folder` that the filter lists, folders left out. Entries of a
// folder come in name order (ignoring case, then byte order); with
// `recursive`, a sub-folder's files come at the sub-folder's place. A
// sub-folder that cannot be read is skipped.
FolderSearchResult FindFiles(const std::filesystem::path& folder, const ListingFilter& filter,
                             bool recursive);

} // namespace qm
