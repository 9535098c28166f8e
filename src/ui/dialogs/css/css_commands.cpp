/*
 * Installs the "Feuilles de style..." action and opens the style sheet editor on the active
 * document. StyleClick gathers what the editor needs as callbacks bound to the main window: a
 * reference picker, a save-file chooser, the installed font families, the colour chooser, the
 * shared picture history, a preview writer and an inserter. It then runs the dialog modally and
 * refreshes the command states afterwards. The action is enabled only while an editor is active.
 */
#include "dialogs/css/css_commands.h"

#include "app/document_manager.h"
#include "dialogs/css/css_editor_dialog.h"
#include "editor/editor_document.h"
#include "main/main_window.h"
#include "preview/browser_preview_command.h"
#include "preview/preview_files.h"
#include "base/document_encoding.h"
#include "textcommands/text_commands.h"
#include "widgets/installed_fonts.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

namespace {

// The name stem of the style preview's pages; each page gets a fresh name.
constexpr std::string_view kStylePreviewStem = "prvwcss";

} // namespace

CssCommands::CssCommands(TMainForm& window)
    : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("CssCommands"));
    // Other families add their items to the same menu.
    Specialise1 =
        window_.AddMenuBeforeHelp(QStringLiteral("&Spécialisés"), QStringLiteral("Specialise1"));
    StyleSheet11 = new QAction(QStringLiteral("Feuilles de &style..."), this);
    StyleSheet11->setObjectName(QStringLiteral("StyleSheet11"));
    Specialise1->addAction(StyleSheet11);
    connect(StyleSheet11, &QAction::triggered, this, [this] { StyleClick(); });
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    UpdateStates();
}

void CssCommands::UpdateStates() {
    StyleSheet11->setEnabled(window_.ActiveEditor() != nullptr);
}

void CssCommands::StyleClick() {
    EditorDocument* document = window_.ActiveEditor();
    const DocumentWindow* active = window_.Documents().Active();
    // Both the editor and the document window are needed: the editor for its buffer and for
    // insertion, the window for its caption, which serves as the page's path.
    if (!document || !active)
        return;
    TextCommands* text = TextCommands::Of(window_);
    const BrowserPreview* preview = BrowserPreview::Of(window_);
    // Without a browser preview the default folders are used.
    const PreviewFolders folders = preview ? preview->Folders() : PreviewFolders{};
    const std::string documentPath = active->caption;
    Prompt& prompt = window_.CurrentPrompt();
    TcssFrm::Services services{
        prompt,
        [text](FileChooserMode mode) { return text ? text->PickReference(mode) : std::string(); },
        [this](const std::string& preset) {
            const ChooserResult chosen =
                window_.Chooser().Choose(FileChooserMode::SaveStyleSheetAs, preset);
            // A cancelled chooser returns no files, which becomes an empty path for the editor.
            return chosen.files.empty() ? std::string() : chosen.files.front();
        },
        InstalledFamilies(),
        [this](ColourValue current) { return window_.Colours().ChooseColour(current); },
        imageHistory_,
        [document, documentPath, folders](const CssSheet& sheet) -> std::filesystem::path {
            // Only a page with a folder of its own has a preview, as its
            // relative references resolve there.
            if (IsUntitledDocument(documentPath))
                return {};
            // Reads the buffer each time a preview is written, so the sketch reflects the
            // document's text and selection at that moment.
            const EditBuffer& buffer = document->Memo1();
            const DocumentFormat& format = buffer.Format();
            // The sheet's style text is first converted into the document's encoding, then
            // combined with the document text, its selection and the inline style flag into one
            // page.
            const std::string page =
                StylePreviewPage(ProgramTextIn(PreviewStyleText(sheet), format.encoding),
                                 sheet.inlineStyle, buffer.Text(), buffer.SelectedText());
            // A fresh copy under the stem is written beside the page's own folders; only the path
            // of the written file is returned to the editor.
            return WriteFreshPreviewCopy(documentPath, folders, kStylePreviewStem,
                                         PreviewCopyText(page, format))
                .file;
        },
        [document, &prompt](const CssSheet& sheet) {
            return InsertStyleSheet(*document, prompt, sheet);
        },
        preview && preview->UsesEngine()};
    TcssFrm dialog(std::move(services), window_.ProgramFolder(), &window_);
    dialog.exec();
    // Refreshes states after the dialog closes, since an insertion may have changed the document.
    window_.UpdateCommandStates();
}

CssCommands& InstallCssCommands(TMainForm& window) {
    return *new CssCommands(window);
}

} // namespace qm::ui
