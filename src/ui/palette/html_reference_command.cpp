/*
 * Adds to the main window an F8 menu item that opens the HTML reference window, or closes it when
 * it is open; the item is enabled only while an editor is active. The window is held through a
 * QPointer, so after it closes and deletes itself the pointer reads null and the next trigger
 * makes a new window.
 */
#include "palette/html_reference_command.h"

#include "main/main_window.h"
#include "palette/html_reference_window.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

namespace qm::ui {

// Parented to the main window, so the command lives as long as that window.
HtmlReferenceCommand::HtmlReferenceCommand(TMainForm& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("HtmlReferenceCommand"));
    QMenu* specialise =
        window_.AddMenuBeforeHelp(QStringLiteral("&Spécialisés"), QStringLiteral("Specialise1"));
    CommandesHTMLMenu = specialise->addAction(QStringLiteral("Commandes &HTML en bref"));
    CommandesHTMLMenu->setObjectName(QStringLiteral("CommandesHTMLMenu"));
    CommandesHTMLMenu->setShortcut(QKeySequence(Qt::Key_F8));
    connect(CommandesHTMLMenu, &QAction::triggered, this, [this] { TagsClick(); });
    // Runs on every command-state update and once at the end of the constructor, so the item
    // starts in the right state.
    const auto updateStates = [this] {
        CommandesHTMLMenu->setEnabled(window_.ActiveEditor() != nullptr);
    };
    connect(&window_, &TMainForm::CommandStatesUpdated, this, updateStates);
    connect(&window_, &TMainForm::AuxiliaryWindowsClosing, this, [this] {
        if (referenceWindow_)
            referenceWindow_->close();
    });
    updateStates();
}

TTagFrm* HtmlReferenceCommand::ReferenceWindow() const {
    return referenceWindow_.data();
}

void HtmlReferenceCommand::TagsClick() {
    // A second trigger closes the open window instead of making another one.
    if (referenceWindow_) {
        referenceWindow_->close();
        return;
    }
    // The window gets a callback rather than an editor, so each insertion goes into whichever
    // editor is active at that moment.
    referenceWindow_ = new TTagFrm(
        window_.ProgramFolder(), window_.CurrentPrompt(), [this] { return window_.ActiveEditor(); },
        &window_);
    // After each insertion the main window refreshes its command states.
    connect(referenceWindow_, &TTagFrm::Inserted, this, [this] { window_.UpdateCommandStates(); });
    referenceWindow_->show();
    // The list takes the keys at once, so a letter jumps through it.
    referenceWindow_->activateWindow();
    referenceWindow_->TreeView1->setFocus();
}

// The main window owns the new command through its parent, so the returned reference stays valid
// for that window's lifetime.
HtmlReferenceCommand& InstallHtmlReferenceCommand(TMainForm& window) {
    return *new HtmlReferenceCommand(window);
}

} // namespace qm::ui
