/*
 * Adds the "Applet Java" and "ActiveX" menu commands to the main window and registers handlers for
 * APPLET and OBJECT elements with the text commands' registry. A menu click prepares the editor's
 * selection and then calls `RunApplet` or `RunObject`; registry requests call the same methods
 * with the element they found. Each run builds the dialog's services from the main window, shows
 * the dialog modally and, on OK, writes the resulting lines through `WriteParameterElement`. Both
 * actions are enabled only while an editor is active, and they are rechecked whenever the window
 * emits `CommandStatesUpdated`. The code history list is a member, so it outlives each dialog.
 */
#include "dialogs/objects/applet_object_commands.h"

#include "app/document_manager.h"
#include "dialogs/objects/active_dialog.h"
#include "dialogs/objects/applet_dialog.h"
#include "dialogs/objects/object_commands.h"
#include "editor/editor_document.h"
#include "main/main_window.h"
#include "platform/qt_text.h"
#include "preview/browser_preview_command.h"
#include "text/relative_path.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>

namespace qm::ui {

ObjectCommands::ObjectCommands(TMainForm& window)
    : QObject(&window), window_(window), folderHost_(window) {
    setObjectName(QStringLiteral("ObjectCommands"));
    TextCommands* text = TextCommands::Of(window_);
    // Without text commands, no menu, action or registration is made and the action pointers stay
    // unset.
    if (!text)
        return;
    // Other families add their items to the same menus.
    Specialise1 =
        window_.AddMenuBeforeHelp(QStringLiteral("&Spécialisés"), QStringLiteral("Specialise1"));
    Extensions1 =
        window_.AddMenuBeforeHelp(QStringLiteral("E&xtensions"), QStringLiteral("Extensions1"));
    AppletdeJava1 = new QAction(QStringLiteral("Applet &Java..."), this);
    AppletdeJava1->setObjectName(QStringLiteral("AppletdeJava1"));
    Specialise1->addAction(AppletdeJava1);
    Active1 = new QAction(QStringLiteral("&ActiveX (Explorer)..."), this);
    Active1->setObjectName(QStringLiteral("Active1"));
    Extensions1->addAction(Active1);
    connect(AppletdeJava1, &QAction::triggered, this, [this] { JavaClick(); });
    connect(Active1, &QAction::triggered, this, [this] { ActiveXClick(); });
    // Runs at construction and again after each command-state update.
    const auto updateStates = [this] {
        const bool open = window_.ActiveEditor() != nullptr;
        AppletdeJava1->setEnabled(open);
        Active1->setEnabled(open);
        // Like the other element menus, "Extensions" shows only with a document.
        Extensions1->menuAction()->setVisible(open);
    };
    connect(&window_, &TMainForm::CommandStatesUpdated, this, updateStates);
    updateStates();

    // Registered under the element names, so these handlers receive the document, the tag text and
    // whether an element was found.
    text->Registry().Register("APPLET", ElementCommand{AppletMarkers(), [this](ElementRequest& r) {
                                                           RunApplet(r.document, r.tagText,
                                                                     r.elementFound);
                                                       }});
    text->Registry().Register("OBJECT", ElementCommand{ObjectMarkers(), [this](ElementRequest& r) {
                                                           RunObject(r.document, r.tagText,
                                                                     r.elementFound);
                                                       }});
}

ObjectCommands* ObjectCommands::Of(const TMainForm& window) {
    return window.Families().Objects();
}

// Returns an empty name when no document window is active.
std::string ObjectCommands::ActiveDocumentName() const {
    const DocumentWindow* active = window_.Documents().Active();
    return active ? active->caption : std::string();
}

// Every dialog gets the value prompt, but the colour chooser and the file picker are added only
// for applets; the ActiveX dialog gets the input box alone. Parenting the prompt to the active
// modal widget places it above the open dialog. Cancel yields `nullopt`.
ParameterPage::Services ObjectCommands::ParameterEditors(bool appletEditors) {
    ParameterPage::Services services;
    services.askValue = [](const std::string& name,
                           const std::string& value) -> std::optional<std::string> {
        bool ok = false;
        const QString edited = QInputDialog::getText(
            QApplication::activeModalWidget(), ToQ(kParameterValueTitle),
            ToQ(kParameterValueQuestion + name), QLineEdit::Normal, ToQ(value), &ok);
        return ok ? std::optional<std::string>(FromQ(edited)) : std::nullopt;
    };
    if (!appletEditors)
        return services;
    services.chooseColour = [this](ColourValue preset) {
        return window_.Colours().ChooseColour(preset);
    };
    // Returns an empty string when nothing is chosen; otherwise the file is copied into the
    // document's folder and the path that copy returns is used.
    services.pickFile = [this]() -> std::string {
        const ChooserResult chosen = window_.Chooser().Choose(FileChooserMode::OpenDocument, {});
        if (chosen.files.empty() || chosen.files.front().empty())
            return {};
        return FromQ(PathToQ(
            CopyIntoDocumentFolder(chosen.files.front(), folderHost_, window_.CurrentPrompt())));
    };
    return services;
}

void ObjectCommands::JavaClick() {
    EditorDocument* document = window_.ActiveEditor();
    TextCommands* text = TextCommands::Of(window_);
    if (!document || !text)
        return;
    // `PrepareAppletSelection` works on the shared tag text and reports whether an element will be
    // replaced.
    std::string& tagText = text->TagText();
    const bool replaces = PrepareAppletSelection(document->Memo1(), tagText);
    RunApplet(*document, tagText, replaces);
}

void ObjectCommands::ActiveXClick() {
    EditorDocument* document = window_.ActiveEditor();
    TextCommands* text = TextCommands::Of(window_);
    if (!document || !text)
        return;
    std::string& tagText = text->TagText();
    const bool replaces = PrepareObjectSelection(document->Memo1(), tagText);
    RunObject(*document, tagText, replaces);
}

void ObjectCommands::RunApplet(EditorDocument& document, const std::string& tagText,
                               bool replaces) {
    TextCommands* text = TextCommands::Of(window_);
    // The braced values follow the member order of `TAppletFrm::Services`. The file chooser is
    // asked only if text commands exist, and gives an empty reference otherwise.
    TAppletFrm::Services services{
        window_.CurrentPrompt(),
        ActiveDocumentName(),
        [text](FileChooserMode mode) { return text ? text->PickReference(mode) : std::string(); },
        ParameterEditors(true),
        codeHistory_,
        [this](const std::string& path) {
            CopyIntoDocumentFolder(path, folderHost_, window_.CurrentPrompt());
        },
        [this] { return window_.ActiveEditor(); }};
    // Without a browser preview, `previewInEngine` stays false and the dialog offers no "Esquisse"
    // page.
    if (const BrowserPreview* preview = BrowserPreview::Of(window_)) {
        services.previewInEngine = preview->UsesEngine();
        services.previewFolders = preview->Folders();
    }
    // When nothing is replaced, the empty tag text makes the dialog start from a new element.
    TAppletFrm dialog(std::move(services), replaces ? tagText : std::string(),
                      window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    WriteParameterElement(document, AppletLines(dialog.Result()), replaces);
    window_.UpdateCommandStates();
}

void ObjectCommands::RunObject(EditorDocument& document, const std::string& tagText,
                               bool replaces) {
    TActiveFrm dialog({window_.CurrentPrompt(), ParameterEditors(false),
                       [this] { return window_.ActiveEditor(); }},
                      replaces ? tagText : std::string(), window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    WriteParameterElement(document, ObjectLines(dialog.Result()), replaces);
    window_.UpdateCommandStates();
}

// The constructor makes the window the QObject parent, so the window owns the returned commands
// object.
ObjectCommands& InstallObjectCommands(TMainForm& window) {
    return *new ObjectCommands(window);
}

} // namespace qm::ui
