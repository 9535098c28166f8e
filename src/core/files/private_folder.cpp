/*
 * Finds or makes a working folder of this user that nobody else may enter, and tells whether a
 * folder is the user's own to write in. A subfolder of the runtime folder is tried first, then up
 * to ten numbered names in the temporary folder. A candidate is used only when IsPrivateFolder
 * accepts it after the creation attempt, so a name made earlier by anyone is taken only if it
 * already meets the same conditions.
 */
#include "files/private_folder.h"

#include "files/new_file.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace qm {

namespace fs = std::filesystem;

namespace {

// owner_all is mode 0700.
constexpr fs::perms kPrivateMode = fs::perms::owner_all;

// A real folder of this user that nobody else may enter.
bool IsPrivateFolder(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(folder, ec);
    // symlink_status keeps a link to a folder from passing as the folder itself.
    return !ec && fs::is_directory(status) && IsOwnedByCurrentUser(folder) &&
           (status.permissions() & (fs::perms::group_all | fs::perms::others_all)) ==
               fs::perms::none;
}

// The folder, made if missing; false when the name is taken by anything
// but a private folder of this user.
bool MakePrivateFolder(const fs::path& folder) {
    const std::error_code made = MakeFolder(folder, kPrivateMode);
    // A name that already exists is not a failure here; it is accepted only if it passes the
    // privacy check below.
    if (made && made != std::errc::file_exists)
        return false;
    return IsPrivateFolder(folder);
}

} // namespace

fs::path PrivateWorkFolder(const fs::path& runtimeFolder, const fs::path& temporaryFolder) {
    // The runtime folder itself must be absolute and private before anything is made inside it.
    if (!runtimeFolder.empty() && runtimeFolder.is_absolute() && IsPrivateFolder(runtimeFolder)) {
        const fs::path folder = runtimeFolder / "quillmark";
        if (MakePrivateFolder(folder))
            return folder;
    }
    if (temporaryFolder.empty())
        return {};
    const std::string base = "quillmark-" + std::to_string(CurrentUserId());
    // Ten names are tried: the base, then the base followed by -1 up to -9.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const fs::path folder =
            temporaryFolder / (attempt == 0 ? base : base + "-" + std::to_string(attempt));
        if (MakePrivateFolder(folder))
            return folder;
    }
    return {};
}

fs::path PrivateWorkFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    const fs::path temporary = fs::temp_directory_path(ec);
    // When temp_directory_path fails, an empty path is passed, so only the runtime folder is
    // tried.
    return PrivateWorkFolder(runtime ? fs::path(runtime) : fs::path(), ec ? fs::path() : temporary);
}

bool IsCurrentUsersFolder(const fs::path& folder, const fs::path& home) {
    std::error_code ec;
    // canonical resolves links and fails for a path that does not exist.
    const fs::path real = fs::canonical(folder, ec);
    if (ec || !fs::is_directory(real, ec) || !IsOwnedByCurrentUser(real) ||
        !IsWritableByCurrentUser(real))
        return false;
    // For an ordinary user, owning the folder and being able to write in it are enough.
    if (CurrentUserId() != 0)
        return true;
    if (home.empty())
        return false;
    const fs::path realHome = fs::canonical(home, ec);
    if (ec)
        return false;
    const std::string inside = real.string();
    const std::string base = realHome.string();
    // The prefix ends in a slash so that "/home/u" does not contain "/home/u2"; a home of "/" is
    // used as it is, because adding a slash would give "//".
    return inside == base || inside.rfind(base == "/" ? base : base + "/", 0) == 0;
}

} // namespace qm
