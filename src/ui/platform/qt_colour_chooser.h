#pragma once

#include "platform/colour_chooser.h"

class QWidget;

namespace qm::ui {

// The colour chooser of the desktop: Qt's standard colour dialog.
class QtColourChooser : public ColourChooser {
  public:
    explicit QtColourChooser(QWidget* parent) : parent_(parent) {}
    std::optional<ColourValue> ChooseColour(std::optional<ColourValue> preset) override;

  private:
    QWidget* parent_;
};

} // namespace qm::ui
