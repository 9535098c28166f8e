/*
 * Adds the form sheet entry to the form menu, keeps it in step with whether an editor is active,
 * and runs the form dialog, inserting its markup into the document on OK. The FormCommands object
 * is parented to the main window, so the reference InstallFormCommands returns belongs to the
 * window. UpdateStates runs once at construction and again on each CommandStatesUpdated signal.
 */
#include "dialogs/forms/form_commands.h"

#include "dialogs/forms/form_dialog.h"
#include "dialogs/forms/form_position.h"
#include "dialogs/forms/form_tag.h"
#include "editor/editor_document.h"
#include "main/main_window.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

FormCommands::FormCommands(TMainForm& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("FormCommands"));
    Formulaires1 =
        window_.AddMenuBeforeHelp(QStringLiteral("Fo&rmulaires"), QStringLiteral("Formulaires1"));
    Formulaire1 = new QAction(QStringLiteral("Feuille de &formulaire..."), this);
    Formulaire1->setObjectName(QStringLiteral("Formulaire1"));
    // First in the menu, whatever entries the form controls added already.
    const QList<QAction*> present = Formulaires1->actions();
    // insertAction with null appends, so in an empty menu the entry lands at the end, which is
    // also its start.
    Formulaires1->insertAction(present.isEmpty() ? nullptr : present.first(), Formulaire1);
    connect(Formulaire1, &QAction::triggered, this, [this] {
        if (EditorDocument* document = window_.ActiveEditor())
            RunFormDialog(window_, *document);
    });
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    UpdateStates();
}

void FormCommands::UpdateStates() {
    // Like the other element menus, there only while a document is.
    const bool open = window_.ActiveEditor() != nullptr;
    // Hiding the menu's action hides the whole menu, including entries other code added to it.
    Formulaires1->menuAction()->setVisible(open);
    Formulaire1->setEnabled(open);
}

FormCommands& InstallFormCommands(TMainForm& window) {
    return *new FormCommands(window);
}

bool RunFormDialog(TMainForm& window, EditorDocument& document) {
    TFormeFrm dialog({window.CurrentPrompt(), [&window] { return window.ActiveEditor(); }},
                     window.ProgramFolder(), &window);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const FormWrapTexts texts = FormTexts(dialog.Result());
    document.InsertProgramMarkup(texts.start, texts.end, UndoWrap, true, true);
    window.UpdateCommandStates();
    return true;
}

void WrapInFormWhenOutside(TMainForm& window, EditorDocument& document, int start, int end) {
    // The helper says no when the caret lies inside a form; otherwise the control is now selected,
    // and the states are refreshed before the dialog opens on it.
    if (!SelectWhenOutsideForm(document.Memo1(), start, end))
        return;
    window.UpdateCommandStates();
    RunFormDialog(window, document);
}

} // namespace qm::ui
