#pragma once

#include "dialogs/table/cell_dialog.h"
#include "platform/qt_colour_chooser.h"
#include "widgets/win95_color_button.h"

#include <QObject>

#include <string>
#include <vector>

class QAction;
class QMenu;

namespace qm {
class EditorDocument;
}

namespace qm::ui {

class TMainForm;

// The table commands: the "Tableaux" menu with the table designer
// ("Insérer un tableau") and the 3-D table, and the re-editing of TABLE
// elements from the context menu through the designer. The background
// history of the table dialogs lasts for the program's run.
class TableCommands : public QObject {
    Q_OBJECT
  public:
    explicit TableCommands(TMainForm& window);
    static TableCommands* Of(const TMainForm& window);

    QMenu* Tableaux1 = nullptr;
    QAction* Table1 = nullptr;   // "Insérer un tableau..."
    QAction* Table3d1 = nullptr; // "Tableau 3D (Explorer)..."

    // The colour buttons' chooser of the table dialogs.
    TWin95ColorButton::Chooser ColourChooser();

  private:
    void TableClick();
    void Table3dClick();
    // The designer on the table the selection holds, or on a new table.
    void RunDesigner(EditorDocument& document);
    // The other dialogs the cell editor's "&Spécialisés" menu opens.
    TCelluleFrm::Insertions CellInsertions();
    void UpdateStates();

    TMainForm& window_;
    std::vector<std::string> backgroundHistory_;
};

TableCommands& InstallTableCommands(TMainForm& window);

} // namespace qm::ui
