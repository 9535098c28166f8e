#pragma once

#include "platform/launcher.h"
#include "preview/preview_files.h"

#include <filesystem>
#include <string>

namespace qm {

class Prompt;
class ProjectState;
struct AppSettings;

// What the external preview needs from the main window: the active
// document, the project's unsaved state and the commands it may run.
class PreviewHost {
  public:
    struct Document {
        std::string path; // the caption: a full path, or the untitled name
        bool modified = false;
        std::string text; // the buffer's plain text
        DocumentFormat format;
    };

    virtual ~PreviewHost() = default;
    virtual Document ActiveDocument() const = 0;
    virtual bool ProjectModified() const = 0;
    virtual void SaveProject() = 0;
    // Saves the active document without rotating its backup (a preview
    // never replaces the .bak); an untitled one goes through Save As.
    virtual void SaveActiveDocument() = 0;
    virtual void OpenPreferences() = 0;
    // Closes the special characters, tag reference, script reference,
    // search window and project manager before the browser comes up.
    virtual void CloseAuxiliaryWindows() = 0;
};

// The chosen external browser's path; empty when none is chosen or the
// chosen one has no path.
std::string ChosenBrowserPath(const AppSettings& settings);

// How a browser is started on a file: the path as the only argument, or
// for Internet Explorer a "file:" URL ("file://" unless the old form is
// asked for). The browser's folder is the working folder.
LaunchRequest BrowserLaunchRequest(const std::string& browserPath, const std::string& shownFile,
                                   bool oldExplorerUrl, bool maximised);

// Starts the browser on a file, reporting a browser path that does not
// exist and a failed start. False on failure.
bool LaunchBrowser(const std::string& browserPath, const std::string& shownFile,
                   const AppSettings& settings, Launcher& launcher, Prompt& prompt);

// The external preview command. The browser is always started anew: no way
// exists here to hand a page to a browser that already runs.
class ExternalPreview {
  public:
    ExternalPreview(PreviewHost& host, const ProjectState& project, Prompt& prompt,
                    Launcher& launcher);
    // The project state is kept by reference: a temporary would not outlive it.
    ExternalPreview(PreviewHost&, const ProjectState&&, Prompt&, Launcher&) = delete;

    // Shows the page (or the project's master file) in the external browser;
    // a temporary copy of the page goes where `folders` says.
    void Run(const AppSettings& settings, const PreviewFolders& folders);

    // The temporary copy of the last preview, if any; deleted by the next
    // preview or by DeleteTemporaryFile at exit.
    const std::filesystem::path& TemporaryFile() const { return temporaryFile_; }
    void DeleteTemporaryFile();

  private:
    // The file to show, or empty when the command stops.
    std::string PrepareShownFile(const AppSettings& settings, const PreviewFolders& folders);
    std::string SavedDocument();
    bool OfferProjectSave(bool withCancel);

    PreviewHost& host_;
    const ProjectState& project_;
    Prompt& prompt_;
    Launcher& launcher_;
    std::filesystem::path temporaryFile_;
};

// Messages of the preview.
extern const char* const kSaveProjectForPreview;  // question
extern const char* const kFirstSaveRequired;      // information
extern const char* const kNoBrowserChosen;        // information
extern const char* const kSaveDocumentForPreview; // question
extern const char* const kBadBrowserPath;         // error
extern const char* const kNoRoomForTemporaryFile; // error
extern const char* const kLaunchFailed;           // error

} // namespace qm
