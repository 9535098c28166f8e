#pragma once

#include "app/document_manager.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace qm::ui {

// The bar over the active document telling that another program changed
// or deleted its file. It never blocks the window: the user may go on
// typing and answer later. A changed file offers "Recharger" and
// "Ignorer", a deleted one "Enregistrer" and "Ignorer".
class DiskChangeBar : public QFrame {
    Q_OBJECT
  public:
    explicit DiskChangeBar(QWidget* parent);
    // Shows the bar for `change`, or hides it for DiskChange::None.
    void ShowChange(DiskChange change);

  Q_SIGNALS:
    void ReloadRequested();
    void SaveRequested();
    void IgnoreRequested();

  private:
    QLabel* text_;
    QPushButton* reload_;
    QPushButton* save_;
    QPushButton* ignore_;
};

} // namespace qm::ui
