#pragma once

#include <QScrollArea>

namespace qm::ui {

class SpecialCharGrid;

// The bar of special characters under the document tabs: one row of the
// 96 cells in a horizontally scrolling strip.
class SpecialCharBar : public QScrollArea {
    Q_OBJECT
  public:
    explicit SpecialCharBar(QWidget* parent = nullptr);
    SpecialCharGrid* Grid() const { return grid_; }

  Q_SIGNALS:
    // A cell was double-clicked: its entity is to be inserted.
    void InsertRequested(const std::string& entity);
    // The mouse let go of the bar: the document takes the focus back.
    void Done();

  private:
    SpecialCharGrid* grid_;
};

} // namespace qm::ui
