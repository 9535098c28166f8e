#pragma once

#include <string>
#include <string_view>

namespace qm {

// A preview copy may be kept away from its page (in the private folder, or
// under a fresh name), yet the page's relative references (frames, style
// sheets, scripts, pictures) must still resolve in the page's own folder.
// The copy then names that folder in a BASE element, as any browser reads
// it; the own viewer reads it too.

// The HREF of the page's first BASE element, as written; empty when none.
std::string BaseAddressOf(std::string_view page);

// The page with a BASE element naming `folderUrl` (a "file:" address of a
// folder, ending in "/"). The element goes after a leading DOCTYPE, so the
// page keeps its mode, and is left out when the page has a BASE of its own,
// which then decides, as it would in the page itself.
std::string WithBaseAddress(std::string_view page, std::string_view folderUrl);

// The "file:" address of the folder of `documentPath` (a full path), ending
// in "/", with the characters an address cannot hold escaped; empty for an
// untitled document.
std::string FolderAddressOf(const std::string& documentPath);

} // namespace qm
