/*
 * Adapts the main window's active document to the host interface that the path conversion uses.
 * The caption is read as the document name, and the file chooser in Save As mode proposes a name.
 * The document manager saves under that name and records it among the recent files. Forgetting the
 * folder renames the caption to the bare name, marks the buffer modified and refreshes the tab.
 */
#include "textcommands/main_window_folder_host.h"

#include "main/main_window.h"

namespace qm::ui {

std::string MainWindowFolderHost::DocumentName() const {
    const DocumentWindow* doc = window_.Documents().Active();
    return doc ? doc->caption : std::string();
}

std::string MainWindowFolderHost::ChooseSaveName(const std::string& preset) {
    const ChooserResult chosen = window_.Chooser().Choose(FileChooserMode::SaveDocumentAs, preset);
    // A cancelled chooser returns no file, and the empty name is passed back then.
    return chosen.files.empty() ? std::string() : chosen.files.front();
}

bool MainWindowFolderHost::SaveDocumentAs(const std::string& name) {
    DocumentManager& documents = window_.Documents();
    // Saving gives the document its new caption and tab text.
    if (!documents.SaveDocument(true, name))
        return false;
    // Only a successful save reaches the recent-file list, and the menus of recent files are
    // redrawn after it.
    documents.recentFiles.Add(name);
    window_.RecentListsChanged();
    return true;
}

void MainWindowFolderHost::ForgetDocumentFolder(const std::string& bareName) {
    DocumentManager& documents = window_.Documents();
    DocumentWindow* doc = documents.Active();
    if (!doc)
        return;
    doc->caption = bareName;
    doc->buffer->SetModified(true);
    window_.DocumentStateChanged(documents.ActiveIndex());
}

} // namespace qm::ui
