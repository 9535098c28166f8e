#pragma once

#include <QWidget>

#include <string>

namespace qm::ui {

class Magnifier;

// The 96 special characters as a grid of cells, `columns` to a row. While
// the left button is held a magnifier shows the character under it above
// the cell; a double-click asks for the cell's entity to be inserted.
class SpecialCharGrid : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kCellWidth = 19;
    static constexpr int kCellHeight = 19;

    SpecialCharGrid(int columns, QWidget* parent = nullptr);
    ~SpecialCharGrid() override;

    int Current() const { return current_; }
    // The cell at a point of the grid, -1 outside the cells.
    int CellAt(const QPoint& point) const;
    QRect CellRect(int index) const;
    QSize sizeHint() const override;

  Q_SIGNALS:
    // The left button went down or moved onto a cell.
    void CellChosen(int index);
    void CellDoubleClicked(int index);
    // The left button was released: the magnifier is gone.
    void Released();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void Choose(int index);

    int columns_;
    int rows_;
    int current_ = -1;
    Magnifier* magnifier_;
};

// Where the magnifier of `size` goes for a cell: above it, or below it when
// the screen has no room above (a bar at the top of the screen), and always
// wholly on the screen.
QPoint MagnifierPosition(const QRect& cellOnScreen, const QSize& size, const QRect& screen);

// The text a cell shows and the entity it inserts.
QString CellText(int index);
std::string CellEntity(int index);

} // namespace qm::ui
