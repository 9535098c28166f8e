#pragma once

#include <string>
#include <string_view>

namespace qm {

class Prompt;

// What turning a picked file into a reference needs from the active document
// and the main window.
class DocumentFolderHost {
  public:
    virtual ~DocumentFolderHost() = default;
    // The document's file name: a full path, or a bare name ("SansNom.html")
    // when it was never saved.
    virtual std::string DocumentName() const = 0;
    // The file chooser in its save mode proposing `preset`; empty when the
    // user cancels.
    virtual std::string ChooseSaveName(const std::string& preset) = 0;
    // Saves the document under `name`. On success the document takes the
    // name as its caption, joins the recent files and its tab shows the new
    // name; on failure (already reported to the user) nothing changes.
    virtual bool SaveDocumentAs(const std::string& name) = 0;
    // The document's folder has gone: the document takes `bareName` as its
    // name (so it counts as never saved), is marked modified and the command
    // states are refreshed.
    virtual void ForgetDocumentFolder(const std::string& bareName) = 0;
};

// How a reference came out of the path arithmetic alone.
enum class RelativeOutcome {
    Reference, // a path relative to the document's folder
    Unchanged, // a network path or other non-drive name, given back as it is
    NoFolder,  // the target or the document has no folder
    OtherDisk, // the target lies on another drive than the document
};

struct RelativeResult {
    RelativeOutcome outcome = RelativeOutcome::NoFolder;
    std::string reference; // empty unless Reference or Unchanged
};

// The reference to `target` from the document saved as `documentName`, using
// "/" between components. Names may be in Windows form ("C:\web\a.gif",
// "\\server\share\a.gif") or POSIX form ("/home/web/a.gif", where "/" is the
// one drive root); both "\" and "/" separate components. Folder names are
// compared case-sensitively (drive letters excepted), and the document's
// folder must be a leading part of the target's folder, whole components.
RelativeResult RelativeReference(std::string_view documentName, std::string_view target);

// The message telling the user why no reference to another drive is made.
extern const char* const kOtherDiskMessage;

// When the document has never been saved, asks whether to save it now and
// does so through the host. False when the user declines; true otherwise
// (the document may still lack a folder when the save was cancelled or
// failed).
bool SaveDocumentFirst(DocumentFolderHost& host, Prompt& prompt);

// Makes the document's folder the process's current folder. When it no
// longer exists the user is told, the document is reduced to its bare name
// (see DocumentFolderHost::ForgetDocumentFolder) and the result is false.
bool EnterDocumentFolder(DocumentFolderHost& host, Prompt& prompt);

// Makes the folder of a saved document the current folder; true as well for
// an untitled document (nothing to enter), false when the folder is gone.
bool MakeDocumentFolderCurrent(std::string_view documentName);

// The reference written for a picked file `target`: relative to the
// document's folder, or empty when none can be made (after telling the user
// why, except when they declined to save the document first), also when the
// document's folder has gone.
std::string MakeRelativePath(std::string_view target, DocumentFolderHost& host, Prompt& prompt);

// Copies `target` into the document's folder (replacing a file of that name)
// and returns its bare name, or empty after telling the user why.
std::string CopyIntoDocumentFolder(std::string_view target, DocumentFolderHost& host,
                                   Prompt& prompt);

// The reference for a picked file as every caller writes it: a copy next to
// the document when `copyIntoFolder` (the "NonRelativiser" setting), a
// relative path otherwise.
std::string ReferenceForPickedFile(std::string_view target, bool copyIntoFolder,
                                   DocumentFolderHost& host, Prompt& prompt);

} // namespace qm
