/*
 * Builds the main window, hands its views and services to the document manager, and then keeps the
 * window in step with the manager through the DocumentListView and EditorEvents callbacks. Each
 * document owns one EditorView in the stacked document area and one tab, so tab index, stack index
 * and manager index must always name the same document. The constructor sets up the platform
 * pointers, widgets, status bar and manager before creating the actions, because settings loading
 * and state refreshes touch all of them. Command states, tab decorations and status panels are
 * recomputed from the active document after each change, and settings are read once at
 * construction and written back when the window is allowed to close.
 */
#include "main/main_window.h"

#include "base/frame_texts.h"
#include "app/help_topics.h"
#include "base/path_names.h"
#include "app/print_file.h"
#include "dialogs/about_dialog.h"
#include "dialogs/qt_document_dialogs.h"
#include "dialogs/tip_dialog.h"
#include "display/browser_engine_view.h"
#include "editor/colouring.h"
#include "editor/editor_view.h"
#include "editor/file_types.h"
#include "editor/print_view.h"
#include "editor/ruler_widget.h"
#include "editor/scintilla_buffer.h"
#include "help/help_viewer.h"
#include "main/command_families.h"
#include "main/disk_change_bar.h"
#include "main/long_line_notice.h"
#include "main/status_progress.h"
#include "platform/qt_launcher.h"
#include "platform/qt_text.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// The bullet a tab shows while its document is modified.
QIcon BulletIcon() {
    // An 11×11 transparent pixmap with a 7-pixel dot at offset 2 leaves a 2-pixel border on every
    // side (2 + 7 + 2 = 11), so the dot sits centred in the tab.
    QPixmap pixmap(11, 11);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xC0, 0x00, 0x00));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(2, 2, 7, 7));
    return QIcon(pixmap);
}

} // namespace

TMainForm::TMainForm(QString programFolder, SettingsStore& settings, QWidget* parent)
    : QMainWindow(parent), programFolder_(std::move(programFolder)), settingsStore_(settings),
      qtPrompt_(this), qtColours_(this) {
    // Every platform pointer is filled in before any widget or the manager is built, because later
    // steps read them, for example qtDialogs_ through Chooser() and LoadSettingsIntoWindow through
    // the prompt.
    platform_.prompt = &qtPrompt_;
    platform_.clipboard = &clipboard_;
    platform_.colours = &qtColours_;
    platform_.clock = &clock_;
    platform_.help = this;
    platform_.settings = &settingsStore_;
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(QStringLiteral("Quillmark"));
    setAcceptDrops(true);
    resize(1000, 720);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel3 = new QWidget(central);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* stripLayout = new QVBoxLayout(Panel3);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->setSpacing(0);
    Ruler = new RulerWidget(Panel3);
    Ruler->setObjectName(QStringLiteral("Ruler"));
    stripLayout->addWidget(Ruler);
    // The views follow the markers as placed; the settings keep the margins
    // the user chose, which a narrow window only clamps for a while.
    connect(Ruler, &RulerWidget::MarginsChanged, this, [this](int, int) {
        // WantedMargins is stored rather than CurrentMargins, so the saved values stay the user's
        // choice; the views then get the clamped values through ApplyWrapAndMargins.
        settings_.leftMargin = Ruler->WantedMargins().left;
        settings_.rightMargin = Ruler->WantedMargins().right;
        ApplyWrapAndMargins();
    });
    TabSet2 = new QTabBar(central);
    TabSet2->setObjectName(QStringLiteral("TabSet2"));
    TabSet2->setDocumentMode(true);
    TabSet2->setExpanding(false);
    documentArea_ = new QStackedWidget(central);
    diskChangeBar_ = new DiskChangeBar(central);
    bottomArea_ = new QWidget(central);
    auto* bottomLayout = new QVBoxLayout(bottomArea_);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel3);
    layout->addWidget(TabSet2);
    layout->addWidget(diskChangeBar_);
    layout->addWidget(documentArea_, 1);
    layout->addWidget(bottomArea_);
    setCentralWidget(central);
    // Tab clicks reach the manager only through TabSet2Change; the callbacks below block this
    // signal while they move the tab themselves, so the manager is not told again about a change
    // it made.
    connect(TabSet2, &QTabBar::currentChanged, this, [this](int index) { TabSet2Change(index); });

    CreateStatusBar();
    // The status bar must exist first because the progress display lives in it; the lambda reports
    // the manager's closing flag and tolerates a manager that does not exist yet.
    progress_ = std::make_unique<StatusProgress>(statusBar(),
                                                 [this] { return manager_ && manager_->closing; });
    launcher_ = std::make_unique<QtLauncher>();
    platform_.progress = progress_.get();
    platform_.launcher = launcher_.get();
    qtDialogs_ = std::make_unique<QtDocumentDialogs>(this, [this]() -> FileChooser& { return Chooser(); });

    shared_.clipboard = &clipboard_;
    shared_.events = this;
    shared_.progress = progress_.get();

    // The manager gets the window as its view and creates each document's buffer through
    // MakeDocumentBuffer, so every document gets an EditorView in the stacked area.
    DocumentManager::Services services;
    services.createBuffer = [this] { return MakeDocumentBuffer(); };
    services.shared = &shared_;
    services.prompt = platform_.prompt;
    services.dialogs = qtDialogs_.get();
    services.clock = &clock_;
    services.view = this;
    manager_ = std::make_unique<DocumentManager>(std::move(services));

    connect(diskChangeBar_, &DiskChangeBar::ReloadRequested, this, [this] {
        // These bar buttons act only on the active document; with no document open, Reload and
        // Ignore do nothing.
        if (manager_->ActiveIndex() >= 0)
            manager_->ReloadFromDisk(manager_->ActiveIndex());
    });
    connect(diskChangeBar_, &DiskChangeBar::IgnoreRequested, this, [this] {
        if (manager_->ActiveIndex() >= 0)
            manager_->IgnoreDiskChange(manager_->ActiveIndex());
    });
    connect(diskChangeBar_, &DiskChangeBar::SaveRequested, this,
            [this] { manager_->SaveCommand(); });

    CreateActions();
    CreateMenus();
    CreateToolBar();
    // Settings are loaded only after CreateActions and CreateMenus, because loading sets the check
    // state of the bar actions and fills the recent-files menu.
    LoadSettingsIntoWindow();
    InstallCommandFamilies(*this);
    ApplyBarVisibility();
    ShowInsertMode(shared_.insertMode);
    UpdateCommandStates();
}

TMainForm::~TMainForm() = default;

void TMainForm::SetPrompt(Prompt* prompt) {
    platform_.prompt = prompt;
    manager_->SetPrompt(prompt);
}

void TMainForm::SetDocumentDialogs(DocumentDialogs* dialogs) { manager_->SetDialogs(dialogs); }

std::unique_ptr<EditBuffer> TMainForm::MakeDocumentBuffer() {
    // The view is appended to the stack; DocumentRemoved later finds it by the document's index,
    // so views have to be created in the same order as the manager's documents.
    auto* view = new EditorView(documentArea_);
    auto buffer = std::make_unique<ScintillaBuffer>(view);
    buffer->ApplyStyles(shared_.styles);
    documentArea_->addWidget(view);
    // A new view starts with the ruler's current, possibly clamped, margins, the same values
    // ApplyWrapAndMargins gives to the views that already exist.
    view->ApplyWrapAndMargins(settings_.margins, Ruler->CurrentMargins().left,
                              Ruler->CurrentMargins().right);
    connect(view, &EditorView::ContextMenuRequested, this,
            [this](const QPoint& globalPos) { ShowTextPopupMenu(globalPos); });
    connect(view, &EditorView::ItemsDropped, this, [this](const QMimeData* data) {
        QStringList paths;
        // Only local files are kept; any other URL dropped on the text is ignored.
        for (const QUrl& url : data->urls())
            if (url.isLocalFile()) paths << url.toLocalFile();
        OpenGivenFiles(paths);
    });
    return buffer;
}

EditorDocument* TMainForm::ActiveEditor() {
    DocumentWindow* doc = manager_->Active();
    return doc ? doc->editor.get() : nullptr;
}

// --- Document list ----------------------------------------------------------

void TMainForm::DocumentAdded(int index) {
    DocumentWindow& doc = manager_->At(index);
    // The cast relies on every buffer coming from MakeDocumentBuffer, which always creates a
    // ScintillaBuffer.
    auto* buffer = static_cast<ScintillaBuffer*>(doc.buffer.get());
    buffer->View()->SetDocument(doc.editor.get(), &shared_);
    const QSignalBlocker blocker(TabSet2);
    // addTab appends, so the new document is expected at the last index; the blocker keeps
    // setCurrentIndex from calling back into TabSet2Change.
    TabSet2->addTab(PathToQ(TabTextFor(doc.caption)));
    TabSet2->setCurrentIndex(index);
    documentArea_->setCurrentWidget(buffer->View());
    diskChangeBar_->ShowChange(doc.diskNotice);
    ApplyBarVisibility();
    UpdateTabAppearance(index);
}

void TMainForm::DocumentRemoved(int index) {
    const QSignalBlocker blocker(TabSet2);
    TabSet2->removeTab(index);
    // The view is detached from its document before it leaves the stack, and it is deleted later
    // rather than at once because it may still be handling an event.
    if (auto* view = static_cast<EditorView*>(documentArea_->widget(index))) {
        view->SetDocument(nullptr, nullptr);
        documentArea_->removeWidget(view);
        view->deleteLater();
    }
    ApplyBarVisibility();
    UpdateCommandStates();
    setWindowTitle(ToQ(manager_->MainCaption()));
    // When the last document closes there is no active document left to report, so the disk bar is
    // cleared and listeners are told here.
    if (manager_->Count() == 0) {
        diskChangeBar_->ShowChange(DiskChange::None);
        Q_EMIT ActiveDocumentSwitched();
    }
}

void TMainForm::ActiveDocumentChanged(int index) {
    const QSignalBlocker blocker(TabSet2);
    TabSet2->setCurrentIndex(index);
    documentArea_->setCurrentIndex(index);
    // Focus goes to the newly shown view so typing continues in the selected document.
    if (QWidget* view = documentArea_->currentWidget()) view->setFocus();
    diskChangeBar_->ShowChange(manager_->At(index).diskNotice);
    setWindowTitle(ToQ(manager_->MainCaption()));
    ShowCaretPosition();
    UpdateCommandStates();
    Q_EMIT ActiveDocumentSwitched();
}

void TMainForm::DocumentStateChanged(int index) {
    UpdateTabAppearance(index);
    // The window title follows the active document only; changes to background documents update
    // just their tabs.
    if (index == manager_->ActiveIndex()) setWindowTitle(ToQ(manager_->MainCaption()));
    UpdateCommandStates();
}

void TMainForm::DiskNoticeChanged(int index) {
    if (index == manager_->ActiveIndex())
        diskChangeBar_->ShowChange(manager_->At(index).diskNotice);
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Coming back to the window is when files changed by other programs are
    // looked at; after the activation has run, so a reload message or a
    // bar never interrupts it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, [this] { manager_->CheckDiskChanges(); });
}

void TMainForm::UpdateTabAppearance(int index) {
    if (index < 0 || index >= TabSet2->count()) return;
    DocumentWindow& doc = manager_->At(index);
    // Called after every key: only what changed is given to the tab row, so
    // it does not lay itself out again for nothing.
    const QString text = PathToQ(TabTextFor(doc.caption));
    // Each property is rewritten only when it differs, so no extra layout happens.
    if (TabSet2->tabText(index) != text) TabSet2->setTabText(index, text);
    const QString path = PathToQ(doc.caption);
    if (TabSet2->tabToolTip(index) != path) TabSet2->setTabToolTip(index, path);
    static const QIcon bullet = BulletIcon();
    const bool modified = doc.buffer->Modified();
    // The icon is wrong exactly when its nullness equals the modified flag: if the document is
    // modified and the icon is null (true == true), the bullet is set; if the document is saved
    // and a bullet is still shown (false == false), the icon is cleared.
    if (TabSet2->tabIcon(index).isNull() == modified)
        TabSet2->setTabIcon(index, modified ? bullet : QIcon());
}

void TMainForm::TabSet2Change(int index) {
    // An index of -1 comes from an empty tab bar, and the current index means the manager is
    // already on that document; both are ignored so nothing loops back.
    if (index < 0 || index == manager_->ActiveIndex()) return;
    manager_->Activate(index);
}

void TMainForm::RecentListsChanged() {
    const auto& paths = manager_->recentFiles.Paths();
    for (int i = 0; i < static_cast<int>(recentItems_.size()); ++i) {
        QAction* item = recentItems_[static_cast<std::size_t>(i)];
        // The menu has a fixed set of items and only the first ones are used: with three paths,
        // items 0 to 2 show the captions and all later items are hidden.
        const bool used = i < static_cast<int>(paths.size());
        item->setVisible(used);
        if (used) item->setText(PathToQ(manager_->recentFiles.Caption(i)));
    }
    DerniersFichiers1->setEnabled(!paths.empty());
}

void TMainForm::SetBusy(bool busy) {
    // Qt keeps override cursors on a stack, so every SetBusy(true) must be matched by a
    // SetBusy(false), or the wait cursor stays.
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
    // Disabling the central widget is also the sign File1Click reads to know that a batch of
    // openings is running.
    centralWidget()->setEnabled(!busy);
}

void TMainForm::ProcessEvents() { QCoreApplication::processEvents(); }

// --- Status bar and command states -------------------------------------------

void TMainForm::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < kStatusPanels; ++i) {
        panels_[i] = new QLabel(bar);
        panels_[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        // Panel 0 holds the caret place and is wider; the other panels hold short texts.
        panels_[i]->setMinimumWidth(i == 0 ? 220 : 90);
        bar->addWidget(panels_[i]);
    }
    longLineNotice_ = new LongLineNotice(bar);
    bar->addWidget(longLineNotice_);
    connect(longLineNotice_, &LongLineNotice::WrapOffChosen, this,
            [this] { KeepWrapOffInActiveDocument(); });
}

void TMainForm::ShowLongLineNotice() {
    if (!manager_ || !longLineNotice_) return; // still building the window
    const DocumentWindow* doc = manager_->Active();
    const auto* view = static_cast<EditorView*>(documentArea_->currentWidget());
    // The notice appears only when all four hold: a document, its view, a very long line, and
    // wrapping still on.
    longLineNotice_->setVisible(doc && view && doc->hasLongLine && view->Wraps());
}

void TMainForm::KeepWrapOffInActiveDocument() {
    if (auto* view = static_cast<EditorView*>(documentArea_->currentWidget()))
        view->KeepWrapOff();
    ShowLongLineNotice();
    ShowCaretPosition();
}

void TMainForm::ShowCaretPosition() {
    EditorDocument* editor = ActiveEditor();
    if (!editor) {
        panels_[0]->clear();
        panels_[0]->setToolTip(QString());
        return;
    }
    const EditBuffer& buffer = editor->Memo1();
    const auto where = buffer.DisplayPosition(buffer.Caret());
    panels_[0]->setText(ToQ(CaretPanelText(where.line + 1, where.column + 1)));
    // Word wrap makes the panel count rows; the tip gives the file's line.
    const auto inFile =
        static_cast<const ScintillaBuffer&>(buffer).FilePosition(buffer.Caret());
    panels_[0]->setToolTip(ToQ(CaretPanelTip(where.line + 1, inFile.line + 1, inFile.column + 1)));
}

void TMainForm::ShowInsertMode(bool insert) {
    panels_[2]->setText(ToQ(InsertModePanelText(insert)));
}

void TMainForm::SelectionChanged(bool hasSelection) {
    Couper1->setEnabled(hasSelection);
    CopierMenu->setEnabled(hasSelection);
}

void TMainForm::UpdateCommandStates() {
    // The constructor calls this through earlier steps before the actions exist; a null
    // FileNewItem marks that stage.
    if (!FileNewItem) return; // still building the window
    EditorDocument* editor = ActiveEditor();
    const bool open = editor != nullptr;
    // Coller1 is enabled here for any open document and then narrowed below to whether the
    // clipboard holds text.
    for (QAction* action : {ReouvrirFichier1, FileCloseItem, FermerTouslesFichiers1,
                            Importationdefichier1, FileSaveItem, FileSaveAsItem, SauverTout1,
                            Proprits1, Effacer1, Selectionnertout1, MnuRecolore, Coller1})
        action->setEnabled(open);
    if (!open) {
        // With no document open, the selection, undo, save and encoding commands are all turned
        // off, and the panels that describe a document are emptied.
        for (QAction* action : {Couper1, CopierMenu, Undo1, Refaire1, SaveBtn,
                                EnregistrerUtf8, EnregistrerWindows1252})
            action->setEnabled(false);
        panels_[1]->clear();
        panels_[3]->clear();
        ShowCaretPosition();
        ShowLongLineNotice();
        Q_EMIT CommandStatesUpdated();
        return;
    }
    const bool hasSelection = editor->Memo1().HasSelection();
    Couper1->setEnabled(hasSelection);
    CopierMenu->setEnabled(hasSelection);
    Undo1->setEnabled(editor->UndoPossible());
    Refaire1->setEnabled(editor->RedoPossible());
    Coller1->setEnabled(clipboard_.HasText());
    const bool modified = editor->Memo1().Modified();
    SaveBtn->setEnabled(modified);
    panels_[1]->setText(ToQ(ModifiedPanelText(modified)));
    const DocumentFormat& format = editor->Memo1().Format();
    const QString encoding = ToQ(EncodingPanelText(format));
    // The encoding panel is rewritten only when its text changes, since this method runs after
    // every key.
    if (panels_[3]->text() != encoding) panels_[3]->setText(encoding);
    // Converting to the encoding the document already has is pointless, so that command is
    // disabled: a UTF-8 document can only be saved as Windows-1252.
    EnregistrerUtf8->setEnabled(format.encoding != TextEncoding::Utf8);
    EnregistrerWindows1252->setEnabled(format.encoding != TextEncoding::Windows1252);
    UpdateTabAppearance(manager_->ActiveIndex());
    ShowLongLineNotice();
    Q_EMIT CommandStatesUpdated();
}

void TMainForm::ApplyBarVisibility() {
    const bool open = manager_ && manager_->Count() > 0;
    TabSet2->setVisible(open);
    // The ruler strip shows the ruler (margins on) or the bars placed under
    // it (special characters).
    Ruler->setVisible(open && settings_.margins);
    Panel3->setVisible(open);
    bottomArea_->setVisible(open);
    statusBar()->setVisible(open && settings_.statusBar);
    // The tool bar follows its setting even with no document open, while the element palette under
    // it also needs an open document.
    if (Panel4) Panel4->setVisible(settings_.toolBar);
    if (BarreIconesPnl) BarreIconesPnl->setVisible(open && settings_.toolBar);
}

// --- Files and closing ---------------------------------------------------------

void TMainForm::OpenGivenFiles(const QStringList& paths) {
    std::vector<std::string> accepted;
    const std::string current = PathFromQ(QDir::currentPath());
    for (const QString& path : paths) {
        const std::string name = PathFromQ(path);
        // Files with other extensions are dropped silently, and relative names are made absolute
        // against the current folder before the batch opens.
        if (HasAcceptedExtension(name)) accepted.push_back(ToLongPath(name, current));
    }
    manager_->OpenBatch(accepted, true);
    // The window is raised so files passed in from outside are shown in front.
    raise();
    activateWindow();
}

void TMainForm::SpeedButton7Click() {
    // Closing may show prompts whose event loops let another close command arrive; the flag makes
    // that second request do nothing until the first returns.
    if (busyClosing_) return;
    busyClosing_ = true;
    manager_->CloseActiveDocument();
    UpdateCommandStates();
    busyClosing_ = false;
}

void TMainForm::FermerTouslesFichiers1Click() {
    if (busyClosing_) return;
    busyClosing_ = true;
    manager_->CloseAll();
    UpdateCommandStates();
    busyClosing_ = false;
}

void TMainForm::FileExitItemClick() { close(); }

void TMainForm::BtnFTPStartClick() {
    // The sibling product's file-transfer program, started in its own folder.
    const std::string& program = settings_.transferProgram;
    // With no transfer program set, the command does nothing; LoadSettingsIntoWindow also disables
    // its menu item in that case.
    if (program.empty()) return;
    LaunchRequest request;
    request.program = program;
    request.workingFolder = DirectoryOf(program);
    if (!platform_.launcher->Launch(request))
        platform_.prompt->Message(std::string(kLaunchFailedMessage), MessageIcon::Error);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Order matters: the exit guard first, then every document's close with its save questions;
    // only when both agree are the help viewer closed, Closing emitted and the settings saved.
    if (exitGuard_ && !exitGuard_()) {
        event->ignore();
        return;
    }
    if (!manager_->CloseAllForExit()) {
        event->ignore(); // a Cancel keeps the program and its documents
        return;
    }
    if (helpViewer_) helpViewer_->close();
    Q_EMIT Closing();
    SaveSettingsFromWindow();
    event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    QStringList paths;
    // Only local files are taken from a drop on the window; other URLs are ignored.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    event->acceptProposedAction();
    OpenGivenFiles(paths);
}

void TMainForm::File1Click() {
    // Opening a top menu while a batch of openings runs offers to stop it.
    if (centralWidget()->isEnabled()) return;
    if (platform_.prompt->Ask(std::string(kInterruptQuestion), Buttons::YesNo, MessageIcon::Question) ==
        Answer::Yes)
        manager_->stopRequested = true;
}

void TMainForm::L1Click(int item) {
    // A copy: opening moves the entry to the top of the list it comes from.
    const std::vector<std::string> paths = manager_->recentFiles.Paths();
    // An item past the end of the current list is ignored.
    if (item < static_cast<int>(paths.size())) manager_->OpenDocument(paths[static_cast<std::size_t>(item)]);
}

void TMainForm::SpeedButton21Click() {
    DocumentWindow* doc = manager_->Active();
    if (!doc) return;
    QPrinter printer(QPrinter::HighResolution);
    const std::string untitledFolder =
        manager_->lastFolder.empty() ? PathFromQ(QDir::homePath()) : manager_->lastFolder;
    PreparePrinter(printer, PathToQ(doc->caption), PathToQ(PrintFileFor(doc->caption, untitledFolder)));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The minimum margins are applied after the dialog so they also hold when the user chose
    // smaller ones.
    KeepMinimumMargins(printer);
    auto* buffer = static_cast<ScintillaBuffer*>(doc->buffer.get());
    if (!PrintEditorView(*buffer->View(), printer, PathToQ(doc->caption)))
        platform_.prompt->Message(PrintFailedMessage(doc->caption, PathFromQ(printer.outputFileName())),
                         MessageIcon::Error);
}

// --- Help, about, tips -----------------------------------------------------------

void TMainForm::HelpOnCommand() {
    EditorDocument* editor = ActiveEditor();
    // With no document open, the help is looked up for an empty word.
    const std::string word = editor ? WordForHelp(editor->Memo1(), editor->Memo1().Caret()) : "";
    ShowHelp(HelpOnWord(word));
}

void TMainForm::AideBtnClick() { ShowHelp(HelpContents()); }

void TMainForm::ShowHelp(const HelpTarget& target) {
    // The viewer is created on first use as a child of the window and then reused; closeEvent
    // closes it.
    if (!helpViewer_) helpViewer_ = new HelpViewer(programFolder_, this);
    helpViewer_->Show(ResolveHelpPage(target, PathFromQ(programFolder_)));
}

void TMainForm::HelpAboutItemClick() {
    TLoadingFrm about(programFolder_, *platform_.prompt, this);
    about.exec();
}

void TMainForm::Astucedujour1Click() {
    TAstuceFrm tips(programFolder_, settings_.nextTip, settings_.tipAtStart, this);
    tips.exec();
    // The tip dialog reports which tip to show next and whether to show tips at start; both go
    // back into the settings to be saved at exit.
    settings_.nextTip = tips.NumberToStore();
    settings_.tipAtStart = tips.ShowAtStart();
}

void TMainForm::ShowStartupWindows(bool filesGiven) {
    // The first run asks which internal viewer to use, once the window
    // stands for the question to be put over it.
    if (settings_.firstRun && BrowserEngineView::Available()) {
        AskInternalViewer(settings_, *platform_.prompt);
        Q_EMIT PreviewRefreshRequested();
    }
    // When files were passed on the command line, the about box and the tip are skipped so the
    // documents come up at once.
    if (filesGiven) return;
    if (settings_.aboutAtStart) HelpAboutItemClick();
    if (settings_.tipAtStart) Astucedujour1Click();
}

// --- Extension points -------------------------------------------------------------

QMenu* TMainForm::MenuNamed(const QString& objectName) const {
    const auto found = topMenus_.find(objectName);
    return found == topMenus_.end() ? nullptr : found->second;
}

QMenu* TMainForm::AddMenuBeforeHelp(const QString& title, const QString& objectName) {
    // An existing menu is returned as it is, so families that ask for the same object name share
    // one menu.
    if (QMenu* existing = MenuNamed(objectName))
        return existing;
    // If there is no "Help1" menu, before is null and the new menu is added at the end.
    return AddTopMenu(title, objectName, MenuNamed(QStringLiteral("Help1")));
}

QMenu* TMainForm::AddTopMenu(const QString& title, const QString& objectName, QMenu* before) {
    auto* menu = new QMenu(title, menuBar());
    menu->setObjectName(objectName);
    if (before)
        menuBar()->insertMenu(before->menuAction(), menu);
    else
        menuBar()->addMenu(menu);
    // A second menu with the same object name replaces the first in the lookup, though both stay
    // in the menu bar.
    topMenus_[objectName] = menu;
    return menu;
}

void TMainForm::AddStripBelowTabs(QWidget* strip) {
    // Placed in the strip above the tabs, under the ruler.
    Panel3->layout()->addWidget(strip);
}

void TMainForm::AddBottomPanel(QWidget* panel) { bottomArea_->layout()->addWidget(panel); }

void TMainForm::SetElementPalette(QWidget* palette) {
    BarreIconesPnl = palette;
    // Index 0 of the central layout places the palette above the ruler strip and the tabs.
    static_cast<QVBoxLayout*>(centralWidget()->layout())->insertWidget(0, palette);
    ApplyBarVisibility();
}

void TMainForm::ShowTextPopupMenu(const QPoint& globalPos) {
    // Listeners get the menu first so they can enable or add their own items before it opens.
    Q_EMIT PopupMenuAboutToShow(PopupMenu1);
    PopupMenu1->exec(globalPos);
}

void TMainForm::ApplyWrapAndMargins() {
    // Every view gets the ruler's shown margins, which a narrow window may clamp below the saved
    // ones.
    const Margins shown = Ruler->CurrentMargins();
    for (int i = 0; i < documentArea_->count(); ++i)
        if (auto* view = static_cast<EditorView*>(documentArea_->widget(i)))
            view->ApplyWrapAndMargins(settings_.margins, shown.left, shown.right);
    ShowLongLineNotice();
}

// --- Settings ---------------------------------------------------------------------

void TMainForm::LoadSettingsIntoWindow() {
    LoadContext context;
    // The primary screen's free area is passed along so that a saved window placed off the current
    // screen can be brought back into reach.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        context.screen = {screen->availableGeometry().width(), screen->availableGeometry().height()};
    settings_ = LoadSettings(settingsStore_, context, *platform_.prompt);
    shared_.styles = settings_.styles;
    // The manager's options, recent lists and last folder come from the loaded settings before
    // RecentListsChanged fills the menu at the end.
    manager_->options = DocumentOptionsOf(settings_);
    manager_->recentFiles.Load(settings_.recentFiles);
    manager_->recentProjects.Load(settings_.recentProjects);
    manager_->lastFolder = settings_.lastFolder;
    Barredestatus1->setChecked(settings_.statusBar);
    Barredicone1->setChecked(settings_.toolBar);
    Barredesmarges1->setChecked(settings_.margins);
    mnuStartFTP->setEnabled(!settings_.transferProgram.empty());
    Ruler->SetMargins(Margins{settings_.leftMargin, settings_.rightMargin});
    const WindowGeometry window = ReachableWindow(settings_.window, context.screen);
    // A maximised window only gets its state set; its normal geometry is left as it is.
    if (window.maximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        setGeometry(window.left, window.top, window.width, window.height);
    }
    RecentListsChanged();
}

void TMainForm::SaveSettingsFromWindow() {
    settings_.recentFiles = manager_->recentFiles.Paths();
    settings_.recentProjects = manager_->recentProjects.Paths();
    settings_.window.maximised = isMaximized();
    // The geometry is stored only when the window is not maximised, so the last normal size and
    // place are kept for the next start.
    if (!isMaximized()) {
        settings_.window.left = geometry().left();
        settings_.window.top = geometry().top();
        settings_.window.width = geometry().width();
        settings_.window.height = geometry().height();
    }
    SaveSettings(settings_, settingsStore_);
    // Flush reports failure as a non-empty message, which is shown to the user; the window still
    // closes.
    const std::string error = settingsStore_.Flush();
    if (!error.empty()) platform_.prompt->Message(error, MessageIcon::Error);
}

} // namespace qm::ui
