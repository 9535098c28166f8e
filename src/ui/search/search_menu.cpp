/*
 * Creates the search actions, adds them to the Edit menu, the text pop-up menu and the tool bar,
 * and keeps their enabled states in step with the main window. Find and replace open the search
 * dialog through Dialog, which builds it on first use. F3 and the pop-up item call RepeatSearch
 * only on a dialog that already exists.
 */
#include "search/search_menu.h"

#include "main/main_window.h"
#include "platform/icon_theme.h"
#include "platform/qt_text.h"
#include "textcommands/menu_entry_action.h"
#include "search/search_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QToolBar>

namespace qm::ui {

SearchMenu::SearchMenu(TMainForm& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("SearchMenu"));
    RechercherMenu = NamedAction(this, "RechercherMenu", "Rec&hercher", QKeySequence(Qt::CTRL | Qt::Key_F));
    remplacermenu = NamedAction(this, "remplacermenu", "R&emplacer", QKeySequence(Qt::CTRL | Qt::Key_H));
    RpterEncore1 = NamedAction(this, "RpterEncore1", "R\xe9p\xe9ter e&ncore", QKeySequence(Qt::Key_F3));
    popupRepeat_ = NamedAction(this, "RpterEncore2", "R\xe9p\xe9ter e&ncore");
    connect(RechercherMenu, &QAction::triggered, this, [this] { Dialog().ShowFor(false); });
    connect(remplacermenu, &QAction::triggered, this, [this] { Dialog().ShowFor(true); });
    for (QAction* action : {RpterEncore1, popupRepeat_})
        connect(action, &QAction::triggered, this, [this] { RpterEncore1Click(); });

    QMenu* edit = window_.MenuNamed(QStringLiteral("Edition1"));
    edit->addSeparator();
    edit->addActions({RechercherMenu, remplacermenu, RpterEncore1});
    window_.PopupMenu1->addSeparator();
    window_.PopupMenu1->addAction(popupRepeat_);
    connect(&window_, &TMainForm::PopupMenuAboutToShow, this, [this] {
        // Enabled only once a search text is stored in the shared state, which the first page's
        // find box writes. It is checked each time the pop-up opens and not touched by
        // UpdateStates.
        popupRepeat_->setEnabled(!window_.Shared().searchText.empty());
    });

    // SpeedButton22, the tool button of the search.
    RechercherMenu->setIcon(CommandIcon("edit-find"));
    RechercherMenu->setToolTip(ToQ("Rechercher"));
    window_.ToolBar()->addAction(RechercherMenu);

    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    connect(&window_, &TMainForm::AuxiliaryWindowsClosing, this, [this] {
        // The dialog is only hidden, so its state survives; dialog_ is a QPointer and reads null
        // if the dialog was destroyed.
        if (dialog_) dialog_->hide();
    });
    UpdateStates();
}

TRechercheFrm& SearchMenu::Dialog() {
    // The dialog is parented to the main window, which owns it.
    if (!dialog_) dialog_ = new TRechercheFrm(window_);
    return *dialog_;
}

TRechercheFrm* SearchMenu::ExistingDialog() const { return dialog_; }

void SearchMenu::UpdateStates() {
    const bool open = window_.ActiveEditor() != nullptr;
    for (QAction* action : {RechercherMenu, remplacermenu, RpterEncore1}) action->setEnabled(open);
}

void SearchMenu::RpterEncore1Click() {
    // F3 does nothing until the dialog has been opened once, or while no editor is active.
    if (dialog_ && window_.ActiveEditor()) dialog_->RepeatSearch();
}

// The menu object is parented to the window, which deletes it.
SearchMenu& InstallSearchMenu(TMainForm& window) { return *new SearchMenu(window); }

} // namespace qm::ui
