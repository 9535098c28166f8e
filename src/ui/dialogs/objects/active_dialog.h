#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/objects/active_object_model.h"
#include "dialogs/objects/parameter_page.h"
#include "scripting/script_events.h"

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace qm {
class EditorDocument;
class Prompt;
} // namespace qm

namespace qm::ui {

class SpinTextBox;

// The object dialog (`TActiveFrm`, "ActiveX (Explorer)"): the pages
// "Attributs" and "Paramètres". Element, re-reading and rules are core code
// (dialogs/objects/active_object_model.h); `Result()` is the model after OK.
class TActiveFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        ParameterPage::Services parameterEditors; // the input box only
        std::function<EditorDocument*()> document = {};
    };

    // `tagText` not empty: the dialog re-reads that OBJECT element.
    TActiveFrm(Services services, const std::string& tagText, QString programFolder,
               QWidget* parent = nullptr);

    const ActiveObjectModel& Result() const { return model_; }

    QTabWidget* Pages = nullptr;
    QLineEdit* CodeBaseEdit = nullptr;
    QLineEdit* CodeTypeEdit = nullptr;
    QLineEdit* TypeEdit = nullptr;
    QLineEdit* ClassIdEdit = nullptr;
    QLineEdit* StandbyEdit = nullptr;
    QComboBox* AlignBox = nullptr;
    QLineEdit* NameEdit = nullptr;
    QLineEdit* DataEdit = nullptr;
    SpinTextBox* WidthEdit = nullptr;
    SpinTextBox* HeightEdit = nullptr;
    QLineEdit* HSpaceEdit = nullptr;
    QLineEdit* VSpaceEdit = nullptr;
    SpinTextBox* BorderEdit = nullptr;
    QLineEdit* TabIndexEdit = nullptr;
    QCheckBox* NoTabBox = nullptr;
    QCheckBox* DeclareBox = nullptr;
    ParameterPage* Parameters = nullptr;
    EventsModel Events;

  protected:
    bool AcceptFields() override;

  private:
    QWidget* BuildAttributePage();
    void ShowModel();
    ActiveObjectModel FieldsModel() const;
    void ScriptBtnClick();

    Services services_;
    QString programFolder_;
    ActiveObjectModel model_;
};

} // namespace qm::ui
