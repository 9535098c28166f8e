/*
 * Keeps the open project's list of ProjectItem and runs every project command against the
 * documents of a DocumentManager, whose captions are full paths. Prompt asks the questions,
 * FileChooser picks the files, and ProjectView is told of each change through Changed. The shared
 * flags ProjectOpen, ProjectFileName and ProjectModified say which project is open and whether it
 * must be saved. Each command that replaces or closes the project first calls AskToSave and then
 * CloseProjectDocuments, and stops if either returns false. Project files are read and written
 * through ReadProjectFile and WriteProjectText.
 */
#include "project/project_commands.h"

#include "app/document_manager.h"
#include "base/frame_texts.h"
#include "base/path_names.h"
#include "editor/document_file.h"
#include "editor/file_types.h"
#include "platform/file_chooser.h"
#include "platform/prompt.h"
#include "project/project_file.h"
#include "base/document_encoding.h"
#include "text/text_search.h"

#include <algorithm>
#include <filesystem>

namespace qm {

namespace {

constexpr const char* kSelectOne = "Veuillez s\xe9lectionner un fichier.";
constexpr const char* kForeignProjectFiles =
    "Ces fichiers du projet, \xe9" "crits pour un autre syst\xe8me, sont introuvables sur ce disque. "
    "Ils restent dans le projet, marqu\xe9s comme absents :";

// The error_code overload does not throw: a directory, a missing path or any error from the file
// system gives false.
bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Documents and project files are the same file when their full paths agree
// ignoring case.
bool SamePath(const std::string& a, const std::string& b) { return SameText(a, b, false); }

} // namespace

// The prompt and the chooser are held as pointers so that SetPrompt and SetChooser can replace
// them later; the manager and the view stay bound for the object's lifetime.
ProjectCommands::ProjectCommands(DocumentManager& documents, Prompt& prompt, FileChooser& chooser,
                                 ProjectView& view)
    : documents_(documents), prompt_(&prompt), chooser_(&chooser), view_(view) {}

void ProjectCommands::Warn(const std::string& text) { prompt_->Message(text, MessageIcon::Warning); }

// Both calls are made because a change to the list can also change what the commands and the
// status line show.
void ProjectCommands::Changed() {
    view_.ListChanged();
    view_.StateChanged();
}

// Returns the first flagged item. ToggleMaster clears every flag before it sets one, so at most
// one item carries the flag.
int ProjectCommands::MasterIndex() const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].master) return static_cast<int>(i);
    return -1;
}

std::string ProjectCommands::MasterFile() const {
    // A master that is not on this disk cannot be previewed: the preview
    // then shows the active document, as without a master.
    const int master = MasterIndex();
    if (master < 0 || items_[static_cast<std::size_t>(master)].missing) return {};
    return items_[static_cast<std::size_t>(master)].FullPath();
}

// Lists the captions in the manager's order. Because Belongs ignores case, a document opened as
// "/site/A.htm" is returned for a listed "/site/a.htm".
std::vector<std::string> ProjectCommands::OpenDocumentPaths() const {
    std::vector<std::string> open;
    for (int i = 0; i < documents_.Count(); ++i)
        if (Belongs(CaptionAt(i))) open.push_back(CaptionAt(i));
    return open;
}

const std::string& ProjectCommands::CaptionAt(int index) const {
    // The manager hands out documents only through its non-const accessor.
    return const_cast<DocumentManager&>(documents_).At(index).caption;
}

// Compares ignoring case, unlike Contains. A list holding "/site/a.htm" therefore owns a document
// with the caption "/site/A.htm", yet Contains("/site/A.htm") is false.
bool ProjectCommands::Belongs(const std::string& caption) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const ProjectItem& item) { return SamePath(item.FullPath(), caption); });
}

// Compares exactly. AddPath and the ProjectState callers depend on this exact test.
bool ProjectCommands::Contains(const std::string& path) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const ProjectItem& item) { return item.FullPath() == path; });
}

std::string ProjectCommands::StatusLine() const {
    const std::string name = ProjectFileName.empty() ? "Projet sans nom" : FileNameOf(ProjectFileName);
    return name + ", " + std::to_string(items_.size()) + " fichier(s)";
}

// The trailing "?" ends the question sentences that AskToSave and CloseProjectDocuments build
// around it.
std::string ProjectCommands::BracketedName() const {
    return ProjectFileName.empty() ? "[sans nom]?"
                                   : "[" + PathForMessage(FileNameOf(ProjectFileName)) + "]?";
}

// Returns true when there is nothing to ask. It returns false only when the caller must stop.
bool ProjectCommands::AskToSave() {
    if (!ProjectOpen || !ProjectModified) return true;
    const Answer answer =
        prompt_->Ask("Voulez-vous sauvegarder les changements au projet " + BracketedName(),
                     Buttons::YesNoCancel, MessageIcon::Question);
    if (answer == Answer::Cancel) return false;
    if (answer == Answer::Yes) {
        Save();
        // For an unnamed project, Save goes through SaveAs. A cancelled chooser leaves the name
        // empty, and that counts as a cancel.
        return !ProjectFileName.empty();
    }
    return true;
}

// Returns the first document whose caption matches ignoring case, or -1.
int ProjectCommands::OpenDocumentIndex(const std::string& path) const {
    for (int i = 0; i < documents_.Count(); ++i)
        if (SamePath(CaptionAt(i), path)) return i;
    return -1;
}

// Answering "no" leaves the project's pages open but still returns true, so the caller goes on
// with its command.
bool ProjectCommands::CloseProjectDocuments() {
    if (items_.empty() || documents_.Count() == 0 || OpenDocumentPaths().empty())
        return true;
    if (prompt_->Ask("Voulez-vous fermer tous les fichiers HTML associ\xe9s au projet " +
                         BracketedName(),
                     Buttons::YesNo, MessageIcon::Question) != Answer::Yes)
        return true;
    // The project's question saved only the project file: each modified
    // page is asked about as any closing page is, and "Annuler" stops here
    // with that page and the project still open.
    for (int i = documents_.Count() - 1; i >= 0; --i) {
        // The count is checked again because closing one document may remove more than one entry
        // from the manager.
        if (i >= documents_.Count() || !Belongs(documents_.At(i).caption))
            continue;
        documents_.Activate(i);
        if (!documents_.CloseActiveDocument())
            return false;
    }
    return true;
}

// Leaves ProjectOpen alone: every caller sets it next, to true for a new or opened project and to
// false for a closed one.
void ProjectCommands::Reset() {
    ProjectFileName.clear();
    items_.clear();
    ProjectModified = false;
}

void ProjectCommands::NewProject() {
    if (!AskToSave() || !CloseProjectDocuments())
        return;
    Reset();
    ProjectOpen = true;
    // A new project counts as modified from the start, so closing it asks whether to save it even
    // while it is empty.
    ProjectModified = true;
    view_.ShowManager();
    Changed();
}

void ProjectCommands::OpenCommand() {
    const ChooserResult chosen = chooser_->Choose(FileChooserMode::OpenProject, {});
    // A cancelled chooser or an empty first name does nothing.
    if (!chosen.files.empty() && !chosen.files.front().empty()) OpenProject(chosen.files.front());
}

bool ProjectCommands::OpenProject(std::string path) {
    if (!AskToSave() || !CloseProjectDocuments())
        return false;
    // A file that cannot be opened leaves no project open: the old one's
    // documents are closed already, and a manager still showing its list
    // would invite the user to work on a project half gone.
    const auto fail = [this](const std::string& message, MessageIcon icon) {
        prompt_->Message(message, icon);
        if (ProjectOpen) {
            Reset();
            ProjectOpen = false;
            view_.DestroyManager();
            Changed();
        }
        return false;
    };
    // A path that is not a regular file is reported as unreadable, and any project still open is
    // dropped.
    if (!Exists(path))
        return fail(NotReadableMessage(path), MessageIcon::Information);
    const ProjectReadResult read = ReadProjectFile(path);
    if (!read.content)
        return fail(read.error, MessageIcon::Error);
    // The old list is cleared only after the new file has parsed, so a parse error goes through
    // fail instead.
    Reset();
    // A missing file of this system is dropped, as it was deleted. A path
    // written on Windows cannot exist here: it stays listed and marked, so
    // that saving the project does not lose the entries of another machine.
    bool missing = read.content->skippedEmptyLines;
    std::string foreign;
    for (const std::string& file : read.content->paths) {
        if (Exists(file)) {
            items_.push_back(ProjectItemFor(file));
        } else if (IsWindowsFormPath(file)) {
            ProjectItem item = ProjectItemFor(file);
            item.missing = true;
            items_.push_back(std::move(item));
            foreign += "\n" + file;
        } else {
            missing = true;
        }
    }
    // The master flag is restored only when no entry was dropped. Entries written for another
    // system stay in the list, so they do not shift the index. For example, with lines a, b and c
    // and master 2, if b is deleted the list becomes a and c, and index 2 would name nothing.
    if (missing)
        prompt_->Message("Veuillez noter qu'un ou plusieurs fichiers HTML n'existent plus sur le "
                         "disque, ils ont donc \xe9t\xe9 automatiquement enlev\xe9s du projet.",
                         MessageIcon::Information);
    else if (read.content->masterIndex >= 0)
        items_[static_cast<std::size_t>(read.content->masterIndex)].master = true;
    if (!foreign.empty())
        prompt_->Message(std::string(kForeignProjectFiles) + foreign, MessageIcon::Information);
    ProjectFileName = path;
    ProjectOpen = true;
    ProjectModified = false;
    // Opening a project makes its folder the folder the document chooser starts in, and adds the
    // path to the recent projects.
    documents_.recentProjects.Add(path);
    documents_.lastFolder = DirectoryOf(path);
    view_.ShowManager();
    view_.RecentProjectsChanged();
    Changed();
    return true;
}

// With no project open there is nothing to ask, and the result is true.
bool ProjectCommands::CloseProject() {
    if (!ProjectOpen) return true;
    if (!AskToSave() || !CloseProjectDocuments())
        return false;
    Reset();
    ProjectOpen = false;
    view_.DestroyManager();
    Changed();
    return true;
}

// Does nothing without an open project. For an unnamed project, SaveAs sets the name and then
// calls back here.
void ProjectCommands::Save() {
    if (!ProjectOpen) return;
    if (ProjectFileName.empty()) {
        SaveAs();
        return;
    }
    ProjectFileContent content;
    for (const ProjectItem& item : items_) content.paths.push_back(item.FullPath());
    content.masterIndex = MasterIndex();
    const FileWriteResult written =
        SaveDocumentText(ProjectFileName, WriteProjectText(content), false);
    // When the write fails, the project stays modified and none of its documents are saved.
    if (!written.ok) {
        prompt_->Message(written.error, MessageIcon::Error);
        return;
    }
    // The project's modified documents are saved with it, and the master
    // file always, so that the browser shows what the editor shows.
    const int active = documents_.ActiveIndex();
    const std::string master = MasterFile();
    for (int i = 0; i < documents_.Count(); ++i) {
        DocumentWindow& doc = documents_.At(i);
        // Skips documents outside the project, and unmodified ones unless they are the master
        // file.
        if (!Belongs(doc.caption) || (!doc.buffer->Modified() && !SamePath(doc.caption, master)))
            continue;
        documents_.Activate(i);
        documents_.SaveDocument(false, doc.caption);
    }
    // The range is checked again because the document count may differ after the saves.
    if (active >= 0 && active < documents_.Count()) documents_.Activate(active);
    ProjectModified = false;
    Changed();
}

// The chooser starts with the current file name, or with "SansNom.proj" for an unnamed project. It
// returns true once a name is chosen and accepted, after Save has run.
bool ProjectCommands::SaveAs() {
    const std::string preset =
        ProjectFileName.empty() ? std::string("SansNom.proj") : FileNameOf(ProjectFileName);
    const ChooserResult chosen = chooser_->Choose(FileChooserMode::SaveProjectAs, preset);
    if (chosen.files.empty() || chosen.files.front().empty()) return false;
    const std::string& path = chosen.files.front();
    // Declining to overwrite an existing file keeps the old name and writes nothing.
    if (Exists(path) && prompt_->Ask(OverwriteQuestion(FileNameOf(path)), Buttons::YesNo,
                                     MessageIcon::Question) != Answer::Yes)
        return false;
    ProjectFileName = path;
    documents_.recentProjects.Add(path);
    view_.RecentProjectsChanged();
    Save();
    return true;
}

// The extension is checked first, then for an exact duplicate. It does not call Changed; each
// caller does that once after all its additions.
bool ProjectCommands::AddPath(const std::string& path, bool quietForOtherTypes) {
    if (!HasAcceptedExtension(path)) {
        if (!quietForOtherTypes)
            Warn("Il n'y a seulement que les fichiers de type HTML qui peuvent \xea"
                 "tre inclus dans le projet.");
        return false;
    }
    if (Contains(path)) {
        Warn("[" + PathForMessage(FileNameOf(path)) + "] est d\xe9j\xe0 contenu dans le projet.");
        return false;
    }
    items_.push_back(ProjectItemFor(path));
    ProjectModified = true;
    return true;
}

// Requires an open project and an active document whose caption has a directory part and names a
// regular file.
bool ProjectCommands::CanAddOrRemoveActive() const {
    DocumentWindow* doc = const_cast<DocumentManager&>(documents_).Active();
    return ProjectOpen && doc && HasDirectoryPart(doc->caption) && Exists(doc->caption);
}

void ProjectCommands::AddActiveDocument() {
    if (!CanAddOrRemoveActive()) return;
    AddPath(documents_.Active()->caption, false);
    Changed();
}

void ProjectCommands::RemoveActiveDocument() {
    if (!CanAddOrRemoveActive()) return;
    const std::string path = documents_.Active()->caption;
    // Matches the caption exactly, so a caption that differs from the listed path only in case
    // gets the warning below.
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&](const ProjectItem& item) { return item.FullPath() == path; });
    if (found == items_.end()) {
        Warn("[" + PathForMessage(path) + "] ne fait pas partie du projet.");
        return;
    }
    items_.erase(found);
    ProjectModified = true;
    Changed();
}

// Each chosen path is checked on its own. The last row is selected afterwards, whether or not
// anything was added.
void ProjectCommands::AddFiles() {
    const ChooserResult chosen = chooser_->Choose(FileChooserMode::OpenDocuments, {});
    if (chosen.files.empty()) return;
    for (const std::string& path : chosen.files) AddPath(path, false);
    Changed();
    if (!items_.empty()) view_.SelectItem(static_cast<int>(items_.size()) - 1);
}

// Dropped files of other types are passed over silently, but a duplicate is still warned about.
void ProjectCommands::AddDroppedFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) AddPath(path, true);
    Changed();
}

void ProjectCommands::RemoveItems(const std::vector<int>& selected) {
    if (selected.empty() || items_.empty()) {
        Warn(kSelectOne);
        return;
    }
    std::vector<int> sorted = selected;
    // Erases from the highest index down so that earlier erasures never shift the rows still to be
    // removed. For example, [1, 3] erases 3 and then 1.
    std::sort(sorted.rbegin(), sorted.rend());
    for (const int index : sorted)
        if (index >= 0 && index < FileCount()) items_.erase(items_.begin() + index);
    ProjectModified = true;
    Changed();
}

void ProjectCommands::ToggleMaster(const std::vector<int>& selected) {
    if (selected.empty()) {
        Warn(kSelectOne);
        return;
    }
    if (selected.size() > 1) {
        Warn("Veuillez s\xe9lectionner un seul fichier.");
        return;
    }
    const int index = selected.front();
    if (index < 0 || index >= FileCount()) return;
    // Toggling the master row clears the mark. For example, with the master at 2, toggling 2
    // leaves no master, and toggling 4 moves the mark to 4.
    const bool wasMaster = items_[static_cast<std::size_t>(index)].master;
    for (ProjectItem& item : items_) item.master = false;
    items_[static_cast<std::size_t>(index)].master = !wasMaster;
    ProjectModified = true;
    Changed();
}

bool ProjectCommands::OpenOrActivate(const std::string& path) {
    const int open = OpenDocumentIndex(path);
    // The chooser's folder follows the file even when the document is only brought to the front.
    documents_.lastFolder = DirectoryOf(path);
    if (open >= 0) {
        documents_.Activate(open);
        return true;
    }
    return documents_.OpenDocument(path);
}

void ProjectCommands::OpenItems(const std::vector<int>& selected) {
    if (selected.empty()) {
        Warn(kSelectOne);
        return;
    }
    for (const int index : selected) {
        if (index < 0 || index >= FileCount()) continue;
        const std::string path = items_[static_cast<std::size_t>(index)].FullPath();
        if (!Exists(path)) {
            Warn("Fichier inexistant ou chemin d'acc\xe8s invalide");
            continue;
        }
        // A failed or stopped opening ends the loop. A missing file only warns and moves on to the
        // next selection.
        if (!OpenOrActivate(path)) break;
    }
}

void ProjectCommands::OpenAll() {
    if (items_.empty()) {
        Warn("Il n'y a aucun fichier \xe0 ouvrir.");
        return;
    }
    // The flag is cleared first so that a stop request left over from earlier does not end this
    // run.
    documents_.stopRequested = false;
    const std::vector<ProjectItem> items = items_; // opening may change the list's owner state
    for (const ProjectItem& item : items) {
        if (!Exists(item.FullPath())) continue;
        if (!OpenOrActivate(item.FullPath())) break;
        if (documents_.stopRequested) {
            documents_.stopRequested = false;
            break;
        }
    }
}

void ProjectCommands::SortBy(ProjectColumn column) {
    const auto less = [column](const ProjectItem& a, const ProjectItem& b) {
        return ProjectItemLess(a, b, column);
    };
    // An already sorted list is left untouched and is not marked modified.
    if (std::is_sorted(items_.begin(), items_.end(), less))
        return;
    // The sort is stable, so rows with equal keys keep their relative order.
    std::stable_sort(items_.begin(), items_.end(), less);
    // The next save writes the list in this order: the project has changed.
    ProjectModified = true;
    Changed();
}

void ProjectCommands::NoteActiveDocument() {
    // Returns at once when the project is already modified, so StateChanged is sent only when the
    // state changes.
    if (!ProjectOpen || ProjectModified) return;
    DocumentWindow* doc = documents_.Active();
    if (!doc || !doc->buffer->Modified()) return;
    if (Belongs(doc->caption)) {
        ProjectModified = true;
        view_.StateChanged();
    }
}

} // namespace qm
