#include "preview/preview_files.h"

#include "files/new_file.h"
#include "files/private_folder.h"

#include <random>
#include <system_error>

namespace qm {

namespace fs = std::filesystem;

namespace {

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
    NewFile file;
    if (file.Create(path, fs::perms::owner_read | fs::perms::owner_write) || file.Write(text) ||
        file.Close()) {
        file.Close();
        fs::remove(path, ec);
        return false;
    }
    return true;
}

// Creates a new file under a fresh name in `folder`; empty when none could
// be had.
fs::path WriteUnderFreshName(const fs::path& folder, std::string_view stem, std::string_view text) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path path =
            folder / (std::string(stem) + "-" + std::to_string(random() % 1000000000u) + ".htm");
        NewFile file;
        const std::error_code created =
            file.Create(path, fs::perms::owner_read | fs::perms::owner_write);
        if (created == std::errc::file_exists)
            continue;
        if (created)
            return {};
        if (file.Write(text) || file.Close()) {
            file.Close();
            std::error_code ec;
            fs::remove(path, ec);
            return {};
        }
        return path;
    }
    return {};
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
    if (!IsUntitledDocument(documentPath)) {
        const fs::path folder = fs::path(documentPath).parent_path();
        if (IsCurrentUsersFolder(folder, folders.home) &&
            WriteNewCopy(folder / fileName, documentPath, text))
            return {folder / fileName, false};
    }
    if (folders.privateFolder.empty())
        return {};
    const fs::path privateCopy = folders.privateFolder / fileName;
    if (!WriteNewCopy(privateCopy, documentPath, text))
        return {};
    return {privateCopy, !IsUntitledDocument(documentPath)};
}

PreviewCopy WriteFreshPreviewCopy(const std::string& documentPath, const PreviewFolders& folders,
                                  std::string_view stem, std::string_view text) {
    if (!IsUntitledDocument(documentPath)) {
        const fs::path folder = fs::path(documentPath).parent_path();
        if (IsCurrentUsersFolder(folder, folders.home)) {
            const fs::path copy = WriteUnderFreshName(folder, stem, text);
            if (!copy.empty())
                return {copy, false};
        }
    }
    if (folders.privateFolder.empty())
        return {};
    const fs::path copy = WriteUnderFreshName(folders.privateFolder, stem, text);
    if (copy.empty())
        return {};
    return {copy, !IsUntitledDocument(documentPath)};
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
