#pragma once

#include "generators/bubble_generator.h"
#include "scripting/generators/generator_page.h"

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace qm::ui {

class ReferenceField;

// The explanatory bubble page: the message, its font, size and colours, an
// optional wallpaper, and a sketch of the message as the bubble shows it.
class BubblePage : public GeneratorPage {
    Q_OBJECT
  public:
    BubblePage(const GeneratorServices& services, QWidget* parent);
    ~BubblePage() override;

    GenerationPlan Plan() override;
    BubbleModel Model() const;

    QPlainTextEdit* MessageEdit = nullptr;
    QComboBox* FontBox = nullptr;
    QComboBox* SizeBox = nullptr;
    TWin95ColorButton* TextColourBtn = nullptr;
    TWin95ColorButton* BackgroundBtn = nullptr;
    std::unique_ptr<ReferenceField> Wallpaper;
    QLabel* Sketch = nullptr;

  private:
    void UpdateSketch();

    // The wallpaper's history lasts as long as the dialog.
    std::vector<std::string> wallpaperHistory_;
};

} // namespace qm::ui
