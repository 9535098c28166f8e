#pragma once

#include "base/document_encoding.h"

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

// Where preview copies may go. A copy sits beside its document, under the
// usual name, so that the page's relative links keep working; but only in a
// folder that is the user's own to write in (see IsCurrentUsersFolder, with
// `home`). Copies of untitled documents, and of pages in folders of others
// (a system folder, a shared folder), go to `privateFolder`, this user's
// own (PrivateWorkFolder).
struct PreviewFolders {
    std::filesystem::path privateFolder;
    std::filesystem::path home;
};

// The text of a preview copy: the document's text, with a byte-order mark
// in front when it is UTF-8 and no meta charset says so, so that a browser
// does not read it as Windows-1252. The user's own file never gets one.
std::string PreviewCopyText(std::string_view text, const DocumentFormat& format);

// A written preview copy.
struct PreviewCopy {
    std::filesystem::path file; // empty when no copy could be written
    // The copy is not beside its document; it names the document's folder
    // in a BASE element (page_base_address.h), so its relative references
    // resolve there all the same.
    bool outsideDocumentFolder = false;
};

// Writes `text` as the preview copy `fileName` of the document. The copy is
// always a new file, created exclusively and without following links, so
// that nobody can make it write into another file: a copy of ours left from
// earlier is replaced, but a link or someone else's file under that name
// (or the document itself bearing it) sends the copy to the private folder.
PreviewCopy WritePreviewCopy(const std::string& documentPath, const PreviewFolders& folders,
                             const char* fileName, std::string_view text);

// Writes `text` as a preview copy under a name no file bears yet,
// "<stem>-<number>.htm", beside the document when its folder is the user's
// own, else in the private folder. Nothing that exists is ever removed or
// replaced, so a file of the user's that happens to bear a preview's usual
// name is safe.
PreviewCopy WriteFreshPreviewCopy(const std::string& documentPath, const PreviewFolders& folders,
                                  std::string_view stem, std::string_view text);

// Removes a file, ignoring one that is already gone.
void DeletePreviewFile(const std::filesystem::path& path);

// The internal viewer's temporary file: each refresh deletes the previous
// one and writes the buffer to the new name; the last one goes at exit.
class InternalPreviewFile {
  public:
    // The copy to load in the viewer; its file is empty when it could not be
    // written (the viewer is then left as it is).
    PreviewCopy Refresh(const std::string& documentPath, const PreviewFolders& folders,
                        std::string_view text);
    void Delete();
    const std::filesystem::path& Current() const { return current_; }

  private:
    std::filesystem::path current_;
};

} // namespace qm
