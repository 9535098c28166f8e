#pragma once

#include "files/new_file.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace qm {

// The one way the program replaces the content of a user's file (documents,
// their backups, settings, the batch tool's in-place conversions). The new
// bytes go to a temporary file beside the target, "<name>.~qm<N>", which is
// created exclusively, readable by the owner only, written and forced to the
// disk; it then takes the target's mode and is renamed over the target in
// one step. A failure at any point (no room, no permission, the program
// dying half way) leaves the target as it was.

// The file a write to `path` must replace: a symbolic link (or a chain of
// them) is followed, so that the link stays and the file it names gets the
// new content.
std::filesystem::path WriteTargetOf(const std::filesystem::path& path);

// A new content waiting beside its target until Commit puts it in place.
// When the object goes away without a commit, the temporary file goes too.
class StagedFile {
  public:
    StagedFile() = default;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    // Writes `bytes` to a fresh temporary file beside `target` and syncs it.
    std::error_code Stage(const std::filesystem::path& target, std::string_view bytes);
    // Gives the temporary file `mode`, or else the target's mode (a new file
    // gets the user's usual mode), renames it over the target and syncs the
    // folder.
    std::error_code Commit(std::optional<std::filesystem::perms> mode = std::nullopt);

    const std::filesystem::path& TemporaryPath() const { return file_.Path(); }

  private:
    std::filesystem::path target_;
    NewFile file_;
    bool committed_ = false;
};

// Removes the temporary files an earlier save of `target` left behind when
// it was cut short: regular files of this user named "<name>.~qm<digits>".
// Anything else with such a name (a link, another user's file) stays.
void RemoveStaleTemporaries(const std::filesystem::path& target);

// Replaces the content of `path` (through a symbolic link, see above) and
// removes stale temporaries of the target. Never throws.
std::error_code WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

} // namespace qm
