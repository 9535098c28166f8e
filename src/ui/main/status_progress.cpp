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
    gauge_->setValue(0);
    caption_->show();
    gauge_->show();
}

bool StatusProgress::Step(long long position) {
    if (total_ > 0) gauge_->setValue(static_cast<int>(position * 100 / total_));
    QCoreApplication::processEvents();
    return !closing_();
}

void StatusProgress::End() {
    caption_->hide();
    gauge_->hide();
}

} // namespace qm::ui
