#pragma once

#include "platform/project_state.h"
#include "platform/prompt.h"
#include "platform/qt_launcher.h"
#include "preview/browser_preview.h"
#include "preview/preview_files.h"

#include <QObject>

class QAction;

namespace qm::ui {

class PreviewPanel;
class TMainForm;

// The browser previews of the main window: the external browser
// (SpeedButton26, LancerNavigateur1), the internal preview panel with its
// refresh and show/hide commands, the browser choice items, and the
// temporary files they leave, deleted when the program closes.
class BrowserPreview : public QObject, public PreviewHost {
    Q_OBJECT
  public:
    explicit BrowserPreview(TMainForm& window);
    ~BrowserPreview() override;

    // Where a refresh came from: the panel's button and the menu item keep
    // the scroll position; the tool button gives an empty panel its height.
    enum class RefreshSource { RefreshBtn, LancerIntBtn, MenuItem, Automatic };

    void SpeedButton26Click();
    void SpeedButton1Click(RefreshSource source);
    void Voirnavigateur1Click(bool show);
    void ChooseBrowser(int numero);
    void SetPreviewSize(int resolution);

    // Replaceable so that tests record what would be started.
    void SetLauncher(Launcher* launcher) { launcher_.target = launcher; }
    PreviewPanel* Panel() const { return panel_; }
    const std::filesystem::path& InternalFile() const { return internalFile_.Current(); }
    const std::filesystem::path& ExternalFile() const { return external_.TemporaryFile(); }
    // Where the temporary copies go: beside the page in the user's own
    // folders, else in the user's private folder. Replaceable for tests.
    const PreviewFolders& Folders() const { return folders_; }
    void SetFolders(PreviewFolders folders) { folders_ = std::move(folders); }
    // Deletes both temporary files (at exit).
    void DeleteTemporaryFiles();

    // --- PreviewHost ---
    Document ActiveDocument() const override;
    bool ProjectModified() const override;
    void SaveProject() override;
    void SaveActiveDocument() override;
    void OpenPreferences() override;
    void CloseAuxiliaryWindows() override;

    QAction* LancerNavigateur1 = nullptr;
    QAction* Lancerlenavigateurinterne1 = nullptr;
    QAction* LancerIntBtn = nullptr;
    QAction* Voirnavigateur1 = nullptr;
    QAction* Netscape1 = nullptr;
    QAction* Explorer1 = nullptr;

  private:
    void CreateActions();
    void FollowSettings();
    void UpdateCommandStates();
    void ShowPanel(bool show);
    int MaximumPanelHeight() const;

    // The external preview keeps its prompt and launcher for good; these
    // pass each call on to the window's current prompt and to the launcher
    // in use, both of which tests replace.
    struct PromptOfWindow : Prompt {
        explicit PromptOfWindow(TMainForm& w) : window(w) {}
        void Message(const std::string& text, MessageIcon icon) override;
        Answer Ask(const std::string& text, Buttons buttons, MessageIcon icon) override;
        TMainForm& window;
    };
    struct LauncherInUse : Launcher {
        bool Launch(const LaunchRequest& request) override { return target->Launch(request); }
        Launcher* target = nullptr;
    };

    TMainForm& window_;
    QtLauncher qtLauncher_;
    PromptOfWindow prompt_;
    LauncherInUse launcher_;
    ExternalPreview external_;
    PreviewFolders folders_;
    InternalPreviewFile internalFile_;
    PreviewPanel* panel_ = nullptr;
    bool refreshing_ = false;
};

// Adds the preview commands, tool buttons and panel to the main window.
void InstallBrowserPreview(TMainForm& window);

} // namespace qm::ui
