#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/text/spacer_model.h"

class QComboBox;
class QSpinBox;

namespace qm {
class Prompt;
}

namespace qm::ui {

class SpacerPreview;

// The spacer dialog (`TSpacerFrm`). The tag and the check of its sizes are
// core code (dialogs/text/spacer_model.h); `Result()` is the model after OK.
class TSpacerFrm : public ElementDialog {
    Q_OBJECT
  public:
    TSpacerFrm(Prompt& prompt, QString programFolder, QWidget* parent = nullptr);

    const SpacerModel& Result() const { return model_; }

    QSpinBox* Edit1 = nullptr; // the width
    QSpinBox* Edit2 = nullptr; // the height
    QComboBox* ComboBox1 = nullptr;
    SpacerPreview* Preview = nullptr;

  protected:
    bool AcceptFields() override;

  private:
    SpacerModel FieldsModel() const;

    Prompt& prompt_;
    SpacerModel model_;
};

} // namespace qm::ui
