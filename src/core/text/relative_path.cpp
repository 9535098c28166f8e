/*
 * Turns a file the user picked into the reference a document writes for it: either a path relative
 * to the document's folder, or a bare name after copying the file next to the document.
 * RelativeReference works on the path text alone, with folders rewritten to use "/".
 * MakeRelativePath and CopyIntoDocumentFolder add the dialogs around it. They first offer to save
 * an untitled document through the host, then make the document's folder the process's current
 * folder. When that folder has gone, they reduce the document to its bare name.
 * ReferenceForPickedFile chooses between the two from the caller's setting.
 */
#include "text/relative_path.h"

#include "base/frame_texts.h"
#include "platform/prompt.h"

#include <filesystem>
#include <system_error>

namespace qm {

const char* const kOtherDiskMessage =
    "Pour \xe9viter des probl\xe8mes lors du transfert de votre page sur votre site FTP. "
    "Quillmark n'accepte pas un lien fait vers un fichier r\xe9sidant sur un autre disque.";

namespace {

const char* const kSaveRequired =
    "Il est obligatoire de sauvegarder votre fichier HTML la premi\xe8re fois.";
const char* const kSaveNow = "Voulez-vous sauvegarder maintenant?";
const char* const kCopyFailed =
    "Erreur lors de la copie dans le r\xe9pertoire courant du fichier [";

// Everything up to and including the last separator; empty without one.
std::string_view FolderPart(std::string_view path) {
    // find_last_of accepts either separator, so a mixed path such as "C:\web/a.gif" splits after
    // the "/".
    const std::size_t last = path.find_last_of("\\/");
    // For example, "C:\web\a.gif" gives "C:\web\", while a bare "a.gif" gives empty, which the
    // callers read as "no folder".
    return last == std::string_view::npos ? std::string_view{} : path.substr(0, last + 1);
}

std::string_view NamePart(std::string_view path) {
    return path.substr(FolderPart(path).size());
}

std::string WithSlashes(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\')
            c = '/';
    return out;
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char LowerAscii(char c) {
    // Only ASCII capitals move; 32 is the distance between an ASCII capital and its small letter.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// A folder (already in "/" form) that starts at a drive root: "C:/" or a
// single "/" (a POSIX root, not the "//" of a network name).
bool HasDriveRoot(std::string_view folder) {
    if (folder.size() >= 3 && IsAsciiLetter(folder[0]) && folder[1] == ':' && folder[2] == '/')
        return true;
    // A lone "/" counts as a root, but "//server/..." fails because its second character is also
    // "/".
    return !folder.empty() && folder[0] == '/' && (folder.size() == 1 || folder[1] != '/');
}

bool SameDrive(std::string_view a, std::string_view b) {
    if (!HasDriveRoot(a) || !HasDriveRoot(b))
        return false;
    // A POSIX root matches only another POSIX root, so "/" against "C:/" compares '/' with 'C' and
    // fails.
    if (a[0] == '/' || b[0] == '/')
        return a[0] == b[0];
    return LowerAscii(a[0]) == LowerAscii(b[0]);
}

} // namespace

RelativeResult RelativeReference(std::string_view documentName, std::string_view target) {
    const std::string targetFolder = WithSlashes(FolderPart(target));
    // A POSIX folder needs at least "/" and a drive folder at least "C:/"; anything shorter,
    // including the empty folder of a bare name, ends as NoFolder.
    const bool posixTarget = !targetFolder.empty() && targetFolder[0] == '/';
    if (targetFolder.size() < (posixTarget ? 1u : 3u))
        return {};
    // A network name such as "//server/share/" comes back exactly as given, backslashes included.
    if (!HasDriveRoot(targetFolder))
        return {RelativeOutcome::Unchanged, std::string(target)};

    std::string docFolder = WithSlashes(FolderPart(documentName));
    if (docFolder.empty())
        return {};
    if (!SameDrive(docFolder, targetFolder))
        return {RelativeOutcome::OtherDisk, {}};
    // Drive letters name the same drive in either case.
    docFolder[0] = targetFolder[0];

    // Climb from the document's folder until it is a leading part of the
    // target's folder; the drive root always is, so the climb ends there.
    std::string prefix;
    while (targetFolder.compare(0, docFolder.size(), docFolder) != 0) {
        prefix += "../";
        // Searching from size()-2 skips the folder's own trailing "/", so one whole component is
        // dropped: "C:/web/pages/" becomes "C:/web/".
        docFolder.erase(docFolder.rfind('/', docFolder.size() - 2) + 1);
    }
    // Example: for the document "C:\web\pages\p.html" and the target "C:\web\img\a.gif", one climb
    // gives "../" and the folder "C:/web/", so the result is "../img/a.gif".
    return {RelativeOutcome::Reference,
            prefix + targetFolder.substr(docFolder.size()) + std::string(NamePart(target))};
}

bool SaveDocumentFirst(DocumentFolderHost& host, Prompt& prompt) {
    if (!FolderPart(host.DocumentName()).empty())
        return true;
    const std::string question = std::string(kSaveRequired) + " " + kSaveNow;
    // Any answer other than Yes, closing the box included, counts as declining.
    if (prompt.Ask(question, Buttons::YesNo, MessageIcon::Information) != Answer::Yes)
        return false;
    const std::string name = host.ChooseSaveName(std::string(kUntitledName));
    // The save's result is not checked; callers read DocumentName again to learn whether a folder
    // now exists.
    if (!name.empty())
        host.SaveDocumentAs(name);
    return true;
}

bool MakeDocumentFolderCurrent(std::string_view documentName) {
    const std::string_view folder = FolderPart(documentName);
    if (folder.empty())
        return true;
    std::error_code error;
    // The error_code overload reports a vanished folder through `error` instead of throwing.
    std::filesystem::current_path(std::filesystem::path(std::string(folder)), error);
    return !error;
}

bool EnterDocumentFolder(DocumentFolderHost& host, Prompt& prompt) {
    const std::string name = host.DocumentName();
    if (MakeDocumentFolderCurrent(name))
        return true;
    prompt.Message(std::string(kFolderMissingMessage), MessageIcon::Information);
    // From here on the document counts as never saved, so the next pick asks to save it again.
    host.ForgetDocumentFolder(std::string(NamePart(name)));
    return false;
}

std::string MakeRelativePath(std::string_view target, DocumentFolderHost& host, Prompt& prompt) {
    if (!SaveDocumentFirst(host, prompt))
        return {};
    RelativeResult result = RelativeReference(host.DocumentName(), target);
    switch (result.outcome) {
    case RelativeOutcome::Unchanged:
        return result.reference;
    case RelativeOutcome::NoFolder:
        return {};
    case RelativeOutcome::OtherDisk:
        prompt.Message(kOtherDiskMessage, MessageIcon::Information);
        return {};
    case RelativeOutcome::Reference:
        break;
    }
    // A reference from a folder that has gone would point nowhere.
    if (!EnterDocumentFolder(host, prompt))
        return {};
    return result.reference;
}

std::string CopyIntoDocumentFolder(std::string_view target, DocumentFolderHost& host,
                                   Prompt& prompt) {
    // The result is ignored: both a refusal and a cancelled save reach the empty-folder check
    // below, which tells the user saving is required.
    SaveDocumentFirst(host, prompt);
    const std::string docName = host.DocumentName();
    const std::string docFolder(FolderPart(docName));
    if (docFolder.empty()) {
        prompt.Message(kSaveRequired, MessageIcon::Information);
        return {};
    }
    std::string name(NamePart(target));
    // The folders are compared as text, so a target already in the document's folder, spelled the
    // same way, is used by name without copying.
    if (FolderPart(target) != docFolder) {
        namespace fs = std::filesystem;
        const fs::path from{std::string(target)};
        const fs::path to{docFolder + name};
        std::error_code error;
        // The same file reached by another spelling of the folder is already
        // in place; copying it onto itself could only fail or truncate it.
        const bool samefile = fs::equivalent(from, to, error);
        // An empty name means the target ended in a separator, so there is no file to copy.
        if (!samefile && (name.empty() ||
                          !fs::copy_file(from, to, fs::copy_options::overwrite_existing, error))) {
            prompt.Message(kCopyFailed + std::string(target) + "]", MessageIcon::Error);
            // The reference becomes empty, yet the folder is still entered below.
            name.clear();
        }
    }
    if (!EnterDocumentFolder(host, prompt))
        return {};
    return name;
}

std::string ReferenceForPickedFile(std::string_view target, bool copyIntoFolder,
                                   DocumentFolderHost& host, Prompt& prompt) {
    return copyIntoFolder ? CopyIntoDocumentFolder(target, host, prompt)
                          : MakeRelativePath(target, host, prompt);
}

} // namespace qm
