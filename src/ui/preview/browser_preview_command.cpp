/*
 * Drives the HTML preview: a PreviewPanel under the documents and the launch of an external
 * browser. SpeedButton1Click is the one refresh path; menu items, toolbar button, the panel's
 * refresh button, document switches, accepted preferences and the single-shot live timer all reach
 * it with a RefreshSource that decides whether the panel is opened, the scroll kept and focus
 * returned to the editor. The page goes to the browser engine when the settings allow and it is
 * available, inline or through a copy, else to the own viewer through a copy on disk. shownPath_
 * and shownText_ remember the last page so unchanged refreshes can be skipped, and refreshing_
 * blocks nested refreshes.
 */
#include "preview/browser_preview_command.h"

#include "display/browser_engine_view.h"
#include "display/page_renderer.h"
#include "editor/editor_view.h"
#include "editor/scintilla_buffer.h"
#include "files/private_folder.h"
#include "main/main_window.h"
#include "platform/icon_theme.h"
#include "platform/qt_text.h"
#include "preferences/preferences_command.h"
#include "preview/engine_options.h"
#include "preview/preview_panel.h"

#include <QAction>
#include <QDir>
#include <QLayout>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <climits>

namespace qm::ui {

namespace {

// The document area keeps at least this many pixels when the panel grows.
constexpr int kMinimumDocumentHeight = 48;

// Said in the panel over a page that the live preview leaves alone.
const char* const kLiveTooLargeNote =
    "Page de plus de 2 Mo: l'aper\xe7u en direct ne la suit pas, rafra\xee"
    "chir pour la voir.";

// Said when the engine's page process has died.
const char* const kEngineUnsupported =
    "ATTENTION: le moteur Web int\xe9gr\xe9 (Chromium) n'est pas support\xe9 correctement "
    "par votre syst\xe8me.";

QAction* MakeAction(QObject* parent, const char* name, const QString& text) {
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

// The window's current prompt is looked up at each call rather than kept.
void BrowserPreview::PromptOfWindow::Message(const std::string& text, MessageIcon icon) {
    window.CurrentPrompt().Message(text, icon);
}

Answer BrowserPreview::PromptOfWindow::Ask(const std::string& text, Buttons buttons,
                                           MessageIcon icon) {
    return window.CurrentPrompt().Ask(text, buttons, icon);
}

BrowserPreview::BrowserPreview(TMainForm& window)
    : QObject(&window), window_(window), prompt_(window),
      external_(*this, window.Project(), prompt_, launcher_) {
    setObjectName(QStringLiteral("BrowserPreview"));
    launcher_.target = &qtLauncher_;
    // The folders handed to preview copies and to the external run: the private work folder, then
    // the user's home folder.
    folders_ = {PrivateWorkFolder(), PathFromQ(QDir::homePath())};
    panel_ = new PreviewPanel(&window);
    // Asked for at each use, so the limit follows the window's layout as it is at that moment.
    panel_->maximumHeight = [this] { return MaximumPanelHeight(); };
    // Single shot and restarted on every edit, so the live refresh happens kLivePreviewDelayMs
    // after the last change.
    liveTimer_ = new QTimer(this);
    liveTimer_->setSingleShot(true);
    liveTimer_->setInterval(kLivePreviewDelayMs);
    connect(liveTimer_, &QTimer::timeout, this,
            [this] { SpeedButton1Click(RefreshSource::WhileTyping); });
    // Actions must exist before the settings are read below, since Voirnavigateur1 is checked
    // there and FollowSettings may call Voirnavigateur1Click.
    CreateActions();

    const AppSettings& settings = window_.Settings();
    panel_->SetPreviewSize(settings.previewSize);
    panel_->SetPanelHeight(settings.previewPanelHeight);
    panel_->setVisible(settings.previewPanel);
    Voirnavigateur1->setChecked(settings.previewPanel);
    FollowSettings();

    connect(panel_, &PreviewPanel::RefreshRequested, this,
            [this] { SpeedButton1Click(RefreshSource::RefreshBtn); });
    // Queued: the engine is put away after the event that told of its failure.
    connect(panel_, &PreviewPanel::EngineFailed, this, [this] { EngineFailed(); },
            Qt::QueuedConnection);
    connect(panel_, &PreviewPanel::PreviewSizeChosen, this,
            [this](int size) { SetPreviewSize(size); });
    // The height is stored only while the panel setting is on, so changes while it is off are not
    // saved.
    connect(panel_, &PreviewPanel::PanelHeightChanged, this, [this](int height) {
        if (window_.Settings().previewPanel)
            window_.Settings().previewPanelHeight = height;
    });
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateCommandStates(); });
    // The text connection moves to the new active editor before the refresh, so live preview
    // tracks the document now in view.
    connect(&window_, &TMainForm::ActiveDocumentSwitched, this, [this] {
        FollowActiveText();
        if (window_.Settings().previewPanel)
            SpeedButton1Click(RefreshSource::Automatic);
    });
    connect(&window_, &TMainForm::PreviewRefreshRequested, this, [this] {
        FollowActiveText();
        if (window_.Settings().previewPanel)
            SpeedButton1Click(RefreshSource::Automatic);
    });
    connect(&window_, &TMainForm::Closing, this, [this] { DeleteTemporaryFiles(); });
    // Connected only when the preferences command was installed first; otherwise accepted
    // preferences do not reach the preview.
    if (PreferencesCommand* preferences = PreferencesOf(window_))
        connect(preferences, &PreferencesCommand::PreferencesApplied, this, [this] {
            FollowSettings();
            if (window_.Settings().previewPanel)
                SpeedButton1Click(RefreshSource::Automatic);
        });
    UpdateCommandStates();
}

BrowserPreview::~BrowserPreview() = default;

void BrowserPreview::CreateActions() {
    LancerNavigateur1 =
        MakeAction(this, "LancerNavigateur1", QStringLiteral("Lancer le &navigateur externe"));
    LancerNavigateur1->setIcon(CommandIcon("internet-web-browser"));
    LancerNavigateur1->setToolTip(QStringLiteral("Voir la page dans le navigateur externe"));
    connect(LancerNavigateur1, &QAction::triggered, this, [this] { SpeedButton26Click(); });
    Lancerlenavigateurinterne1 = MakeAction(this, "Lancerlenavigateurinterne1",
                                            QStringLiteral("Lancer le navigateur &interne"));
    connect(Lancerlenavigateurinterne1, &QAction::triggered, this,
            [this] { SpeedButton1Click(RefreshSource::MenuItem); });
    LancerIntBtn = MakeAction(this, "LancerIntBtn", QStringLiteral("Navigateur interne"));
    LancerIntBtn->setIcon(CommandIcon("view-preview"));
    LancerIntBtn->setToolTip(QStringLiteral("Voir la page dans le navigateur interne"));
    connect(LancerIntBtn, &QAction::triggered, this,
            [this] { SpeedButton1Click(RefreshSource::LancerIntBtn); });
    Voirnavigateur1 =
        MakeAction(this, "Voirnavigateur1", QStringLiteral("&Voir le navigateur interne"));
    Voirnavigateur1->setCheckable(true);
    connect(Voirnavigateur1, &QAction::triggered, this,
            [this](bool on) { Voirnavigateur1Click(on); });
    Netscape1 = MakeAction(this, "Netscape1", QStringLiteral("&Netscape"));
    Explorer1 = MakeAction(this, "Explorer1", QStringLiteral("&Microsoft Explorer"));
    for (QAction* item : {Netscape1, Explorer1})
        item->setCheckable(true);
    // The two external browser items act as a pair of choices: ChooseBrowser stores 1 or 2 and
    // FollowSettings checks only the matching item.
    connect(Netscape1, &QAction::triggered, this, [this] { ChooseBrowser(1); });
    connect(Explorer1, &QAction::triggered, this, [this] { ChooseBrowser(2); });
}

int BrowserPreview::MaximumPanelHeight() const {
    // Before the window is first shown its sizes mean nothing yet.
    if (!window_.isVisible())
        return INT_MAX / 2;
    // The panel takes what the document area can give up and no more: the
    // window's layout then never needs more than the window's height, so the
    // window never grows past the screen (the palette, ruler strip and
    // status bar have their share too).
    const QWidget* central = window_.centralWidget();
    // For example, a central widget 600 px high whose layout needs at least 400 has 200 spare;
    // with a 150 px panel the limit is 150 + 200 - 48 = 302.
    const int spare = central->height() - central->layout()->minimumSize().height();
    return panel_->height() + spare - kMinimumDocumentHeight;
}

// --- PreviewHost -------------------------------------------------------------------

PreviewHost::Document BrowserPreview::ActiveDocument() const {
    DocumentWindow* doc = window_.Documents().Active();
    if (!doc)
        return {};
    return {doc->caption, doc->buffer->Modified(), doc->buffer->Text(), doc->buffer->Format()};
}

bool BrowserPreview::ProjectModified() const {
    return window_.Project().Modified();
}

void BrowserPreview::SaveProject() {
    window_.Project().SaveProject();
}

void BrowserPreview::SaveActiveDocument() {
    window_.Documents().SaveForPreview();
}

// Accepted preferences come back to this object through PreferencesApplied, not through the return
// value.
void BrowserPreview::OpenPreferences() {
    if (PreferencesCommand* preferences = PreferencesOf(window_))
        preferences->Prefer1Click();
}

void BrowserPreview::CloseAuxiliaryWindows() {
    Q_EMIT window_.AuxiliaryWindowsClosing();
}

// --- Commands --------------------------------------------------------------------------

void BrowserPreview::SpeedButton26Click() {
    // Without an active editor there is no page to launch.
    if (!window_.ActiveEditor())
        return;
    external_.Run(window_.Settings(), folders_);
    window_.UpdateCommandStates();
}

void BrowserPreview::SpeedButton1Click(RefreshSource source) {
    const bool whileTyping = source == RefreshSource::WhileTyping;
    // Any pending live refresh is dropped; this refresh replaces it.
    liveTimer_->stop();
    // With the panel off, an explicit request opens it, and Voirnavigateur1Click then refreshes
    // with Automatic; automatic and live requests are dropped.
    if (!window_.Settings().previewPanel) {
        if (source != RefreshSource::Automatic && !whileTyping)
            Voirnavigateur1Click(true);
        return;
    }
    // Nested calls during a refresh are dropped, not queued.
    if (refreshing_)
        return;
    // Starting the engine takes a moment: the window first finishes what
    // it was doing (showing itself, opening files), then the engine starts.
    if (UsesEngine() && !panel_->Engine()) {
        // engineStarting_ lets only one deferred start be pending; requests in the meantime return
        // and are covered by the Automatic refresh that follows the start.
        if (!engineStarting_) {
            engineStarting_ = true;
            QTimer::singleShot(0, this, [this] {
                // UsesEngine is read again when the timer fires, since the settings may have
                // changed; a wanted engine that did not start sends the preview to the own viewer
                // through EngineFailed.
                const bool wanted = UsesEngine();
                const bool started = panel_->UseEngine(wanted);
                engineStarting_ = false;
                if (wanted && !started)
                    EngineFailed(); // the module would not load
                else
                    SpeedButton1Click(RefreshSource::Automatic);
            });
        }
        return;
    }
    // A page larger than the own viewer lays out is shown as a note: its
    // text is neither copied nor written.
    const DocumentWindow* active = window_.Documents().Active();
    const std::size_t pageBytes = active ? std::size_t(active->buffer->Length()) : 0;
    // Only the own viewer has this size limit; the engine path takes large pages through a copy.
    const bool noteOnly = active && !UsesEngine() &&
                          qint64(pageBytes) > PageRenderer::kLargestPageBytes;
    const Document doc =
        noteOnly ? Document{active->caption, active->buffer->Modified(), {}, active->buffer->Format()}
                 : ActiveDocument();
    // shownText_ is kept only for pages RefreshesWhileTyping accepts, which are also the only ones
    // the live timer is started for.
    if (whileTyping && doc.path == shownPath_ && doc.text == shownText_)
        return;
    // refreshing_ and UpdateCommandStates disable the refresh commands until the end of this call.
    refreshing_ = true;
    UpdateCommandStates();
    // Called on every refresh, so a change of ownViewer in the settings takes effect here.
    panel_->UseEngine(UsesEngine());
    const bool engine = panel_->UsingEngine();
    // With no active editor the panel is blanked and the remembered page forgotten, so the next
    // page is never taken as unchanged.
    if (!window_.ActiveEditor()) {
        if (engine)
            panel_->Engine()->Clear();
        else
            panel_->Viewer()->Clear();
        panel_->SetNote({});
        shownPath_.clear();
        shownText_.clear();
    } else {
        // The toolbar button also reopens a panel shrunk to its minimum, back to the remembered
        // height.
        if (source == RefreshSource::LancerIntBtn &&
            panel_->height() <= panel_->MinimumPanelHeight())
            panel_->SetPanelHeight(window_.Settings().previewPanelHeight);
        panel_->LayoutViewer();
        // Explicit and live refreshes restore the reader's scroll position; automatic ones
        // (document switch, preferences, size change) do not.
        const bool keepScroll =
            source == RefreshSource::RefreshBtn || source == RefreshSource::MenuItem || whileTyping;
        if (engine) {
            ShowInEngine(doc, keepScroll);
        } else if (noteOnly) {
            internalFile_.Delete();
            panel_->Viewer()->ShowTooLarge(qint64(pageBytes));
        } else {
            ShowInOwnViewer(doc, keepScroll, source == RefreshSource::Automatic);
        }
        const bool live = window_.Settings().livePreview;
        // The note appears only when live preview is on but this page is too large for it to
        // follow.
        panel_->SetNote(live && !RefreshesWhileTyping(pageBytes) ? ToQ(kLiveTooLargeNote)
                                                                 : QString());
        // Kept only for pages the live preview follows: a copy of a large
        // document would double its memory for nothing.
        shownPath_ = doc.path;
        shownText_ = RefreshesWhileTyping(doc.text.size()) ? doc.text : std::string();
    }
    refreshing_ = false;
    UpdateCommandStates();
    // The document keeps the keyboard; a live refresh leaves it where it is,
    // in a search window for instance.
    if (whileTyping)
        return;
    // Focus goes back to the active document's editor view, when it has one.
    if (DocumentWindow* active = window_.Documents().Active())
        if (auto* buffer = dynamic_cast<ScintillaBuffer*>(active->buffer.get()))
            if (buffer->View())
                buffer->View()->setFocus();
}

void BrowserPreview::ShowInOwnViewer(const Document& doc, bool keepScroll, bool mayReuseCopy) {
    PageRenderer* viewer = panel_->Viewer();
    // Read before loading so it can be restored after the new file is in.
    const int scroll = viewer->ScrollPosition();
    // Shown again unchanged by an automatic refresh (opening a page asks
    // twice: once as the active document changes, once as the page is
    // opened), the copy on disk still holds the page and is only read again.
    const bool unchanged = mayReuseCopy && doc.path == shownPath_ && doc.text == shownText_ &&
                           !internalFile_.Current().empty() &&
                           std::filesystem::exists(internalFile_.Current());
    const std::filesystem::path file =
        unchanged ? internalFile_.Current() : internalFile_.Refresh(doc.path, folders_, doc.text).file;
    // With no copy file the viewer is left as it was.
    if (file.empty())
        return;
    if (viewer->LoadFile(PathToQ(file.string())) && keepScroll)
        viewer->SetScrollPosition(scroll);
}

void BrowserPreview::ShowInEngine(const Document& doc, bool keepScroll) {
    BrowserEngineView* engine = panel_->Engine();
    // The page is shown as if it were the document's own file, so that its
    // relative references resolve in its folder; an untitled page has none.
    const bool untitled = IsUntitledDocument(doc.path);
    const QUrl address = untitled ? QUrl() : QUrl::fromLocalFile(PathToQ(doc.path));
    const auto bytes = qsizetype(doc.text.size());
    constexpr qsizetype kLargest = BrowserEngineView::kLargestInlinePageBytes;
    // Text up to a third of the limit fits whatever its encoding; above that the UTF-8 form is
    // measured. If the limit were 3,000,000, a 900,000-byte page goes inline at once, a
    // 2,000,000-byte page only when its UTF-8 form is at most 3,000,000 bytes, and anything larger
    // takes the copy.
    if (bytes <= kLargest) {
        const QString html = DocumentTextToQ(doc.text, doc.format.encoding);
        // A Windows-1252 byte takes up to three in UTF-8.
        if (bytes <= kLargest / 3 || html.toUtf8().size() <= kLargest) {
            // A copy left from an earlier large page is removed once the page goes inline.
            internalFile_.Delete();
            engine->ShowHtml(html, address, keepScroll);
            return;
        }
    }
    // Too large to hand over as text: a copy, which names the page's folder
    // as its base when it cannot sit beside the page.
    const PreviewCopy copy =
        internalFile_.Refresh(doc.path, folders_, PreviewCopyText(doc.text, doc.format));
    // With no copy file the engine keeps its previous page.
    if (!copy.file.empty())
        engine->ShowFile(PathToQ(copy.file.string()), keepScroll);
}

void BrowserPreview::FollowActiveText() {
    DocumentWindow* active = window_.Documents().Active();
    auto* buffer = active ? dynamic_cast<ScintillaBuffer*>(active->buffer.get()) : nullptr;
    QObject* view = buffer ? buffer->View() : nullptr;
    // Only one editor is followed at a time; returning when the view is unchanged avoids a second
    // connection to the same editor.
    if (view == followedText_)
        return;
    disconnect(textConnection_);
    followedText_ = view;
    // A view that is not an EditorView is still remembered, but nothing is connected, so it gets
    // no live preview.
    if (auto* editor = qobject_cast<EditorView*>(view))
        textConnection_ =
            connect(editor, &EditorView::BufferTextChanged, this, [this] { ActiveTextChanged(); });
}

void BrowserPreview::ActiveTextChanged() {
    const AppSettings& settings = window_.Settings();
    // Live refresh needs the panel and live preview on, no refresh under way, and a page small
    // enough to follow.
    if (!settings.previewPanel || !settings.livePreview || refreshing_)
        return;
    DocumentWindow* active = window_.Documents().Active();
    if (!active || !RefreshesWhileTyping(std::size_t(active->buffer->Length())))
        return;
    liveTimer_->start(); // again from the start: the wait follows the last key
}

bool BrowserPreview::UsesEngine() const {
    // After EngineFailed, ownViewer is set, so this stays false from then on.
    return !window_.Settings().ownViewer && BrowserEngineView::Available();
}

bool BrowserPreview::LiveRefreshPending() const {
    return liveTimer_->isActive();
}

// Lets a caller run a pending live refresh at once instead of waiting for the timer; nothing
// happens when none is pending.
void BrowserPreview::RunPendingLiveRefresh() {
    if (liveTimer_->isActive())
        SpeedButton1Click(RefreshSource::WhileTyping);
}

void BrowserPreview::EngineFailed() {
    qWarning("Quillmark: the browser engine failed; the preview uses the own viewer from now on");
    // The failure is declared to BrowserEngineView and ownViewer stored in the settings, so later
    // refreshes do not try the engine again.
    BrowserEngineView::DeclareFailed();
    window_.Settings().ownViewer = true;
    panel_->DropEngine();
    // The page stays in view, now through the own viewer.
    shownPath_.clear();
    shownText_.clear();
    if (window_.Settings().previewPanel)
        SpeedButton1Click(RefreshSource::Automatic);
    prompt_.Message(kEngineUnsupported, MessageIcon::Warning);
}

void BrowserPreview::Voirnavigateur1Click(bool show) {
    window_.Settings().previewPanel = show;
    Voirnavigateur1->setChecked(show);
    QWidget* viewer = panel_->CurrentViewer();
    // Hiding stops a pending live refresh, blanks both viewers and forgets the page, so showing it
    // again always draws afresh.
    if (!show) {
        liveTimer_->stop();
        if (BrowserEngineView* engine = panel_->Engine())
            engine->Clear();
        panel_->Viewer()->Clear();
        shownPath_.clear();
        shownText_.clear();
        viewer->hide();
        panel_->hide();
        return;
    }
    viewer->show();
    panel_->show();
    // Showing restores the saved height and refreshes only when some document is open.
    if (window_.Documents().Count() == 0)
        return;
    panel_->SetPanelHeight(window_.Settings().previewPanelHeight);
    SpeedButton1Click(RefreshSource::Automatic);
}

void BrowserPreview::ChooseBrowser(int numero) {
    // The shown callers pass 1 or 2; FollowSettings then updates both check marks.
    window_.Settings().browserNumero = numero;
    FollowSettings();
}

void BrowserPreview::SetPreviewSize(int resolution) {
    // Stored in the settings first, then applied to the panel, and the page is shown again at the
    // new size.
    window_.Settings().previewSize = resolution;
    panel_->SetPreviewSize(resolution);
    SpeedButton1Click(RefreshSource::Automatic);
}

void BrowserPreview::FollowSettings() {
    const AppSettings& settings = window_.Settings();
    Netscape1->setChecked(settings.browserNumero == 1);
    Explorer1->setChecked(settings.browserNumero == 2);
    // Voirnavigateur1Click runs only when the check mark and the setting disagree, avoiding a
    // needless hide or refresh.
    if (Voirnavigateur1->isChecked() != settings.previewPanel)
        Voirnavigateur1Click(settings.previewPanel);
}

void BrowserPreview::UpdateCommandStates() {
    const bool open = window_.ActiveEditor() != nullptr;
    LancerNavigateur1->setEnabled(open);
    for (QAction* refresh : {Lancerlenavigateurinterne1, LancerIntBtn})
        refresh->setEnabled(open && !refreshing_);
    panel_->RefreshBtn->setEnabled(open && !refreshing_);
}

// Runs when the window closes: removes the external run's temporary file and the internal copy.
void BrowserPreview::DeleteTemporaryFiles() {
    external_.DeleteTemporaryFile();
    internalFile_.Delete();
}

BrowserPreview* BrowserPreview::Of(const TMainForm& window) {
    return window.Families().Preview();
}

BrowserPreview& InstallBrowserPreview(TMainForm& window) {
    auto* preview = new BrowserPreview(window);
    window.AddBottomPanel(preview->Panel());

    QMenu* options = window.MenuNamed(QStringLiteral("Options1"));
    PreferencesCommand* preferences = PreferencesOf(window);
    // With no preferences command, before is null and Qt appends the separator, actions and
    // submenu at the end of Options1 instead of inserting them before Prefer1.
    QAction* before = preferences ? preferences->Prefer1 : nullptr;
    auto* browsers = new QMenu(QStringLiteral("Navigateur e&xterne"), options);
    browsers->setObjectName(QStringLiteral("NavigateurExterne1"));
    browsers->addActions({preview->Netscape1, preview->Explorer1});
    options->insertSeparator(before);
    options->insertActions(before, {preview->Voirnavigateur1, preview->LancerNavigateur1,
                                    preview->Lancerlenavigateurinterne1});
    options->insertMenu(before, browsers);

    QToolBar* bar = window.ToolBar();
    bar->addSeparator();
    bar->addAction(preview->LancerNavigateur1);
    bar->addAction(preview->LancerIntBtn);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(preview->LancerNavigateur1)))
        button->setObjectName(QStringLiteral("SpeedButton26"));
    return *preview;
}

} // namespace qm::ui
