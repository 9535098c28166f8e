#pragma once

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
    QAction* Table3d1 = nullptr;

    // The colour buttons' chooser of the table dialogs.
    TWin95ColorButton::Chooser ColourChooser();
    // Tests replace the colour dialog.
    void SetColourChooser(qm::ColourChooser* chooser) { colourChooser_ = chooser; }

  private:
    void Table3dClick();
    void UpdateStates();

    TMainForm& window_;
    QtColourChooser qtColourChooser_;
    qm::ColourChooser* colourChooser_;
};

TableCommands& InstallTableCommands(TMainForm& window);

} // namespace qm::ui
