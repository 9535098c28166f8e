#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/page/body_model.h"
#include "scripting/script_events.h"
#include "widgets/win95_color_button.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QRadioButton;

namespace qm {
class EditorDocument;
class Prompt;
} // namespace qm

namespace qm::ui {

class PageRenderer;
class ReferenceField;
class SpinTextBox;

// The body dialog (`TBodyFrm`, "Corps du document <BODY>"): colours with the
// two browsers' schemes, background picture, margins, scroll bar and page
// events, with the page renderer showing the colours in "Esquisse". Tag,
// re-reading and scheme rules are core code (dialogs/page/body_model.h);
// `Result()` is the model after OK, which the caller writes.
class TBodyFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        std::string documentName;            // relative references start from its folder
        std::function<std::string()> browse; // the picture chooser's reference
        std::vector<std::string>& history;   // of "Papier peint:"
        TWin95ColorButton::Chooser chooseColour;
        std::function<EditorDocument*()> document;
    };

    // `tagText` not empty: the dialog reads that body tag.
    TBodyFrm(Services services, const std::string& tagText, QString programFolder,
             QWidget* parent = nullptr);
    ~TBodyFrm() override;

    const BodyModel& Result() const { return model_; }

    std::unique_ptr<ReferenceField> ComboBox1; // "Papier peint:" and `SpeedButton6`
    TWin95ColorButton* ColorButton1 = nullptr; // background
    TWin95ColorButton* ColorButton2 = nullptr; // text
    TWin95ColorButton* ColorButton3 = nullptr; // link
    TWin95ColorButton* ColorButton4 = nullptr; // active link
    TWin95ColorButton* ColorButton5 = nullptr; // visited link
    QRadioButton* Netscape = nullptr;
    QRadioButton* Explorer = nullptr;
    SpinTextBox* Edit2 = nullptr;   // left margin
    SpinTextBox* Edit1 = nullptr;   // top margin
    QCheckBox* CheckBox1 = nullptr; // fixed background
    QCheckBox* CheckBox2 = nullptr; // scroll bar
    QPushButton* BitBtn3 = nullptr; // "&Effacer"
    PageRenderer* Preview = nullptr;
    EventsModel Events;

  protected:
    bool AcceptFields() override;

  private:
    BodyModel FieldsModel() const;
    void ShowModel(const BodyModel& model);
    void SchemeClick(BodyScheme scheme);
    void UpdatePreview();
    void ScriptBtnClick();

    Services services_;
    QString programFolder_;
    BodyModel model_;
    QTemporaryDir previewFolder_;
    BodyScheme scheme_ = BodyScheme::Netscape; // whose default colours are shown
    bool showing_ = false;
};

} // namespace qm::ui
