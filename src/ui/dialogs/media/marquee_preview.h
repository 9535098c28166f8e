#pragma once

#include "dialogs/media/marquee_model.h"
#include "dialogs/media/marquee_motion.h"

#include <QTimer>
#include <QWidget>

namespace qm::ui {

// The banner dialog's "Esquisse": the sample message moving as the fields
// say, on the chosen background and in the chosen text colour. Where the
// text goes next is the core's `NextMarqueeMotion`.
class MarqueePreview : public QWidget {
    Q_OBJECT
  public:
    explicit MarqueePreview(QWidget* parent = nullptr);

    void SetMarquee(const MarqueeModel& model);
    void Stop() { timer_.stop(); }
    bool Running() const { return timer_.isActive(); }
    const MarqueeMotion& Motion() const { return motion_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Tick();
    int TextWidth() const;

    MarqueeModel model_;
    MarqueeMotion motion_;
    QTimer timer_;
};

} // namespace qm::ui
