#include "preview/preview_files.h"

#include <fstream>
#include <system_error>

namespace qm {

namespace fs = std::filesystem;

bool IsUntitledDocument(const std::string& documentPath) {
    return fs::path(documentPath).parent_path().empty();
}

fs::path PreviewFilePath(const std::string& documentPath, const fs::path& untitledFolder,
                         const char* fileName) {
    const fs::path folder =
        IsUntitledDocument(documentPath) ? untitledFolder : fs::path(documentPath).parent_path();
    return folder / fileName;
}

bool WritePreviewFile(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(text.data(), std::streamsize(text.size()));
    out.close();
    return !out.fail();
}

void DeletePreviewFile(const fs::path& path) {
    std::error_code ignored;
    if (!path.empty())
        fs::remove(path, ignored);
}

fs::path InternalPreviewFile::Refresh(const std::string& documentPath,
                                      const fs::path& untitledFolder, std::string_view text) {
    Delete();
    const fs::path next = PreviewFilePath(documentPath, untitledFolder, kInternalPreviewFile);
    if (!WritePreviewFile(next, text))
        return {};
    current_ = next;
    return current_;
}

void InternalPreviewFile::Delete() {
    DeletePreviewFile(current_);
    current_.clear();
}

} // namespace qm
