/*
 * Owns the custom-button items of the main window and keeps them in step with one button set. The
 * constructor builds two menus of kCustomButtonSlots items each, loads the default ini file and
 * follows the window's command-state updates. Loading and the configuration dialog both replace
 * buttons_ and then call ApplyToMenus. ApplyToMenus rewrites captions, shortcuts and visibility in
 * both menus and emits ButtonsChanged. Either copy of a slot runs that slot's button on the active
 * editor.
 */
#include "palette/custom_button_commands.h"

#include "main/main_window.h"
#include "palette/custom_button_file.h"
#include "palette/custom_button_run.h"
#include "palette/macro_dialog.h"
#include "palette/shortcut_text.h"
#include "platform/qt_text.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace qm::ui {

namespace {

// The ini file lies in the configuration folder that ConfigFolder derives from XDG_CONFIG_HOME and
// HOME.
std::filesystem::path DefaultIniFile() {
    return ProgramIniFile(ConfigFolder(PathFromQ(qEnvironmentVariable("XDG_CONFIG_HOME")),
                                       PathFromQ(qEnvironmentVariable("HOME"))));
}

// Text that ShortcutFromText cannot read gives an empty sequence, which means no shortcut. Only
// the Ctrl and Shift modifiers are carried over.
QKeySequence KeysOf(const std::string& shortcutText) {
    const auto shortcut = ShortcutFromText(shortcutText);
    if (!shortcut)
        return {};
    Qt::KeyboardModifiers modifiers;
    if (shortcut->ctrl)
        modifiers |= Qt::ControlModifier;
    if (shortcut->shift)
        modifiers |= Qt::ShiftModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(shortcut->key)));
}

// For example, ("Custom", 3) gives "Custom3" and ("Custom2", 10) gives "Custom210".
QString ItemName(const char* prefix, std::size_t number) {
    return QString::fromLatin1(prefix) + QString::number(number);
}

} // namespace

CustomButtonCommands::CustomButtonCommands(TMainForm& window)
    : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("CustomButtonCommands"));
    CreateMenus();
    // Every command-state update from the window re-runs UpdateStates, so the items follow
    // documents opening and closing.
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    // A file that cannot be read is reported once the window is up, not
    // while it is being built.
    const std::string error = Load(DefaultIniFile());
    // A zero-delay timer defers the message until the event loop runs, which is after the window
    // has been built and shown.
    if (!error.empty())
        QTimer::singleShot(0, this, [this, error] {
            window_.CurrentPrompt().Message(error, MessageIcon::Warning);
        });
    // Sets the first state before any update signal arrives.
    UpdateStates();
}

CustomButtonCommands* CustomButtonCommands::Of(const TMainForm& window) {
    return window.Families().CustomButtons();
}

void CustomButtonCommands::CreateMenus() {
    const QString menuCaption = ToQ("&Boutons personnalis\xe9s");
    const QString configureCaption = QStringLiteral("&Configurer les boutons");

    // Personalise1 becomes a submenu of the text's context menu, after a separator.
    Personalise1 = new QMenu(menuCaption, window_.PopupMenu1);
    Personalise1->setObjectName(QStringLiteral("Personalise1"));
    CustomProp1 = Personalise1->addAction(configureCaption, this, [this] { BtnPersonalCfgClick(); });
    CustomProp1->setObjectName(QStringLiteral("CustomProp1"));
    Personalise1->addSeparator();
    window_.PopupMenu1->addSeparator();
    window_.PopupMenu1->addMenu(Personalise1);

    Onglets1 = window_.AddMenuBeforeHelp(QStringLiteral("O&nglets"), QStringLiteral("Onglets1"));
    // Like the other top menus, opening it during a batch of openings
    // offers to stop the batch.
    connect(Onglets1, &QMenu::aboutToShow, &window_, [this] { window_.File1Click(); });
    Personalise2 = Onglets1->addMenu(menuCaption);
    Personalise2->setObjectName(QStringLiteral("Personalise2"));
    Configure1 = Personalise2->addAction(configureCaption, this, [this] { BtnPersonalCfgClick(); });
    Configure1->setObjectName(QStringLiteral("Configure1"));
    Personalise2->addSeparator();

    for (std::size_t slot = 0; slot < kCustomButtonSlots; ++slot) {
        // slot is captured by value, so each item and its copy in the other menu run the same
        // slot.
        Custom[slot] = Personalise1->addAction(QString(), this, [this, slot] { Custom1Click(slot); });
        Custom[slot]->setObjectName(ItemName("Custom", slot + 1));
        // The context menu is not part of the window while it is closed:
        // its items' shortcuts count only while it is open, so that the
        // window has one item per shortcut (the "Onglets" one).
        Custom[slot]->setShortcutContext(Qt::WidgetShortcut);
        // The "Onglets" copies keep the default window-wide shortcut context, so each shortcut
        // works there.
        Custom2[slot] = Personalise2->addAction(QString(), this, [this, slot] { Custom1Click(slot); });
        Custom2[slot]->setObjectName(ItemName("Custom2", slot + 1));
    }
}

// Unlike start-up, a load error here is shown at once.
void CustomButtonCommands::LoadFrom(std::filesystem::path iniFile) {
    if (const std::string error = Load(std::move(iniFile)); !error.empty())
        window_.CurrentPrompt().Message(error, MessageIcon::Warning);
}

std::string CustomButtonCommands::Load(std::filesystem::path iniFile) {
    iniFile_ = std::move(iniFile);
    std::string error;
    // An empty path gives an empty set without reading anything. Otherwise a failed read fills the
    // error text. In every case buttons_ is replaced and the menus follow it.
    buttons_ = iniFile_.empty() ? CustomButtonSet{} : LoadCustomButtons(iniFile_, &error);
    ApplyToMenus();
    return error;
}

void CustomButtonCommands::ApplyToMenus() {
    // Every slot is cleared first, so slots beyond the new count end up hidden and without a
    // shortcut. For example, going from 5 buttons to 3 hides items 4 and 5 in both menus.
    for (std::size_t slot = 0; slot < kCustomButtonSlots; ++slot)
        for (QAction* item : {Custom[slot], Custom2[slot]}) {
            item->setVisible(false);
            item->setShortcut({});
        }
    // Only the used slots get text, a shortcut and visibility again.
    for (std::size_t slot = 0; slot < UsedButtonCount(buttons_); ++slot) {
        const CustomButton& button = buttons_[slot];
        for (QAction* item : {Custom[slot], Custom2[slot]}) {
            item->setText(ToQ(button.title));
            item->setShortcut(KeysOf(button.shortcut));
            item->setVisible(true);
        }
    }
    Q_EMIT ButtonsChanged();
}

void CustomButtonCommands::UpdateStates() {
    const bool open = window_.ActiveEditor() != nullptr;
    // Like the other element menus, the custom buttons are there only
    // while a document is.
    Personalise2->menuAction()->setVisible(open);
    // The "Onglets" top menu is shown only when at least one of its items is visible. With no
    // document, Personalise2 is hidden and the menu may vanish.
    const QList<QAction*> tabItems = Onglets1->actions();
    Onglets1->menuAction()->setVisible(
        std::any_of(tabItems.begin(), tabItems.end(), [](QAction* item) { return item->isVisible(); }));
    // Items are disabled rather than hidden while no document is open.
    for (QAction* item : Custom)
        item->setEnabled(open);
    for (QAction* item : Custom2)
        item->setEnabled(open);
}

// Cancelling the dialog leaves both the buttons and the file untouched. On OK the new set is kept
// and shown even when saving fails; the failure is reported as an error.
void CustomButtonCommands::BtnPersonalCfgClick() {
    TMacroFrm dialog(buttons_, window_.CurrentPrompt(), window_.Chooser(), window_.ProgramFolder(),
                     &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    buttons_ = dialog.Buttons();
    if (const std::string failure = SaveCustomButtons(iniFile_, buttons_); !failure.empty())
        window_.CurrentPrompt().Message(failure, MessageIcon::Error);
    ApplyToMenus();
}

void CustomButtonCommands::Custom1Click(std::size_t slot) {
    EditorDocument* editor = window_.ActiveEditor();
    // A slot past the used count does nothing, as does any slot when no document is open.
    if (!editor || slot >= UsedButtonCount(buttons_))
        return;
    RunCustomButton(*editor, buttons_[slot]);
}

CustomButtonCommands& InstallCustomButtonCommands(TMainForm& window) {
    // The constructor parents the object to the window, so the window deletes it; the caller keeps
    // only a reference.
    return *new CustomButtonCommands(window);
}

} // namespace qm::ui
