#pragma once

#include "scripting/generators/generator_page.h"
#include "generators/time_date_generator.h"

class QButtonGroup;
class QLineEdit;
class QListWidget;

namespace qm::ui {

// The time or date page: the kind, its list of styles and the sketch of
// the chosen style.
class TimeDatePage : public GeneratorPage {
    Q_OBJECT
  public:
    TimeDatePage(const GeneratorServices& services, QWidget* parent);

    GenerationPlan Plan() override;
    TimeDateModel Model() const;

    QButtonGroup* KindGroup = nullptr; // ids: TimeDateKind
    QListWidget* StyleList = nullptr;
    QLineEdit* SketchEdit = nullptr;

  private:
    void FillStyles();
    void ShowSketch();
};

} // namespace qm::ui
