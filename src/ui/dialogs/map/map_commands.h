#pragma once

#include "dialogs/map/map_dialog.h"

#include <QObject>

#include <optional>
#include <string>

class QAction;
class QMenu;
class QWidget;

namespace qm {
class EditorDocument;
}

namespace qm::ui {

class TMainForm;

// The image map command: "Image en &coordonnées..." in the "&Spécialisés"
// menu, and the re-editing of MAP elements (with the picture that follows
// them) from the context menu. The table cell editor reaches the editor
// through `AskImageMapCellText`.
class MapCommands : public QObject {
    Q_OBJECT
  public:
    explicit MapCommands(TMainForm& window);
    static MapCommands* Of(const TMainForm& window);

    QMenu* Specialise1 = nullptr;
    QAction* Imageencoordonnees1 = nullptr;

    // The editor without its insert flag: the map's text for the cell
    // editor after OK, nothing after "Annuler".
    std::optional<std::string> CellText(QWidget* parent);

  private:
    void MapClick();
    // Shows the editor and writes the map; `replaces` when the selection
    // holds the map (or picture) it replaces.
    void RunMap(EditorDocument& document, const std::string& tagText, bool replaces);
    TMapFrm::Services DialogServices();

    TMainForm& window_;
};

MapCommands& InstallMapCommands(TMainForm& window);

// For the table cell editor: see `MapCommands::CellText`.
std::optional<std::string> AskImageMapCellText(TMainForm& window, QWidget* parent);

} // namespace qm::ui
