#pragma once

#include <QWidget>

namespace qm::ui {

// The white drawing area of a dialog's "Esquisse", named "Preview"; the
// dialog's own preview paints on it.
class PreviewArea : public QWidget {
    Q_OBJECT
  public:
    explicit PreviewArea(QWidget* parent = nullptr);
};

} // namespace qm::ui
