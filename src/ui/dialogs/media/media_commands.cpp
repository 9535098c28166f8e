/*
 * Adds the media and banner items to the main window's menus and runs them. Each command opens its
 * dialog for the active editor and, after OK, inserts the tag built from the dialog's result into
 * that document. The object is parented to the window, which owns it together with the two source
 * histories it keeps.
 */
#include "dialogs/media/media_commands.h"

#include "app/document_manager.h"
#include "dialogs/media/embed_dialog.h"
#include "dialogs/media/marquee_dialog.h"
#include "dialogs/media/media_insertion.h"
#include "editor/editor_document.h"
#include "main/main_window.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

MediaCommands::MediaCommands(TMainForm& window)
    : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("MediaCommands"));
    const auto command = [this](QMenu* menu, const QString& caption, const QString& name) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        menu->addAction(action);
        return action;
    };
    // Other families add their items to the same menus.
    Specialise1 =
        window_.AddMenuBeforeHelp(QStringLiteral("&Spécialisés"), QStringLiteral("Specialise1"));
    Extensions1 =
        window_.AddMenuBeforeHelp(QStringLiteral("E&xtensions"), QStringLiteral("Extensions1"));
    ModuleEnch1 =
        command(Specialise1, QStringLiteral("Module &enchassé..."), QStringLiteral("ModuleEnch1"));
    Banderole1 = command(Extensions1, QStringLiteral("&Bannière (Explorer)..."),
                         QStringLiteral("Banderole1"));
    Sonetmusique1 = command(Extensions1, QStringLiteral("&Son d'arrière-plan (Explorer)..."),
                            QStringLiteral("Sonetmusique1"));
    connect(ModuleEnch1, &QAction::triggered, this, [this] { EmbedClick(false); });
    connect(Sonetmusique1, &QAction::triggered, this, [this] { EmbedClick(true); });
    connect(Banderole1, &QAction::triggered, this, [this] { MarqueeClick(); });
    // Menu states follow every window-wide state update; the call below sets them once at start.
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    UpdateStates();
}

void MediaCommands::UpdateStates() {
    const bool open = window_.ActiveEditor() != nullptr;
    // Only the Extensions menu is hidden with no editor open; the Spécialisés menu stays visible
    // with its item disabled.
    Extensions1->menuAction()->setVisible(open);
    for (QAction* action : {ModuleEnch1, Sonetmusique1, Banderole1})
        action->setEnabled(open);
}

void MediaCommands::EmbedClick(bool backgroundSound) {
    // The document is taken before the dialog runs, and the tag goes into that same document after
    // OK.
    EditorDocument* document = window_.ActiveEditor();
    if (!document)
        return;
    TextCommands* text = TextCommands::Of(window_);
    const TEmbedFrm::Page page =
        backgroundSound ? TEmbedFrm::Page::BackgroundSound : TEmbedFrm::Page::Module;
    // The history passed is this command's own vector, bound by reference, so what the source
    // field records outlives the dialog. With no TextCommands the browse callback returns an empty
    // string, and with no active document window so does the name.
    TEmbedFrm dialog(
        {window_.CurrentPrompt(),
         [text](FileChooserMode mode) { return text ? text->PickReference(mode) : std::string(); },
         backgroundSound ? soundHistory_ : moduleHistory_,
         [this] {
             const DocumentWindow* active = window_.Documents().Active();
             return active ? active->caption : std::string();
         },
         [this] { return window_.ActiveEditor(); }},
        page, window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    InsertMediaTag(*document, backgroundSound ? BackgroundSoundTag(dialog.SoundResult())
                                              : EmbedTag(dialog.ModuleResult()));
    // Refreshes command states after the edit, which also reruns UpdateStates here.
    window_.UpdateCommandStates();
}

void MediaCommands::MarqueeClick() {
    EditorDocument* document = window_.ActiveEditor();
    if (!document)
        return;
    TMarqueeFrm dialog(
        {window_.CurrentPrompt(),
         [this](ColourValue current) { return window_.Colours().ChooseColour(current); },
         [this] { return window_.ActiveEditor(); }},
        window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    WrapInMarquee(*document, dialog.Result());
    window_.UpdateCommandStates();
}

MediaCommands& InstallMediaCommands(TMainForm& window) {
    // The object created here is owned by the window through the QObject parent set in the
    // constructor.
    return *new MediaCommands(window);
}

} // namespace qm::ui
