#pragma once

#include <filesystem>

namespace qm {

// The folder for this user's private working files (preview copies of
// documents without a folder of their own, the single-instance channel):
// "quillmark" inside `runtimeFolder` (the session's XDG_RUNTIME_DIR) when
// that is a folder of this user closed to others, else "quillmark-<uid>"
// inside `temporaryFolder`. The folder is created with mode 0700 and used
// only when it is a real folder (not a link) of this user that nobody else
// may enter; a name taken by someone else is skipped for the next
// ("quillmark-<uid>-1", ...). Empty when no such folder can be had.
std::filesystem::path PrivateWorkFolder(const std::filesystem::path& runtimeFolder,
                                        const std::filesystem::path& temporaryFolder);

// The same with this process's XDG_RUNTIME_DIR and the system's temporary
// folder.
std::filesystem::path PrivateWorkFolder();

// True when the folder is the user's own to write in: it belongs to the
// user and the user may create files there. For the administrator every
// system folder would qualify; only folders inside `home` count then.
bool IsCurrentUsersFolder(const std::filesystem::path& folder, const std::filesystem::path& home);

} // namespace qm
