#pragma once

#include "dialogs/forms/value_list.h"

#include <QListWidget>
#include <QWidget>

class QPushButton;
class QToolButton;

namespace qm::ui {

// The list widget of a value list. Qt's own selection and check handling
// stay out of the way: a click on an entry's box or on its label is handed
// to the core list (`ValueList`), which decides, and the widget then shows
// the list again. Space toggles the selected entry's box, the arrow keys
// move the selection, F2 edits in place.
class ValueListWidget : public QListWidget {
    Q_OBJECT
  public:
    explicit ValueListWidget(QWidget* parent = nullptr);

    // Keeps an edit in place that is still open (a click elsewhere, adding).
    void CommitEdit();
    // Whether an edit in place is open.
    bool Editing() const { return state() == QAbstractItemView::EditingState; }
    // The area of an entry's box, in viewport coordinates.
    QRect BoxRect(int row) const;

  Q_SIGNALS:
    void BoxClicked(int row);
    void LabelClicked(int row);
    void SelectRequested(int row);
    void EditRequested();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A value list with its editing buttons: "E&diter", "&Effacer" and the up
// and down arrows, enabled as the core list allows. The list itself belongs
// to the dialog's model; `Show` draws it again after every change.
class ValueListView : public QWidget {
    Q_OBJECT
  public:
    // `checkable`: the entries have boxes (check boxes, radio buttons).
    ValueListView(ValueList& values, bool checkable, QWidget* parent = nullptr);

    void Show();
    // Keeps an open edit in place, before adding or closing.
    void CommitEdit() { List->CommitEdit(); }

    ValueListWidget* List = nullptr;
    QPushButton* EditBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QToolButton* UpBtn = nullptr;
    QToolButton* DownBtn = nullptr;

  private:
    // Every change keeps an open edit in place first, so that the edit
    // lands on the entry it was made on, then shows the list again.
    template <typename Operation> void Change(Operation change) {
        List->CommitEdit();
        change();
        Show();
    }
    void EditBtnClick();
    void LabelEdited(QListWidgetItem* item);

    ValueList& values_;
    bool checkable_;
};

} // namespace qm::ui
