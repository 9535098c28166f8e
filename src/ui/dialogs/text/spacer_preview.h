#pragma once

#include "dialogs/text/spacer_model.h"

#include "widgets/preview_area.h"

namespace qm::ui {

// The spacer dialog's "Esquisse": the block of space as a dotted frame
// (scaled down to fit) and the word "Texte" placed beside it as the chosen
// alignment places text next to a block.
class SpacerPreview : public PreviewArea {
    Q_OBJECT
  public:
    using PreviewArea::PreviewArea;

    void SetSpacer(const SpacerModel& spacer);
    // Where the block and the word are drawn, for the tests.
    QRect BlockRect() const;
    QRect TextRect() const;
    QSize sizeHint() const override { return {300, 120}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    SpacerModel spacer_;
};

} // namespace qm::ui
