#pragma once

#include "files/file_facts.h"
#include "files/new_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace qm {

// The one way the program replaces the content of a user's file (documents,
// their backups, settings, the batch tool's in-place conversions). The new
// bytes go to a temporary file beside the target, "<name>.~qm<N>", which is
// created exclusively, readable by the owner only, written and forced to the
// disk; it then takes the target's owner, group, mode and extended
// attributes and is renamed over the target in one step. A failure at any
// point (no room, no permission, the program dying half way) leaves the
// target as it was.
//
// A file with several hard links, or whose owner or group a new file could
// not take (a group-shared folder of another user), is rewritten in place
// instead, so that every name sees the new text and nobody's ownership
// changes: its old content is first copied to the temporary file and forced
// to the disk, then the target is emptied, written and synced; when that
// write fails the old content is written back, and should even that fail the
// copy stays beside the target under its temporary name.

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

    // Writes `bytes` to a fresh temporary file beside `target` and syncs it
    // (for a file rewritten in place, the temporary file gets the target's
    // old content and `bytes` wait in memory).
    std::error_code Stage(const std::filesystem::path& target, std::string_view bytes);
    // Only takes a free temporary name beside `target` (an empty file), to
    // park something under it; never rewrites in place.
    std::error_code ReserveName(const std::filesystem::path& target);
    // Gives the temporary file `mode`, or else the target's mode (a new file
    // gets the user's usual mode), renames it over the target and syncs the
    // folder; or rewrites the target in place (see above), where an explicit
    // `mode` is applied to the target.
    std::error_code Commit(std::optional<std::filesystem::perms> mode = std::nullopt);

    const std::filesystem::path& TemporaryPath() const { return file_.Path(); }
    WriteWay Way() const { return way_; }

  private:
    std::error_code CreateTemporary(const std::filesystem::path& target);
    std::error_code StageReplacement(std::string_view bytes);
    std::error_code StageRewrite(std::string_view bytes);
    std::error_code CommitRewrite(std::optional<std::filesystem::perms> mode);

    std::filesystem::path target_;
    NewFile file_;
    bool committed_ = false;
    WriteWay way_ = WriteWay::ReplaceFile;
    std::optional<FileFacts> targetFacts_;
    std::string newBytes_; // the content a rewrite in place puts into the target
    std::string oldBytes_; // the target's content before a rewrite in place
};

// Removes the temporary files an earlier save of `target` left behind when
// it was cut short: regular files of this user named "<name>.~qm<digits>".
// Anything else with such a name (a link, another user's file) stays.
void RemoveStaleTemporaries(const std::filesystem::path& target);

// Replaces the content of `path` (through a symbolic link, see above) and
// removes stale temporaries of the target. Never throws.
std::error_code WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

} // namespace qm
