#pragma once

#include <QWidget>

#include <string>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace qm::ui {

class SpecialCharGrid;

// The floating window of special characters: a 6 by 16 grid, the entity
// of the chosen cell in a read-only box and a button that inserts it. It is
// destroyed when closed.
class TcharsetFrm : public QWidget {
    Q_OBJECT
  public:
    explicit TcharsetFrm(QWidget* parent);

    SpecialCharGrid* Grid() const { return grid_; }
    QLineEdit* Edit1 = nullptr;
    QPushButton* InsBtn = nullptr;
    // Closes the window and brings the bar back.
    QToolButton* CaptionButton1 = nullptr;

  Q_SIGNALS:
    void InsertRequested(const std::string& entity);
    void BackToBarRequested();

  private:
    void InsBtnClick();

    SpecialCharGrid* grid_;
};

} // namespace qm::ui
