#pragma once

#include "platform/project_state.h"
#include "project/project_item.h"

#include <string>
#include <vector>

namespace qm {

class DocumentManager;
class FileChooser;
class Prompt;

// What the window shows of the project: the manager window and its list,
// the menus' states and the recent projects.
class ProjectView {
  public:
    virtual ~ProjectView() = default;
    // The manager window appears (a new or opened project).
    virtual void ShowManager() {}
    // The project is closed: the manager window goes.
    virtual void DestroyManager() {}
    // The list, its master mark or the status line changed.
    virtual void ListChanged() {}
    // Open, modified or closed: the commands' states follow.
    virtual void StateChanged() {}
    virtual void RecentProjectsChanged() {}
    // Selects the item at `index` in the list.
    virtual void SelectItem(int /*index*/) {}
};

// The open project and every project command, with their questions and
// messages: new, open, close, save, save as, add and remove files, the
// master file, opening the project's files. At most one project is open.
// The list lives here; the manager window shows it.
class ProjectCommands : public ProjectState {
  public:
    ProjectCommands(DocumentManager& documents, Prompt& prompt, FileChooser& chooser,
                    ProjectView& view);

    void SetPrompt(Prompt* prompt) { prompt_ = prompt; }
    void SetChooser(FileChooser* chooser) { chooser_ = chooser; }

    bool ProjectOpen = false;
    std::string ProjectFileName; // empty for a new project not yet saved
    bool ProjectModified = false;
    const std::vector<ProjectItem>& Items() const { return items_; }
    int MasterIndex() const;

    // --- ProjectState ---------------------------------------------------
    bool IsOpen() const override { return ProjectOpen; }
    std::string MasterFile() const override;
    std::vector<std::string> OpenDocumentPaths() const override;
    int FileCount() const override { return static_cast<int>(items_.size()); }
    bool Contains(const std::string& path) const override;
    bool Modified() const override { return ProjectModified; }
    void SaveProject() override { Save(); }

    // --- Commands --------------------------------------------------------
    void NewProject();
    // The file chooser, then OpenProject.
    void OpenCommand();
    bool OpenProject(std::string path);
    // False when the user cancelled (the project stays open).
    bool CloseProject();
    void Save();
    bool SaveAs();
    void AddActiveDocument();
    void RemoveActiveDocument();
    // The manager's commands on its selected items (list indexes).
    void AddFiles();
    void AddDroppedFiles(const std::vector<std::string>& paths);
    void RemoveItems(const std::vector<int>& selected);
    void ToggleMaster(const std::vector<int>& selected);
    void OpenItems(const std::vector<int>& selected);
    void OpenAll();
    void SortBy(ProjectColumn column);

    // The command-state refresh: a modified active document that belongs
    // to the project makes the project modified.
    void NoteActiveDocument();
    // "Ajouter" and "Enlever" need a project and an active document that
    // exists on disk.
    bool CanAddOrRemoveActive() const;
    // "Nom.proj, 3 fichier(s)" or "Projet sans nom, 0 fichier(s)".
    std::string StatusLine() const;

  private:
    bool AskToSave();
    // False when the user cancelled the save question of a modified page.
    bool CloseProjectDocuments();
    void Reset();
    // Adds a file with the two warnings; true when added.
    bool AddPath(const std::string& path, bool quietForOtherTypes);
    // Opens the file or brings its document to the front; false when the
    // opening failed or was stopped.
    bool OpenOrActivate(const std::string& path);
    int OpenDocumentIndex(const std::string& path) const;
    const std::string& CaptionAt(int index) const;
    // The document with this caption is one of the project's files (full
    // paths compared ignoring case).
    bool Belongs(const std::string& caption) const;
    std::string BracketedName() const;
    void Warn(const std::string& text);
    void Changed();

    DocumentManager& documents_;
    Prompt* prompt_;
    FileChooser* chooser_;
    ProjectView& view_;
    std::vector<ProjectItem> items_;
};

} // namespace qm
