#include "dialogs/link_commands.h"

#include "app/document_manager.h"
#include "dialogs/link_dialog.h"
#include "dialogs/link_model.h"
#include "editor/editor_document.h"
#include "main/main_window.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

LinkCommands::LinkCommands(TMainForm& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("LinkCommands"));
    TextCommands* text = TextCommands::Of(window_);
    if (!text)
        return;
    Lienexterne1 = new QAction(QStringLiteral("Lien e&xterne..."), this);
    Lienexterne1->setObjectName(QStringLiteral("Lienexterne1"));
    text->Commun1->addAction(Lienexterne1);
    connect(Lienexterne1, &QAction::triggered, this, [this] { LienexterneClick(); });
    connect(&window_, &TMainForm::CommandStatesUpdated, this,
            [this] { Lienexterne1->setEnabled(window_.ActiveEditor() != nullptr); });
    Lienexterne1->setEnabled(window_.ActiveEditor() != nullptr);
    text->Registry().Register("A", ElementCommand{{"<A", "</A>"}, [this](ElementRequest& request) {
                                                      RunExternalLink(request.document,
                                                                      request.tagText,
                                                                      request.elementFound);
                                                  }});
}

LinkCommands* LinkCommands::Of(const TMainForm& window) {
    return window.findChild<LinkCommands*>(QStringLiteral("LinkCommands"),
                                           Qt::FindDirectChildrenOnly);
}

void LinkCommands::LienexterneClick() {
    EditorDocument* document = window_.ActiveEditor();
    TextCommands* text = TextCommands::Of(window_);
    if (!document || !text)
        return;
    std::string& tagText = text->TagText();
    const bool reedit = PrepareExternalLink(document->Memo1(), tagText);
    RunExternalLink(*document, tagText, reedit);
}

void LinkCommands::RunExternalLink(EditorDocument& document, const std::string& tagText,
                                   bool reedit) {
    TextCommands* text = TextCommands::Of(window_);
    const DocumentWindow* active = window_.Documents().Active();
    TlienFrm dialog({window_.CurrentPrompt(), active ? active->caption : std::string(),
                     [text] { return text->PickReference(FileChooserMode::OpenDocument); },
                     history_},
                    reedit ? tagText : std::string(), window_.ProgramFolder(), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The browse button may have saved the document first; it is still the
    // active one.
    const std::string start = ExternalLinkStartTag(dialog.Result());
    if (reedit)
        document.InsertMarkup(ReplacedLinkText(tagText, start), {}, UndoReplaceTag, true, true);
    else
        document.InsertMarkup(start, "</A>", UndoWrap, true, true);
    window_.UpdateCommandStates();
}

LinkCommands& InstallLinkCommands(TMainForm& window) { return *new LinkCommands(window); }

} // namespace qm::ui
