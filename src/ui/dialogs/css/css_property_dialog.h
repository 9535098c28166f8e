#pragma once

#include "dialogs/css/rule_table.h"
#include "dialogs/element_dialog.h"
#include "filechooser/chooser_modes.h"
#include "widgets/win95_color_button.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QTabWidget;

namespace qm {
class Prompt;
}

namespace qm::ui {

class FaceListEditor;
class PageRenderer;
class SketchView;
class ReferenceField;
class SpinTextBox;

// The property dialog of the style sheet editor (`TcssPropertyFrm`): the
// page of one category for one rule, built from the property inventory
// (dialogs/css/css_properties.h), and the preview page "Esquisse". The
// fields show the rule's values (empty, or no choice, for "not set"); OK
// stores every field of the page into the rule, which `Result()` then
// gives; "Annuler" leaves the rule as it was.
class TcssPropertyFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        std::vector<std::string> installedFaces; // sorted, as program text
        TWin95ColorButton::Chooser chooseColour;
        std::function<std::string(FileChooserMode)> browse;
        std::vector<std::string>& imageHistory; // lasts for the program's run
        // Writes the preview page of the sheet with this rule in place of the
        // current one; the file to show, empty when there is none.
        std::function<std::filesystem::path(const RBalise&)> writePreview = {};
        // "Esquisse" shows in the embedded browser engine.
        bool previewInEngine = false;
    };

    TcssPropertyFrm(Services services, CssCategory category, const RBalise& record,
                    QString programFolder, QWidget* parent = nullptr);
    ~TcssPropertyFrm() override;

    const RBalise& Result() const { return record_; }

    // The widgets of one property; those its kind does not use stay null.
    struct Field {
        const CssProperty* property = nullptr;
        QLineEdit* text = nullptr;     // Length, WholeLength
        QComboBox* choice = nullptr;   // Choice; FontSize and FreeText (editable)
        QComboBox* unit = nullptr;     // Length, WholeLength, FontSize
        SpinTextBox* number = nullptr; // WholeNumber, BorderSide; X of the position
        SpinTextBox* second = nullptr; // Y of the position
        TWin95ColorButton* colour = nullptr;
        ReferenceField* reference = nullptr;
        FaceListEditor* faces = nullptr;
    };
    // The field of a property of the page (null for another page's).
    const Field* FieldOf(CssPropertyId id) const;

    QTabWidget* Pages = nullptr;
    QWidget* PreviewPage = nullptr;
    SketchView* Sketch = nullptr;
    PageRenderer* Preview = nullptr; // the own viewer, when the engine is not used

    // The preview file now shown (empty when none).
    const std::filesystem::path& PreviewFile() const { return previewFile_; }

  protected:
    bool AcceptFields() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildCategoryPage(CssCategory category);
    QWidget* BuildPreviewPage();
    QLayout* BuildField(Field& field, QWidget* page);
    QComboBox* NewChoiceBox(std::span<const CssChoice> choices, bool editable, QWidget* page);
    void ShowSetting(const Field& field, const CssSetting& setting);
    CssSetting FieldSetting(const Field& field) const;
    // The rule with the page's fields stored into it.
    RBalise PageRecord() const;
    void RefreshPreview();
    void DeletePreview();

    Services services_;
    RBalise record_;
    std::vector<Field> fields_;
    std::vector<std::unique_ptr<ReferenceField>> references_;
    std::filesystem::path previewFile_;
};

} // namespace qm::ui
