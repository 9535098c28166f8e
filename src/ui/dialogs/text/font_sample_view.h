#pragma once

#include "dialogs/text/font_sample.h"

#include "widgets/preview_area.h"

class QTimer;

namespace qm::ui {

// The font dialog's "Esquisse": paints the sample text as the core's
// description says. A blinking sample alternates between its colour and the
// background every 500 ms; the timer runs only while it blinks.
class FontSampleView : public PreviewArea {
    Q_OBJECT
  public:
    explicit FontSampleView(QWidget* parent = nullptr);

    void SetLook(const FontSampleLook& look);
    const FontSampleLook& Look() const { return look_; }

    QTimer* BlinkTimer() const { return blinkTimer_; }
    // False during the blink's dark half, when the text is not drawn.
    bool TextShown() const { return !blinkHidden_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    FontSampleLook look_;
    QTimer* blinkTimer_ = nullptr;
    bool blinkHidden_ = false;
};

} // namespace qm::ui
