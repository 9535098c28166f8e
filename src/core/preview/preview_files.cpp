#include "preview/preview_files.h"

#include "files/new_file.h"
#include "files/private_folder.h"
#include "preview/page_base_address.h"

#include <random>
#include <system_error>

namespace qm {

namespace fs = std::filesystem;

namespace {

constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

// Creates `path` (never an existing file), owner-only, holding `text`; a
// file left half-written is removed. The error of the first step that
// failed.
std::error_code CreateWithText(const fs::path& path, std::string_view text) {
    NewFile file;
    if (const std::error_code created = file.Create(path, kOwnerOnly))
        return created;
    std::error_code failed = file.Write(text);
    if (const std::error_code closed = file.Close(); !failed)
        failed = closed;
    if (failed) {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
    return failed;
}

// Creates the copy under exactly this name, first clearing a copy of ours
// left there; false when the name is held by anything else.
bool WriteNewCopy(const fs::path& path, const std::string& documentPath, std::string_view text) {
    std::error_code ec;
    const fs::file_status existing = fs::symlink_status(path, ec);
    if (fs::exists(existing)) {
        const bool ourOldCopy = fs::is_regular_file(existing) && IsOwnedByCurrentUser(path) &&
                                !fs::equivalent(path, fs::path(documentPath), ec);
        if (!ourOldCopy || !fs::remove(path, ec))
            return false;
    }
    return !CreateWithText(path, text);
}

// Creates a new file under a fresh name in `folder`; empty when none could
// be had.
fs::path WriteUnderFreshName(const fs::path& folder, std::string_view stem, std::string_view text) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path path =
            folder / (std::string(stem) + "-" + std::to_string(random() % 1000000000u) + ".htm");
        const std::error_code failed = CreateWithText(path, text);
        if (failed == std::errc::file_exists)
            continue;
        return failed ? fs::path() : path;
    }
    return {};
}

// Where a preview copy goes: the document's own folder when it is the
// user's and `write` (which writes the text it is given in a folder and
// gives the file it made, or an empty path) succeeds there, else the
// private folder. A copy kept there names the page's folder as its base, so
// that the page's relative references still resolve beside the page.
template <class Write>
PreviewCopy PlaceCopy(const std::string& documentPath, const PreviewFolders& folders,
                      std::string_view text, Write write) {
    const bool untitled = IsUntitledDocument(documentPath);
    if (!untitled) {
        const fs::path folder = fs::path(documentPath).parent_path();
        if (IsCurrentUsersFolder(folder, folders.home)) {
            if (fs::path copy = write(folder, text); !copy.empty())
                return {copy, false};
        }
    }
    if (folders.privateFolder.empty())
        return {};
    const std::string away =
        untitled ? std::string(text) : WithBaseAddress(text, FolderAddressOf(documentPath));
    fs::path copy = write(folders.privateFolder, away);
    if (copy.empty())
        return {};
    return {copy, !untitled};
}

} // namespace

bool IsUntitledDocument(const std::string& documentPath) {
    return fs::path(documentPath).parent_path().empty();
}

std::string PreviewCopyText(std::string_view text, const DocumentFormat& format) {
    if (format.encoding != TextEncoding::Utf8 || DeclaresUtf8Charset(text))
        return std::string(text);
    return std::string(kUtf8ByteOrderMark) + std::string(text);
}

PreviewCopy WritePreviewCopy(const std::string& documentPath, const PreviewFolders& folders,
                             const char* fileName, std::string_view text) {
    return PlaceCopy(documentPath, folders, text,
                     [&](const fs::path& folder, std::string_view written) {
                         const fs::path path = folder / fileName;
                         return WriteNewCopy(path, documentPath, written) ? path : fs::path();
                     });
}

PreviewCopy WriteFreshPreviewCopy(const std::string& documentPath, const PreviewFolders& folders,
                                  std::string_view stem, std::string_view text) {
    return PlaceCopy(documentPath, folders, text,
                     [&](const fs::path& folder, std::string_view written) {
                         return WriteUnderFreshName(folder, stem, written);
                     });
}

void DeletePreviewFile(const fs::path& path) {
    std::error_code ignored;
    if (!path.empty())
        fs::remove(path, ignored);
}

PreviewCopy InternalPreviewFile::Refresh(const std::string& documentPath,
                                         const PreviewFolders& folders, std::string_view text) {
    Delete();
    const PreviewCopy copy = WritePreviewCopy(documentPath, folders, kInternalPreviewFile, text);
    current_ = copy.file;
    return copy;
}

void InternalPreviewFile::Delete() {
    DeletePreviewFile(current_);
    current_.clear();
}

} // namespace qm
