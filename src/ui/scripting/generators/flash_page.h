#pragma once

#include "generators/flash_generator.h"
#include "scripting/generators/generator_page.h"

namespace qm::ui {

class SpinTextBox;

// The screen flash page: the start and end colours and the number of steps.
class FlashPage : public GeneratorPage {
    Q_OBJECT
  public:
    FlashPage(const GeneratorServices& services, QWidget* parent);

    GenerationPlan Plan() override;
    FlashModel Model() const;

    TWin95ColorButton* StartColourBtn = nullptr;
    TWin95ColorButton* EndColourBtn = nullptr;
    SpinTextBox* StepsEdit = nullptr;
};

} // namespace qm::ui
