#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/link_model.h"
#include "dialogs/map/map_model.h"
#include "scripting/events_dialog.h"

#include <array>
#include <functional>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace qm {
class Prompt;
}

namespace qm::ui {

class MapSketch;

// The image map editor ("Image en coordonnées"): the picture with its zones
// on the left, the map's name, the coordinate boxes and the zone list on the
// right. The model (dialogs/map/map_model.h) holds every rule; this view
// binds the widgets to it and opens the dialogs it needs through
// `Services`.
class TMapFrm : public ElementDialog {
    Q_OBJECT
  public:
    // A picture picked with the file manager: its reference and "WxH".
    struct PickedPicture {
        std::string reference;
        std::string sizeText;
    };
    struct Services {
        Prompt& prompt;
        // The active document's name, read when needed: picking a file may
        // save an untitled document first. Pictures are found from its folder.
        std::function<std::string()> documentName;
        std::function<PickedPicture()> pickPicture;
        // The image dialog re-reading a tag; empty after "Annuler".
        std::function<std::string(const std::string& tag)> pictureFromDialog;
        // The external or internal link dialog in return mode.
        std::function<LinkAddress(ZoneLink link)> askLink;
        TEventsFrm::DocumentSource document; // for the event dialog's skeletons
    };

    // Opens filled from `tagText` (a map, a picture tag, or empty for a new
    // map); `insert` is the map command's insert flag.
    TMapFrm(Services services, const std::string& tagText, bool insert, QString programFolder,
            QWidget* parent = nullptr);

    MapModel& Model() { return model_; }
    const MapModel& Result() const { return model_; }

    // The menu commands, also for tests.
    void AddZone(ZoneLink link);
    void ModifyZone(int index);
    void DeleteZone(int index);
    void EditZoneEvents(int index);
    void QuickPicture();
    void PictureWithParameters();
    void ClearAll();
    void ChooseShape(MapShapeKind kind);

    MapSketch* Sketch = nullptr;
    QScrollArea* SketchArea = nullptr;
    QLineEdit* NameEdit = nullptr;
    std::array<QLabel*, 4> BoxLabels{};
    std::array<QSpinBox*, 4> Boxes{};
    QListWidget* ZoneList = nullptr;
    QPushButton* PictureBtn = nullptr;
    QPushButton* ShapeBtn = nullptr;
    QPushButton* AddZoneBtn = nullptr;
    QPushButton* EffacerToutBtn = nullptr;
    QMenu* PictureMenu = nullptr;
    QMenu* ShapeMenu = nullptr;
    QMenu* AddZoneMenu = nullptr;
    QMenu* ZoneMenu = nullptr;
    QMenu* SketchMenu = nullptr;
    QAction* ExternalLinkAction = nullptr;
    QAction* InternalLinkAction = nullptr;
    QAction* NoLinkAction = nullptr;
    QAction* ExistingDataAction = nullptr;
    QAction* ModifyZoneAction = nullptr;
    QAction* DeleteZoneAction = nullptr;
    QAction* ZoneEventsAction = nullptr;

  protected:
    bool AcceptFields() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildSidePanel();
    void BuildMenus();
    void LoadPicture();
    void ShowBoxes();
    void ShowZones();
    void UpdateMenuStates();
    void ApplyBoxes();
    int SelectedZone() const;

    Services services_;
    QString programFolder_;
    MapModel model_;
};

} // namespace qm::ui
