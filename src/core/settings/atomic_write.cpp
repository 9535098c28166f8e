#include "settings/atomic_write.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

namespace qm {

namespace fs = std::filesystem;

namespace {

std::string Describe(const std::string& what, const fs::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

// Opens a fresh file beside the target; "x" refuses to reuse an existing
// name, so two saves never write into the same temporary file.
std::FILE* OpenTemporary(const fs::path& target, fs::path& temporary, int& error) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 8; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", unsigned(random()));
        temporary = target;
        temporary += suffix;
        errno = 0;
        if (std::FILE* out = std::fopen(temporary.c_str(), "wbx"))
            return out;
        error = errno;
        if (error != EEXIST)
            return nullptr;
    }
    return nullptr;
}

} // namespace

std::string WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    fs::path target = path;
    if (fs::is_symlink(path, ec)) {
        target = fs::weakly_canonical(path, ec);
        if (ec)
            return "cannot follow the link " + path.string() + ": " + ec.message();
    }
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec)
            return "cannot create the folder " + target.parent_path().string() + ": " +
                   ec.message();
    }

    fs::path temporary;
    int error = 0;
    std::FILE* out = OpenTemporary(target, temporary, error);
    if (!out)
        return Describe("cannot create a temporary file beside", target, error);

    errno = 0;
    bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    if (!written)
        error = errno;
    if (std::fclose(out) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        fs::remove(temporary, ec);
        return Describe("cannot write", temporary, error ? error : EIO);
    }

    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::exists(old))
        fs::permissions(temporary, old.permissions(), ec);

    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return "cannot replace " + target.string() + ": " + ec.message();
    }
    return {};
}

} // namespace qm
