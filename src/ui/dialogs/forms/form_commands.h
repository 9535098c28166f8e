#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace qm {
class EditorDocument;
}

namespace qm::ui {

class TMainForm;

// The form commands: the "Fo&rmulaires" menu (shared with the form controls,
// which add their entries after "Feuille de formulaire...") and the form
// dialog that writes a FORM element around the selection or at the caret.
class FormCommands : public QObject {
    Q_OBJECT
  public:
    explicit FormCommands(TMainForm& window);

    QMenu* Formulaires1 = nullptr;
    QAction* Formulaire1 = nullptr; // "Feuille de formulaire..."

  private:
    void UpdateStates();

    TMainForm& window_;
};

FormCommands& InstallFormCommands(TMainForm& window);

// The form dialog on `document`: OK wraps the selection in the FORM element,
// or inserts it at the caret with the caret left between its two tags, as
// one new undo step (`UndoWrap`). False after "Annuler", which changes
// nothing.
bool RunFormDialog(TMainForm& window, EditorDocument& document);

// After a form control was written over [start, end) with the caret left
// at its end: when the caret lies outside every form, the control is
// selected and the form dialog opens on it, so that OK wraps it in a form;
// "Annuler" leaves it selected. Inside a form nothing happens.
void WrapInFormWhenOutside(TMainForm& window, EditorDocument& document, int start, int end);

} // namespace qm::ui
