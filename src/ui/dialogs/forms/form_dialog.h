#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/forms/form_tag.h"
#include "scripting/script_events.h"

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace qm {
class EditorDocument;
class Prompt;
} // namespace qm

namespace qm::ui {

// The form dialog (`TFormeFrm`, "Feuille de formulaire"): pages "Général"
// (action, destination type, method, encoding), "Cible pour cadre" and
// "JavaScript" (the form's name). It always opens blank; the action's list
// of recent entries lives only as long as the dialog. The tag is core code
// (dialogs/forms/form_tag.h); `Result()` is the model after OK and the
// caller writes it.
class TFormeFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        // The document the events dialog writes a function skeleton into.
        std::function<EditorDocument*()> document;
    };

    TFormeFrm(Services services, QString programFolder, QWidget* parent = nullptr);

    const FormModel& Result() const { return model_; }

    QTabWidget* Pages = nullptr;
    QComboBox* ActionBox = nullptr;
    QLabel* ExampleLabel = nullptr;
    QButtonGroup* DestinationGroup = nullptr; // ids: LinkType
    QButtonGroup* MethodGroup = nullptr;      // ids: FormMethod
    QButtonGroup* EncodingGroup = nullptr;    // ids: FormEncoding
    QLineEdit* TargetEdit = nullptr;
    QButtonGroup* TargetGroup = nullptr; // ids: kPredefinedTargets
    QLineEdit* NameEdit = nullptr;
    // The event dialog's entries, kept while this dialog lives.
    EventsModel Events;

  protected:
    bool AcceptFields() override;

  private:
    void ChooseDestination(int destination);
    void ScriptBtnClick();

    Services services_;
    QString programFolder_;
    FormActionField action_;
    FormModel model_;
};

} // namespace qm::ui
