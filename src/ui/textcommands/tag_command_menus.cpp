// The formatting menu, the font colour, the quick insertions and the
// repetition of the last command.

#include "main/main_window.h"
#include "platform/qt_text.h"
#include "textcommands/menu_entry_action.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace qm::ui {

namespace {

// A name missing from OtherTagMenuEntries gives an entry built from that name alone, so the action
// is still created.
MenuEntry OtherEntry(std::string_view menuItem) {
    for (const MenuEntry& entry : OtherTagMenuEntries())
        if (entry.menuItem == menuItem)
            return entry;
    return {menuItem, menuItem};
}

} // namespace

// Builds the Communs menu from CommonTagCommands and creates each sub-menu the first time a
// command names it. Then adds the colour item, the repeat item in the edit menu and the quick
// insertions.
void TextCommands::CreateTagMenus() {
    Commun1 = window_.AddMenuBeforeHelp(QStringLiteral("&Communs"), QStringLiteral("Commun1"));
    for (const TagCommand& command : CommonTagCommands()) {
        QMenu* menu = Commun1;
        if (!command.subMenu.empty()) {
            auto found = subMenus_.find(command.subMenu);
            if (found == subMenus_.end()) {
                QMenu* sub = Commun1->addMenu(ToQ(command.subMenu));
                // Kept by caption, so later commands of the same sub-menu join it, and SubMenu can
                // hand it to the palette.
                found = subMenus_.emplace(std::string(command.subMenu), sub).first;
            }
            menu = found->second;
        }
        QAction* action = ActionFor(menu, command.menu);
        // The lambda holds a reference to the command, so the elements of CommonTagCommands must
        // outlive the actions.
        connect(action, &QAction::triggered, this, [this, &command] { RunOnActive(command); });
        menu->addAction(action);
        // Collected so UpdateStates can enable them all together.
        tagActions_.push_back(action);
    }
    Couleurenhexadcimal1 = ActionFor(Commun1, OtherEntry("Couleurenhexadcimal1"));
    connect(Couleurenhexadcimal1, &QAction::triggered, this, [this] { CouleurClick(); });
    Commun1->addAction(Couleurenhexadcimal1);
    tagActions_.push_back(Couleurenhexadcimal1);

    // Repeating belongs to the editing menu, after undo and redo.
    Rpterdernirecommande1 = ActionFor(this, OtherEntry("Rpterdernirecommande1"));
    connect(Rpterdernirecommande1, &QAction::triggered, this,
            [this] { Rpterdernirecommande1Click(); });
    QMenu* edit = window_.MenuNamed(QStringLiteral("Edition1"));
    const QList<QAction*> editItems = edit->actions();
    // indexOf gives -1 without Refaire1, so afterRedo is 0 and the item is appended; redo as the
    // last item appends it too. With undo, redo and a separator, afterRedo is 2 and the item goes
    // before the separator.
    const int afterRedo = static_cast<int>(editItems.indexOf(window_.Refaire1)) + 1;
    if (afterRedo > 0 && afterRedo < editItems.size())
        edit->insertAction(editItems[afterRedo], Rpterdernirecommande1);
    else
        edit->addAction(Rpterdernirecommande1);

    // The quick insertions sit on the document's context menu; their
    // shortcuts work from anywhere in the window.
    ImageRapide1 = ActionFor(this, OtherEntry("ImageRapide1"));
    connect(ImageRapide1, &QAction::triggered, this, [this] { ImageRapide1Click(); });
    Lienexternerapide1 = ActionFor(this, OtherEntry("Lienexternerapide1"));
    connect(Lienexternerapide1, &QAction::triggered, this, [this] { Lienexternerapide1Click(); });
    window_.addAction(ImageRapide1);
    window_.addAction(Lienexternerapide1);
    window_.PopupMenu1->addSeparator();
    window_.PopupMenu1->addActions({ImageRapide1, Lienexternerapide1});
}

QMenu* TextCommands::SubMenu(std::string_view caption) const {
    const auto found = subMenus_.find(caption);
    return found == subMenus_.end() ? nullptr : found->second;
}

bool TextCommands::RunSubMenuDefault(std::string_view caption) {
    const TagCommand* command = PaletteDefaultCommand(caption);
    if (!command)
        return false;
    RunOnActive(*command);
    return true;
}

void TextCommands::RunOnActive(const TagCommand& command) {
    if (EditorDocument* editor = window_.ActiveEditor())
        RunTagCommand(*editor, command);
}

void TextCommands::CouleurClick() {
    tagText_.clear();
    if (EditorDocument* editor = window_.ActiveEditor())
        FontColourCommand(*editor, window_.Colours());
}

void TextCommands::Rpterdernirecommande1Click() {
    EditorDocument* editor = window_.ActiveEditor();
    const LastCommandList& last = window_.Shared().lastCommand;
    if (!editor || last.Empty())
        return;
    // A repeat over more than one recorded start shows the wait cursor, and the same call restores
    // it, so the two calls stay paired.
    const bool several = last.starts.size() > 1;
    if (several)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    RepeatLastCommand(*editor, last);
    if (several)
        QApplication::restoreOverrideCursor();
    window_.UpdateCommandStates();
}

std::string TextCommands::PickReference(FileChooserMode mode, std::string* sizeText,
                                        PickedFile picked) {
    const ChooserResult chosen = window_.Chooser().Choose(mode, {});
    if (chosen.files.empty() || chosen.files.front().empty())
        return {};
    if (sizeText)
        *sizeText = chosen.sizeText;
    // AlwaysCopy forces the copy; otherwise copyReferencedFiles decides. The folder host lets the
    // conversion read the document's name and save it under a new one.
    const std::string reference =
        ReferenceForPickedFile(chosen.files.front(),
                               picked == PickedFile::AlwaysCopy ||
                                   window_.Settings().copyReferencedFiles,
                               folderHost_, window_.CurrentPrompt());
    // File names are in the system's encoding; the document is Windows-1252.
    return FromQ(PathToQ(reference));
}

void TextCommands::ImageRapide1Click() {
    // Without an active document nothing happens, not even the chooser.
    if (!window_.ActiveEditor())
        return;
    std::string sizeText;
    const std::string reference = PickReference(FileChooserMode::Picture, &sizeText);
    // Saving the document first may have asked questions; it is still the
    // active one.
    if (EditorDocument* editor = window_.ActiveEditor())
        QuickImage(*editor, reference, sizeText);
}

void TextCommands::Lienexternerapide1Click() {
    if (!window_.ActiveEditor())
        return;
    // Links use the open-document chooser and ask for no size.
    const std::string reference = PickReference(FileChooserMode::OpenDocument, nullptr);
    if (EditorDocument* editor = window_.ActiveEditor())
        QuickLink(*editor, reference);
}

} // namespace qm::ui
