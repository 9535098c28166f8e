#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace qm {

// What the system says about a file (a symbolic link followed): which file
// it is, who owns it, how many names it has, and the size and modification
// time that tell whether its content changed since it was last looked at.
struct FileFacts {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    unsigned long owner = 0;
    unsigned long group = 0;
    std::uint64_t links = 1;
    std::uintmax_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::filesystem::perms mode = std::filesystem::perms::none;
    bool regular = true; // a plain file (not a folder, a device, a pipe)

    // Same file, same size, same modification time.
    bool SameState(const FileFacts& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modifiedNanoseconds == other.modifiedNanoseconds;
    }
};

// Nothing when the path names no file (or cannot be examined).
std::optional<FileFacts> FactsOf(const std::filesystem::path& path);

// The user running the program, as the system sees them for file ownership.
struct CurrentUserFacts {
    unsigned long user = 0;
    std::vector<unsigned long> groups; // the primary group and every supplementary one
};
CurrentUserFacts CurrentUser();

// How a new content replaces an existing file.
enum class WriteWay {
    // Written to a temporary file renamed over the target: never a partial
    // file, but a new file, which takes over the old one's owner, group,
    // mode and extended attributes.
    ReplaceFile,
    // Written into the target itself after a safety copy of its old
    // content: the only way that keeps every hard link seeing the new text
    // and an owner or group the user cannot give to a new file.
    RewriteInPlace,
};

// The way to write over `target` (nothing for a file not there yet).
WriteWay ChooseWriteWay(const std::optional<FileFacts>& target, const CurrentUserFacts& user);

} // namespace qm
