#pragma once

#include "scripting/generators/generator_page.h"
#include "generators/gradient_text_generator.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace qm::ui {

// The gradient text page: the text, its font and size, and the colour of
// the gradient.
class GradientTextPage : public GeneratorPage {
    Q_OBJECT
  public:
    GradientTextPage(const GeneratorServices& services, QWidget* parent);

    GenerationPlan Plan() override;
    GradientTextModel Model() const;

    QLineEdit* TextEdit = nullptr;
    QComboBox* FontBox = nullptr;
    QComboBox* SizeBox = nullptr;
    QButtonGroup* ColourGroup = nullptr; // ids: 0 red, 1 green, 2 blue
};

} // namespace qm::ui
