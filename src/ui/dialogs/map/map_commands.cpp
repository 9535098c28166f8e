/*
 * Installs the image map command on the main window and runs the map editor for it. A menu item
 * and a handler registered for MAP elements both reach RunMap with the text shared through
 * TextCommands. PrepareMapCommand fills that text first, and the menu path runs it directly.
 * RunMap shows TMapFrm with the services from DialogServices and writes the accepted map back into
 * the document as element lines. CellText opens the same editor with no tag and the insert flag
 * off, for a table cell, and returns only the map's text.
 */
#include "dialogs/map/map_commands.h"

#include "app/document_manager.h"
#include "dialogs/element_insertion.h"
#include "dialogs/image_commands.h"
#include "dialogs/link_commands.h"
#include "dialogs/map/map_reader.h"
#include "dialogs/map/map_writer.h"
#include "editor/editor_document.h"
#include "main/main_window.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace qm::ui {

// The window is the QObject parent, so the window owns this object and deletes it.
MapCommands::MapCommands(TMainForm& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("MapCommands"));
    TextCommands* text = TextCommands::Of(window_);
    // Without TextCommands there is no shared tag text and no registry, so no menu item is added
    // and MAP is not registered.
    if (!text)
        return;
    // Other families add their items to the same menu.
    Specialise1 =
        window_.AddMenuBeforeHelp(QStringLiteral("&Spécialisés"), QStringLiteral("Specialise1"));
    Imageencoordonnees1 = new QAction(QStringLiteral("Image en &coordonnées..."), this);
    Imageencoordonnees1->setObjectName(QStringLiteral("Imageencoordonnees1"));
    Specialise1->addAction(Imageencoordonnees1);
    connect(Imageencoordonnees1, &QAction::triggered, this, [this] { MapClick(); });
    // The item is enabled only while an editor is active. It is re-checked on every
    // CommandStatesUpdated and once now, so the first state is right before any update arrives.
    const auto updateStates = [this] {
        Imageencoordonnees1->setEnabled(window_.ActiveEditor() != nullptr);
    };
    connect(&window_, &TMainForm::CommandStatesUpdated, this, updateStates);
    updateStates();
    // MAP elements are found between "<MAP NAME=" and "</MAP>". The handler passes the request's
    // tag text and uses elementFound as the replace flag, so a found map is replaced rather than
    // inserted again.
    ElementCommand command{{"<MAP NAME=", "</MAP>"}, [this](ElementRequest& request) {
                               RunMap(request.document, request.tagText, request.elementFound);
                           }};
    command.handOver = PrepareMapCommand;
    text->Registry().Register("MAP", std::move(command));
}

MapCommands* MapCommands::Of(const TMainForm& window) {
    return window.Families().Maps();
}

// Each lambda reads the window when it is called, not when the services are built. The document
// name is the active document's caption, or empty when none is active.
TMapFrm::Services MapCommands::DialogServices() {
    TextCommands* text = TextCommands::Of(window_);
    return {window_.CurrentPrompt(),
            [this] {
                const DocumentWindow* active = window_.Documents().Active();
                return active ? active->caption : std::string();
            },
            [text] {
                TMapFrm::PickedPicture picked;
                // With no TextCommands the picked reference stays empty, which the dialog takes as
                // nothing picked.
                if (text)
                    picked.reference =
                        text->PickReference(FileChooserMode::Picture, &picked.sizeText);
                return picked;
            },
            [this](const std::string& tag) {
                // The active modal widget is the map editor itself, so the image and link dialogs
                // open above it.
                return ImageTagFromDialog(window_, tag, QApplication::activeModalWidget(), true);
            },
            [this](ZoneLink link) {
                return AskLinkAddress(
                    window_, link == ZoneLink::Internal ? LinkKind::Internal : LinkKind::External,
                    QApplication::activeModalWidget());
            },
            [this] { return window_.ActiveEditor(); }};
}

void MapCommands::MapClick() {
    EditorDocument* document = window_.ActiveEditor();
    TextCommands* text = TextCommands::Of(window_);
    if (!document || !text)
        return;
    std::string& tagText = text->TagText();
    // PrepareMapCommand fills the shared tag text from the editor and reports whether the
    // selection holds what the map replaces.
    const bool replaces = PrepareMapCommand(document->Memo1(), tagText);
    RunMap(*document, tagText, replaces);
}

void MapCommands::RunMap(EditorDocument& document, const std::string& tagText, bool replaces) {
    TMapFrm dialog(DialogServices(), tagText, true, window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    EditBuffer& memo = document.Memo1();
    // The replace flag holds only if the editor still has a selection. Otherwise the lines are
    // inserted instead.
    replaces = replaces && memo.HasSelection();
    ElementLines lines = WriteMap(dialog.Result());
    // The two characters after the selection's end are handed to KeepOneLineEndBefore, which
    // adjusts the written lines against the text that follows them.
    if (replaces)
        KeepOneLineEndBefore(lines, memo.TextRange(memo.SelStart() + memo.SelLength(), 2));
    InsertElementLines(document, lines, replaces);
    window_.UpdateCommandStates();
}

std::optional<std::string> MapCommands::CellText(QWidget* parent) {
    // An empty tag opens a new, empty map. Without a parent, the window is used.
    TMapFrm dialog(DialogServices(), {}, false, window_.ProgramFolder(),
                   parent ? parent : &window_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return MapCellText(dialog.Result());
}

MapCommands& InstallMapCommands(TMainForm& window) {
    return *new MapCommands(window);
}

std::optional<std::string> AskImageMapCellText(TMainForm& window, QWidget* parent) {
    MapCommands* commands = MapCommands::Of(window);
    // Nothing is returned when the map commands were never installed.
    return commands ? commands->CellText(parent) : std::nullopt;
}

} // namespace qm::ui
