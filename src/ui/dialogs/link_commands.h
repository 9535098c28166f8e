#pragma once

#include "dialogs/internal_link_model.h"
#include "dialogs/link_model.h"

#include <QObject>

#include <string>
#include <vector>

class QAction;
class QWidget;

namespace qm {
class EditorDocument;
}

namespace qm::ui {

class TMainForm;

enum class LinkKind { External, Internal };

// The link commands: "Lien e&xterne...", "Lien &interne..." and "Destination
// interne e&xistante..." in the "Communs" menu, and the re-editing of "<A"
// elements from the context menu: a link whose HREF starts with "#" opens
// the internal dialog, any other the external one. The address history
// lasts for the program's run. Other dialogs use the link dialogs through
// `AskLinkStartTag` and `AskLinkAddress`.
class LinkCommands : public QObject {
    Q_OBJECT
  public:
    explicit LinkCommands(TMainForm& window);
    static LinkCommands* Of(const TMainForm& window);

    QAction* Lienexterne1 = nullptr;
    QAction* Lieninterne1 = nullptr;
    QAction* Destinationexistante1 = nullptr;

    // Start-tag mode: the dialog inserts no link and hands back the complete
    // start tag it would have written ("<A HREF=..." through ">"), empty
    // after "Annuler". A new internal destination still gets its anchor.
    std::string StartTag(LinkKind kind, QWidget* parent);
    // Return mode: the address (with "#" and the destination) and the
    // target; empty after "Annuler".
    LinkAddress Address(LinkKind kind, QWidget* parent);

  private:
    void LienexterneClick();
    // Shows the external dialog; `reedit` when the selection holds the link to replace.
    void RunExternalLink(EditorDocument& document, const std::string& tagText, bool reedit);
    void RunInternalLink(EditorDocument& document, const std::string& tagText, bool reedit,
                         bool existingPage);
    // The external dialog in `mode` on the active document; false after "Annuler".
    bool ExecExternal(const std::string& tagText, LinkDialogMode mode, QWidget* parent,
                      ExternalLinkModel& result);
    bool ExecInternal(const std::string& tagText, bool existingPage, LinkDialogMode mode,
                      QWidget* parent, InternalLinkModel& result);

    TMainForm& window_;
    std::vector<std::string> history_;
};

LinkCommands& InstallLinkCommands(TMainForm& window);

// For other dialogs (the table cell editor, the script generators, the
// image map editor): the link dialog of `kind` run over the window's active
// document, as `LinkCommands::StartTag` and `LinkCommands::Address` describe.
std::string AskLinkStartTag(TMainForm& window, LinkKind kind, QWidget* parent);
LinkAddress AskLinkAddress(TMainForm& window, LinkKind kind, QWidget* parent);

} // namespace qm::ui
