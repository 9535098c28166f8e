#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/frames/frame_properties_form.h"
#include "widgets/dialog_fields.h"
#include "widgets/win95_color_button.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QTabWidget;

namespace qm {
class Prompt;
}

namespace qm::ui {

class SpinTextBox;

// The frame properties dialog: one frame of the designer, its floating
// frame, or its outermost frameset, as the mode says. It edits a copy of
// the record; `Result()` is the record after OK. The fields' rules live in
// the core (dialogs/frames/frame_properties_form.h).
class TCadreFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        // The active document's name, read when needed: browsing may save an
        // untitled document first.
        std::function<std::string()> documentName;
        // The file manager's reference for "Fichier source:", empty when none.
        std::function<std::string()> pickSource;
        std::vector<std::string>& sourceHistory;
        TWin95ColorButton::Chooser chooseColour;
    };

    TCadreFrm(Services services, FrameDialogMode mode, const TFrameProperties& record,
              QString programFolder, QWidget* parent = nullptr);
    ~TCadreFrm() override;

    const TFrameProperties& Result() const { return record_; }
    // The fields as they stand, through the boxes' rules.
    FrameFieldTexts Fields() const;

    QTabWidget* Pages = nullptr;
    QComboBox* SourceBox = nullptr;
    QPushButton* SourceBrowseBtn = nullptr;
    QLineEdit* NameEdit = nullptr;
    QButtonGroup* ScrollingGroup = nullptr;
    SpinTextBox* MarginHeightBox = nullptr;
    SpinTextBox* MarginWidthBox = nullptr;
    QCheckBox* NoResizeCheck = nullptr;
    QCheckBox* BorderCheck = nullptr;
    TWin95ColorButton* BorderColourBtn = nullptr;
    SpinTextBox* WidthBox = nullptr;
    SpinTextBox* HeightBox = nullptr;
    QCheckBox* WidthPercentCheck = nullptr;  // floating frame only
    QCheckBox* HeightPercentCheck = nullptr; // floating frame only
    SpinTextBox* VSpaceBox = nullptr;
    SpinTextBox* HSpaceBox = nullptr;
    QButtonGroup* AlignGroup = nullptr;
    SpinTextBox* FrameSpacingBox = nullptr;
    SpinTextBox* BorderBox = nullptr;

  protected:
    bool AcceptFields() override;

  private:
    QWidget* BuildGeneralPage();
    QWidget* BuildOtherPage();
    QWidget* BuildFramesetPage();
    // "Largeur:" and "Hauteur:" with their boxes in the first two columns.
    void AddSizeBoxes(QGridLayout* grid, QWidget* parent);
    void ShowFields(const FrameFieldTexts& texts);
    void NormalizeBoxes();

    Services services_;
    FrameDialogMode mode_;
    FrameDialogParts parts_;
    TFrameProperties record_;
    std::unique_ptr<ReferenceField> source_;
};

} // namespace qm::ui
