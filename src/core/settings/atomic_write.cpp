/*
 * Writes a file by putting the bytes in a temporary file beside the target and renaming it over
 * the target, so readers see either the old file or the new one. The link is resolved and the
 * folders are created first, because the temporary file is made beside the resolved target. Each
 * failure returns a description instead of throwing.
 */
#include "settings/atomic_write.h"

#include "editor/temporary_file.h"

#include <system_error>

namespace qm {

namespace fs = std::filesystem;

namespace {

std::string Describe(const std::string& what, const fs::path& path, std::error_code error) {
    return what + " " + path.string() + ": " + error.message();
}

} // namespace

std::string WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    fs::path target = path;
    // A link is resolved to its final file, so the rename replaces that file and leaves the link
    // itself in place.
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

    TemporaryFile temporary;
    if (const std::error_code error = temporary.Create(target))
        return Describe("cannot create a temporary file beside", target, error);
    if (const std::error_code error = temporary.WriteAndClose(bytes))
        return Describe("cannot write", temporary.Path(), error);

    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::exists(old))
        fs::permissions(temporary.Path(), old.permissions(), ec);

    // Keep is reached only after this rename has succeeded; every earlier return leaves the
    // temporary object without it.
    fs::rename(temporary.Path(), target, ec);
    if (ec)
        return "cannot replace " + target.string() + ": " + ec.message();
    temporary.Keep();
    return {};
}

} // namespace qm
