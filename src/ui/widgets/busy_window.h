#pragma once

#include <QApplication>
#include <QWidget>

namespace qm::ui {

// The busy cursor and a main window that does not redraw while a command
// puts its pieces into the document one by one; both come back when the
// object goes.
class BusyWindow {
  public:
    explicit BusyWindow(QWidget& window) : window_(window) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        window_.setUpdatesEnabled(false);
    }
    ~BusyWindow() {
        window_.setUpdatesEnabled(true);
        QApplication::restoreOverrideCursor();
    }
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

  private:
    QWidget& window_;
};

} // namespace qm::ui
