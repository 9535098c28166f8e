#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/frames/frame_design.h"
#include "dialogs/frames/frame_properties_dialog.h"
#include "scripting/events_dialog.h"
#include "scripting/script_events.h"

#include <string>

class QMenu;

namespace qm::ui {

class FrameSketch;

// The frameset designer ("Insérer des cadres"): the sketch of the page on
// the left, the commands that cut it and give each frame its properties on
// the right and in the sketch's pop-up menu. It holds the frame tree and the
// event dialog's entries for its lifetime; OK checks that every frame has a
// source and a name, and the command writes `Tree()` with `EventText()`.
class TFrameFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        TCadreFrm::Services properties;      // for the frame properties dialog
        TEventsFrm::DocumentSource document; // for the event dialog's skeletons
    };

    TFrameFrm(Services services, QString programFolder, QWidget* parent = nullptr);

    FrameTree& Tree() { return tree_; }
    // The event attributes for the outermost frameset.
    std::string EventText() const { return EventAttributes(events_); }

    // The commands, also for tests.
    void Split(SplitDirection direction);
    void DeleteFrame();
    void DeleteFrameset();
    void FrameProperties();
    void FramesetProperties();

    FrameSketch* Sketch = nullptr;
    QPushButton* SplitVerticalBtn = nullptr;
    QPushButton* SplitHorizontalBtn = nullptr;
    QPushButton* DeleteFrameBtn = nullptr;
    QPushButton* FramePropertiesBtn = nullptr;
    QPushButton* DeleteFramesetBtn = nullptr;
    QPushButton* FramesetPropertiesBtn = nullptr;
    QMenu* SketchMenu = nullptr;

  protected:
    bool AcceptFields() override;

  private:
    QWidget* BuildCommandColumn();
    void BuildSketchMenu();
    void OpenProperties(const FramePropertiesTarget& target);
    void UpdateCommands();
    void ScriptBtnClick();

    Services services_;
    QString programFolder_;
    FrameTree tree_{0, 0};
    EventsModel events_;
};

} // namespace qm::ui
