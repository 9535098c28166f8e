/*
 * Adds two whole-document tag commands to the File menu and enables them only while an editor is
 * active. Compact1Click runs RunCompaction under a BusyConversion progress, then refreshes wrap,
 * margins, the document state and command states. MnuSupprimerBaliseClick runs RunTagRemoval
 * between direct busy calls and refreshes only the command states.
 */
#include "textcommands/compaction_commands.h"

#include "main/main_window.h"
#include "platform/qt_text.h"
#include "text/compaction.h"
#include "textcommands/busy_conversion.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

CompactionCommands::CompactionCommands(TMainForm& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("CompactionCommands"));
    Compact1 = new QAction(ToQ("Compacter &balises"), this);
    Compact1->setObjectName(QStringLiteral("Compact1"));
    connect(Compact1, &QAction::triggered, this, [this] { Compact1Click(); });
    MnuSupprimerBalise = new QAction(ToQ("Supprimer b&alises"), this);
    MnuSupprimerBalise->setObjectName(QStringLiteral("MnuSupprimerBalise"));
    connect(MnuSupprimerBalise, &QAction::triggered, this, [this] { MnuSupprimerBaliseClick(); });

    // Beside the other whole-document file commands, before printing.
    QMenu* file = window_.MenuNamed(QStringLiteral("File1"));
    // Both actions go in front of Proprits1, and the separator is also inserted before Proprits1,
    // so it ends up between the new commands and Proprits1.
    file->insertActions(window_.Proprits1, {Compact1, MnuSupprimerBalise});
    file->insertSeparator(window_.Proprits1);

    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    UpdateStates();
}

void CompactionCommands::UpdateStates() {
    const bool open = window_.ActiveEditor() != nullptr;
    Compact1->setEnabled(open);
    MnuSupprimerBalise->setEnabled(open);
}

void CompactionCommands::Compact1Click() {
    EditorDocument* editor = window_.ActiveEditor();
    // With no active editor nothing runs; UpdateStates keeps the action disabled in that case.
    if (!editor) return;
    // The guard's destructor releases the busy state and the input filter when the function
    // returns.
    BusyConversion progress(window_.Shared().progress, [this](bool busy) { window_.SetBusy(busy); });
    RunCompaction(*editor, window_.CurrentPrompt(), &progress);
    window_.ApplyWrapAndMargins();
    window_.DocumentStateChanged(window_.Documents().ActiveIndex());
    window_.UpdateCommandStates();
}

void CompactionCommands::MnuSupprimerBaliseClick() {
    EditorDocument* editor = window_.ActiveEditor();
    if (!editor) return;
    // The busy state is set and cleared here directly, with no progress and no input filter.
    window_.SetBusy(true);
    RunTagRemoval(*editor, window_.CurrentPrompt());
    window_.SetBusy(false);
    window_.UpdateCommandStates();
}

CompactionCommands& InstallCompactionCommands(TMainForm& window) {
    return *new CompactionCommands(window);
}

} // namespace qm::ui
