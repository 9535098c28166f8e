/*
 * Adds one menu entry per form control kind after a separator in the "Fo&rmulaires" menu, enables
 * them only while an editor is active, and on a pick runs the control dialog and inserts its
 * lines. The span of the new control then goes to WrapInFormWhenOutside, which may open the form
 * dialog around it. The object is parented to the main window, which owns what
 * InstallFormElementCommands returns.
 */
#include "dialogs/forms/form_element_commands.h"

#include "dialogs/element_insertion.h"
#include "dialogs/forms/form_commands.h"
#include "dialogs/forms/form_elements_dialog.h"
#include "editor/editor_document.h"
#include "main/main_window.h"
#include "platform/qt_text.h"
#include "widgets/busy_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace qm::ui {

FormElementCommands::FormElementCommands(TMainForm& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("FormElementCommands"));
    QMenu* menu =
        window_.AddMenuBeforeHelp(QStringLiteral("Fo&rmulaires"), QStringLiteral("Formulaires1"));
    menu->addSeparator();
    for (const FormControlKindInfo& info : FormControlKinds()) {
        auto* action = new QAction(ToQ(info.menuCaption), this);
        action->setObjectName(ToQ(info.menuEntry));
        menu->addAction(action);
        const FormControlKind kind = info.kind;
        connect(action, &QAction::triggered, this, [this, kind] { FormControlClick(kind); });
        // Entries is indexed by the kind's numeric value, so each kind's action sits in its own
        // slot.
        Entries[static_cast<std::size_t>(kind)] = action;
    }
    auto updateStates = [this] {
        const bool open = window_.ActiveEditor() != nullptr;
        for (QAction* action : Entries)
            action->setEnabled(open);
    };
    connect(&window_, &TMainForm::CommandStatesUpdated, this, updateStates);
    updateStates();
}

void FormElementCommands::FormControlClick(FormControlKind kind) {
    EditorDocument* document = window_.ActiveEditor();
    if (!document)
        return;
    // The control goes in front of the selected text, which stays.
    EditBuffer& buffer = document->Memo1();
    // Collapses the selection to its start with length 0, so the insertion replaces nothing.
    buffer.SetSelection(buffer.SelStart(), 0);
    TBoitesFrm dialog(kind, {window_.CurrentPrompt(), [this] { return window_.ActiveEditor(); }},
                      window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Insert(*document, dialog);
    window_.UpdateCommandStates();
}

void FormElementCommands::Insert(EditorDocument& document, const TBoitesFrm& dialog) {
    EditBuffer& buffer = document.Memo1();
    // The event function button may have written a skeleton into the head
    // and moved the caret; the control goes where the caret is now.
    const int start = buffer.SelStart();
    {
        // The busy window lasts only for the insertion and ends before the form dialog can open.
        const BusyWindow busy(window_);
        InsertElementLines(document, dialog.ResultPieces(), false);
    }
    // The caret after insertion marks the end of the control, giving the [start, end) span to
    // select.
    const int end = buffer.SelStart();
    WrapInFormWhenOutside(window_, document, start, end);
}

FormElementCommands& InstallFormElementCommands(TMainForm& window) {
    return *new FormElementCommands(window);
}

} // namespace qm::ui
