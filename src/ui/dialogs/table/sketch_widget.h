#pragma once

#include "dialogs/table/table_model.h"
#include "dialogs/table/table_sketch.h" // the core's layout and colours

#include <QWidget>

namespace qm::ui {

// The designer's sketch: one rectangle per owner cell, laid out and
// coloured by the core (dialogs/table/table_sketch.h), selected cells in
// navy, inside a frame as thick as the table's border plus one. A cell's
// hint is its tooltip; a click on a cell is reported, the designer decides
// what it does.
class TableSketch : public QWidget {
    Q_OBJECT
  public:
    TableSketch(const TableDesign& design, const SketchColourGrid& colours,
                QWidget* parent = nullptr);

    // The owner cell at a point of the widget; false outside every cell.
    bool CellAt(QPoint point, int& column, int& row) const;
    // The rectangle of the owner at (column, row) in widget coordinates.
    QRect CellRect(int column, int row) const;

    QSize sizeHint() const override { return {420, 260}; }
    QSize minimumSizeHint() const override { return {240, 140}; }

  Q_SIGNALS:
    void CellClicked(int column, int row);

  protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect Inner() const;

    const TableDesign& design_;
    const SketchColourGrid& colours_;
};

} // namespace qm::ui
