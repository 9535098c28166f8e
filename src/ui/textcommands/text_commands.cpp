/*
 * Creates the main window's text commands: the tag menus first, then the special-character
 * commands, then the re-edit entry. Their enabled state follows whether a document is open,
 * updated once at construction and again on each CommandStatesUpdated. The window is the QObject
 * parent and owns the family, and Of finds it through the window's families.
 */
#include "textcommands/text_commands.h"

#include "main/main_window.h"
#include "textcommands/charset_window.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

TextCommands::TextCommands(TMainForm& window)
    : QObject(&window), window_(window), folderHost_(window) {
    setObjectName(QStringLiteral("TextCommands"));
    CreateTagMenus();
    CreateSpecialCharCommands();
    CreateReeditEntry();
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    connect(&window_, &TMainForm::AuxiliaryWindowsClosing, this, [this] {
        if (charsetWindow_) charsetWindow_->close();
    });
    // Runs after every action exists, since UpdateStates uses each of them.
    UpdateStates();
}

TextCommands::~TextCommands() = default;

TextCommands* TextCommands::Of(const TMainForm& window) {
    return window.Families().Text();
}

void TextCommands::UpdateStates() {
    const bool open = window_.ActiveEditor() != nullptr;
    // The formatting menu is there only while a document is.
    Commun1->menuAction()->setVisible(open);
    for (QAction* action : tagActions_)
        action->setEnabled(open);
    for (QAction* action : {ImageRapide1, Lienexternerapide1, Conversioncaractres1,
                            Retourverscaractres1, Conversion1, Reconversion1, Caractresspciaux1})
        action->setEnabled(open);
    Rpterdernirecommande1->setEnabled(open && !window_.Shared().lastCommand.Empty());
    // With no document left open, the tool window is closed as well.
    if (!open && charsetWindow_)
        charsetWindow_->close();
}

TextCommands& InstallTextCommands(TMainForm& window) {
    // The window, as QObject parent, deletes the family.
    return *new TextCommands(window);
}

} // namespace qm::ui
