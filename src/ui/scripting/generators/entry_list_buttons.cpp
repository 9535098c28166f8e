/*
 * Makes the four entry buttons and connects each to a core operation on the PairedEntries list.
 * Each button reads the selected row through selected_ and runs its operation with prompt_ for any
 * message. Add, modify and delete then call refresh_ with the row to select once the operation
 * succeeds. The same object filters the events of both property fields, so that Enter adds an
 * entry.
 */
#include "scripting/generators/entry_list_buttons.h"

#include "platform/qt_text.h"
#include "scripting/generators/page_widgets.h"
#include "text/combo_history.h"
#include "widgets/enter_key.h"
#include "widgets/history_box.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace qm::ui {

EntryListButtons::EntryListButtons(EntryField shownField, EntryField hiddenField,
                                   PairedEntries& entries, Prompt& prompt,
                                   std::function<int()> selected, std::function<void(int)> refresh,
                                   QWidget* parent)
    : QObject(parent), shown_(shownField), hidden_(hiddenField), entries_(entries), prompt_(prompt),
      selected_(std::move(selected)), refresh_(std::move(refresh)) {
    CopyBtn = PageButton(QStringLiteral("&Copier"), "CopyBtn", parent);
    AddBtn = PageButton(QStringLiteral("Aj&outer"), "AddBtn", parent);
    ModifyBtn = PageButton(QStringLiteral("&Modifier"), "ModifyBtn", parent);
    DeleteBtn = PageButton(QStringLiteral("&Effacer"), "DeleteBtn", parent);
    row_ = new QHBoxLayout;
    for (QPushButton* button : {CopyBtn, AddBtn, ModifyBtn, DeleteBtn})
        row_->addWidget(button);
    row_->addStretch(1);

    connect(CopyBtn, &QPushButton::clicked, this, [this] {
        // Copy changes only the two fields; the list and its preview are untouched, so no refresh
        // follows.
        if (const auto fields = CopyEntryToFields(entries_, selected_(), prompt_)) {
            shown_.box->setCurrentText(ToQ(fields->shown));
            hidden_.box->setCurrentText(ToQ(fields->hidden));
        }
    });
    connect(AddBtn, &QPushButton::clicked, this, [this] {
        if (!AddEntryFromFields(entries_, Fields(), prompt_))
            return;
        RememberFields();
        // Selects the last row, Size() - 1. Example: after a fourth entry is added, row 3 is
        // selected.
        refresh_(static_cast<int>(entries_.Size()) - 1);
    });
    connect(ModifyBtn, &QPushButton::clicked, this, [this] {
        const int row = selected_();
        if (!ModifyEntryFromFields(entries_, row, Fields(), prompt_))
            return;
        RememberFields();
        // Modify keeps the selection on the edited row.
        refresh_(row);
    });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] {
        // After a delete nothing is selected.
        if (DeleteSelectedEntry(entries_, selected_(), prompt_))
            refresh_(-1);
    });
    // The editors are kept as plain addresses: the filter also sees events
    // while the boxes are being destroyed, when they must not be called.
    for (const EntryField& field : {shown_, hidden_}) {
        // The combo box and, when it is editable, its line edit are both watched, since Enter may
        // arrive at either of them.
        fieldEditors_.push_back(field.box);
        if (field.box->lineEdit())
            fieldEditors_.push_back(field.box->lineEdit());
    }
    for (QObject* editor : fieldEditors_)
        editor->installEventFilter(this);
}

bool EntryListButtons::IsFieldEditor(const QObject* object) const {
    return std::find(fieldEditors_.begin(), fieldEditors_.end(), object) != fieldEditors_.end();
}

bool EntryListButtons::eventFilter(QObject* watched, QEvent* event) {
    // Enter is taken only from the watched editors and only when at least one field has text. In
    // that case Add runs and the event is consumed, so the dialog's default button never sees it.
    if (IsEnterPress(event) && IsFieldEditor(watched) &&
        !(shown_.box->currentText().isEmpty() && hidden_.box->currentText().isEmpty())) {
        AddBtn->click();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

EntryFields EntryListButtons::Fields() const {
    return {FromQ(shown_.box->currentText()), FromQ(hidden_.box->currentText())};
}

// After a successful add or modify, each field's current text goes into its history and the box's
// list is reloaded from that history.
void EntryListButtons::RememberFields() {
    for (const EntryField& field : {shown_, hidden_}) {
        RememberComboText(*field.history, FromQ(field.box->currentText()));
        ShowHistory(field.box, *field.history);
    }
}

} // namespace qm::ui
