#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/table/table3d_model.h"
#include "widgets/win95_color_button.h"

class QComboBox;
class QFrame;
class QPlainTextEdit;

namespace qm::ui {

// The 3-D table dialog ("Tableau 3D"): a text, its font and size, and the
// colours of the text, of the table's face and of its shadow. The editor
// previews the text in that font, size and colours, on the face colour and
// framed by the shadow. The template itself is core code
// (dialogs/table/table3d_model.h); `Result()` is the model after OK.
class TTable3dFrm : public ElementDialog {
    Q_OBJECT
  public:
    TTable3dFrm(TWin95ColorButton::Chooser chooser, QString programFolder,
                QWidget* parent = nullptr);

    const Table3dModel& Result() const { return model_; }

    QPlainTextEdit* Memo1 = nullptr;
    QComboBox* FontName = nullptr;
    QComboBox* FontSize = nullptr;
    TWin95ColorButton* TextColourBtn = nullptr;
    TWin95ColorButton* FaceColourBtn = nullptr;
    TWin95ColorButton* ShadowColourBtn = nullptr;

  protected:
    bool AcceptFields() override;

  private:
    TWin95ColorButton* MakeColourButton(ColourValue colour, const char* name);
    void FontSizeChosen();
    void UpdatePreview();

    TWin95ColorButton::Chooser chooser_;
    QFrame* shadow_ = nullptr;
    Table3dModel model_;
};

} // namespace qm::ui
