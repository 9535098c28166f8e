#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace qm {

// A file this process has just created and alone holds open. Creation is
// exclusive and never follows a symbolic link: when anything already bears
// the name (a file, a folder, a link planted by someone else) creation fails
// with "file exists" instead of writing through it. The file gets exactly
// the mode asked for, whatever the process's umask, from its first moment,
// so nobody can open it before its permissions are right.
//
// With files/file_facts.h, this is the one place where the program talks to
// the operating system's file calls directly; everything above it is plain
// standard C++.
class NewFile {
  public:
    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile();

    std::error_code Create(const std::filesystem::path& path, std::filesystem::perms mode);
    // Opens an existing file (never through a symbolic link) to rewrite its
    // content in place: the file keeps its names, owner, group and mode.
    std::error_code OpenExisting(const std::filesystem::path& path);
    // Empties the open file, ready to be written from its start.
    std::error_code Truncate();
    // Writes every byte (a short write is retried, a full disk is reported
    // as such).
    std::error_code Write(std::string_view bytes);
    // Forces the content onto the disk.
    std::error_code Sync();
    std::error_code SetMode(std::filesystem::perms mode);
    std::error_code SetOwner(unsigned long owner, unsigned long group);
    // Copies the extended attributes (an access control list among them) of
    // `source` onto this file; a system without them is no failure.
    void CopyExtendedAttributesFrom(const std::filesystem::path& source);
    std::error_code Close();

    const std::filesystem::path& Path() const { return path_; }
    bool IsOpen() const { return descriptor_ >= 0; }

    // Tests make chosen writes fail as a full or broken disk would: the hook
    // gets the name of the file being written and returns the error to
    // report, or nothing to let the write happen.
    using WriteFault = std::function<std::error_code(const std::filesystem::path&)>;
    static void SetWriteFaultForTests(WriteFault fault);

  private:
    int descriptor_ = -1;
    std::filesystem::path path_;
};

// Forces a folder's entries (a rename just done in it) onto the disk.
void SyncFolder(const std::filesystem::path& folder);

// True when the file (not what a link names) belongs to the user running
// the program.
bool IsOwnedByCurrentUser(const std::filesystem::path& path);

// True when the user running the program may create files in this folder.
bool IsWritableByCurrentUser(const std::filesystem::path& folder);

// The numeric id of the user running the program.
unsigned long CurrentUserId();

// The mode the system gives a new file of this user (0666 less the umask).
std::filesystem::perms DefaultNewFileMode();

// Creates one folder with exactly this mode (no umask); "file exists" when
// the name is taken.
std::error_code MakeFolder(const std::filesystem::path& path, std::filesystem::perms mode);

} // namespace qm
