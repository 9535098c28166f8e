/*
 * Wires the link commands into the main window: three menu actions, their enabled state, and the
 * handler that re-edits "<A" elements, all set up in the constructor. Menu actions and re-edits go
 * through RunExternalLink or RunInternalLink, which run the dialog through ExecExternal or
 * ExecInternal and then write the result into the document. StartTag and Address run the same
 * dialogs in their other modes for callers outside the menu and return text instead of inserting a
 * link; an internal one still writes its anchor into the active document. history_ is shared by
 * every external dialog this object opens.
 */
#include "dialogs/link_commands.h"

#include "app/document_manager.h"
#include "dialogs/internal_link_dialog.h"
#include "dialogs/internal_link_model.h"
#include "dialogs/link_dialog.h"
#include "editor/editor_document.h"
#include "main/main_window.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

// The window is the QObject parent, so it owns and deletes this object.
LinkCommands::LinkCommands(TMainForm& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("LinkCommands"));
    TextCommands* text = TextCommands::Of(window_);
    // Without TextCommands the constructor stops here: the three actions stay null, no state
    // updates are connected and no "A" handler is registered.
    if (!text)
        return;
    // Each action is owned by this object and added to the text commands' Commun1 menu.
    const auto command = [this, text](const QString& caption, const QString& name) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        text->Commun1->addAction(action);
        return action;
    };
    Lienexterne1 = command(QStringLiteral("Lien e&xterne..."), QStringLiteral("Lienexterne1"));
    Lieninterne1 = command(QStringLiteral("Lien &interne..."), QStringLiteral("Lieninterne1"));
    Destinationexistante1 = command(QStringLiteral("Destination interne exi&stante..."),
                                    QStringLiteral("Destinationexistante1"));
    connect(Lienexterne1, &QAction::triggered, this, [this] { LienexterneClick(); });
    // Both internal actions share one handler that never re-edits; Destinationexistante1 opens the
    // dialog on the existing page, Lieninterne1 on the new-destination page. With no active editor
    // the click does nothing.
    for (QAction* internal : {Lieninterne1, Destinationexistante1})
        connect(internal, &QAction::triggered, this, [this, internal] {
            if (EditorDocument* document = window_.ActiveEditor())
                RunInternalLink(*document, {}, false, internal == Destinationexistante1);
        });
    // The actions are enabled only while an editor is active, recomputed on each
    // CommandStatesUpdated and once right away.
    const auto updateStates = [this] {
        const bool open = window_.ActiveEditor() != nullptr;
        for (QAction* action : {Lienexterne1, Lieninterne1, Destinationexistante1})
            action->setEnabled(open);
    };
    connect(&window_, &TMainForm::CommandStatesUpdated, this, updateStates);
    updateStates();
    // The "A" handler: a found element that IsInternalLinkElement accepts reopens as an internal
    // re-edit on the existing page; anything else, including a fresh insertion, goes to the
    // external dialog, which re-edits only when an element was found.
    text->Registry().Register(
        "A", ElementCommand{{"<A", "</A>"}, [this](ElementRequest& request) {
                                if (request.elementFound && IsInternalLinkElement(request.tagText))
                                    RunInternalLink(request.document, request.tagText, true, true);
                                else
                                    RunExternalLink(request.document, request.tagText,
                                                    request.elementFound);
                            }});
}

LinkCommands* LinkCommands::Of(const TMainForm& window) {
    return window.Families().Links();
}

void LinkCommands::LienexterneClick() {
    EditorDocument* document = window_.ActiveEditor();
    TextCommands* text = TextCommands::Of(window_);
    if (!document || !text)
        return;
    // tagText refers to the text commands' own string, so PrepareExternalLink can fill it from the
    // selection; its return value says whether the selection held a link to replace.
    std::string& tagText = text->TagText();
    const bool reedit = PrepareExternalLink(document->Memo1(), tagText);
    RunExternalLink(*document, tagText, reedit);
}

bool LinkCommands::ExecExternal(const std::string& tagText, LinkDialogMode mode, QWidget* parent,
                                ExternalLinkModel& result) {
    TextCommands* text = TextCommands::Of(window_);
    const DocumentWindow* active = window_.Documents().Active();
    // The services, in order: the prompt, the active document's caption (empty when none is
    // active), a browse callback using OpenDocument mode, the shared history_, and a getter for
    // the active editor.
    TlienFrm dialog({window_.CurrentPrompt(), active ? active->caption : std::string(),
                     [text] {
                         return text ? text->PickReference(FileChooserMode::OpenDocument)
                                     : std::string();
                     },
                     history_, [this] { return window_.ActiveEditor(); }},
                    tagText, window_.ProgramFolder(), mode, parent);
    // result is written only on OK; after Annuler it keeps whatever the caller passed in.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    result = dialog.Result();
    return true;
}

bool LinkCommands::ExecInternal(const std::string& tagText, bool existingPage, LinkDialogMode mode,
                                QWidget* parent, InternalLinkModel& result) {
    TLienIntFrm dialog(
        {window_.CurrentPrompt(), [this] { return window_.ActiveEditor(); }}, tagText,
        existingPage ? TLienIntFrm::StartPage::Existing : TLienIntFrm::StartPage::NewDestination,
        window_.ProgramFolder(), mode, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    result = dialog.Result();
    return true;
}

void LinkCommands::RunExternalLink(EditorDocument& document, const std::string& tagText,
                                   bool reedit) {
    ExternalLinkModel link;
    // The hand-over gave the dialog program text; the old link, still
    // selected, is replaced in the document's own bytes.
    if (!ExecExternal(reedit ? tagText : std::string(), LinkDialogMode::Insert, &window_, link))
        return;
    // The browse button may have saved the document first; it is still the
    // active one.
    const std::string start = document.FromProgramText(ExternalLinkStartTag(link));
    // A re-edit replaces the selected old link through ReplacedLinkText with no end tag; a new
    // link wraps the selection between the start tag and "</A>". The two paths use different undo
    // kinds.
    if (reedit)
        document.InsertMarkup(ReplacedLinkText(document.Memo1().SelectedText(), start), {},
                              UndoReplaceTag, true, true);
    else
        document.InsertMarkup(start, "</A>", UndoWrap, true, true);
    // Refreshes the command states after the document changed.
    window_.UpdateCommandStates();
}

void LinkCommands::RunInternalLink(EditorDocument& document, const std::string& tagText,
                                   bool reedit, bool existingPage) {
    InternalLinkModel link;
    if (!ExecInternal(reedit ? tagText : std::string(), existingPage, LinkDialogMode::Insert,
                      &window_, link))
        return;
    // The last argument is true only on this path; StartTag and Address pass false and return text
    // instead.
    WriteInternalLink(document, link, reedit, true);
    window_.UpdateCommandStates();
}

std::string LinkCommands::StartTag(LinkKind kind, QWidget* parent) {
    if (kind == LinkKind::External) {
        ExternalLinkModel link;
        // The external start-tag mode returns the tag and writes nothing into the active editor
        // here.
        return ExecExternal({}, LinkDialogMode::StartTag, parent, link) ? ExternalLinkStartTag(link)
                                                                        : std::string();
    }
    EditorDocument* document = window_.ActiveEditor();
    InternalLinkModel link;
    // With no active editor, this returns empty without opening the dialog.
    if (!document || !ExecInternal({}, false, LinkDialogMode::StartTag, parent, link))
        return {};
    // The anchor of a new destination is written before the tag is returned, so the returned link
    // has a place to lead to.
    WriteInternalLink(*document, link, false, false);
    window_.UpdateCommandStates();
    return InternalLinkStartTag(link);
}

LinkAddress LinkCommands::Address(LinkKind kind, QWidget* parent) {
    if (kind == LinkKind::External) {
        ExternalLinkModel link;
        return ExecExternal({}, LinkDialogMode::Return, parent, link) ? ExternalLinkAddress(link)
                                                                      : LinkAddress{};
    }
    EditorDocument* document = window_.ActiveEditor();
    InternalLinkModel link;
    if (!document || !ExecInternal({}, false, LinkDialogMode::Return, parent, link))
        return {};
    WriteInternalLink(*document, link, false, false);
    window_.UpdateCommandStates();
    // The target part of the address stays empty for an internal link.
    return {InternalLinkAddress(link), {}};
}

LinkCommands& InstallLinkCommands(TMainForm& window) {
    // Allocated with new; the window, as QObject parent, owns it.
    return *new LinkCommands(window);
}

std::string AskLinkStartTag(TMainForm& window, LinkKind kind, QWidget* parent) {
    LinkCommands* commands = LinkCommands::Of(window);
    // When the window has no link commands, the result is an empty tag.
    return commands ? commands->StartTag(kind, parent) : std::string();
}

LinkAddress AskLinkAddress(TMainForm& window, LinkKind kind, QWidget* parent) {
    LinkCommands* commands = LinkCommands::Of(window);
    // Likewise an empty address when there are no link commands.
    return commands ? commands->Address(kind, parent) : LinkAddress{};
}

} // namespace qm::ui
