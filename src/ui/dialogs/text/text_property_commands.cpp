/*
 * Adds the font, rule and spacer commands to the main window's menus and runs their dialogs,
 * writing each accepted result into the active editor's document. A menu click goes through
 * RunFromMenu: a prepare function fills the shared tag text from the editor's buffer and says
 * whether an existing element is replaced, then RunFont or RunRule shows the dialog. The context
 * menu's re-edit entries reach the same two methods through the text commands' registry. Nothing
 * is built unless the text commands exist, and the action states follow the window's
 * CommandStatesUpdated signal.
 */
#include "dialogs/text/text_property_commands.h"

#include "dialogs/text/font_dialog.h"
#include "dialogs/text/rule_dialog.h"
#include "dialogs/text/spacer_dialog.h"
#include "dialogs/text/text_element_commands.h"
#include "editor/editor_document.h"
#include "main/main_window.h"
#include "textcommands/text_commands.h"
#include "widgets/installed_fonts.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

// The window is this object's QObject parent, so the window owns it and it lives as long as the
// window does.
TextPropertyCommands::TextPropertyCommands(TMainForm& window)
    : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("TextPropertyCommands"));
    TextCommands* text = TextCommands::Of(window_);
    // Without the text commands there is neither a Commun1 menu to extend nor a registry to fill,
    // so the constructor stops here and every action pointer stays null.
    if (!text)
        return;
    // Each action is owned by this object, takes `name` as its object name and is appended at the
    // end of `menu`.
    const auto command = [this](QMenu* menu, const QString& caption, const QString& name) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        menu->addAction(action);
        return action;
    };
    // The separator puts the two font entries apart from the entries already in the Communs menu.
    text->Commun1->addSeparator();
    Police1 = command(text->Commun1, QStringLiteral("&Police..."), QStringLiteral("Police1"));
    Lettrage1 = command(text->Commun1, QStringLiteral("&Lettrage..."), QStringLiteral("Lettrage1"));
    // The Spécialisés menu is created here, and the window places it before the Help menu.
    Specialise1 =
        window_.AddMenuBeforeHelp(QStringLiteral("&Spécialisés"), QStringLiteral("Specialise1"));
    Lignehorizontale1 = command(Specialise1, QStringLiteral("Ligne &horizontale..."),
                                QStringLiteral("Lignehorizontale1"));
    Spacer1 = command(Specialise1, QStringLiteral("&Espacement (Netscape)..."),
                      QStringLiteral("Spacer1"));
    // Both captions open the same font dialog by the same path; they differ only in their text.
    for (QAction* font : {Police1, Lettrage1})
        connect(font, &QAction::triggered, this,
                [this] { RunFromMenu(PrepareFontSelection, &TextPropertyCommands::RunFont); });
    connect(Lignehorizontale1, &QAction::triggered, this,
            [this] { RunFromMenu(PrepareRuleSelection, &TextPropertyCommands::RunRule); });
    connect(Spacer1, &QAction::triggered, this, [this] { SpacerClick(); });
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    UpdateStates();

    // The re-edit entry hands over the selection narrowed to the element.
    const auto reedit = [this, text](const char* name, ElementMarkers markers, auto run) {
        // Each entry pairs the element's markers with a callback that passes on the request's
        // document and tag text, with `elementFound` as `replaces`. Re-editing a FONT or HR
        // element therefore runs the same dialog and writer as the menu.
        text->Registry().Register(
            name, ElementCommand{std::move(markers), [this, run](ElementRequest& request) {
                                     (this->*run)(request.document, request.tagText,
                                                  request.elementFound);
                                 }});
    };
    reedit("FONT", FontMarkers(), &TextPropertyCommands::RunFont);
    reedit("HR", RuleMarkers(), &TextPropertyCommands::RunRule);
}

TextPropertyCommands* TextPropertyCommands::Of(const TMainForm& window) {
    return window.Families().TextProperties();
}

// The chooser captures this object and forwards the current colour to the window's colour service,
// returning its choice.
TWin95ColorButton::Chooser TextPropertyCommands::ColourChooser() {
    return [this](ColourValue current) { return window_.Colours().ChooseColour(current); };
}

// Every command needs an open editor. With none, the whole Spécialisés menu is hidden, while the
// font entries in Communs are only disabled.
void TextPropertyCommands::UpdateStates() {
    const bool open = window_.ActiveEditor() != nullptr;
    Specialise1->menuAction()->setVisible(open);
    for (QAction* action : {Police1, Lettrage1, Lignehorizontale1, Spacer1})
        action->setEnabled(open);
}

void TextPropertyCommands::RunFromMenu(bool (*prepare)(EditBuffer&, std::string&),
                                       void (TextPropertyCommands::*run)(EditorDocument&,
                                                                         const std::string&,
                                                                         bool)) {
    EditorDocument* document = window_.ActiveEditor();
    TextCommands* text = TextCommands::Of(window_);
    if (!document || !text)
        return;
    // This is a reference to the text commands' shared buffer, so what `prepare` writes is exactly
    // what the dialog receives.
    std::string& tagText = text->TagText();
    // `prepare` returns true when the selection is an existing element, which the writer then
    // replaces instead of inserting a new one.
    const bool replaces = prepare(document->Memo1(), tagText);
    (this->*run)(*document, tagText, replaces);
}

bool TextPropertyCommands::ExecFont(const std::string& tagText, QWidget* parent,
                                    FontModel& result) {
    // The last service looks up the active editor each time it is called, instead of holding the
    // document the dialog was opened for.
    TFontFrm dialog({window_.CurrentPrompt(), InstalledFamilies(), ColourChooser(),
                     [this] { return window_.ActiveEditor(); }},
                    tagText, window_.ProgramFolder(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    result = dialog.Result();
    return true;
}

void TextPropertyCommands::RunFont(EditorDocument& document, const std::string& tagText,
                                   bool replaces) {
    FontModel font;
    // When nothing is replaced, the dialog gets an empty tag text, even if `prepare` left text in
    // the shared buffer.
    if (!ExecFont(replaces ? tagText : std::string(), &window_, font))
        return;
    WriteFontElement(document, font, replaces);
    // The document has changed, so the window's command states are refreshed after writing.
    window_.UpdateCommandStates();
}

void TextPropertyCommands::RunRule(EditorDocument& document, const std::string& tagText,
                                   bool replaces) {
    THrFrm dialog(
        {window_.CurrentPrompt(), ColourChooser(), [this] { return window_.ActiveEditor(); }},
        replaces ? tagText : std::string(), window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    WriteRuleElement(document, dialog.Result(), replaces);
    window_.UpdateCommandStates();
}

// The spacer has no prepare step and no re-edit entry: it always inserts a new element.
void TextPropertyCommands::SpacerClick() {
    EditorDocument* document = window_.ActiveEditor();
    TextCommands* text = TextCommands::Of(window_);
    if (!document)
        return;
    // The shared tag text is cleared before the dialog opens, whether the dialog is then accepted
    // or cancelled.
    if (text)
        text->TagText().clear();
    TSpacerFrm dialog(window_.CurrentPrompt(), window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    WriteSpacerElement(*document, dialog.Result());
    window_.UpdateCommandStates();
}

// In return mode the dialog starts from an empty tag and writes nothing to the document; the
// accepted FontModel is turned into its start and end texts. A null `parent` falls back to the
// main window.
std::optional<FontTexts> TextPropertyCommands::FontTextsFromDialog(QWidget* parent) {
    FontModel font;
    if (!ExecFont({}, parent ? parent : &window_, font))
        return std::nullopt;
    return FontElementTexts(font);
}

TextPropertyCommands& InstallTextPropertyCommands(TMainForm& window) {
    return *new TextPropertyCommands(window);
}

// This gives nullopt both when no commands object exists for the window and when the user cancels.
std::optional<FontTexts> AskFontTexts(TMainForm& window, QWidget* parent) {
    TextPropertyCommands* commands = TextPropertyCommands::Of(window);
    return commands ? commands->FontTextsFromDialog(parent) : std::nullopt;
}

} // namespace qm::ui
