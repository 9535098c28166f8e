// Conversion of special characters to entities and back, the bar of
// special characters and its tool window.

#include "editor/editor_view.h"
#include "editor/scintilla_buffer.h"
#include "main/focus_return.h"
#include "main/main_window.h"
#include "text/entity_commands.h"
#include "textcommands/busy_conversion.h"
#include "textcommands/charset_window.h"
#include "textcommands/menu_entry_action.h"
#include "textcommands/special_char_bar.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace qm::ui {

namespace {

// Finds an entity menu entry by its item name. An unknown name yields the first entry instead of
// failing, so the list must not be empty.
const MenuEntry& EntityEntry(std::string_view menuItem) {
    const auto& entries = EntityMenuEntries();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const MenuEntry& e) { return e.menuItem == menuItem; });
    return found != entries.end() ? *found : entries.front();
}

} // namespace

// Creates the conversion, tool-window and bar-toggle actions and puts them on Edition1, Options1
// and the context menu. Then builds the bar under the tabs, with its toggle and visibility taken
// from the saved setting.
void TextCommands::CreateSpecialCharCommands() {
    Conversioncaractres1 = ActionFor(this, EntityEntry("Conversioncaractres1"));
    Retourverscaractres1 = ActionFor(this, EntityEntry("Retourverscaractres1"));
    // The context menu's items share the command, not the shortcut.
    Conversion1 = ActionFor(this, EntityEntry("Conversion1"), false);
    Reconversion1 = ActionFor(this, EntityEntry("Reconversion1"), false);
    // The edit-menu item and the context-menu item of each direction run the same conversion.
    for (QAction* action : {Conversioncaractres1, Conversion1})
        connect(action, &QAction::triggered, this,
                [this] { ConvertEntities(EntityDirection::ToEntities); });
    for (QAction* action : {Retourverscaractres1, Reconversion1})
        connect(action, &QAction::triggered, this,
                [this] { ConvertEntities(EntityDirection::FromEntities); });
    Caractresspciaux1 = ActionFor(this, EntityEntry("Caractresspciaux1"));
    connect(Caractresspciaux1, &QAction::triggered, this, [this] { Caractresspciaux1Click(); });

    QMenu* edit = window_.MenuNamed(QStringLiteral("Edition1"));
    edit->addSeparator();
    edit->addActions({Conversioncaractres1, Retourverscaractres1, Caractresspciaux1});
    window_.PopupMenu1->addSeparator();
    window_.PopupMenu1->addActions({Conversion1, Reconversion1});

    bar_ = new SpecialCharBar;
    window_.AddStripBelowTabs(bar_);
    connect(bar_, &SpecialCharBar::InsertRequested, this, &TextCommands::InsertEntity);
    connect(bar_, &SpecialCharBar::Done, this, [this] { FocusActiveDocument(); });

    mnuCarSpeciaux = ActionFor(this, EntityEntry("mnuCarSpeciaux"));
    mnuCarSpeciaux->setCheckable(true);
    connect(mnuCarSpeciaux, &QAction::toggled, this, [this](bool on) { ShowSpecialCharBar(on); });
    window_.MenuNamed(QStringLiteral("Options1"))->addAction(mnuCarSpeciaux);
    // When the setting is on, this fires toggled and ShowSpecialCharBar shows the bar. When it is
    // off no toggle fires, so the next line hides the bar directly.
    mnuCarSpeciaux->setChecked(window_.Settings().specialCharBar);
    bar_->setVisible(window_.Settings().specialCharBar);
}

void TextCommands::ShowSpecialCharBar(bool shown) {
    // The setting follows every toggle, so the choice is kept in Settings.
    window_.Settings().specialCharBar = shown;
    bar_->setVisible(shown);
    // The bar and the tool window are never shown together.
    if (shown && charsetWindow_)
        charsetWindow_->close();
}

// While the tool window exists the command closes it; otherwise it creates one.
void TextCommands::Caractresspciaux1Click() {
    if (charsetWindow_) {
        charsetWindow_->close();
        return;
    }
    charsetWindow_ = new TcharsetFrm(&window_);
    connect(charsetWindow_, &TcharsetFrm::InsertRequested, this, [this](const std::string& entity) {
        InsertEntity(entity);
        // After an insertion from the tool window the main window comes back to the front, so
        // typing goes on in the document.
        window_.raise();
        window_.activateWindow();
    });
    connect(charsetWindow_, &TcharsetFrm::BackToBarRequested, this,
            [this] { mnuCarSpeciaux->setChecked(true); });
    // Unchecking the toggle hides the bar. The tool window's back-to-bar request checks it again,
    // and through ShowSpecialCharBar that closes the tool window.
    mnuCarSpeciaux->setChecked(false);
    // Beside the document, at the main window's right edge.
    const QPoint topRight = window_.mapToGlobal(window_.rect().topRight());
    // Right edge minus width minus 24 pixels, 120 pixels below the top. With the window's
    // top-right at (1200, 100) and a 300-pixel-wide tool window, it goes to (876, 220).
    charsetWindow_->move(topRight.x() - charsetWindow_->width() - 24, topRight.y() + 120);
    charsetWindow_->show();
}

void TextCommands::InsertEntity(const std::string& entity) {
    EditorDocument* editor = window_.ActiveEditor();
    if (!editor)
        return;
    InsertSpecialCharacter(*editor, entity);
    FocusActiveDocument();
}

void TextCommands::FocusActiveDocument() {
    qm::ui::FocusActiveDocument(window_);
}

void TextCommands::ConvertEntities(EntityDirection direction) {
    DocumentManager& documents = window_.Documents();
    EditorDocument* active = window_.ActiveEditor();
    if (!active)
        return;
    // Every open document is passed with its caption and editor, so the command can act on
    // documents other than the active one.
    std::vector<DocumentRef> open;
    for (int i = 0; i < documents.Count(); ++i)
        open.push_back({documents.At(i).caption, documents.At(i).editor.get()});

    // The callback switches the window's busy state for the conversion.
    BusyConversion progress(window_.Shared().progress,
                            [this](bool busy) { window_.SetBusy(busy); });
    const EntityCommandResult result =
        RunEntityCommand(direction, *active, open, window_.Project(), window_.CurrentPrompt(),
                         &progress);
    // A declined prompt leaves every tab and state as it was.
    if (!result.confirmed)
        return;
    // Tabs of the converted documents show them modified.
    for (int i = 0; i < documents.Count(); ++i)
        if (std::count(result.changed.begin(), result.changed.end(), documents.At(i).editor.get()))
            window_.DocumentStateChanged(i);
    window_.UpdateCommandStates();
    window_.ApplyWrapAndMargins();
    FocusActiveDocument();
}

} // namespace qm::ui
