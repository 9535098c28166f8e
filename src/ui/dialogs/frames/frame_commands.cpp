/*
 * Adds "Insérer des &cadres..." to a "&Tableaux" menu placed before Help and keeps it enabled only
 * while an editor is active. Triggering it runs the frameset designer and inserts the accepted
 * design into that editor. The window's `CommandStatesUpdated` signal drives the enabling. The
 * frame properties dialog gets callbacks that read the window only when they are called.
 */
#include "dialogs/frames/frame_commands.h"

#include "app/document_manager.h"
#include "dialogs/frames/frame_design.h"
#include "dialogs/frames/frame_dialog.h"
#include "editor/editor_document.h"
#include "main/main_window.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

// Parenting to the window hands ownership to it, so the object lives and dies with the main
// window.
FrameCommands::FrameCommands(TMainForm& window)
    : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("FrameCommands"));
    Tableaux1 = window_.AddMenuBeforeHelp(QStringLiteral("&Tableaux"), QStringLiteral("Tableaux1"));
    Frame1 = Tableaux1->addAction(QStringLiteral("Insérer des &cadres..."));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    connect(Frame1, &QAction::triggered, this, [this] { FrameClick(); });
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    // Sets the initial state, since no `CommandStatesUpdated` may come before the menu is first
    // shown.
    UpdateStates();
}

void FrameCommands::UpdateStates() {
    Frame1->setEnabled(window_.ActiveEditor() != nullptr);
}

void FrameCommands::FrameClick() {
    EditorDocument* document = window_.ActiveEditor();
    if (!document)
        return;
    TextCommands* text = TextCommands::Of(window_);
    // The field order follows `TCadreFrm::Services`: prompt, document name, source picker, source
    // history, colour chooser. `sourceHistory_` goes in by reference, so the history carries over
    // from one dialog to the next.
    TCadreFrm::Services properties{
        window_.CurrentPrompt(),
        [this] {
            const DocumentWindow* active = window_.Documents().Active();
            return active ? active->caption : std::string();
        },
        [text] {
            // With no text commands, the picker returns an empty string, which means no reference.
            return text ? text->PickReference(FileChooserMode::OpenDocument) : std::string();
        },
        sourceHistory_,
        [this](ColourValue current) { return window_.Colours().ChooseColour(current); }};
    TFrameFrm dialog({properties, [this] { return window_.ActiveEditor(); }},
                     window_.ProgramFolder(), &window_);
    // Cancel leaves the document untouched.
    if (dialog.exec() != QDialog::Accepted)
        return;
    InsertFrameDesign(*document, dialog.Tree(), dialog.EventText());
    window_.UpdateCommandStates();
}

FrameCommands& InstallFrameCommands(TMainForm& window) {
    // The heap object is owned by the window through its Qt parent; callers get a reference and
    // must not delete it.
    return *new FrameCommands(window);
}

} // namespace qm::ui
