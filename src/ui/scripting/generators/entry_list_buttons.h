#pragma once

#include "generators/paired_entries.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QComboBox;
class QPushButton;
class QWidget;

namespace qm {
class Prompt;
} // namespace qm

namespace qm::ui {

// A property field above the entries of the URL menu or the rotating
// advertisements: an editable list and the history it keeps while the
// dialog lasts.
struct EntryField {
    QComboBox* box = nullptr;
    std::vector<std::string>* history = nullptr;
};

// The buttons "&Copier", "Aj&outer", "&Modifier" and "&Effacer" between
// the two property fields and the entries (both lists at once). Adding or
// modifying remembers both fields in their histories. `selected` reads the
// preview's selected row (-1 for none); `refresh` redraws the preview and
// selects the row it is given (-1 for none). Enter in either field adds
// the entry, as "Aj&outer" does, instead of closing the dialog and losing
// what was typed; with both fields empty Enter still reaches "OK".
class EntryListButtons : public QObject {
    Q_OBJECT
  public:
    EntryListButtons(EntryField shownField, EntryField hiddenField, PairedEntries& entries,
                     Prompt& prompt, std::function<int()> selected,
                     std::function<void(int)> refresh, QWidget* parent);

    QPushButton* CopyBtn = nullptr;
    QPushButton* AddBtn = nullptr;
    QPushButton* ModifyBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    // The four buttons in a row, in the order above.
    QBoxLayout* Row() const { return row_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    EntryFields Fields() const;
    bool IsFieldEditor(const QObject* object) const;
    void RememberFields();

    EntryField shown_;
    EntryField hidden_;
    PairedEntries& entries_;
    Prompt& prompt_;
    std::function<int()> selected_;
    std::function<void(int)> refresh_;
    QBoxLayout* row_ = nullptr;
    std::vector<QObject*> fieldEditors_;
};

} // namespace qm::ui
