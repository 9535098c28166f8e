#pragma once

#include <QObject>

#include <string>
#include <vector>

class QAction;

namespace qm {
class EditorDocument;
}

namespace qm::ui {

class TMainForm;

// The link commands: "Lien externe..." in the "Communs" menu and the
// re-editing of "<A" elements from the context menu, both through the
// external link dialog. The address history lasts for the program's run.
class LinkCommands : public QObject {
    Q_OBJECT
  public:
    explicit LinkCommands(TMainForm& window);
    static LinkCommands* Of(const TMainForm& window);

    QAction* Lienexterne1 = nullptr;

  private:
    void LienexterneClick();
    // Shows the dialog; `reedit` when the selection holds the link to replace.
    void RunExternalLink(EditorDocument& document, const std::string& tagText, bool reedit);

    TMainForm& window_;
    std::vector<std::string> history_;
};

LinkCommands& InstallLinkCommands(TMainForm& window);

} // namespace qm::ui
