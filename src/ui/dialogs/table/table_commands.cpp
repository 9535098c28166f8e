#include "dialogs/table/table_commands.h"

#include "dialogs/element_insertion.h"
#include "dialogs/table/table3d_dialog.h"
#include "dialogs/table/table3d_model.h"
#include "editor/editor_document.h"
#include "main/main_window.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

TableCommands::TableCommands(TMainForm& window)
    : QObject(&window), window_(window), qtColourChooser_(&window),
      colourChooser_(&qtColourChooser_) {
    setObjectName(QStringLiteral("TableCommands"));
    Tableaux1 = window_.AddMenuBeforeHelp(QStringLiteral("&Tableaux"), QStringLiteral("Tableaux1"));
    Table3d1 = Tableaux1->addAction(QStringLiteral("Tableau &3D (Explorer)..."));
    Table3d1->setObjectName(QStringLiteral("Table3d1"));
    connect(Table3d1, &QAction::triggered, this, [this] { Table3dClick(); });
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    UpdateStates();
}

TableCommands* TableCommands::Of(const TMainForm& window) {
    return window.findChild<TableCommands*>(QStringLiteral("TableCommands"),
                                            Qt::FindDirectChildrenOnly);
}

TWin95ColorButton::Chooser TableCommands::ColourChooser() {
    return [this](ColourValue current) { return colourChooser_->ChooseColour(current); };
}

void TableCommands::UpdateStates() {
    // Like the other element menus, there only while a document is.
    const bool open = window_.ActiveEditor() != nullptr;
    Tableaux1->menuAction()->setVisible(open);
    for (QAction* action : Tableaux1->actions())
        action->setEnabled(open);
}

void TableCommands::Table3dClick() {
    EditorDocument* document = window_.ActiveEditor();
    if (!document)
        return;
    EditBuffer& memo = document->Memo1();
    memo.SetSelection(memo.SelStart(), 0);
    TTable3dFrm dialog(ColourChooser(), window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    InsertElementLines(*document, Table3dLines(dialog.Result()), false);
    window_.UpdateCommandStates();
}

TableCommands& InstallTableCommands(TMainForm& window) { return *new TableCommands(window); }

} // namespace qm::ui
