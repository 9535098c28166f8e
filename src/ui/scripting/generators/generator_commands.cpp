/*
 * Adds the generator entries to the main window's JavaScript menu and runs a generator when one is
 * chosen. The constructor creates one action per effect that has a page and keeps it in entries_.
 * UpdateStates enables those actions only while an editor is active, each time the window updates
 * its command states. GeneratorClick gathers the window's services, shows the generators dialog
 * modally and, on OK, runs the dialog's plan on the document that was active at the click.
 */
#include "scripting/generators/generator_commands.h"

#include "dialogs/link_commands.h"
#include "editor/editor_document.h"
#include "main/main_window.h"
#include "platform/qt_text.h"
#include "scripting/generators/generator_pages.h"
#include "scripting/generators/javascripts_dialog.h"
#include "generators/script_library.h"
#include "textcommands/text_commands.h"
#include "widgets/busy_window.h"
#include "widgets/installed_fonts.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

GeneratorCommands::GeneratorCommands(TMainForm& window)
    : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("GeneratorCommands"));
    QMenu* menu =
        window_.AddMenuBeforeHelp(QStringLiteral("&JavaScript"), QStringLiteral("JavaScript1"));
    menu->addSeparator();
    for (const GeneratorKindInfo& info : GeneratorKinds()) {
        if (!HasGeneratorPage(info.kind))
            continue;
        // The action is parented to this object. kind is copied out of info, so the lambda keeps
        // no reference into the kinds list.
        auto* action = new QAction(ToQ(info.menuCaption), this);
        action->setObjectName(ToQ(info.menuEntry));
        menu->addAction(action);
        const GeneratorKind kind = info.kind;
        connect(action, &QAction::triggered, this, [this, kind] { GeneratorClick(kind); });
        entries_[kind] = action;
    }
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    UpdateStates();
}

GeneratorCommands* GeneratorCommands::Of(const TMainForm& window) {
    return window.Families().Generators();
}

QAction* GeneratorCommands::Entry(GeneratorKind kind) const {
    const auto found = entries_.find(kind);
    return found == entries_.end() ? nullptr : found->second;
}

void GeneratorCommands::UpdateStates() {
    const bool open = window_.ActiveEditor() != nullptr;
    for (const auto& [kind, action] : entries_)
        action->setEnabled(open);
}

// Without an active document the click does nothing.
void GeneratorCommands::GeneratorClick(GeneratorKind kind) {
    EditorDocument* document = window_.ActiveEditor();
    if (!document)
        return;
    // Effects that do not wrap the selection get an empty selection at its start, so what they
    // insert replaces nothing.
    if (!GeneratorKindOf(kind).wrapsSelection)
        document->Memo1().SetSelection(document->Memo1().SelStart(), 0);
    TextCommands* text = TextCommands::Of(window_);
    // The services are initialised in GeneratorServices' member order. Both browse callbacks
    // return an empty string when the window has no text commands.
    const GeneratorServices services{
        window_.CurrentPrompt(),
        [this](ColourValue current) { return window_.Colours().ChooseColour(current); },
        [text](FileChooserMode mode, std::string* sizeText) {
            return text ? text->PickReference(mode, sizeText) : std::string();
        },
        [] { return InstalledFamilies(); },
        [text](FileChooserMode mode) {
            return text ? text->PickReference(mode, nullptr, TextCommands::PickedFile::AlwaysCopy)
                        : std::string();
        },
        [this](bool internal) {
            return AskLinkStartTag(window_, internal ? LinkKind::Internal : LinkKind::External,
                                   &window_);
        },
        [document](std::string_view prefix) { return FreeScriptName(document->Memo1(), prefix); },
        [this] {
            // The caption is looked up when the service is called, not now, so it reflects the
            // active document at that moment, or is empty when there is none.
            const DocumentWindow* active = window_.Documents().Active();
            return active ? active->caption : std::string();
        }};
    TJavaScriptsFrm dialog(kind, services, window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    {
        // The busy window lasts only while the plan runs and is gone before the command states are
        // refreshed.
        BusyWindow busy(window_);
        RunGenerationPlan(
            *document, ScriptLibrary{PathFromQ(window_.ProgramFolder()), window_.CurrentPrompt()},
            dialog.Result());
    }
    window_.UpdateCommandStates();
}

// The object's QObject parent is the window, which deletes it; the caller gets a reference, not
// ownership.
GeneratorCommands& InstallGeneratorCommands(TMainForm& window) {
    return *new GeneratorCommands(window);
}

} // namespace qm::ui
