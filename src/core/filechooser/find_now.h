#pragma once

#include "filechooser/chooser_modes.h"
#include "filechooser/chooser_paths.h"

#include <string>
#include <string_view>

namespace qm {

// Where "Rec&hercher" leads for the text of the name box.
struct FindNowResult {
    std::string historyEntry; // the typed text as remembered in the box's history
    std::string folder;       // the folder the list shows afterwards
    std::string nameText;     // the name box afterwards
    // The list moves to `folder` (the filter is applied without relisting);
    // otherwise the filter is applied and the current folder listed again.
    bool folderChanged = false;
};

// "..": one level up; "...": two levels up; the name of a folder: into it;
// a folder path: there; a path whose folder part exists: there, keeping only
// the file-name part in the box. Separators are turned into the current
// folder's own ("/" and "\" both accepted).
FindNowResult FindNow(std::string_view typedText, const std::string& currentFolder,
                      const PathProbe& probe);

// Enter in the name box: Find now, except in a save mode where it is OK
// unless the text holds "*" or "?".
enum class NameBoxEnter { FindNow, Ok };
NameBoxEnter EnterInNameBox(FileChooserMode mode, std::string_view text);

} // namespace qm
