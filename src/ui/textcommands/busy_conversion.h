#pragma once

#include "platform/progress.h"

#include <QObject>

#include <functional>

namespace qm::ui {

// The progress of a long conversion of documents. While a document is being
// converted the window is busy, and the user's input and requests to close
// windows are held back: the conversion lets events run at every step, and
// an edit made meanwhile would be lost when the converted text replaces the
// document, while closing it would pull the document away.
class BusyConversion : public Progress, public QObject {
  public:
    // `setBusy` shows or clears the busy state of the window.
    BusyConversion(Progress* inner, std::function<void(bool)> setBusy);
    ~BusyConversion() override;

    void Begin(const std::string& caption, long long total) override;
    bool Step(long long position) override;
    void End() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Release();

    Progress* inner_;
    std::function<void(bool)> setBusy_;
    bool busy_ = false;
};

} // namespace qm::ui
