#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/element_insertion.h"
#include "dialogs/forms/form_control_model.h"
#include "scripting/script_events.h"

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;

namespace qm {
class EditorDocument;
class Prompt;
} // namespace qm

namespace qm::ui {

class SpinTextBox;
class ValueListView;

// The form elements dialog (`TBoitesFrm`, "Eléments du formulaire"): one
// opening shows the one page of the control kind its command names. It
// always opens blank. The rules (value lists, numbers, checks, the HTML)
// are core code (dialogs/forms/); this view binds the page's fields to the
// model. After OK, `ResultPieces()` is the text to insert, piece by piece.
// Only the widgets of the page shown exist; the others stay null.
class TBoitesFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        // The document the events dialog writes a function skeleton into.
        std::function<EditorDocument*()> document = {};
    };

    TBoitesFrm(FormControlKind kind, Services services, QString programFolder,
               QWidget* parent = nullptr);

    const FormControlModel& Result() const { return model_; }
    ElementLines ResultPieces() const;
    // The help topic "&Aide" shows now (it follows the type selectors).
    int HelpTopic() const;

    QTabWidget* Pages = nullptr;
    QLabel* Description = nullptr;
    QLineEdit* NameEdit = nullptr;

    // The pages with a value list.
    QLineEdit* NewValueEdit = nullptr;
    QPushButton* AddBtn = nullptr;
    ValueListView* Values = nullptr;
    QCheckBox* CheckedBox = nullptr;   // "Marqué par défaut"
    QCheckBox* LineBreakBox = nullptr; // check boxes and radio buttons
    SpinTextBox* VisibleLinesEdit = nullptr;
    QCheckBox* MultipleBox = nullptr;
    QCheckBox* ViewAsListBox = nullptr; // the drop-down list's two views
    QComboBox* DropDownPreview = nullptr;
    QStackedWidget* DropDownViews = nullptr;

    // Multi-line text box.
    SpinTextBox* ColumnsEdit = nullptr;
    SpinTextBox* RowsEdit = nullptr;
    QButtonGroup* WrapChoice = nullptr; // ids are TextWrap values
    QPlainTextEdit* InitialTextEdit = nullptr;

    // Text box.
    QButtonGroup* TextTypeChoice = nullptr; // ids are TextBoxType values
    SpinTextBox* VisibleLengthEdit = nullptr;
    SpinTextBox* MaxLengthEdit = nullptr;
    QLineEdit* InitialValueEdit = nullptr; // the "Propriétés" preview

    // Push button.
    QButtonGroup* ButtonTypeChoice = nullptr; // ids are ButtonType values
    QLineEdit* ButtonTextEdit = nullptr;
    QPushButton* ButtonPreview = nullptr;

    // Hidden input and file attachment.
    QLineEdit* HiddenValueEdit = nullptr;
    QLineEdit* AcceptEdit = nullptr;

    // The event dialog's entries, kept while this dialog lives.
    EventsModel Events;

  protected:
    bool AcceptFields() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A new page: its description on top, then a form whose first row is
    // the name field (none for an empty caption).
    struct PageParts {
        QWidget* page = nullptr;
        QVBoxLayout* layout = nullptr;
        QFormLayout* form = nullptr;
    };
    PageParts NewPage(const QString& nameCaption);
    // The group "Valeur(s) de l'élément" with its new-value row, below the
    // page's fields; the caller adds the list to the layout returned.
    QVBoxLayout* ValuesGroup(const PageParts& parts, bool withCheckedBox);
    QWidget* BuildChoicesPage();
    QWidget* BuildListBoxPage();
    QWidget* BuildDropDownPage();
    QWidget* BuildTextAreaPage();
    QWidget* BuildTextBoxPage();
    QWidget* BuildButtonPage();
    QWidget* BuildHiddenPage();
    QWidget* BuildFilePage();
    // The new-value field with "Aj&outer" (and "Marqué par défaut").
    QLayout* NewValueRow(QWidget* page, bool withCheckedBox);
    SpinTextBox* NumberEdit(QWidget* page, const char* name, NumberField field, int value);

    void AddClick();
    void ViewAsListClick(bool on);
    void ShowDropDownPreview();
    // Description, help topic and "&Script" follow the type selectors.
    void TypeChanged();
    void SizeTextBoxPreview();
    void ScriptBtnClick();
    void ReadFields();

    Services services_;
    QString programFolder_;
    FormControlModel model_;
};

} // namespace qm::ui
