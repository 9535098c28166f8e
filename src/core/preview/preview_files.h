#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qm {

// The temporary copies of the buffer that the previews show.
inline constexpr const char* kExternalPreviewFile = "prvw0000.htm";
inline constexpr const char* kInternalPreviewFile = "prvw0001.htm";

// The page shown by a hidden embedded viewer.
inline constexpr const char* kBlankPreviewPage = "<HTML><BODY></BODY></HTML>";

// A document is untitled while its path has no folder.
bool IsUntitledDocument(const std::string& documentPath);

// The temporary file `fileName` in the document's folder, or in
// `untitledFolder` for an untitled document.
std::filesystem::path PreviewFilePath(const std::string& documentPath,
                                      const std::filesystem::path& untitledFolder,
                                      const char* fileName);

// Writes the bytes as they are; false when the file cannot be created or
// written completely.
bool WritePreviewFile(const std::filesystem::path& path, std::string_view text);

// Removes a file, ignoring one that is already gone.
void DeletePreviewFile(const std::filesystem::path& path);

// The internal viewer's temporary file: each refresh deletes the previous
// one and writes the buffer to the new name; the last one goes at exit.
class InternalPreviewFile {
  public:
    // The file to load in the viewer, or empty when it could not be written
    // (the viewer is then left as it is).
    std::filesystem::path Refresh(const std::string& documentPath,
                                  const std::filesystem::path& untitledFolder,
                                  std::string_view text);
    void Delete();
    const std::filesystem::path& Current() const { return current_; }

  private:
    std::filesystem::path current_;
};

} // namespace qm
