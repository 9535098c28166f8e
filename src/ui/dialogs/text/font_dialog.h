#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/text/font_model.h"
#include "scripting/script_events.h"
#include "widgets/win95_color_button.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace qm {
class EditorDocument;
class Prompt;
} // namespace qm

namespace qm::ui {

class FaceListEditor;
class FontSampleView;

// The font dialog (`TFontFrm`): page "Police" with the size, the colour, the
// face lists and the base-font box, page "Attributs possibles" with the 24
// style boxes, and the sample "Esquisse" under both. The rules and the text
// it writes are core code (dialogs/text/); this view binds the widgets to a
// `FontModel`, which `Result()` gives after OK. The caller writes it, or
// hands its texts to another dialog.
class TFontFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        std::vector<std::string> installedFaces; // sorted, as program text
        TWin95ColorButton::Chooser chooseColour;
        // The document the events dialog writes a function skeleton into.
        std::function<EditorDocument*()> document = {};
    };

    // `tagText` not empty: the dialog re-reads that FONT element.
    TFontFrm(Services services, const std::string& tagText, QString programFolder,
             QWidget* parent = nullptr);

    const FontModel& Result() const { return model_; }

    QLabel* Heading = nullptr;
    QTabWidget* Pages = nullptr;
    QLineEdit* Edit1 = nullptr;      // the size
    QListWidget* ListBox1 = nullptr; // the sizes 1 to 7
    TWin95ColorButton* ColorButton1 = nullptr;
    FaceListEditor* FaceEditor = nullptr; // the face lists
    QCheckBox* ChkBaseFont = nullptr;
    std::array<QCheckBox*, kFontStyleCount> StyleBoxes{};
    FontSampleView* Sample = nullptr;
    // The event dialog's entries, kept while this dialog lives.
    EventsModel Events;

  protected:
    bool AcceptFields() override;

  private:
    QWidget* BuildFontPage();
    QWidget* BuildStylePage();
    void ShowSize();
    void ShowMode();
    void UpdateSample();
    void ChkBaseFontClick(bool on);
    void ScriptBtnClick();

    Services services_;
    QString programFolder_;
    FontModel model_;
    FontStyleBoxes remembered_{};
};

} // namespace qm::ui
