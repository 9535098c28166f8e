#pragma once

#include <QLineEdit>

namespace qm::ui {

// The shortcut field of a custom button: it takes no typed characters, and
// every key press shows the combination held ("CTRL+SHIFT+7"), or empties
// it for a key that cannot be a button's shortcut.
class ShortcutBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit ShortcutBox(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace qm::ui
