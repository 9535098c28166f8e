/*
 * Wraps one raw descriptor that NewFile opens either by exclusive creation or by reopening an
 * existing file. On that descriptor it writes, syncs and sets the mode, owner and extended
 * attributes, and each step returns errno as a std::error_code. Create or OpenExisting has to
 * succeed before the other calls have a file to act on. Close can run more than once and is called
 * from the destructor. Free functions sync a folder, test ownership and writability, and give the
 * effective uid, the default mode derived from the umask and a folder made with an exact mode. A
 * process-wide hook lets tests fail chosen writes by path.
 */
#include "files/new_file.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace qm {

namespace fs = std::filesystem;

namespace {

// This must be called straight after the failing call, before anything else can change errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

NewFile::WriteFault& InjectedWriteFault() {
    // A function-local static gives one hook for every NewFile in the process; an empty
    // std::function means no fault.
    static NewFile::WriteFault fault;
    return fault;
}

mode_t ModeBits(fs::perms mode) {
    return static_cast<mode_t>(mode & fs::perms::mask);
}

} // namespace

void NewFile::SetWriteFaultForTests(WriteFault fault) {
    InjectedWriteFault() = std::move(fault);
}

NewFile::~NewFile() {
    Close();
}

std::error_code NewFile::Create(const fs::path& path, fs::perms mode) {
    // Closing first lets one object be reused; an error from closing the previous descriptor is
    // dropped.
    Close();
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return LastError();
    descriptor_ = descriptor;
    path_ = path;
    // The umask may only have narrowed 0600; the exact mode comes next.
    return SetMode(mode);
}

std::error_code NewFile::OpenExisting(const fs::path& path) {
    Close();
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return LastError();
    descriptor_ = descriptor;
    path_ = path;
    return {};
}

std::error_code NewFile::Truncate() {
    // ftruncate leaves the offset where it was, so it is moved back to 0; otherwise the next write
    // would leave a gap of zero bytes before the new content.
    if (::ftruncate(descriptor_, 0) != 0 || ::lseek(descriptor_, 0, SEEK_SET) != 0)
        return LastError();
    return {};
}

std::error_code NewFile::Write(std::string_view bytes) {
    // The hook runs once per Write call, before any byte is written.
    if (const WriteFault& fault = InjectedWriteFault())
        if (const std::error_code injected = fault(path_))
            return injected;
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return LastError();
        }
        if (written == 0)
            return std::make_error_code(std::errc::no_space_on_device);
        // A partial write moves the view forward: for 10 bytes where write returns 4, the next
        // pass writes the remaining 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code NewFile::Sync() {
    return ::fsync(descriptor_) == 0 ? std::error_code() : LastError();
}

std::error_code NewFile::SetMode(fs::perms mode) {
    return ::fchmod(descriptor_, ModeBits(mode)) == 0 ? std::error_code() : LastError();
}

std::error_code NewFile::SetOwner(unsigned long owner, unsigned long group) {
    return ::fchown(descriptor_, static_cast<uid_t>(owner), static_cast<gid_t>(group)) == 0
               ? std::error_code()
               : LastError();
}

void NewFile::CopyExtendedAttributesFrom(const fs::path& source) {
    // With a null buffer the call only returns the size of the list; 0 means there are no
    // attributes, and a negative result (no support) is ignored.
    const ssize_t listSize = ::listxattr(source.c_str(), nullptr, 0);
    if (listSize <= 0)
        return;
    std::string names(static_cast<std::size_t>(listSize), '\0');
    // The list can change between the two calls, so only the size actually returned is kept. Names
    // are separated by NUL bytes.
    const ssize_t listed = ::listxattr(source.c_str(), names.data(), names.size());
    if (listed <= 0)
        return;
    names.resize(static_cast<std::size_t>(listed));
    for (std::size_t from = 0; from < names.size();) {
        // The name is read up to the next NUL, and the cursor then steps past it.
        const std::string name = names.c_str() + from;
        from += name.size() + 1;
        const ssize_t valueSize = ::getxattr(source.c_str(), name.c_str(), nullptr, 0);
        // An attribute that disappeared between listing and reading is skipped.
        if (valueSize < 0)
            continue;
        std::string value(static_cast<std::size_t>(valueSize), '\0');
        const ssize_t read = ::getxattr(source.c_str(), name.c_str(), value.data(), value.size());
        if (read < 0)
            continue;
        // An attribute this user may not set (another user's security label)
        // is left out rather than failing the save.
        ::fsetxattr(descriptor_, name.c_str(), value.data(), static_cast<std::size_t>(read), 0);
    }
}

std::error_code NewFile::Close() {
    if (descriptor_ < 0)
        return {};
    const int result = ::close(descriptor_);
    // The descriptor is reset whatever close returns, so a second Close or the destructor does
    // nothing.
    descriptor_ = -1;
    return result == 0 ? std::error_code() : LastError();
}

void SyncFolder(const fs::path& folder) {
    const int descriptor =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool IsOwnedByCurrentUser(const fs::path& path) {
    struct stat info {};
    // lstat makes the owner of a symbolic link itself count, not the owner of what it names.
    return ::lstat(path.c_str(), &info) == 0 && info.st_uid == ::geteuid();
}

bool IsWritableByCurrentUser(const fs::path& folder) {
    // access checks with the real user and group ids; X_OK is needed as well, since entries cannot
    // be created in a folder that cannot be searched.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

unsigned long CurrentUserId() {
    return static_cast<unsigned long>(::geteuid());
}

fs::perms DefaultNewFileMode() {
    // Linux shows the umask without changing it; elsewhere it is read by
    // setting it and putting it straight back.
    mode_t mask = 022;
    std::ifstream status("/proc/self/status");
    std::string key;
    bool found = false;
    while (status >> key) {
        if (key == "Umask:") {
            std::string octal;
            status >> octal;
            // The value is parsed as octal: "0027" gives 027, and the result is 0666 & ~027 =
            // 0640.
            mask = static_cast<mode_t>(std::strtoul(octal.c_str(), nullptr, 8));
            found = true;
            break;
        }
    }
    if (!found) {
        // umask can only be read by setting it, so the old value is put straight back.
        mask = ::umask(022);
        ::umask(mask);
    }
    // With the usual 022 mask this gives 0644.
    return static_cast<fs::perms>(0666 & ~mask);
}

std::error_code MakeFolder(const fs::path& path, fs::perms mode) {
    // The folder is created with 0700, and chmod, which ignores the umask, then sets the exact
    // mode.
    if (::mkdir(path.c_str(), 0700) != 0)
        return LastError();
    return ::chmod(path.c_str(), ModeBits(mode)) == 0 ? std::error_code() : LastError();
}

} // namespace qm
