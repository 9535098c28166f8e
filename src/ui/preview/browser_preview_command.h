#pragma once

#include "platform/project_state.h"
#include "platform/prompt.h"
#include "platform/qt_launcher.h"
#include "preview/browser_preview.h"
#include "preview/preview_files.h"

#include <QObject>

class QAction;
class QTimer;

namespace qm::ui {

class PreviewPanel;
class TMainForm;

// The browser previews of the main window: the external browser
// (SpeedButton26, LancerNavigateur1), the internal preview panel with its
// refresh and show/hide commands, the browser choice items, and the
// temporary files they leave, deleted when the program closes.
//
// The panel shows the page in the viewer the settings choose (the embedded
// engine when it is available, else the own viewer) and, with "Aperçu en
// direct", follows the typing: each change of the active document restarts
// a short wait, after which the page is shown again where it was scrolled.
class BrowserPreview : public QObject, public PreviewHost {
    Q_OBJECT
  public:
    explicit BrowserPreview(TMainForm& window);
    ~BrowserPreview() override;

    // The family installed on `window`, or null.
    static BrowserPreview* Of(const TMainForm& window);

    // Where a refresh came from: the panel's button and the menu item keep
    // the scroll position; the tool button gives an empty panel its height.
    // WhileTyping is the live preview's, which keeps the scroll position too.
    enum class RefreshSource { RefreshBtn, LancerIntBtn, MenuItem, Automatic, WhileTyping };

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
    // The internal viewer is the embedded engine: chosen and available. The
    // dialogs' previews follow the same choice.
    bool UsesEngine() const;
    // A live refresh waits for the typing to stop; tests run it at once.
    bool LiveRefreshPending() const;
    void RunPendingLiveRefresh();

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
    // Listens to the active document's text for the live preview.
    void FollowActiveText();
    void ActiveTextChanged();
    void ShowInOwnViewer(const Document& doc, bool keepScroll, bool mayReuseCopy);
    void ShowInEngine(const Document& doc, bool keepScroll);
    // The engine's page process died or its module would not load: the own
    // viewer takes over for good, showing the page, and the user is told.
    void EngineFailed();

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
    bool engineStarting_ = false;
    QTimer* liveTimer_ = nullptr;
    QObject* followedText_ = nullptr;
    QMetaObject::Connection textConnection_;
    // What the panel shows, so that a live refresh with nothing new is skipped.
    std::string shownPath_;
    std::string shownText_;
};

// Adds the preview commands, tool buttons and panel to the main window.
BrowserPreview& InstallBrowserPreview(TMainForm& window);

} // namespace qm::ui
