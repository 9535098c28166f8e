#pragma once

#include "dialogs/lists/list_element_commands.h"

#include <QObject>

#include <string>

class QAction;
class QMenu;

namespace qm {
class EditorDocument;
}

namespace qm::ui {

class TMainForm;

// The list commands (`OLsClick`): "Liste ordonnée", "Liste non ordonnée",
// "Définition de liste" and "Liste de menus" in the "&Tableaux" menu, and
// the re-editing of UL, OL, DL and MENU lists from the context menu. A
// selection of plain lines becomes a list at once; otherwise the list
// dialog opens, on the selected list when there is one.
class ListCommands : public QObject {
    Q_OBJECT
  public:
    explicit ListCommands(TMainForm& window);

    QMenu* Tableaux1 = nullptr;
    QAction* Listeordonnee1 = nullptr;
    QAction* Listenonordonnee1 = nullptr;
    QAction* Definitiondeliste1 = nullptr;
    QAction* Listedemenus1 = nullptr;

  private:
    // The command for `name` from its menu item.
    void OLsClick(ListName name);
    // The list dialog on the hand-over's result; OK writes the list.
    void RunDialog(EditorDocument& document, const std::string& tagText,
                   const ListCommandStart& start);
    void UpdateStates();

    TMainForm& window_;
};

ListCommands& InstallListCommands(TMainForm& window);

} // namespace qm::ui
