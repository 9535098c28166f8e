#include "dialogs/table/table_commands.h"

#include "app/document_manager.h"
#include "dialogs/element_insertion.h"
#include "dialogs/image_commands.h"
#include "dialogs/link_commands.h"
#include "dialogs/map/map_commands.h"
#include "dialogs/table/table3d_dialog.h"
#include "dialogs/table/table3d_model.h"
#include "dialogs/table/table_content_check.h"
#include "dialogs/table/table_dialog.h"
#include "dialogs/table/table_finder.h"
#include "dialogs/table/table_grid.h"
#include "dialogs/table/table_reader.h"
#include "dialogs/table/table_writer.h"
#include "dialogs/text/text_property_commands.h"
#include "editor/editor_document.h"
#include "main/main_window.h"
#include "platform/prompt.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <utility>

namespace qm::ui {

TableCommands::TableCommands(TMainForm& window)
    : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("TableCommands"));
    Tableaux1 = window_.AddMenuBeforeHelp(QStringLiteral("&Tableaux"), QStringLiteral("Tableaux1"));
    Table1 = Tableaux1->addAction(QStringLiteral("Insérer un &tableau..."));
    Table1->setObjectName(QStringLiteral("Table1"));
    connect(Table1, &QAction::triggered, this, [this] { TableClick(); });
    Table3d1 = Tableaux1->addAction(QStringLiteral("Tableau &3D (Explorer)..."));
    Table3d1->setObjectName(QStringLiteral("Table3d1"));
    connect(Table3d1, &QAction::triggered, this, [this] { Table3dClick(); });
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    UpdateStates();
    // The re-edit entry hands over the selection narrowed from "<TABLE" to
    // the first "</TABLE>"; the designer's own search then takes the table
    // from there, or tells that it is nested.
    if (TextCommands* text = TextCommands::Of(window_)) {
        ElementCommand command{{"<TABLE", "</TABLE>"},
                               [this](ElementRequest& request) { RunDesigner(request.document); }};
        text->Registry().Register("TABLE", std::move(command));
    }
}

TableCommands* TableCommands::Of(const TMainForm& window) {
    return window.Families().Tables();
}

TWin95ColorButton::Chooser TableCommands::ColourChooser() {
    return [this](ColourValue current) { return window_.Colours().ChooseColour(current); };
}

void TableCommands::UpdateStates() {
    // Like the other element menus, there only while a document is.
    const bool open = window_.ActiveEditor() != nullptr;
    Tableaux1->menuAction()->setVisible(open);
    for (QAction* action : Tableaux1->actions())
        action->setEnabled(open);
}

void TableCommands::TableClick() {
    if (EditorDocument* document = window_.ActiveEditor())
        RunDesigner(*document);
}

void TableCommands::RunDesigner(EditorDocument& document) {
    Prompt& prompt = window_.CurrentPrompt();
    EditBuffer& memo = document.Memo1();
    const TableCommandStart start = FindTableAroundSelection(memo);
    const WritingStyle style = WritingStyleOf(window_.Settings());
    TableDesign design = NewTableDesign();
    bool rereading = false;
    TableMessage readMessage = TableMessage::None;
    std::string lossQuestion; // what OK would lose of the re-read table
    if (start.reread) {
        TableReadResult read = ReadTableText(start.tagText, style);
        readMessage = read.message;
        design = std::move(read.design);
        rereading = read.Read();
        if (rereading)
            lossQuestion = TableLossQuestion(
                FindTableLoss(start.tagText, JoinElementLines(WriteTable(design, style)), style));
    }
    // A table that could not be read stays in the document: the new table
    // goes in before it instead of replacing it.
    if (!rereading)
        memo.SetSelection(memo.SelStart(), 0);

    TextCommands* text = TextCommands::Of(window_);
    const DocumentWindow* active = window_.Documents().Active();
    TTableFrm::Services services{
        prompt,
        active ? active->caption : std::string(),
        [text] { return text ? text->PickReference(FileChooserMode::Picture) : std::string(); },
        backgroundHistory_,
        ColourChooser(),
        CellInsertions()};
    TTableFrm dialog(std::move(services), design, rereading, window_.ProgramFolder(), &window_);
    dialog.SetLossQuestion(std::move(lossQuestion));
    // What the finding and the re-reading of the table found wrong is said
    // over the designer, once it is shown, rather than over the main window
    // before the designer exists.
    bool said = false;
    const auto sayFindings = [&prompt, &said, found = start.message, readMessage] {
        if (std::exchange(said, true))
            return;
        for (const TableMessage message : {found, readMessage})
            if (message != TableMessage::None)
                prompt.Message(TableMessageText(message), message == TableMessage::Invalid
                                                              ? MessageIcon::Error
                                                              : MessageIcon::Information);
    };
    QTimer::singleShot(0, &dialog, sayFindings);
    const int result = dialog.exec();
    sayFindings(); // when the designer closed before its first events
    if (result != QDialog::Accepted)
        return;
    // "Effacer tout" forgot the old table: it stays, the new one goes before it.
    if (!dialog.Rereading())
        memo.SetSelection(memo.SelStart(), 0);
    ElementLines lines = WriteTable(dialog.Result(), style);
    if (dialog.Rereading())
        KeepOneLineEndBefore(lines, memo.TextRange(memo.SelStart() + memo.SelLength(), 2));
    InsertElementLines(document, lines, dialog.Rereading());
    window_.UpdateCommandStates();
}

TCelluleFrm::Insertions TableCommands::CellInsertions() {
    // Each dialog hands back its tag without writing anything; empty
    // (cancelled) inserts nothing.
    const auto asked = [](std::string tag) -> std::optional<std::string> {
        if (tag.empty())
            return std::nullopt;
        return tag;
    };
    TCelluleFrm::Insertions insertions;
    insertions.image = [this, asked] {
        return asked(ImageTagFromDialog(window_, {}, QApplication::activeModalWidget()));
    };
    insertions.externalLink = [this, asked] {
        return asked(AskLinkStartTag(window_, LinkKind::External, QApplication::activeModalWidget()));
    };
    insertions.internalLink = [this, asked] {
        return asked(AskLinkStartTag(window_, LinkKind::Internal, QApplication::activeModalWidget()));
    };
    insertions.imageMap = [this] {
        return AskImageMapCellText(window_, QApplication::activeModalWidget());
    };
    insertions.font = [this] { return AskFontTexts(window_, QApplication::activeModalWidget()); };
    return insertions;
}

void TableCommands::Table3dClick() {
    EditorDocument* document = window_.ActiveEditor();
    if (!document)
        return;
    EditBuffer& memo = document->Memo1();
    // A selection holding one whole table opens it in the designer.
    if (const auto table = SelectedWholeTable(memo.SelectedText())) {
        memo.SetSelection(memo.SelStart() + static_cast<int>(table->start),
                          static_cast<int>(table->length));
        RunDesigner(*document);
        return;
    }
    memo.SetSelection(memo.SelStart(), 0);
    TTable3dFrm dialog(ColourChooser(), window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    InsertElementLines(*document, Table3dLines(dialog.Result()), false);
    window_.UpdateCommandStates();
}

TableCommands& InstallTableCommands(TMainForm& window) { return *new TableCommands(window); }

} // namespace qm::ui
