// The context-menu entry that takes the element under the caret back into
// its dialog ("Reprise de la balise").

#include "main/main_window.h"
#include "platform/qt_text.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

// Builds the hidden Commande1 entry and its separator at the top of PopupMenu1. Before each
// showing of the menu, PopupMenu1Popup decides whether they appear.
void TextCommands::CreateReeditEntry() {
    QMenu* popup = window_.PopupMenu1;
    Commande1 = new QAction(this);
    Commande1->setObjectName(QStringLiteral("Commande1"));
    connect(Commande1, &QAction::triggered, this, [this] { Commande1Click(); });
    reeditSeparator_ = new QAction(this);
    reeditSeparator_->setSeparator(true);
    // The entry and its separator are the first two items of the menu.
    QAction* first = popup->actions().isEmpty() ? nullptr : popup->actions().front();
    popup->insertActions(first, {Commande1, reeditSeparator_});
    Commande1->setVisible(false);
    reeditSeparator_->setVisible(false);
    connect(&window_, &TMainForm::PopupMenuAboutToShow, this,
            [this](QMenu* menu) { PopupMenu1Popup(menu); });
}

void TextCommands::PopupMenu1Popup(QMenu* menu) {
    // The window's signal fires for other menus too, and only PopupMenu1 is updated here.
    if (menu != window_.PopupMenu1)
        return;
    // Cleared first so that a name from an earlier showing can't be re-edited while the entry is
    // hidden.
    reeditName_.clear();
    EditorDocument* editor = window_.ActiveEditor();
    const EditorShared& shared = window_.Shared();
    const ContextMenuState state =
        editor ? qm::PopupMenu1Popup(editor->Memo1(), shared.clipboard, !shared.searchText.empty(),
                                     registry_)
               : ContextMenuState{};
    window_.Couper1->setEnabled(state.canCut);
    window_.CopierMenu->setEnabled(state.canCopy);
    window_.Coller1->setEnabled(state.canPaste);
    Commande1->setVisible(state.showReedit);
    reeditSeparator_->setVisible(state.showReedit);
    if (!state.showReedit)
        return;
    reeditName_ = state.reeditName;
    Commande1->setText(ToQ(state.reeditCaption));
}

void TextCommands::Commande1Click() {
    EditorDocument* editor = window_.ActiveEditor();
    // Does nothing unless the last showing of the menu found an element to re-edit.
    if (!editor || reeditName_.empty())
        return;
    qm::Commande1Click(*editor, tagText_, registry_, reeditName_);
    window_.UpdateCommandStates();
}

} // namespace qm::ui
