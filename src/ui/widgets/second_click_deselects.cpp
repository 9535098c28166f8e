#include "widgets/second_click_deselects.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace qm::ui {

namespace {

// Watches the list's viewport: a left press on a selected entry clears the
// selection and is not passed on, so the view does not select it again.
class SecondClickFilter : public QObject {
  public:
    explicit SecondClickFilter(QListWidget* list) : QObject(list), list_(list) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress)
            return QObject::eventFilter(watched, event);
        const auto* press = static_cast<QMouseEvent*>(event);
        QListWidgetItem* item = list_->itemAt(press->position().toPoint());
        if (press->button() != Qt::LeftButton || !item || !item->isSelected())
            return false;
        list_->clearSelection();
        return true;
    }

  private:
    QListWidget* list_;
};

} // namespace

void DeselectOnSecondClick(QListWidget* list) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->viewport()->installEventFilter(new SecondClickFilter(list));
}

} // namespace qm::ui
