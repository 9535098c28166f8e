#pragma once

#include "app/document_manager.h"
#include "app/platform_bundle.h"
#include "main/command_families.h"
#include "editor/editor_document.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_clock.h"
#include "platform/qt_colour_chooser.h"
#include "platform/file_chooser.h"
#include "platform/launcher.h"
#include "platform/project_state.h"
#include "platform/qt_prompt.h"
#include "settings/app_settings.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QStackedWidget;
class QTabBar;
class QToolBar;

namespace qm {
struct HelpTarget;
class RulerWidget;
class SettingsStore;
}

namespace qm::ui {

class DiskChangeBar;
class HelpViewer;
class LongLineNotice;
class QtDocumentDialogs;
class StatusProgress;

// The main window: menus, tool bar, document tabs, the document area and
// the status bar. File commands go to the core's document manager, editing
// commands to the active document.
class TMainForm : public QMainWindow,
                  public DocumentListView,
                  public EditorEvents,
                  public HelpDesk {
    Q_OBJECT
public:
    // `programFolder` holds the read-only data folders (ref/, aide/, ...);
    // `settings` is where the settings are loaded from at first display and
    // saved to at exit.
    TMainForm(QString programFolder, SettingsStore& settings, QWidget* parent = nullptr);
    ~TMainForm() override;

    DocumentManager& Documents() { return *manager_; }
    EditorShared& Shared() { return shared_; }
    // The installed command families, and the actions by object name.
    CommandFamilies& Families() { return families_; }
    const CommandFamilies& Families() const { return families_; }
    QTabBar* Tabs() const { return TabSet2; }
    QLabel* StatusPanel(int index) const { return panels_[index]; }
    // The status bar's offer to keep word wrap off in a document with a
    // very long line.
    LongLineNotice* LongLines() const { return longLineNotice_; }

    // Opens files given on the command line or handed over by another copy:
    // only accepted extensions, in order, stopping at the first failure.
    void OpenGivenFiles(const QStringList& paths);
    // First display: about box and tip of the day when no file was given.
    void ShowStartupWindows(bool filesGiven);

    // --- What command families (tag commands, previews, tools) build on ----
    EditorDocument* ActiveEditor();
    // The desktop's services for everything the window builds; the setters
    // below put tests' fakes in place.
    const PlatformBundle& Platform() const { return platform_; }
    Prompt& CurrentPrompt() { return *platform_.prompt; }
    // The program's file dialog, installed by the file-manager family
    // (replaceable: tests script it).
    FileChooser& Chooser() { return *platform_.chooser; }
    void SetChooser(FileChooser* chooser) { platform_.chooser = chooser; }
    // Starts outside programs (replaceable: tests record the requests).
    Launcher& ProgramLauncher() { return *platform_.launcher; }
    void SetLauncher(Launcher* launcher) { platform_.launcher = launcher; }
    // The colour dialog of every command family (replaceable: tests answer it).
    ColourChooser& Colours() { return *platform_.colours; }
    void SetColourChooser(ColourChooser* chooser) { platform_.colours = chooser; }
    // The open project as every family sees it; none until the project
    // family installs its own.
    ProjectState& Project() const { return *project_; }
    void SetProjectState(ProjectState* project) { project_ = project ? project : &noProject_; }
    // Asked first when the program closes (the open project's own close);
    // false keeps the program running.
    void SetExitGuard(std::function<bool()> guard) { exitGuard_ = std::move(guard); }
    // Opening a top menu during a batch of openings offers to stop it.
    void File1Click();
    AppSettings& Settings() { return settings_; }
    const QString& ProgramFolder() const { return programFolder_; }
    // The top menus by object name: "File1", "Edition1", "Options1", "Help1".
    QMenu* MenuNamed(const QString& objectName) const;
    // The top menu of that object name, added before the help menu when no
    // command family has made it yet (several families share "Specialise1").
    QMenu* AddMenuBeforeHelp(const QString& title, const QString& objectName);
    QToolBar* ToolBar() const { return Panel4; }
    // The pop-up menu of the documents' text (the editing menu's items).
    QMenu* PopupMenu1 = nullptr;
    // A strip under the document tabs (the special-character bar).
    void AddStripBelowTabs(QWidget* strip);
    // A panel at the bottom of the main window (the preview panel).
    void AddBottomPanel(QWidget* panel);
    // The element palette under the tool bar, shown with the tool bar while
    // documents are open.
    void SetElementPalette(QWidget* palette);
    // Gives every document view the margins and wrap of the settings.
    void ApplyWrapAndMargins();

    // Prompts are replaceable so tests can answer them.
    void SetPrompt(Prompt* prompt);
    void SetDocumentDialogs(DocumentDialogs* dialogs);

    // Shows a help page (a dialog's page, a reference topic, the contents).
    void ShowHelp(const HelpTarget& target) override;

    // --- EditorEvents ---
    void UpdateCommandStates() override;
    void ShowCaretPosition() override;
    void ShowInsertMode(bool insert) override;
    void SelectionChanged(bool hasSelection) override;
    void HelpOnCommand() override;

    // --- DocumentListView ---
    void DocumentAdded(int index) override;
    void DocumentRemoved(int index) override;
    void ActiveDocumentChanged(int index) override;
    void DocumentStateChanged(int index) override;
    void RecentListsChanged() override;
    void DiskNoticeChanged(int index) override;
    void PreviewRefreshWanted() override { Q_EMIT PreviewRefreshRequested(); }
    void SetBusy(bool busy) override;
    void ProcessEvents() override;

Q_SIGNALS:
    // After every refresh of the command states: families enable their own.
    void CommandStatesUpdated();
    // The active document changed (or the last one closed).
    void ActiveDocumentSwitched();
    // The text pop-up menu is about to show at `globalPos`.
    void PopupMenuAboutToShow(QMenu* menu);
    // A document was created, opened, saved or reloaded.
    void PreviewRefreshRequested();
    // The program is about to close (after every document was closed).
    void Closing();
    // The external browser comes up: the special characters, the
    // references, the search window and the project manager close.
    void AuxiliaryWindowsClosing();

protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    // A menu of the menu bar, before `before` (at the end when null), that
    // MenuNamed finds by its object name.
    QMenu* AddTopMenu(const QString& title, const QString& objectName, QMenu* before = nullptr);
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    // Shown while the active document has a very long line and wraps.
    void ShowLongLineNotice();
    void KeepWrapOffInActiveDocument();
    std::unique_ptr<EditBuffer> MakeDocumentBuffer();
    void ShowTextPopupMenu(const QPoint& globalPos);
    void TabSet2Change(int index);
    void UpdateTabAppearance(int index);
    void SpeedButton7Click();
    void FermerTouslesFichiers1Click();
    void FileExitItemClick();
    void BtnFTPStartClick();
    void SpeedButton21Click();
    void HelpAboutItemClick();
    void Astucedujour1Click();
    void AideBtnClick();
    void L1Click(int item);
    void ApplyBarVisibility();
    void LoadSettingsIntoWindow();
    void SaveSettingsFromWindow();

    QString programFolder_;
    SettingsStore& settingsStore_;
    AppSettings settings_;
    EditorShared shared_;
    QtClipboard clipboard_;
    QtPrompt qtPrompt_;
    QtColourChooser qtColours_;
    QtClock clock_;
    std::unique_ptr<StatusProgress> progress_;
    std::unique_ptr<QtDocumentDialogs> qtDialogs_;
    std::unique_ptr<Launcher> launcher_;
    PlatformBundle platform_;
    NoProject noProject_;
    ProjectState* project_ = &noProject_;
    std::function<bool()> exitGuard_;
    std::unique_ptr<DocumentManager> manager_;

    QTabBar* TabSet2 = nullptr;
    QWidget* Panel3 = nullptr;
    RulerWidget* Ruler = nullptr;
    QWidget* bottomArea_ = nullptr;
    QStackedWidget* documentArea_ = nullptr;
    DiskChangeBar* diskChangeBar_ = nullptr;
    // Caret place, modified state, insert mode, encoding and line ends.
    static constexpr int kStatusPanels = 4;
    QLabel* panels_[kStatusPanels] = {};
    LongLineNotice* longLineNotice_ = nullptr;
    QToolBar* Panel4 = nullptr;
    QWidget* BarreIconesPnl = nullptr;
    QMenu* DerniersFichiers1 = nullptr;
    std::map<QString, QMenu*> topMenus_;
    CommandFamilies families_;
    std::vector<QAction*> recentItems_;
    HelpViewer* helpViewer_ = nullptr;
    bool busyClosing_ = false;

public:
    // Commands, named as the menus call them.
    QAction* FileNewItem = nullptr;
    QAction* FileOpenItem = nullptr;
    QAction* ReouvrirFichier1 = nullptr;
    QAction* FileCloseItem = nullptr;
    QAction* FermerTouslesFichiers1 = nullptr;
    QAction* Importationdefichier1 = nullptr;
    QAction* FileSaveItem = nullptr;
    // The tool bar's save button, enabled only while the document is modified.
    QAction* SaveBtn = nullptr;
    QAction* FileSaveAsItem = nullptr;
    QAction* SauverTout1 = nullptr;
    QAction* Proprits1 = nullptr;
    QAction* FileExitItem = nullptr;
    QAction* mnuStartFTP = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Refaire1 = nullptr;
    QAction* Couper1 = nullptr;
    QAction* CopierMenu = nullptr;
    QAction* Coller1 = nullptr;
    QAction* Effacer1 = nullptr;
    QAction* Selectionnertout1 = nullptr;
    QAction* MnuRecolore = nullptr;
    QAction* EnregistrerUtf8 = nullptr;
    QAction* EnregistrerWindows1252 = nullptr;
    QAction* Barredestatus1 = nullptr;
    QAction* Barredicone1 = nullptr;
    QAction* Barredesmarges1 = nullptr;
    QAction* Contenu1 = nullptr;
    QAction* Aidesurlacommande1 = nullptr;
    QAction* Astucedujour1 = nullptr;
    QAction* HelpAboutItem = nullptr;
};

} // namespace qm::ui
