#pragma once

#include "platform/progress.h"

#include <QElapsedTimer>

#include <functional>

class QLabel;
class QProgressBar;
class QStatusBar;

namespace qm::ui {

// The progress panel that takes the status bar's place during long
// operations: a caption and a bar, with the event loop run at each step.
class StatusProgress : public Progress {
public:
    StatusProgress(QStatusBar* bar, std::function<bool()> closing);
    void Begin(const std::string& caption, long long total) override;
    bool Step(long long position) override;
    void End() override;

private:
    QStatusBar* bar_;
    QLabel* caption_;
    QProgressBar* gauge_;
    std::function<bool()> closing_;
    long long total_ = 0;
    int shownPercent_ = -1;
    QElapsedTimer sincePump_;
};

} // namespace qm::ui
