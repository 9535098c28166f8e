#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/page/head_elements.h"
#include "filechooser/chooser_modes.h"

#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace qm {
class Prompt;
}

namespace qm::ui {

class SpinTextBox;

// What the head dialog keeps for the program's run: the histories of its
// two editable lists.
struct HeadDialogMemory {
    std::vector<std::string> baseHistory; // "URL:"
    std::vector<std::string> linkHistory; // "Lien:"
};

// The head dialog (`THeaderFrm`, "Tête du document"): one page each for the
// BASE, META, LINK and ISINDEX elements. The lines and the preset rules are
// core code (dialogs/page/head_elements.h); `Result()` is the model after
// OK, which the caller writes.
class THeaderFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        std::string documentName; // relative references start from its folder
        std::function<std::string(FileChooserMode)> browse;
        HeadDialogMemory& memory;
    };

    THeaderFrm(Services services, HeadPage page, QString programFolder, QWidget* parent = nullptr);

    const HeadModel& Result() const { return model_; }

    QTabWidget* Pages = nullptr;
    // "Base"
    QComboBox* ComboBox3 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QButtonGroup* RadioGroup2 = nullptr;
    // "Meta"
    QButtonGroup* RadioGroup1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QPushButton* OuvrirBtn = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* DelayLabel = nullptr;
    SpinTextBox* Edit3 = nullptr;
    // "Lien de relation"
    QComboBox* ComboBox1 = nullptr;
    QPushButton* OuvrirBtn2 = nullptr;
    QLabel* RelationLabel = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLabel* ReverseLabel = nullptr;
    QLineEdit* Edit6 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    // "Index de recherche"
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;

  protected:
    bool AcceptFields() override;

  private:
    QWidget* BasePage();
    QWidget* MetaPage();
    QWidget* LinkPage();
    QWidget* IndexPage();
    void PresetClick(int index);
    void ShowPresetFields(MetaPreset preset);
    void StyleSheetClick();
    void PageChanged(int index);
    void Browse(QComboBox* box, std::vector<std::string>* history, FileChooserMode mode);
    HeadModel FieldsModel() const;

    Services services_;
    HeadModel model_;
};

} // namespace qm::ui
