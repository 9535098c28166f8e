#pragma once

#include "generators/banner_generator.h"
#include "scripting/generators/generator_page.h"

#include <QTimer>

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace qm::ui {

class SpinTextBox;

// The scrolling banner's page: its text, behaviour, display, width and
// delay, and a sketch of the text moving as chosen.
class BannerPage : public GeneratorPage {
    Q_OBJECT
  public:
    BannerPage(const GeneratorServices& services, QWidget* parent);

    GenerationPlan Plan() override;
    void StopPreview() override { timer_.stop(); }

    // The fields as the core reads them.
    BannerModel Model() const;

    QLineEdit* TextEdit = nullptr;
    QButtonGroup* BehaviourGroup = nullptr; // ids: BannerBehaviour
    QButtonGroup* DisplayGroup = nullptr;   // ids: BannerDisplay
    SpinTextBox* WidthEdit = nullptr;
    SpinTextBox* DelayEdit = nullptr;
    QLabel* Sketch = nullptr;
    bool PreviewRunning() const { return timer_.isActive(); }

  private:
    void RestartPreview();
    void Tick();

    QTimer timer_;
    long long tick_ = 0;
};

} // namespace qm::ui
