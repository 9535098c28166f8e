#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/media/marquee_model.h"
#include "scripting/script_events.h"
#include "widgets/win95_color_button.h"

#include <functional>

class QButtonGroup;
class QCheckBox;

namespace qm {
class EditorDocument;
class Prompt;
} // namespace qm

namespace qm::ui {

class MarqueePreview;
class SpinTextBox;

// The scrolling text dialog (`TMarqueeFrm`, "Bannière"). Its texts and field
// rules are core code (dialogs/media/marquee_model.h); `Result()` is the
// model after OK, whose texts wrap the selection.
class TMarqueeFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        TWin95ColorButton::Chooser chooseColour;
        std::function<EditorDocument*()> document = {};
    };

    TMarqueeFrm(Services services, QString programFolder, QWidget* parent = nullptr);

    const MarqueeModel& Result() const { return model_; }

    SpinTextBox* AmountEdit = nullptr;
    SpinTextBox* DelayEdit = nullptr;
    SpinTextBox* LoopEdit = nullptr;
    SpinTextBox* WidthEdit = nullptr;
    QCheckBox* WidthPercentBox = nullptr;
    SpinTextBox* HeightEdit = nullptr;
    QCheckBox* HeightPercentBox = nullptr;
    SpinTextBox* VSpaceEdit = nullptr;
    SpinTextBox* HSpaceEdit = nullptr;
    QButtonGroup* AlignGroup = nullptr;     // ids: MarqueeAlign
    QButtonGroup* BehaviorGroup = nullptr;  // ids: MarqueeBehavior
    QButtonGroup* DirectionGroup = nullptr; // ids: MarqueeDirection
    TWin95ColorButton* TextColourBtn = nullptr;
    TWin95ColorButton* BackgroundBtn = nullptr;
    MarqueePreview* Preview = nullptr;

    EventsModel Events;

  protected:
    bool AcceptFields() override;

  private:
    MarqueeModel FieldsModel() const;
    void UpdatePreview();
    void PercentToggled(SpinTextBox* box, bool percent);
    void ScriptBtnClick();

    Services services_;
    QString programFolder_;
    MarqueeModel model_;
};

} // namespace qm::ui
