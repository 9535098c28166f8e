#include "main/status_progress.h"

#include "platform/qt_text.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace qm::ui {

StatusProgress::StatusProgress(QStatusBar* bar, std::function<bool()> closing)
    : bar_(bar), caption_(new QLabel(bar)), gauge_(new QProgressBar(bar)),
      closing_(std::move(closing)) {
    gauge_->setObjectName(QStringLiteral("Gauge"));
    gauge_->setRange(0, 100);
    gauge_->setMaximumWidth(240);
    bar_->addPermanentWidget(caption_);
    bar_->addPermanentWidget(gauge_);
    caption_->hide();
    gauge_->hide();
}

void StatusProgress::Begin(const std::string& caption, long long total) {
    total_ = total;
    caption_->setText(ToQ(caption));
    // Without a known total the bar only shows that the work goes on.
    gauge_->setRange(0, total > 0 ? 100 : 0);
    gauge_->setValue(0);
    shownPercent_ = 0;
    sincePump_.invalidate();
    caption_->show();
    gauge_->show();
}

bool StatusProgress::Step(long long position) {
    // Steps come every kilobyte; the bar and the event loop are served a few
    // dozen times a second, which keeps the window alive at a small cost.
    // The bar repaints at once when its value changes, so it changes only then.
    if (!sincePump_.isValid() || sincePump_.elapsed() >= 30) {
        const int percent = total_ > 0 ? static_cast<int>(position * 100 / total_) : 0;
        if (percent != shownPercent_) {
            shownPercent_ = percent;
            gauge_->setValue(percent);
        }
        QCoreApplication::processEvents();
        sincePump_.restart();
    }
    return !closing_();
}

void StatusProgress::End() {
    caption_->hide();
    gauge_->hide();
}

} // namespace qm::ui
