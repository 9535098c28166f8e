#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qm {

// Replaces a file's contents as one step: the bytes go to a new temporary
// file in the same folder, which is then renamed over the target. A failure
// at any point (no room, no permission, the process dying half way) leaves
// the old file as it was. Missing folders are created; an existing file's
// permissions carry over; a symbolic link is followed so that the file it
// points to is replaced, not the link. Returns an empty string on success,
// else a short description of what failed. Never throws.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace qm
