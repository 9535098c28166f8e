/*
 * Reads a file's identity, ownership, link count, size and nanosecond modification time through
 * stat, which follows symbolic links. It also gathers the effective user and every group it
 * belongs to. ChooseWriteWay combines the two to decide how new content should replace a file. It
 * picks RewriteInPlace only for a plain file whose hard links would be split by a rename, or whose
 * owner or group this user could not give to a new file.
 */
#include "files/file_facts.h"

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace fs = std::filesystem;

std::optional<FileFacts> FactsOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    FileFacts facts;
    facts.device = static_cast<std::uint64_t>(info.st_dev);
    facts.inode = static_cast<std::uint64_t>(info.st_ino);
    facts.owner = static_cast<unsigned long>(info.st_uid);
    facts.group = static_cast<unsigned long>(info.st_gid);
    facts.links = static_cast<std::uint64_t>(info.st_nlink);
    facts.size = static_cast<std::uintmax_t>(info.st_size);
    // Seconds are scaled before the nanoseconds are added: 5 s and 250 ns give 5000000250, and an
    // int64 holds about 292 years of nanoseconds.
    facts.modifiedNanoseconds =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    // The mask keeps the permission bits, set-id and sticky bits included, and drops the file-type
    // bits.
    facts.mode = static_cast<fs::perms>(info.st_mode) & fs::perms::mask;
    facts.regular = S_ISREG(info.st_mode);
    return facts;
}

CurrentUserFacts CurrentUser() {
    CurrentUserFacts user;
    user.user = static_cast<unsigned long>(::geteuid());
    user.groups.push_back(static_cast<unsigned long>(::getegid()));
    // A call with size 0 only counts the groups; the second call may return fewer, so the loop
    // stops at what was actually read. The effective group may be listed twice, which is harmless
    // because only its presence is checked.
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<std::size_t>(count));
        const int read = ::getgroups(count, groups.data());
        for (int i = 0; i < read; ++i)
            user.groups.push_back(static_cast<unsigned long>(groups[static_cast<std::size_t>(i)]));
    }
    return user;
}

WriteWay ChooseWriteWay(const std::optional<FileFacts>& target, const CurrentUserFacts& user) {
    // Only a plain file is rewritten in place; anything else (a folder in
    // the way) is left to the rename, which refuses it.
    if (!target || !target->regular)
        return WriteWay::ReplaceFile;
    // A second name of the file would keep the old text after a rename.
    if (target->links > 1)
        return WriteWay::RewriteInPlace;
    // The superuser can give a file any owner and group, so a replacement always keeps them.
    const bool administrator = user.user == 0;
    const bool ownerKept = administrator || target->owner == user.user;
    const bool groupKept = administrator || std::find(user.groups.begin(), user.groups.end(),
                                                      target->group) != user.groups.end();
    // A file owned by uid 1000 with group 50, written by uid 1000 whose groups are {1000}, keeps
    // its owner but not its group, so it is rewritten in place.
    return ownerKept && groupKept ? WriteWay::ReplaceFile : WriteWay::RewriteInPlace;
}

} // namespace qm
