/*
 * Installs the list commands in the main window: four items in the "&Tableaux" menu each run
 * `OLsClick` with their list name, and for each of UL, OL, DL and MENU a re-edit command is
 * registered with the text commands' registry. `OLsClick` lets `PrepareListCommand` look at the
 * selection through the shared tag text; a quick list is written at once, otherwise `RunDialog`
 * opens `TListeFrm` on the re-read list or on a new list's defaults and writes the result on OK.
 * The items are enabled only while an editor is active, refreshed on each `CommandStatesUpdated`.
 */
#include "dialogs/lists/list_commands.h"

#include "dialogs/lists/list_dialog.h"
#include "dialogs/lists/list_element_commands.h"
#include "dialogs/lists/list_markup.h"
#include "dialogs/lists/list_reader.h"
#include "editor/editor_document.h"
#include "main/main_window.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

ListCommands::ListCommands(TMainForm& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("ListCommands"));
    TextCommands* text = TextCommands::Of(window_);
    // Without the text commands nothing is built; the return also comes before the state
    // connection, so `UpdateStates` never runs on the null actions.
    if (!text)
        return;
    // The table commands open the same menu.
    Tableaux1 = window_.AddMenuBeforeHelp(QStringLiteral("&Tableaux"), QStringLiteral("Tableaux1"));
    Tableaux1->addSeparator();
    // Each action is owned by this object, added to the menu, and bound to `OLsClick` with its
    // list name captured by value.
    const auto command = [this](const QString& caption, const QString& objectName, ListName name) {
        auto* action = new QAction(caption, this);
        action->setObjectName(objectName);
        Tableaux1->addAction(action);
        connect(action, &QAction::triggered, this, [this, name] { OLsClick(name); });
        return action;
    };
    Listeordonnee1 = command(QStringLiteral("Liste &ordonnée..."), QStringLiteral("Listeordonnee1"),
                             ListName::OL);
    Listenonordonnee1 = command(QStringLiteral("Liste &non ordonnée..."),
                                QStringLiteral("Listenonordonnee1"), ListName::UL);
    Definitiondeliste1 = command(QStringLiteral("&Définition de liste..."),
                                 QStringLiteral("Definitiondeliste1"), ListName::DL);
    Listedemenus1 = command(QStringLiteral("Liste de &menus..."), QStringLiteral("Listedemenus1"),
                            ListName::MENU);
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    // Sets the first state; later states follow the window's signal.
    UpdateStates();

    // The re-edit entry takes the list of its name from the selection the
    // dispatch made, its nested lists passed over.
    for (ListName name : {ListName::UL, ListName::OL, ListName::DL, ListName::MENU}) {
        const std::string tag(ListNameText(name));
        ElementCommand reedit{
            {"<" + tag, ListEndTag(name)}, [this, name](ElementRequest& request) {
                RunDialog(request.document, request.tagText, {name, request.elementFound});
            }};
        // The hand-over tells the dispatch, through the `found` flag, whether a list of this name
        // was taken into `tagText`.
        reedit.handOver = [name](EditBuffer& buffer, std::string& tagText) {
            return PrepareListCommand(buffer, tagText, name, name).found;
        };
        // Registered under the list's tag text, so the registry finds it by the element's name.
        text->Registry().Register(tag, std::move(reedit));
    }
}

void ListCommands::UpdateStates() {
    const bool open = window_.ActiveEditor() != nullptr;
    for (QAction* action : {Listeordonnee1, Listenonordonnee1, Definitiondeliste1, Listedemenus1})
        action->setEnabled(open);
}

void ListCommands::OLsClick(ListName name) {
    EditorDocument* document = window_.ActiveEditor();
    TextCommands* text = TextCommands::Of(window_);
    if (!document || !text)
        return;
    // A reference, not a copy: `PrepareListCommand` may fill the shared tag text, which
    // `RunDialog` then re-reads.
    std::string& tagText = text->TagText();
    const ListCommandStart start = PrepareListCommand(document->Memo1(), tagText, name);
    // A quick list needs no dialog; the command states are refreshed because the document changed.
    if (start.quickList) {
        WriteQuickList(*document, start.name);
        window_.UpdateCommandStates();
        return;
    }
    RunDialog(*document, tagText, start);
}

void ListCommands::RunDialog(EditorDocument& document, const std::string& tagText,
                             const ListCommandStart& start) {
    // A found list is re-read from the tag text; otherwise the dialog starts from the defaults for
    // the name the hand-over chose.
    const ListModel model = start.found ? ReadList(tagText) : NewListModel(start.name);
    // The document callback asks the window each time, so the event dialog's function button
    // writes into whichever editor is active when it is pressed.
    TListeFrm dialog({window_.CurrentPrompt(), [this] { return window_.ActiveEditor(); }}, model,
                     window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    WriteListElement(document, dialog.Result(), start.found);
    window_.UpdateCommandStates();
}

ListCommands& InstallListCommands(TMainForm& window) {
    // The window is the QObject parent, so it owns and deletes the object.
    return *new ListCommands(window);
}

} // namespace qm::ui
