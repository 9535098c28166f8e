#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/text/rule_model.h"
#include "scripting/script_events.h"
#include "widgets/win95_color_button.h"

#include <functional>
#include <string>

class QButtonGroup;
class QCheckBox;

namespace qm {
class EditorDocument;
class Prompt;
} // namespace qm

namespace qm::ui {

class RulePreview;
class SpinTextBox;

// The horizontal-rule dialog (`THrFrm`) with its preview bar "Esquisse".
// Tag, re-reading and field rules are core code (dialogs/text/rule_model.h);
// `Result()` is the model after OK, which the caller writes.
class THrFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        TWin95ColorButton::Chooser chooseColour;
        std::function<EditorDocument*()> document = {};
    };

    // `tagText` not empty: the dialog re-reads that HR tag.
    THrFrm(Services services, const std::string& tagText, QString programFolder,
           QWidget* parent = nullptr);

    const RuleModel& Result() const { return model_; }

    SpinTextBox* Edit1 = nullptr; // the width
    QCheckBox* LargeurCheck = nullptr;
    SpinTextBox* Edit2 = nullptr;        // the size
    QButtonGroup* RadioGroup1 = nullptr; // ids: RuleAlign
    QCheckBox* CheckBox2 = nullptr;      // the shading
    TWin95ColorButton* ColorButton1 = nullptr;
    RulePreview* Preview = nullptr;
    EventsModel Events;

  protected:
    bool AcceptFields() override;

  private:
    RuleModel FieldsModel() const;
    void NormalizeFields();
    // With "%" the width box takes 1 to 100 in 3 characters, else 1 to 9999.
    void ApplyWidthRange();
    void UpdatePreview();
    void ScriptBtnClick();

    Services services_;
    QString programFolder_;
    RuleModel model_;
};

} // namespace qm::ui
