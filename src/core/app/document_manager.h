#pragma once

#include "editor/edit_buffer.h"
#include "editor/editor_document.h"
#include "editor/recent_list.h"
#include "files/file_facts.h"
#include "platform/prompt.h"
#include "settings/app_settings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class Clock;
struct DocumentFileContent;
class DocumentDialogs;
class Prompt;

// How a document's file stands against what the editor last read or wrote.
enum class DiskChange {
    None,
    Changed, // another program wrote it (or put another file in its place)
    Deleted,
};

// One open document: its buffer, its editing state and its caption (the
// absolute path of its file, or the untitled name).
struct DocumentWindow {
    std::unique_ptr<EditBuffer> buffer;
    std::unique_ptr<EditorDocument> editor;
    std::string caption;
    // The file held NUL bytes: what followed the first one was not loaded,
    // so saving asks first.
    bool truncatedAtNul = false;
    // The file as the editor last read or wrote it; nothing while untitled.
    std::optional<FileFacts> diskState;
    // The change the bar over the document tells of (None: no bar).
    DiskChange diskNotice = DiskChange::None;
    // The file read last has a line longer than kLongLineBytes, which word
    // wrap makes slow to type on.
    bool hasLongLine = false;
};

// What the main window shows of the documents; every call has a
// do-nothing default.
class DocumentListView {
public:
    virtual ~DocumentListView() = default;
    // A document was appended at `index` (its tab) and made active.
    virtual void DocumentAdded(int /*index*/) {}
    // The document at `index` is gone; later ones moved down by one.
    virtual void DocumentRemoved(int /*index*/) {}
    virtual void ActiveDocumentChanged(int /*index*/) {}
    // Caption or modified state of the document at `index` changed.
    virtual void DocumentStateChanged(int /*index*/) {}
    virtual void RecentListsChanged() {}
    // The bar telling of a change by another program appears, changes or
    // goes for the document at `index` (its `diskNotice`).
    virtual void DiskNoticeChanged(int /*index*/) {}
    // A document was created, opened, saved or reloaded: a shown preview
    // of the page is refreshed.
    virtual void PreviewRefreshWanted() {}
    // The main window is disabled (hourglass) while a document loads.
    virtual void SetBusy(bool /*busy*/) {}
    // Lets pending window events run during long operations.
    virtual void ProcessEvents() {}
};

// The open documents of the main window and the file commands on them:
// new, open, save, save as, save all, reopen, import, close, close all and
// the closing of the program, with their questions and messages.
class DocumentManager {
public:
    using BufferFactory = std::function<std::unique_ptr<EditBuffer>()>;

    struct Services {
        BufferFactory createBuffer;
        EditorShared* shared = nullptr;
        Prompt* prompt = nullptr;
        DocumentDialogs* dialogs = nullptr;
        Clock* clock = nullptr;
        DocumentListView* view = nullptr;
    };


    explicit DocumentManager(Services services);

    // Replaceable so that tests can answer the questions and dialogs.
    void SetPrompt(Prompt* prompt) { services_.prompt = prompt; }
    void SetDialogs(DocumentDialogs* dialogs) { services_.dialogs = dialogs; }

    DocumentOptions options = DocumentOptionsOf(AppSettings{});
    RecentList recentFiles{8};
    RecentList recentProjects{4};
    std::string lastFolder;
    // Set once the program begins to close: long loops stop.
    bool closing = false;
    // Set by the user to interrupt a batch of openings.
    bool stopRequested = false;

    int Count() const { return static_cast<int>(documents_.size()); }
    int ActiveIndex() const { return active_; }
    DocumentWindow* Active() { return active_ >= 0 ? documents_[active_].get() : nullptr; }
    DocumentWindow& At(int index) { return *documents_[index]; }
    // Makes the document with this tag number the active one.
    void Activate(int index);

    // --- File commands ---------------------------------------------------
    bool NewDocument(const std::string& untitledName);
    // False only when the program is closing (a batch of openings stops).
    // The path is a copy: a caller may pass an entry of the recent list,
    // which opening reorders.
    bool OpenDocument(std::string path);
    // Opens each path in order, stopping at the first refusal to go on or
    // at the user's stop request; paths without an accepted extension are
    // skipped when `acceptedOnly`.
    void OpenBatch(const std::vector<std::string>& paths, bool acceptedOnly);
    void OpenCommand();
    bool SaveDocument(bool askOverwrite, const std::string& path);
    void SaveCommand();
    // Save as a preview asks for it: never rotating the backup, which keeps
    // the text from before the user's last own save.
    void SaveForPreview();
    bool SaveAs();
    void SaveAll();
    void Reopen();
    void ImportFile();
    // "Enregistrer en UTF-8" / "Enregistrer en Windows-1252": the active
    // document's text goes to `encoding` now, and is saved so next time.
    // Going to Windows-1252 asks first when characters would become "&#N;".
    void SaveInEncoding(TextEncoding encoding);

    // --- Changes made by other programs (disk_changes.cpp) ----------------
    DiskChange DiskChangeOf(int index) const;
    // When the main window is activated: an unmodified document whose file
    // changed is reloaded at once when the options say so; any other
    // change is shown in the document's bar (once for each new state).
    void CheckDiskChanges();
    // "Recharger": the file's text replaces the document's as one undo step.
    void ReloadFromDisk(int index);
    // "Ignorer": the document keeps its text; the file as it is now counts
    // as seen, so neither the bar nor the save asks about it again.
    void IgnoreDiskChange(int index);

    // --- Closing --------------------------------------------------------------
    // False when the user cancelled.
    bool CloseActiveDocument();
    void CloseAll();
    // Closes every document for the end of the program; false (and nothing
    // more closed) when the user cancelled.
    bool CloseAllForExit();

    // The caption of the main window: the product name, and the active
    // document's caption in brackets.
    std::string MainCaption() const;

private:
    DocumentWindow& AddDocument(const std::string& caption);
    void AddRecentFile(const std::string& path);
    // Loads a file's text into a document: coloured, unmodified, with a
    // fresh history; false when the loading was stopped.
    bool LoadFileInto(DocumentWindow& doc, DocumentFileContent&& content);
    bool WriteDocument(DocumentWindow& doc, const std::string& path);
    // Before writing over the document's own file: when another program
    // changed it since it was read, asks whether to overwrite it. False
    // (and `overwriteDeclined_`) when the user keeps both versions.
    bool ConfirmOverwriteOfChangedFile(DocumentWindow& doc, const std::string& path);
    void SetDiskNotice(int index, DiskChange notice);
    void StateChanged(int index);
    void SetBusy(bool busy);
    void RefreshPreview();
    // The save question of a modified document: Yes saves it (or falls back
    // to Save As), No goes on, Cancel stops the caller. A Yes whose save does
    // not happen (Save As cancelled or failed) counts as Cancel.
    Answer AskToSaveChanges(DocumentWindow& doc);
    std::string CurrentFolder() const;

    Services services_;
    bool busy_ = false;
    bool rotateBackup_ = true; // off while a preview saves
    bool overwriteDeclined_ = false; // the last save was refused over a changed file
    std::vector<std::unique_ptr<DocumentWindow>> documents_;
    int active_ = -1;
};

} // namespace qm
