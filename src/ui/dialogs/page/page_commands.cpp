/*
 * Adds the page commands to the main window and runs their dialogs. The constructor puts two menus
 * before Help: "&Spécialisés" holds the body command, and "T&ête" holds the title command and four
 * entries that open the head dialog on a given page. Each of the three handlers follows the same
 * path. It returns when no editor is active, sets or clears the text commands' tag text, and opens
 * a modal dialog filled from the document. On OK it writes the result into the document and
 * refreshes the window's command states. The head dialog gets headMemory_ by reference, so its
 * list histories outlast each dialog.
 */
#include "dialogs/page/page_commands.h"

#include "app/document_manager.h"
#include "dialogs/head_fields_dialog.h"
#include "dialogs/page/body_dialog.h"
#include "dialogs/page/body_in_document.h"
#include "dialogs/page/title_fields.h"
#include "editor/editor_document.h"
#include "main/main_window.h"
#include "platform/qt_text.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace qm::ui {

PageCommands::PageCommands(TMainForm& window)
    : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("PageCommands"));
    // Each action is owned by this object and named with the given object name, so it can be
    // looked up by that name, then appended to the menu.
    const auto command = [this](QMenu* menu, const QString& caption, const char* name) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        menu->addAction(action);
        return action;
    };
    Specialise1 =
        window_.AddMenuBeforeHelp(QStringLiteral("&Spécialisés"), QStringLiteral("Specialise1"));
    Dfinitionducorps1 =
        command(Specialise1, QStringLiteral("Définition du &corps..."), "Dfinitionducorps1");
    Entete1 = window_.AddMenuBeforeHelp(QStringLiteral("T&ête"), QStringLiteral("Entete1"));
    Titredudocument1 =
        command(Entete1, QStringLiteral("&Titre du document..."), "Titredudocument1");
    Entete1->addSeparator();
    Base1 = command(Entete1, QStringLiteral("&Base"), "Base1");
    Meta1 = command(Entete1, QStringLiteral("&Méta-information"), "Meta1");
    Lienderfrences1 = command(Entete1, QStringLiteral("&Lien de relation"), "Lienderfrences1");
    Index1 = command(Entete1, QStringLiteral("&Index"), "Index1");
    connect(Dfinitionducorps1, &QAction::triggered, this, [this] { BodyClick(); });
    connect(Titredudocument1, &QAction::triggered, this, [this] { TitleClick(); });
    // Maps each head entry to the page the dialog opens on; each lambda captures its page by
    // value, so every action keeps its own.
    const std::pair<QAction*, HeadPage> headItems[] = {{Base1, HeadPage::Base},
                                                       {Meta1, HeadPage::Meta},
                                                       {Lienderfrences1, HeadPage::Link},
                                                       {Index1, HeadPage::Index}};
    for (auto [action, page] : headItems)
        connect(action, &QAction::triggered, this, [this, page] { HeadClick(page); });
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] { UpdateStates(); });
    // Called once here so the menus already match the window before the first CommandStatesUpdated
    // signal arrives.
    UpdateStates();

    // Both commands find the page's tag themselves, wherever the caret is.
    if (TextCommands* text = TextCommands::Of(window_)) {
        // The ElementRequest is ignored: the handlers read the document's own BODY or TITLE
        // themselves. Without text commands, neither tag can be re-edited from the context menu.
        ElementCommand body{{"<BODY", ">"}, [this](ElementRequest&) { BodyClick(); }, true};
        ElementCommand title{
            {"<TITLE>", "</TITLE>"}, [this](ElementRequest&) { TitleClick(); }, true};
        text->Registry().Register("BODY", std::move(body));
        text->Registry().Register("TITLE", std::move(title));
    }
}

PageCommands* PageCommands::Of(const TMainForm& window) {
    // Returns the instance that the window's command families hold.
    return window.Families().Pages();
}

std::string PageCommands::DocumentName() const {
    // The caption of the active document window, or empty when there is none; the dialogs take it
    // as the starting folder for relative references.
    const DocumentWindow* active = window_.Documents().Active();
    return active ? active->caption : std::string();
}

void PageCommands::UpdateStates() {
    const bool open = window_.ActiveEditor() != nullptr;
    // Hiding the menu action hides the whole "T&ête" menu, while "&Spécialisés" stays visible and
    // only its body entry is disabled.
    Entete1->menuAction()->setVisible(open);
    for (QAction* action : Entete1->actions())
        action->setEnabled(open);
    Dfinitionducorps1->setEnabled(open);
}

void PageCommands::BodyClick() {
    EditorDocument* document = window_.ActiveEditor();
    if (!document)
        return;
    TextCommands* text = TextCommands::Of(window_);
    // The existing BODY tag text is both handed to the dialog and stored as the text commands' tag
    // text; the head and title commands clear that shared text instead.
    const std::string tagText = BodyTagText(*document);
    if (text)
        text->TagText() = tagText;
    // The picture browser returns an empty string when there are no text commands. The last
    // callback asks for the active editor again on each call instead of holding on to document.
    TBodyFrm dialog(
        {window_.CurrentPrompt(), DocumentName(),
         [text] { return text ? text->PickReference(FileChooserMode::Picture) : std::string(); },
         backgroundHistory_,
         [this](ColourValue current) { return window_.Colours().ChooseColour(current); },
         [this] { return window_.ActiveEditor(); }},
        tagText, window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    WriteBody(*document, window_.CurrentPrompt(), dialog.Result());
    window_.UpdateCommandStates();
}

void PageCommands::HeadClick(HeadPage page) {
    EditorDocument* document = window_.ActiveEditor();
    if (!document)
        return;
    TextCommands* text = TextCommands::Of(window_);
    if (text)
        text->TagText().clear();
    EditBuffer& buffer = document->Memo1();
    // Collapses any selection to a zero-length one at its start, so the caret stays where the
    // selection began.
    buffer.SetSelection(buffer.SelStart(), 0);
    THeaderFrm dialog(
        {window_.CurrentPrompt(), DocumentName(),
         [text](FileChooserMode mode) { return text ? text->PickReference(mode) : std::string(); },
         headMemory_},
        page, window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    WriteHeadElements(*document, window_.CurrentPrompt(), dialog.Result());
    window_.UpdateCommandStates();
}

void PageCommands::TitleClick() {
    EditorDocument* document = window_.ActiveEditor();
    if (!document)
        return;
    if (TextCommands* text = TextCommands::Of(window_))
        text->TagText().clear();
    // The four fields are read from the document to fill the dialog; on OK all four are written
    // back, whether or not they changed.
    const HeadFields read = ReadTitleFields(*document);
    TEtiquetteFrm dialog(&window_);
    dialog.Edit1->setText(ToQ(read.title));
    dialog.Edit2->setText(ToQ(read.description));
    dialog.Edit3->setText(ToQ(read.author));
    dialog.Edit4->setText(ToQ(read.keywords));
    if (dialog.exec() != QDialog::Accepted)
        return;
    WriteTitleFields(*document, {FromQ(dialog.Edit1->text()), FromQ(dialog.Edit2->text()),
                                 FromQ(dialog.Edit3->text()), FromQ(dialog.Edit4->text())});
    window_.UpdateCommandStates();
}

PageCommands& InstallPageCommands(TMainForm& window) {
    // The object is parented to the window through QObject(&window), so the window deletes it.
    return *new PageCommands(window);
}

} // namespace qm::ui
