#pragma once

#include "dialogs/element_dialog.h"
#include "generators/generation_plan.h"
#include "generators/generator_kinds.h"
#include "scripting/generators/generator_page.h"

class QTabWidget;

namespace qm::ui {

// The JavaScript generators dialog (`TJavaScriptsFrm`): the page of one
// effect, the one whose command opened it, with "OK", "Annuler" and
// "&Aide" (the effect's help page). OK asks the page to check its fields
// and keeps its plan; the command then writes it into the document.
class TJavaScriptsFrm : public ElementDialog {
    Q_OBJECT
  public:
    TJavaScriptsFrm(GeneratorKind kind, const GeneratorServices& services, QString programFolder,
                    QWidget* parent = nullptr);

    GeneratorKind Kind() const { return kind_; }
    // The effect's page (never null for a kind with a page).
    GeneratorPage* Page() const { return page_; }
    // What OK decided to write.
    const GenerationPlan& Result() const { return plan_; }

    QTabWidget* Pages = nullptr;

  protected:
    bool AcceptFields() override;

  private:
    void FocusFirstField();

    GeneratorKind kind_;
    GeneratorPage* page_ = nullptr;
    GenerationPlan plan_;
};

} // namespace qm::ui
