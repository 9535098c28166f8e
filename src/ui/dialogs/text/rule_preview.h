#pragma once

#include "dialogs/text/rule_model.h"

#include "widgets/preview_area.h"

namespace qm::ui {

// The rule dialog's "Esquisse": the rule across a page drawn to scale, a
// width in pixels counted against a page 800 pixels wide. A shaded black
// rule is drawn sunken, as browsers show it; a coloured or unshaded one
// solid.
class RulePreview : public PreviewArea {
    Q_OBJECT
  public:
    using PreviewArea::PreviewArea;

    void SetRule(const RuleModel& rule);
    // Where the rule is drawn, for the tests.
    QRect BarRect() const;

    QSize sizeHint() const override { return {300, 40}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    RuleModel rule_;
};

} // namespace qm::ui
