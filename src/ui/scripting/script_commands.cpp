/*
 * Adds the JavaScript menu's hand-scripting commands to the main window and keeps them in step
 * with it. The menu is visible and the script command enabled only while an editor is active,
 * refreshed on CommandStatesUpdated. The reference window is created by the first F9, closed by
 * the next, and held in a QPointer that becomes null once the window deletes itself on close.
 * AuxiliaryWindowsClosing closes it too.
 */
#include "scripting/script_commands.h"

#include "main/main_window.h"
#include "scripting/events_dialog.h"
#include "scripting/script_reference_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace qm::ui {

// Parenting to the window makes Qt delete this object with it, which is what owns the object
// InstallScriptCommands allocates.
ScriptCommands::ScriptCommands(TMainForm& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("ScriptCommands"));
    // Other JavaScript commands may have made the menu already.
    JavaScript1 =
        window_.AddMenuBeforeHelp(QStringLiteral("&JavaScript"), QStringLiteral("JavaScript1"));
    Script1 = JavaScript1->addAction(QStringLiteral("Définition d'un &script..."));
    Script1->setObjectName(QStringLiteral("Script1"));
    connect(Script1, &QAction::triggered, this, [this] { ScriptClick(); });
    ScriptBref = JavaScript1->addAction(QStringLiteral("Commandes Javascript en &bref"));
    ScriptBref->setObjectName(QStringLiteral("ScriptBref"));
    ScriptBref->setShortcut(QKeySequence(Qt::Key_F9));
    connect(ScriptBref, &QAction::triggered, this, [this] { ScriptbrefClick(); });
    // The reference is worth reading with no document open, when the menu
    // is hidden: the window itself carries F9 too.
    window_.addAction(ScriptBref);
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    connect(&window_, &TMainForm::AuxiliaryWindowsClosing, this, [this] {
        if (referenceWindow_) referenceWindow_->close();
    });
    // Run once here so the menu starts out matching whether an editor is active.
    UpdateStates();
}

ScriptCommands* ScriptCommands::Of(const TMainForm& window) {
    return window.Families().Scripts();
}

TScriptFrm* ScriptCommands::ReferenceWindow() const { return referenceWindow_.data(); }

void ScriptCommands::UpdateStates() {
    const bool open = window_.ActiveEditor() != nullptr;
    JavaScript1->menuAction()->setVisible(open);
    Script1->setEnabled(open);
    // The reference window's insert button follows the same active-editor state.
    if (referenceWindow_)
        referenceWindow_->UpdateInsertState();
}

void ScriptCommands::ScriptClick() {
    if (!window_.ActiveEditor())
        return;
    EventsModel model;
    // The editor is passed as a callback, so the dialog reads the active editor when it needs it
    // rather than at construction.
    TEventsFrm dialog(model, TEventsFrm::Mode::Function, window_.CurrentPrompt(),
                      [this] { return window_.ActiveEditor(); }, window_.ProgramFolder(), &window_);
    dialog.exec();
    // Command states are refreshed once the modal dialog returns.
    window_.UpdateCommandStates();
}

void ScriptCommands::ScriptbrefClick() {
    // The wait cursor covers building the reference window, whose constructor loads the tree. An
    // open window is closed instead, which deletes it and nulls referenceWindow_.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (referenceWindow_) {
        referenceWindow_->close();
    } else {
        referenceWindow_ = new TScriptFrm(window_.ProgramFolder(), window_.CurrentPrompt(),
                                          [this] { return window_.ActiveEditor(); }, &window_);
        referenceWindow_->show();
    }
    QApplication::restoreOverrideCursor();
}

ScriptCommands& InstallScriptCommands(TMainForm& window) { return *new ScriptCommands(window); }

} // namespace qm::ui
