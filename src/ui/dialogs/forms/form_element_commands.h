#pragma once

#include "dialogs/forms/form_control_kinds.h"

#include <QObject>

#include <array>

class QAction;

namespace qm {
class EditorDocument;
}

namespace qm::ui {

class TBoitesFrm;
class TMainForm;

// The twelve form control commands of the "Fo&rmulaires" menu, after the
// form's own entry. Each opens the form elements dialog on its kind's page;
// OK writes the control at the start of the selection as one undo step,
// and a control written outside every form is offered a form around it.
class FormElementCommands : public QObject {
    Q_OBJECT
  public:
    explicit FormElementCommands(TMainForm& window);

    // The actions in menu order, indexed by FormControlKind; their object
    // names are the menu entries' (`Botecoche1`, ..., `FileForm1`).
    std::array<QAction*, kFormControlKindCount> Entries{};

  private:
    void FormControlClick(FormControlKind kind);
    void Insert(EditorDocument& document, const TBoitesFrm& dialog);

    TMainForm& window_;
};

FormElementCommands& InstallFormElementCommands(TMainForm& window);

} // namespace qm::ui
